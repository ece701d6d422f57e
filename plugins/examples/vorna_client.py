#!/usr/bin/env python3
"""Drives a running vorna over the session bus: opens a page, reads its text, puts a comment
with the number of its lines in place of the selection at the start, and saves the page.

    python3 vorna_client.py PAGE.html

Needs PyGObject (Debian: python3-gi). Every operation of the interface "vorna.Ivorna" is called
by its name; [in, out] parameters are passed in and come back, in order, as the results.
"""
import sys

from gi.repository import Gio, GLib


class Vorna:
    def __init__(self):
        self.proxy = Gio.DBusProxy.new_for_bus_sync(
            Gio.BusType.SESSION, Gio.DBusProxyFlags.DO_NOT_LOAD_PROPERTIES, None,
            "vorna.vorna", "/vorna", "vorna.Ivorna", None)

    def call(self, method, signature, *args):
        """Calls one operation; a failure raises GLib.Error carrying vorna's message."""
        result = self.proxy.call_sync(method, GLib.Variant(signature, args),
                                      Gio.DBusCallFlags.NONE, -1, None)
        return result.unpack() if result is not None else ()


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    vorna = Vorna()
    try:
        vorna.call("OpenFile", "(s)", sys.argv[1])
        (text,) = vorna.call("GetActivText", "(s)", "")
        # The text is the page's own: its last line may have no line break after it.
        lines = text.count("\r\n") + (1 if text and not text.endswith("\r\n") else 0)
        vorna.call("SetActivSelStart", "(i)", 1)
        vorna.call("SetActivSelEnd", "(i)", 1)
        vorna.call("SetActivSelText", "(s)", "<!-- wierszy: %d -->\r\n" % lines)
        (saved,) = vorna.call("ActivSave", "(ii)", 0, 0)
    except GLib.Error as error:
        Gio.DBusError.strip_remote_error(error)
        print("vorna: %s" % error.message, file=sys.stderr)
        return 1
    print("zapisano" if saved else "nie zapisano")
    return 0


if __name__ == "__main__":
    sys.exit(main())

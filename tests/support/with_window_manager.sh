#!/bin/bash
# Runs a test program on a virtual X screen with a window manager (openbox), for tests of how
# real windows stack. Usage: with_window_manager.sh PROGRAM [ARGS...]
#
# The program starts only once openbox has finished starting (its --startup command has run):
# it then manages every window mapped, places it and gives it the focus. Announcing itself on
# the root window comes earlier, while it is still reading its configuration.
set -u
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  ready=$(mktemp -d) || exit 1
  openbox --sm-disable --startup "touch $ready/ready" >"$ready/log" 2>&1 & wm=$!
  # A generous bound for a loaded machine; a window manager that never comes up is a failure
  # of its own, not a failed stacking test.
  for _ in $(seq 1 1200); do
    [ -e "$ready/ready" ] && break
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -e "$ready/ready" ]; then
    echo "with_window_manager.sh: openbox did not start" >&2
    cat "$ready/log" >&2
    kill "$wm" 2>/dev/null; rm -rf "$ready"
    exit 1
  fi
  QT_QPA_PLATFORM=xcb "$@"; rc=$?
  kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null
  rm -rf "$ready"
  exit $rc' bash "$@"

#!/bin/bash
# Runs a test program on a virtual X screen with a window manager (openbox), for tests of how
# real windows stack. Usage: with_window_manager.sh PROGRAM [ARGS...]
set -u
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  openbox >/dev/null 2>&1 & wm=$!
  # The window manager announces itself on the root window once it runs.
  for _ in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
  done
  QT_QPA_PLATFORM=xcb "$@"; rc=$?
  kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null
  exit $rc' bash "$@"

#!/bin/bash
# The start-up steps of vorna, timed by the program itself (VORNA_TRACE_START=1), and the peak
# memory of the start, on a fresh virtual screen per start (xvfb, openbox, a private bus).
# Usage: bench/start_steps.sh BUILD_DIR [RUNS] [FILE...]
# Prints a Markdown table, median of RUNS (default 3) starts, of two ways of starting, run
# interleaved: "now" is the program as built; "engine linked" preloads the web engine's
# library (LD_PRELOAD), which maps it and runs its start-up code before main as when the
# program linked it. Each start is ended 4 s after it began (the tip of the day stays open).
# The marks ("= ...") count from the launch (VORNA_TRACE_START_NS), the other lines are the
# steps' own times.
set -u
build=$(cd "${1:?usage: start_steps.sh BUILD_DIR [RUNS] [FILE...]}" && pwd); shift
runs=${1:-3}; [[ $# -gt 0 ]] && shift
engine=$(ldconfig -p | awk '/libQt6WebEngineWidgets.so.6 /{print $NF; exit}')
[[ -n $engine ]] || { echo "start_steps.sh: the web engine library is not installed" >&2; exit 2; }
out=$(mktemp -d); trap 'rm -rf "$out"' EXIT

one() {  # one start: LABEL RUN [env...]
  local label=$1 run=$2; shift 2
  dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    openbox >/dev/null 2>&1 & wm=$!; sleep 0.3
    /usr/bin/time -f "peak %M cpu %U %S" -o "$1.time" timeout -s TERM 4 bash -c \
      "export VORNA_TRACE_START=1 VORNA_TRACE_START_NS=\$(date +%s%N); exec env \"\$@\"" \
      bash "${@:3}" "$2/vorna" "${FILES[@]}" 2>"$1.trace" >/dev/null
    kill $wm' bash "$out/$label.$run" "$build" "$@" 2>/dev/null
}
export FILES
FILES=("$@")
for ((i = 1; i <= runs; i++)); do
  one now "$i"
  one linked "$i" LD_PRELOAD="$engine"
done

python3 - "$out" "$runs" <<'PY'
import re, statistics, sys, collections
out, runs = sys.argv[1], int(sys.argv[2])
def read(label):
    steps = collections.OrderedDict(); peaks = []; cpus = []
    for i in range(1, runs + 1):
        for line in open(f"{out}/{label}.{i}.trace", errors="replace"):
            m = re.match(r"start\s+([\d.]+) ms\s+(.*)$", line.rstrip())
            if m: steps.setdefault(m.group(2), []).append(float(m.group(1)))
        m = re.search(r"peak (\d+) cpu ([\d.]+) ([\d.]+)", open(f"{out}/{label}.{i}.time").read())
        if m:
            peaks.append(int(m.group(1)) / 1024)
            cpus.append((float(m.group(2)) + float(m.group(3))) * 1000)
    return steps, peaks, cpus
now, now_peak, now_cpu = read("now"); linked, linked_peak, linked_cpu = read("linked")
print("| step | engine linked (ms) | now (ms) |")
print("|---|---|---|")
for name in list(linked) + [n for n in now if n not in linked]:
    med = lambda d: f"{statistics.median(d[name]):.1f}" if name in d else ""
    print(f"| {name} | {med(linked)} | {med(now)} |")
print(f"| CPU time of the whole run, user + system (ms) | {statistics.median(linked_cpu):.0f} | {statistics.median(now_cpu):.0f} |")
print(f"| peak resident memory (MB) | {statistics.median(linked_peak):.0f} | {statistics.median(now_peak):.0f} |")
PY

#!/bin/bash
# vorna against two editors a user might start instead, Geany and Kate, in one interleaved run:
# a bare start, and a start that opens a 50 MB page. Each start gets a fresh virtual screen
# (xvfb with openbox, a private session bus) and fresh settings; measured are the time from the
# launch until the drawing on the screen settles (screen_settle.c: no picture not seen before
# for 3 s, 6 s with the page, so a blinking caret does not count, and the program not busy
# meanwhile) and the peak resident memory (/usr/bin/time).
# Prints a Markdown table of the medians of RUNS (default 3) and the ratios to the better peer.
# Usage: bench/peers/start_peers.sh BUILD_DIR [RUNS]
# SCENARIOS="bare" (or "page") measures one of the two only.
# With SHOTS=FOLDER in the environment, the screen as it settled is saved there for each start.
# Geany and Kate are Debian packages (apt-get install geany kate), used here only as the
# measured peers; nothing of vorna needs them.
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: start_peers.sh BUILD_DIR [RUNS]}" && pwd)
runs=${2:-3}
for p in geany kate xvfb-run openbox cc; do
  command -v "$p" >/dev/null || { echo "start_peers.sh: $p is missing" >&2; exit 2; }
done
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/screen_settle" "$here/screen_settle.c" -lX11 -lXext || exit 2

# The page: table rows with Polish letters, 50 MB of UTF-8.
python3 - "$work/strona50.html" <<'PY'
import sys
row = "<TR><TD>Zażółć gęślą jaźń</TD><TD>wiersz {:08d}</TD><TD><A href=\"#a\">odnośnik</A></TD></TR>\n"
with open(sys.argv[1], "w", encoding="utf-8") as f:
    f.write("<!DOCTYPE html>\n<HTML><HEAD><META charset=\"utf-8\"><TITLE>Duża</TITLE></HEAD><BODY><TABLE>\n")
    size, i = 0, 0
    while size < 50 * 1024 * 1024:
        line = row.format(i); f.write(line); size += len(line.encode()); i += 1
    f.write("</TABLE></BODY></HTML>\n")
PY

# One start: NAME SCENARIO RUN; leaves "ms kb" in $work/NAME.SCENARIO.RUN
one() {
  local name=$1 scenario=$2 run=$3 file="" max=30000 quiet=3000
  # A window that stays unchanged while it reads the page has not settled: a longer quiet.
  [[ $scenario == page ]] && file=$work/strona50.html && max=180000 quiet=6000
  local home=$work/home.$name.$scenario.$run
  mkdir -p "$home"
  local cmd
  case $name in
    vorna) cp -r "$source/data" "$home/program"
           cmd=(env VORNA_HOME="$home/program" "$build/vorna") ;;
    geany) cmd=(geany -i -c "$home/geany") ;;
    kate)  cmd=(env XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
                XDG_CACHE_HOME="$home/cache" kate -n) ;;
  esac
  [[ -n $file ]] && cmd+=("$file")
  dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    out=$1 settle=$2 quiet=$3 max=$4; shift 4
    openbox >/dev/null 2>&1 & wm=$!
    sleep 0.5
    launch=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$out.kb" bash -c "echo \$\$ > \"$out.pid\"; exec \"\$@\"" bash "$@" \
      >/dev/null 2>&1 & timer=$!
    "$settle" "$launch" "$quiet" "$max" "$out.pid" > "$out.ms"
    # To look at what each program showed: SHOTS=folder.
    [[ -n ${SHOTS:-} ]] && import -window root "$SHOTS/$(basename "$out").png"
    kill "$(cat "$out.pid")" 2>/dev/null; wait "$timer"
    kill "$wm" 2>/dev/null' bash "$work/$name.$scenario.$run" "$work/screen_settle" "$quiet" "$max" \
    "${cmd[@]}" >/dev/null 2>"$work/$name.$scenario.$run.log"
  echo "$name $scenario $run: $(cat "$work/$name.$scenario.$run.ms") ms, $(cat "$work/$name.$scenario.$run.kb") KB" >&2
}

source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
[[ -d $source/data ]] || { echo "start_peers.sh: no sources' data/ for $build" >&2; exit 2; }
for ((r = 1; r <= runs; r++)); do
  for scenario in ${SCENARIOS:-bare page}; do
    for name in vorna geany kate; do one "$name" "$scenario" "$r"; done
  done
done

python3 - "$work" "$runs" ${SCENARIOS:-bare page} <<'PY'
import statistics, sys
work, runs, scenarios = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
def med(name, scenario, what):
    vals = []
    for r in range(1, runs + 1):
        text = open(f"{work}/{name}.{scenario}.{r}.{what}").read().split()
        vals.append(float(text[0]) if what == "ms" else float(text[-1]) / 1024)
    return statistics.median(vals)
limits = {"bare": (0.35, 0.75), "page": (0.5, 1.0)}
titles = {"bare": "bare start", "page": "50 MB page opened"}
print("| | vorna | Geany | Kate | vorna / better peer | goal |")
print("|---|---|---|---|---|---|")
for scenario in scenarios:
    for what, unit, i in (("ms", "s until drawing settles", 0), ("kb", "MB peak resident", 1)):
        v, g, k = (med(n, scenario, what) for n in ("vorna", "geany", "kate"))
        best = min(g, k)
        fmt = (lambda x: f"{x / 1000:.2f}") if what == "ms" else (lambda x: f"{x:.0f}")
        ratio = v / best
        goal = limits[scenario][i]
        print(f"| {titles[scenario]}: {unit} | {fmt(v)} | {fmt(g)} | {fmt(k)} | {ratio:.2f} | "
              f"≤ {goal:.2f} {'met' if ratio <= goal else 'not met'} |")
PY

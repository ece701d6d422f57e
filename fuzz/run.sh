#!/usr/bin/env bash
# Runs every fuzz target for a set time from its seed corpus under tests/fixtures/fuzz/<target>.
# New inputs go to a working corpus in the build folder (the seeds in the tree stay as they are);
# an input that breaks a target is kept under <build>/findings/<target>/ and ends the run with
# failure once every target has had its turn.
# Usage: fuzz/run.sh BUILD_FOLDER SECONDS [TARGET...]
set -uo pipefail

build=${1:?build folder}
seconds=${2:?seconds per target}
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
  targets=(ini_file cp1250_text tag_reedit applet rtf_import table_csv snippets kex kpr
           frame_template spell_words automation)
fi

failed=()
for target in "${targets[@]}"; do
  binary="$build/fuzz/fuzz_$target"
  seeds="$root/tests/fixtures/fuzz/$target"
  work="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$work" "$findings"
  echo "fuzz: $target for ${seconds}s"
  start=$(date +%s)
  if "$binary" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$findings/" "$work" "$seeds" >"$build/fuzz-$target.log" 2>&1; then
    result="nothing found"
  else
    result="FOUND: see $build/fuzz-$target.log and $findings/"
    failed+=("$target")
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz-$target.log" | grep -o '[0-9]*$')
  echo "fuzz: $target ran $(( $(date +%s) - start ))s, ${runs:-?} inputs: $result"
done

if [ "${#failed[@]}" -ne 0 ]; then
  echo "fuzz: findings in ${failed[*]}"
  exit 1
fi

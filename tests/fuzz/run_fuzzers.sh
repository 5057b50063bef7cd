#!/usr/bin/env bash
# Runs every fuzz target over its seed corpus, then fuzzes each for a fixed time; fails on any
# finding (crash, sanitizer report, broken check, hang, leak). The inputs found along the way go to
# a temporary folder, never into the seed corpus; a finding is saved as
# <build>/fuzz_findings/<target>-<kind>-<hash>, to be put into tests/fuzz/corpus/<target>/ once fixed.
#
#   tests/fuzz/run_fuzzers.sh BUILD_FOLDER [SECONDS_EACH] [TARGET...]
set -euo pipefail

build=$(realpath "$1")
seconds=${2:-20}
shift $(($# < 2 ? $# : 2))
here=$(cd "$(dirname "$0")" && pwd)
targets=("$@")
# Every target of tests/fuzz/CMakeLists.txt.
[ ${#targets[@]} -gt 0 ] || targets=(high_scores profile idiom_table midi soundfont notebook review_log saved_game speech_wav)

findings="$build/fuzz_findings"
mkdir -p "$findings"
# The found inputs, the logs and the targets' own scratch files (TMPDIR), in memory where it can be.
scratch=$(mktemp -d -p "$([ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch"
# Leaks inside the system libraries that stay until exit are not the readers' to fix.
export LSAN_OPTIONS="suppressions=$here/../lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# Fuzzes one target, its log in the scratch folder; its outcome in <target>.failed when it found one.
fuzz_one() {
  local target=$1
  local program="$build/tests/fuzz/fuzz_$target"
  local seeds="$here/corpus/$target"
  local log="$scratch/$target.log"
  local options=(-timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/$target-" -print_final_stats=1)
  mkdir -p "$scratch/$target"
  if ! "$program" "${options[@]}" "$seeds"/* >"$log" 2>&1 ||
     ! "$program" "${options[@]}" -max_total_time="$seconds" "$scratch/$target" "$seeds" >>"$log" 2>&1; then
    touch "$scratch/$target.failed"
  fi
}

# Each target is one single-threaded process: as many run at once as there are cores.
parallel=$(nproc)
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  fuzz_one "$target" &
done
wait

failed=0
for target in "${targets[@]}"; do
  echo "fuzz_$target: the seed corpus, then ${seconds} s of fuzzing"
  if [ -e "$scratch/$target.failed" ]; then
    cat "$scratch/$target.log"
    echo "fuzz_$target found a fault; the input is in $findings" >&2
    failed=1
  else
    grep -E '^(Done|#[0-9]+.*DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$scratch/$target.log" |
      sed 's/^/  /' || true
  fi
done
[ "$failed" -eq 0 ] || exit 1
echo "All fuzz targets ran without a finding."

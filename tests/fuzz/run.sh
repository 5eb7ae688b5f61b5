#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while on its seed corpus.
#   tests/fuzz/run.sh [seconds] [target...]
# seconds: time per target (default 10). Build directory: $ZUB_FUZZ_BUILD (default build-fuzz/
# at the top of the project). New interesting inputs go to $ZUB_FUZZ_BUILD/corpus/<target>/, so
# the seed corpus in tests/fuzz/corpus/ is never written. A crash, a failed check, a leak or a
# run over 5 s on one input fails the script; the input is saved in $ZUB_FUZZ_BUILD/artifacts/.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
seconds="${1:-10}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] &&
  targets=(fuzz_leading_number fuzz_strict_number fuzz_format_number fuzz_form_events)
build="${ZUB_FUZZ_BUILD:-$root/build-fuzz}"

export CC="${CC:-clang}" CXX="${CXX:-clang++}"
cmake -S "$here" -B "$build" -DZUB_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target "${targets[@]}" >"$build/build.log" || {
  cat "$build/build.log"
  exit 1
}

mkdir -p "$build/artifacts"
status=0
passed=0
failed=0
for target in "${targets[@]}"; do
  work="$build/corpus/$target"
  mkdir -p "$work"
  dict=()
  case "$target" in
    fuzz_leading_number | fuzz_strict_number) dict=(-dict="$here/number.dict") ;;
  esac
  echo "== $target: ${seconds}s"
  # The first corpus directory takes the new inputs; the seeds (regression inputs included) are
  # read from the second.
  if ! ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}" \
    "$build/$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" "${dict[@]}" \
    "$work" "$here/corpus/$target" 2>"$build/$target.log"; then
    echo "!! $target failed; the last lines of $build/$target.log:"
    tail -n 40 "$build/$target.log"
    status=1
    failed=$((failed + 1))
  else
    grep -E '^stat::number_of_executed_units|^Done [0-9]+ runs' "$build/$target.log" || true
    passed=$((passed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
exit $status

#!/usr/bin/env bash
# Sends N random well-formed requests through zub-script and checks its answers: it exits with 0,
# answers every request with exactly one reply of the request's shape and never with an error,
# and writes a message line only for a calculate button or the coil photo, and only that
# control's box.
#   soak_test.sh SOAK_GEN ZUB_SCRIPT [N] [SEED] [--valgrind]
# N defaults to 20000 and SEED to 1. --valgrind runs zub-script under valgrind's memcheck: any
# memory error or leak fails the test (use a smaller N, it is about 50 times slower).
# ZUB_SCRIPT_COMMAND, when set, replaces ZUB_SCRIPT (another build of the driver, e.g.
# "build-windows/wine.sh build-windows/tools/zub-script.exe").
set -euo pipefail

gen="$1"
read -r -a script <<<"${ZUB_SCRIPT_COMMAND:-$2}"
n="${3:-20000}"
seed="${4:-1}"
valgrind=()
if [ "${5:-}" = "--valgrind" ]; then
  valgrind=(valgrind --quiet --leak-check=full --show-leak-kinds=definite,indirect,possible
    --errors-for-leak-kinds=definite,indirect,possible --error-exitcode=99)
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/zub-soak.XXXXXX")"
trap 'rm -rf "$work"' EXIT

"$gen" "$seed" "$n" >"$work/requests"
status=0
"${valgrind[@]}" "${script[@]}" <"$work/requests" >"$work/replies" 2>"$work/stderr" || status=$?
if [ "$status" -ne 0 ]; then
  echo "soak: zub-script exited with $status after $(wc -l <"$work/replies") output lines" >&2
  tail -n 60 "$work/stderr" >&2
  exit 1
fi
if [ -s "$work/stderr" ]; then
  echo "soak: zub-script wrote to its standard error:" >&2
  tail -n 60 "$work/stderr" >&2
  exit 1
fi
"$gen" check "$seed" "$n" <"$work/replies"

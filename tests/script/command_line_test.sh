#!/usr/bin/env bash
# The driver's command line: --help lists every operation of the protocol and --version the
# version, each at once without reading standard input; any other argument is refused.
#   command_line_test.sh ZUB_SCRIPT
# ZUB_SCRIPT_COMMAND, when set, replaces ZUB_SCRIPT (e.g. "node build-web/tools/zub-script.js").
set -u
read -r -a script <<<"${ZUB_SCRIPT_COMMAND:-$1}"
passed=0 failed=0
check() {
  if [ "$2" -eq 0 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $1 ${3:-}"; fi
}
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# Standard input stays open and silent, as at a terminal: an answer must not wait for it.
answer() { timeout 10 "${script[@]}" "$@" >"$out" 2>"$err" < <(sleep 30); }

for arg in --help -h; do
  answer "$arg"
  s=$?
  [ "$s" = 0 ] && grep -q '^Usage: zub-script' "$out" && [ ! -s "$err" ]
  check "zub-script $arg prints a usage and exits 0" $? "(status $s)"
done
answer --help
for op in set get click keyup focus page dump; do
  grep -q "^  $op  *{\"op\":\"$op\"" "$out"
  check "the usage shows the operation $op with an example" $?
done

# Every example of the usage is a request the driver answers without an error.
examples=$(sed -n 's/^  [a-z]*  *\({"op":.*}\)$/\1/p' "$out")
replies=$(printf '%s\n' "$examples" | timeout 10 "${script[@]}")
[ "$(printf '%s\n' "$examples" | wc -l)" = 7 ] && [ "$(printf '%s\n' "$replies" | wc -l)" = 7 ] &&
  ! printf '%s\n' "$replies" | grep -q '"error"'
check "every example of the usage is answered without an error" $? "($replies)"

answer --version
s=$?
[ "$s" = 0 ] && grep -q -x 'zub-script [0-9][0-9.]*' "$out"
check "zub-script --version prints its version and exits 0" $? "(status $s: $(cat "$out"))"

answer --frobnicate
s=$?
[ "$s" = 2 ] && [ "$(wc -l <"$err")" = 1 ] && grep -q "unknown argument '--frobnicate'" "$err" &&
  [ ! -s "$out" ]
check "an unknown argument is refused with status 2" $? "(status $s: $(cat "$err"))"

# Without arguments it still answers requests.
reply=$(echo '{"op":"page","index":1}' | timeout 10 "${script[@]}")
[ "$reply" = '{"ok":true}' ]
check "without arguments it answers requests" $? "($reply)"

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]

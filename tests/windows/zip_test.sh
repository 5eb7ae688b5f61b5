#!/usr/bin/env bash
# The portable zip: one folder with zub.exe and zub-script.exe as built, the README as text and
# the licence texts of everything compiled in.
#   zip_test.sh ZIP ZUB_EXE ZUB_SCRIPT_EXE README
set -u
zip=$1 zub_exe=$2 script_exe=$3 readme=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0
check() {
  if [ "$2" -eq 0 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $1"; fi
}
/usr/bin/python3 -m zipfile -e "$zip" "$work"
check "the zip opens" $?
top=$(basename "$zip" .zip)
[ "$(ls "$work")" = "$top" ]
check "everything lies in one folder $top" $?
cmp -s "$work/$top/zub.exe" "$zub_exe" && cmp -s "$work/$top/zub-script.exe" "$script_exe"
check "zub.exe and zub-script.exe as built" $?
cmp -s "$work/$top/README.txt" "$readme"
check "README.txt" $?
for licence in "ZUB.txt" "exp-log-pow (musl).txt" "nlohmann-json.txt" "mingw-w64 runtime.txt" \
  "GCC runtime (libstdc++, libgcc).txt"; do
  [ -s "$work/$top/licences/$licence" ]
  check "licences/$licence" $?
done
extra=$(cd "$work/$top" && find . -type f | sort | grep -v -x -e ./zub.exe -e ./zub-script.exe \
  -e ./README.txt -e './licences/.*')
[ -z "$extra" ]
check "nothing else ($extra)" $?
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]

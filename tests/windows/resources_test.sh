#!/usr/bin/env bash
# zub.exe carries its resources: the icon at every size Windows asks for from 100 to 300 % (16 to
# 256 pixels), the version, and a manifest (well-formed) asking for common controls 6, per-monitor
# DPI awareness v2 and the user's own rights, written for Windows 10 and 11.
#   resources_test.sh ZUB_EXE VERSION
set -u
exe=$(realpath "$1")
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1  # whatever the tools write lands here
passed=0 failed=0
check() {
  if [ "$2" -eq 0 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $1"; fi
}

wrestool -x --type=14 "$exe" >"$work/icon.ico" 2>/dev/null
sizes=$(icotool -l "$work/icon.ico" | sed -n 's/.*--width=\([0-9]*\) --height=\1 --bit-depth=32.*/\1/p' |
  sort -n | tr '\n' ' ')
[ "$sizes" = "16 20 24 32 40 48 64 96 256 " ]
check "the icon has 32-bit images of 16 to 256 pixels (has: $sizes)" $?

wrestool -x --raw --type=24 --name=1 "$exe" >"$work/manifest.xml" 2>/dev/null
/usr/bin/python3 -c 'import sys, xml.etree.ElementTree as e; e.parse(sys.argv[1])' \
  "$work/manifest.xml"
check "the manifest is well-formed XML" $?
for want in 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
  '>PerMonitorV2</dpiAwareness>' '>true/pm</dpiAware>' 'level="asInvoker"' \
  '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' \
  "version=\"$version.0\" processorArchitecture=\"amd64\""; do
  tr -s ' \n' ' ' <"$work/manifest.xml" | grep -qF "$want"
  check "the manifest has $want" $?
done

wrestool -x --raw --type=16 "$exe" 2>/dev/null | iconv -f UTF-16LE -t UTF-8 -c |
  tr -c '[:print:]' '\n' | grep -v '^$' >"$work/version"
for pair in "ProductName ZUB" "FileVersion $version" "ProductVersion $version" \
  "OriginalFilename zub.exe" "CompanyName The ZUB developers"; do
  grep -A1 -x "${pair%% *}" "$work/version" | tail -n1 | grep -qx "${pair#* }"
  check "the version resource has $pair" $?
done

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]

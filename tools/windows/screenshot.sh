#!/usr/bin/env bash
# Photographs zub.exe's window under Wine on a private Xvfb at 100 % and 150 % (96 and 144 dpi),
# side by side, into one PNG.
#   tools/windows/screenshot.sh [build-windows] [docs/windows-screenshot.png]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build-windows}" && pwd)
out=${2:-docs/windows-screenshot.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The shots run in one Wine session on the display on_xvfb.sh makes.
cat >"$work/shots.sh" <<SHOTS
#!/usr/bin/env bash
set -u
wine="$build/wine.sh"
key='HKCU\\Control Panel\\Desktop'
for dpi in 96 144; do
  "\$wine" reg add "\$key" /v LogPixels /t REG_DWORD /d \$dpi /f >/dev/null
  "\$wine" "$build/win/zub.exe" &
  "\$wine" "$build/tools/windows/zub-snap.exe" "ZUB version 2.01 beta" "$work/zub-\$dpi.bmp"
  "\$wine" "$build/tools/windows/zub-snap.exe" --close "ZUB version 2.01 beta"
  wait
done
"\$wine" reg delete "\$key" /v LogPixels /f >/dev/null
SHOTS
chmod +x "$work/shots.sh"
"$here/../../tests/windows/on_xvfb.sh" "$build/wine.sh" -- "$work/shots.sh"
/usr/bin/python3 "$here/bmp_to_png.py" "$out" "$work/zub-96.bmp" "$work/zub-144.bmp"
echo "$out"

#!/usr/bin/env bash
# The Windows window's figures, under Wine on a private Xvfb (not a test: the numbers depend on
# the machine): zub.exe's size against its 2.5 MB limit; start-up, from the process's start until
# page 0 is shown and the program waits for input, against the floor program (zub-floor.exe: a
# window of the same shape with 252 plain controls and the same face), both measured in the same
# run, in turns; a click on the coil calculate button and on the coil search until the results are
# shown.
#   bench/windows_bench.sh [build-windows] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build-windows}" && pwd)
runs=${2:-15}
size=$(stat -c %s "$build/win/zub.exe")
echo "zub.exe: $size bytes (limit 2500000)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/run.sh" <<RUN
#!/usr/bin/env bash
"$build/wine.sh" "$build/bench/windows/zub-winbench.exe" startup $runs \
  "$build/win/zub.exe" ZUB.Form1 "$build/bench/windows/zub-floor.exe" ZUB.Floor
"$build/wine.sh" "$build/bench/windows/zub-winbench.exe" clicks 200 "$build/win/zub.exe"
RUN
chmod +x "$work/run.sh"
"$here/../tests/windows/on_xvfb.sh" "$build/wine.sh" -- "$work/run.sh"

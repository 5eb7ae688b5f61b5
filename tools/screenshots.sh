#!/usr/bin/env bash
# Takes a screenshot of every tab page of the real program, with results on the calculator
# pages, under a private Xvfb. Needs xvfb, xdotool and imagemagick.
#   tools/screenshots.sh [build/ui/zub] [out-dir] [scale]
set -euo pipefail
zub=${1:-build/ui/zub}
out=${2:-screenshots}
scale=${3:-1}
mkdir -p "$out"
work=$(mktemp -d)
chmod 700 "$work"
export XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset >/dev/null 2>&1 &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

"$zub" &
win=""
for _ in $(seq 200); do
  win=$(xdotool search --onlyvisible --name '^ZUB version 2.01 beta$' 2>/dev/null | head -n1) && [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "no window" >&2; exit 1; }

# Clicks the centre of a control given in twips relative to the tab control (or the window).
click() {  # left top width height [window]
  local ox=480 oy=570
  [ "${5:-}" = window ] && ox=0 oy=0
  xdotool mousemove --window "$win" $(((ox + $1 + $3 / 2) * scale / 15)) $(((oy + $2 + $4 / 2) * scale / 15)) click 1
  sleep 0.15
}
type_into() {  # left top width height text
  click "$1" "$2" "$3" "$4"
  xdotool key ctrl+a
  xdotool type --delay 20 "$5"
}
page() { click $((60 + $1 * 1198)) 60 1000 200; }
shot() { sleep 0.3; import -window "$win" "$out/$1.png"; }

page 0
click 4545 945 690 510               # Command1: the default type number
type_into 1710 2625 1185 375 "100"   # Text6
click $((6750 + 225)) $((3120 + 450)) 600 240  # Option3: 1 %
click 3825 2535 690 510              # Command2: the search
shot page0-coil
page 1; click 3465 3645 1545 375; shot page1-pads
page 2
type_into 1740 3840 600 300 "3"; type_into 1740 4260 600 300 "860"; type_into 1740 4680 600 300 "600"
click 2730 4140 690 510              # Command14
type_into 5250 2730 600 250 "75"; type_into 5250 3000 600 250 "50"; type_into 5250 3270 600 250 "100"
click 6300 2910 690 510              # Command15
shot page2-equaliser
page 3; click 1665 1215 690 510; click 6720 2880 435 315; shot page3-taps
page 4; click 2190 2430 690 510; click 2190 4080 690 510; shot page4-microstrip
page 5; click 1305 4500 2355 465; shot page5-cable
page 6; shot page6-reference
click 420 600 855 585; shot reference-sheet
echo "screenshots in $out"

#!/usr/bin/env bash
# Start-up time and memory of the window against a floor: a bare Qt Widgets window of the same
# shape (bench/floor_window.cpp). Both run under a private Xvfb, alternating, N times each; xwait
# (bench/xwait.c) times each start from exec to the window's map and first paint with X events,
# and reads its resident memory and the CPU time used after 300 ms of idle. Prints medians,
# min–max and the ratios program/floor (the targets: 1.3 or less). The order of the starts turns
# from run to run, so that slow phases of a shared machine fall on each alike.
#
#   bench/startup.sh [-n RUNS] [-b BUILD_DIR] [-i IDLE_MS] [-p PROGRAM]
#
# BUILD_DIR (default: build) holds ui/zub, bench/floor_window and bench/xwait; PROGRAM, when
# given, is measured in place of ui/zub (another build of the window, say). Build them with
#   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release
#   cmake --build build-bench --target zub floor_window xwait
# Needs Xvfb (xvfb), and libx11-dev and libxdamage-dev to build xwait. The floor is measured twice:
# bare, and in the Song face the program shows for "宋体" (fonts-arphic-uming).
set -euo pipefail

runs=11
build=build
idle=300
program=""
face="AR PL UMing CN"
while getopts "n:b:i:p:" opt; do
  case "$opt" in
    n) runs=$OPTARG ;;
    b) build=$OPTARG ;;
    i) idle=$OPTARG ;;
    p) program=$OPTARG ;;
    *)
      echo "usage: $0 [-n RUNS] [-b BUILD_DIR] [-i IDLE_MS] [-p PROGRAM]" >&2
      exit 2
      ;;
  esac
done

program=${program:-$build/ui/zub}
floor=$build/bench/floor_window
xwait=$build/bench/xwait
for f in "$program" "$floor" "$xwait"; do
  if [ ! -x "$f" ]; then
    echo "missing $f: build the targets zub, floor_window and xwait in $build" >&2
    exit 2
  fi
done
command -v Xvfb >/dev/null || { echo "Xvfb is missing (apt-get install xvfb)" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own; Xvfb writes the number it took once it accepts connections.
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI

# One start: a runtime directory of its own (the single-instance lock lives there), then xwait.
# measure OUT COMMAND... appends "map paint rss cpu" (ms, ms, KiB, ms) to OUT ("" for none).
measure() {
  local out=$1 runtime line
  shift
  runtime=$(mktemp -d "$work/runtime.XXXXXX")
  chmod 700 "$runtime"
  if ! line=$(XDG_RUNTIME_DIR=$runtime "$xwait" -i "$idle" -- "$@" 2>>"$work/xwait.log"); then
    echo "xwait failed for $*:" >&2
    cat "$work/xwait.log" >&2
    exit 1
  fi
  rm -rf "$runtime"
  [ -z "$out" ] && return 0
  echo "$line" |
    sed -E 's/map_ms=([^ ]+) paint_ms=([^ ]+) rss_kib=([^ ]+) hwm_kib=[^ ]+ cpu_ms=([^ ]+)/\1 \2 \3 \4/' \
      >>"$out"
}

# The three subjects: the program, the bare floor, and the floor in the Song face the program
# shows (the face is part of the program's look: that floor tells what the face alone costs).
run_subject() {
  case "$1" in
    0) measure "$2" "$program" ;;
    1) measure "$2" "$floor" ;;
    2) measure "$2" "$floor" "$face" ;;
  esac
}
names=(program floor floor-face)

# Warm the page cache and the font caches before anything counts.
for s in 0 1 2; do run_subject "$s" ""; done

for s in 0 1 2; do : >"$work/${names[$s]}"; done
for i in $(seq "$runs"); do
  for k in 0 1 2; do  # each run starts with the next subject in turn
    s=$(((i + k) % 3))
    run_subject "$s" "$work/${names[$s]}"
  done
done

# Median, min and max of column $2 of file $1.
stats() {
  cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%s %s %s\n", m, v[1], v[NR] }'
}

# One line: a figure of the program and of a floor, median (min–max), and their ratio.
report() {
  local label=$1 column=$2 unit=$3 scale=$4 floor_file=$5 p f
  p=$(stats "$work/program" "$column")
  f=$(stats "$work/$floor_file" "$column")
  awk -v label="$label" -v unit="$unit" -v s="$scale" -v p="$p" -v f="$f" 'BEGIN {
    split(p, a, " "); split(f, b, " ")
    ratio = a[1] / b[1]
    printf "  %-12s %7.1f %-3s (%6.1f–%6.1f)   %7.1f %-3s (%6.1f–%6.1f)   %5.2f  %s\n", label,
      a[1] / s, unit, a[2] / s, a[3] / s, b[1] / s, unit, b[2] / s, b[3] / s, ratio,
      ratio <= 1.3 ? "ok" : "over 1.3"
  }'
}

echo "start-up over $runs runs each, display $DISPLAY, memory and CPU time after ${idle} ms idle"
for f in floor floor-face; do
  if [ "$f" = floor ]; then
    echo "against the bare floor (default font):"
  else
    echo "against the floor in the program's Song face ($face):"
  fi
  printf "  %-12s %-30s   %-30s   %s\n" "" "program median (min–max)" "floor median (min–max)" \
    "ratio"
  report "map" 1 ms 1 "$f"
  report "first paint" 2 ms 1 "$f"
  report "VmRSS" 3 MiB 1024 "$f"
  # The CPU time the threads used until the memory was read: less disturbed by other load.
  report "CPU time" 4 ms 1 "$f"
done

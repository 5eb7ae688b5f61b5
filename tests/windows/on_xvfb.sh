#!/usr/bin/env bash
# Runs a Windows program of the build under Wine on a private Xvfb display, or a command that
# runs some (after --).
#   on_xvfb.sh WINE_SH PROGRAM.exe [ARGUMENTS]
#   on_xvfb.sh WINE_SH -- COMMAND [ARGUMENTS]
# Wine's desktop process belongs to the display of the first program of a Wine session: the
# session of the prefix must have ended before (no other Wine program may run meanwhile), and this
# one ends with the display.
set -u
wine_sh=$1
shift
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "on_xvfb: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY

"$wine_sh" --server -w
if [ "${1:-}" = -- ]; then
  shift
  "$@"
else
  "$wine_sh" "$@"
fi
status=$?
"$wine_sh" --server -k 2>/dev/null
"$wine_sh" --server -w
exit $status

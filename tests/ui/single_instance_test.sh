#!/usr/bin/env bash
# Two real copies under a private Xvfb: the second shows the already-running box (title
# "ZUB201b"), ends after OK and never shows a window; the first is untouched. A first copy
# killed hard does not block the next start.
set -u
zub=$1
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
chmod 700 "$work"
export XDG_RUNTIME_DIR=$work
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

# Prints the ids of the windows whose name is exactly $1, waiting up to $2 tenths of a second.
windows() {
  for _ in $(seq "$2"); do
    ids=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)
    [ -n "$ids" ] && { echo "$ids"; return 0; }
    sleep 0.1
  done
  return 1
}

"$zub" & first=$!
windows "ZUB version 2.01 beta" 200 >/dev/null || fail "the first copy shows no window"

"$zub" & second=$!
box=$(windows "ZUB201b" 200) || fail "the second copy shows no already-running box"
[ "$(windows "ZUB version 2.01 beta" 1 | wc -l)" = 1 ] || fail "the second copy showed a window"
for id in $box; do xdotool windowfocus --sync "$id" 2>/dev/null; done
xdotool key Return
for _ in $(seq 100); do kill -0 $second 2>/dev/null || break; sleep 0.1; done
kill -0 $second 2>/dev/null && fail "the second copy did not end after OK"
wait $second || fail "the second copy ended with an error"
kill -0 $first 2>/dev/null || fail "the first copy was disturbed"

kill -9 $first
wait $first 2>/dev/null
"$zub" & third=$!
windows "ZUB version 2.01 beta" 200 >/dev/null || fail "a hard-killed first copy blocked the next start"
windows "ZUB201b" 5 >/dev/null && fail "the next start saw a stale lock"
kill $third
echo "1 passed, 0 failed"

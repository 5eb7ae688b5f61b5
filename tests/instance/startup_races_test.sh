#!/usr/bin/env bash
# Ten copies started at the same moment under a private Xvfb leave exactly one window: the other
# nine each show the already-running box ("ZUB201b") and end after OK.
set -u
zub=$1
fail() { echo "FAIL: $*"; echo "0 passed, 1 failed"; exit 1; }

work=$(mktemp -d)
chmod 700 "$work"
export XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

count() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }

pids=()
for _ in $(seq 10); do "$zub" & pids+=($!); done

for _ in $(seq 300); do
  [ "$(count "ZUB version 2.01 beta")" -ge 1 ] && [ "$(count "ZUB201b")" -ge 9 ] && break
  sleep 0.1
done
[ "$(count "ZUB version 2.01 beta")" = 1 ] || fail "$(count "ZUB version 2.01 beta") windows, not one"
[ "$(count "ZUB201b")" = 9 ] || fail "$(count "ZUB201b") already-running boxes, not nine"

# Answer every box with OK; each of those copies ends with exit code 0.
for id in $(xdotool search --onlyvisible --name '^ZUB201b$'); do
  xdotool windowfocus --sync "$id" 2>/dev/null && xdotool key Return
done
alive() { local n=0; for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null && n=$((n + 1)); done; echo $n; }
for _ in $(seq 100); do [ "$(alive)" -le 1 ] && break; sleep 0.1; done
running=$(alive)
ended=0
for p in "${pids[@]}"; do
  kill -0 "$p" 2>/dev/null && continue
  wait "$p" || fail "a second copy ended with an error"
  ended=$((ended + 1))
done
[ $running = 1 ] && [ $ended = 9 ] || fail "$running copies still running, $ended ended"
[ "$(count "ZUB version 2.01 beta")" = 1 ] || fail "the first window was disturbed"
echo "1 passed, 0 failed"

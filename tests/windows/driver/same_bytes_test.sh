#!/usr/bin/env bash
# The Windows driver writes byte for byte what the Linux driver writes, for the same random
# requests, whether they end in LF or in CR LF.
#   same_bytes_test.sh SOAK_GEN LINUX_ZUB_SCRIPT WINE_SH WINDOWS_ZUB_SCRIPT [N] [SEED]
set -euo pipefail
gen=$1 linux=$2 wine_sh=$3 windows=$4 n=${5:-20000} seed=${6:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$gen" "$seed" "$n" >"$work/requests"
# Bytes a text-mode stream would change: Ctrl+Z (the end of a text file to the C runtime), a CR
# inside a request, a line of a CR alone, Chinese text in and out, a last line with no LF.
printf '%s\n' '{"op":"set","name":"Text1","prop":"Text","value":"a'$'\x1a''b"}' \
  '{"op":"set","name":"Text1","prop":"Text","value":"参数'$'\x1a''"}' \
  '{"op":"get",'$'\r''"name":"Text1","prop":"Text"}' $'\r' \
  '{"op":"set","name":"Text1","prop":"Text","value":"线圈 3055040"}' \
  '{"op":"get","name":"Text1","prop":"Text"}' '{"op":"page","index":1}' \
  '{"op":"set","name":"Text8","prop":"Text","value":"x"}' '{"op":"click","name":"Command7"}' \
  >>"$work/requests"
printf '%s' '{"op":"focus"}' >>"$work/requests"
sed 's/\r\?$/\r/' "$work/requests" | head -c -1 >"$work/requests-crlf"
"$linux" <"$work/requests" >"$work/linux"
status=0
for ending in "" -crlf; do
  "$wine_sh" "$windows" <"$work/requests$ending" >"$work/windows$ending" 2>"$work/stderr"
  if ! cmp -s "$work/linux" "$work/windows$ending"; then
    echo "same_bytes: requests ending in ${ending:-lf}: the Windows driver's replies differ:" >&2
    diff "$work/linux" "$work/windows$ending" | head -20 >&2
    status=1
  fi
  if [ -s "$work/stderr" ]; then
    echo "same_bytes: the Windows driver wrote to its standard error:" >&2
    head -20 "$work/stderr" >&2
    status=1
  fi
done
[ "$status" = 0 ] && echo "$(wc -l <"$work/linux") lines the same, for LF and CR LF requests"
exit $status

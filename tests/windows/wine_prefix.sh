#!/bin/sh
# Makes the Wine prefix of the Windows build, once; every Windows test runs in it.
#   wine_prefix.sh WINE_SH PREFIX
# WINE_SH is the build's wine.sh (it names PREFIX). A prefix made in full is marked, and kept for
# the next run; a half-made one, or one made by an older version of this script, is made again.
set -eu
run=$1
prefix=$2
ready=$prefix/zub-prefix-ready-2
[ -f "$ready" ] && exit 0
rm -rf "$prefix"
# No window of the prefix's making on anybody's display.
unset DISPLAY WAYLAND_DISPLAY
"$run" wineboot --init
"$run" --server -w
# "宋体", "新宋体" and SimSun are Windows' own faces; here AR PL UMing (fonts-arphic-uming) stands
# in for them. The value names are Chinese: reg reads its command line in the locale's code page,
# so the locale must be UTF-8.
for face in 宋体 新宋体 SimSun; do
  LANG=C.UTF-8 LC_ALL=C.UTF-8 "$run" reg add 'HKCU\Software\Wine\Fonts\Replacements' \
    /v "$face" /t REG_SZ /d "AR PL UMing CN" /f >/dev/null
done
# The test displays (Xvfb) have no window manager: Wine draws the windows' frames itself and does
# not wait for a manager that never answers (two seconds for every window that closes).
"$run" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null
"$run" --server -w
# The three names arrived whole, not as "??" (the registry file writes them as UTF-16 escapes).
for face in '\\x5b8b\\x4f53' '\\x65b0\\x5b8b\\x4f53' SimSun; do
  grep -q "^\"$face\"=\"AR PL UMing CN\"" "$prefix/user.reg" || {
    echo "wine_prefix: the font replacement $face is missing from $prefix/user.reg" >&2
    exit 1
  }
done
touch "$ready"

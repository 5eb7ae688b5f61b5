#!/usr/bin/env bash
# The window's layout and window tests on a desktop that has other CJK faces installed as well:
# Debian's Noto CJK (fonts-noto-cjk) alone, then with WenQuanYi Zen Hei (fonts-wqy-zenhei). The
# packages' files are taken from their .deb archives, unpacked into this test's folder and added
# to a private copy of the font configuration, so that the machine's own configuration stays as
# it is for every other test.
#   other_cjk_faces_test.sh WORK_DIR TEST_PROGRAM...
# Exit 77 (skipped) when the packages cannot be had (apt-get download fails).
set -euo pipefail
work="$1"
shift
mkdir -p "$work"
cd "$work"

packages=(fonts-noto-cjk fonts-wqy-zenhei)
if [ ! -d unpacked ]; then
  rm -rf debs unpacked.tmp
  mkdir -p debs unpacked.tmp
  if ! (cd debs && apt-get download "${packages[@]}" >/dev/null 2>&1); then
    echo "SKIP: apt-get download ${packages[*]} failed"
    exit 77
  fi
  for deb in debs/*.deb; do dpkg -x "$deb" unpacked.tmp; done
  mv unpacked.tmp unpacked
fi

# A configuration: the machine's own, the unpacked faces and the packages' rules for them.
configure() {
  local name="$1"
  shift
  rm -rf "$name"
  cp -rL /etc/fonts "$name"
  for rule in "$@"; do cp "$rule" "$name/conf.d/"; done
  sed -i "s|<dir>/usr/share/fonts</dir>|&<dir>$work/$name-fonts</dir><cachedir>$work/$name-cache</cachedir>|" \
    "$name/fonts.conf"
}

status=0
run() {
  local name="$1"
  shift
  export FONTCONFIG_FILE="$work/$name/fonts.conf"
  echo "== $name: $(fc-match ':lang=zh-cn')"
  for program in "$@"; do
    "$program" --gtest_brief=1 || status=1
  done
}

rm -rf noto-fonts noto+wqy-fonts
mkdir -p noto-fonts noto+wqy-fonts
cp -r unpacked/usr/share/fonts/opentype/noto noto-fonts/
cp -r unpacked/usr/share/fonts/opentype/noto unpacked/usr/share/fonts/truetype/wqy noto+wqy-fonts/
configure noto unpacked/usr/share/fontconfig/conf.avail/70-fonts-noto-cjk.conf
configure noto+wqy unpacked/usr/share/fontconfig/conf.avail/70-fonts-noto-cjk.conf \
  unpacked/etc/fonts/conf.avail/25-wqy-zenhei.conf unpacked/etc/fonts/conf.avail/64-wqy-zenhei.conf
run noto "$@"
run noto+wqy "$@"
exit "$status"

#!/usr/bin/env bash
# ZUB's one entry point on a Debian 12 machine.
#   ./build.sh run    installs what is missing, builds, and starts the window
#   ./build.sh test   installs what is missing, builds, and runs every test (the browser
#                     edition's and the Windows programs' too)
#   ./build.sh web        builds the browser edition and serves it at http://127.0.0.1:8000/
#   ./build.sh web-build  builds the browser edition into build-web/
#   ./build.sh windows    cross-builds the Windows programs into build-windows/ (mingw-w64)
#   ./build.sh dist       writes every package into dist/: the .deb, the browser edition's site
#                         as a zip, the Windows installer and portable zip, and SHA256SUMS
set -euo pipefail
cd "$(dirname "$0")"

# Debian packages, each for one job (see the README).
packages=(
  build-essential cmake git clang-format  # compiler, build, format check
  qt6-base-dev qt6-svg-dev                # the window (Widgets), SVG artwork
  nlohmann-json3-dev                      # JSON for the driver
  libfontconfig-dev                       # reading the font configuration early, on its own thread
  libgtest-dev libgmock-dev               # tests
  libbenchmark-dev                        # benchmarks
  fonts-arphic-uming                      # the Song face shown for "宋体"
  fonts-liberation2                       # metric twins of Arial
  xvfb xauth xdotool x11-utils            # real-window tests on a private X display
  qt6-gtk-platformtheme gnome-themes-extra  # the window under a dark GTK theme (Adwaita dark)
  at-spi2-core python3-pyatspi dbus       # the window as a screen reader sees it (AT-SPI)
  libx11-dev libxdamage-dev               # the start-up benchmark's X event timer
  clang libclang-rt-14-dev                # libFuzzer targets (tests/fuzz)
  libc++-14-dev libc++abi-14-dev          # the core and its tests on clang's standard library
  desktop-file-utils appstream            # validating the desktop entry and metainfo
  dpkg-dev file                           # cpack -G DEB (shlibdeps)
  qt6-translations-l10n                   # Qt's own Chinese texts: the message boxes' "确定"
  lintian                                 # checking the built .deb
  weston qt6-wayland                      # the window on Wayland, under a private headless weston
  emscripten                              # the browser edition (WebAssembly)
  librsvg2-bin                            # the browser edition's PNG app icons, drawn from the SVG
  nodejs                                  # the artwork's words, compiled in (web/artwork-words.js)
  chromium chromium-driver python3-selenium  # the browser edition's tests in headless Chromium
  g++-mingw-w64-x86-64-posix              # the Windows programs, cross-built
  wine64                                  # the Windows programs' tests, under Wine
  wixl msitools                           # the Windows installer (MSI)
  icoutils                                # the Windows icon (.ico) from PNGs; reading resources
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The development build (RelWithDebInfo, warnings are errors): the preset "default".
# Extra arguments go to the configure step.
build() {
  cmake --preset default "$@" >/dev/null
  cmake --build --preset default -j"$(nproc)"
}

# The browser edition: build-web/site and build-web/tools/zub-script.js. Emscripten's optimizer
# needs Debian's node modules (acorn).
web_build() {
  cmake --preset web >/dev/null
  cmake --build --preset web -j"$(nproc)"
}

# The Windows programs (the preset "windows": mingw-w64, static, tests under Wine).
windows_build() {
  cmake --preset windows >/dev/null
  cmake --build --preset windows -j"$(nproc)"
}

windows_artefacts() {
  local f
  for f in build-windows/win/zub.exe build-windows/tools/zub-script.exe build-windows/zub-*-x64.msi \
    build-windows/zub-*-windows-x64.zip; do
    if [ -f "$f" ]; then echo "$PWD/$f"; fi
  done
}

# Every package of the project into dist/, with their SHA-256 sums.
dist() {
  local version
  version=$(sed -n 's/^project(zub VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
  build
  (cd build && rm -f zub_*.deb && cpack -G DEB >/dev/null)
  web_build
  windows_build
  rm -rf dist
  mkdir -p dist/stage/"zub-$version-web"
  cp build/zub_"$version"_*.deb dist/
  cp -r build-web/site/. dist/stage/"zub-$version-web"/
  (cd dist/stage && cmake -E tar cf ../"zub-$version-web.zip" --format=zip -- "zub-$version-web")
  rm -rf dist/stage
  cp build-windows/zub-"$version"-x64.msi build-windows/zub-"$version"-windows-x64.zip dist/
  (cd dist && sha256sum -- * >SHA256SUMS)
  ls -l dist
}

case "${1:-}" in
  run)
    install_missing
    build
    exec ./build/ui/zub
    ;;
  web-build)
    install_missing
    web_build
    ;;
  dist)
    install_missing
    dist
    ;;
  windows)
    install_missing
    windows_build
    echo "The Windows programs and packages:"
    windows_artefacts
    ;;
  web)
    install_missing
    web_build
    # Any static server does; Python's knows the WebAssembly type.
    echo "ZUB in the browser: http://127.0.0.1:8000/ (Ctrl+C stops the server)"
    exec /usr/bin/python3 -m http.server 8000 --bind 127.0.0.1 --directory build-web/site
    ;;
  test)
    install_missing
    # The browser edition first: the native suite runs its tests in headless Chromium.
    web_build
    # The Windows programs and their tests under Wine; the native suite then runs the driver's
    # end-to-end tests against the Windows driver too.
    windows_build
    ctest --preset windows -j"$(nproc)"
    build -DZUB_WEB_BUILD_DIR="$PWD/build-web" -DZUB_WINDOWS_BUILD_DIR="$PWD/build-windows"
    ctest --test-dir build --output-on-failure -j"$(nproc)"
    # The whole suite again under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer.
    cmake --preset asan >/dev/null
    cmake --build --preset asan -j"$(nproc)"
    ctest --preset asan -j"$(nproc)"
    # The core and its tests again with clang and libc++ (no window: Qt is built on libstdc++).
    cmake --preset libcxx >/dev/null
    cmake --build --preset libcxx -j"$(nproc)"
    ctest --preset libcxx -j"$(nproc)"
    # A short run of every fuzz target on its seed corpus.
    tests/fuzz/run.sh 10
    ;;
  *)
    echo "usage: $0 run|test|web|web-build|windows|dist" >&2
    exit 2
    ;;
esac

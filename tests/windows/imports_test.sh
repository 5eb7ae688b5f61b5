#!/bin/sh
# A Windows program of the build is one file: it loads only DLLs that every Windows 10 and 11 has
# (no libstdc++, libgcc or libwinpthread DLL beside it). It is built for its subsystem (the window
# for Windows' GUI, the driver a console program), with address-space layout randomisation
# (64-bit) and no executable data (DEP).
#   imports_test.sh OBJDUMP PROGRAM.exe:gui|console...
set -eu
objdump=$1
shift
status=0
fail() {
  echo "$1" >&2
  status=1
}
for entry in "$@"; do
  program=${entry%:*}
  subsystem=${entry##*:}
  name=$(basename "$program")
  headers=$("$objdump" -p "$program")
  dlls=$(echo "$headers" | sed -n 's/^[[:space:]]*DLL Name: //p')
  [ -n "$dlls" ] || fail "imports: no DLL names found in $name"
  for dll in $dlls; do
    case $(echo "$dll" | tr '[:upper:]' '[:lower:]') in
      kernel32.dll | msvcrt.dll | user32.dll | gdi32.dll | comctl32.dll | advapi32.dll | \
        shell32.dll | ole32.dll | oleaut32.dll | oleacc.dll | uxtheme.dll | dwmapi.dll | \
        windowscodecs.dll | shcore.dll | api-ms-win-*) ;;
      *) fail "imports: $name loads $dll, which Windows does not have" ;;
    esac
  done
  case $subsystem in
    gui) want='(Windows GUI)' ;;
    console) want='(Windows CUI)' ;;
    *) fail "imports: no subsystem named $subsystem" ;;
  esac
  echo "$headers" | grep -E '^Subsystem' | grep -qF "$want" ||
    fail "imports: $name is not built for $want"
  for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
    echo "$headers" | grep -qE "^[[:space:]]+$flag\$" || fail "imports: $name lacks $flag"
  done
  echo "$name ($subsystem):" $dlls
done
exit $status

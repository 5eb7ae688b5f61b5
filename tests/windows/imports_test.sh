#!/bin/sh
# A Windows program of the build is one file: it loads only DLLs that every Windows 10 and 11 has
# (no libstdc++, libgcc or libwinpthread DLL beside it).
#   imports_test.sh OBJDUMP PROGRAM.exe...
set -eu
objdump=$1
shift
status=0
for program in "$@"; do
  dlls=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
  [ -n "$dlls" ] || { echo "imports: no DLL names found in $program" >&2; exit 1; }
  for dll in $dlls; do
    case $(echo "$dll" | tr '[:upper:]' '[:lower:]') in
      kernel32.dll | msvcrt.dll | user32.dll | gdi32.dll | comctl32.dll | advapi32.dll | \
        shell32.dll | ole32.dll | oleaut32.dll | oleacc.dll | uxtheme.dll | dwmapi.dll | \
        windowscodecs.dll | shcore.dll | api-ms-win-*) ;;
      *)
        echo "imports: $(basename "$program") loads $dll, which Windows does not have" >&2
        status=1
        ;;
    esac
  done
  echo "$(basename "$program"):" $dlls
done
exit $status

#!/usr/bin/env bash
# The installer: its tables (msitools' msiinfo) say what Windows Installer does with it, and
# Wine's msiexec installs it for all users (the programs under Program Files, a Start-menu
# shortcut, an entry in Apps & Features) and removes it without a trace.
#   msi_test.sh WINE_SH PREFIX MSI VERSION ZUB_EXE ZUB_SCRIPT_EXE
set -u
wine_sh=$1 prefix=$2 msi=$3 version=$4 zub_exe=$5 script_exe=$6
passed=0 failed=0
check() {
  if [ "$2" -eq 0 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $1"; fi
}
table() { msiinfo export "$msi" "$1" | tr -d '\r' | tail -n +4; }

# ---- the tables ----
property() { table Property | awk -F'\t' -v k="$1" '$1 == k { print $2 }'; }
[ "$(property ProductName)" = ZUB ] && [ "$(property ProductVersion)" = "$version" ] &&
  [ "$(property Manufacturer)" = "The ZUB developers" ]
check "name, version and publisher" $?
[ "$(property ALLUSERS)" = 1 ]
check "installed for all users (ALLUSERS=1)" $?
[ "$(property ARPPRODUCTICON)" = zub.ico ] && table Icon | grep -q '^zub.ico'
check "Apps & Features shows the icon" $?
msiinfo suminfo "$msi" | grep -q '^Template: x64;'
check "an x64 package" $?
[ "$(msiinfo suminfo "$msi" | sed -n 's/^Version: \([0-9]*\).*/\1/p')" -ge 200 ]
check "InstallerVersion 200 or later" $?
components=$(table Component | awk -F'\t' '{ print $1 }' | sort | tr '\n' ' ')
[ "$components" = "Driver Licence Shortcut Window " ]
check "the components (has: $components)" $?
! table Component | awk -F'\t' '{ if (int($4 / 256) % 2 != 1) print $1 }' | grep -q .
check "every component is a 64-bit one" $?
table Directory | grep -q $'^INSTALLDIR\tProgramFiles64Folder\tZUB$'
check "the programs go to Program Files\\ZUB" $?
table Shortcut | grep -q $'^ZubShortcut\tProgramMenuFolder\tZUB\tShortcut\t\\[INSTALLDIR\\]zub.exe\t.*\tzub.ico\t'
check "a Start-menu shortcut that names zub.exe (not advertised) with the icon" $?
upgrade_code=$(property UpgradeCode)
table Upgrade | grep -q "^$upgrade_code"$'\t\t'"$version"
check "a newer version replaces an older one (major upgrade)" $?

# ---- installing and removing under Wine ----
# On the test's own display (on_xvfb.sh), where the installed window is started: Wine's desktop
# process takes the display of the first program, msiexec here.
product=$(property ProductCode)
programs="$prefix/drive_c/Program Files/ZUB"
# Windows puts an all-users shortcut in the common Start menu; Wine 8 in the user's.
shortcuts() { find "$prefix/drive_c" -path '*Start Menu/Programs/ZUB.lnk' 2>/dev/null; }
uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
"$wine_sh" msiexec /x "$msi" /qn >/dev/null 2>&1  # a leftover of an interrupted run
"$wine_sh" msiexec /i "$msi" /qn
check "msiexec /i succeeds" $?
cmp -s "$programs/zub.exe" "$zub_exe" && cmp -s "$programs/zub-script.exe" "$script_exe" &&
  [ -s "$programs/LICENSE.txt" ]
check "the programs and the licences are in Program Files\\ZUB" $?
[ -n "$(shortcuts)" ]
check "the Start menu has the shortcut" $?
"$wine_sh" reg query "$uninstall_key" /v DisplayVersion 2>/dev/null | grep -q "$version"
check "Apps & Features lists ZUB $version" $?
reply=$(echo '{"op":"page","index":1}' | "$wine_sh" "C:\\Program Files\\ZUB\\zub-script.exe")
[ "$reply" = '{"ok":true}' ]
check "the installed driver answers ($reply)" $?
if [ -n "${DISPLAY:-}" ]; then
  "$wine_sh" "C:\\Program Files\\ZUB\\zub.exe" &
  zub=$!
  shown=1
  for _ in $(seq 200); do
    xdotool search --name '^ZUB version 2\.01 beta$' >/dev/null 2>&1 && { shown=0; break; }
    sleep 0.1
  done
  check "the installed zub.exe starts and shows its window" $shown
  if [ "$shown" != 0 ]; then
    echo "windows on the display:"
    for id in $(xdotool search --name . 2>/dev/null); do xdotool getwindowname "$id"; done
    echo "process $zub: $(ps -o stat=,args= -p "$zub" 2>/dev/null || echo ended)"
  fi
  kill "$zub" 2>/dev/null
  wait "$zub" 2>/dev/null
else
  echo "no display: the installed window is not started"
fi

"$wine_sh" msiexec /x "$msi" /qn
check "msiexec /x succeeds" $?
[ ! -e "$programs" ]
check "removing leaves no file" $?
[ -z "$(shortcuts)" ]
check "removing takes the shortcut" $?
! "$wine_sh" reg query "$uninstall_key" >/dev/null 2>&1
check "removing takes the Apps & Features entry" $?

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]

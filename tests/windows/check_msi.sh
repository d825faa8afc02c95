#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer under Wine, quiet as group policy runs it: it installs the
# program under Program Files with a Start-menu entry, the installed program
# works, a later version replaces it rather than installing beside it, and
# removal leaves nothing behind.
# Usage: check_msi.sh WINE_PREFIX path/to/<version>.msi path/to/<later version>.msi
set -euo pipefail

prefix=$1
msi=$2
later_msi=$3
here=$(cd "$(dirname "$0")" && pwd)
with_wine=$here/../../scripts/with-wine
folder="$prefix/drive_c/Program Files/Masse molaire"

fail() {
  echo "check_msi: $*" >&2
  exit 1
}

in_prefix() {
  "$with_wine" --prefix="$prefix" "$@"
}

msiexec() {
  in_prefix msiexec "$@" || fail "msiexec $* failed with exit code $?"
}

# Wine puts the shortcut of a per-machine install in the user's Start menu
# rather than in the one of all users; either is an entry in the menu.
shortcuts() {
  find "$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu" \
       "$prefix/drive_c/users"/*/AppData/Roaming/Microsoft/Windows/Start\ Menu \
       -name 'Masse molaire.lnk' 2>/dev/null
}

# The products installed, by their product codes.
installed_products() {
  local uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' code
  for code in $(in_prefix reg query "$uninstall" 2>/dev/null | tr -d '\r' | grep -o '{[0-9A-F-]*}$'); do
    if in_prefix reg query "$uninstall\\$code" /v DisplayName 2>/dev/null | grep 'Masse molaire' >/dev/null; then
      echo "$code"
    fi
  done
}

# A run stopped half-way must not leave the next one an installed program.
cleanup() {
  in_prefix msiexec /x "$later_msi" /qn >/dev/null 2>&1 || true
  in_prefix msiexec /x "$msi" /qn >/dev/null 2>&1 || true
  WINEPREFIX=$prefix wineserver --kill 2>/dev/null || true
}
trap cleanup EXIT
cleanup

msiexec /i "$msi" /qn
[ -f "$folder/masse-molaire.exe" ] || fail "no masse-molaire.exe in $folder"
[ -f "$folder/platforms/qwindows.dll" ] || fail "no platforms/qwindows.dll in $folder"
[ -n "$(shortcuts)" ] || fail "no Start-menu entry \"Masse molaire\""
first=$(installed_products)
[ "$(wc -w <<<"$first")" -eq 1 ] || fail "installed products after the install: ${first:-none}"
echo "check_msi: installed into Program Files with a Start-menu entry"

"$here/../../scripts/with-window-manager" "$here/drive_program.sh" "$prefix" "$folder/masse-molaire.exe"

msiexec /i "$later_msi" /qn
products=$(installed_products)
[ "$(wc -w <<<"$products")" -eq 1 ] && [ "$products" != "$first" ] ||
  fail "installed products after installing a later version: $products (before: $first)"
[ -f "$folder/masse-molaire.exe" ] || fail "the later version left no masse-molaire.exe"
echo "check_msi: a later version replaces the installed one"

msiexec /x "$later_msi" /qn
[ ! -e "$folder" ] || fail "$folder is still there after removal: $(find "$folder")"
[ -z "$(shortcuts)" ] || fail "the Start-menu entry is still there after removal: $(shortcuts)"
[ -z "$(installed_products)" ] || fail "still listed as installed after removal"
echo "check_msi: removal leaves neither the folder nor the Start-menu entry"

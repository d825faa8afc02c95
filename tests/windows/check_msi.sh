#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer under Wine, quiet as school IT runs it: it replaces the release
# that schools have, leaving one program, one Start-menu entry and one
# complete uninstall entry; the installed program works; installing it again
# changes nothing; the older installer refuses to go over it and changes
# nothing; and removal leaves nothing behind. Prints the uninstall entry after
# each step.
# Usage: check_msi.sh WINE_PREFIX path/to/today's.msi WINDOWS_QT_DIR
set -euo pipefail

prefix=$1
msi=$2
here=$(cd "$(dirname "$0")" && pwd)
previous=$("$here/../previous_release.sh" msi "$3")
with_wine=$here/../../scripts/with-wine
# The files the installer holds, as make_packages.cmake put them together.
staged=${msi%.msi}
uninstall_key='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall'
work=$(mktemp -d)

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

# A property of an installer's own table.
property() {
  msiinfo export "$1" Property | tr -d '\r' | sed -n "s/^$2\t//p"
}
name=$(property "$msi" ProductName)
folder="$prefix/drive_c/Program Files/$name"

# The uninstall entries of the program, one block of values each, as regedit
# exports them (in UTF-16, whatever Wine's console code page).
entries() {
  in_prefix regedit /E "Z:${work//\//\\}\\uninstall.reg" "$uninstall_key" ||
    fail "regedit cannot export $uninstall_key"
  iconv -f UTF-16 -t UTF-8 "$work/uninstall.reg" | tr -d '\r' |
    awk -v name="$name" 'BEGIN { RS = ""; ORS = "\n\n" } index($0 "\n", "\n\"DisplayName\"=\"" name "\"\n")'
}

# One value of an entry: a string unquoted, a number in decimal.
value() {
  local raw
  raw=$(sed -n "s/^\"$2\"=//p" <<<"$1")
  case $raw in
    dword:*) echo $((16#${raw#dword:})) ;;
    \"*) raw=${raw#\"}; raw=${raw%\"}; echo "${raw//\\\\/\\}" ;;
    *) echo "$raw" ;;
  esac
}

# Wine puts the shortcut of a per-machine install in the user's Start menu
# rather than in the one of all users; either is an entry in the menu.
shortcuts() {
  find "$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu" \
       "$prefix/drive_c/users"/*/AppData/Roaming/Microsoft/Windows/Start\ Menu \
       -name "$name.lnk" 2>/dev/null
}

# Each file of a folder with its checksum.
contents() {
  (cd "$1" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
}

# All that an install leaves: entries, shortcut, the program's own key, files.
state() {
  entries
  shortcuts
  in_prefix reg query "HKLM\\Software\\$name" /s 2>/dev/null | tr -d '\r' || true
  if [ -d "$folder" ]; then contents "$folder"; fi
}

# A run stopped half-way must not leave the next one an installed program.
cleanup() {
  in_prefix msiexec /x "$msi" /qn >/dev/null 2>&1 || true
  in_prefix msiexec /x "$previous" /qn >/dev/null 2>&1 || true
  WINEPREFIX=$prefix wineserver --kill 2>/dev/null || true
}
trap 'cleanup; rm -rf "$work"' EXIT
cleanup

version=$(property "$msi" ProductVersion)
previous_version=$(property "$previous" ProductVersion)
if [ "$version" = "$previous_version" ] ||
   [ "$(printf '%s\n' "$previous_version" "$version" | sort -V | tail -n1)" != "$version" ]; then
  fail "today's version $version is not above the previous release's $previous_version"
fi

msiexec /i "$previous" /qn
entry=$(entries)
[ "$(grep -c '^\[' <<<"$entry")" -eq 1 ] || fail "uninstall entries after installing $previous_version: ${entry:-none}"
[ "$(value "$entry" DisplayVersion)" = "$previous_version" ] || fail "the entry after installing $previous_version:
$entry"
echo "check_msi: the previous release $previous_version is installed; its entry:"
echo "$entry"

msiexec /i "$msi" /qn
entry=$(entries)
[ "$(grep -c '^\[' <<<"$entry")" -eq 1 ] || fail "uninstall entries after the upgrade to $version:
$entry"
[ "$(value "$entry" DisplayVersion)" = "$version" ] || fail "the entry after the upgrade to $version:
$entry"
[ "$(contents "$folder")" = "$(contents "$staged")" ] ||
  fail "the installed files are not those of $version: $(diff <(contents "$staged") <(contents "$folder") || true)"
[ "$(shortcuts | wc -l)" -eq 1 ] || fail "Start-menu entries after the upgrade: $(shortcuts)"
echo "check_msi: $version replaces $previous_version: one entry, $version's files only, one Start-menu entry"

# The entry describes the program as a school's IT expects to find it.
size_kb=$(find "$folder" -type f -printf '%s\n' | awk '{ bytes += $1 } END { print int((bytes + 1023) / 1024) }')
while IFS='|' read -r value_name expected; do
  [ "$(value "$entry" "$value_name")" = "$expected" ] ||
    fail "the entry's $value_name is \"$(value "$entry" "$value_name")\", not \"$expected\""
done <<EOF_VALUES
InstallLocation|C:\\Program Files\\$name\\
DisplayIcon|C:\\Program Files\\$name\\masse-molaire.exe,0
Publisher|$(property "$msi" Manufacturer)
EstimatedSize|$size_kb
NoModify|1
NoRepair|1
EOF_VALUES
echo "check_msi: the uninstall entry of $version:"
echo "$entry"

"$here/../../scripts/with-window-manager" "$here/drive_program.sh" "$prefix" "$folder/masse-molaire.exe"

before=$(state)
msiexec /i "$msi" /qn
[ "$(state)" = "$before" ] || fail "installing $version again changed: $(diff <(echo "$before") <(state) || true)"
echo "check_msi: installing $version again changes nothing"

# The older installer stops at its launch condition, whose message says why.
grep -qxF "NOT WIX_DOWNGRADE_DETECTED"$'\t'"Une version plus récente de $name est déjà installée." \
  <(msiinfo export "$previous" LaunchCondition | tr -d '\r') ||
  fail "$previous_version's installer has no downgrade message"
status=0
in_prefix msiexec /i "$previous" /qn || status=$?
# Wine passes on the low byte of Windows' exit code: 1603, the install failed.
[ "$status" -eq $((1603 % 256)) ] || fail "installing $previous_version over $version ended with exit code $status"
[ "$(state)" = "$before" ] || fail "the refused downgrade changed: $(diff <(echo "$before") <(state) || true)"
echo "check_msi: $previous_version's installer refuses to replace $version (\"Une version plus récente de $name est déjà installée.\") and changes nothing"

msiexec /x "$msi" /qn
[ ! -e "$folder" ] || fail "$folder is still there after removal: $(find "$folder")"
[ -z "$(shortcuts)" ] || fail "the Start-menu entry is still there after removal: $(shortcuts)"
[ -z "$(entries)" ] || fail "still listed as installed after removal: $(entries)"
! in_prefix reg query "HKLM\\Software\\$name" >/dev/null 2>&1 ||
  fail "HKLM\\Software\\$name is still there after removal"
echo "check_msi: removal leaves no file, Start-menu entry, uninstall entry or key"

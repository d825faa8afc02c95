#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installed tree the way a desktop uses it: the program, its menu
# entry, the icon the entry names and the software-centre entry at their
# standard places, the latter valid and pointing at the entry, with the manual
# page, the copyright notice and the changelog; then starts the program from
# the entry on the X display in DISPLAY.
# Usage: check_installed_tree.sh ROOT APP_ID
#   ROOT: an installation prefix, or usr/ of an unpacked package.
set -euo pipefail

root=$1
app_id=$2
entry=$root/share/applications/$app_id.desktop
fail() {
  echo "check_installed_tree: $*" >&2
  exit 1
}

[ -x "$root/bin/masse-molaire" ] || fail "no program at $root/bin/masse-molaire"
[ -f "$entry" ] || fail "no menu entry at $entry"
[ -f "$root/share/metainfo/$app_id.metainfo.xml" ] || fail "no metainfo file in $root/share/metainfo"
for document in man/man1/masse-molaire.1.gz doc/masse-molaire/copyright doc/masse-molaire/changelog.gz; do
  [ -f "$root/share/$document" ] || fail "no $document in $root/share"
done

icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
  fail "the entry's icon '$icon' is not in $root/share/icons/hicolor/scalable/apps"

# Finds the entry the metainfo names, among other things.
"$(dirname "$0")/validate_metainfo.sh" tree "$root" >&2 || fail "appstreamcli validate-tree rejects $root"

"$(dirname "$0")/launch_from_entry.sh" "$root" "$entry"

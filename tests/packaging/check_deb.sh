#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a built Debian package's dependencies against this system's package
# archive, unpacks it into a throwaway root and checks that tree, the
# program's start from its menu entry included.
# Usage: check_deb.sh PACKAGE.deb APP_ID, with DISPLAY set.
set -euo pipefail

package=$1
app_id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "check_deb: $*" >&2
  exit 1
}

# Prints the packages a control field names, one a line, without versions.
field_packages() {
  dpkg-deb -f "$package" "$1" | tr ',' '\n' | awk '{print $1}'
}
expect_in_field() {
  local field=$1 needed
  shift
  for needed in "$@"; do
    field_packages "$field" | grep -qxE -- "$needed" || fail "$field does not name $needed: $(dpkg-deb -f "$package" "$field")"
  done
}
# Qt links in its libraries, found from the program's symbols, and loads its
# platform plugins at run time; the window asks for the DejaVu faces by name.
# Qt's Wayland plugin is recommended: without it Wayland desktops still run
# the program through XWayland. (Each name is an extended regular expression:
# Debian 13 and later name Qt's core library for its 64-bit time.)
expect_in_field Depends 'libqt6core6(t64)?' libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-dejavu-core
expect_in_field Recommends qt6-wayland

# Every dependency must be installable here: apt answers from the archive and
# from what is installed, without installing anything.
apt-get install --simulate -q "$package" >"$work/apt.log" 2>&1 || {
  cat "$work/apt.log" >&2
  fail "the package's dependencies do not resolve"
}

# Everything goes under /usr, where the package manager keeps its files.
outside=$(dpkg-deb -c "$package" | awk '{print $6}' | grep -v -e '^\./usr/' -e '^\./$' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

dpkg-deb -x "$package" "$work/root"

# A release whose changelogs were not brought up to date; lintian lets it
# pass. The program's changelog has the upstream version, the package's the
# full one.
version=$(dpkg-deb -f "$package" Version)
doc=$work/root/usr/share/doc/masse-molaire
latest_entry() {
  zcat "$doc/$1" | dpkg-parsechangelog -l - -S Version
}
[ "$(latest_entry changelog.Debian.gz)" = "$version" ] ||
  fail "the package's changelog's latest entry is $(latest_entry changelog.Debian.gz), the package $version"
[ "$(latest_entry changelog.gz)" = "${version%-*}" ] ||
  fail "the program's changelog's latest entry is $(latest_entry changelog.gz), the package ${version%-*}"

"$(dirname "$0")/check_installed_tree.sh" "$work/root/usr" "$app_id"

#!/usr/bin/env bash
# Builds the Debian package of a build with CPack, checks its dependencies
# against this system's package archive, unpacks it into a throwaway root and
# checks that tree, the program's start from its menu entry included.
# Usage: check_deb.sh BUILD_DIR APP_ID, with DISPLAY set.
set -euo pipefail

build=$1
app_id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "check_deb: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null
packages=("$work"/out/*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "cpack made no single .deb: ${packages[*]}"
package=${packages[0]}

# Qt links in its libraries, found from the program's symbols, and loads its
# platform plugin at run time.
depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
for needed in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
  [[ ", $depends," =~ ,\ $needed[\ ,] ]] || fail "the package does not depend on $needed"
done

# Every dependency must be installable here: apt answers from the archive and
# from what is installed, without installing anything.
apt-get install --simulate -q "$package" >"$work/apt.log" 2>&1 || {
  cat "$work/apt.log" >&2
  fail "the package's dependencies do not resolve"
}

# Everything goes under /usr, where the package manager keeps its files.
outside=$(dpkg-deb -c "$package" | awk '{print $6}' | grep -v '^\./usr/' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

dpkg-deb -x "$package" "$work/root"
"$(dirname "$0")/check_installed_tree.sh" "$work/root/usr" "$app_id"

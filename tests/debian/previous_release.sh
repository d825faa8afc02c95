#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the path of the previous release's package, for the upgrade test,
# building it the first time into a cache outside the work tree: version
# 1.0.0 as schools installed it, the binary package that CPack made at the
# last commit before the Debian source package.
set -euo pipefail
cd "$(dirname "$0")/../.."
commit=7fcc3b3d6a9064e505f21335bf434e193555c372

if [ "$(id -u)" -eq 0 ]; then
  cache_root=/var/cache/masse-molaire
else
  cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/masse-molaire
fi
out=$cache_root/previous-${commit:0:12}
package=$out/masse-molaire_1.0.0_amd64.deb
if [ -f "$package" ]; then
  echo "$package"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git archive "$commit" | tar -C "$work" -xf -
echo "Building the previous release's package from commit ${commit:0:12}" >&2
cmake -S "$work" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMASSE_BUILD_TESTS=OFF >/dev/null
cmake --build "$work/build" >/dev/null
cpack --config "$work/build/CPackConfig.cmake" -B "$work/package" >/dev/null
mkdir -p "$out"
mv "$work/package/masse-molaire_1.0.0_amd64.deb" "$package"
echo "$package"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the path of one of the previous release's packages, for the upgrade
# tests, building it the first time into a cache outside the work tree:
# version 1.0.0 as schools installed it, from its commit.
#   deb: the binary package that CPack made, before the Debian source package.
#   msi QT_DIR: the Windows installer, built against the Windows Qt in QT_DIR
#     (today's, so that Qt is never built twice: its plugins linked in, as
#     that Qt has them); the cache is kept per Qt.
# Usage: tests/previous_release.sh deb | tests/previous_release.sh msi QT_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
commit=7fcc3b3d6a9064e505f21335bf434e193555c372
version=1.0.0
kind=${1:-}

if [ "$(id -u)" -eq 0 ]; then
  cache_root=/var/cache/masse-molaire
else
  cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/masse-molaire
fi
case $kind in
  deb)
    out=$cache_root/previous-${commit:0:12}
    package=$out/masse-molaire_${version}_amd64.deb ;;
  msi)
    qt=${2:?the Windows Qt folder is missing}
    out=$cache_root/previous-windows-${commit:0:12}-$(basename "$qt")
    package=$out/masse-molaire-$version-win64.msi ;;
  *)
    echo "usage: $0 deb | $0 msi QT_DIR" >&2
    exit 2 ;;
esac
if [ -f "$package" ]; then
  echo "$package"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git archive "$commit" | tar -C "$work" -xf -
echo "Building the previous release's $kind from commit ${commit:0:12}" >&2
if [ "$kind" = deb ]; then
  cmake -S "$work" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMASSE_BUILD_TESTS=OFF >/dev/null
  cmake --build "$work/build" >/dev/null
  cpack --config "$work/build/CPackConfig.cmake" -B "$work/package" >/dev/null
  built=$work/package/$(basename "$package")
else
  # Today's Qt is static: the platform and style plugins that 1.0.0 shipped
  # beside its program (the style's now in the plugin that also holds the
  # Windows 11 style) are linked into it instead, and Qt's libraries and
  # plugins found as today's build finds them, without pkg-config.
  sed -i -e 's|^  .*/plugins/platforms/qwindows.dll$||' -e 's|^  .*/plugins/styles/qwindowsvistastyle.dll)$|)|' \
    "$work/packaging/windows/package.cmake"
  echo 'target_link_libraries(masse-molaire PRIVATE Qt6::QWindowsIntegrationPlugin Qt6::QModernWindowsStylePlugin)' \
    >>"$work/ui/CMakeLists.txt"
  cmake -S "$work" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMASSE_BUILD_TESTS=OFF \
    -DPKG_CONFIG_EXECUTABLE= -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
    "-DCMAKE_TOOLCHAIN_FILE=$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    "-DQT_CHAINLOAD_TOOLCHAIN_FILE=$work/packaging/windows/mingw-w64-x86_64.cmake" >/dev/null
  cmake --build "$work/build" --target windows-packages >/dev/null
  built=$work/build/package/$(basename "$package")
fi
mkdir -p "$out"
mv "$built" "$package"
echo "$package"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a build with CPack into OUT_DIR and prints its
# path; fails unless CPack makes exactly one .deb.
# Usage: build_deb.sh BUILD_DIR OUT_DIR
set -euo pipefail

build=$1
out=$2
cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
packages=("$out"/*.deb)
if [ ${#packages[@]} -ne 1 ] || ! [ -f "${packages[0]}" ]; then
  echo "build_deb: cpack made no single .deb: ${packages[*]}" >&2
  exit 1
fi
echo "${packages[0]}"

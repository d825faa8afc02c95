#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable zip, unpacked where a pupil might put it (a folder whose name has
# a blank and an accent, as on a USB stick), runs by itself under Wine.
# Usage: check_zip.sh WINE_PREFIX path/to/masse-molaire-<version>-win64.zip
set -euo pipefail

prefix=$1
zip=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

folder="$work/clé USB"
mkdir -p "$folder"
(cd "$folder" && cmake -E tar xf "$zip")
programs=("$folder"/*/masse-molaire.exe)
if [ ${#programs[@]} -ne 1 ] || [ ! -f "${programs[0]}" ]; then
  echo "check_zip: the zip holds no single folder with masse-molaire.exe" >&2
  exit 1
fi
"$here/../../scripts/with-window-manager" "$here/drive_program.sh" "$prefix" "${programs[0]}"

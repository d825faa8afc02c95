#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a throwaway prefix with `cmake --install` and checks
# the installed tree, the program's start from its menu entry included.
# Usage: check_install.sh BUILD_DIR APP_ID, with DISPLAY set.
set -euo pipefail

build=$1
app_id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
"$(dirname "$0")/check_installed_tree.sh" "$prefix" "$app_id"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a build and has Debian's own checker, lintian,
# look at it: any error or warning fails; informational and pedantic tags are
# shown for whoever reads the log.
# Usage: check_lintian.sh BUILD_DIR
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

package=$("$(dirname "$0")/build_deb.sh" "$build" "$work/out")
# Lintian's warning about running as root is not about the package.
status=0
lintian --info --pedantic --fail-on error,warning "$package" 2> >(grep -v 'running with root privileges' >&2) || status=$?
if [ "$status" -ne 0 ]; then
  echo "check_lintian: lintian rejects $(basename "$package") (exit code $status)" >&2
  exit 1
fi

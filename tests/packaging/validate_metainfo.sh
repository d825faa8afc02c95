#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the software-centre entry strictly with this machine's AppStream,
# a file alone or as installed in a tree. The entry names its developer with
# <developer>, which AppStream 1.0 and later ask for (they deprecate
# <developer_name>); AppStream 0.16 (Debian 12) does not know that tag, and
# there that one unknown tag, and no other, is let through.
# Usage: validate_metainfo.sh file FILE | validate_metainfo.sh tree ROOT
set -euo pipefail

case $1 in
  file) command=validate ;;
  tree) command=validate-tree ;;
  *) echo "usage: $0 file FILE | $0 tree ROOT" >&2; exit 2 ;;
esac
path=$2
version=$(appstreamcli --version | sed -n 's/^AppStream version: //p' | head -n1)
[ -n "$version" ] || { echo "validate_metainfo: appstreamcli gives no version" >&2; exit 1; }
if [ "$(printf '%s\n' 1.0 "$version" | sort -V | head -n1)" = 1.0 ]; then
  exec appstreamcli "$command" --no-net --strict "$path"
fi
report=$(appstreamcli "$command" --no-net --strict --pedantic --override=unknown-tag=pedantic "$path" 2>&1) ||
  { echo "$report" >&2; exit 1; }
unknown=$(grep -o 'unknown-tag [A-Za-z_-]*' <<<"$report" | sort -u | grep -vx 'unknown-tag developer' || true)
if [ -n "$unknown" ]; then
  echo "$report" >&2
  echo "validate_metainfo: AppStream $version does not know what the entry holds: $unknown" >&2
  exit 1
fi
echo "$report"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Signs a Windows program or installer in place (Authenticode, SHA-256) with
# the publisher's certificate, given in the environment:
#   MASSE_SIGNING_PKCS12         the certificate and its private key (PKCS#12)
#   MASSE_SIGNING_PASSWORD       the file's password
#   MASSE_SIGNING_TIMESTAMP_URL  an RFC 3161 time-stamp server, if there is one:
#                                the signature then outlives the certificate
# Usage: sign.sh path/to/osslsigncode PRODUCT_NAME FILE
set -euo pipefail

tool=$1
name=$2
file=$3
options=(sign -pkcs12 "$MASSE_SIGNING_PKCS12" -h sha256 -n "$name")
if [ -n "${MASSE_SIGNING_TIMESTAMP_URL:-}" ]; then
  options+=(-ts "$MASSE_SIGNING_TIMESTAMP_URL")
fi
# The password goes through a pipe: a command line can be read by anyone on
# the machine.
printf '%s' "${MASSE_SIGNING_PASSWORD:-}" |
  "$tool" "${options[@]}" -readpass /dev/stdin -in "$file" -out "$file.signed" >/dev/null
mv "$file.signed" "$file"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What signing gives: the program in the zip, the program in the installer and
# the installer itself each carry a SHA-256 signature that the certificate
# verifies, time-stamped by the authority; the zip differs from the unsigned
# one only by the signature; and the packages made without a certificate carry
# none.
# Usage: check_signatures.sh CERTIFICATE_FOLDER UNSIGNED.zip UNSIGNED.msi SIGNED.zip
# (the folder make_certificate.sh filled; the signed installer lies beside the
# signed zip)
set -euo pipefail

certificate=$1/certificate.pem
authority=$1/timestamp.pem
unsigned_zip=$2
unsigned_msi=$3
signed_zip=$4
signed_msi=${signed_zip%.zip}.msi
program=masse-molaire.exe
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "check_signatures: $*" >&2
  exit 1
}

verified() {
  local report
  report=$(osslsigncode verify -CAfile "$certificate" -TSA-CAfile "$authority" -in "$1" 2>&1) ||
    fail "$2 does not verify:
$report"
  grep -q 'Message digest algorithm *: *SHA256' <<<"$report" || fail "$2 is not signed with SHA-256:
$report"
  grep -q 'Timestamp Server Signature verification: ok' <<<"$report" || fail "$2 is not time-stamped:
$report"
  echo "check_signatures: $2 is signed (SHA-256), time-stamped, and verifies"
}

unsigned() {
  ! osslsigncode verify -in "$1" >/dev/null 2>&1 || fail "$2 is signed, with no certificate given"
}

mkdir "$work/unsigned" "$work/signed" "$work/installed"
(cd "$work/unsigned" && cmake -E tar xf "$unsigned_zip")
(cd "$work/signed" && cmake -E tar xf "$signed_zip")
msiextract -C "$work/installed" "$signed_msi" >/dev/null
# The installer's folder is named after the product.
installed=$(echo "$work"/installed/*/"$program")

unsigned "$(echo "$work"/unsigned/*/"$program")" "the program in the unsigned zip"
unsigned "$unsigned_msi" "the unsigned installer"
echo "check_signatures: without a certificate, nothing is signed"

verified "$(echo "$work"/signed/*/"$program")" "the program in the zip"
verified "$installed" "the program in the installer"
verified "$signed_msi" "the installer"
cmp -s "$(echo "$work"/signed/*/"$program")" "$installed" ||
  fail "the installer's program is not the zip's"

"$here/compare_signed_zip.py" "$unsigned_zip" "$signed_zip" "$program"

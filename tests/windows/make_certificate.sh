#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a throwaway code-signing certificate, as a publisher's would be given
# to the build: FOLDER/certificate.p12 (with its key, under PASSWORD) and
# FOLDER/certificate.pem, which verifies what it signed; and a time-stamping
# authority's, FOLDER/timestamp.pem and FOLDER/timestamp.key, for the server
# of with_timestamp_server.py.
# Usage: make_certificate.sh FOLDER PASSWORD
set -euo pipefail
folder=$1
password=$2
rm -rf "$folder"
mkdir -p "$folder"
cd "$folder"
openssl req -x509 -newkey rsa:3072 -sha256 -nodes -days 2 \
  -subj "/CN=Certificat d'essai" \
  -addext "extendedKeyUsage=codeSigning" \
  -keyout key.pem -out certificate.pem 2>/dev/null
openssl pkcs12 -export -inkey key.pem -in certificate.pem -out certificate.p12 -passout "pass:$password"
rm key.pem
openssl req -x509 -newkey rsa:3072 -sha256 -nodes -days 2 \
  -subj "/CN=Horodatage d'essai" \
  -addext "extendedKeyUsage=critical,timeStamping" \
  -keyout timestamp.key -out timestamp.pem 2>/dev/null

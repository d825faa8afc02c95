#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a distribution takes it: debian/copyright against the
# sources, the source package built twice in a clean Debian 12 chroot (the
# second time as another user, at another time, zone, locale, umask and build
# path) to the same bytes, lintian on both packages, the binary package's
# contents, autopkgtest, and piuparts with the upgrade from the previous
# release. Every chroot is made from one cached tarball; results go to
# build/debian.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$PWD/build/debian
rm -rf "$out"
mkdir -p "$out"

# Builds and tests run in user namespaces, for which root too needs
# subordinate ids (other users get theirs when they are created).
if [ "$(id -u)" -eq 0 ] && ! grep -q '^root:' /etc/subuid; then
  usermod --add-subuids 100000-165535 --add-subgids 100000-165535 root
fi

tests/debian/check_copyright.py .
chroot=$(scripts/build-debian-chroot)
dsc=$(scripts/debian-source "$out/source")
deb=masse-molaire_$(dpkg-parsechangelog -S Version)_amd64.deb
distribution=$(dpkg-parsechangelog -S Distribution)

# Prints the log's tail only when the step fails: a build's log is long.
logged() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 || { tail -n 80 "$log" >&2; echo "failed; the whole log is $log" >&2; return 1; }
}
# The .changes names the changelog's distribution, the one the package is
# for; the chroot is Debian 12 whatever that name.
build() {
  local name=$1
  shift
  mkdir -p "$out/$name"
  (cd "$out/$name" && logged "$out/$name.log" sbuild --chroot-mode=unshare --chroot="$chroot" \
    --dist="$distribution" --arch=amd64 --jobs=2 --nolog \
    --no-run-lintian --no-run-piuparts --no-run-autopkgtest "$@" "$dsc")
}
# The upgrade test installs the previous release with apt, from a local
# archive, before the new package.
previous=$out/previous
mkdir -p "$previous"
cp "$(tests/previous_release.sh deb)" "$previous/"
(cd "$previous" && dpkg-scanpackages . >Packages 2>/dev/null)

build first
# What the build's tests skipped, as its log names them.
awk '/^Skipped in /{shown=1; print; next} shown && /^  /{print; next} {shown=0}' "$out/first.log"

second_build() {
  local config=$out/varied-build.sbuildrc
  echo "\$build_env_cmnd = 'tests/debian/varied_build';" >"$config"
  SBUILD_CONFIG=$config build second --build-path=/build/a/longer/other/path/masse-molaire \
    --profiles=nocheck --add-depends='faketime, locales-all'
  local package name
  for package in "$out"/first/*.deb; do
    name=$(basename "$package")
    if ! cmp -s "$package" "$out/second/$name"; then
      diffoscope --text - "$package" "$out/second/$name" >&2 || true
      echo "run: $name differs between the two builds" >&2
      return 1
    fi
  done
  echo "run: both builds made the same $(cd "$out/first" && echo *.deb)"
}

installed_tests() {
  logged "$out/autopkgtest.log" autopkgtest --apt-upgrade "$out/first/$deb" "$dsc" \
    -- unshare --release bookworm --tarball "$chroot"
  echo "run: autopkgtest passed"
}

install_purge_upgrade() {
  local archives mirror line extra=()
  mapfile -t archives < <(scripts/debian-archives)
  mirror=$(printf '%s\n' "${archives[@]}" | awk '$3 == "bookworm" {print $2; exit}')
  for line in "${archives[@]}"; do
    [[ $line == "deb $mirror bookworm "* ]] || extra+=(--extra-repo="$line")
  done
  logged "$out/piuparts.log" piuparts --basetgz="$chroot" --distribution=bookworm --mirror="$mirror" \
    "${extra[@]}" --bindmount="$previous" --extra-repo="deb [trusted=yes] file://$previous ./" \
    "$out/first/$deb"
  grep -q 'PASS: Installation, upgrade and purging tests' "$out/piuparts.log" ||
    { echo "run: piuparts did not test the upgrade from the previous release" >&2; return 1; }
  echo "run: piuparts passed: install, purge, and upgrade from $(cd "$previous" && echo *.deb)"
}

# Each in its own chroot from the tarball, at the same time: mostly waiting
# for dpkg, they share two cores better than they take turns.
pids=()
second_build &
pids+=($!)
installed_tests &
pids+=($!)
install_purge_upgrade &
pids+=($!)

# Errors and warnings fail; informational and pedantic tags are shown. The
# warning about running as root is lintian's, not the package's.
status=0
lintian --info --pedantic --fail-on error,warning "$dsc" "$out"/first/*.changes \
  2> >(grep -v 'running with root privileges' >&2) || status=1
DBUS_SESSION_BUS_ADDRESS=disabled: LC_ALL=C.UTF-8 \
  scripts/with-xvfb tests/packaging/check_deb.sh "$out/first/$deb" org.example.MasseMolaire || status=1
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
exit "$status"

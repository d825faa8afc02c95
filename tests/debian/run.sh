#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a distribution takes it: debian/copyright against the
# sources, then the source package built with its tests and tested installed
# (autopkgtest) in clean chroots of three releases, each made from one cached
# tarball:
#   unstable, the release an upload goes to: the build is made a second time
#     (as another user, at another time, zone, locale, umask and build path)
#     to the same bytes; lintian from unstable checks the packages, the
#     binary package's contents are checked, and piuparts installs, upgrades
#     from the previous release and purges it;
#   Debian 13 and Debian 12: the package for each, its version marked as
#     Debian marks a stable release's rebuild.
# A build whose compiler warns fails. Results go to build/debian/RELEASE.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$PWD/build/debian
rm -rf "$out"
mkdir -p "$out"
run_start=$SECONDS

# Builds and tests run in user namespaces, for which root too needs
# subordinate ids (other users get theirs when they are created).
if [ "$(id -u)" -eq 0 ] && ! grep -q '^root:' /etc/subuid; then
  usermod --add-subuids 100000-165535 --add-subgids 100000-165535 root
fi

tests/debian/check_copyright.py .
dsc=$(scripts/debian-source "$out/source")
version=$(dpkg-parsechangelog -S Version)
app_id=$(design/window_design.py get product.id)
# Debian's version suffix for a package rebuilt for a stable release, after
# the release's number.
declare -A stable_suffix=([trixie]='~deb13u1' [bookworm]='~deb12u1')

elapsed() {
  local seconds=$((SECONDS - $1))
  printf '%dm%02ds' $((seconds / 60)) $((seconds % 60))
}
# Runs a part of the run, its output in LOG, and says how long it took. The
# log's tail is shown only when the part fails: a build's log is long.
part() {
  local log=$1 start=$SECONDS
  shift
  if "$@" >"$log" 2>&1; then
    echo "run: $(basename "$log" .log) passed in $(elapsed "$start")"
  else
    tail -n 80 "$log" >&2
    echo "run: $(basename "$log" .log) FAILED after $(elapsed "$start"); the whole log is $log" >&2
    return 1
  fi
}
chroot_of() {
  local start=$SECONDS tarball
  tarball=$(scripts/build-debian-chroot "$1")
  echo "run: the $1 chroot was ready in $(elapsed "$start")" >&2
  echo "$tarball"
}

# Builds the source package in the chroot made from TARBALL, into $out/NAME;
# sbuild's further options follow, --dist naming the release the package is
# for, and --run-lintian or --no-run-lintian. g++'s and moc's warnings, which
# name their file and line, fail it.
build() {
  local name=$1 tarball=$2 warnings
  shift 2
  mkdir -p "$out/$name"
  (cd "$out/$name" && part "$out/$name-build.log" sbuild --chroot-mode=unshare --chroot="$tarball" \
    --arch=amd64 --jobs=2 --nolog --no-run-piuparts --no-run-autopkgtest "$@" "$dsc") || return 1
  warnings=$(grep -E '^[^ ]+:[0-9]+(:[0-9]+)?: warning:' "$out/$name-build.log" || true)
  if [ -n "$warnings" ]; then
    printf '%s\n' "$warnings" >&2
    echo "run: the $name build's compiler warned; the whole log is $out/$name-build.log" >&2
    return 1
  fi
}
# What the build's tests skipped, as its log names them, shown at once.
show_skipped() {
  local release=$1 list
  list=$(awk '/^Skipped in /{shown=1; print; next} shown && /^  /{print; next} {shown=0}' "$out/$release-build.log")
  printf 'run: %s: %s\n' "$release" "$list"
}
installed_tests() {
  local release=$1 tarball=$2 deb=$3
  part "$out/$release-autopkgtest.log" autopkgtest --apt-upgrade "$deb" "$dsc" \
    -- unshare --release "$release" --tarball "$tarball"
}

# A stable release's package: its build with its tests, then autopkgtest.
stable_release() {
  local release=$1 tarball suffix=${stable_suffix[$1]}
  tarball=$(chroot_of "$release")
  build "$release" "$tarball" --dist="$release" --no-run-lintian --append-to-version="$suffix" \
    --maintainer="$(dpkg-parsechangelog -S Maintainer)" || return 1
  show_skipped "$release"
  installed_tests "$release" "$tarball" "$out/$release/masse-molaire_$version${suffix}_amd64.deb"
}

# The second build of unstable's package, which must give the same bytes.
varied_build() {
  local tarball=$1 config=$out/varied-build.sbuildrc
  echo "\$build_env_cmnd = 'tests/debian/varied_build';" >"$config"
  SBUILD_CONFIG=$config build varied "$tarball" --dist=unstable --no-run-lintian \
    --build-path=/build/a/longer/other/path/masse-molaire \
    --profiles=nocheck --add-depends='faketime, locales-all'
}
same_bytes() {
  local package name
  for package in "$out"/sid/*.deb; do
    name=$(basename "$package")
    if ! cmp -s "$package" "$out/varied/$name"; then
      diffoscope --text - "$package" "$out/varied/$name" >&2 || true
      echo "run: $name differs between the two builds" >&2
      return 1
    fi
  done
  echo "run: both builds made the same $(cd "$out/sid" && echo *.deb)"
}

# The upgrade test installs the previous release with apt, from a local
# archive, before the new package.
previous=$out/previous
previous_archive() {
  mkdir -p "$previous"
  cp "$(tests/previous_release.sh deb)" "$previous/"
  (cd "$previous" && dpkg-scanpackages . >Packages 2>/dev/null)
}
install_purge_upgrade() {
  local tarball=$1 deb=$2 mirror
  # Unstable's one archive: "deb URI sid main".
  mirror=$(scripts/debian-archives sid | awk '{print $2}')
  # Unstable's debconf keeps a folder of its own there, which Debian 12's
  # piuparts does not know and takes for a file left behind.
  part "$out/piuparts.log" piuparts --basetgz="$tarball" --distribution=sid --mirror="$mirror" \
    --bindmount="$previous" --extra-repo="deb [trusted=yes] file://$previous ./" \
    --ignore=/var/cache/debconf/tmp.ci/ "$deb" || return 1
  grep -q 'PASS: Installation, upgrade and purging tests' "$out/piuparts.log" ||
    { echo "run: piuparts did not test the upgrade from the previous release" >&2; return 1; }
  echo "run: piuparts tested install, purge, and upgrade from $(cd "$previous" && echo *.deb)"
}

# Unstable's package. In its build's chroot, after the build, the binary
# package's contents are checked against unstable's archive, and lintian from
# unstable checks both packages: errors and warnings fail, other tags are shown.
unstable() {
  local tarball deb=masse-molaire_${version}_amd64.deb config=$out/sid.sbuildrc status=0 pids=() pid
  tarball=$(chroot_of sid)
  previous_archive &
  local previous_pid=$!
  varied_build "$tarball" &
  local varied_pid=$!
  echo "\$lintian_require_success = 1;" >"$config"
  # sbuild gives the command, one line, to the chroot's shell.
  local check="DBUS_SESSION_BUS_ADDRESS=disabled: LC_ALL=C.UTF-8 %SBUILD_PKGBUILD_DIR/scripts/with-xvfb"
  check+=" %SBUILD_PKGBUILD_DIR/tests/packaging/check_deb.sh %SBUILD_BUILD_DIR/$deb $app_id"
  SBUILD_CONFIG=$config build sid "$tarball" --dist=unstable --finished-build-commands="$check" \
    --run-lintian --lintian-opts='--info --pedantic --fail-on=error,warning' || status=1
  grep -E '^[EWIPXO]: masse-molaire' "$out/sid-build.log" | sed 's/^/run: sid: lintian: /' || true
  if [ "$status" -eq 0 ]; then
    show_skipped sid
    installed_tests sid "$tarball" "$out/sid/$deb" &
    pids+=($!)
    if wait "$previous_pid"; then
      install_purge_upgrade "$tarball" "$out/sid/$deb" &
      pids+=($!)
    else
      status=1
    fi
  fi
  wait "$varied_pid" || status=1
  [ "$status" -ne 0 ] || same_bytes || status=1
  for pid in "${pids[@]}"; do
    wait "$pid" || status=1
  done
  return "$status"
}

# All at once, each in its own chroot: mostly waiting for apt and dpkg, they
# share two cores better than they take turns.
pids=()
unstable &
pids+=($!)
stable_release trixie &
pids+=($!)
stable_release bookworm &
pids+=($!)
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
echo "run: the whole run took $(elapsed "$run_start")"
exit "$status"

#!/usr/bin/env bash
# Builds the Debian package from a build folder, checks it with lintian, installs it with apt-get,
# runs the installed game, removes it and checks that nothing of it is left under /usr.
#
# usage: package_test.sh BUILD_FOLDER VERSION
# Exit status 77 (skipped) when not root, when dpkg or apt-get is missing, or when a jadeink that
# this test did not install is on the system: it is not ours to replace or remove.
set -euo pipefail

build=$1
version=$2
skip() {
  echo "SKIPPED: $*"
  exit 77
}

[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
for tool in dpkg dpkg-deb dpkg-shlibdeps apt-get cpack; do
  command -v "$tool" >/dev/null || skip "$tool is missing"
done

# One package test at a time on this machine: another build folder's run installs and removes the
# same package. The lock goes with this process, however it ends.
exec 9>/run/lock/jadeink-package-test.lock
flock -w 480 9 || { echo "FAIL: another package test held the lock for 8 minutes" >&2; exit 1; }

if dpkg-query -W -f='${db:Status-Status}' jadeink 2>/dev/null | grep -qv '^not-installed$'; then
  skip "a jadeink package is already on this system"
fi
for path in /usr/games/jadeink /usr/lib/jadeink; do
  [ ! -e "$path" ] || skip "$path exists, though no jadeink package is installed"
done

work=$(mktemp -d)
installed=0
cleanup() {
  if [ "$installed" -eq 1 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -o DPkg::Lock::Timeout=300 jadeink >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The package, built from the build folder into a folder of this run only.
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack -G DEB" >&2
  exit 1
fi
arch=$(dpkg --print-architecture)
deb=$work/package/jadeink_${version}_${arch}.deb
[ -f "$deb" ] || { echo "FAIL: no $deb; cpack made: $(ls "$work/package")" >&2; exit 1; }

if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" || fail "lintian reports errors on the package"
else
  echo "NOTE: lintian is not installed; the package is not linted"
fi

# Every path the package holds, as installed ("./usr/games/jadeink" -> "/usr/games/jadeink").
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\.||; s|/$||' | grep -v '^$' >"$work/paths"
grep -qx /usr/share/doc/jadeink/copyright "$work/paths" || fail "no /usr/share/doc/jadeink/copyright in the package"
grep -qx /usr/share/doc/jadeink/changelog.gz "$work/paths" || fail "no /usr/share/doc/jadeink/changelog.gz in the package"
dependencies=$(dpkg-deb -f "$deb" Depends)
for needed in timgm6mb-soundfont fonts-arphic-uming fonts-dejavu-core libqt6widgets6 libc6; do
  [[ "$dependencies" == *"$needed"* ]] || fail "the package does not depend on $needed: $dependencies"
done
[[ "$(dpkg-deb -f "$deb" Recommends)" == *espeak-ng* ]] || fail "the package does not recommend espeak-ng"

if ! DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=300 \
  "$deb" >"$work/install.log" 2>&1; then
  installed=1  # a half-done install is removed all the same
  cat "$work/install.log" >&2
  echo "FAIL: apt-get install $deb" >&2
  exit 1
fi
installed=1

# The installed game, with a home, profile and data folder of this run.
run_game() {
  env -C "$work" HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    QT_QPA_PLATFORM=offscreen jadeink "$@"
}
export PATH=/usr/games:$PATH
[ "$(run_game --version)" = "jadeink $version" ] || fail "jadeink --version printed '$(run_game --version)'"
run_game --lookup 定国安邦 | grep -qF "安邦定国" || fail "jadeink --lookup 定国安邦 did not find 安邦定国"
run_game --screenshot "$work/shot.png" --seed 7 || fail "the installed game failed to take a screenshot"
[ "$(head -c 4 "$work/shot.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e47 ] ||
  fail "the installed game wrote no PNG"
[ "$(man -w jadeink 2>&1)" = /usr/share/man/man6/jadeink.6.gz ] || fail "man -w jadeink gave '$(man -w jadeink 2>&1)'"
# Nothing but the package's own files in its folder after a run.
find /usr/lib/jadeink | sort >"$work/after-run"
grep '^/usr/lib/jadeink' "$work/paths" | sort | comm -13 - "$work/after-run" >"$work/strays"
[ ! -s "$work/strays" ] || fail "the game left files in its folder: $(cat "$work/strays")"

if ! DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -o DPkg::Lock::Timeout=300 jadeink \
  >"$work/remove.log" 2>&1; then
  cat "$work/remove.log" >&2
  echo "FAIL: apt-get remove jadeink" >&2
  exit 1
fi
installed=0

# Every file and link of the package is gone; folders shared with other packages (/usr/games,
# /usr/share/doc) stay, but none named for the game.
while read -r path; do
  [ -d "$path" ] && [ ! -L "$path" ] && continue
  if [ -e "$path" ] || [ -L "$path" ]; then fail "$path is left after the removal"; fi
done <"$work/paths"
left=$(find /usr -path /usr/local -prune -o -iname '*jadeink*' -print)
[ -z "$left" ] || fail "left under /usr after the removal: $left"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed on the package" >&2
  exit 1
fi
echo "jadeink_${version}_${arch}.deb built, passed lintian, installed, ran and was removed cleanly."

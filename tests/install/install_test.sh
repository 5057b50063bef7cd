#!/usr/bin/env bash
# Installs the game into a throw-away prefix and checks it the way a desktop finds it: the
# launcher entry, the icons, the software-centre record, the program's data, and the installed
# program itself, started through its link in bin/.
#
# usage: install_test.sh BUILD_FOLDER
set -euo pipefail

build=$1
# An inherited DESTDIR would put the game somewhere else than the prefix checked below.
unset DESTDIR
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
program_folder=$prefix/lib/jadeink
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The width and height that a PNG declares in its header, as "WxH"; nothing for another file.
png_size() {
  [ -f "$1" ] || return 0
  [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || return 0
  local bytes
  read -r -a bytes < <(od -An -tu1 -j 16 -N 8 "$1")
  echo "$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]))x$(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))"
}

# Every line of the desktop entry that the launcher relies on, exactly as it must stand.
check_desktop_entry() {
  local entry=$1 app_id=$2
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
  local line
  for line in "Name=翰墨方阵" "Categories=Game;BoardGame;" "Exec=jadeink" "Icon=$app_id" "Type=Application"; do
    grep -qxF "$line" "$entry" || fail "$entry lacks the line '$line'"
  done
  [ -x "$prefix/bin/jadeink" ] || fail "Exec=jadeink, but $prefix/bin/jadeink is not an executable"
}

check_metainfo() {
  local app_id=$1
  local metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
  [ -f "$metainfo" ] || { fail "no metainfo $metainfo"; return; }
  # --strict fails on every error, warning and info; --pedantic adds hints that do not fail.
  appstreamcli validate --pedantic --strict --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
  grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"
}

# The hicolor sizes a launcher asks for, each a square PNG of the size its folder names.
check_icons() {
  local app_id=$1 size
  for size in 16 32 48 64 128 256; do
    local icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    if [ ! -f "$icon" ]; then
      fail "no ${size} px icon $icon"
    elif [ "$(png_size "$icon")" != "${size}x${size}" ]; then
      fail "$icon is '$(png_size "$icon")', not a ${size}x${size} PNG"
    fi
  done
}

# The sounds, the music and the help page with every picture it shows, beside the program; the
# licences of the game and of its idiom data in share/doc.
check_program_data() {
  local name
  for name in chuxian xiaoshi juezhaoa juezhao gameover button; do
    [ -s "$program_folder/sound/$name.wav" ] || fail "no sound/$name.wav beside the program"
  done
  compgen -G "$program_folder/midi/*.mid" >/dev/null || fail "no midi/*.mid beside the program"
  local help=$program_folder/help.htm
  if [ ! -s "$help" ]; then
    fail "no help.htm beside the program"
  else
    local picture
    for picture in $(grep -o 'src="[^"]*"' "$help" | sed 's/^src="//; s/"$//'); do
      [ -n "$(png_size "$program_folder/$picture")" ] || fail "help.htm shows $picture, which is not a PNG beside it"
    done
  fi
  [ -s "$prefix/share/doc/jadeink/LICENSE" ] || fail "no LICENSE in share/doc/jadeink"
  grep -qF "Copyright (c) 2018 pwxcoo" "$prefix/share/doc/jadeink/idiom-data.txt" 2>/dev/null ||
    fail "no notice of the idiom data's licence in share/doc/jadeink"
}

# Started through bin/jadeink from another folder, with a profile and data folder of its own.
check_installed_program() {
  local link=$prefix/bin/jadeink
  [ -L "$link" ] || fail "$link is not a link to the program"
  [ "$(readlink -f "$link")" = "$(readlink -f "$program_folder/jadeink")" ] ||
    fail "$link leads to $(readlink -f "$link"), not to $program_folder/jadeink"
  local shot=$work/shot.png
  env -C "$work" QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    "$link" --screenshot "$shot" --seed 7 || fail "the installed program failed to take a screenshot"
  [ -n "$(png_size "$shot")" ] || fail "the installed program wrote no PNG to $shot"
}

# Whether process $1 runs program $2 and has a handler for SIGTERM yet, from the kernel's mask
# of caught signals. The program must be checked too: until its exec the forked child is still
# this shell, which catches SIGTERM itself and would run this script's exit trap on it.
game_catches_sigterm() {
  [ "$(readlink "/proc/$1/exe" 2>/dev/null)" = "$2" ] || return 1
  local mask
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (((0x$mask >> 14) & 1))
}

# The game itself, started through the link and ended as a desktop session ends it. It keeps
# its high scores in the folder it takes for its own, the one where it looks for its sounds,
# music and help page: that must be lib/jadeink, not the link's bin/.
check_game_finds_its_folder() {
  local link=$prefix/bin/jadeink
  env -C "$work" QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    XDG_RUNTIME_DIR="$work/run" "$link" &
  local pid=$! tries=0 program
  program=$(readlink -f "$program_folder/jadeink")
  until game_catches_sigterm "$pid" "$program"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$pid" 2>/dev/null; then
      kill -KILL "$pid" 2>/dev/null
      wait "$pid" || true
      fail "the installed game did not start up"
      return
    fi
    sleep 0.1
  done
  kill -TERM "$pid"
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "the installed game ended with status $status on SIGTERM"
  local scores=$program_folder/HIGH_SCO.DAT
  [ -f "$scores" ] && [ "$(stat -c %s "$scores")" -eq 920 ] ||
    fail "no 920-byte HIGH_SCO.DAT beside the program: $(find "$prefix" "$work/data" -name HIGH_SCO.DAT 2>/dev/null)"
  local profile=$work/config/JadeInkBoard/jadeink.ini
  grep -qx '\[JadeInkBoard\]' "$profile" 2>/dev/null || fail "the options did not reach $profile"
}

if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  echo "FAIL: cmake --install into $prefix" >&2
  exit 1
fi

entries=("$prefix"/share/applications/*.desktop)
if [ ${#entries[@]} -ne 1 ] || [ ! -f "${entries[0]}" ]; then
  echo "FAIL: expected one desktop entry in $prefix/share/applications, found: ${entries[*]}" >&2
  exit 1
fi
# The entry's file name is the application id that the icon and the metainfo must share.
app_id=$(basename "${entries[0]}" .desktop)

check_desktop_entry "${entries[0]}" "$app_id"
check_metainfo "$app_id"
check_icons "$app_id"
check_program_data
check_installed_program
check_game_finds_its_folder

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed on the installed game" >&2
  exit 1
fi
echo "The installed game under $prefix passed every check."

#!/usr/bin/env bash
# The real program's high scores on a hostile machine: a full disk, a table the player cannot
# read, and two games running at once. Every game is ended by SIGTERM, as a logout ends it: the
# game then enters its score under "佚名" without asking and saves.
#
# usage: records_survive_test.sh JADEINK
set -euo pipefail

built=$1
# The program's messages in English, the language the checks below read.
export LANGUAGE=en
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
failures=0
declare -A readers

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Unreadable files mean nothing to root: those checks run as nobody where setpriv can make it so.
runner=()
owner=$(id -u)
if [ "$owner" -eq 0 ]; then
  if command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
    owner=$(id -u nobody)
    runner=(setpriv --reuid="$owner" --regid="$(id -g nobody)" --clear-groups --)
  else
    echo "SKIP: running as root without setpriv: permission bits cannot make a file unreadable here"
    exit 0
  fi
fi

# A program folder of its own for each case: the game keeps HIGH_SCO.DAT beside itself.
make_program() {
  local folder=$work/$1
  mkdir -p "$folder/program" "$folder/home/config" "$folder/home/data" "$folder/home/cache" "$folder/home/run"
  ln "$built" "$folder/program/jadeink" 2>/dev/null || cp "$built" "$folder/program/jadeink"
  chmod 700 "$folder/home/run"
  chown -R "$owner" "$folder"
  echo "$folder"
}

# Ten rows with the scores -1 to -10, so that any game's score of 0 ranks.
negative_table() {
  local row
  for row in ff fe fd fc fb fa f9 f8 f7 f6; do
    head -c 16 /dev/zero
    printf "\\x$row\\xff\\xff\\xff\\x01\\x00\\x00\\x00"
    head -c 68 /dev/zero
  done
}

# "score level" of row $2 of the table file $1.
row_of() {
  od -An -t d4 -j $((92 * $2 + 16)) -N 8 "$1" | awk '{ print $1, $2 }'
}

# Whether process $1 runs program $2 and catches SIGTERM yet (bit 15 of the caught-signal mask).
catches_sigterm() {
  [ "$(readlink "/proc/$1/exe" 2>/dev/null)" = "$2" ] || return 1
  local mask
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (((0x$mask >> 14) & 1))
}

# Starts the game of case folder $1 with the level $2 in its profile (and the last game not kept,
# so that SIGTERM offers the score to the table) and a file size limit of
# $3 blocks (or "unlimited"); its standard error goes through a pipe, which the limit does not
# touch, into $1/stderr. Sets game_pid once the game catches SIGTERM.
start_game() {
  local folder=$1 level=$2 limit=$3
  mkdir -p "$folder/home/config/JadeInkBoard"
  printf '[JadeInkBoard]\nsound=0\nmusic=0\nlevel=%s\nresume=0\n' "$level" >"$folder/home/config/JadeInkBoard/jadeink.ini"
  chown -R "$owner" "$folder/home/config"
  mkfifo "$folder/errors"
  cat "$folder/errors" >"$folder/stderr" &
  local reader=$!
  (
    ulimit -f "$limit"
    trap '' XFSZ
    exec env -C "$folder" QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$folder/home/config" \
      XDG_DATA_HOME="$folder/home/data" XDG_CACHE_HOME="$folder/home/cache" XDG_RUNTIME_DIR="$folder/home/run" \
      "${runner[@]}" "$folder/program/jadeink" 2>"$folder/errors"
  ) &
  game_pid=$!
  readers[$game_pid]=$reader
  local tries=0
  until catches_sigterm "$game_pid" "$(readlink -f "$folder/program/jadeink")"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$game_pid" 2>/dev/null; then
      kill -KILL "$game_pid" 2>/dev/null || true
      wait "$game_pid" || true
      fail "the game in $folder did not start up"
      return 1
    fi
    sleep 0.1
  done
}

# Ends game $1 as a logout does, sets game_status to its exit status and waits for the rest of
# its standard error.
end_game() {
  kill -TERM "$1"
  game_status=0
  wait "$1" || game_status=$?
  wait "${readers[$1]}" || true
}

# A full disk: no byte of the save can be written. The old table stays, byte for byte, and the
# failure is reported and shows in the exit status.
check_full_disk() {
  local folder
  folder=$(make_program full)
  local table=$folder/program/HIGH_SCO.DAT
  negative_table >"$table"
  chown "$owner" "$table"
  cp "$table" "$work/full.before"
  start_game "$folder" 2 0 || return
  end_game "$game_pid"
  cmp -s "$table" "$work/full.before" || fail "full disk: HIGH_SCO.DAT changed (now $(stat -c %s "$table") bytes)"
  grep -q "could not save the high scores to $table" "$folder/stderr" ||
    fail "full disk: no report of the failed save: $(cat "$folder/stderr")"
  [ "$game_status" -eq 1 ] || fail "full disk: exit status $game_status, not 1"
}

# A table the player can write but not read (mode 0200) is left as it is and reported; the
# scores go to the data folder instead.
check_unreadable() {
  local folder
  folder=$(make_program unreadable)
  local table=$folder/program/HIGH_SCO.DAT
  negative_table >"$table"
  cp "$table" "$work/unreadable.before"
  chown "$owner" "$table"
  chmod 200 "$table"
  start_game "$folder" 2 unlimited || return
  end_game "$game_pid"
  [ "$(stat -c %a "$table")" = 200 ] || fail "unreadable: the mode of HIGH_SCO.DAT changed to $(stat -c %a "$table")"
  cmp -s "$table" "$work/unreadable.before" || fail "unreadable: HIGH_SCO.DAT was overwritten"
  grep -q "cannot read the high scores in $table" "$folder/stderr" ||
    fail "unreadable: no report of the unreadable table: $(cat "$folder/stderr")"
  local kept=$folder/home/data/jadeink/HIGH_SCO.DAT
  [ "$(stat -c %s "$kept" 2>/dev/null)" = 920 ] || fail "unreadable: no table saved in $kept instead"
  [ "$game_status" -eq 0 ] || fail "unreadable: exit status $game_status"
}

# Two games on one program folder, at levels 2 and 3, each entering a score of 0: the one that
# ends last keeps the other's entry.
check_two_games() {
  local first second
  first=$(make_program two)
  second=$work/two-second
  mkdir -p "$second/home/config" "$second/home/data" "$second/home/cache" "$second/home/run"
  chmod 700 "$second/home/run"
  ln -s "$first/program" "$second/program"
  chown -R "$owner" "$second"
  local table=$first/program/HIGH_SCO.DAT
  negative_table >"$table"
  chown "$owner" "$table"
  start_game "$first" 2 unlimited || return
  local first_pid=$game_pid
  start_game "$second" 3 unlimited || return
  end_game "$game_pid"
  end_game "$first_pid"
  local rows
  rows="$(row_of "$table" 0);$(row_of "$table" 1);$(row_of "$table" 2)"
  [ "$rows" = "0 3;0 2;-1 1" ] || fail "two games: rows 0 to 2 hold '$rows', not '0 3;0 2;-1 1'"
  local folder
  for folder in "$first" "$second"; do
    if grep -q '^jadeink:' "$folder/stderr"; then fail "two games: $(grep '^jadeink:' "$folder/stderr")"; fi
  done
}

check_full_disk
check_unreadable
check_two_games

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "The high scores survived a full disk, an unreadable table and two games at once."

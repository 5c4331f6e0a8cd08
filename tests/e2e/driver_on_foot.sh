#!/usr/bin/env bash
# While the player walks to the tractor, `drive` is refused and moves nothing: neither the
# tractor nor the player. Once in the seat it drives as ever.
set -u
binary=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
output=$(printf '%s\n' \
  'store set LevelReal 2' \
  'store set car 0' \
  'open 1' \
  'frames 40' \
  'press #WalkDialogGotIt' \
  'press #ObjectiveClose' \
  'get #ThirdPErsonController.position' \
  'drive 1 0' \
  'seconds 0.5' \
  'get #ThirdPErsonController.position' \
  'expect vehicle.speed < 0.1' \
  'key Up down' \
  'seconds 2' \
  'key Up up' \
  'expect #ThirdPErsonController.active == false' \
  'drive 1 0' \
  'seconds 2' \
  'expect vehicle.speed > 5' \
  | "$binary" --headless --data-dir "$data" --script - 2>&1)
printf '%s\n' "$output"
fail() { echo "driver_on_foot: $1"; exit 1; }
grep -q '^error 8: the player is on foot: climb into the vehicle before driving$' <<<"$output" \
  || fail "drive on foot not refused"
positions=$(grep '^(' <<<"$output")
[ "$(wc -l <<<"$positions")" -eq 2 ] || fail "walker position not read twice"
[ "$(sort -u <<<"$positions" | wc -l)" -eq 1 ] || fail "the refused drive walked the player"
[ "$(tail -n 1 <<<"$output")" = "1 failures" ] || fail "last line"
exit 0

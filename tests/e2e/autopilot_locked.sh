#!/usr/bin/env bash
# A level the map has not opened yet cannot be chosen: on a fresh install level 2 is locked, so
# the autopilot reports it failed without playing it, and says why; an unknown level list is
# refused before the game starts.
set -u
binary=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "autopilot_locked: $1"; exit 1; }

out=$("$binary" --headless --autoplay 2 --seed 1 --data-dir "$data" 2>&1)
status=$?
printf '%s\n' "$out"
grep -Eq '^level 2  scene -  failed  time-left 0.0  coins 0  stars 0$' <<<"$out" || fail "no failed row for level 2"
grep -q 'level 2 is locked on the level map' <<<"$out" || fail "the reason is not given"
grep -Eq '^campaign: 0/1 cleared' <<<"$out" || fail "no campaign line"
[ "$status" -eq 1 ] || fail "exit status $status, expected 1"
check=$(printf '%s\n' 'expect store:clear == 1' 'expect store:coins == 0' | "$binary" --headless --data-dir "$data" --script - 2>&1)
[ "$(tail -n 1 <<<"$check")" = "ok" ] || { printf '%s\n' "$check"; fail "the locked level changed the save"; }

"$binary" --headless --autoplay 0-3 --data-dir "$data" >/dev/null 2>&1
[ $? -eq 2 ] || fail "a level list outside 1..50 was not refused"
exit 0

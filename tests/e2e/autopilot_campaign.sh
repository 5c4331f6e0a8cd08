#!/usr/bin/env bash
# The whole campaign from a fresh install: the autopilot starts at the start screen, goes
# through the splash and the main menu to the level map and clears all fifty levels in order,
# each unlocked by the one before, with the real screens and physics.
set -u
binary=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "autopilot_campaign: $1"; exit 1; }

out=$("$binary" --headless --autoplay 1-50 --seed 1 --data-dir "$data" 2>&1)
status=$?
printf '%s\n' "$out"

for level in $(seq 1 50); do
  row=$(grep -E "^level $level  scene " <<<"$out") || fail "no row for level $level"
  grep -Eq "^level $level  scene [0-9]+  cleared  time-left [0-9.]+  coins [0-9]+  stars [0-3]$" <<<"$row" \
    || fail "level $level was not cleared: $row"
done
grep -Eq '^campaign: 50/50 cleared, simulated [0-9]+ s in [0-9.]+ s wall$' <<<"$out" || fail "no campaign line"
[ "$status" -eq 0 ] || fail "exit status $status"

# What the rows say is what the save holds: every level cleared, and the last row's coins.
coins=$(grep -E '^level 50 ' <<<"$out" | sed -E 's/.*coins ([0-9]+).*/\1/')
check=$(printf '%s\n' "expect store:coins == $coins" 'expect store:clear == 51' 'expect store:firsttime == 6' \
  | "$binary" --headless --data-dir "$data" --script - 2>&1)
[ "$(tail -n 1 <<<"$check")" = "ok" ] || { printf '%s\n' "$check"; fail "the save does not match the rows"; }
exit 0

#!/usr/bin/env bash
# The soak over a save whose coin balance is a few clears short of the top of an int: every
# payment of the levels, the videos and the prizes must stop at the top, so the soak's check that
# the coins never go below zero (a wrapped sum) holds throughout; the clear of level 2 (100 coins)
# reaches the top, where the balance stops.
#   autopilot_soak_rich.sh BINARY
set -u
binary=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "autopilot_soak_rich: $1"; exit 1; }

printf '%s\n' 'store set coins 2147483547' \
  | "$binary" --headless --data-dir "$data" --script - >/dev/null 2>&1 || fail "preparing the save"
out=$("$binary" --headless --autoplay 1-3 --seed 6 --soak --data-dir "$data" 2>&1)
status=$?
[ "$status" -eq 0 ] || { printf '%s\n' "$out"; fail "exit status $status"; }
grep -Eq '^soak: .*every check held$' <<<"$out" || { printf '%s\n' "$out"; fail "a check failed"; }
grep -Eq '^level 2  scene [0-9]+  cleared .* coins 2147483647 ' <<<"$out" \
  || { printf '%s\n' "$out"; fail "the balance did not stop at the top"; }
exit 0

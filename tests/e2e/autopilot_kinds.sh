#!/usr/bin/env bash
# The autopilot clears a level of every scene, so of every kind, from the level map (through the
# garage where the level has one) with the real physics: the four drone scenes (spraying and
# fires), the three cultivation scenes, the two harvest scenes, the forestry scene and the two
# transport scenes. The save it starts from has the first twelve rows of the map open, past the
# tutorials.
set -u
binary=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "autopilot_kinds: $1"; exit 1; }

levels="1,2,3,4,5,6,7,8,9,10,11,12"
printf '%s\n' 'store set firsttime 6' 'store set clear 13' 'store set TutorialPref 4' \
  | "$binary" --headless --data-dir "$data" --script - >/dev/null 2>&1 || fail "could not prepare the save"
out=$("$binary" --headless --autoplay "$levels" --seed 1 --data-dir "$data" 2>&1)
status=$?
printf '%s\n' "$out"

for level in ${levels//,/ }; do
  row=$(grep -E "^level $level  scene " <<<"$out") || fail "no row for level $level"
  grep -Eq "^level $level  scene [0-9]+  cleared  time-left [0-9.]+  coins [0-9]+  stars [0-3]$" <<<"$row" \
    || fail "level $level was not cleared: $row"
done
count=$(tr ',' '\n' <<<"$levels" | wc -l)
[ "$(grep -c '^level ' <<<"$out")" -eq "$count" ] || fail "expected $count rows"
grep -Eq "^campaign: $count/$count cleared, simulated [0-9]+ s in [0-9.]+ s wall\$" <<<"$out" || fail "no campaign line"
[ "$status" -eq 0 ] || fail "exit status $status"

# The coins of the rows are the store's: the next run reads the last row's coins back.
coins=$(grep -E '^level 12 ' <<<"$out" | sed -E 's/.*coins ([0-9]+).*/\1/')
check=$(printf '%s\n' "expect store:coins == $coins" 'expect store:clear == 13' \
  | "$binary" --headless --data-dir "$data" --script - 2>&1)
[ "$(tail -n 1 <<<"$check")" = "ok" ] || { printf '%s\n' "$check"; fail "the store does not hold the rows' coins"; }
exit 0

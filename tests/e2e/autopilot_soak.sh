#!/usr/bin/env bash
# The soak: the autopilot plays from a fresh install while it pauses and resumes, changes the
# language on the menu and in levels, restarts a level, quits and relaunches the game (in a
# level and on the map), idles until the fuel runs out and asks for the fuel offer's video with
# the ads filling, failing, skipping, closing early, answering late or misbehaving. Every level
# must still end cleared with its row, the soak's checks must all hold, every kind of upset must
# have happened (the fuel offer continued after a video several times, and a video without a
# continue at least once), and the save must hold the progress. Under the sanitizers any report
# ends the process with a non-zero status.
#   autopilot_soak.sh BINARY [LEVELS [SEED]]    (levels 1-12 cover every scene, so every kind)
set -u
binary=$1
levels=${2:-1-12}
seed=${3:-6}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "autopilot_soak: $1"; exit 1; }

out=$("$binary" --headless --autoplay "$levels" --seed "$seed" --soak --data-dir "$data" 2>&1)
status=$?
printf '%s\n' "$out"
[ "$status" -eq 0 ] || fail "exit status $status"
! grep -q 'Sanitizer' <<<"$out" || fail "a sanitizer report"

first=${levels%-*}
last=${levels#*-}
count=$((last - first + 1))
for level in $(seq "$first" "$last"); do
  row=$(grep -E "^level $level  scene " <<<"$out") || fail "no row for level $level"
  grep -Eq "^level $level  scene [0-9]+  cleared  time-left [0-9.]+  coins [0-9]+  stars [0-3]$" <<<"$row" \
    || fail "level $level was not cleared: $row"
done
[ "$(grep -c '^level ' <<<"$out")" -eq "$count" ] || fail "expected $count rows"
grep -Eq "^campaign: $count/$count cleared, simulated [0-9]+ s in [0-9.]+ s wall\$" <<<"$out" || fail "no campaign line"

soak=$(grep -E '^soak: ' <<<"$out") || fail "no soak line"
grep -q 'every check held$' <<<"$soak" || fail "a check failed: $soak"
# Each figure of the soak line, by the words that follow it.
figure() {
  local n
  n=$(grep -Eo "[0-9]+ $1" <<<"$soak" | head -n 1 | grep -Eo '^[0-9]+')
  [ -n "$n" ] || fail "no figure for '$1' in: $soak"
  echo "$n"
}
at_least() { [ "$(figure "$2")" -ge "$1" ] || fail "fewer than $1 '$2': $soak"; }
at_least "$count" "levels in"
at_least 1 "retries"
at_least 1 "pauses"
at_least 1 "on the menu"
at_least 1 "in a level,"
at_least 1 "level restarts"
at_least 1 "in a level, [0-9]+ on the map"
at_least 1 "on the map\\)"
at_least 2 "idles until the fuel ran out"
at_least 3 "continued"
at_least 1 "lost"
at_least 1 "without a continue"

# What the rows say is what the save holds.
coins=$(grep -E "^level $last " <<<"$out" | sed -E 's/.*coins ([0-9]+).*/\1/')
check=$(printf '%s\n' "expect store:coins == $coins" "expect store:clear == $((last + 1))" \
  | "$binary" --headless --data-dir "$data" --script - 2>&1)
[ "$(tail -n 1 <<<"$check")" = "ok" ] || { printf '%s\n' "$check"; fail "the save does not match the rows"; }
exit 0

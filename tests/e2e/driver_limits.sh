#!/usr/bin/env bash
# Every number a command takes is range-checked with an error line, and a reference of a
# hundred thousand segments resolves at once: a typo or a fuzzed line never hangs the run.
set -u
binary=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
long=$(printf '.x%.0s' $(seq 100000))
output=$(printf '%s\n' \
  'open Sandbox' \
  'frames 99999999999999999999999' \
  'seconds 1e18' \
  'seed -5' \
  'seed 4294967296' \
  'frames -1' \
  'seconds nan' \
  'frames 5184001' \
  "get #Crate$long" \
  "get #Nowhere$long" \
  'set #Crate.tag two words' \
  'expect #Crate.tag == two words' \
  'seed 4294967295' \
  'frames 2' \
  'seconds 0.1' \
  | timeout 20 "$binary" --headless --data-dir "$data" --script - 2>&1)
status=$?
printf '%s\n' "$output" | cut -c1-160
fail() { echo "driver_limits: $1"; exit 1; }
[ $status -ne 124 ] || fail "the run did not end"
[ $status -eq 1 ] || fail "exit status $status, wanted 1"
grep -q '^error 2: frames needs a count from 0 to 5184000$' <<<"$output" || fail "frames overflow"
grep -q '^error 3: seconds needs a number from 0 to 86400$' <<<"$output" || fail "seconds too many"
grep -q '^error 4: seed needs a whole number from 0 to 4294967295$' <<<"$output" || fail "negative seed"
grep -q '^error 5: seed needs a whole number' <<<"$output" || fail "seed past 32 bits"
grep -q '^error 6: frames needs a count' <<<"$output" || fail "negative frames"
grep -q '^error 7: seconds needs a number' <<<"$output" || fail "seconds nan"
grep -q '^error 8: frames needs a count' <<<"$output" || fail "frames past a day"
grep -q '^error 9: Crate has no part x$' <<<"$output" || fail "long reference"
grep -q '^error 10: no object named Nowhere$' <<<"$output" || fail "long unknown reference"
[ "$(tail -n 1 <<<"$output")" = "9 failures" ] || fail "last line"

# Resolving the long reference takes well under a second; a pass per segment over the ones
# before it took many seconds.
start=$(date +%s%N)
printf '%s\n' 'open Sandbox' "get #Nowhere$long" "get #Crate$long" "set #Nowhere$long 1" \
  | timeout 20 "$binary" --headless --data-dir "$data" --script - >/dev/null 2>&1
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
echo "long references: ${elapsed_ms} ms"
[ $elapsed_ms -lt 5000 ] || fail "long references took ${elapsed_ms} ms"
exit 0

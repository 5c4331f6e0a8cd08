#!/usr/bin/env bash
# Errors and failed expectations are reported, counted, and the script goes on to its end.
set -u
binary=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
output=$(printf '%s\n' \
  'open Sandbox' \
  'frobnicate' \
  'expect #Nowhere.active == true' \
  'expect SetLanguageButton.Language == Klingon' \
  'expect scene == Sandbox' \
  | "$binary" --headless --data-dir "$data" --script - 2>&1)
status=$?
printf '%s\n' "$output"
fail() { echo "driver_errors: $1"; exit 1; }
[ $status -eq 1 ] || fail "exit status $status, wanted 1"
grep -q '^error 2: unknown command frobnicate$' <<<"$output" || fail "unknown command not named"
grep -q '^error 3: no object named Nowhere' <<<"$output" || fail "unknown reference not named"
grep -q '^FAIL 4: SetLanguageButton.Language is .*, expected == Klingon$' <<<"$output" || fail "FAIL line"
[ "$(tail -n 1 <<<"$output")" = "3 failures" ] || fail "last line"
exit 0

#!/usr/bin/env bash
# A button that cannot be worked is an error line, not a silent success.
set -u
binary=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
output=$(printf '%s\n' 'open Sandbox' 'press #LockedButton' 'set #ButtonEnglish.active false' 'press #ButtonEnglish' 'press #Crate' \
  | "$binary" --headless --data-dir "$data" --script - 2>&1)
printf '%s\n' "$output"
fail() { echo "driver_refuses: $1"; exit 1; }
grep -q '^error 2: the button LockedButton is not interactable$' <<<"$output" || fail "non-interactable"
grep -q '^error 4: the button ButtonEnglish is inactive$' <<<"$output" || fail "inactive"
grep -q '^error 5: no button on Crate$' <<<"$output" || fail "no button"
[ "$(tail -n 1 <<<"$output")" = "3 failures" ] || fail "last line"

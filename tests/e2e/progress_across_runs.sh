#!/usr/bin/env bash
# What one run writes, the next run reads back: progress and the display language.
set -u
binary=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "progress_across_runs: $1"; exit 1; }

printf '%s\n' 'store set coins 1350' 'store sets HELLO "12/23/2026 10:00:00"' 'lang Arabic' \
  | "$binary" --headless --data-dir "$data" --script - >/dev/null 2>&1 || fail "first run"
out=$(printf '%s\n' 'expect store:coins == 1350' 'expect store:HELLO == "12/23/2026 10:00:00"' \
  'open Sandbox' 'expect SetLanguageButton.Language == Arabic' \
  | "$binary" --headless --data-dir "$data" --script - 2>&1)
[ "$(tail -n 1 <<<"$out")" = "ok" ] || { printf '%s\n' "$out"; fail "second run did not read the first run's values"; }

# A damaged store is set aside and the game goes on without a crash, from the newest good backup
# (taken when the second run started).
head -c 4096 /dev/urandom > "$data/progress.db"
rm -f "$data/progress.db-wal" "$data/progress.db-shm"
out=$(printf '%s\n' 'expect store:coins == 1350' 'store set coins 5' | "$binary" --headless --data-dir "$data" --script - 2>&1)
[ "$(tail -n 1 <<<"$out")" = "ok" ] || { printf '%s\n' "$out"; fail "damaged store"; }
ls "$data" | grep -q '^progress.db.corrupt-' || fail "the damaged file was not kept aside"
exit 0

#!/usr/bin/env bash
# Runs one driver script in a fresh data directory; passes when the runner ends with "ok".
set -u
binary=$1
script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
output=$("$binary" --headless --data-dir "$data" --script "$script" 2>&1)
status=$?
printf '%s\n' "$output"
last=$(printf '%s\n' "$output" | tail -n 1)
if [ $status -eq 0 ] && [ "$last" = "ok" ]; then
  exit 0
fi
exit 1

#!/usr/bin/env bash
# The analytics check (1.3 s in) and the push start-up (2 s in) run once in every run of the
# game: on a first launch, which waits on the start scene's control, and on a later one, which
# passes the start scene in its first frame. The game's log says so once each.
set -u
binary=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "services_start_once_per_run: $1"; exit 1; }

log="$data/loamvale.log"
run() {  # one launch over the shared data folder; prints the script's result
  printf '%s\n' "$@" | "$binary" --headless --data-dir "$data" --script - 2>&1
}
lines() { if [ -f "$log" ]; then wc -l <"$log"; else echo 0; fi; }
once() {  # $1 = what, $2 = the log, $3 = the text to find
  local n
  n=$(grep -c -- "$3" <<<"$2")
  [ "$n" = 1 ] || { printf '%s\n' "$2" | tail -n 40; fail "$1: '$3' logged $n times"; }
}

before=$(lines)
# First launch: the start scene waits for its button a while, then the splash, the menu and the
# level map; the services are checked long after every scene change.
first=$(run 'store del-all' 'boot' 'expect scene == Start' 'seconds 3' 'press #StartButton' \
  'frames 1' 'expect scene == Splash' 'seconds 1.1' 'expect push:StartInit == 0' \
  'seconds 1.5' 'expect scene == MainMenu' 'press #PlayButton' 'seconds 4' \
  'expect sdk:analytics CheckAndFixDependenciesAsync == 1' 'expect push:StartInit == 1' \
  'expect push:EndInit == 1')
[ "$(tail -n 1 <<<"$first")" = "ok" ] || { printf '%s\n' "$first" | grep -v '^\[info\]'; fail "first launch"; }
first=$(tail -n +"$((before + 1))" "$log")
before=$(lines)
once "first launch" "$first" "analytics: checking the SDK's dependencies"
once "first launch" "$first" "push: starting the notification SDK"

# A later launch: the start scene is replaced in its first frame.
later=$(run 'boot' 'frames 1' 'expect scene == Splash' 'seconds 6' 'expect scene == MainMenu' \
  'expect sdk:analytics CheckAndFixDependenciesAsync == 1' 'expect push:StartInit == 1')
[ "$(tail -n 1 <<<"$later")" = "ok" ] || { printf '%s\n' "$later" | grep -v '^\[info\]'; fail "later launch"; }
later=$(tail -n +"$((before + 1))" "$log")
once "later launch" "$later" "analytics: checking the SDK's dependencies"
once "later launch" "$later" "push: starting the notification SDK"
exit 0

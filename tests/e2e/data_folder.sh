#!/usr/bin/env bash
# Where the game finds its data: under share/loamvale beside its bin/ once installed, where
# LOAMVALE_DATA_DIR points, and, with neither, a clear message naming the places it looked.
# The program is linked (or copied) into fake prefixes; its data is the build tree's.
set -u
binary=$1
data=$(realpath "$(dirname "$binary")/data")
scratch=$(mktemp -d -p "$(dirname "$binary")")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "data_folder: $1"; exit 1; }

place() {  # PREFIX: the program in PREFIX/bin, as a file of its own (/proc/self/exe names it)
  mkdir -p "$1/bin"
  ln "$binary" "$1/bin/loamvale" 2>/dev/null || cp "$binary" "$1/bin/loamvale"
}
run() {  # PROGRAM [VAR=VALUE...]: a second of the headless game from the scratch folder
  local program=$1; shift
  (cd "$scratch" && env -u LOAMVALE_DATA_DIR "$@" "$program" --headless --seconds 1 \
    --data-dir "$(mktemp -d -p "$scratch")" 2>&1)
}

installed=$scratch/installed
place "$installed"
mkdir -p "$installed/share"
ln -s "$data" "$installed/share/loamvale"
out=$(run "$installed/bin/loamvale") || fail "installed: exit status $?: $out"
grep -q '^scene: ' <<<"$out" || fail "installed: no scene: $out"

# A variable naming a folder without the data is said, and the installed data still serves.
out=$(run "$installed/bin/loamvale" LOAMVALE_DATA_DIR="$scratch/nothing") || fail "bad variable: exit status $?: $out"
grep -q "LOAMVALE_DATA_DIR=$scratch/nothing holds no settings.json" <<<"$out" || fail "bad variable not said: $out"
grep -q '^scene: ' <<<"$out" || fail "bad variable: no scene: $out"

bare=$scratch/bare
place "$bare"
out=$(run "$bare/bin/loamvale" LOAMVALE_DATA_DIR="$data") || fail "variable: exit status $?: $out"
grep -q '^scene: ' <<<"$out" || fail "variable: no scene: $out"

out=$(cd "$scratch" && "$bare/bin/loamvale" --version) || fail "--version without data failed"
grep -Eq '^loamvale [0-9]+\.[0-9]+\.[0-9]+' <<<"$out" || fail "--version printed: $out"

if [ -e /usr/local/share/loamvale/settings.json ]; then
  echo "data_folder: a game installed under /usr/local serves the bare program; not checking the message"
  exit 0
fi
out=$(run "$bare/bin/loamvale")
status=$?
[ "$status" -eq 1 ] || fail "no data: exit status $status: $out"
for looked in "$bare/bin/data" "$bare/share/loamvale"; do
  grep -Fxq "  $looked" <<<"$out" || fail "no data: the message does not name $looked: $out"
done
grep -q "data folder" <<<"$out" || fail "no data: unclear message: $out"
! grep -q "scene:" <<<"$out" || fail "no data: the game started anyway: $out"
exit 0

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own folder and runs each for a bounded time
# on its corpus under tests/fuzz/<target>/. The committed corpus is only read: what a run finds
# goes to a scratch folder, and a crash leaves its input in the build folder and fails the run.
#   tests/fuzz/run.sh [seconds per target, default 20] [target ...]
#   LOAMVALE_FUZZ_BUILD=build/asan tests/fuzz/run.sh   uses the sanitizer preset's build
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${LOAMVALE_FUZZ_BUILD:-$root/build/fuzz}"
seconds="${1:-20}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then targets=(driver settings hello image language store); fi

# A folder that is already configured (the `asan` preset builds the targets too) is only built.
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DLOAMVALE_TESTS=OFF -DLOAMVALE_FUZZ=ON >/dev/null
fi
cmake --build "$build" --target loamvale_fuzzers

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failed=0
for t in "${targets[@]}"; do
  mkdir -p "$scratch/$t"
  dict=()
  if [ -f "$root/tests/fuzz/$t.dict" ]; then dict=(-dict="$root/tests/fuzz/$t.dict"); fi
  log="$scratch/$t.log"
  if (cd "$build/tests/fuzz" && "./${t}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -print_final_stats=1 "${dict[@]}" "$scratch/$t" "$root/tests/fuzz/$t" >"$log" 2>&1); then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    cov="$(grep -oE 'cov: [0-9]+' "$log" | tail -1)"
    echo "fuzz $t: ok, $runs executions in ${seconds} s, $cov"
  else
    failed=$((failed + 1))
    echo "fuzz $t: FAILED"
    grep -E 'ERROR|runtime error|broken promise|SUMMARY|Test unit written' "$log" | head -20 || true
  fi
done
echo "fuzz: $(( ${#targets[@]} - failed )) passed, $failed failed"
[ "$failed" -eq 0 ]

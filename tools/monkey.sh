#!/usr/bin/env bash
# Lets the monkey play the game headless: random gestures of a small child, for each seed, each run from a fresh
# data folder. Prints, per seed, the events done and the scenes reached; fails when a run crashes, trips a sanitizer
# or has a frame longer than 2 s, and then shows the end of its log.
#   tools/monkey.sh [--build DIR] [--events N] [SEED ...]
# Without seeds it plays the regression seeds of tools/monkey-seeds.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
events=5000
seeds=()
while (($#)); do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --events) events=$2; shift 2 ;;
    *) seeds+=("$1"); shift ;;
  esac
done
if ((${#seeds[@]} == 0)); then
  mapfile -t seeds < <(sed -e 's/#.*//' -e '/^\s*$/d' tools/monkey-seeds.txt | awk '{print $1}')
fi

runner="$build/platform/desktop/pony-care"
[ -x "$runner" ] || { echo "monkey: no runner at $runner (build it first)" >&2; exit 1; }

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# Closures run later by actions and timers are where a captured local outlives its frame: check for that too.
# Without the TLS interception, as in tools/test.sh: the leak checker misreads the GL driver's dynamic TLS otherwise.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The seeds play side by side: each is its own process with its own data folder.
play() {
  local seed=$1
  rm -rf "$work/$seed" && mkdir -p "$work/$seed"
  "$runner" --headless --seed "$seed" --monkey "$events" --data-dir "$work/$seed" >"$work/$seed.log" 2>&1
}
pids=()
for seed in "${seeds[@]}"; do
  (
    start=$SECONDS
    status=0
    play "$seed" || status=$?
    echo "$status $((SECONDS - start))" >"$work/$seed.status"
  ) &
  pids+=($!)
done
wait "${pids[@]}"

failed=0
done_total=0
for seed in "${seeds[@]}"; do
  read -r status took <"$work/$seed.status"
  if [ "$status" = 0 ]; then
    summary=$(grep '^monkey: seed' "$work/$seed.log")
    echo "$summary [$took s]"
    done_total=$((done_total + $(sed -E 's/.*: ([0-9]+) events done.*/\1/' <<<"$summary")))
  else
    echo "monkey: seed $seed failed with exit status $status after $took s; the end of its log:" >&2
    tail -n 60 "$work/$seed.log" >&2
    failed=$((failed + 1))
  fi
done
if ((failed)); then
  echo "monkey: $failed of ${#seeds[@]} seeds failed" >&2
  exit 1
fi
echo "monkey: $done_total events over ${#seeds[@]} seeds, no crash"

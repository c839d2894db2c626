#!/usr/bin/env bash
# Lets the monkey play the game headless: random gestures of a small child, for each seed, each run from a fresh
# data folder. Prints, per seed, the events done and the scenes reached; fails when a run crashes, trips a sanitizer
# or has a frame longer than 2 s, and then shows the end of its log; at the end, the scenes reached over all seeds.
#   tools/monkey.sh [--build DIR] [--events N] [--all-open] [SEED ...]
# Without seeds it plays the regression seeds of tools/monkey-seeds.txt. --all-open (or "all-open" after a seed in
# that file) starts from a store with every house and mini-game open instead of a fresh installation.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
events=5000
allOpen=
seeds=()
while (($#)); do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --events) events=$2; shift 2 ;;
    --all-open) allOpen=1; shift ;;
    *) seeds+=("$1"); shift ;;
  esac
done
# A seed is played as "SEED" from a fresh installation or as "SEED+all-open".
if ((${#seeds[@]} == 0)); then
  mapfile -t seeds < <(sed -e 's/#.*//' -e '/^\s*$/d' tools/monkey-seeds.txt |
    awk '{print $1 ($2 == "all-open" ? "+all-open" : "")}')
elif [ -n "$allOpen" ]; then
  seeds=("${seeds[@]/%/+all-open}")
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
  local run=$1 store=()
  [[ $run == *+all-open ]] && store=(--all-open)
  rm -rf "$work/$run" && mkdir -p "$work/$run"
  "$runner" --headless --seed "${run%+all-open}" "${store[@]}" --monkey "$events" --data-dir "$work/$run" \
    >"$work/$run.log" 2>&1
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
    summary=$(grep '^monkey: seed' "$work/$seed.log" | head -n 1)
    label=${seed#"${seed%+all-open}"}
    echo "$summary [$took s${label:+, every house open}]"
    grep '^monkey: seed .* scene builds took' "$work/$seed.log" || true
    sed -E 's/.*scenes reached: //; s/, /\n/g' <<<"$summary" >>"$work/scenes"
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
scenes=$(sort -u "$work/scenes" | paste -sd, - | sed 's/,/, /g')
echo "monkey: $(sort -u "$work/scenes" | wc -l) scenes reached over the seeds: $scenes"
echo "monkey: $done_total events over ${#seeds[@]} seeds, no crash"

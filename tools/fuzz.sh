#!/usr/bin/env bash
# Builds the libFuzzer targets of the file readers (clang, AddressSanitizer, UndefinedBehaviorSanitizer) in
# build-fuzz and runs each for a fixed time, seeded with the game's own files and the cases in tests/fuzz/corpus.
# The GCC build holds the warnings gate; clang's extra warnings do not stop this one.
# Exits non-zero on the first finding; the crashing input is left in build-fuzz/findings/.
#   tools/fuzz.sh                 every target, 6 s each (about a minute in all)
#   tools/fuzz.sh --seconds 600   every target, 10 minutes each
#   tools/fuzz.sh --seconds 600 skeleton_json_fuzzer    one target
# A finding becomes a regression case: copy it into tests/fuzz/corpus/<target>/ with a name that says what it is.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=6
if [ "${1:-}" = "--seconds" ]; then
  seconds=$2
  shift 2
fi

declare -A seeds=(
  [plist_fuzzer]="*.plist"
  [json_fuzzer]="*.json"
  [skeleton_json_fuzzer]="*.json"
  [atlas_fuzzer]="*.atlas"
  [bitmap_font_fuzzer]="*.fnt"
  [particle_plist_fuzzer]="*.plist"
  [sprite_sheet_fuzzer]="*.plist"
  [settings_fuzzer]=""
  [level_fuzzer]="CarParkingData.plist"
)
targets=("$@")
((${#targets[@]})) || targets=(plist_fuzzer json_fuzzer skeleton_json_fuzzer atlas_fuzzer bitmap_font_fuzzer
                                particle_plist_fuzzer sprite_sheet_fuzzer settings_fuzzer level_fuzzer)

bash tools/install-deps.sh
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPONY_FUZZ=ON \
  -DPONY_BUILD_TESTS=OFF -DPONY_BUILD_BENCH=OFF -DPONY_WERROR=OFF
cmake --build "$build" --target "${targets[@]}"

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# The GL driver keeps allocations for the life of the process that the leak checker cannot tell from leaks.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in "${targets[@]}"; do
  work="$build/corpus/$target"
  seedDir="$build/seeds/$target"
  findings="$build/findings/$target"
  rm -rf "$seedDir"
  mkdir -p "$work" "$seedDir" "$findings"
  if [ -n "${seeds[$target]}" ]; then
    find assets -type f -name "${seeds[$target]}" -exec cp -t "$seedDir" {} +
  fi
  corpus=("$work" "$seedDir")
  [ -d "tests/fuzz/corpus/$target" ] && corpus+=("tests/fuzz/corpus/$target")
  echo "fuzz: $target for ${seconds} s"
  "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=262144 \
    -print_final_stats=1 -artifact_prefix="$findings/" "${corpus[@]}" 2>"$build/$target.log" || {
    tail -n 60 "$build/$target.log" >&2
    echo "fuzz: $target found a fault; the input is in $findings/" >&2
    exit 1
  }
done
echo "fuzz: ${#targets[@]} targets, no finding"

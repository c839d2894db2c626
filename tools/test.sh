#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test headless.
#   tools/test.sh             the normal build and tests
#   tools/test.sh --sanitize  the same under AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
cmake_args=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  build=build-sanitize
  cmake_args=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DPONY_SANITIZE=ON -DPONY_BUILD_BENCH=OFF)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export PONY_SANITIZED=1
fi

bash tools/install-deps.sh
cmake -S . -B "$build" "${cmake_args[@]}"
cmake --build "$build"

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
report="$PWD/$build/ctest-report.xml"
ctest_run() {
  ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --output-junit "$report" \
    --test-output-size-failed 4000000 --test-output-truncation tail "$@"
}
ctest_run ${PONY_CTEST_ARGS:-} && exit 0

# Only tests that passed and then lost their leak checker's tracer get one more run; any other failure stands.
verdict=$(/usr/bin/python3 tools/failed-tests.py "$report")
if grep -q '^fault ' <<<"$verdict"; then
  echo "tests: failures, with their sanitizer reports and failed checks:" >&2
  echo "$verdict" >&2
  exit 1
fi
echo "tests: the leak checker's tracer crashed at exit after these passed; running them again:" >&2
sed -n 's/^rerun /  /p' <<<"$verdict" >&2
ctest_run --rerun-failed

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
  # Debian's leak checker misreads the dynamic TLS of the GL driver's modules and crashes at exit ("Tracer caught
  # signal 11" after a passed test); without that interception those blocks are still found as ordinary heap.
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export PONY_SANITIZED=1
fi

bash tools/install-deps.sh
cmake -S . -B "$build" "${cmake_args[@]}"
cmake --build "$build"

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
report="$PWD/$build/ctest-report.xml"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --output-junit "$report" \
  --test-output-size-failed 4000000 --test-output-truncation tail ${PONY_CTEST_ARGS:-} && exit 0

echo "tests: failures, with their sanitizer reports and failed checks:" >&2
/usr/bin/python3 tools/failed-tests.py "$report" >&2
exit 1

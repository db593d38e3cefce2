#!/usr/bin/env bash
# Sets everything up, builds and runs every test: the release build, then the same tests
# under the address and undefined-behaviour sanitizers, then each fuzz target briefly, then the
# web build in a real browser.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export SDL_AUDIODRIVER=dummy
export SDL_VIDEODRIVER=dummy
bash scripts/build.sh release
ctest --preset release -j "$(nproc)"
./build/release/burstrunner check
if [ "${BURST_SKIP_SANITIZE:-0}" != "1" ]; then
  bash scripts/build.sh sanitize
  # With a small stack too: deep recursion on hostile input shows as a crash here.
  (ulimit -s 1024 && ctest --preset sanitize -j "$(nproc)")
fi
if [ "${BURST_SKIP_FUZZ:-0}" != "1" ]; then
  # Every fuzz target briefly, all at once (scripts/fuzz.sh runs them as long as asked).
  bash scripts/fuzz.sh all "${BURST_FUZZ_SECONDS:-30}"
fi
if [ "${BURST_SKIP_WEB:-0}" != "1" ]; then
  bash scripts/web_test.sh
fi
echo "test: all tests passed"

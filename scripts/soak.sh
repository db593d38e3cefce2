#!/usr/bin/env bash
# Random play over every scene under the address and undefined-behaviour sanitizers, for
# MINUTES (default 10): bash scripts/soak.sh [MINUTES] [SEED]
# Prints a progress line a minute (frames, scenes played, resident memory, errors logged) and
# fails on a crash, a sanitizer report or any error the game logs. The log is kept in
# build/sanitize/soak.log.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-10}
seed=${2:-$RANDOM}
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
if [ "${BURST_SOAK_NO_BUILD:-0}" != "1" ]; then bash scripts/build.sh sanitize >/dev/null; fi
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
log=build/sanitize/soak.log
echo "soak: $minutes minutes, seed $seed, log $log"
status=0
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ./build/sanitize/burstrunner --soak $((minutes * 60)) --seed "$seed" --save-dir "$save" --size 2340x1080 \
  >"$log" 2>&1 || status=$?
grep '^soak: ' "$log" | tail -3
reports=$(grep -c -E 'ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:' "$log" || true)
if [ "$status" -ne 0 ] || [ "$reports" -ne 0 ]; then
  echo "soak: FAILED (exit status $status, $reports sanitizer reports); see $log" >&2
  grep -m5 -E 'ERROR|runtime error|error logged' "$log" >&2 || true
  exit 1
fi
echo "soak: passed, 0 sanitizer reports, 0 errors logged"

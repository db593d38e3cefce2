#!/usr/bin/env bash
# The browser test of the web build: Debian's Chromium (installed if missing) driven by
# puppeteer-core from npm, as a phone held sideways. Builds the web version first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh
if ! command -v chromium >/dev/null 2>&1; then
  echo "web-test: installing chromium"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends chromium
fi
if [ ! -d tests/web/node_modules/puppeteer-core ]; then
  echo "web-test: installing puppeteer-core"
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi
node tests/web/play_test.mjs

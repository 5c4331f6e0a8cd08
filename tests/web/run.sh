#!/usr/bin/env bash
# Builds the browser version and plays it in headless Chromium with a phone emulated. Skipped
# with a message only where Chromium is missing or cannot start. Screenshots and figures go to
# build/web-test/.
set -euo pipefail
cd "$(dirname "$0")/../.."
if ! command -v chromium >/dev/null 2>&1; then
  echo "web test: skipped, no chromium here"
  exit 0
fi
scripts/web
(cd tests/web && npm ci --no-audit --no-fund --silent)
node tests/web/phone_test.js build/web build/web-test

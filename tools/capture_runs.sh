#!/usr/bin/env bash
# Captures the report, plot, runtime message and moment-curvature files of
# every example and of every whole run made by the test suite, into OUT_DIR.
# Two captures (say, before and after a change) are compared with
# tools/compare_runs.sh.
#   tools/capture_runs.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)

# The examples, each in a copy of its folder, through the command-line driver.
for ex in "$root"/examples/*/; do
  name=$(basename "$ex")
  work=$(mktemp -d)
  cp -r "$ex". "$work"/
  set +e
  (cd "$work" && "$build/ketra" . >/dev/null 2>&1)
  status=$?
  set -e
  mkdir -p "$out/example.$name"
  cp "$work"/* "$out/example.$name"/
  echo "$status" > "$out/example.$name/status.txt"
  rm -rf "$work"
done

# Every whole run of the test suite (see tests/support/run_folder.cpp).
KETRA_CAPTURE_DIR="$out/tests" ctest --test-dir "$build" -j "$(nproc)" >/dev/null || {
  echo "capture_runs: the test suite failed" >&2
  exit 1
}
echo "captured $(find "$out" -mindepth 1 -maxdepth 2 -type d | wc -l) runs in $out"

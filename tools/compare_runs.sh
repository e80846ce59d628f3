#!/usr/bin/env bash
# Compares two captures made by tools/capture_runs.sh file by file, ignoring
# only the lines that hold the date and time of a run and its run times.
# Exits with 0 when every file of both captures is the same.
#   tools/compare_runs.sh BEFORE_DIR AFTER_DIR
set -uo pipefail
a=$1
b=$2
filter() { grep -av -e 'Date:  .*Time:  ' -e '^Runtime for ' "$1"; }
differ=0
files=0
while IFS= read -r rel; do
  files=$((files + 1))
  if [ ! -f "$b/$rel" ]; then echo "only in $a: $rel"; differ=$((differ + 1)); continue; fi
  if ! cmp -s <(filter "$a/$rel") <(filter "$b/$rel"); then
    echo "differs: $rel"; differ=$((differ + 1))
  fi
done < <(cd "$a" && find . -type f | sort)
while IFS= read -r rel; do
  if [ ! -f "$a/$rel" ]; then echo "only in $b: $rel"; differ=$((differ + 1)); fi
done < <(cd "$b" && find . -type f | sort)
echo "compared $files files: $differ differ"
[ "$differ" -eq 0 ]

#!/usr/bin/env bash
# Compares two captures made by tools/capture_runs.sh file by file, ignoring
# only the lines that hold the date and time of a run and its run times.
# Exits with 0 when every file of both captures is the same.
#   tools/compare_runs.sh BEFORE_DIR AFTER_DIR
set -euo pipefail
exec python3 - "$1" "$2" <<'PY'
import os, re, sys
a, b = sys.argv[1], sys.argv[2]
clock = re.compile(rb'Date:  .*Time:  ')

def files(root):
    out = set()
    for d, _, names in os.walk(root):
        for n in names:
            out.add(os.path.relpath(os.path.join(d, n), root))
    return out

def content(path):
    with open(path, 'rb') as f:
        lines = f.read().split(b'\n')
    return [l for l in lines if not clock.search(l) and not l.startswith(b'Runtime for ')]

fa, fb = files(a), files(b)
differ = 0
for rel in sorted(fa - fb):
    print('only in %s: %s' % (a, rel)); differ += 1
for rel in sorted(fb - fa):
    print('only in %s: %s' % (b, rel)); differ += 1
for rel in sorted(fa & fb):
    pa, pb = os.path.join(a, rel), os.path.join(b, rel)
    with open(pa, 'rb') as f1, open(pb, 'rb') as f2:
        if f1.read() == f2.read():
            continue
    if content(pa) != content(pb):
        print('differs: ' + rel); differ += 1
print('compared %d files: %d differ' % (len(fa), differ))
sys.exit(1 if differ else 0)
PY

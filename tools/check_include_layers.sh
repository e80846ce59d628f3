#!/usr/bin/env bash
# Fails on an include that runs up the layers of src/: each folder may
# include only itself and the folders listed before it.
#   tools/check_include_layers.sh [SRC_DIR]
set -uo pipefail
src=${1:-$(cd "$(dirname "$0")/../src" && pwd)}
layers=(base section soil input analysis report input_legacy run)
rank() { local i; for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done; echo -1; }
bad=0
while IFS= read -r f; do
  rel=${f#"$src"/}
  own=${rel%%/*}
  r_own=$(rank "$own")
  if [ "$r_own" -lt 0 ]; then echo "$rel: folder '$own' is not a layer"; bad=1; continue; fi
  while IFS= read -r inc; do
    to=${inc%%/*}
    r_to=$(rank "$to")
    if [ "$r_to" -lt 0 ] || [ "$r_to" -gt "$r_own" ]; then
      echo "$rel: includes \"$inc\", which is not below '$own'"; bad=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$f")
done < <(find "$src" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if [ "$bad" -eq 0 ]; then echo "include layers: every include looks down (${layers[*]})"; fi
exit "$bad"

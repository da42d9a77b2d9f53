#!/usr/bin/env bash
# The program, as built and as installed, takes its shared libraries from the system only: run
# from a folder holding a file named like each library it loads, it must not pick any of them up.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null

planted="$scratch/planted"
mkdir "$planted"
# The loader's own listing of what the program loads; none of it is run.
LD_TRACE_LOADED_OBJECTS=1 "$build/shutdown-timer" | awk '{print $1}' | while read -r name; do
  [[ "$name" == lib* ]] && printf 'not a library' >"$planted/$name"
done
[[ -e "$planted/libQt6Core.so.6" ]] || { echo "no libraries listed"; exit 1; }

for program in "$build/shutdown-timer" "$scratch/prefix/bin/shutdown-timer"; do
  # Not being a library, a planted file the loader found would stop the listing ("file too
  # short"); found through an empty run-path entry, it would not even be named by its full path.
  if ! listing=$(cd "$planted" && LD_TRACE_LOADED_OBJECTS=1 "$program" 2>&1); then
    echo "$program loads a library from its working directory:"
    echo "$listing"
    exit 1
  fi
done
echo "libraries come from the system only"

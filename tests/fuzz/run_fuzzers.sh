#!/bin/sh
# Runs every fuzz target for a while on a copy of its seed corpus; fails if any of them finds a
# crash, a sanitizer report, a broken invariant, a timeout or runs out of memory.
#   tests/fuzz/run_fuzzers.sh <build-dir> <seconds-per-target> [target...]
# Targets default to the folders under corpus/. Inputs that fail are kept in
# <build-dir>/fuzz-artifacts/<target>/.
set -u

if [ $# -lt 2 ]; then
    echo "usage: $0 <build-dir> <seconds-per-target> [target...]" >&2
    exit 2
fi
build_dir=$(cd "$1" && pwd) || exit 2
seconds=$2
shift 2
corpus_root=$(cd "$(dirname "$0")/corpus" && pwd) || exit 2

if [ $# -eq 0 ]; then
    set -- $(ls "$corpus_root")
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

failed=""
for target in "$@"; do
    binary="$build_dir/fuzz/$target"
    if [ ! -x "$binary" ]; then
        echo "== $target: not built ($binary missing)" >&2
        failed="$failed $target"
        continue
    fi
    corpus="$work/$target"
    mkdir -p "$corpus"
    if [ -d "$corpus_root/$target" ]; then
        cp "$corpus_root/$target"/* "$corpus"/ 2>/dev/null
    fi
    artifacts="$build_dir/fuzz-artifacts/$target"
    mkdir -p "$artifacts"
    log="$work/$target.log"
    echo "== $target: ${seconds}s"
    "$binary" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1
    status=$?
    grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)' "$log"
    grep -E '^Done [0-9]+ runs' "$log"
    if [ $status -ne 0 ]; then
        echo "== $target FAILED (exit $status); the input is kept in $artifacts" >&2
        grep -E 'ERROR|invariant failed|runtime error|SUMMARY|Test unit written' "$log" >&2
        failed="$failed $target"
    fi
done

if [ -n "$failed" ]; then
    echo "fuzzing failed:$failed" >&2
    exit 1
fi
echo "all fuzz targets ran clean"

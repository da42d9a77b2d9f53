#!/usr/bin/env bash
# How long the logind operation keeps its caller (the window) waiting, and how long the answer
# takes, when the login manager answers, refuses to exist, never answers, or the bus is frozen.
# Usage: bench_logind_wait.sh PATH/TO/power_logind_wait_bench
set -euo pipefail
bench=${1:?usage: $0 PATH/TO/power_logind_wait_bench}
harness="$(dirname "$0")/private_logind.py"

echo "== healthy bus"
/usr/bin/python3 "$harness" run -- "$bench" 1 5
echo "== no system bus (socket missing)"
/usr/bin/python3 "$harness" no-bus -- "$bench" 1 5
echo "== login manager never answers: power off, then log off (several calls, one budget)"
/usr/bin/python3 "$harness" run --stall @all -- "$bench" 1 2
/usr/bin/python3 "$harness" run --stall @all -- "$bench" 3 2
echo "== bus daemon frozen (SIGSTOP)"
/usr/bin/python3 "$harness" run --freeze-bus -- "$bench" 1 2

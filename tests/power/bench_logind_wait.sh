#!/usr/bin/env bash
# How long the logind operation keeps the window waiting when the login manager cannot answer.
# Usage: bench_logind_wait.sh PATH/TO/power_logind_wait_bench
set -euo pipefail
bench=${1:?usage: $0 PATH/TO/power_logind_wait_bench}
harness="$(dirname "$0")/private_logind.py"

echo "== no system bus (socket missing)"
/usr/bin/python3 "$harness" no-bus -- "$bench" 1 5
echo "== login manager never answers: power off, then log off (several calls, one budget)"
/usr/bin/python3 "$harness" run --stall @all -- "$bench" 1 3
/usr/bin/python3 "$harness" run --stall @all -- "$bench" 3 2
FROZEN_LIMIT=${FROZEN_LIMIT:-30}
echo "== bus daemon frozen (SIGSTOP): connecting never times out; stopped after ${FROZEN_LIMIT} s"
SECONDS=0
status=0
timeout "$FROZEN_LIMIT" /usr/bin/python3 "$harness" run --freeze-bus -- "$bench" 1 1 || status=$?
echo "frozen bus: exit status $status after ${SECONDS} s (124: still waiting when stopped)"

#!/usr/bin/env bash
# How long the logind operation keeps the window waiting when the login manager cannot answer,
# and what the knock at the bus costs when it can.
# Usage: bench_logind_wait.sh PATH/TO/power_logind_wait_bench [PATH/TO/power_bus_probe_bench]
set -euo pipefail
bench=${1:?usage: $0 PATH/TO/power_logind_wait_bench [PATH/TO/power_bus_probe_bench]}
knock_bench=${2:-$(dirname "$bench")/power_bus_probe_bench}
harness="$(dirname "$0")/private_logind.py"

echo "== healthy bus: the knock alone, then whole requests (knock included)"
/usr/bin/python3 "$harness" run -- "$knock_bench" 10
/usr/bin/python3 "$harness" run -- "$bench" 1 5

echo "== no system bus (socket missing)"
/usr/bin/python3 "$harness" no-bus -- "$bench" 1 5
echo "== login manager never answers: power off, then log off (several calls, one budget)"
/usr/bin/python3 "$harness" run --stall @all -- "$bench" 1 3
/usr/bin/python3 "$harness" run --stall @all -- "$bench" 3 2
FROZEN_LIMIT=${FROZEN_LIMIT:-30}
echo "== bus daemon frozen (SIGSTOP): the knock goes unanswered; stopped after ${FROZEN_LIMIT} s"
SECONDS=0
status=0
timeout "$FROZEN_LIMIT" /usr/bin/python3 "$harness" run --freeze-bus -- "$bench" 1 3 || status=$?
echo "frozen bus: exit status $status after ${SECONDS} s (124: still waiting when stopped)"

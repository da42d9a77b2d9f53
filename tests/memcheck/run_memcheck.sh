#!/usr/bin/env bash
# Runs one scenario's commands through ui-script under valgrind memcheck and fails on any
# invalid read or write (or use of uninitialised memory). Leaks are left to LeakSanitizer.
#   tests/memcheck/run_memcheck.sh <ui-script> <scenario.scn>
set -euo pipefail
runner=$1
scenario=$2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
grep -v '^> ' "$scenario" | grep -v '^#!' |
  QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --error-exitcode=99 --leak-check=no \
    --track-origins=yes --log-file="$log" "$runner" >/dev/null || status=$?
grep -E 'ERROR SUMMARY' "$log"
if [[ ${status:-0} -eq 99 ]]; then
  grep -E -A12 'Invalid (read|write)|uninitialised|Conditional jump' "$log" | head -80
  echo "memcheck found errors" >&2
  exit 1
fi
echo "memcheck clean (ui-script status ${status:-0})"

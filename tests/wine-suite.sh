#!/usr/bin/env bash
# Runs a GoogleTest suite under Wine and passes only when the suite's own report says that
# every case it was to run ran and passed. Wine's exit status alone does not say so: a Windows
# program that loses its Wine server (the session ended under it) ends with status 0 at once,
# wherever it stood.
#
#   wine-suite.sh REPORT WINE... PROGRAM [ARGUMENT...]
#
# REPORT is the path of GoogleTest's XML report, written when the suite ends; beside it,
# REPORT.running is GoogleTest's premature-exit file, which stays only when the suite stopped
# before its end. Wine's drive Z: is the root of this machine's files.
set -uo pipefail

report=$1
shift
running=$report.running
rm -f "$report" "$running"

status=0
TEST_PREMATURE_EXIT_FILE="Z:$running" "$@" "--gtest_output=xml:Z:$report" || status=$?

if ((status != 0)); then
    exit "$status"
fi
if [[ -e $running ]]; then
    echo "FAILED: the suite stopped before its end, with status 0" >&2
    exit 1
fi
if [[ ! -s $report ]]; then
    echo "FAILED: the suite ended with status 0 but wrote no report" >&2
    exit 1
fi
# The report's first element counts the cases that failed; each case that ran is completed (or
# skipped, where the case itself said why).
if ! grep -q '<testsuites [^>]*failures="0"[^>]* errors="0"' "$report"; then
    echo "FAILED: the suite's report counts failures or errors" >&2
    exit 1
fi
cases=$(grep -c '<testcase ' "$report" || true)
done=$(grep -Ec '<testcase [^>]* result="(completed|skipped)"' "$report" || true)
if ((cases == 0 || cases != done)); then
    echo "FAILED: of the suite's $cases cases, $done ran to their end" >&2
    exit 1
fi
echo "The suite's report: $cases cases ran, none failed"

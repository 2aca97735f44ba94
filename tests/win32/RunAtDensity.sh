#!/bin/sh
# Runs a Windows test program under Wine as on a screen of another pixel density, in a Wine
# session of its own, made from a fresh prefix of that density (tests/wine-session.sh, whose
# steps each have a bound):
#
#   RunAtDensity.sh <prefix> <dots per inch> <program> <emulator and its words...>
#
# The test runs it in a PID namespace of its own (scripts/run-32-bit), so that no Wine process
# outlives it.
set -eu
prefix=$1 dpi=$2 program=$3
shift 3
session=$(dirname "$0")/../wine-session.sh
"$session" --make "$prefix-template" --dpi "$dpi" "$@"
exec "$session" --run "$prefix" "$prefix-template" "$@" -- "$@" "$program" </dev/null

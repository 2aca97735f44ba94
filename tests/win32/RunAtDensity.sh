#!/bin/sh
# Runs a Windows test program under Wine as on a screen of another pixel density, in a fresh Wine
# prefix of its own, with its windows unmanaged (a virtual X server has no window manager):
#
#   RunAtDensity.sh <prefix> <dots per inch> <program> <emulator and its words...>
#
# The test runs it in a PID namespace of its own (scripts/run-32-bit), so that no Wine process
# outlives it.
set -eu
prefix=$1 dpi=$2 program=$3
shift 3
rm -rf "$prefix"
export WINEPREFIX="$prefix"
"$@" wineboot -i >/dev/null 2>&1
"$@" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
"$@" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
# Wine's programs read the density when they start: every one of them starts again after this.
timeout 300 wineserver -w
status=0
"$@" "$program" </dev/null || status=$?
wineserver -k 2>/dev/null || true
exit $status

#!/usr/bin/env bash
# Runs Windows programs under Wine in a Wine session: Wine's server and its own programs (the
# services, the device drivers, the desktop) started for a Wine prefix. Every step has a bound;
# one that passes its bound fails with a message that names the step.
#
#   wine-session.sh --make PREFIX [--dpi DPI] WINE...
#       makes PREFIX afresh, a prefix of the Windows that WINEARCH names (win32 or win64), whose
#       windows are left unmanaged, as a virtual X server has no window manager, and whose
#       screen has DPI dots per inch when given; it is then a template for --start and --run
#   wine-session.sh --start PREFIX TEMPLATE WINE...
#       makes PREFIX a fresh copy of TEMPLATE and starts a session for it that stays until
#       wineserver --kill ends it
#   wine-session.sh --run PREFIX TEMPLATE WINE... -- COMMAND...
#       makes PREFIX a fresh copy of TEMPLATE, starts a session for it, runs COMMAND in it, and
#       ends the session; exits with COMMAND's status
#
# WINE... is the command that runs a Windows program. WINEPREFIX is set for what runs.
#
# Why a session is started, and waited for, before the programs run: the first Windows program
# of a session starts the session's own programs (wineboot --init) and waits for them for five
# minutes at most; then it goes on, ready or not, and a program that goes on too early ends at
# once without a word (or, in a prefix still being made, cannot load kernel32.dll). Where the
# processor is emulated, or the machine busy, they can take longer.
set -euo pipefail

# Bounds, in seconds: making a prefix, starting a session, and letting a session end.
make_bound=2400
start_bound=1800
end_bound=300

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Runs a step (the command after its bound and its name) within the bound.
step() {
    local bound=$1 name=$2 status=0
    shift 2
    timeout --kill-after=10 "$bound" "$@" || status=$?
    if ((status == 124 || status == 137)); then
        fail "$name did not end within $bound s"
    fi
    return $status
}

# Waits for wineboot to end in this prefix, within the bound: the session's own programs are
# started once it has. It is told from the wineboot of other prefixes by its environment.
wait_for_wineboot() {
    local pid deadline=$((SECONDS + start_bound)) busy=yes
    while [[ $busy ]]; do
        busy=
        for pid in $(pgrep -f 'wineboot\.exe' || true); do
            if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
                busy=yes
            fi
        done
        if [[ $busy ]]; then
            ((SECONDS < deadline)) || fail "the Wine session did not start within $start_bound s"
            sleep 1
        fi
    done
}

# Makes WINEPREFIX a fresh copy of the template prefix given, once any earlier session of it has
# ended.
copy_template() {
    step "$end_bound" "ending an earlier Wine session" wineserver --wait
    rm -rf "$WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    cp -a "$1" "$WINEPREFIX"
}

# Starts a session for WINEPREFIX with the Wine command given. The server stays until it is
# killed.
start_session() {
    wineserver --persistent || fail "Wine's server did not start"
    # wineboot, as the session's first program, starts the session.
    step "$start_bound" "starting the Wine session" "$@" wineboot >/dev/null 2>&1 ||
        fail "the Wine session did not start"
    wait_for_wineboot
}

export WINEDEBUG=-all
# No Mono or Gecko prompts, and no menu entries on this machine for the programs' shortcuts.
export WINEDLLOVERRIDES='mscoree,mshtml=,winemenubuilder.exe=d'

mode=$1
export WINEPREFIX=$2
shift 2
case $mode in
--make)
    if [[ ${1:-} == --dpi ]]; then
        dpi=$2
        shift 2
    fi
    # Wine makes the prefix in its folder, but not the folders above it.
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    # wineboot's own process may give up waiting for the prefix while its making goes on (and
    # then cannot load kernel32.dll): what counts is the prefix made.
    step "$make_bound" "making the Wine prefix" "$@" wineboot --init >/dev/null 2>&1 || true
    step "$make_bound" "making the Wine prefix" wineserver --wait
    [[ -f $WINEPREFIX/system.reg && -f $WINEPREFIX/drive_c/windows/system32/kernel32.dll ]] ||
        fail "wineboot made no whole Wine prefix in $WINEPREFIX"
    step "$start_bound" "setting the Wine prefix up" \
        "$@" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    if [[ -n ${dpi:-} ]]; then
        # Wine's programs read the density when they start: a session started from the template
        # starts them all again.
        step "$start_bound" "setting the screen's density" "$@" reg add \
            'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    fi
    step "$end_bound" "ending the Wine session" wineserver --wait
    ;;
--start)
    template=$1
    shift
    copy_template "$template"
    start_session "$@"
    ;;
--run)
    template=$1
    shift
    wine=()
    while [[ $1 != -- ]]; do
        wine+=("$1")
        shift
    done
    shift
    copy_template "$template"
    trap 'wineserver --kill 2>/dev/null || true' EXIT
    start_session "${wine[@]}"
    "$@"
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac

# The steps that the checks of the Windows packages share; sourced, with the command that runs a
# Windows program under Wine in the array wine.

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Runs a Windows program (its words after the step's name) under Wine, within half an hour: a
# bound for a machine that emulates the program's processor. Its words are UTF-8.
run() {
    local name=$1
    shift
    run_tool "$name" "${wine[@]}" "$@"
}

# Runs a command (its words after the step's name) that runs a Windows program, within the same
# bound.
run_tool() {
    local name=$1 status=0
    shift
    LC_ALL=C.UTF-8 timeout --kill-after=10 1800 "$@" || status=$?
    if ((status == 124 || status == 137)); then
        fail "$name did not end within 1800 s"
    fi
    return $status
}

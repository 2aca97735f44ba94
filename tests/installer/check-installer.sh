#!/usr/bin/env bash
# Installs the Windows installer silently into a fresh Wine prefix and checks what it put there:
# the files of the install rules in one folder under the Program Files of its kind, the Start-menu shortcut (its target and
# working folder), the entry in the list of installed programs, and that the installed program,
# started in its folder, gives a name in every category. Then uninstalls it silently and checks
# that no file, folder, shortcut or registry key of it is left.
#
# usage: check-installer.sh WORK INSTALLER READ_SHORTCUT DRIVE_PROGRAM STAGE INSTALLED_FILES
#                           VERSION PUBLISHER PROGRAM_FILES MACHINE_SOFTWARE TOOLS_LOADER
#                           WINE...
#   WORK           a folder for the snapshots, emptied first
#   STAGE          the folder the install rules put the files in
#   INSTALLED_FILES  the list of those files, one a line
#   PROGRAM_FILES  the folder of drive C that the installer's kind of program installs to
#                  ("Program Files (x86)" for a 32-bit installer on 64-bit Windows)
#   MACHINE_SOFTWARE  the registry key where that kind of program finds HKLM\Software
#   TOOLS_LOADER   the Wine loader of the prefix's own kind, which runs Wine's reg natively
#   WINE...        the command that runs a Windows program under Wine
# It runs in a Wine session of a fresh prefix (tests/wine-session.sh), in the PID namespace of
# scripts/run-32-bit. The program's window needs a display.
set -euo pipefail
work=$1 installer=$2 read_shortcut=$3 drive_program=$4
stage=$5 installed_files=$6 version=$7 publisher=$8
program_files=$9 machine_software=${10} tools_loader=${11}
shift 11
wine=("$@")
reg=(env WINELOADER="$tools_loader" "$tools_loader" reg)

source "$(dirname "$0")/steps.sh"

rm -rf "$work"
mkdir -p "$work"
# When a program saves a Start-menu shortcut, Wine's menu builder makes a desktop entry of it on
# the host and notes that in HKCU\Software\Wine\MenuFiles: Wine's own bookkeeping, not the
# installer's. Its entries go to the work folder, and its key is left out of the comparison.
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config

drive_c=$WINEPREFIX/drive_c
folder="C:\\$program_files\\Tavrilo"
shortcut='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Tavrilo.lnk'
key="$machine_software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tavrilo"

# Every file and folder of the prefix, but the user's temporary folder, where the uninstaller
# runs from a copy of itself that Windows removes at the next start; and the registry.
snapshot() {
    (cd "$drive_c" && find . -path ./users/*/Temp -prune -o -printf '%y %P\n' | sort) >"$work/$1.files"
    run_tool "the export of the registry" "${reg[@]}" export 'HKLM\Software' "$work/$1-machine.reg" \
        >/dev/null
    run_tool "the export of the registry" "${reg[@]}" export 'HKCU\Software' "$work/$1-user.reg" \
        >/dev/null
}

# A registry export without Wine's menu builder's key.
without_menu_files() {
    iconv -f UTF-16 -t UTF-8 "$1" |
        awk '{ sub(/\r$/, "") } /^\[/ { skip = $0 == "[HKEY_CURRENT_USER\\Software\\Wine\\MenuFiles]" } !skip'
}

snapshot before
run "the silent install" "$installer" /S || fail "the silent install exited with $?"
snapshot installed

echo "Files the installer added:"
# diff exits with 1 when the lists differ, as they must.
{ diff "$work/before.files" "$work/installed.files" || true; } | sed -n 's/^> //p' | tee "$work/added.files"
mapfile -t files <"$installed_files"
expected_files=$({
    printf '%s\n' "d $program_files/Tavrilo" "f $program_files/Tavrilo/uninstall.exe" \
        'f ProgramData/Microsoft/Windows/Start Menu/Programs/Tavrilo.lnk'
    printf "f $program_files/Tavrilo/%s\n" "${files[@]}"
} | sort)
[[ "$(sort "$work/added.files")" == "$expected_files" ]] || fail "the installer added other files"
installed="$drive_c/$program_files/Tavrilo"
for file in "${files[@]}"; do
    cmp "$stage/$file" "$installed/$file" || fail "$file differs from the build's"
done

mapfile -t link < <(run "the reading of the shortcut" "$read_shortcut" "$shortcut" | tr -d '\r')
echo "Shortcut: target ${link[0]}, working folder ${link[1]}, icon ${link[2]}"
[[ "${link[0]}" == "$folder\\tavrilo.exe" ]] || fail "the shortcut's target"
[[ "${link[1]}" == "$folder" ]] || fail "the shortcut's working folder"
[[ "${link[2]}" == "$folder\\tavrilo.exe,0" ]] || fail "the shortcut's icon"

# The uninstall entry, read once: each start of a Windows program takes long where the
# processor is emulated.
entry=$(run_tool "the query of the uninstall entry" "${reg[@]}" query "$key" | tr -d '\r')
echo "Uninstall entry:"
echo "$entry"
value() {
    sed -n "s/^ *$1 *REG_[A-Z_]* *//p" <<<"$entry"
}
[[ "$(value DisplayName)" == Tavrilo ]] || fail "DisplayName"
[[ "$(value DisplayVersion)" == "$version" ]] || fail "DisplayVersion"
[[ "$(value Publisher)" == "$publisher" ]] || fail "Publisher"
[[ "$(value DisplayIcon)" == "\"$folder\\tavrilo.exe\",0" ]] || fail "DisplayIcon"
[[ "$(value UninstallString)" == "\"$folder\\uninstall.exe\"" ]] || fail "UninstallString"
(($(value EstimatedSize) > 0)) || fail "EstimatedSize"

# The installed program, started in its folder as the shortcut starts it.
run "the use of the installed program" "$drive_program" "${link[0]}" "${link[1]}" ||
    fail "the installed program gave no name"

run "the silent uninstall" "$folder\\uninstall.exe" /S || fail "the silent uninstall exited with $?"
# The uninstaller runs on from a copy of itself in a folder ~nsu*.tmp of the temporary folder,
# which ends when it is done; the installed folder goes before the uninstall entry, the last
# step. In the PID namespace, no other process runs an uninstaller.
uninstalling() {
    [[ -e $installed ]] || pgrep -f '~nsu[^ ]*\.tmp' >/dev/null
}
for ((waited = 0; waited < 900; waited++)); do
    uninstalling || break
    sleep 1
done
! uninstalling || fail "the uninstaller did not end within 900 s"
snapshot removed
diff "$work/before.files" "$work/removed.files" || fail "files left behind or removed"
cmp "$work/before-machine.reg" "$work/removed-machine.reg" || fail "machine registry changed"
diff <(without_menu_files "$work/before-user.reg") <(without_menu_files "$work/removed-user.reg") ||
    fail "user registry changed"
echo "Installed, ran and removed without a trace."

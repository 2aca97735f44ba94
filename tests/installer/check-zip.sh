#!/usr/bin/env bash
# Tries the Windows zip as a user gets it: made by CPack as the package preset makes it, holding
# one folder with what the install rules put (the program, sqlite3.dll and the name database)
# and nothing else; unpacked into a fresh folder
# whose path has a space and a non-ASCII letter; the program started there, with that folder as
# its current folder, as Explorer starts it, and a name drawn in every category and read back
# from the window's own label; closed with exit code 0, the name database unchanged. Then, with
# the name database gone from the folder, a click must show the message of a failed draw.
#
# usage: check-zip.sh WORK CPACK_CONFIG DRIVE_PROGRAM VERSION INSTALLED_FILES WINE...
#   WORK           a folder for the zip, emptied first
#   INSTALLED_FILES  the list of the files that the install rules put, one a line
#   WINE...        the command that runs a Windows program under Wine
# It runs in a Wine session of a fresh prefix (tests/wine-session.sh). The program's window
# needs a display.
set -euo pipefail
work=$1 config=$2 drive_program=$3 version=$4 installed_files=$5
shift 5
wine=("$@")

source "$(dirname "$0")/steps.sh"

rm -rf "$work"
mkdir -p "$work"
cpack --config "$config" -B "$work/cpack" >/dev/null
zip=$work/cpack/Tavrilo-$version.zip
[[ -f $zip ]] || fail "CPack made no $zip"
name=Tavrilo-$version
expected=$(sed "s|^|$name/|" "$installed_files" | sort)
contents=$(cmake -E tar tf "$zip" | sort)
echo "The zip holds:" $contents
[[ $contents == "$expected" ]] || fail "the zip holds other files than the install rules' in $name/"

folder='C:\users\Public\Zoë Tavrilo'
unpacked="$WINEPREFIX/drive_c/users/Public/Zoë Tavrilo"
mkdir "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$zip")
program="$folder\\$name\\tavrilo.exe"
database="$unpacked/$name/tavrilo.db3"
cp "$database" "$work/tavrilo.db3"

run "the use of the unpacked program" "$drive_program" "$program" "$folder\\$name" ||
    fail "the unpacked program did not give a name in every category and end with 0"
cmp "$work/tavrilo.db3" "$database" || fail "the program changed its name database"

rm "$database"
run "the use of the program without its name database" \
    "$drive_program" "$program" "$folder\\$name" --missing-database ||
    fail "without its name database, a click did not show the message of a failed draw"
echo "The zip's program, unpacked, gave a name in every category, and without its name" \
    "database the message of a failed draw."

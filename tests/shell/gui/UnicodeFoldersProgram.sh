#!/usr/bin/env bash
# The real program installed in folders whose names hold letters outside ASCII, one of them
# outside Windows-1252 too, and run by a user whose home folder is named so: the bootstrap file
# beside the program is read (it chooses the INI file), the language modules below the program
# are found and loaded (a Polish one that answers for English gives the window its texts), and
# the settings file is written where the bootstrap file or the default puts it. Without a display the same program ends with status 1, says why on standard error and
# still runs its shutdown, which writes the settings file.
# Usage (inside xvfb-run with a 1280x1024 screen):
#   UnicodeFoldersProgram.sh BUILD-FOLDER TEST-MODULE-FOLDER ARTIFACT-FOLDER
set -u
build=$1
modules=$2
artifacts=$3
rm -rf "$artifacts"
mkdir -p "$artifacts"
. "$(dirname "$0")/ProgramDriver.sh"
stderr_file="$artifacts/install.txt"
pid=""
unset LD_LIBRARY_PATH XDG_CONFIG_HOME

# install FOLDER: the program installed into FOLDER/prefix, the Polish test module below it.
install() {
    prefix="$1/prefix"
    program_folder="$prefix/lib/vexamail/bin"
    cmake --install "$build" --prefix "$prefix" >"$artifacts/install.txt" || fail "install"
    mkdir -p "$program_folder/języki"
    cp -L "$modules/polish.so" "$program_folder/języki/polski.lng" || fail "no Polish module"
}

# run_window FOLDER: starts the installed program with its home in FOLDER, checks that the
# window shows the Polish texts, closes it and checks that both language modules were loaded
# from below the program.
run_window() {
    stderr_file="$1/stderr.txt"
    export VEXA_TEST_LOAD_MARK="$1/marks-ł.txt"
    rm -f "$VEXA_TEST_LOAD_MARK"
    HOME="$home" LD_DEBUG=files start_program "$prefix/bin/vexamail" "$stderr_file"
    window=$(find_window '^VEXA.*technicznej$')
    [ -n "$window" ] || fail "no window appeared in $1"
    [ "$(xdotool getwindowname "$window")" = "VEXA – Wiadomość do pomocy technicznej" ] ||
        fail "caption in $1: $(xdotool getwindowname "$window")"
    sleep 0.5
    import -window "$window" "$1/mail-window.png" 2>/dev/null
    key_into "$window" 100 34 Return
    expect_exit 0
    grep -q -x '+ENU' "$VEXA_TEST_LOAD_MARK" || fail "the Polish module was not loaded in $1"
    grep -qF "calling init: $program_folder/języki/polski.lng" "$stderr_file" ||
        fail "the Polish module was not loaded from below the program in $1"
    grep -qF "calling init: $program_folder/languages/francais.lng" "$stderr_file" ||
        fail "the French module was not loaded from below the program in $1"
    grep -q 'not loaded' "$stderr_file" && fail "a module was refused in $1"
}

# A folder with "ü"; the settings file in its default place, the application data folder of
# the home folder.
folder="$artifacts/Programme für Jürgen"
install "$folder"
home="$folder/home-jürgen"
mkdir -p "$home"
printf '[CONFIGURATION]\r\nUseRegistry=0\r\n' >"$program_folder/vexamail.ini"
run_window "$folder"
[ -f "$home/.config/Vexa.ini" ] || fail "no settings file in $home/.config"

# Folders with letters Windows-1252 lacks; the settings file named by the bootstrap file through
# an environment reference, in a folder that does not exist yet.
folder="$artifacts/Łódź Ωμέγα"
install "$folder"
home="$folder/домашняя-Łukasz"
mkdir -p "$home"
printf '[CONFIGURATION]\r\nUseRegistry=0\r\nIniFileName=%%HOME%%/Ustawienia-ż/vexa-Ω.ini\r\n' \
    >"$program_folder/vexamail.ini"
run_window "$folder"
settings="$home/Ustawienia-ż/vexa-Ω.ini"
[ -f "$settings" ] || fail "no settings file at $settings"
[ ! -e "$home/.config/Vexa.ini" ] || fail "the settings went to the default place"

# No display: the start-up failure goes to standard error, the shutdown steps still run (the
# INI file is written at release) and the status is 1, not a core dump.
rm -f "$settings"
stderr_file="$folder/no-display.txt"
(unset DISPLAY WAYLAND_DISPLAY; HOME="$home" "$prefix/bin/vexamail" 2>"$stderr_file")
status=$?
[ "$status" = 1 ] || fail "without a display: status $status"
grep -q '^vexamail: Cannot open the display\.$' "$stderr_file" ||
    fail "without a display: no message"
grep -q 'terminate called' "$stderr_file" && fail "without a display: terminated"
[ -f "$settings" ] || fail "without a display: the shutdown did not write the settings file"
echo "ok"

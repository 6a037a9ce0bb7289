#!/usr/bin/env bash
# A failure during start-up, before the main window exists, is shown in the platform's message
# box over no window, with the error icon, the application's title and the message with its
# period; once it is confirmed, every shutdown step runs in order and the process ends with 1.
# Usage (inside xvfb-run): WindowsStartupFailure.sh PROGRAM INSPECTOR WINE-PREFIX ARTIFACT-FOLDER
set -u
program=$1
INSPECTOR=$2
WINE_PREFIX_DIR=$3
artifacts=$4
. "$(dirname "$0")/WindowsDriver.sh"

rm -rf "$artifacts"
mkdir -p "$artifacts/program"
cp "$program" "$artifacts/program/vexamail.exe"
log="$artifacts/steps.txt"
export VEXA_TEST_STEP_LOG="Z:$log"
start_wine

start_program "$artifacts/program"
inspect wait "VEXA Mail" 20 || fail "no message box appeared"
shot '^VEXA Mail$' "$artifacts/startup-failure.png"
box=$(inspect window "VEXA Mail")
grep -qxF owner=0 <<<"$box" || fail "the message box has an owner: $box"
controls=$(inspect children "VEXA Mail")
grep -q "	The main window cannot be created\.	" <<<"$controls" || fail "message: $controls"
grep -q '^Button	OK	' <<<"$controls" || fail "no OK button: $controls"
[ "$(grep -c '^Button' <<<"$controls")" = 1 ] || fail "buttons: $controls"
# The error icon: a static picture beside the text.
grep -q '^Static		[0-9]*,[0-9]*,32,32	1	1$' <<<"$controls" || fail "no icon: $controls"
[ ! -s "$log" ] || fail "shutdown began before the failure was confirmed"
inspect keys "VEXA Mail" return
expect_exit 1
expected=$(printf '%s\n' "application windows" "message dialog" "configuration store" \
    "settings update patches" "window placement" "language administration" "data dictionary" \
    "built-in texts")
[ "$(cat "$log")" = "$expected" ] || fail "shutdown steps: $(cat "$log")"
echo "ok: the message box is in $artifacts/startup-failure.png"

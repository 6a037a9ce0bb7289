#!/usr/bin/env bash
# Runs the task dialog tests in a Wine session of their own on the Xvfb display that xvfb-run
# gives them, and takes the pictures they ask for from the X display into the artifact folder.
# Usage (inside xvfb-run): TaskDialogSession.sh WINE-PREFIX ARTIFACT-FOLDER TEST-PROGRAM
set -u
prefix=$1
artifacts=$2
program=$3
session="$(dirname "$0")/../../shell/gui/WindowsSession.sh"
mkdir -p "$artifacts"
rm -f "$artifacts"/*.request
export VEXA_TEST_ARTIFACTS="Z:$artifacts"
"$session" "$prefix" "$program" &
tests=$!
while kill -0 "$tests" 2>/dev/null; do
    for request in "$artifacts"/*.request; do
        [ -e "$request" ] || continue
        import -window root -crop "$(cat "$request")" +repage "${request%.request}.png" 2>/dev/null
        rm -f "$request"
    done
    sleep 0.1
done
wait "$tests"

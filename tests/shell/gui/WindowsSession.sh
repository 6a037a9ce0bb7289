#!/usr/bin/env bash
# Runs a Windows program in a Wine session of its own on the Xvfb display that xvfb-run gives
# it, and ends with the program's status.
# Usage (inside xvfb-run): WindowsSession.sh WINE-PREFIX PROGRAM [ARGUMENTS...]
set -u
WINE_PREFIX_DIR=$1
shift
INSPECTOR=
. "$(dirname "$0")/WindowsDriver.sh"
start_wine
"$wine" "$@"

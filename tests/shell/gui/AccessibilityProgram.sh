#!/usr/bin/env bash
# The real program under Xvfb as a screen reader reads it: an accessibility bus and its registry
# of our own on a private session bus, and AccessibleWindow.py reading the program over AT-SPI.
# With a mail library that fails, the send button is clickable and its click shows the error
# dialog, which is read and closed; without a mail library the send button is greyed. Each run
# ends with the window's OK button, clicked through AT-SPI, and the program exits 0 without a
# GTK warning.
# Usage (inside xvfb-run with a 1280x1024 screen, and dbus-run-session):
#   AccessibilityProgram.sh PROGRAM RECORDING-MAIL-LIBRARY ARTIFACT-FOLDER
set -u
program=$1
provider=$2
artifacts=$3
reader="$(dirname "$0")/AccessibleWindow.py"
rm -rf "$artifacts"
mkdir -p "$artifacts/mail-library" "$artifacts/alone"
. "$(dirname "$0")/ProgramDriver.sh"
stderr_file="$artifacts/bus-stderr.txt"
pid=""
# Debian's interpreter, which has the GObject bindings that pyatspi needs.
python=/usr/bin/python3

# The accessibility bus is announced on the display; the registry joins it there.
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$stderr_file" &
launcher=$!
registry=""
trap 'kill $registry $launcher 2>/dev/null' EXIT
for _ in $(seq 200); do
    bus=$(xprop -root AT_SPI_BUS 2>/dev/null | sed -n 's/^AT_SPI_BUS(STRING) = "\(.*\)"$/\1/p')
    [ -n "$bus" ] && break
    sleep 0.05
done
[ -n "$bus" ] || fail "no accessibility bus"
/usr/libexec/at-spi2-registryd 2>>"$stderr_file" &
registry=$!
registered() {
    dbus-send --bus="$bus" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry 2>/dev/null |
        grep -q 'boolean true'
}
for _ in $(seq 200); do
    registered && break
    sleep 0.05
done
registered || fail "the registry did not start"

# read_program SEND-BUTTON STDERR-FILE: starts the program, reads it, and expects it to end.
read_program() {
    start_program "$program" "$2"
    "$python" "$reader" "$pid" "$1" || fail "read with the send button $1"
    expect_exit 0
}

cp "$provider" "$artifacts/mail-library/libmapi32.so"
export VEXA_TEST_MAPI_RECORD="$artifacts/mail-record.txt"
export VEXA_TEST_MAPI_STATUS=2
export LD_LIBRARY_PATH="$artifacts/mail-library"
read_program enabled "$artifacts/enabled-stderr.txt"
grep -q '^subject=Request to VEXA support$' "$VEXA_TEST_MAPI_RECORD" ||
    fail "the click did not reach the mail library"

# The program alone in a folder: no mail library where it looks.
cp "$program" "$artifacts/alone/"
program="$artifacts/alone/$(basename "$program")"
unset LD_LIBRARY_PATH
read_program greyed "$artifacts/greyed-stderr.txt"
echo "ok: read with the send button clickable and greyed"

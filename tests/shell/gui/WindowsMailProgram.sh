#!/usr/bin/env bash
# The real Windows program in a Wine session of its own: its window appears with the English
# caption and every control at its designed bounds, stacked in reading order; a screen reader
# finds each field read-only and named by its header, the headers as text, the send button named
# by its hint and the window by its caption; the send button is greyed without a mail
# library and enabled with one; a click hands the message to the recording MAPI32.DLL beside the
# program; a failing library brings up the dialog "Error" (the task dialog, Wine having themes
# on) with its icon, the message and one OK button, which a screen reader reads in that order
# under the dialog's title; Enter closes it and the window stays and is enabled again; Enter on
# the addressee field then ends the program with status 0. Screenshots of the window and the dialog are kept.
# Usage (inside xvfb-run with a 1280x1024 screen):
#   WindowsMailProgram.sh PROGRAM INSPECTOR RECORDING-MAIL-LIBRARY WINE-PREFIX ARTIFACT-FOLDER
set -u
program=$1
INSPECTOR=$2
provider=$3
WINE_PREFIX_DIR=$4
artifacts=$5
. "$(dirname "$0")/WindowsDriver.sh"

rm -rf "$artifacts"
mkdir -p "$artifacts/without-library" "$artifacts/with-library"
cp "$program" "$artifacts/without-library/vexamail.exe"
cp "$program" "$artifacts/with-library/vexamail.exe"
cp "$provider" "$artifacts/with-library/MAPI32.DLL"
record="$artifacts/mail-record.txt"
export VEXA_TEST_MAPI_RECORD="Z:$record"
start_wine

title='Message to support'
send_x=26 send_y=268 # the middle of the send button, in the client area

# Without a mail library the send button is greyed; Enter in the addressee field ends the program.
start_program "$artifacts/without-library"
inspect wait "$title" 20 || fail "no window appeared without a mail library"
inspect children "$title" | grep -q "^VexaDrawn	Send the message with your own e-mail program	8,250,36,36	0	1$" ||
    fail "send button not greyed: $(inspect children "$title")"
inspect keys "$title" return
expect_exit 0

# With the recording library.
start_program "$artifacts/with-library"
inspect wait "$title" 20 || fail "no window appeared"
[ "$(inspect client "$title")" = "554 290" ] || fail "client area $(inspect client "$title")"
window=$(inspect window "$title")
for expected in "caption=VEXA – Message to support" sizeable=1 minimize=1 maximize=1 sysmenu=1 \
    appwindow=1 owner=0 "bounds=359,353,562,317"; do
    grep -qxF "$expected" <<<"$window" || fail "window lacks $expected: $window"
done
# Every control at its designed bounds (in the client area; the panels' border is one pixel), the
# drawn ones with their name as window text, stacked in reading order.
children=$(inspect children "$title")
[ "$(grep -v '^Edit	Dear' <<<"$children")" = "$(cat <<'TABLE'
VexaDrawn	Recipient	0,0,554,17	1	1
VexaPanel		0,17,554,41	1	1
Edit	support@brenik.example	9,24,537,21	1	1
VexaDrawn	Subject	0,58,554,17	1	1
VexaPanel		0,75,554,41	1	1
Edit	Request to VEXA support	9,82,537,21	1	1
VexaDrawn	Message	0,116,554,17	1	1
VexaPanel		0,133,554,116	1	1
VexaPanel		0,249,554,41	1	1
VexaDrawn	Send the message with your own e-mail program	8,250,36,36	1	1
Button	OK	232,255,90,25	1	1
TABLE
)" ] || fail "controls: $children"
# The send button's hint is the one tool of a tooltip.
[ "$(inspect tools "$title")" = 1 ] || fail "tooltip tools: $(inspect tools "$title")"
grep -q '^Edit	Dear VEXA support team,\\r\\n.*	9,134,537,111	1	1$' <<<"$children" ||
    fail "body field: $children"

# What a screen reader finds through MSAA, in reading order: each field read-only and named by
# its header, the headers as text (their rules no object of their own), the picture button named
# by its hint, the window by its caption.
accessible=$(inspect accessible "$title")
[ "$accessible" = "$(cat <<'TREE'
client	VEXA – Message to support	
  statictext	Recipient	
  client		
    text	Recipient	readonly
  statictext	Subject	
  client		
    text	Subject	readonly
  statictext	Message	
  client		
    text	Message	readonly
  client		
    pushbutton	Send the message with your own e-mail program	
    pushbutton	OK	
TREE
)" ] || fail "accessible objects: $accessible"

shot "$title" "$artifacts/mail-window.png"
infobk=$(inspect syscolor 24)
shadow=$(inspect syscolor 16)
face=$(inspect syscolor 15)
for point in "400 34" "400 92" "400 200"; do
    [ "$(pixel "$artifacts/mail-window.png" $point)" = "$infobk" ] ||
        fail "field at $point not in the tooltip colour $infobk"
done
[ "$(pixel "$artifacts/mail-window.png" 300 17)" = "$shadow" ] || fail "panel border"
rule=$(convert "$artifacts/mail-window.png" -crop 1x17+300+0 +repage txt:- | grep -c "${shadow#srgb}")
[ "$rule" -ge 1 ] || fail "no rule in the addressee header"
[ "$(pixel "$artifacts/mail-window.png" 150 270)" = "$face" ] || fail "button bar"

# The tab key cycles addressee, subject, body and OK; the send button takes no focus.
[ "$(inspect focus "$title")" = "Edit	support@brenik.example" ] || fail "first focus"
for expected in "Edit	Request to VEXA support" "Edit	Dear VEXA*" "Button	OK" \
    "Edit	support@brenik.example"; do
    inspect keys "$title" tab
    # shellcheck disable=SC2053
    [[ "$(inspect focus "$title")" == $expected ]] || fail "after tab: $(inspect focus "$title")"
done
# Enter in the body does nothing.
inspect keys "$title" shift+tab shift+tab return
[[ "$(inspect focus "$title")" == "Edit	Dear VEXA"* ]] || fail "focus left the body"
inspect wait "$title" 1 || fail "Enter in the body closed the window"

# The send button hands the message over; the window stays.
rm -f "$record"
inspect click "$title" "$send_x" "$send_y"
for _ in $(seq 200); do
    grep -q '^files=' "$record" 2>/dev/null && break
    sleep 0.05
done
grep -q '^files=' "$record" 2>/dev/null || fail "the mail library was not called"
for expected in "session=0 parent=set flags=9 reserved=0" "subject=Request to VEXA support" \
    "type=(null)" "sender=(none)" "recipients=1" "recipient.class=1" \
    "name=support@brenik.example" "address=SMTP:support@brenik.example" "files=0"; do
    grep -qxF "$expected" "$record" || fail "handed over without '$expected'"
done
grep -q '^body=.\+' "$record" || fail "handed over without a body"
inspect gone "Error" 0 || fail "an error was shown"
inspect keys "$title" shift+tab return
expect_exit 0

# The library fails: the error dialog.
export VEXA_TEST_MAPI_STATUS=2
start_program "$artifacts/with-library"
inspect wait "$title" 20 || fail "no window appeared"
inspect click "$title" "$send_x" "$send_y"
inspect wait Error 10 || fail "no error dialog appeared"
sleep 0.5
shot '^Error$' "$artifacts/error-dialog.png"
dialog=$(inspect window Error)
for expected in caption=Error dialogframe=1 sizeable=0 owner=1 enabled=1; do
    grep -qxF "$expected" <<<"$dialog" || fail "dialog lacks $expected: $dialog"
done
grep -qxF "enabled=0" <<<"$(inspect window "$title")" || fail "the window is not disabled"
controls=$(inspect children Error)
[ "$(grep -c '^Button' <<<"$controls")" = 1 ] || fail "buttons: $controls"
grep -q '^Button	OK	' <<<"$controls" || fail "no OK button: $controls"
grep -q '^Static		[0-9]*,[0-9]*,32,32	1	1$' <<<"$controls" || fail "no icon: $controls"
grep -q '^Static	E-Mail not sended (Status code 2)\.	' <<<"$controls" || fail "message: $controls"
# Read by a screen reader: named by its title, then the message and the button, in this order.
# The task dialog is Wine's own, whose roles are Wine's ("client" for each).
objects=$(inspect accessible Error)
[ "$(head -1 <<<"$objects" | cut -f2)" = Error ] || fail "dialog name: $objects"
[ "$(sed -n 's/^  [a-z0-9]*	\([^	]\+\)	.*/\1/p' <<<"$objects")" = "$(printf '%s\n' \
    "E-Mail not sended (Status code 2)." OK)" ] || fail "dialog objects: $objects"
inspect keys Error return
inspect gone Error 10 || fail "Enter did not close the dialog"
inspect wait "$title" 1 || fail "the window closed with the dialog"
grep -qxF "enabled=1" <<<"$(inspect window "$title")" || fail "the window stays disabled"
inspect keys "$title" shift+tab return
expect_exit 0
echo "ok: screenshots in $artifacts"

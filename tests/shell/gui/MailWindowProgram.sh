#!/usr/bin/env bash
# The real program under Xvfb: its window appears with the English caption, centred, in the
# designed layout; Enter in the addressee field closes it and the program exits 0 through its
# whole shutdown, without a GTK warning. Keeps a screenshot in the artifact folder.
# With a SCALE, the screen scales windows by it (GDK_SCALE, as on a high-resolution screen): the
# window and everything in it take SCALE by SCALE pixels for each pixel of the design.
# Usage (inside xvfb-run with a 1280x1024 screen):
#   MailWindowProgram.sh PROGRAM ARTIFACT-FOLDER [SCALE]
set -u
program=$1
artifacts=$2
s=${3:-1}
mkdir -p "$artifacts"
if [ "$s" = 1 ]; then
    stderr="$artifacts/stderr.txt"
    shot="$artifacts/mail-window.png"
else
    export GDK_SCALE=$s
    stderr="$artifacts/stderr-scale$s.txt"
    shot="$artifacts/mail-window-scale$s.png"
fi

. "$(dirname "$0")/ProgramDriver.sh"
start_program "$program" "$stderr"
window=$(find_window '^VEXA.*Message to support$')
[ -n "$window" ] || fail "no window appeared"
[ "$(xdotool getwindowname "$window")" = "VEXA – Message to support" ] || fail "caption"
eval "$(xdotool getwindowgeometry --shell "$window")"
# Sizes and places in the design, centred in the screen as the window system measures it.
[ "$WIDTH" = $((554 * s)) ] && [ "$HEIGHT" = $((290 * s)) ] || fail "client area ${WIDTH}x${HEIGHT}"
[ "$X" = $(((1280 / s - 554) / 2 * s)) ] && [ "$Y" = $(((1024 / s - 290) / 2 * s)) ] ||
    fail "not centred: $X,$Y"

# pixel X Y: the colour at a point of the design.
pixel() { convert "$shot" -format "%[pixel:p{$(($1 * s)),$(($2 * s))}]" info: 2>/dev/null; }
# crop W H X Y: a rectangle of the design, as geometry of the screenshot.
crop() { echo "$(($1 * s))x$(($2 * s))+$(($3 * s))+$(($4 * s))"; }
# Fraction of a rectangle in the tooltip background colour.
tooltip_share() {
    convert "$shot" -crop "$(crop "$@")" +repage -fill black +opaque "srgb(255,255,225)" \
        -fill white -opaque "srgb(255,255,225)" -format "%[fx:mean]" info:
}
# The window is drawn when the addressee field shows its background.
for _ in $(seq 100); do
    import -window "$window" "$shot" 2>/dev/null
    [ "$(pixel 400 34)" = "srgb(255,255,225)" ] && break
    sleep 0.05
done
[ "$(pixel 400 34)" = "srgb(255,255,225)" ] || fail "addressee field not drawn: $(pixel 400 34)"
[ "$(pixel 400 92)" = "srgb(255,255,225)" ] || fail "subject field: $(pixel 400 92)"
awk "BEGIN { exit !($(tooltip_share 480 100 20 140) > 0.6) }" || fail "body field"
# Panels: flat border in the button-shadow colour at the panel's edge.
[ "$(pixel 300 17)" = "srgb(160,160,160)" ] || fail "addressee panel border: $(pixel 300 17)"
# Headers: the etched rule, shadow above highlight, right of the caption.
rule=$(convert "$shot" -crop "$(crop 1 17 300 0)" +repage txt:- | grep -c 'srgb(160,160,160)')
[ "$rule" -ge 1 ] || fail "no rule in the addressee header"
# The button bar: the background colour between the send button and OK.
[ "$(pixel 150 270)" = "srgb(240,240,240)" ] || fail "button bar: $(pixel 150 270)"

key_into "$window" $((100 * s)) $((34 * s)) Return
expect_exit 0
echo "ok: screenshot in $shot"

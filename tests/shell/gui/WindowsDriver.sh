# Shared by the scripts that drive the real Windows program under Wine on Xvfb; sourced, not run.
# Wine creates windows only when its server was started with DISPLAY set, so these scripts run a
# prefix and a server of their own on the Xvfb display that xvfb-run gives them.
# Expects: INSPECTOR (the Win32 inspector program), WINE_PREFIX_DIR (a folder kept between runs,
# so that the prefix is made once).

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
export WINEPREFIX="$WINE_PREFIX_DIR" WINEDEBUG=-all
# Wine's own mail library is off: the program finds the one beside it, or none.
export WINEDLLOVERRIDES="mapi32=n;mscoree,mshtml="

start_wine() {
    mkdir -p "$WINEPREFIX"
    setsid "$wineserver" -p </dev/null >/dev/null 2>&1
    setsid "$wine" wineboot -i </dev/null >/dev/null 2>&1
    trap stop_wine EXIT
}
stop_wine() {
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    "$wineserver" -k >/dev/null 2>&1 || true
}

fail() {
    echo "FAIL: $*"
    exit 1
}

inspect() { "$wine" "$INSPECTOR" "$@" </dev/null 2>/dev/null | tr -d '\r'; }

# start_program FOLDER: starts the program copied into that folder and sets $pid.
start_program() {
    (cd "$1" && exec "$wine" ./vexamail.exe </dev/null >/dev/null 2>&1) &
    pid=$!
}

# expect_exit STATUS: waits up to ten seconds for the program to end with that status.
expect_exit() {
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end"
    wait "$pid"
    local status=$?
    pid=
    [ "$status" = "$1" ] || fail "exit status $status"
}

# shot TITLE-REGEX FILE: a screenshot of the window from the X display.
shot() {
    local window
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$window" ] && import -window "$window" "$2" 2>/dev/null
}

pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info: 2>/dev/null | tr -d ' '; }

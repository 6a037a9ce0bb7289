#!/usr/bin/env bash
# The program of the package unpacked into a folder of its own, started through the package's
# usr/bin/vexamail link: it shows its window and ends as the one in the build folder does, loads
# its language modules from its real folder below usr/lib/vexamail, and its mail library from
# the package's private folder through its run path.
# Usage (inside xvfb-run with a 1280x1024 screen):
#   PackageProgram.sh PACKAGE-FOLDER VERSION MAIL-WINDOW-SCRIPT
set -u
folder=$1
version=$2
mail_window=$3
deb="$folder/vexamail_${version}_$(dpkg --print-architecture).deb"
artifacts="$folder/program"
root="$artifacts/root"
fail() {
    echo "FAIL: $*"
    exit 1
}
[ -f "$deb" ] || fail "no package $deb"
rm -rf "$artifacts"
mkdir -p "$artifacts"
dpkg-deb -x "$deb" "$root" || fail "cannot unpack"

# The loader reports every library it initialises, with the path it found it under.
unset LD_LIBRARY_PATH
program="$artifacts/vexamail-traced"
printf '#!/bin/sh\nLD_DEBUG=files exec "%s" "$@"\n' "$root/usr/bin/vexamail" >"$program"
chmod +x "$program"
"$mail_window" "$program" "$artifacts" || fail "the program of the package"
stderr="$artifacts/stderr.txt"
grep -qF "calling init: $root/usr/lib/vexamail/bin/languages/francais.lng" "$stderr" ||
    fail "the French module was not loaded from the program's folder"
grep -q 'not loaded' "$stderr" && fail "a module was refused"
loaded=$(sed -n 's/.*calling init: \(.*libmapi32\.so\)$/\1/p' "$stderr" | head -1)
[ -n "$loaded" ] || fail "the program did not load a mail library"
[ "$(realpath "$loaded")" = "$(realpath "$root/usr/lib/vexamail/mapi/libmapi32.so")" ] ||
    fail "the mail library came from $loaded"
echo "ok: screenshot in $artifacts/mail-window.png"

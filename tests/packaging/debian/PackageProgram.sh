#!/usr/bin/env bash
# The program of the package unpacked into a folder of its own, started through the package's
# usr/bin/vexamail link: it shows its window and ends as the one in the build folder does, loads
# its language modules from its real folder below usr/lib/vexamail, and its mail library from
# the package's private folder through its run path.
# Usage (inside xvfb-run with a 1280x1024 screen):
#   PackageProgram.sh PACKAGE-FOLDER VERSION INSTALLED-LAYOUT-SCRIPT
set -u
folder=$1
version=$2
installed_layout=$3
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
. "$installed_layout"
run_installed_program "$root/usr/bin/vexamail" "$root/usr/lib/vexamail/bin" \
    "$root/usr/lib/vexamail/mapi" "$artifacts"
echo "ok: screenshot in $artifacts/mail-window.png"

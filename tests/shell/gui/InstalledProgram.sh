#!/usr/bin/env bash
# The program as installed: in a folder of its own with its language modules below it, started
# through a relative link in bin/, the mail library in a private folder beside the program's that
# the module scan does not reach. The menu entry and the software centre's description are valid
# and name the installed program and its icon; the program started through the link finds its
# modules in its real folder and the installed mail library through its run path, shows its
# window and ends as the one in the build folder does; a language module put into the mail
# library's folder is never loaded.
# Usage (inside xvfb-run with a 1280x1024 screen):
#   InstalledProgram.sh BUILD-FOLDER TEST-MODULE-FOLDER ARTIFACT-FOLDER
set -u
build=$1
modules=$2
artifacts=$3
prefix="$artifacts/prefix"
rm -rf "$artifacts"
mkdir -p "$artifacts"
fail() {
    echo "FAIL: $*"
    exit 1
}

program_folder="$prefix/lib/vexamail/bin"
mail_folder="$prefix/lib/vexamail/mapi"
cmake --install "$build" --prefix "$prefix" >"$artifacts/install.txt" || fail "install"
for file in lib/vexamail/bin/vexamail lib/vexamail/bin/languages/francais.lng \
    lib/vexamail/bin/languages/catalog.lng lib/vexamail/mapi/libmapi32.so \
    share/applications/vexamail.desktop share/icons/hicolor/scalable/apps/vexamail.svg \
    share/man/man1/vexamail.1.gz share/doc/vexamail/copyright; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ "$(readlink "$prefix/bin/vexamail")" = ../lib/vexamail/bin/vexamail ] ||
    fail "bin/vexamail is no relative link to the program: $(ls -l "$prefix/bin/vexamail")"
[ "$(ls "$prefix/bin")" = vexamail ] || fail "more than the link in bin/: $(ls "$prefix/bin")"
case "$(realpath "$mail_folder")/" in
"$(realpath "$program_folder")"/*) fail "the mail library lies below the program's folder" ;;
esac
entry="$prefix/share/applications/vexamail.desktop"
desktop-file-validate "$entry" || fail "the menu entry is not valid"
grep -qx 'Exec=vexamail' "$entry" || fail "the entry does not start the program"
grep -qx 'Icon=vexamail' "$entry" || fail "the entry does not name the icon"
grep -qx 'Name=VEXA Mail' "$entry" || fail "the entry does not carry the product name"
metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
[ -f "${metainfo[0]}" ] || fail "no software centre description"
appstreamcli validate --no-net "${metainfo[0]}" || fail "the description is not valid"
grep -qF '<launchable type="desktop-id">vexamail.desktop</launchable>' "${metainfo[0]}" ||
    fail "the description does not name the menu entry"
readelf -d "$program_folder/vexamail" | grep -qF 'Library runpath: [$ORIGIN/../mapi]' ||
    fail "the installed program's run path does not name the mail library's folder"

# A language module in the mail library's folder, which only a scan of the wrong folder finds.
cp -L "$modules/english.so" "$mail_folder/english.lng" || fail "no test module"
export VEXA_TEST_LOAD_MARK="$artifacts/marks.txt"

# The loader reports every library it initialises: the modules must come from the program's real
# folder, the mail library from its own.
. "$(dirname "$0")/InstalledLayout.sh"
run_installed_program "$prefix/bin/vexamail" "$program_folder" "$mail_folder" "$artifacts"
stderr="$artifacts/stderr.txt"
grep -qF "$mail_folder/english.lng" "$stderr" && fail "the scan reached the mail library's folder"
[ -e "$VEXA_TEST_LOAD_MARK" ] &&
    fail "a module in the mail library's folder ran: $(cat "$VEXA_TEST_LOAD_MARK")"
echo "ok"

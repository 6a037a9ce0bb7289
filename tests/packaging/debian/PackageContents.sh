#!/usr/bin/env bash
# What the package holds and says of itself: its control fields (name, version, architecture,
# the dependencies that dpkg-shlibdeps found and xdg-utils), exactly the program's files with
# their owners and modes, bin/vexamail a relative link into the program's folder, no maintainer
# scripts, stripped binaries that still carry their version, the documents Debian asks for, and
# a menu entry and a software centre description that their validators accept and that name the
# files the package holds.
# Usage: PackageContents.sh PACKAGE-FOLDER VERSION PROJECT-VERSION APPSTREAM-ID
set -u
folder=$1
version=$2
project_version=$3
appstream_id=$4
architecture=$(dpkg --print-architecture)
deb="$folder/vexamail_${version}_${architecture}.deb"
root="$folder/contents"
fail() {
    echo "FAIL: $*"
    exit 1
}
[ -f "$deb" ] || fail "no package $deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vexamail ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$architecture" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = mail ] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] ||
    fail "Maintainer: $(field Maintainer)"
[[ "$(field Homepage)" == https://* ]] || fail "Homepage: $(field Homepage)"
[ -n "$(field Description | head -1)" ] || fail "no synopsis"
[ "$(field Description | wc -l)" -gt 2 ] || fail "no long description"
depends=", $(field Depends),"
for dependency in 'xdg-utils' 'libgtk-3-0 \(>= [^)]+\)' 'libc6 \(>= [^)]+\)' 'libicu[0-9]+ '; do
    [[ $depends =~ ,\ ${dependency} ]] || fail "Depends lacks $dependency: $depends"
done
[[ $depends == *", ,"* ]] && fail "an empty dependency: $depends"

# Every member with its mode, owner and link target; directories as well, so that nothing else
# (a test program, a tool, a static library) slips in.
listing=$(dpkg-deb -c "$deb" | awk '{ print $1, $2, $6, $7, $8 }' | sed 's/ *$//' | sort)
expected=$(sort <<EOT
drwxr-xr-x root/root ./usr/
drwxr-xr-x root/root ./usr/bin/
lrwxrwxrwx root/root ./usr/bin/vexamail -> ../lib/vexamail/bin/vexamail
drwxr-xr-x root/root ./usr/lib/
drwxr-xr-x root/root ./usr/lib/vexamail/
drwxr-xr-x root/root ./usr/lib/vexamail/bin/
-rwxr-xr-x root/root ./usr/lib/vexamail/bin/vexamail
drwxr-xr-x root/root ./usr/lib/vexamail/bin/languages/
-rw-r--r-- root/root ./usr/lib/vexamail/bin/languages/catalog.lng
-rw-r--r-- root/root ./usr/lib/vexamail/bin/languages/francais.lng
drwxr-xr-x root/root ./usr/lib/vexamail/mapi/
-rw-r--r-- root/root ./usr/lib/vexamail/mapi/libmapi32.so
drwxr-xr-x root/root ./usr/share/
drwxr-xr-x root/root ./usr/share/applications/
-rw-r--r-- root/root ./usr/share/applications/vexamail.desktop
drwxr-xr-x root/root ./usr/share/doc/
drwxr-xr-x root/root ./usr/share/doc/vexamail/
-rw-r--r-- root/root ./usr/share/doc/vexamail/changelog.Debian.gz
-rw-r--r-- root/root ./usr/share/doc/vexamail/copyright
drwxr-xr-x root/root ./usr/share/icons/
drwxr-xr-x root/root ./usr/share/icons/hicolor/
drwxr-xr-x root/root ./usr/share/icons/hicolor/scalable/
drwxr-xr-x root/root ./usr/share/icons/hicolor/scalable/apps/
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/vexamail.svg
drwxr-xr-x root/root ./usr/share/lintian/
drwxr-xr-x root/root ./usr/share/lintian/overrides/
-rw-r--r-- root/root ./usr/share/lintian/overrides/vexamail
drwxr-xr-x root/root ./usr/share/man/
drwxr-xr-x root/root ./usr/share/man/man1/
-rw-r--r-- root/root ./usr/share/man/man1/vexamail.1.gz
drwxr-xr-x root/root ./usr/share/metainfo/
-rw-r--r-- root/root ./usr/share/metainfo/$appstream_id.metainfo.xml
EOT
)
if [ "$listing" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$listing")
    fail "the package holds other files than the program's (< expected, > found)"
fi
[ "$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sort | tr '\n' ' ')" = "./control ./md5sums " ] ||
    fail "control members: $(dpkg-deb --ctrl-tarfile "$deb" | tar -t)"

rm -rf "$root"
dpkg-deb -x "$deb" "$root" || fail "cannot unpack"
sums=$(dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./md5sums) || fail "no checksums"
(cd "$root" && md5sum -c --quiet <<<"$sums") || fail "the checksums do not match the files"
for binary in usr/lib/vexamail/bin/vexamail usr/lib/vexamail/bin/languages/francais.lng \
    usr/lib/vexamail/bin/languages/catalog.lng usr/lib/vexamail/mapi/libmapi32.so; do
    file -b "$root/$binary" | grep -q ', stripped' || fail "not stripped: $binary"
done
readelf -p .note.vexa.version "$root/usr/lib/vexamail/bin/vexamail" |
    grep -A1 'FileVersion$' | grep -q "\] *${project_version//./\\.}$" ||
    fail "the program lost its version"

gzip -t "$root/usr/share/doc/vexamail/changelog.Debian.gz" || fail "the changelog is no gzip file"
[ "$(zcat "$root/usr/share/doc/vexamail/changelog.Debian.gz" | head -1)" = \
    "vexamail ($version) unstable; urgency=medium" ] || fail "the changelog names another version"
grep -q '^Copyright: .*[0-9]\{4\}' "$root/usr/share/doc/vexamail/copyright" ||
    fail "no copyright notice"

entry="$root/usr/share/applications/vexamail.desktop"
metainfo="$root/usr/share/metainfo/$appstream_id.metainfo.xml"
desktop-file-validate "$entry" || fail "the menu entry is not valid"
appstreamcli validate --no-net "$metainfo" || fail "the software centre description is not valid"
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -L "$root/usr/bin/$program" ] || fail "the entry starts '$program', which the package lacks"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon '$icon'"
grep -qF "<id>$appstream_id</id>" "$metainfo" || fail "the description has another id"
grep -qF '<launchable type="desktop-id">vexamail.desktop</launchable>' "$metainfo" ||
    fail "the description does not launch the menu entry"
grep -qE "<release version=\"${project_version//./\\.}\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"/>" \
    "$metainfo" || fail "the description names another release"
grep -qF '<content_rating type="oars-1.1"/>' "$metainfo" || fail "no content rating"
grep -qE '<image>https://[^<]+</image>' "$metainfo" || fail "no screenshot address"
echo "ok"

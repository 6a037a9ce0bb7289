#!/usr/bin/env bash
# Lintian finds no error in the package, and each finding the package overrides, with its reason,
# is still one it makes.
# Usage: PackageLintian.sh PACKAGE-FOLDER VERSION
set -u
folder=$1
version=$2
deb="$folder/vexamail_${version}_$(dpkg --print-architecture).deb"
report="$folder/lintian.txt"
fail() {
    echo "FAIL: $*"
    exit 1
}

[ -f "$deb" ] || fail "no package $deb"
lintian --fail-on error --show-overrides "$deb" >"$report" 2>&1
status=$?
cat "$report"
grep -q '^E: ' "$report" && fail "lintian reports errors"
[ "$status" = 0 ] || fail "lintian ended with status $status"
overrides=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/lintian/overrides/vexamail) ||
    fail "no lintian overrides in the package"
[ -n "$(grep -v '^#' <<<"$overrides")" ] || fail "the overrides file is empty"
while read -r override; do
    [[ -z $override || $override == \#* ]] && continue
    grep -qxF "O: $override" "$report" || fail "lintian no longer finds: $override"
done <<<"$overrides"
echo "ok"

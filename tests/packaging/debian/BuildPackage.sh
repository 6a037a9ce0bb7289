#!/usr/bin/env bash
# Makes the Debian package of the build with CPack, as the package target does, into a folder of
# its own: one file named after the package, its version and this machine's architecture.
# Usage: BuildPackage.sh CPACK CPACK-CONFIG FOLDER VERSION
set -u
cpack=$1
config=$2
folder=$3
version=$4
fail() {
    echo "FAIL: $*"
    exit 1
}

rm -rf "$folder"
mkdir -p "$folder"
"$cpack" --config "$config" -B "$folder" >"$folder/cpack.txt" 2>&1 ||
    fail "cpack: $(cat "$folder/cpack.txt")"
made=$(cd "$folder" && ls -- *.deb 2>/dev/null)
expected="vexamail_${version}_$(dpkg --print-architecture).deb"
[ "$made" = "$expected" ] || fail "made '$made', not $expected"
echo "ok: $folder/$expected"

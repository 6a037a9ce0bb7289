#!/usr/bin/env bash
# The installer's database, read with msiinfo: it installs per machine the program and the two
# language modules, and nothing else, in the product's folder below the Program Files folder of
# its architecture, with a Start-menu shortcut to the program; it carries the product's name,
# manufacturer and version; an installed package of an older or the same version is replaced,
# one of a newer version refuses the installation with a message.
# Usage: MsiTables.sh MSI ARCH(x86|x64) PRODUCT-NAME MANUFACTURER VERSION SHORTCUT-NAME
set -u
msi=$1
arch=$2
product=$3
manufacturer=$4
version=$5
shortcut_name=$6
fail() {
    echo "FAIL: $*"
    exit 1
}
# table NAME: the rows of a table, tab-separated, without the three lines of its header.
table() { msiinfo export "$msi" "$1" | tr -d '\r' | tail -n +4; }
# column TABLE-ROWS KEY N: column N of the row whose first column is KEY.
column() { awk -F'\t' -v key="$2" -v n="$3" '$1 == key { print $n }' <<<"$1"; }
property() { column "$(table Property)" "$1" 2; }

[ -f "$msi" ] || fail "no installer at $msi"
case $arch in
x64) program_files=ProgramFiles64Folder template='x64;1033' bitness=256 ;;
x86) program_files=ProgramFilesFolder template='Intel;1033' bitness=0 ;;
*) fail "unknown architecture $arch" ;;
esac
folder="$program_files/$manufacturer/$product"

summary=$(msiinfo suminfo "$msi") || fail "not an installer database"
grep -qxF "Template: $template" <<<"$summary" || fail "platform: $summary"
for expected in "ProductName=$product" "Manufacturer=$manufacturer" "ProductVersion=$version" \
    ALLUSERS=1; do
    [ "$(property "${expected%%=*}")" = "${expected#*=}" ] ||
        fail "property $expected: $(table Property)"
done
upgrade_code=$(property UpgradeCode)
[[ $upgrade_code =~ ^\{[0-9A-Fa-f-]{36}\}$ ]] || fail "upgrade code $upgrade_code"
[ "$(property ProductCode)" != "$upgrade_code" ] || fail "the product code is the upgrade code"

# Every file with the folder it lands in, from the Directory table's chain of parents.
directories=$(table Directory)
components=$(table Component)
path_of() {
    local id=$1 path="" name
    while [ -n "$id" ] && [ "$id" != TARGETDIR ]; do
        name=$(column "$directories" "$id" 3)
        name=${name#*|} # short|long
        if [ "$name" = . ] || [ -z "$name" ]; then
            name=$id # a folder of the system, which its id names
        fi
        path="$name${path:+/$path}"
        id=$(column "$directories" "$id" 2)
    done
    echo "$path"
}
files=$(table File | while IFS=$'\t' read -r _ component name _; do
    attributes=$(column "$components" "$component" 4)
    [ $((attributes & 256)) = "$bitness" ] || echo "component $component: attributes $attributes"
    echo "$(path_of "$(column "$components" "$component" 3)")/${name#*|}"
done | LC_ALL=C sort)
expected=$(printf '%s\n' "$folder/languages/catalog.lng" "$folder/languages/francais.lng" \
    "$folder/vexamail.exe")
[ "$files" = "$expected" ] || fail "files:
$files
expected:
$expected"

# The Start-menu shortcut: to the program's file, started in the program's folder.
shortcut=$(table Shortcut)
[ "$(wc -l <<<"$shortcut")" = 1 ] || fail "shortcuts: $shortcut"
id=${shortcut%%$'\t'*}
program=$(table File | awk -F'\t' '$3 ~ /(^|\|)vexamail\.exe$/ { print $1 }')
[ "$(column "$shortcut" "$id" 2)" = ProgramMenuFolder ] || fail "shortcut elsewhere: $shortcut"
[ "$(column "$shortcut" "$id" 3)" = "$shortcut_name" ] || fail "shortcut name: $shortcut"
[ "$(column "$shortcut" "$id" 5)" = "[#$program]" ] || fail "shortcut target: $shortcut"
[ "$(path_of "$(column "$shortcut" "$id" 12)")" = "$folder" ] || fail "shortcut folder: $shortcut"

# What installing this package does to an installed one of another version, as Windows
# Installer decides it: the upgrade rows a version falls in (three fields compared; attribute
# 256 and 512 include the lower and upper bound) set their property; a row that does not only
# detect (attribute 2) removes the installed product, and a launch condition "NOT PROPERTY"
# refuses the installation. Neither leaves both products installed side by side.
upgrades=$(table Upgrade | tr '\t' '|') # read would join empty columns at tabs
conditions=$(table LaunchCondition)
# compare A B: sets order to -1, 0 or 1.
compare() {
    local -a a b
    IFS=. read -ra a <<<"$1"
    IFS=. read -ra b <<<"$2"
    order=0
    for i in 0 1 2; do
        if ((${a[i]:-0} != ${b[i]:-0})); then
            order=$(((${a[i]:-0} < ${b[i]:-0}) ? -1 : 1))
            return
        fi
    done
}
outcome_for() {
    local installed=$1 code min max attributes property
    while IFS='|' read -r code min max _ attributes _ property; do
        [ "$code" = "${upgrade_code^^}" ] || fail "an upgrade row of another product: $upgrades"
        if [ -n "$min" ]; then
            compare "$installed" "$min"
            ((order > 0 || (order == 0 && attributes & 256))) || continue
        fi
        if [ -n "$max" ]; then
            compare "$installed" "$max"
            ((order < 0 || (order == 0 && attributes & 512))) || continue
        fi
        if ((attributes & 2)); then
            [ -n "$(column "$conditions" "NOT $property" 2)" ] && echo refused
        else
            echo replaced
        fi
    done <<<"$upgrades"
}
IFS=. read -r major minor build <<<"$version"
cases=("0.0.0 replaced" "$version replaced" "$major.$minor.$((build + 1)) refused"
    "$((major + 1)).0.0 refused")
((build > 0)) && cases+=("$major.$minor.$((build - 1)) replaced")
for case in "${cases[@]}"; do
    read -r installed expected <<<"$case"
    [ "$(outcome_for "$installed")" = "$expected" ] ||
        fail "with $installed installed: '$(outcome_for "$installed")', not $expected"
done
grep -qF "	A newer version of [ProductName] is already installed." <<<"$conditions" ||
    fail "the message of a refused downgrade: $conditions"
# The installed product goes before this one installs.
sequence=$(table InstallExecuteSequence | sort -t$'\t' -k3 -n | cut -f1 | paste -sd' ')
removal_first="InstallValidate RemoveExistingProducts InstallInitialize"
[[ $sequence == *"FindRelatedProducts "*"$removal_first"* ]] || fail "sequence: $sequence"
echo "ok"

#!/usr/bin/env bash
# The 64-bit installer in a Wine session of its own, as an administrator and a user meet it:
# - an older version installs, and this one over it: one product registered, the files of this
#   version (the program and both language modules, nothing else: no mail library, no bootstrap
#   file) and a Start-menu shortcut to the program, which carries its icon;
# - the program started through the shortcut shows its window with the installed language
#   modules loaded, and stores nothing;
# - the administrator puts a bootstrap file beside the program; a rebuild of this version
#   replaces the installed one rather than installing beside it, and keeps the file;
# - the older version is then refused with the installer's message and changes nothing;
# - with the bootstrap file the program writes the user's settings file;
# - uninstalling removes the program, the modules, their folders and the shortcut and leaves no
#   product registered, but keeps the bootstrap file and the settings file; installing and
#   uninstalling again, without the bootstrap file, leaves no folder of the product behind.
# Usage (inside xvfb-run with a 1280x1024 screen):
#   WindowsInstaller.sh MSI OLDER-MSI REBUILT-MSI INSPECTOR INSTALLATION-INSPECTOR WINE-PREFIX
#                       ARTIFACT-FOLDER
set -u
msi=$1
older=$2
rebuilt=$3
INSPECTOR=$4
installation=$5
WINE_PREFIX_DIR=$6
artifacts=$7
. "$(dirname "$0")/../../shell/gui/WindowsDriver.sh"
# Wine would otherwise also add the shortcut to the menus of the Linux desktop.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"

rm -rf "$artifacts"
mkdir -p "$artifacts"
start_wine

property() {
    msiinfo export "$1" Property | tr -d '\r' | awk -F'\t' -v name="$2" '$1 == name { print $2 }'
}
product=$(property "$msi" ProductName)
manufacturer=$(property "$msi" Manufacturer)
upgrade_code=$(property "$msi" UpgradeCode)
shortcut_name=$(msiinfo export "$msi" Shortcut | tr -d '\r' | tail -n +4 | cut -f3)
[ -n "$product" ] && [ -n "$manufacturer" ] && [ -n "$upgrade_code" ] && [ -n "$shortcut_name" ] ||
    fail "no product name, manufacturer, upgrade code or shortcut in $msi"
# The files each package ships, to compare the installed ones with.
for package in "$msi" "$rebuilt"; do
    msiextract -C "$artifacts/files-of-$(basename "$package")" "$package" >/dev/null ||
        fail "cannot unpack $package"
done
# same_files MSI: the product's files below Program Files are those MSI ships, besides the
# bootstrap file.
same_files() {
    diff -r -x vexamail.ini "$artifacts/files-of-$(basename "$1")/$manufacturer" "$company" \
        >/dev/null
}

windows_path() { "$wine" winepath -w "$1" </dev/null 2>/dev/null | tr -d '\r'; }
unix_path() { "$wine" winepath -u "$1" </dev/null 2>/dev/null | tr -d '\r'; }
# installer LOG-NAME ARGUMENTS...: msiexec, its log kept in the artifact folder.
installer() {
    local log="$artifacts/msiexec-$1.log"
    shift
    "$wine" msiexec "$@" /l*v "$(windows_path "$log")" </dev/null >/dev/null 2>&1
}
products() { "$wine" "$installation" products "$upgrade_code" </dev/null 2>/dev/null | tr -d '\r'; }
look_at() { "$wine" "$installation" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
# Wine lets go of an ended program's file a moment after the process has ended; an installer
# run meanwhile would find it in use and leave its replacement to a restart.
released() {
    look_at released "$windows_folder\\vexamail.exe" || fail "the ended program holds its file"
}

program_files=$(unix_path 'C:\Program Files')
company="$program_files/$manufacturer"
folder="$company/$product"
windows_folder="C:\\Program Files\\$manufacturer\\$product"
appdata=$(unix_path "$("$wine" cmd /c echo %APPDATA% </dev/null 2>/dev/null | tr -d '\r')")
# Whatever this script removes lies in its own Wine prefix.
for path in "$program_files" "$appdata"; do
    [[ $path == "$WINEPREFIX"/* ]] || fail "a folder outside the Wine prefix: '$path'"
done
settings="$appdata/Vexa.ini"
# A shortcut for every user belongs in the common Start menu; Wine puts it into the user's.
menus=("$(unix_path 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs')"
    "$appdata/Microsoft/Windows/Start Menu/Programs")
shortcuts() {
    local menu
    for menu in "${menus[@]}"; do
        [ -e "$menu/$shortcut_name.lnk" ] && echo "$menu/$shortcut_name.lnk"
    done
}
# The files and folders below Program Files that belong to the product, sorted.
installed() { (cd "$program_files" && find "$manufacturer" 2>/dev/null | LC_ALL=C sort); }

# window_icon TITLE SIZE: the window's icon of that size from the X window's _NET_WM_ICON (width,
# height, then ARGB pixels, for each size), one "R G B A" line a pixel, transparent ones as 0.
window_icon() {
    local window
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    xprop -id "$window" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*=//' |
        tr -d ' \n' | tr ',' '\n' | awk -v size="$2" '
            !width { width = $1; next }
            !height { height = $1; left = width * height; next }
            {
                alpha = int($1 / 16777216) % 256
                red = int($1 / 65536) % 256; green = int($1 / 256) % 256; blue = $1 % 256
                if (width == size && height == size)
                    print alpha ? red " " green " " blue " " alpha : "0 0 0 0"
                if (--left == 0) width = height = 0
            }'
}
# png_pixels FILE: the same for a picture.
png_pixels() {
    convert "$1" -depth 8 rgba:- | od -An -v -tu1 -w4 |
        awk '{ print $4 ? $1 " " $2 " " $3 " " $4 : "0 0 0 0" }'
}

# What an earlier run that stopped half-way left behind.
for code in $(products | cut -f1); do
    installer leftover /x "$code" /qn
done
rm -rf "$company" "$settings"
for menu in "${menus[@]}"; do
    rm -f "$menu/$shortcut_name.lnk"
done

# The older version, then this one over it.
installer older /i "$(windows_path "$older")" /qn || fail "the older version did not install: $?"
expected="$(property "$older" ProductCode)	$(property "$older" ProductVersion)"
[ "$(products)" = "$expected" ] || fail "registered after the older version: $(products)"
installer upgrade /i "$(windows_path "$msi")" /qn ||
    fail "this version did not install over the older: $?"
expected="$(property "$msi" ProductCode)	$(property "$msi" ProductVersion)"
[ "$(products)" = "$expected" ] || fail "registered after the upgrade: $(products)"
expected_tree=$(printf '%s\n' "$manufacturer" "$manufacturer/$product" \
    "$manufacturer/$product/languages" "$manufacturer/$product/languages/catalog.lng" \
    "$manufacturer/$product/languages/francais.lng" "$manufacturer/$product/vexamail.exe")
[ "$(installed)" = "$expected_tree" ] || fail "installed: $(installed)"
same_files "$msi" || fail "the installed files are not those of this version"

# The shortcut: to the program, started in its folder, with the program's icon (the first icon
# of the program file, as the shortcut names no other).
[ "$(shortcuts | wc -l)" = 1 ] || fail "shortcuts: $(shortcuts)"
link=$(look_at shortcut "$(windows_path "$(shortcuts)")") || fail "cannot read the shortcut"
for expected in "target=$windows_folder\\vexamail.exe" "folder=$windows_folder\\" "icon=,0"; do
    grep -qixF "$expected" <<<"$link" || fail "the shortcut lacks $expected: $link"
done
wrestool -x --type=14 --name=1 -o "$artifacts/program.ico" "$folder/vexamail.exe" ||
    fail "the program has no icon 1"
sizes=$(icotool -l "$artifacts/program.ico" | sed -n 's/.* --width=\([0-9]*\) .*/\1/p' |
    sort -n | paste -sd' ')
[ "$sizes" = "16 20 24 32 40 48 64 256" ] || fail "the program's icon sizes: $sizes"
icotool -x -o "$artifacts" "$artifacts/program.ico" || fail "cannot unpack the program's icon"

# The program as a user starts it, through the shortcut: its window, the installed modules
# loaded; the default store writes nothing.
title='Message to support'
("$wine" start /wait "$(windows_path "$(shortcuts)")" </dev/null >/dev/null 2>&1) &
pid=$!
inspect wait "$title" 30 || fail "the installed program showed no window"
grep -qxF "caption=VEXA – $title" <<<"$(inspect window "$title")" ||
    fail "caption: $(inspect window "$title")"
# The window's icons, which the title bar and the taskbar show, are the program's: Wine hands
# them to the X window, which any taskbar of the Linux desktop reads.
for size in 32 16; do
    pixels=$(window_icon "$title" "$size")
    [ "$(wc -l <<<"$pixels")" = $((size * size)) ] || fail "the window has no $size-pixel icon"
    [ "$pixels" = "$(png_pixels "$artifacts/program_"*"_${size}x${size}x32.png")" ] ||
        fail "the window's $size-pixel icon is not the program's"
done
modules=$(inspect modules "$title")
for module in vexamail.exe languages\\francais.lng; do
    grep -qixF "$windows_folder\\$module" <<<"$modules" ||
        fail "not loaded from the installed folder: $module: $modules"
done
shot "$title" "$artifacts/installed-program.png"
inspect keys "$title" return
expect_exit 0
released
[ ! -e "$settings" ] || fail "the default store wrote $settings"

# The administrator chooses the INI store with a bootstrap file beside the program. A rebuild of
# this version, with a product code of its own, then takes this one's place and keeps the file.
bootstrap="$folder/vexamail.ini"
printf '[CONFIGURATION]\r\nUseRegistry=0\r\n' >"$bootstrap"
cp "$bootstrap" "$artifacts/bootstrap.ini"
installer rebuilt /i "$(windows_path "$rebuilt")" /qn || fail "the rebuild did not install: $?"
expected="$(property "$rebuilt" ProductCode)	$(property "$rebuilt" ProductVersion)"
[ "$(products)" = "$expected" ] || fail "registered after the rebuild: $(products)"
expected_tree_with_bootstrap=$(printf '%s\n' "$expected_tree" \
    "$manufacturer/$product/vexamail.ini" | LC_ALL=C sort)
[ "$(installed)" = "$expected_tree_with_bootstrap" ] ||
    fail "installed after the rebuild: $(installed)"
same_files "$rebuilt" || fail "the installed files are not those of the rebuild"
cmp -s "$bootstrap" "$artifacts/bootstrap.ini" || fail "the rebuild changed the bootstrap file"

# The older version over it is refused, and says why (in a message box that Wine calls
# "Install Failed").
("$wine" msiexec /i "$(windows_path "$older")" /qb </dev/null >/dev/null 2>&1) &
pid=$!
inspect wait "Install Failed" 30 || fail "no message when installing the older version"
message=$(inspect children "Install Failed")
grep -qF "A newer version of $product is already installed." <<<"$message" ||
    fail "the message: $message"
inspect keys "Install Failed" return
# 1603, ERROR_INSTALL_FAILURE, of which the process status keeps the low byte.
expect_exit 67
[ "$(products)" = "$expected" ] || fail "registered after the refused downgrade: $(products)"
[ "$(installed)" = "$expected_tree_with_bootstrap" ] ||
    fail "installed after the refused downgrade: $(installed)"
same_files "$rebuilt" || fail "the refused downgrade changed the installed files"

# With the bootstrap file, the program writes the user's settings file at exit.
start_program "$folder"
inspect wait "$title" 30 || fail "the installed program showed no window with the INI store"
inspect keys "$title" return
expect_exit 0
released
[ -f "$settings" ] || fail "the program wrote no settings file at $settings"
# The file is shared by the programs of the family; another one stored a value.
printf '[FORMS]\r\nTVexaMainForm.Left=120\r\n\r\n' >>"$settings"
cp "$settings" "$artifacts/settings.ini"

# Uninstalling, as Programs and Features does, by the product code.
code=$(products | cut -f1)
installer uninstall /x "$code" /qn || fail "the uninstall failed: $?"
[ -z "$(products)" ] || fail "registered after the uninstall: $(products)"
expected=$(printf '%s\n' "$manufacturer" "$manufacturer/$product" \
    "$manufacturer/$product/vexamail.ini")
[ "$(installed)" = "$expected" ] || fail "left after the uninstall: $(installed)"
cmp -s "$bootstrap" "$artifacts/bootstrap.ini" || fail "the uninstall changed the bootstrap file"
cmp -s "$settings" "$artifacts/settings.ini" || fail "the uninstall changed the settings file"
[ -z "$(shortcuts)" ] || fail "the shortcut is left: $(shortcuts)"
[ ! -e "$(unix_path "C:\\windows\\Installer\\$code")" ] || fail "the product's icon is left"

# Without the administrator's file, install and uninstall leave no folder of the product.
rm -rf "$company"
installer again /i "$(windows_path "$msi")" /qn || fail "this version did not install again: $?"
[ "$(installed)" = "$expected_tree" ] || fail "installed again: $(installed)"
same_files "$msi" || fail "the files installed again are not those of this version"
installer uninstall-again /x "$(windows_path "$msi")" /qn || fail "the second uninstall failed: $?"
[ -z "$(installed)" ] || fail "left after the second uninstall: $(installed)"
[ -z "$(products)" ] || fail "registered after the second uninstall: $(products)"
[ -z "$(shortcuts)" ] || fail "the shortcut is left after the second uninstall"
cmp -s "$settings" "$artifacts/settings.ini" || fail "the settings file changed"
echo "ok: a screenshot of the installed program in $artifacts"

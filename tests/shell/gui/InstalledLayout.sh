# Sourced by the tests of the installed program (a prefix, an unpacked package), which define
# fail. run_installed_program LINK PROGRAM-FOLDER MAIL-FOLDER ARTIFACT-FOLDER starts the program
# through its link under the loader's trace, shows its window and ends it (MailWindowProgram.sh),
# and checks that the French module came from the program's real folder, that no module was
# refused, and that the mail library came from its own folder through the run path.
run_installed_program() {
    local link=$1 program_folder=$2 mail_folder=$3 artifacts=$4
    unset LD_LIBRARY_PATH
    local traced="$artifacts/vexamail-traced"
    printf '#!/bin/sh\nLD_DEBUG=files exec "%s" "$@"\n' "$link" >"$traced"
    chmod +x "$traced"
    "$(dirname "${BASH_SOURCE[0]}")/MailWindowProgram.sh" "$traced" "$artifacts" ||
        fail "the installed program"
    local stderr="$artifacts/stderr.txt"
    grep -qF "calling init: $program_folder/languages/francais.lng" "$stderr" ||
        fail "the French module was not loaded from the program's folder"
    grep -q 'not loaded' "$stderr" && fail "a module was refused"
    local loaded
    loaded=$(sed -n 's/.*calling init: \(.*libmapi32\.so\)$/\1/p' "$stderr" | head -1)
    [ -n "$loaded" ] || fail "the installed program did not load a mail library"
    [ "$(realpath "$loaded")" = "$(realpath "$mail_folder/libmapi32.so")" ] ||
        fail "the mail library came from $loaded"
}

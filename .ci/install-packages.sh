# Sourced by ./run and ./test: installs the packages of .ci/packages.txt that a command needs and
# that are missing, with apt-get, as root or through sudo.
install_missing_packages() {
    local command=$1 list
    list="$(dirname "${BASH_SOURCE[0]}")/packages.txt"
    local missing=() package users
    while read -r package users; do
        [[ -z $package || $package == \#* ]] && continue
        [[ " $users " == *" $command "* ]] || continue
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done <"$list"
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
            "${missing[@]}" >/dev/null
}

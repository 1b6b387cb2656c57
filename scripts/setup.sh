# Shared by the project's commands. Everything it prints goes to standard error.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_missing_packages [run|test]: the part of packages.txt before "[test]", or all of it, as without an argument.
install_missing_packages() {
    local package missing=() as_root=() wanted
    wanted=$(if [[ ${1:-test} == run ]]; then sed '/^\[test\]$/,$d' "$root/packages.txt"; else cat "$root/packages.txt"; fi)
    for package in $(grep -v '^#\|^\[' <<<"$wanted"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
} >&2

# build PRESET [TARGET...]. It prints nothing when everything is up to date.
build() {
    local preset=$1 folder=$root/build/$1
    shift
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset"
    # In the folder, since -C would announce it.
    (cd "$folder" && ninja -j "$(nproc)" "$@") | { grep -v '^ninja: no work to do\.$' || true; }
} >&2

# Configures again a build that ./run made before the test packages were there.
configure_tests() {
    local preset=$1
    [[ ! -f $root/build/$preset/build.ninja || -f $root/build/$preset/CTestTestfile.cmake ]] ||
        cmake -S "$root" --preset "$preset"
} >&2

# Shared by ./run, ./test and the style checks. Sourced with the checkout as working directory.

# install_packages PURPOSE...: installs what packages.txt lists for these purposes and is missing.
install_packages() {
    local wanted missing=() package
    wanted=$(awk -v purposes=" $* " '!/^#/ { for (i = 2; i <= NF; i++) if (index(purposes, " " $i " ")) { print $1; break } }' packages.txt)

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed. The build needs the equivalents of:" $wanted >&2
        return
    fi
    for package in $wanted; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure DIRECTORY [CMAKE OPTION...]: warnings are errors in CI.
configure() {
    local directory=$1
    shift
    cmake -S . -B "$directory" -G Ninja --log-level=WARNING -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:-OFF}" "$@"
    # In an existing build, CMake 3.25 does not notice that moc has new sources to read.
    find "$directory" -path '*_autogen/timestamp' -delete
}

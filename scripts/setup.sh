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
    if [ "$(id -u)" -ne 0 ]; then
        # Without root, sudo may install them: at once when it needs no password, and after asking for one
        # only when someone is there to type it. Without standard input (as in CI), the question would wait
        # for ever. Where sudo is missing or refuses, the user must.
        if ! command -v sudo >/dev/null || ! { sudo -n true 2>/dev/null || { [ -t 0 ] && sudo -v; }; }; then
            packages_need_root "${missing[@]}"
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# packages_need_root PACKAGE...: says how to install the packages as root, and stops.
packages_need_root() {
    {
        echo "Some Debian packages that this needs are missing, and installing them takes root or sudo."
        echo "Run this line as root, then start $0 again:"
        echo
        echo "    apt-get install --no-install-recommends $*"
    } >&2
    exit 1
}

# configure DIRECTORY [CMAKE OPTION...]: warnings are errors in CI.
configure() {
    local directory=$1
    shift
    cmake -S . -B "$directory" -G Ninja --log-level=WARNING -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:-OFF}" "$@"
    # In an existing build, CMake 3.25 does not notice that moc has new sources to read.
    find "$directory" -path '*_autogen/timestamp' -delete
}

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
    wait_for_package_manager
    "${as_root[@]}" apt-get update -qq
    wait_for_package_manager
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -o DPkg::Lock::Timeout=$package_manager_patience -y -qq --no-install-recommends "${missing[@]}"
}

# How long, in seconds, to wait for another program that installs packages: a desktop installs its updates
# soon after it starts.
package_manager_patience=300

# package_manager_busy: whether another program holds a lock of apt or dpkg. /proc/locks names each lock's
# file by its inode, and anyone may read it.
package_manager_busy() {
    local lock inode
    for lock in /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock; do
        inode=$(stat -c %i "$lock" 2>/dev/null) || continue
        grep -q ":$inode " /proc/locks 2>/dev/null && return 0
    done
    return 1
}

# wait_for_package_manager: waits until no other program installs packages, and stops after the patience.
# `apt-get update` gives up at once on a held lock, whatever DPkg::Lock::Timeout says.
wait_for_package_manager() {
    local waited=0
    package_manager_busy || return 0
    echo "Another program is installing packages; waiting for it to finish, $((package_manager_patience / 60)) minutes at most." >&2
    while package_manager_busy; do
        if [ $waited -ge $package_manager_patience ]; then
            echo "It is still installing after $((package_manager_patience / 60)) minutes. Start $0 again when it has finished." >&2
            exit 1
        fi
        sleep 2
        waited=$((waited + 2))
    done
    echo "It has finished." >&2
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

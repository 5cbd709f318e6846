#!/usr/bin/env bash
# A user who is not root starts ./test while a package is missing, with no standard input, as in CI. Without
# sudo, or with a sudo that wants a password, it must stop at once before it builds anything, and say the one
# line that installs what is missing. A sudo that needs no password installs exactly what is missing.
set -euo pipefail
source_dir=$1

# Becoming a plain user takes root; run by one, the test has nothing to show.
[ "$(id -u)" -eq 0 ] || exit 77

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/scripts" "$scratch/asks" "$scratch/trusts"
cp "$source_dir/test" "$scratch/"
cp "$source_dir/scripts/setup.sh" "$scratch/scripts/"
printf '%s\n' 'kivaro-missing-package  build' 'bash  build' 'kivaro-other-missing  test' 'kivaro-unwanted  bench' \
    >"$scratch/packages.txt"

# A sudo that wants a password: -n refuses, as sudo does; otherwise it waits, as sudo does on a terminal
# that nobody types into.
cat >"$scratch/asks/sudo" <<'EOF'
#!/bin/sh
for argument; do [ "$argument" != -n ] || { echo 'sudo: a password is required' >&2; exit 1; }; done
sleep 60
EOF
# A sudo that needs none: it notes each command instead of running it.
cat >"$scratch/trusts/sudo" <<EOF
#!/bin/sh
echo "\$*" >>"$scratch/sudo.log"
EOF
chmod +x "$scratch/asks/sudo" "$scratch/trusts/sudo"
chmod -R a+rwX "$scratch"

status=0
output=
case=
# run SUDO_FOLDER: starts ./test as uid 65534, with the sudo of SUDO_FOLDER (none when empty) first on PATH.
run() {
    case=${1:-no sudo}
    status=0
    output=$(timeout 20 setpriv --reuid=65534 --regid=65534 --clear-groups \
        env PATH="${1:+$scratch/$1:}/usr/bin:/bin" "$scratch/test" 2>&1 </dev/null) || status=$?
    [ $status -ne 124 ] || fail "./test waited for a password that nobody can type"
}

fail() {
    printf 'PlainUserTest, %s: %s\n--- output (status %d):\n%s\n' "$case" "$1" "$status" "$output" >&2
    exit 1
}

missing='--no-install-recommends kivaro-missing-package kivaro-other-missing'
for sudo in '' asks; do
    run "$sudo"
    [ $status -eq 1 ] || fail "./test did not stop with status 1"
    [[ $output == *'root or sudo'* ]] || fail "the message does not say why it stopped"
    line=$(grep -x '    apt-get install .*' <<<"$output") || fail "no apt-get install line"
    [ "$line" = "    apt-get install $missing" ] || fail "the line does not name exactly the missing packages: $line"
    [ ! -e "$scratch/build" ] || fail "it went on to build"
done

run trusts
grep -qx "env DEBIAN_FRONTEND=noninteractive apt-get install -o DPkg::Lock::Timeout=300 -y -qq $missing" "$scratch/sudo.log" ||
    fail "sudo did not install exactly the missing packages: $(cat "$scratch/sudo.log" 2>/dev/null)"

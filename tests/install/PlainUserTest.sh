#!/usr/bin/env bash
# A user who is neither root nor allowed to use sudo starts ./test while a package is missing. It must
# stop before it builds anything, and say the one line that installs what is missing.
set -euo pipefail
source_dir=$1

# Becoming a plain user takes root; run by one, the test has nothing to show.
[ "$(id -u)" -eq 0 ] || exit 77

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/scripts"
cp "$source_dir/test" "$scratch/"
cp "$source_dir/scripts/setup.sh" "$scratch/scripts/"
printf '%s\n' 'kivaro-missing-package  build' 'bash  build' 'kivaro-other-missing  test' 'kivaro-unwanted  bench' \
    >"$scratch/packages.txt"
chmod -R a+rX "$scratch"

status=0
output=$(setpriv --reuid=65534 --regid=65534 --clear-groups "$scratch/test" 2>&1 </dev/null) || status=$?

fail() {
    printf 'PlainUserTest: %s\n--- output (status %d):\n%s\n' "$1" "$status" "$output" >&2
    exit 1
}
[ $status -eq 1 ] || fail "./test did not stop with status 1"
[[ $output == *'root or sudo'* ]] || fail "the message does not say why it stopped"
line=$(grep -x '    apt-get install .*' <<<"$output") || fail "no apt-get install line"
[ "$line" = '    apt-get install --no-install-recommends kivaro-missing-package kivaro-other-missing' ] ||
    fail "the line does not name exactly the missing packages: $line"
[ ! -e "$scratch/build" ] || fail "it went on to build"

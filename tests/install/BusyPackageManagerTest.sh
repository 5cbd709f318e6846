#!/usr/bin/env bash
# Another program holds dpkg's lock, as a desktop does while it installs its updates, when ./test finds a
# package missing. It must say that it waits, and call apt-get only once the lock is free.
set -euo pipefail
source_dir=$1

# Holding dpkg's lock takes root, and a program that can take an fcntl lock.
[ "$(id -u)" -eq 0 ] && command -v python3 >/dev/null && [ -e /var/lib/dpkg/lock-frontend ] || exit 77

scratch=$(mktemp -d)
holder=
trap '[ -z "$holder" ] || kill "$holder" 2>/dev/null; rm -rf "$scratch"' EXIT
mkdir "$scratch/scripts" "$scratch/bin"
cp "$source_dir/test" "$scratch/"
cp "$source_dir/scripts/setup.sh" "$scratch/scripts/"
echo 'kivaro-missing-package  build' >"$scratch/packages.txt"
# A stand-in for apt-get, which notes when it is called.
cat >"$scratch/bin/apt-get" <<EOF2
#!/bin/sh
echo "\$(date +%s.%N) \$*" >>"$scratch/apt-get.log"
EOF2
chmod +x "$scratch/bin/apt-get"

python3 -c '
import fcntl, os, sys, time
lock = os.open("/var/lib/dpkg/lock-frontend", os.O_RDWR)
fcntl.lockf(lock, fcntl.LOCK_EX)
open(sys.argv[1], "w").close()
time.sleep(4)
print("%.9f" % time.time(), file=open(sys.argv[2], "w"))
' "$scratch/held" "$scratch/released" &
holder=$!
while [ ! -e "$scratch/held" ]; do sleep 0.1; done

status=0
output=$(timeout 60 env PATH="$scratch/bin:/usr/bin:/bin" "$scratch/test" 2>&1 </dev/null) || status=$?
wait "$holder"
holder=

fail() {
    printf 'BusyPackageManagerTest: %s\n--- output (status %d):\n%s\n' "$1" "$status" "$output" >&2
    exit 1
}
[[ $output == *'Another program is installing packages; waiting for it'* ]] || fail "it does not say that it waits"
[ -s "$scratch/apt-get.log" ] || fail "apt-get was never called"
first_call=$(head -n1 "$scratch/apt-get.log" | cut -d' ' -f1)
awk -v call="$first_call" -v free="$(cat "$scratch/released")" 'BEGIN { exit !(call >= free) }' ||
    fail "apt-get was called while the lock was held: $(cat "$scratch/apt-get.log")"
grep -q ' install -o DPkg::Lock::Timeout=[0-9]* ' "$scratch/apt-get.log" ||
    fail "apt-get install does not wait for the lock itself: $(cat "$scratch/apt-get.log")"

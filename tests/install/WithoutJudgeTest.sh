#!/usr/bin/env bash
# The tests configure without ZXing, the judge of the scanner's test, and that test reports itself skipped
# with the reason, rather than vanishing.
set -euo pipefail
source_dir=$1
build_dir=$2

fail() {
    printf 'WithoutJudgeTest: %s\n--- output:\n%s\n' "$1" "$output" >&2
    exit 1
}

output=$(cmake -S "$source_dir" -B "$build_dir" -G Ninja --log-level=WARNING -DKIVARO_BUILD_TESTS=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_ZXing=ON 2>&1) || fail "the tests do not configure without ZXing"
[[ $output == *"The test barcode.ScannerTest is skipped: ZXing"* ]] || fail "the configuration does not say why"
output=$(ctest --test-dir "$build_dir" -R '^barcode\.ScannerTest$' --verbose 2>&1) || fail "ctest failed"
[[ $output == *'***Skipped'* ]] || fail "the test does not report itself skipped"
[[ $output == *'Skipped: ZXing, which reads the images back, is missing'* ]] || fail "the test does not say why"

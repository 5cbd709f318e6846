#!/usr/bin/env bash
# Makes the API reference in a copy of the checkout under a folder whose name holds a blank and kanji,
# installs its Qt help file, and opens that as Qt Creator does.
set -euo pipefail
source_dir=$1
scratch=$2
check=$3

checkout="$scratch/作業 フォルダ/kivaro"
rm -rf "$scratch"
mkdir -p "$checkout"
cp -r "$source_dir"/{CMakeLists.txt,cmake,src,docs,README.md,CHANGELOG.md} "$checkout/"
cmake -S "$checkout" -B "$checkout/build" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release \
    -DKIVARO_BUILD_EXAMPLES=OFF -DKIVARO_BUILD_DESIGNER_PLUGIN=OFF -DKIVARO_BUILD_DOCS=ON
cmake --build "$checkout/build" --target api-reference
cmake --install "$checkout/build" --component api-reference --prefix "$scratch/作業 フォルダ/prefix"
"$check" "$scratch/作業 フォルダ/prefix/share/doc/kivaro/kivaro.qch"

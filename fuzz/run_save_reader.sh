#!/usr/bin/env bash
# Fuzzes the save-file reader. Builds the target with the fuzz preset (clang), seeds it with every
# valid save stream kept for the tests (the reference peer's streams and the streams of other
# versions of the save classes) and the inputs kept from earlier fuzzing, and runs libFuzzer with
# the save tokens. New inputs gather in build/fuzz/corpus/save_reader and are reused next time.
# Arguments go to libFuzzer, for example:
#
#   fuzz/run_save_reader.sh -max_total_time=300 -jobs=8 -workers=8
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_save_reader

repo=$(pwd)
work=$repo/build/fuzz/corpus
corpus=$work/save_reader
seeds=$work/save_reader_seeds
mkdir -p "$corpus"
rm -rf "$seeds" && mkdir -p "$seeds"
cp tests/game/KestrowUtility/fixtures/*.dat tests/game/KestrowUtility/fixtures/variants/*.dat \
    tests/game/KestrowUtility/regressions/*.bin "$seeds/"
echo "run_save_reader: $(ls "$seeds" | wc -l) seeds, $(ls "$corpus" | wc -l) inputs kept from earlier runs"
# libFuzzer writes its logs and findings (crash-*, ...) into the current folder.
cd "$work"
exec "$repo/build/fuzz/fuzz/fuzz_save_reader" -dict="$repo/fuzz/save_reader.dict" "$@" "$corpus" "$seeds"

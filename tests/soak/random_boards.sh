#!/usr/bin/env bash
# Plays 20,000 random boards that mix every kind of piece, and the first 1,000 again under the sanitizers.
set -euo pipefail

build/board_soak --boards 20000 --jobs "${JOBS:-4}"

[ -f build-sanitized/build.ninja ] || cmake --preset sanitized
cmake --build build-sanitized -j "${JOBS:-4}" --target board_soak
LSAN_OPTIONS="suppressions=$PWD/tests/support/known_leaks.txt" build-sanitized/board_soak --boards 1000 --jobs "${JOBS:-4}"

#!/usr/bin/env bash
# Through the real screens: one new save to the end of the game, and 200,000 random presses from new and advanced saves.
# A run that fails leaves a picture of its last frame in its folder.
set -euo pipefail

homes=build/soak-homes
rm -rf "$homes"

{
    echo "--home $homes/whole-game"
    for seed in $(seq 1 20); do
        echo "--home $homes/$seed --seed $seed --presses 10000 --cleared $((seed % 5 * 73))"
    done
} | xargs -L 1 -P "${JOBS:-4}" build/soak

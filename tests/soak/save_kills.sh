#!/usr/bin/env bash
# Kills the game a thousand times while it turns gold into items; the two must always balance.
set -euo pipefail
cmake --build build -j "${JOBS:-4}" --target data_tests
VESSIMOR_KILLS=${KILLS:-1000} build/data_tests --gtest_filter='Save.GoldAndGoods*'

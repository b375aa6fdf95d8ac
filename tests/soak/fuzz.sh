#!/usr/bin/env bash
# Feeds each reader of outside input to libFuzzer for FUZZ_SECONDS, side by side. A finding is left in build/fuzz/.
set -euo pipefail
inputs=(stage tables bundle save)
cmake --build build -j "${JOBS:-4}" --target "${inputs[@]/#/fuzz_}"

mkdir -p "${inputs[@]/#/build/fuzz/}"
cp resources/Table/[0-9]* build/fuzz/tables/
head -n 3 resources/Table/Text >build/fuzz/tables/Text
cp tests/fuzz/seeds/1.txt build/fuzz/stage/
find resources/Data/Stage -maxdepth 1 -type f -name '*00*' -exec cp {} build/fuzz/stage/ \;
cp tests/fuzz/seeds/save.json build/fuzz/save/
cmake -E tar cf build/fuzz/bundle/seed.zip --format=zip tests/fuzz/seeds

declare -A fuzzers
for input in "${inputs[@]}"; do
    # The readers log every input they refuse, so their standard error is closed.
    "build/fuzz_$input" "build/fuzz/$input" -max_total_time="${FUZZ_SECONDS:-300}" -timeout=20 -close_fd_mask=2 \
        -verbosity=0 -print_funcs=0 -print_final_stats=1 -artifact_prefix="build/fuzz/$input-" \
        >"build/fuzz/$input.log" 2>&1 &
    fuzzers[$input]=$!
done

failed=0
for input in "${inputs[@]}"; do
    status=0
    wait "${fuzzers[$input]}" || status=$?
    echo "fuzzing $input: exit status $status, $(grep -c . "build/fuzz/$input.log") lines in build/fuzz/$input.log"
    grep -E '^stat::(number_of_executed_units|peak_rss_mb|new_units_added)' "build/fuzz/$input.log" | tr '\n' ' '
    echo
    if [ "$status" -ne 0 ]; then
        tail -n 40 "build/fuzz/$input.log"
        failed=1
    fi
done
exit $failed

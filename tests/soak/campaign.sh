#!/usr/bin/env bash
# Both bots play every stage of the map, over 10,000 runs in all. A stuck or faulty run fails the job.
set -euo pipefail

for policy in greedy random; do
    build/autoplay --stages 1-292 --runs 18 --policy "$policy" --jobs "${JOBS:-4}" >"build/soak-$policy.jsonl"
done

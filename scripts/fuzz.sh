#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour
# sanitizers) and runs each for FUZZ_SECONDS, from a corpus seeded with the
# shipped data. Findings (crash-*, timeout-*, oom-*) land in build/fuzz/findings/.
#   FUZZ_SECONDS=600 FUZZ_TARGETS="fuzz_level_table" scripts/fuzz.sh
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
jobs=${JOBS:-$(nproc)}
build=build/fuzz

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTAZZLE_FUZZ=ON -DTAZZLE_SANITIZE=address,undefined
cmake --build "$build" -j "$jobs" --target tazzle_fuzz

declare -A seeds=(
  [fuzz_level_table]="data/levels.json"
  [fuzz_game_config]="data/game_config.json"
  [fuzz_difficulty]="data/level_difficulty.json"
  [fuzz_layout_template]="data/layouts/old/*.json data/layouts/new/*.json"
  [fuzz_template_list]="data/layouts/layouts.json"
  [fuzz_level_config]="data/samples/levelconfig.json"
  [fuzz_localization]="data/localization/en.json data/localization/vi.json"
  [fuzz_save_record]=""
  [fuzz_daily_reward]="data/daily_reward.json"
  [fuzz_store_products]="data/store/products.json"
  [fuzz_table_save]=""
  [fuzz_clip_list]="data/audio/clips.json"
)
targets=${FUZZ_TARGETS:-${!seeds[*]}}

mkdir -p "$build/findings"
for target in $targets; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  for seed in ${seeds[$target]}; do cp -n "$seed" "$corpus/" 2>/dev/null || true; done
  if [ "$target" = fuzz_save_record ] && [ -z "$(ls -A "$corpus")" ]; then
    echo '{"level":12,"coins":9000,"lives":5,"volume":0.5,"muted":false,"nickname":"player","lastPlayed":638880000000000000,"items":[{"id":1,"name":"chair"}],"slots":[1,2,3],"pinned":{"id":3,"name":"oak"},"decors":{"0":"curtain"}}' >"$corpus/record.json"
  fi
  if [ "$target" = fuzz_table_save ] && [ -z "$(ls -A "$corpus")" ]; then
    echo '{"table":[{"index":0,"slot":[0,1],"haveItemTile":false,"itemTile":-1,"data":0},{"index":1,"slot":[],"haveItemTile":true,"itemTile":2,"data":1}],"tray":[{"slot":[{"slot":[0]},{"slot":[1,2]}]},{"slot":[]},null],"level":1,"currentStage":0,"currentRequire":[{"Require":{"collectTileItem":false,"type":0,"itemTile":0,"count":12},"currentCount":3,"state":0}],"timeMatch":12.5,"useBooster":false,"isViewAds":true}' >"$corpus/table.json"
  fi
  echo "== $target: ${seconds} s"
  "$build/fuzz/$target" "$corpus" -max_total_time="$seconds" -timeout=10 -max_len=262144 \
    -artifact_prefix="$build/findings/$target-" -print_final_stats=1
done

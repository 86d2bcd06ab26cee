#!/usr/bin/env bash
# Plays the training runs of an instrumented build (make build's first step): a season with every
# report, then games alone, from a scratch folder. The profile is written afresh whenever the
# benchmarks were built again since the last training, and left as it is otherwise.
# usage: train_profile.sh TRAIN_BUILD_DIR PROFILE_DIR
set -euo pipefail
train=$1
profile=$2
stamp="$profile/trained.stamp"
current=1
for program in bench_season bench_games; do
    if [ ! -x "$train/$program" ]; then
        echo "train_profile.sh: $train/$program was not built" >&2
        exit 1
    fi
    [ -f "$stamp" ] && [ "$stamp" -nt "$train/$program" ] || current=0
done
[ "$current" = 1 ] && exit 0
rm -rf "$profile"
mkdir -p "$profile"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
"$train/bench_season" 1 > /dev/null
"$train/bench_games" 300 > /dev/null
touch "$stamp"

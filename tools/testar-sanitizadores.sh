#!/usr/bin/env bash
# Builds, in build-asan/, the table of commands interrupted while they work and the window tests
# of the folders it reproduces faults from, with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs them headless. Any report of either sanitizer fails the run.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/tools/dependencias.sh"
testes=(test_interrupcoes test_reports test_movement test_comparisons test_cashflow test_mail)
cmake -S "$raiz" -B "$raiz/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFINVORA_SANITIZERS=ON \
    -DFINVORA_BENCH=OFF
cmake --build "$raiz/build-asan" --target "${testes[@]}"
cd "$raiz/build-asan"
falhas=0
for t in "${testes[@]}"; do
    pasta="${t#test_}"
    echo "== $t"
    QT_QPA_PLATFORM=offscreen "./tests/$pasta/$t" --gtest_brief=1 || falhas=1
done
exit $falhas

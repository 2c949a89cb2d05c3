#!/usr/bin/env bash
# Installs what is missing, builds Finvora and starts it.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/tools/dependencias.sh"
cmake -S "$raiz" -B "$raiz/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFINVORA_TESTES=OFF -DFINVORA_BENCH=OFF
cmake --build "$raiz/build-release" --target finvora
exec "$raiz/build-release/app/finvora"

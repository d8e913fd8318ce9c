#!/usr/bin/env bash
# Builds the program and starts it with a German regional format (it needs the decimal comma).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target ruvo
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 exec ./build/app/ruvo "$@"

#!/usr/bin/env bash
# Sets up, builds and starts the program; the arguments go to the program (a document path
# opens that document).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset standard
cmake --build --preset standard -j "$(nproc)"
exec build/bin/zavi "$@"

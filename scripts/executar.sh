#!/usr/bin/env bash
# Builds the suite and starts the statistics program from the installed tree.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/scripts/instalar-dependencias.sh"
cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVAN_WERROR=OFF >/dev/null
cmake --build "$raiz/build"
exec "$raiz/build/Orvan Vivo/Programas/Orvan Vivo" "$@"

#!/usr/bin/env bash
# Builds the suite and starts the statistics program from the installed tree.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
source "$raiz/scripts/configuracao.sh"
bash "$raiz/scripts/instalar-dependencias.sh"
constroi
exec "$raiz/build/Orvan Vivo/Programas/Orvan Vivo" "$@"

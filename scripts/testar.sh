#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
source "$raiz/scripts/configuracao.sh"
bash "$raiz/scripts/instalar-dependencias.sh"
bash "$raiz/scripts/verificar-formato.sh"
constroi
cd "$raiz/build"
# The installed tree must stay as the build made it: tests work on copies in temporary folders.
marca="$(mktemp)"
trap 'rm -f "$marca"' EXIT
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"${ORVAN_JOBS:-$(nproc)}"
# Once more in a random order: a test that depends on what another one left behind fails here.
for binario in */*_core_tests */*_ui_tests tests/tools/probe_tests; do
    [ -x "$binario" ] || continue
    QT_QPA_PLATFORM=offscreen "./$binario" --gtest_shuffle --gtest_brief=1
done
deixados="$(find "$raiz/build/Orvan Vivo" -newer "$marca" -print)"
if [ -n "$deixados" ]; then
    echo "Os testes escreveram na árvore instalada (build/Orvan Vivo):" >&2
    echo "$deixados" >&2
    exit 1
fi

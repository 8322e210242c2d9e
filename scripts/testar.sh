#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
source "$raiz/scripts/configuracao.sh"
bash "$raiz/scripts/instalar-dependencias.sh"
bash "$raiz/scripts/verificar-formato.sh"
inicio=$SECONDS
constroi
echo "construção: $((SECONDS - inicio)) s"
cd "$raiz/build"
# A window test spends about a quarter of its time waiting on the event loop and its timers: half as many tests again
# as there are cores keep the cores busy.
tarefas="${ORVAN_JOBS:-$(($(nproc) * 3 / 2))}"
# The installed tree must stay as the build made it: tests work on copies in temporary folders.
marca="$(mktemp)"
registros="$(mktemp -d)"
trap 'rm -rf "$marca" "$registros"' EXIT
inicio=$SECONDS
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$tarefas"
echo "ctest: $((SECONDS - inicio)) s"
inicio=$SECONDS

# Once more, each binary whole in one process and in a random order, the binaries side by side: a test that depends
# on what another one left behind fails here. Each run names its seed before it starts and again when it fails;
# ORVAN_SEMENTE=N runs every binary with the seed N.
embaralha() {
    local binario="$1" semente="$2" registro="$registros/${1//\//_}.txt"
    if QT_QPA_PLATFORM=offscreen "./$binario" --gtest_shuffle --gtest_random_seed="$semente" --gtest_brief=1 \
        >"$registro" 2>&1; then
        return 0
    fi
    cat "$registro"
    echo "** falhou: build/$binario --gtest_shuffle --gtest_random_seed=$semente" >&2
    return 1
}
# The longest runs start first, so that none is left running alone at the end: the window tests, the biggest binary
# first, then the probe's, then the headless ones.
mapfile -t binarios < <(
    ls -S -d */*_ui_tests 2>/dev/null
    echo tests/tools/probe_tests
    ls -S -d */*_core_tests 2>/dev/null
)
falhas=0
rodando=0
for binario in "${binarios[@]}"; do
    [ -x "$binario" ] || continue
    semente="${ORVAN_SEMENTE:-$((RANDOM % 99999 + 1))}"
    if [ "$rodando" -ge "$tarefas" ]; then
        wait -n || falhas=$((falhas + 1))
        rodando=$((rodando - 1))
    fi
    echo "embaralhado: build/$binario --gtest_shuffle --gtest_random_seed=$semente"
    embaralha "$binario" "$semente" &
    rodando=$((rodando + 1))
done
while [ "$rodando" -gt 0 ]; do
    wait -n || falhas=$((falhas + 1))
    rodando=$((rodando - 1))
done
echo "ordem embaralhada: $((SECONDS - inicio)) s"
if [ "$falhas" -gt 0 ]; then
    echo "$falhas binário(s) falharam na ordem embaralhada" >&2
    exit 1
fi

deixados="$(find "$raiz/build/Orvan Vivo" -newer "$marca" -print)"
if [ -n "$deixados" ]; then
    echo "Os testes escreveram na árvore instalada (build/Orvan Vivo):" >&2
    echo "$deixados" >&2
    exit 1
fi

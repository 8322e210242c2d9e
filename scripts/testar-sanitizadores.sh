#!/usr/bin/env bash
# Builds the file, rich-text, update package, database and filter reader tests under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the readers against damaged and hostile data (cuts, flipped bytes, random
# mutations, extreme numbers, deep nesting). Then runs every UI test binary whole, in one process and in a shuffled
# order: a form or hook that outlives its window, or a test that frees what another still uses, shows only there.
# The seed is printed; ORVAN_SEMENTE=N replays it.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
destino="$raiz/build-sanitizadores"
cmake -S "$raiz" -B "$destino" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined \
-fsanitize-recover=alignment" >/dev/null
binarios_ui=(platform base updates spreadsheet regression report_items report statistics_app database_model
    database_processor database_generator maintenance)
cmake --build "$destino" -j"${ORVAN_JOBS:-$(nproc)}" --target spreadsheet_core_tests platform_core_tests \
    updates_core_tests database_model_core_tests database_processor_core_tests "${binarios_ui[@]/%/_ui_tests}"
# A misaligned access halts the run unless scripts/ubsan-suprimidos.txt names it with its reason.
export ASAN_OPTIONS=detect_leaks=1 QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$raiz/scripts/ubsan-suprimidos.txt"

# Runs the tests of a binary that a filter selects; a filter that selects nothing is an error, so that a test
# moved to another binary is not silently dropped from this check.
roda() {
    local binario="$destino/$1" filtro="$2"
    if ! "$binario" --gtest_list_tests --gtest_filter="$filtro" | grep -q '^  '; then
        echo "Nenhum teste de $1 corresponde a $filtro" >&2
        exit 1
    fi
    "$binario" --gtest_filter="$filtro"
}

roda spreadsheet/spreadsheet_core_tests \
    'ArquivoOrvan.*:ArquivoAntigo.*:ArquivoNaGrade.*:Gzip.*:Real48.*:Primitivas.*:TCalcEquacao.*'
roda platform/platform_core_tests 'LeituraRtfHostil.*:DocumentoRico.*:RtfTexto.*:TabelaParadox*:IndiceSecundarioTest.*'
roda updates/updates_core_tests 'Pacotes.*:NomeDeEntrada.*:NomeDoPacote.*'
roda database_model/database_model_core_tests \
    'EstruturaEmPasta.*:TextoEstrutura.*:BackupEmPasta.*:NomesDoBackup.*:Lzhuf.*:TabelaDoBancoTest.*'
roda database_processor/database_processor_core_tests 'CondicoesDeFiltro.*'

semente="${ORVAN_SEMENTE:-$((RANDOM % 100000 + 1))}"
echo "Testes de interface inteiros, em ordem embaralhada: semente $semente (ORVAN_SEMENTE=$semente repete)"
# Leaks are looked for in the reader runs above: a whole UI run ends with allocations of the C++ library and of Qt
# still held at exit, which no test can free.
for s in "${binarios_ui[@]}"; do
    if ! ASAN_OPTIONS=detect_leaks=0 "$destino/$s/${s}_ui_tests" --gtest_shuffle --gtest_random_seed="$semente" --gtest_brief=1; then
        echo "${s}_ui_tests falhou com a semente $semente: ORVAN_SEMENTE=$semente bash $0" >&2
        exit 1
    fi
done

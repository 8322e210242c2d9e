#!/usr/bin/env bash
# Builds the file, rich-text, update package, database and filter reader tests under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the readers against damaged and hostile data (cuts, flipped bytes, random
# mutations, extreme numbers, deep nesting).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
destino="$raiz/build-sanitizadores"
cmake -S "$raiz" -B "$destino" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" >/dev/null
cmake --build "$destino" -j"${ORVAN_JOBS:-$(nproc)}" --target spreadsheet_core_tests platform_core_tests \
    updates_core_tests database_model_core_tests database_processor_core_tests
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen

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

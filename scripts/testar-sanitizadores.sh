#!/usr/bin/env bash
# Builds the file, rich-text and update package reader tests under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs the readers against damaged and hostile data (cuts, flipped bytes, random mutations, extreme numbers,
# deep nesting).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
destino="$raiz/build-sanitizadores"
cmake -S "$raiz" -B "$destino" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" >/dev/null
cmake --build "$destino" -j"${ORVAN_JOBS:-$(nproc)}" --target spreadsheet_core_tests platform_core_tests \
    statistics_app_core_tests
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen
"$destino/spreadsheet/spreadsheet_core_tests" \
    --gtest_filter='ArquivoOrvan.*:ArquivoAntigo.*:ArquivoNaGrade.*:Gzip.*:Real48.*:Primitivas.*:TCalcEquacao.*'
"$destino/platform/platform_core_tests" --gtest_filter='LeituraRtfHostil.*:DocumentoRico.*:RtfTexto.*:TabelaParadox*:IndiceSecundarioTest.*'
"$destino/statistics_app/statistics_app_core_tests" --gtest_filter='Pacotes.*:NomeDeEntrada.*:NomeDoPacote.*'

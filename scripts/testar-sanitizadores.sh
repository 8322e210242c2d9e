#!/usr/bin/env bash
# Builds the spreadsheet file tests and the update package tests under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the readers against damaged files (cuts, flipped bytes, random mutations).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
destino="$raiz/build-sanitizadores"
cmake -S "$raiz" -B "$destino" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" >/dev/null
cmake --build "$destino" -j"${ORVAN_JOBS:-$(nproc)}" --target spreadsheet_core_tests statistics_app_core_tests
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
    "$destino/spreadsheet/spreadsheet_core_tests" \
    --gtest_filter='ArquivoOrvan.*:ArquivoAntigo.*:ArquivoNaGrade.*:Gzip.*:Real48.*:Primitivas.*'
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
    "$destino/statistics_app/statistics_app_core_tests" --gtest_filter='Pacotes.*:NomeDeEntrada.*:NomeDoPacote.*'

#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it (.clang-format at the root), or when
# an include crosses the layers of the design (scripts/verificar-camadas.sh).
# To mend: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run -Werror
else
    echo "verificar-formato: not a git checkout, format not checked"
fi
bash "$raiz/scripts/verificar-camadas.sh"

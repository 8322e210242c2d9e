#!/usr/bin/env bash
# Fails when a tracked C++ file includes a file of a layer it may not use. A subsystem includes only itself
# and the subsystems below it; a headless file (a core/ folder, a platform layer outside its ui/ folder)
# never includes a widget file (a ui/ folder); only test files include test files. The table below is the
# dependency line of the design, made transitive; a new subsystem needs its row here.
# Run with --autoteste to check the rules themselves against a table of good and bad includes.
set -euo pipefail

declare -A abaixo=(
    [platform]=""
    [base]="platform"
    [updates]="base platform"
    [spreadsheet]="base platform"
    [regression]="spreadsheet base platform"
    [report_items]="regression spreadsheet base platform"
    [report]="report_items regression spreadsheet base platform"
    [statistics_app]="report report_items regression spreadsheet updates base platform"
    [database_model]="spreadsheet base platform"
    [database_processor]="report report_items regression spreadsheet database_model updates base platform"
    [database_generator]="database_model spreadsheet updates base platform"
    [maintenance]="updates base platform"
)

# Sets MOTIVO to why $2, included by the file $1, breaks a layer; empty when it may be included. (A variable,
# not output: a subshell per include line would make the check take minutes.)
motivo() {
    MOTIVO=""
    local arquivo="$1" incluido="$2"
    # A file beside the includer: the same folder, so the same layer.
    [[ "$incluido" == */* ]] || return 0
    local de="${arquivo%%/*}" para="${incluido%%/*}"
    local de_teste=0 para_teste=0
    [[ "$arquivo" == tests/* || "$arquivo" == */tests/* ]] && de_teste=1
    [[ "$incluido" == tests/* || "$incluido" == */tests/* ]] && para_teste=1
    if ((para_teste && !de_teste)); then
        MOTIVO="a product file includes a test file"
        return 0
    fi
    local sem_widgets=0
    [[ "/$arquivo" == */core/* ]] && sem_widgets=1
    [[ "$de" == platform && "/$arquivo" != */ui/* ]] && sem_widgets=1
    if ((sem_widgets)) && [[ "/$incluido" == */ui/* ]]; then
        MOTIVO="a headless file includes a widget file"
        return 0
    fi
    # The test tools at the root serve every subsystem's tests and may use every subsystem.
    [[ "$de" == tests || "$para" == tests ]] && return 0
    [[ -v "abaixo[$de]" && -v "abaixo[$para]" ]] || return 0
    [[ "$de" == "$para" ]] && return 0
    local s
    for s in ${abaixo[$de]}; do
        [[ "$s" == "$para" ]] && return 0
    done
    MOTIVO="$de may not use $para"
}

autoteste() {
    # file | include | expected: "ok" or "falha"
    local casos=(
        "updates/core/ObjDownload.cpp|base/core/Embaralhador.h|ok"
        "updates/ui/Qv_Update.cpp|platform/richtext/Rtf.h|ok"
        "updates/ui/Qv_Update.cpp|spreadsheet/ui/AvisosDeBloqueio.h|falha"
        "maintenance/AtualizarOrvanVizi.cpp|statistics_app/ui/QvOrvan.h|falha"
        "maintenance/AtualizarOrvanVizi.cpp|updates/ui/Qv_UpdateOrvanVizi.h|ok"
        "statistics_app/ui/QvOrvan.cpp|updates/core/Qv_VersionControl.h|ok"
        "database_model/core/T_DBF.cpp|report/core/X.h|falha"
        "database_generator/ui/X.cpp|database_processor/core/Y.h|falha"
        "spreadsheet/core/TGraduadorDados.h|spreadsheet/ui/Selection_Controls.h|falha"
        "base/core/X.cpp|platform/impressora/ui/Y.h|falha"
        "platform/arquivos/Arquivos.cpp|platform/texto/Windows1252.h|ok"
        "platform/richtext/Rtf.cpp|platform/richtext/ui/Visor.h|falha"
        "platform/richtext/ui/Visor.cpp|platform/richtext/Rtf.h|ok"
        "spreadsheet/tests/core/a_test.cpp|spreadsheet/ui/Selection_Controls.h|falha"
        "spreadsheet/tests/ui/a_test.cpp|spreadsheet/ui/Selection_Controls.h|ok"
        "spreadsheet/tests/core/a_test.cpp|tests/tools/ImprimeQt.h|ok"
        "spreadsheet/core/X.cpp|tests/tools/ImprimeQt.h|falha"
        "updates/tests/core/a_test.cpp|spreadsheet/tests/core/Ajuda.h|falha"
        "tests/tools/probe/probe_atualizacao.cpp|statistics_app/core/X.h|ok"
        "regression/core/X.cpp|Transformacoes.h|ok"
    )
    local c arquivo incluido esperado obtido erros=0
    for c in "${casos[@]}"; do
        IFS='|' read -r arquivo incluido esperado <<<"$c"
        motivo "$arquivo" "$incluido"
        if [[ -n "$MOTIVO" ]]; then obtido=falha; else obtido=ok; fi
        if [[ "$obtido" != "$esperado" ]]; then
            echo "verificar-camadas: autoteste: $arquivo -> $incluido: esperado $esperado, obtido $obtido" >&2
            erros=1
        fi
    done
    return $erros
}

autoteste
[[ "${1:-}" == --autoteste ]] && exit 0

raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "verificar-camadas: not a git checkout, layers not checked"
    exit 0
fi
erros=0
while IFS= read -r linha; do
    arquivo="${linha%%:*}"
    [[ "$linha" =~ \#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
    incluido="${BASH_REMATCH[1]}"
    motivo "$arquivo" "$incluido"
    if [[ -n "$MOTIVO" ]]; then
        echo "$arquivo: #include \"$incluido\": $MOTIVO" >&2
        erros=1
    fi
done < <(git ls-files -z '*.cpp' '*.h' | xargs -0 -r grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' || true)
exit $erros

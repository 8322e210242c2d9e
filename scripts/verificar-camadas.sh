#!/usr/bin/env bash
# Fails when a C++ file includes a file of a layer it may not use. A subsystem includes only itself and the
# subsystems below it; a headless file (a core/ folder, a platform layer outside its ui/ folder) never includes a
# widget file (a ui/ folder); only test files include test files. The table below is the dependency line of the
# design, made transitive; a new subsystem needs its row here. An include in angle brackets is checked as one in
# quotes when it names a folder of the repository: the compiler finds it from the root just the same.
# A product file keeps no state for the whole process beyond three allow-lists, each entry with its reason: a
# non-const `extern` declaration (scripts/externos-permitidos.txt), a non-const variable at namespace scope or a
# non-const static data member (scripts/globais-permitidos.txt; the definition of a listed extern needs no entry of
# its own) and a non-const function-local static (scripts/estaticos-permitidos.txt). A program's working state lives
# in its context. scripts/estado-global.py finds them, reading tokens, not lines.
# No two product headers define a class of one name (the linker would take one's inline constructor for both).
# The files are git's in a checkout, and every C++ file outside the build folders in a plain copy of the tree.
# Run with --autoteste to check the rules themselves: tables of good and bad includes and declarations, and a
# variable planted in copies of the tree.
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

# Sets RESOLVIDO to the path $2 reaches from the folder $1, "." and ".." taken away; fails when it climbs out
# of the repository.
resolve_relativo() {
    RESOLVIDO=""
    local -a segmentos=() pilha=()
    local s
    IFS=/ read -ra segmentos <<<"$1/$2"
    for s in "${segmentos[@]}"; do
        case "$s" in
        "" | .) ;;
        ..)
            ((${#pilha[@]})) || return 1
            unset 'pilha[-1]'
            ;;
        *) pilha+=("$s") ;;
        esac
    done
    local IFS=/
    RESOLVIDO="${pilha[*]}"
}

# Sets MOTIVO to why $2, included by the file $1, breaks a layer; empty when it may be included. (A variable,
# not output: a subshell per include line would make the check take minutes.)
motivo() {
    MOTIVO=""
    local arquivo="$1" incluido="$2"
    # The compiler finds "../x.h" beside the includer, so it is checked as the file it reaches. Within its own
    # subsystem it is a short way to a neighbour; into another one it hides which layer it uses, so it is
    # refused there even when the layer is allowed: such an include is written from the root.
    if [[ "/$incluido/" == */./* || "/$incluido/" == */../* ]]; then
        # Past a folder name, the file reached depends on which folders exist beside the includer and at the
        # root: no check can tell it.
        if [[ "$incluido" =~ ^(\.\.?/)*[^/]*[^/.][^/]*/(.*/)?\.\.?/ ]]; then
            MOTIVO="\".\" or \"..\" after a folder name in an include"
            return 0
        fi
        local pasta=""
        [[ "$arquivo" == */* ]] && pasta="${arquivo%/*}"
        if ! resolve_relativo "$pasta" "$incluido"; then
            MOTIVO="a relative include leaves the repository"
            return 0
        fi
        if [[ "${RESOLVIDO%%/*}" != "${arquivo%%/*}" ]]; then
            MOTIVO="a relative include reaches ${RESOLVIDO%%/*}: include it from the repository root"
            return 0
        fi
        incluido="$RESOLVIDO"
    fi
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

# Sets MOTIVO for the include $2 of the file $1 as written, in quotes or in angle brackets. The compiler looks for
# an angle-bracket include from the repository root (never beside the includer): one that names a folder of the
# repository is checked as a quoted one; anything else is the system's.
motivo_da_inclusao() {
    MOTIVO=""
    local arquivo="$1" incluido="$2"
    if [[ "$incluido" == \<*\> ]]; then
        incluido="${incluido:1:${#incluido}-2}"
        [[ "$incluido" == */* && "${incluido%%/*}" != . && "${incluido%%/*}" != .. ]] || return 0
        [[ -d "$raiz/${incluido%%/*}" ]] || return 0
    fi
    incluido="${incluido#\"}"
    motivo "$arquivo" "${incluido%\"}"
}

# Reads the allow-list $1, one entry a line: $3 key fields, then the reason, split by "|". Fills the associative
# array named $2 with the keys; an entry without a reason fails the check.
le_permitidos() {
    local lista="$1" n="$3" linha chave i
    local -n tabela="$2"
    local -a campos
    while IFS= read -r linha; do
        [[ -z "$linha" || "$linha" == \#* ]] && continue
        IFS='|' read -ra campos <<<"$linha"
        chave="${campos[0]}"
        for ((i = 1; i < n; ++i)); do chave+="|${campos[i]:-}"; done
        if [[ -z "${campos[n]:-}" ]]; then
            echo "$lista: $chave: no reason given" >&2
            erros=1
        fi
        tabela["$chave"]=1
    done <"$lista"
}

# Fails the check for every entry of the allow-list $1 (its keys in the array named $2) that is not among those
# seen in the tree (the array named $3).
confere_permitidos() {
    local -n tabela="$2" achados="$3"
    local chave
    for chave in "${!tabela[@]}"; do
        if [[ ! -v "achados[$chave]" ]]; then
            echo "$1: $chave: no such declaration any more" >&2
            erros=1
        fi
    done
}

# Prints "Name file" ("namespace::Name file" inside a namespace) for each class or struct the headers named as arguments define at the margin
# (a forward declaration defines nothing). Two classes of one name in one program are one to the linker, which
# then builds objects of one with the other's inline constructor: a header's class needs a name of its own.
classes_definidas() {
    awk '
        FNR == 1 { ns = "" }
        /^namespace[ \t]*\{/ { ns = "(anonimo " FILENAME ")" }
        /^namespace[ \t]+[A-Za-z_][A-Za-z0-9_:]*[ \t]*\{/ { ns = $2 }
        /^\}[ \t]*\/\/[ \t]*namespace/ { ns = "" }
        /^(struct|class)[ \t]+[A-Za-z_][A-Za-z0-9_]*[^;]*\{/ {
            nome = $2; sub(/[^A-Za-z0-9_].*/, "", nome)
            if (nome != "final") print (ns == "" ? nome : ns "::" nome) " " FILENAME
        }' "$@"
}

# Prints the names that classes_definidas gives for more than one file (its output on standard input).
classes_repetidas() {
    sort -u | awk '{ n[$1]++; f[$1] = f[$1] " " $2 } END { for (k in n) if (n[k] > 1) print k "|" f[k] }' | sort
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
        "database_processor/tests/ui/a_test.cpp|../core/BancoDeTeste.h|ok"
        "database_processor/tests/core/a_test.cpp|../TabelaDeTeste.h|ok"
        "spreadsheet/ui/X.cpp|../core/Y.h|ok"
        "spreadsheet/core/X.cpp|./Y.h|ok"
        "spreadsheet/core/X.cpp|../ui/Selection_Controls.h|falha"
        "spreadsheet/core/X.cpp|../core/../ui/Y.h|falha"
        "database_model/core/T_DBF.cpp|../../report/core/X.h|falha"
        "database_processor/core/X.cpp|../../database_model/core/Y.h|falha"
        "spreadsheet/tests/core/a_test.cpp|../../../tests/tools/ImprimeQt.h|falha"
        "spreadsheet/core/X.cpp|../../../x.h|falha"
        "spreadsheet/core/X.cpp|../../spreadsheet/core/Y.h|ok"
        "spreadsheet/core/X.cpp|core/../../report/core/X.h|falha"
        "spreadsheet/core/X.cpp|spreadsheet/../report/core/X.h|falha"
        "spreadsheet/core/X.cpp|../core/./Y.h|falha"
        "spreadsheet/core/X.cpp|<report/core/X.h>|falha"
        "spreadsheet/core/X.cpp|<spreadsheet/ui/Y.h>|falha"
        "spreadsheet/core/X.cpp|<tests/tools/ImprimeQt.h>|falha"
        "spreadsheet/core/X.cpp|<spreadsheet/../report/core/X.h>|falha"
        "spreadsheet/ui/X.cpp|<spreadsheet/core/Y.h>|ok"
        "spreadsheet/core/X.cpp|<QString>|ok"
        "spreadsheet/core/X.cpp|<QtWidgets/QWidget>|ok"
        "spreadsheet/core/X.cpp|<../report/core/X.h>|ok"
        "spreadsheet/core/X.cpp|\"report/core/X.h\"|falha"
    )
    local c arquivo incluido esperado obtido erros=0
    for c in "${casos[@]}"; do
        IFS='|' read -r arquivo incluido esperado <<<"$c"
        motivo_da_inclusao "$arquivo" "$incluido"
        if [[ -n "$MOTIVO" ]]; then obtido=falha; else obtido=ok; fi
        if [[ "$obtido" != "$esperado" ]]; then
            echo "verificar-camadas: autoteste: $arquivo -> $incluido: esperado $esperado, obtido $obtido" >&2
            erros=1
        fi
    done
    # What counts as a variable, a constant or no variable at all: the scanner's own table.
    if ! python3 "$raiz/scripts/estado-global.py" --autoteste; then
        erros=1
    fi
    local pasta
    pasta="$(mktemp -d)"
    printf 'struct TControles {\n    int* a = nullptr;\n};\n' >"$pasta/a.h"
    printf 'struct TControles : public TBase {\n    int* b = nullptr;\n};\nclass TSo;\n' >"$pasta/b.h"
    printf 'namespace n {\nstruct TControles {\n};\n} // namespace n\nclass TSo final {\n};\n' >"$pasta/c.h"
    obtido="$(classes_definidas "$pasta/a.h" "$pasta/b.h" "$pasta/c.h" | classes_repetidas)"
    if [[ "$obtido" != "TControles| $pasta/a.h $pasta/b.h" ]]; then
        echo "verificar-camadas: autoteste: classes repetidas: obtido '$obtido'" >&2
        erros=1
    fi
    rm -r "$pasta"
    return $erros
}

# Lists the C++ files of the tree: git's in a checkout, every one outside the build folders in a plain copy.
arquivos_cpp() {
    if [[ "$(git -C "$raiz" rev-parse --show-toplevel 2>/dev/null)" == "$raiz" ]]; then
        git -C "$raiz" ls-files -z '*.cpp' '*.h' | tr '\0' '\n'
    else
        (cd "$raiz" && find . -mindepth 1 \( -name '.*' -o -name 'build*' -o -name '*_autogen' -o -name CMakeFiles \) \
            -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's#^\./##' | LC_ALL=C sort)
    fi
}

e_de_teste() { [[ "$1" == tests/* || "$1" == */tests/* ]]; }

# Runs the check on a copy of the tree with the file $1 written as $2: it must fail naming each "file:line: name" of
# the rest of the arguments, or pass when none is given.
confere_plantio() {
    local arquivo="$1" conteudo="$2" copia saida esperado status=0
    shift 2
    copia="$(mktemp -d)"
    tar -C "$raiz" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$copia" -xf -
    printf '%s\n' "$conteudo" >"$copia/$arquivo"
    saida="$(bash "$copia/scripts/verificar-camadas.sh" 2>&1)" || status=$?
    rm -rf "$copia"
    if (($# == 0)); then
        if ((status != 0)); then
            echo "verificar-camadas: autoteste: $arquivo planted with constants only: the check failed:" >&2
            head -20 <<<"$saida" >&2
            return 1
        fi
        return 0
    fi
    if ((status == 0)); then
        echo "verificar-camadas: autoteste: $arquivo planted with $*: the check passed" >&2
        return 1
    fi
    for esperado in "$@"; do
        if ! grep -qF -- "$esperado" <<<"$saida"; then
            echo "verificar-camadas: autoteste: $arquivo planted: no message names '$esperado' in:" >&2
            head -20 <<<"$saida" >&2
            return 1
        fi
    done
}

# Variables planted in copies of the tree, outside git as a copy is: each mutable one fails the check, naming its
# file, line and name; constants pass.
autoteste_plantado() {
    local erros=0
    confere_plantio spreadsheet/core/Plantado.cpp "$(
        cat <<'FIM'
#include <QString>
#include <map>
#include <vector>

namespace plantio {
// int Comentada;
std::map<QString,
         std::vector<int>>
    Tabela;
} // namespace plantio
FIM
    )" "spreadsheet/core/Plantado.cpp:9: Tabela:" || erros=1
    confere_plantio report/ui/Plantado.cpp "$(
        cat <<'FIM'
namespace {
const char* const Texto = "static int NaString;";
static QString ultimoNome;
} // namespace
FIM
    )" "report/ui/Plantado.cpp:3: ultimoNome:" || erros=1
    confere_plantio base/core/Plantado.h "$(
        cat <<'FIM'
#pragma once
inline int Conta() {
    static int
        chamadas = 0;
    return ++chamadas;
}
FIM
    )" "base/core/Plantado.h:4: chamadas:" || erros=1
    confere_plantio base/core/Plantado.cpp "$(
        cat <<'FIM'
namespace {
const QString Nome = QStringLiteral("x");
constexpr int Limite = 3;
const char* const Nomes[] = {"a", "b"};
} // namespace
int Soma(int a) {
    static const QString Texto = Nome;
    static constexpr int Passo = 2;
    static const QString& Referencia = Texto;
    return a + Passo + Limite + int(Referencia.size() + std::strlen(Nomes[0]));
}
FIM
    )" || erros=1
    return $erros
}

raiz="$(cd "$(dirname "$0")/.." && pwd -P)"
autoteste
if [[ "${1:-}" == --autoteste ]]; then
    autoteste_plantado
    exit
fi
cd "$raiz"
erros=0
mapfile -t arquivos < <(arquivos_cpp)
declare -A permitidos=() vistos=() globais=() globais_vistos=() estaticos=() estaticos_vistos=() externos_por_nome=()
le_permitidos scripts/externos-permitidos.txt permitidos 2
le_permitidos scripts/globais-permitidos.txt globais 2
le_permitidos scripts/estaticos-permitidos.txt estaticos 3
produto=() testes=()
for arquivo in "${arquivos[@]}"; do
    if e_de_teste "$arquivo"; then testes+=("$arquivo"); else produto+=("$arquivo"); fi
done
achados="$(
    printf '%s\n' "${produto[@]}" | python3 scripts/estado-global.py -C "$raiz" -
    printf '%s\n' "${testes[@]}" | python3 scripts/estado-global.py -C "$raiz" --so-inclusoes -
)"
# Every listed extern first: its definition, wherever it is, is covered by its entry.
while IFS='|' read -r tipo arquivo numero especie escopo nome; do
    [[ "$tipo" == V && "$especie" == externo ]] || continue
    vistos["$arquivo|$nome"]=1
    qualificado="${escopo:+$escopo::}$nome"
    if [[ -v "permitidos[$arquivo|$nome]" ]]; then
        externos_por_nome["$qualificado"]=1
    else
        echo "$arquivo:$numero: $nome: a non-const extern variable, missing from scripts/externos-permitidos.txt as" \
            "\"$arquivo|$nome|why\" (a program's state belongs in its context)" >&2
        erros=1
    fi
done <<<"$achados"
while IFS='|' read -r tipo arquivo numero especie escopo nome; do
    if [[ "$tipo" == I ]]; then
        # A line "I file line delimiter path": the include as written. A system header names no folder of ours.
        [[ "$especie" == "<" && "$escopo" != */* ]] && continue
        if [[ "$especie" == "<" ]]; then incluido="<$escopo>"; else incluido="$escopo"; fi
        motivo_da_inclusao "$arquivo" "$incluido"
        if [[ -n "$MOTIVO" ]]; then
            echo "$arquivo:$numero: #include $incluido: $MOTIVO" >&2
            erros=1
        fi
        continue
    fi
    qualificado="${escopo:+$escopo::}$nome"
    case "$especie" in
    global | membro)
        [[ "$especie" == global && -v "externos_por_nome[$qualificado]" ]] && continue
        globais_vistos["$arquivo|$qualificado"]=1
        [[ -v "globais[$arquivo|$qualificado]" ]] && continue
        case "$especie|$escopo" in
        membro*) o_que="a non-const static data member of $escopo" ;;
        *"(anonymous)"*) o_que="a non-const variable in an anonymous namespace" ;;
        "global|") o_que="a non-const variable in the global namespace" ;;
        *) o_que="a non-const variable in namespace $escopo" ;;
        esac
        echo "$arquivo:$numero: $nome: $o_que, missing from scripts/globais-permitidos.txt as" \
            "\"$arquivo|$qualificado|why\" (a program's state belongs in its context)" >&2
        erros=1
        ;;
    estatico)
        estaticos_vistos["$arquivo|$escopo|$nome"]=1
        [[ -v "estaticos[$arquivo|$escopo|$nome]" ]] && continue
        echo "$arquivo:$numero: $nome: a non-const static in $escopo (state behind an accessor), missing from" \
            "scripts/estaticos-permitidos.txt as \"$arquivo|$escopo|$nome|why\"" >&2
        erros=1
        ;;
    esac
done <<<"$achados"
confere_permitidos scripts/externos-permitidos.txt permitidos vistos
confere_permitidos scripts/globais-permitidos.txt globais globais_vistos
confere_permitidos scripts/estaticos-permitidos.txt estaticos estaticos_vistos

cabecalhos=()
for arquivo in "${produto[@]}"; do
    [[ "$arquivo" == *.h ]] && cabecalhos+=("$arquivo")
done
while IFS= read -r repetida; do
    echo "${repetida%%|*}: a class of this name is defined in more than one product header:${repetida#*|}" >&2
    erros=1
done < <(((${#cabecalhos[@]})) && classes_definidas "${cabecalhos[@]}" | classes_repetidas)
exit $erros

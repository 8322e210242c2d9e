#!/usr/bin/env bash
# Fails when a tracked C++ file includes a file of a layer it may not use. A subsystem includes only itself
# and the subsystems below it; a headless file (a core/ folder, a platform layer outside its ui/ folder)
# never includes a widget file (a ui/ folder); only test files include test files. The table below is the
# dependency line of the design, made transitive; a new subsystem needs its row here.
# A product header declares no non-const `extern` variable beyond the allow-list scripts/externos-permitidos.txt
# (each entry with its reason): a program's working state lives in its context. Likewise a function-local static
# that is not const (state behind an accessor) is listed in scripts/estaticos-permitidos.txt with its reason.
# No two product headers define a class of one name (the linker would take one's inline constructor for both).
# Run with --autoteste to check the rules themselves against a table of good and bad includes and declarations.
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

# Sets NOME to the variable that the header line $1 declares as a non-const extern; empty for anything else (a
# const or constexpr one, a function, an extern "C" block).
externo_mutavel() {
    NOME=""
    [[ "$1" =~ ^[[:space:]]*(inline[[:space:]]+)?extern[[:space:]]+(.*)$ ]] || return 0
    local resto="${BASH_REMATCH[2]}"
    [[ "$resto" == \"* ]] && return 0
    [[ "$resto" =~ ^(const|constexpr)[[:space:]] ]] && return 0
    resto="${resto%%//*}"
    # Template arguments may hold parentheses (std::function<void()>): they go before a function is told.
    while [[ "$resto" =~ ^(.*)\<[^\<\>]*\>(.*)$ ]]; do resto="${BASH_REMATCH[1]}${BASH_REMATCH[2]}"; done
    [[ "$resto" == *"("* ]] && return 0
    [[ "$resto" =~ \*[[:space:]]*const[[:space:]] ]] && return 0
    [[ "$resto" =~ ([A-Za-z_][A-Za-z0-9_]*)[[:space:]]*(\[[^]]*\])?[[:space:]]*(=[^\;]*)?\;[[:space:]]*$ ]] || return 0
    NOME="${BASH_REMATCH[1]}"
}

# Sets NOME to the variable that the line $1 declares as a non-const static inside a function body (an indented
# `static` that is no member function, static_assert or static_cast); $2 is 1 for a header, where an indented
# `static name(` is a member function declaration.
estatico_mutavel() {
    NOME=""
    [[ "$1" =~ ^[[:space:]]+(thread_local[[:space:]]+)?static[[:space:]]+(thread_local[[:space:]]+)?(.*)$ ]] || return 0
    local resto="${BASH_REMATCH[3]}"
    [[ "$resto" =~ ^(const|constexpr|inline)[[:space:]] ]] && return 0
    resto="${resto%%//*}"
    while [[ "$resto" =~ ^(.*)\<[^\<\>]*\>(.*)$ ]]; do resto="${BASH_REMATCH[1]}${BASH_REMATCH[2]}"; done
    [[ "$resto" =~ \*[[:space:]]*const[[:space:]] ]] && return 0
    [[ "$resto" =~ ^[A-Za-z_:][A-Za-z0-9_:]*[[:space:]*\&]+([A-Za-z_][A-Za-z0-9_]*)[[:space:]]*([=\;\{\[\(]) ]] || return 0
    local nome="${BASH_REMATCH[1]}" depois="${BASH_REMATCH[2]}"
    if [[ "$depois" == "(" ]]; then
        [[ "$2" == 1 ]] && return 0
        [[ "$resto" =~ \)[[:space:]]*(const)?[[:space:]]*(override)?[[:space:]]*[\;\{][[:space:]]*$ ]] && return 0
    fi
    NOME="$nome"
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
    # declaration | expected name ("" for none)
    local declaracoes=(
        "extern int ModoFundo;|ModoFundo"
        "extern const int Limite;|"
        "extern constexpr int Limite = 3;|"
        "extern \"C\" int funcao(int);|"
        "extern thread_local std::uint8_t ErroMatematico;|ErroMatematico"
        "extern QString VersoesDisponiveis[3];|VersoesDisponiveis"
        "extern tRegCriterios& CriteriosAtivos;|CriteriosAtivos"
        "extern std::function<int(TFUpdate&)> ExecutaJanela;|ExecutaJanela"
        "extern std::map<int, std::vector<int>> Tabela; // why|Tabela"
        "extern int Conta(int a);|"
        "extern TCustomIniFile* const Fixo;|"
        "    extern bool Guarda;|Guarda"
    )
    for c in "${declaracoes[@]}"; do
        esperado="${c##*|}"
        externo_mutavel "${c%|*}"
        if [[ "$NOME" != "$esperado" ]]; then
            echo "verificar-camadas: autoteste: ${c%|*}: esperado '$esperado', obtido '$NOME'" >&2
            erros=1
        fi
    done
    # line | 1 in a header | expected name ("" for none)
    local estaticos=(
        "    static QDate d;|0|d"
        "    static TFSelecionaCor* janela = new TFSelecionaCor; // lives on|0|janela"
        "    static std::map<QString, TravaMantida> travas;|0|travas"
        "    static std::mt19937_64 gerador(std::random_device{}() ^|0|gerador"
        "    static TPausaDasDicas* p = [] {|0|p"
        "    static thread_local int n = 0;|0|n"
        "    static tTextosPlataforma t{|0|t"
        "    static const QString Nome = \"x\";|0|"
        "    static constexpr int Limite = 3;|0|"
        "    static const char* const Nomes[] = {\"a\"};|0|"
        "    static int Conta(int a);|0|"
        "    static QString Texto(const QString& a) const {|0|"
        "    static void insereImagem(QTextCursor& c, const QImage& imagem,|1|"
        "    static_assert(sizeof(int) == 4);|0|"
        "    const int x = static_cast<int>(y);|0|"
        "static int Modulo;|0|"
    )
    for c in "${estaticos[@]}"; do
        IFS='|' read -r linha cabecalho esperado <<<"$c"
        estatico_mutavel "$linha" "$cabecalho"
        if [[ "$NOME" != "$esperado" ]]; then
            echo "verificar-camadas: autoteste: $linha: esperado '$esperado', obtido '$NOME'" >&2
            erros=1
        fi
    done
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

declare -A permitidos=() vistos=()
le_permitidos scripts/externos-permitidos.txt permitidos 2
while IFS= read -r linha; do
    arquivo="${linha%%:*}"
    [[ "$arquivo" == tests/* || "$arquivo" == */tests/* ]] && continue
    externo_mutavel "${linha#*:}"
    [[ -n "$NOME" ]] || continue
    vistos["$arquivo|$NOME"]=1
    if [[ ! -v "permitidos[$arquivo|$NOME]" ]]; then
        echo "$arquivo: extern $NOME: a non-const variable in a product header (state belongs in a context)" >&2
        erros=1
    fi
done < <(git ls-files -z '*.h' | xargs -0 -r grep -HE '^[[:space:]]*(inline[[:space:]]+)?extern[[:space:]]' || true)
confere_permitidos scripts/externos-permitidos.txt permitidos vistos

declare -A estaticos=() estaticos_vistos=()
le_permitidos scripts/estaticos-permitidos.txt estaticos 3
# Each indented static with the function it lies in: the last line at the margin that opens a function body.
while IFS='|' read -r arquivo funcao linha; do
    [[ "$arquivo" == tests/* || "$arquivo" == */tests/* ]] && continue
    cabecalho=0
    [[ "$arquivo" == *.h ]] && cabecalho=1
    estatico_mutavel "$linha" "$cabecalho"
    [[ -n "$NOME" ]] || continue
    estaticos_vistos["$arquivo|$funcao|$NOME"]=1
    if [[ ! -v "estaticos[$arquivo|$funcao|$NOME]" ]]; then
        echo "$arquivo: $funcao: static $NOME: a non-const function-local static (state behind an accessor) missing" \
            "from scripts/estaticos-permitidos.txt" >&2
        erros=1
    fi
done < <(git ls-files -z '*.cpp' '*.h' | xargs -0 -r awk '
    FNR == 1 { f = "" }
    /^[A-Za-z_].*\(.*\)[^;]*\{[ \t]*$/ { l = $0; sub(/\(.*/, "", l); n = split(l, p, /[ \t*&:]+/); f = p[n] }
    /^[ \t]+(thread_local[ \t]+)?static[ \t]/ { print FILENAME "|" f "|" $0 }')
confere_permitidos scripts/estaticos-permitidos.txt estaticos estaticos_vistos

while IFS= read -r repetida; do
    echo "${repetida%%|*}: a class of this name is defined in more than one product header:${repetida#*|}" >&2
    erros=1
done < <(git ls-files -z '*.h' ':!:tests/**' ':!:*/tests/**' | xargs -0 -r bash -c "$(declare -f classes_definidas); classes_definidas \"\$@\"" _ |
    classes_repetidas)
exit $erros

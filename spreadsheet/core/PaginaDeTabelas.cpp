/*
 * Keeps the page where tables of one kind, qualitativa or dicotômica, are listed, edited, saved,
 * renamed and deleted. The grid holds the table being edited, with option texts in column 0 and
 * values in column 1 from row 1 on, while the store holds the saved ones. Carrega brings a table
 * from the store to the grid and clears Modificada; the editing methods change only the grid and
 * set it; Salva writes the grid back. PodeSair is to be asked before leaving a table, since
 * Carrega replaces the grid without a question. A dicotômica table has two rows whose values are
 * fixed at 1 and 0.
 */
#include "spreadsheet/core/PaginaDeTabelas.h"

#include "base/core/Conversoes.h"
#include "base/core/Servicos.h"
#include "platform/richtext/Rtf.h"
#include "spreadsheet/core/DefinicaoDeVariavel.h"

#include <QCollator>
#include <algorithm>

namespace {

int pergunta(const QString& texto) {
    return Servicos().Mensagem(PedidoMensagemDlg(texto, mtConfirmation, mbYes | mbNo | mbCancel));
}
void avisa(const QString& texto, TMsgDlgType tipo) { Servicos().Mensagem(PedidoMensagemDlg(texto, tipo, mbOK)); }

} // namespace

// Only the list is read here; the grid gets no table until one of the loading methods is called.
TPaginaDeTabelas::TPaginaDeTabelas(TControleTabelas& store, IGradeDeTabela& grid, QChar tipo)
    : store_(store), grid_(grid), tipo_(tipo) {
    AtualizaLista();
}

QString TPaginaDeTabelas::Palavra() const {
    return Qualitativa() ? QStringLiteral("qualitativa") : QStringLiteral("dicotômica");
}

QString TPaginaDeTabelas::titulo() const {
    return (Qualitativa() ? QStringLiteral(" Tab. Qualitativa [") : QStringLiteral(" Tab. Dicotômica [")) +
           selecionada_ + QLatin1Char(']');
}

// Reads the names again and sorts them without regard to letter case. selecionada_ is not
// adjusted, so callers that remove or rename a table set it themselves.
void TPaginaDeTabelas::AtualizaLista() {
    lista_.clear();
    store_.ListaTabelas(lista_, tipo_);
    QCollator c;
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(lista_.begin(), lista_.end(), [&](const QString& a, const QString& b) { return c(a, b); });
}

// Sets three rows, row 0 and the two options, and puts the fixed values back. The option texts in
// column 0 are not written, so callers that want them blank clear them separately.
void TPaginaDeTabelas::restauraDicotomica() {
    grid_.DefineRowCount(3);
    grid_.DefineCelula(1, 1, QStringLiteral("1"));
    grid_.DefineCelula(1, 2, QStringLiteral("0"));
}

// Selects the table only when the list has exactly this name. Otherwise nothing is selected and
// the grid keeps its cells, which is why Exclui blanks them itself when no table is left.
void TPaginaDeTabelas::Carrega(const QString& nomePedido) {
    const QString nome = nomePedido; // may be selecionada_ itself
    selecionada_.clear();
    for (const QString& n : lista_)
        if (n == nome) selecionada_ = n;
    if (!selecionada_.isEmpty()) {
        if (Qualitativa()) grid_.DefineRowCount(2);
        store_.CarregaTabelaNoGrid(selecionada_, grid_, tipo_);
        // Done after the load, so the values are 1 and 0 whatever the load put in those cells.
        if (!Qualitativa()) restauraDicotomica();
    }
    Modificada = false;
}

// Keeps the current table if it is still listed, else takes the first. On an empty list value(0)
// gives an empty name.
void TPaginaDeTabelas::CarregaSelecionadaOuPrimeira() {
    Carrega(lista_.contains(selecionada_) ? selecionada_ : lista_.value(0));
}

// Answers whether the current table may be left. Yes allows it only if the save succeeds, No drops
// the flag but leaves the edited cells in the grid, and anything else stays on the table.
bool TPaginaDeTabelas::PodeSair() {
    if (!Modificada || selecionada_.isEmpty()) return true;
    switch (pergunta("A tabela " + Palavra() + " [" + selecionada_ +
                     "] foi modificada.\r\nDeseja gravar as alterações ?")) {
    case mrYes:
        // A table with blank cells is not saved; leaving would throw the user's edits away, so it stays.
        return Salva();
    case mrNo: Modificada = false; return true;
    default: return false;
    }
}

// Cells holding only spaces count as blank. The values in column 1 are looked at only when
// incluiValores is true.
bool TPaginaDeTabelas::TemCelulaEmBranco(bool incluiValores) const {
    for (int r = 1; r < grid_.RowCount(); ++r)
        for (int c = 0; c <= (incluiValores ? 1 : 0); ++c)
            if (grid_.Celula(c, r).trimmed().isEmpty()) return true;
    return false;
}

void TPaginaDeTabelas::AvisaCelulaEmBranco() const {
    avisa(AvisoDeBrancoDoEditor ? "Há célula(s) em branco na tabela [" + selecionada_ +
                                      "].\r\nNão é possível gravar tabelas com valores em branco.\r\nPor favor, "
                                      "preencha as células que estão em branco"
                                : "Há célula(s) em branco na tabela [" + selecionada_ +
                                      "].\r\n\r\nTabelas com valores em branco não devem ser usadas em "
                                      "avaliações.\r\nNão se esqueça de preencher todas as células das tabelas.",
          mtError);
}

// Shows the reason for a refusal itself, except when no table is selected. Blank cells stop only a
// qualitativa table; the length limit applies to the option texts of both kinds, and a text of
// exactly the maximum length passes.
bool TPaginaDeTabelas::PodeSalvar() const {
    if (selecionada_.isEmpty()) return false;
    if (Qualitativa() && TemCelulaEmBranco(true)) {
        AvisaCelulaEmBranco();
        return false;
    }
    for (int r = 1; r < grid_.RowCount(); ++r)
        if (grid_.Celula(0, r).size() > TamanhoMaximoDosTextos) {
            avisa(MensagemTextoLongo(QStringLiteral("Opções")), mtError);
            return false;
        }
    return true;
}

bool TPaginaDeTabelas::Salva() {
    if (!PodeSalvar()) return false;
    Servicos().CursorOcupado(true);
    // One rewrite of the store replaces the table's block where it stands.
    const bool ok = store_.GravaTabela(selecionada_, selecionada_, tipo_, grid_);
    Servicos().CursorOcupado(false);
    if (!ok) {
        avisa(MensagemCaracteresReservadosNaTabela, mtError);
        return false;
    }
    Modificada = false;
    return true;
}

// Drops the unsaved edits without asking, by loading the stored table again.
void TPaginaDeTabelas::Restaura() { Carrega(selecionada_); }

// Only asks; Exclui deletes without a question, so this must be called first. Of the three
// buttons, only the first one confirms.
bool TPaginaDeTabelas::ConfirmaExclusao() const {
    if (selecionada_.isEmpty()) return false;
    auto rtf = [](const QString& t) { return QString::fromLatin1(EscapaTextoRtf(t)); };
    // The kind and the name go in as fields, so that a name's own braces or backslashes stay plain text.
    const QString texto =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}"
        "\\f0{\\b\\fs24 " +
        rtf(QStringLiteral("Atenção")) +
        "{\\i !}}\\par A {\\b\\ul Tabela [xx_CAMPO_xx]} {\\i\\cf1 \"[xx_CAMPO_xx]\"} " + rtf(QStringLiteral("será")) +
        " {\\b\\ul\\cf2 apagada} e retirada da lista de tabelas.\\par " +
        rtf(QStringLiteral("Não é possível restaurar a tabela depois dela ser apagada.")) + "\\par {\\b " +
        rtf(QStringLiteral("Confirma a exclusão desta tabela?")) + "}\\par}";
    // The two fields in the text are filled in the order of the last list: the kind of table, then
    // its name.
    tPedidoMensagem p = PedidoMensagemFormatada(
        Qualitativa() ? QStringLiteral(" Exclusão de tabela qualitativa ")
                      : QStringLiteral(" Exclusão de tabela dicotômica "),
        texto, 600, 7 /* question and warning */,
        {QStringLiteral("Sim, apagar a tabela"), QStringLiteral("Não apagar"), QStringLiteral("Cancelar")}, 1,
        {mrYes, mrNo, mrCancel}, true, {Palavra(), selecionada_});
    p.GlifosDoPrograma = gpGlifos;
    p.Imagens = {139, 138, 195};
    return Servicos().Mensagem(p) == mrYes;
}

bool TPaginaDeTabelas::Exclui() {
    if (selecionada_.isEmpty()) return false;
    Servicos().CursorOcupado(true);
    Servicos().ProcessaMensagens();
    const qsizetype i = lista_.indexOf(selecionada_);
    // The neighbour is picked before the list is read again, while the index still holds. With A,
    // B and C, deleting B loads A and deleting A loads B; deleting the only table gives an empty
    // name.
    const QString vizinha = i > 0 ? lista_.value(i - 1) : lista_.value(i + 1);
    const bool ok = store_.ExcluiTabela(selecionada_, tipo_);
    AtualizaLista();
    selecionada_.clear();
    Carrega(vizinha);
    // No table is left, so the deleted one is wiped from the grid: one blank row for a qualitativa
    // table, or two rows with blank texts and the values 1 and 0.
    if (selecionada_.isEmpty()) {
        grid_.DefineRowCount(Qualitativa() ? 2 : 3);
        for (int r = 1; r < grid_.RowCount(); ++r) {
            grid_.DefineCelula(0, r, QString());
            grid_.DefineCelula(1, r, QString());
        }
        if (!Qualitativa()) restauraDicotomica();
    }
    Servicos().CursorOcupado(false);
    return ok;
}

// Writes the grid as it stands under the new name, so pending edits are saved along with the
// rename and Modificada is cleared. The name check includes the current table: changing "Solo" to
// "SOLO" is refused.
bool TPaginaDeTabelas::Renomeia(const QString& novo) {
    if (selecionada_.isEmpty()) return false;
    // The store finds tables by name ignoring letter case: two names differing only in case would be one.
    for (const QString& n : lista_)
        if (n.compare(novo, Qt::CaseInsensitive) == 0) {
            avisa(
                "Já existe uma tabela " + Palavra() + " com o nome \"" + novo +
                    "\".\r\n\r\nNão é permitido duas tabelas com mesma identificação\r\n\r\nPor favor, use outro nome.",
                Qualitativa() ? mtError : mtInformation);
            return false;
        }
    if (novo.trimmed().isEmpty()) {
        avisa("O nome da tabela " + Palavra() +
                  " não pode ficar em branco.\r\n\r\nPor favor, informe um nome para a tabela.",
              mtError);
        return false;
    }
    if (novo.size() > TamanhoMaximoDosTextos) {
        avisa(MensagemTextoLongo(QStringLiteral("Nome da tabela")), mtError);
        return false;
    }
    if (!store_.GravaTabela(selecionada_, novo, tipo_, grid_)) {
        avisa(MensagemCaracteresReservadosNaTabela, mtError);
        return false;
    }
    AtualizaLista();
    // No reload is needed, as the grid already holds what was just written.
    selecionada_ = novo;
    Modificada = false;
    return true;
}

// Tries the plain name, then numbers from 1 until one is free, ignoring letter case. With "nova
// tabela" and "Nova tabela 1" in the list the result is "Nova tabela 2"; semEspaco joins the
// number to the name.
QString TPaginaDeTabelas::NomeDeNovaTabela(const QStringList& lista, bool semEspaco) {
    auto existe = [&](const QString& n) {
        for (const QString& l : lista)
            if (l.compare(n, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    const QString base = QStringLiteral("Nova tabela");
    if (!existe(base)) return base;
    for (int i = 1;; ++i) {
        const QString n = base + (semEspaco ? QString() : QStringLiteral(" ")) + QString::number(i);
        if (!existe(n)) return n;
    }
}

QString TPaginaDeTabelas::NovaTabela() { return AdicionaTabela(NomeDeNovaTabela(lista_, NumeroSemEspaco)); }

// GravaTabela stores what the grid holds, so the grid is prepared before the call. The name must
// be free, as NovaTabela ensures; it is not checked here. An empty result means that nothing was
// added.
QString TPaginaDeTabelas::AdicionaTabela(const QString& nome) {
    Limpa(!NumeroSemEspaco);
    if (!Qualitativa()) restauraDicotomica();
    if (!store_.GravaTabela(nome, nome, tipo_, grid_)) {
        avisa(MensagemCaracteresReservadosNaTabela, mtError);
        return {};
    }
    AtualizaLista();
    Carrega(nome);
    // Set after Carrega, which clears it, so that PodeSair asks about the new table even if
    // nothing is typed.
    Modificada = true;
    Servicos().ProcessaMensagens();
    return nome;
}

// Empties the grid only; the stored table stays as it is until a save. False means the user did
// not answer Yes and nothing changed.
bool TPaginaDeTabelas::Limpa(bool perguntar) {
    if (perguntar && pergunta(QStringLiteral("     Todos os valores da tabela serão eliminados. A tabela ficará em "
                                             "branco.     \r\n     Deseja prosseguir?            \r\n")) != mrYes)
        return false;
    if (Qualitativa()) {
        grid_.DefineRowCount(2);
        grid_.DefineCelula(0, 1, QString());
        grid_.DefineCelula(1, 1, QString());
    } else {
        restauraDicotomica();
        grid_.DefineCelula(0, 1, QString());
        grid_.DefineCelula(0, 2, QString());
    }
    Modificada = true;
    return true;
}

// Swaps the two option texts while the values stay in place, so the option that was worth 1 is now
// worth 0.
void TPaginaDeTabelas::Inverte() {
    const QString a = grid_.Celula(0, 1);
    grid_.DefineCelula(0, 1, grid_.Celula(0, 2));
    grid_.DefineCelula(0, 2, a);
    Modificada = true;
}

// Changes the option texts only: 0 gives upper case, 1 lower case, 2 goes through
// PrimeiraMaiuscula and any other mode through PalavrasMaiusculas.
void TPaginaDeTabelas::MudaCaixa(int modo) {
    for (int r = 1; r < grid_.RowCount(); ++r) {
        const QString t = grid_.Celula(0, r);
        QString n;
        switch (modo) {
        case 0: n = t.toUpper(); break;
        case 1: n = t.toLower(); break;
        case 2: PrimeiraMaiuscula(t, n); break;
        default: PalavrasMaiusculas(t, n); break;
        }
        grid_.DefineCelula(0, r, n);
    }
    Modificada = true;
}

// Inserts as many rows as the range holds, above it or below it. Rows 2 to 3 with acima give two
// new rows at 2 and 3, and the old row 2 moves to 4. Row 0 cannot be displaced, as primeira must
// be at least 1.
void TPaginaDeTabelas::InsereLinhas(int primeira, int ultima, bool acima) {
    const int n = ultima - primeira + 1;
    if (n < 1 || primeira < 1) return;
    const int destino = acima ? primeira : std::min(ultima + 1, grid_.RowCount());
    const int total = grid_.RowCount();
    grid_.DefineRowCount(total + n);
    // Goes from the bottom up, so each row is copied before it is overwritten.
    for (int r = total + n - 1; r >= destino + n; --r)
        for (int c = 0; c < 2; ++c) grid_.DefineCelula(c, r, grid_.Celula(c, r - n));
    for (int r = destino; r < destino + n; ++r) {
        grid_.DefineCelula(0, r, QString());
        grid_.DefineCelula(1, r, QStringLiteral("0"));
    }
    Modificada = true;
}

// The range is first cut to the rows that exist, leaving row 0 out. Removing every row leaves one
// blank row, so the table always has a line to type in.
void TPaginaDeTabelas::ExcluiLinhas(int primeira, int ultima) {
    primeira = std::max(primeira, 1);
    ultima = std::min(ultima, grid_.RowCount() - 1);
    if (ultima < primeira) return;
    if (primeira == 1 && ultima == grid_.RowCount() - 1) {
        grid_.DefineRowCount(2);
        grid_.DefineCelula(0, 1, QString());
        grid_.DefineCelula(1, 1, QString());
    } else {
        const int n = ultima - primeira + 1;
        // Goes from the top down, the reverse of an insertion, then drops the surplus rows at the
        // end. With rows 1 to 5, deleting 2 to 3 copies 4 to 2 and 5 to 3 and keeps three rows.
        for (int r = primeira; r + n < grid_.RowCount(); ++r)
            for (int c = 0; c < 2; ++c) grid_.DefineCelula(c, r, grid_.Celula(c, r + n));
        grid_.DefineRowCount(grid_.RowCount() - n);
    }
    Modificada = true;
}

// Gives each row its own number as value, replacing the values already there.
bool TPaginaDeTabelas::Renumera() {
    if (pergunta(QStringLiteral("Deseja preencher todos os valores da tabela qualitativa automaticamente?\r\nA "
                                "primeira opção terá valor 1 e as demais serão somadas de 1 unidade.")) != mrYes)
        return false;
    for (int r = 1; r < grid_.RowCount(); ++r) grid_.DefineCelula(1, r, RealParaTexto(true, 3, r));
    Modificada = true;
    return true;
}

// Marks the table as modified even when no value is proposed. A value already typed is kept; a
// blank one gets 1 in the first row, or the value above plus 1, so 4 is followed by 5.
void TPaginaDeTabelas::PropoeValor(int row) {
    Modificada = true;
    if (row < 1 || row >= grid_.RowCount() || !grid_.Celula(1, row).trimmed().isEmpty()) return;
    if (row == 1) {
        grid_.DefineCelula(1, 1, QStringLiteral("1,00"));
        return;
    }
    const long double acima = TextoParaReal(grid_.Celula(1, row - 1));
    grid_.DefineCelula(1, row, RealParaTexto(true, 3, acima + 1));
}

// Gives row numbers counted from 1, while chaves is indexed from 0. Keys "b", "a", "c" give 2, 1,
// 3, and 3, 1, 2 when descending.
std::vector<int> OrdemDasLinhas(const QStringList& chaves, bool crescente) {
    std::vector<int> ordem(chaves.size());
    for (int i = 0; i < int(ordem.size()); ++i) ordem[i] = i + 1;
    QCollator c;
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](int a, int b) { return c.compare(chaves[a - 1], chaves[b - 1]) < 0; });
    if (!crescente) std::reverse(ordem.begin(), ordem.end());
    return ordem;
}

void TPaginaDeTabelas::Ordena(int col, bool crescente) {
    const int linhas = grid_.RowCount() - 1;
    if (linhas < 1 || col < 0 || col > 1) return;
    QStringList chaves;
    for (int r = 1; r <= linhas; ++r) {
        QString chave = grid_.Celula(col, r);
        // Values are compared as texts, so they are padded on the left to line up their digits:
        // without it "10,00" would come before "5,00".
        if (col == 1) chave = chave.rightJustified(30, QLatin1Char(' '));
        // The row number at the end makes the keys differ even where the cells are equal.
        chaves << chave + QStringLiteral("±") + QString::number(r);
    }
    const std::vector<int> ordem = OrdemDasLinhas(chaves, crescente);
    // Both columns are copied first, because the loop below overwrites rows that are still to be
    // read.
    std::vector<std::pair<QString, QString>> antes;
    for (int r = 1; r <= linhas; ++r) antes.emplace_back(grid_.Celula(0, r), grid_.Celula(1, r));
    for (int b = 1; b <= linhas; ++b) {
        grid_.DefineCelula(0, b, antes[ordem[b - 1] - 1].first);
        grid_.DefineCelula(1, b, antes[ordem[b - 1] - 1].second);
    }
    Modificada = true;
}

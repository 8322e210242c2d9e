/*
 * Turns what is typed on the record sheets into field values and stores them, and answers what the
 * window's items, captions and hints should be on a given page. For an edit, ValorDigitadoNaFicha
 * converts the text, GravaValorNoCampo compares it with the stored value, opens the record through
 * PreparaEdicao and posts it, and AvisoDeValorRecusado words a refusal. The record and its editing
 * state live in the data set passed in. The page functions are lookups that depend on their
 * arguments, over constant tables, and change nothing in the window themselves.
 */
#include "database_processor/core/FichasDoKRQ.h"

#include "base/core/Conversoes.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_processor/core/EdicaoDeRegistros.h"
#include "database_processor/core/RegrasDoKRQ.h"
#include "database_processor/core/TDBPlanilhaDados.h"
#include "platform/texto/Regional.h"
#include "platform/texto/TextoNumerico.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Null equals only null, so clearing a field that holds 0 counts as a change. Other values are
// compared in the column's own type, whatever type each variant carries. Types without a case come
// out as equal, which is why GravaValorNoCampo turns them away with tipoGuardadoPelasFichas before
// asking.
bool mesmoValor(const TCampoParadox& coluna, const QVariant& gravado, const QVariant& valor) {
    if (gravado.isNull() || valor.isNull()) return gravado.isNull() == valor.isNull();
    switch (coluna.Tipo) {
    case TTipoCampoParadox::Alfa: return gravado.toString() == valor.toString();
    case TTipoCampoParadox::Curto:
    case TTipoCampoParadox::Longo: return gravado.toLongLong() == valor.toLongLong();
    case TTipoCampoParadox::Numero: return gravado.toDouble() == valor.toDouble();
    case TTipoCampoParadox::Data: return gravado.toDate() == valor.toDate();
    default: return true;
    }
}

// Keep this list in step with the cases of mesmoValor: a type added here alone would always
// compare equal, and its edits would not be written unless forced.
bool tipoGuardadoPelasFichas(TTipoCampoParadox t) {
    return t == TTipoCampoParadox::Alfa || t == TTipoCampoParadox::Curto || t == TTipoCampoParadox::Longo ||
           t == TTipoCampoParadox::Numero || t == TTipoCampoParadox::Data;
}

// The panels whose title holds the group's title, a carriage return and the item's title;
// ListaCamposDasFichas joins the two on one line.
bool ehGrupoDeItens(int tipo) {
    return tipo == tpGrupoInteiro || tipo == tpGrupoReal || tipo == tpGrupoTexto || tipo == tpGrupoData ||
           tipo == tpGrupoSelecao;
}

} // namespace

// Posts a record being inserted while its REG_NUM is still null or 0, so that it gets its number.
// Outside insertion, or once the number is there, nothing happens. The result of the post is not
// passed on.
void GravaRegistroNovo(TConjuntoDeDados& dados) {
    if (dados.Estado() != TConjuntoDeDados::Insercao) return;
    const QVariant n = dados.Valor(dados.RegistroAtual(), QStringLiteral("REG_NUM"));
    if (n.isNull() || n.toInt() == 0) dados.Grava();
}

// Brings the data set to a state that takes values: insertion is kept as it is, anything else goes
// to editing. An empty data set first gets a new record to write into, so the current row may
// change here.
void PreparaEdicao(TConjuntoDeDados& dados) {
    // Marked as every new record is: one left unmarked would leave the view at its next making.
    if (dados.NumeroDeRegistros() == 0 && dados.Estado() != TConjuntoDeDados::Insercao) InsereRegistroNovo(dados);
    // The state is read again because the line above may have started an insertion, which must not
    // be turned into an edit.
    if (dados.Estado() != TConjuntoDeDados::Insercao) dados.Edita();
}

// Stores one value and posts the record at once. Igual means that nothing was written: the column
// does not exist, its type is not one the sheets store, or the value is already there. With
// `sempre` the type and equality tests are skipped, so even an unchanged value is posted.
TGravacaoDoCampo GravaValorNoCampo(TConjuntoDeDados& dados, const QString& campo, const QVariant& valor, bool sempre,
                                   QString* erro) {
    const TCampoParadox* coluna = dados.Campo(campo);
    if (!coluna) return TGravacaoDoCampo::Igual;
    if (!sempre) {
        if (!tipoGuardadoPelasFichas(coluna->Tipo)) return TGravacaoDoCampo::Igual;
        // Without a current record there is nothing to compare with, so the value goes on to
        // PreparaEdicao, which can create one.
        if (dados.RegistroAtual() >= 0 && mesmoValor(*coluna, dados.Valor(dados.RegistroAtual(), campo), valor))
            return TGravacaoDoCampo::Igual;
    }
    PreparaEdicao(dados);
    // The row is read after PreparaEdicao, since a record inserted there becomes the current one.
    // The old value must be taken before DefineValor replaces it, for the way back below.
    const int linha = dados.RegistroAtual();
    const QVariant anterior = dados.Valor(linha, campo);
    if (!dados.DefineValor(campo, valor)) {
        if (erro) *erro = QStringLiteral("Valor inválido para o campo ") + campo;
        return TGravacaoDoCampo::Recusado;
    }
    // This post fills `erro` when it is refused. The second attempt further down is made without
    // it, so the caller keeps the reason of the first refusal.
    if (dados.Grava(erro)) return TGravacaoDoCampo::Gravado;
    // The column takes back what it had, and the record is stored as it was when that goes through.
    dados.DefineValor(campo, anterior);
    // The cancel is limited to an edit: a record still being inserted stays pending, as cancelling
    // would drop it whole.
    if (!dados.Grava() && dados.Estado() == TConjuntoDeDados::Edicao) dados.Cancela();
    return TGravacaoDoCampo::Recusado;
}

// True with a null `valor` means the field is to be blank, which is a valid answer. On false
// `valor` may already hold a partial result, so the caller must look at the return value first.
bool ValorDigitadoNaFicha(const TCampoDoPainel& campo, const TCampoParadox& coluna, const QString& texto,
                          QVariant& valor) {
    valor = QVariant();
    const QString t = texto.trimmed();
    switch (TipoDeExibicaoDoCampo(campo)) {
    case teInteiro: {
        if (t.isEmpty()) return true;
        bool ok = false;
        const qlonglong n = QString(t).remove(QLatin1Char('.')).toLongLong(&ok);
        valor = int(n);
        return ok && n >= INT32_MIN && n <= INT32_MAX;
    }
    case teReal:
    case teEquacao: {
        if (t.isEmpty()) return true;
        long double v = 0;
        if (!LeNumeroDigitado(t, v)) return false;
        // A real field stores the value its control shows, rounded to its decimals.
        if (TipoDeExibicaoDoCampo(campo) == teReal) v = ArredondaParaCasas(v, campo.Estrutura.CasasDecimais);
        // Tested after the conversion to double, because a long double can be finite and still be
        // too large for the double that is stored.
        if (!std::isfinite(double(v))) return false;
        valor = double(v);
        return true;
    }
    case teData: {
        if (t.isEmpty()) return true;
        // Only the full date form is read here, so "05/2024" is refused; a shorter form has to be
        // completed by the caller. A day that does not exist, such as 31/02/2024, gives an invalid
        // date and false.
        const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        valor = d;
        return d.isValid();
    }
    case teCaixaDeSelecao:
        // The box has two states and no blank one, so an empty text is refused here, unlike in the
        // fields above.
        if (t != QLatin1String("0") && t != QLatin1String("1")) return false;
        valor = t == QLatin1String("1");
        return true;
    // The text must match an option exactly, compared without trimming. An empty text that is no
    // option clears the field; any other text outside the list is refused.
    case teTabelaDeOpcoes:
        for (const tItemTabelado& o : campo.Opcoes)
            if (o.Texto == texto) {
                valor = texto;
                return true;
            }
        return texto.isEmpty();
    // Other fields follow the column's type. They get the text as typed, with its outer spaces.
    default: return ValorDeTexto(coluna, texto, valor);
    }
}

// Each answer is the end of a sentence that AvisoDeValorRecusado begins and closes with a full
// stop, hence no capital and no final stop. The date form counts for date columns alone.
QString OQueOCampoAceita(const TCampoParadox& coluna, int formaDaData) {
    switch (coluna.Tipo) {
    case TTipoCampoParadox::Curto:
    case TTipoCampoParadox::Longo:
    case TTipoCampoParadox::AutoIncremento: return QStringLiteral("números inteiros, sem casas decimais");
    case TTipoCampoParadox::Numero:
    case TTipoCampoParadox::Moeda:
        return QStringLiteral("números, com vírgula antes das casas decimais (como 1.234,56)");
    case TTipoCampoParadox::Data:
        switch (formaDaData) {
        case 1: return QStringLiteral("datas que existem, no formato dd/mm");
        case 2: return QStringLiteral("datas que existem, no formato mm/aaaa");
        default: return QStringLiteral("datas que existem, no formato dd/mm/aaaa");
        }
    case TTipoCampoParadox::Alfa:
        return QStringLiteral("textos de no máximo %1 caracteres").arg(InteiroParaTexto(coluna.Tamanho, true));
    case TTipoCampoParadox::Logico: return QStringLiteral("\"sim\" ou \"não\"");
    default: return QStringLiteral("valores do seu tipo");
    }
}

QString AvisoDeValorRecusado(const QString& titulo, const TCampoParadox& coluna, int formaDaData) {
    // A group item's title is the group's, a line break and the item's: on one line, as the grid's hint shows it.
    QString t = titulo;
    // The CR LF pair is replaced before the single characters, so "Grupo\r\nItem" gets one
    // separator between its parts and not two.
    t.replace(QLatin1String("\r\n"), SeparadorDeItem).replace(QLatin1Char('\r'), SeparadorDeItem);
    t.replace(QLatin1Char('\n'), SeparadorDeItem);
    return QStringLiteral("O valor digitado não pode ser gravado no campo \"") + t.trimmed() +
           QStringLiteral("\".\r\nEste campo aceita apenas ") + OQueOCampoAceita(coluna, formaDaData) +
           QStringLiteral(".");
}

// Form 0 expects day, month and year, 1 day and month, 2 month and year. The parts are picked by
// position, then gathered into one full date that QDate judges, so the length of months and leap
// years need no rules here.
bool DataDigitadaValida(const QString& texto, int formaDaData) {
    const QString t = texto.trimmed();
    // A mask left unfilled, with just slashes and spaces, counts as a blank date and is accepted.
    if (!std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetterOrNumber(); })) return true;
    const QStringList partes = t.split(QLatin1Char('/'));
    // Too many parts are refused here; missing ones are dealt with below. In form 0, "12/03" lacks
    // its year and is accepted, while "12" lacks its month and is refused.
    if (partes.size() > (formaDaData == 0 ? 3 : 2)) return false;
    // The length limit also keeps the later toInt within range. Trimming lets "5 /03" pass, where
    // the mask leaves a space after the digit.
    auto digitos = [](const QString& p, int maximo) {
        const QString q = p.trimmed();
        return !q.isEmpty() && q.size() <= maximo &&
               std::all_of(q.begin(), q.end(), [](QChar c) { return c.isDigit(); });
    };
    // partes.value gives an empty string for a position that is not there, so short texts need no
    // test of their size. Form 2 has no day, which moves the month to position 0 and the year to
    // 1.
    const QString pDia = formaDaData == 2 ? QString() : partes.value(0).trimmed();
    const QString pMes = partes.value(formaDaData == 2 ? 0 : 1).trimmed();
    const QString pAno = formaDaData == 1 ? QString() : partes.value(formaDaData == 2 ? 1 : 2).trimmed();
    // A day and a month alone are checked against a leap year; a missing year is this year's, as the control
    // reads it.
    int dia = 1, mes = 0, ano = formaDaData == 1 ? 2000 : DataDeHoje().year();
    if (formaDaData != 2) {
        if (!digitos(pDia, 2)) return false;
        dia = pDia.toInt();
    }
    // A month may be a number of up to two digits or a word of three or more letters. The word is
    // looked up by its first three letters in lower case; when it is not found, the index -1 plus
    // 1 gives month 0, which the final check refuses.
    if (digitos(pMes, 2))
        mes = pMes.toInt();
    else if (pMes.size() >= 3 && std::all_of(pMes.begin(), pMes.end(), [](QChar c) { return c.isLetter(); })) {
        // A month by its name, as the record sheets' date control shows it; a word that names no month is none.
        mes = int(FormatoRegional().NomesMesesCurtos.indexOf(pMes.left(3).toLower())) + 1;
    }
    if (!pAno.isEmpty()) {
        if (!digitos(pAno, 4)) return false;
        ano = AnoDoTexto(pAno);
    }
    return QDate::isValid(ano, mes, dia);
}

// Fills the lists in step: the title and the name at the same index belong to the same field.
// Either list may be null when the caller needs just the other, and those given are emptied first.
void ListaCamposDasFichas(const std::vector<TCampoDoPainel>& campos, QStringList* titulos, QStringList* nomes,
                          bool semMemos) {
    if (titulos) titulos->clear();
    if (nomes) nomes->clear();
    for (const TCampoDoPainel& c : campos) {
        // Memos are recognised by the start of the field's name, in any letter case, not by the
        // panel's type, so a tpMemo panel with another name stays in the list.
        if (semMemos && c.Nome.startsWith(QLatin1String("MEMO"), Qt::CaseInsensitive)) continue;
        QString titulo;
        switch (c.TipoDoPainel) {
        case tpInteiro:
        case tpReal:
        case tpTexto:
        case tpData:
        case tpEquacao:
        case tpMemo:
        case tpLista:
        case tpBotaoExclusivo: titulo = c.Titulo; break;
        // Panels that are neither listed above nor items of a group hold no field to offer and are
        // left out of both lists.
        default:
            if (!ehGrupoDeItens(c.TipoDoPainel)) continue;
            titulo = c.Titulo;
            titulo.replace(titulo.indexOf(QChar(13)), 1, SeparadorDeItem);
            break;
        }
        if (titulos) *titulos << titulo;
        if (nomes) *nomes << c.Nome;
    }
}

// The table is built on the first call and shared by later ones, so the reference stays good until
// the program ends. Each entry holds an item and its values for pages 0, 1 and 2: the spreadsheet,
// the record sheets and the report.
const std::vector<TItemDaPagina>& ItensDasPaginas() {
    using enum tComandoKRQ;
    using enum tParteKRQ;
    static const std::vector<TItemDaPagina> itens = [] {
        std::vector<TItemDaPagina> r;
        // Gives one row of page values to several items at once; each of them becomes an entry of
        // its own, in the order written.
        auto linha = [&r](std::initializer_list<tItemKRQ> itens, std::optional<bool> p0, std::optional<bool> p1,
                          std::optional<bool> p2) {
            for (const tItemKRQ& i : itens) r.push_back({i, {p0, p1, p2}});
        };
        // Marks a page for which the table gives neither true nor false. ActExcluiRegistro, for
        // one, has a fixed value just on the report page.
        const std::nullopt_t x = std::nullopt;
        linha({ToolBarMovimentaFormulario}, false, true, false);
        linha({ActCancelaAlteracoes, ActOrdenaSimplesCrescente, ActOrdenaSimplesDecrescente, ActAlignEsquerda,
               ActAlignCentro, ActAlignDireita, ActColar, ActCut, AcGravarDados, SeparadorPostRegistro,
               TollBtnRestaurarRegistro},
              true, true, false);
        linha({ActNovoRegistro, ActOcultaRegistro, ActCopiarRegistro, ActColarRegistroSelecionado, ActCortarRegistro,
               ActColarNovoRegistro, ActDemoCopiarRegistro, ActDemoColarRegistroSelecionado, ActDemoColarNovoRegistro},
              true, true, false);
        linha({ActExcluiRegistro}, x, x, false);
        linha({ActUndoWPT, ActRedoWPT, SeparadorUndoRedo, ActQuebraPagina, ActJuntaParagrafos, ActUpdaterelatorio,
               PanelPropriedadesFonte, PaneFundolComandosEditor},
              false, false, true);
        linha({ActCopiar}, x, x, true);
        linha({ToolBarOcultaMostra}, true, true, false);
        linha({BotaoFantasmaOcultaMostra}, true, false, x);
        linha({PanelAutomove}, true, false, false);
        linha({ItemMneuDados_Campo, ActMostraTodasColunas, ActSelecionaCamposVisiveis}, true, false, true);
        linha({ActOcultaCampo}, true, false, false);
        linha({ActLocalizaRegistro, ActLocalizaRegistroAdiante, ActLocalizaRegistroAnterior}, true, true, false);
        linha({ActLocalizaTexto, ActLocalizaTextoAdiante, ActLocalizaTextoAnterior}, false, false, true);
        linha({PanelAlinhamento}, true, false, false);
        return r;
    }();
    return itens;
}

// Page 0 takes the first text of each pair and page 1 the second, skipping the items without one:
// 12 captions for page 0 and 9 for page 1. Any other page gives an empty list; the report's
// captions come from LegendasDoModoRelatorio. The third member of each entry is left empty here.
std::vector<TLegendaDoItem> LegendasDaPagina(int pagina) {
    using enum tComandoKRQ;
    using enum tParteKRQ;
    struct Par {
        tItemKRQ Item;
        const char* Planilha;
        const char* Fichas; // null: the item keeps its caption on the record-sheet page
    };
    static const Par pares[] = {
        {ItemMenuCopiarColarRegistro, "Copiar/colar os campos visíveis na tabela de dados",
         "Copiar/colar todos os campos da ficha"},
        {ActDemoCopiarRegistro, "Copiar registro selecionado (apenas campos visíveis)",
         "Copiar ficha selecionada (todos os campos)"},
        {ActDemoColarRegistroSelecionado, "Colar registro inteiro (apenas campos visíveis)",
         "Colar ficha selecionada (todos os campos copiados)"},
        {ActDemoColarNovoRegistro, "Colar como novo registro (apenas campos visíveis)",
         "Colar como nova ficha (todos os campos copiados)"},
        {ActOcultaRegistro, "Ocultar registro (linha da planilha de dados)", "Ocultar ficha atual"},
        {ActNovoRegistro, "Adicionar novo registro (linha da planilha) em branco", "Adicionar nova ficha em branco"},
        {ActExcluiRegistro, "Exclui registro (linha da planilha) selecionado", "Exclui ficha selecionada"},
        {ActMostraTodosRegistros, "Mostrar todos os registros (as linhas da tabela de dados)",
         "Mostrar todos os registros (todas as fichas) do banco de dados"},
        {ActSelecionaRegistros, "Selecionar (filtrar) os registros (as linhas da tabela) visíveis",
         "Selecionar (filtrar) os registros (as fichas) visíveis"},
        {ActSelecionaCamposVisiveis, "Selecionar os campos (as colunas da tabela de dados) visíveis", nullptr},
        {ItemMneuDados_Campo, "Campo (coluna da planilha de dados)", nullptr},
        {ItemMneuDados_Registro, "Registro (linha da planilha de dados)", nullptr},
    };
    std::vector<TLegendaDoItem> r;
    if (pagina != 0 && pagina != 1) return r;
    for (const Par& p : pares) {
        const char* legenda = pagina == 0 ? p.Planilha : p.Fichas;
        if (legenda) r.push_back({p.Item, QString::fromUtf8(legenda), {}});
    }
    return r;
}

// Mode 1 gives the wording for record sheets and any other mode the wording for the table. The
// same six items come back in both cases, so changing the mode replaces every text set by the
// previous one.
std::vector<TLegendaDoItem> LegendasDoModoRelatorio(int modo) {
    using enum tComandoKRQ;
    using enum tParteKRQ;
    const bool fichas = modo == 1;
    // Takes both wordings side by side, so that the two texts of an item are kept together in the
    // list below.
    auto t = [fichas](const char* tabela, const char* ficha) { return QString::fromUtf8(fichas ? ficha : tabela); };
    return {
        {ItemMneuDados_Campo, t("Campos (colunas da planilha de dados)", "Campos da ficha de dados"), {}},
        {ItemMneuDados_Registro, t("Registros (linhas da planilha de dados)", "Registros da ficha de dados"), {}},
        {ActMostraTodosRegistros,
         t("Mostrar todos os registros (as linhas da tabela de dados)",
           "Mostrar todos os registros (as fichas do banco de dados)"),
         {}},
        {ActSelecionaRegistros,
         t("Selecionar (filtrar) os registros (as linhas da tabela) visíveis",
           "Selecionar (filtrar) os registros (as fichas) visíveis"),
         {}},
        {ActSelecionaCamposVisiveis,
         t("Selecionar os campos (as colunas da tabela de dados) visíveis",
           "Selecionar os campos das fichas de dados que ficarão visíveis"),
         {}},
        {ActUpdaterelatorio, t("Reescreve relatório no formato planilha", "Reescreve relatório no formato de fichas"),
         t("Reescreve o relatório no formato de planilha com os dados filtrados e ordenados",
           "Reescreve o relatório no formato de fichas com os dados filtrados e ordenados")},
    };
}

// The images and hints are in the order first, previous, next and last. Page 2 speaks of pages and
// the others of records, with the same texts for pages 0 and 1.
TDicasDaNavegacao DicasDaNavegacao(int pagina) {
    if (pagina == 2)
        return {{153, 154, 155, 156},
                {QStringLiteral("Ir para a primeira página"), QStringLiteral("Retrocede página"),
                 QStringLiteral("Avança página"), QStringLiteral("Ir para a última página")},
                QStringLiteral("Página anterior"),
                QStringLiteral("Próxima página"),
                QStringLiteral("Número da página atual")};
    const QString anterior = QStringLiteral("Mostrar registro (ficha) anterior");
    const QString proximo = QStringLiteral("Mostrar próximo registro (ficha)");
    TDicasDaNavegacao d{{153, 154, 155, 156},
                        {QStringLiteral("Mostrar primeiro registro (ficha)"), anterior, proximo,
                         QStringLiteral("Mostrar último registro (ficha)")},
                        anterior,
                        proximo,
                        QStringLiteral("Número do registro atual")};
    // Page 1 differs in its images alone: 157 + i gives 157, 158, 159 and 160 in place of 153 to
    // 156.
    if (pagina == 1)
        for (int i = 0; i < 4; ++i) d.Imagens[i] = 157 + i;
    return d;
}

QString LegendaDoContador(int pagina) {
    return pagina == 2 ? QStringLiteral("Página: ") : QStringLiteral("# Registro : ");
}

bool MenuDoBotaoCopiar(int pagina) { return pagina != pgRelatorio; }

// Outside the report page there is no single action, and the answer is empty. On it, mode 1
// exports the record sheets and any other mode the table, the same split as in
// LegendasDoModoRelatorio.
std::optional<tComandoKRQ> AcaoDoBotaoExportar(int pagina, int modoDoRelatorio) {
    if (pagina != pgRelatorio) return std::nullopt;
    return modoDoRelatorio == 1 ? tComandoKRQ::ActExportaFichasWord : tComandoKRQ::ActExportaTabelaWord;
}

// Page 1 leaves two of the table's fields out of the count and the other pages one: a table of 12
// fields counts 10 on page 1 and 11 elsewhere.
int CamposContados(int pagina, int camposDaTabela) { return camposDaTabela - (pagina == 1 ? 2 : 1); }

// A text column whose name starts with "TAB_", in any letter case, is called a table. For numbers
// the decimals come from the caller: 2 gives "número com 2 decimais", and without them the name is
// empty.
QString NomeDoTipoDoCampo(const TCampoParadox& campo, std::optional<int> casasDecimais) {
    using T = TTipoCampoParadox;
    switch (campo.Tipo) {
    case T::Alfa:
        return campo.Nome.startsWith(QLatin1String("TAB_"), Qt::CaseInsensitive) ? QStringLiteral("tabela")
                                                                                 : QStringLiteral("texto");
    case T::Curto:
    case T::Longo: return QStringLiteral("número inteiro");
    case T::Logico: return QStringLiteral("lógico (sim/não)");
    case T::Numero:
    case T::Moeda:
        return casasDecimais
                   ? QStringLiteral("número com ") + QString::number(*casasDecimais) + QStringLiteral(" decimais")
                   : QString();
    case T::Data: return QStringLiteral("data");
    case T::Hora: return QStringLiteral("hora");
    case T::AutoIncremento: return QStringLiteral("auto numerado");
    case T::Blob: return QStringLiteral("sequência numérica");
    case T::Memo:
    case T::MemoFormatado: return QStringLiteral("texto longo");
    case T::Ole: return QStringLiteral("OLE");
    default: return {};
    }
}

// Builds the hint line by line, with the lines at the end depending on the kind of field. The
// column index counts from 0 and is shown from 1, so column 0 reads "#1".
QString DicaDaColuna(const TDadosDaDica& d) {
    QString titulo = d.Titulo;
    const qsizetype cr = titulo.indexOf(QChar(13));
    // Only the first carriage return, the one between the group's title and the item's, is
    // replaced; a title without one is left as it is.
    if (cr >= 0) titulo.replace(cr, 1, SeparadorDeItem);
    QString dica = QStringLiteral("  Coluna #") + QString::number(d.Coluna + 1) + QStringLiteral("  \r\n") +
                   QStringLiteral("  Título do campo: ") + titulo + QStringLiteral("  \r\n") +
                   QStringLiteral("  Nome do campo: ") + d.Campo.Nome + QStringLiteral("  \r\n") +
                   QStringLiteral("  Tipo do campo: ") + NomeDoTipoDoCampo(d.Campo, d.CasasDecimais) +
                   QStringLiteral("  ");
    // A field with an option table names that table instead of its maximum length, so the letter
    // limit appears just for plain text columns.
    if (d.TabelaDeOpcoes) {
        // A title that finds no option panel (one cut at 40 characters, say) has no table to name.
        if (d.PainelDeOpcoes)
            dica += QLatin1Char(' ') + d.TipoTabela.toLower() + QStringLiteral("\r\nTabela usada: ") + d.NomeTabela;
    } else if (d.Campo.Tipo == TTipoCampoParadox::Alfa) {
        dica +=
            QStringLiteral("\r\n  Número máximo de letras: ") + QString::number(d.Campo.Tamanho) + QStringLiteral("  ");
    }
    // Tested apart from the branches above, because a calculated field is known by its name and
    // gets its equation line whatever its column type.
    if (d.Campo.Nome.startsWith(QLatin1String("CALC"), Qt::CaseInsensitive))
        dica += QStringLiteral("\r\n  Equação : ") + d.Equacao + QStringLiteral("  ");
    return dica;
}

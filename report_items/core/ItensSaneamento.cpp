/*
 * Writes three report items about the sample of a regression system: the sheet rows left out of
 * the calculations, the elements that exceed the sanitation limits, and the Kolmogorov-Smirnov
 * test of the residuals. In all three classes CalculaLayout gathers the data into members,
 * TextoCelula turns a table position into text with them, and EscreveConteudo writes the prose
 * around the tables and records the item's figures. CalculaLayout therefore has to run first, or
 * the tables and counts are empty or stale. The wording switches between sample and deviations in
 * the descriptive mode and model and residuals otherwise. The first two items obtain their
 * criterion from the same LimitesDeSaneamento call, so they state the same limits.
 */
#include "report_items/core/ItensSaneamento.h"

#include "base/core/AChart.h"
#include "base/core/Conversoes.h"
#include "base/core/QvBase.h"
#include "base/core/RegistroFonte.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/Distribuicoes.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"
#include "report_items/core/FigurasDosItens.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <cmath>

namespace {

// Bookmark suffixes that split the content of TIL_Eliminadas in two: TBE holds the rows marked by
// hand, TBS the automatic sanitation. CriaMarcadores inserts them and EscreveConteudo moves to
// them, so both must use these constants.
const QString SufixoTabelaE = QStringLiteral("TBE");
const QString SufixoTabelaS = QStringLiteral("TBS");

// Chooses the vocabulary of the prose: true speaks of the sample, its mean and deviations, false
// of the model and its residuals.
bool modoD(uint8_t Modo) { return Modo == ModalidadeDescritiva; }

// The sheet's alignment of a grid column as a cell class of the table writer (0 left, 1 centre, 2 right).
int classeDaColuna(TGridOrvanDados* g, int Coluna) {
    // Without a grid, or for a column below 1, there is no alignment to ask for, and the cell
    // falls back to right aligned, as suits numbers.
    if (!g || Coluna < 1) return 2;
    return AlinhamentoGradeParaTexto(g->AlinhamentoColuna(Coluna));
}

// Row height as the height of a text plus Mais, in twips. The probe "Áp" has an accented capital
// and a descender, so the height covers the full vertical reach of the font.
int32_t alturaComAp(const tItemTabela& t, int Linha, int Mais) {
    const auto altura = [&](const tRegistroFonte& f) { return t.AlturaTextoTwips(QStringLiteral("Áp"), f); };
    if (Linha == 0) return altura(t.FormatoCelulaCabecalho) + Mais;
    // A body row can mix the two cell formats, so the taller one decides. With heights of 240 and
    // 220 and Mais = 68 the row gets 240 + 68 = 308.
    return std::max(altura(t.FormatoCelulaInicial), altura(t.FormatoCelulaCorpo)) + Mais;
}

// Wraps RotuloDuasCasas, which fills an output parameter, so that the text can be used inside an
// expression such as the percentage cell of TIL_Outliers::TextoCelula.
QString fixo2Ponto(long double v) {
    QString t;
    RotuloDuasCasas(t, v);
    return t;
}

} // namespace

// Collects sheet row numbers in ascending order: the sanitized rows when Saneadas is true, the
// rows marked as not used when it is false. The scan begins at 1, leaving out row 0, and includes
// the last used row. A row without a state is skipped before its marks are asked for. Without a
// grid the result is empty, which callers read as no marked rows.
std::vector<int> LinhasMarcadas(const TSistema& Sistema, bool Saneadas) {
    std::vector<int> linhas;
    const TGradeSistema* g = Sistema.Grade;
    if (!g) return linhas;
    for (int r = 1, u = g->UltimaLinhaUsada(); r <= u; ++r)
        if (g->TemEstadoDaLinha(r) && (Saneadas ? g->LinhaSaneada(r) : g->LinhaNaoUsada(r))) linhas.push_back(r);
    return linhas;
}

// ---------------------------------------------------------------------------------------------------------------
// Elements not used

TIL_Eliminadas::TIL_Eliminadas(tContextoDosItens& Contexto)
    : tItemTabelaNoTexto(Contexto, QStringLiteral("Elementos da amostra não usados"), TipoEliminadas, CategoriaTabela,
                         ModosID) {
    Artigo = QStringLiteral("as");
    Causas = CausaModelo | CausaSaneamento;
    Icone = 1;
    UsaFormatoLinhaMarcada = false;
    UsaFormatoColunaFinal = false;
}

void TIL_Eliminadas::CriaMarcadores() {
    tItemTabelaNoTexto::CriaMarcadores();
    // The two parts live inside the content bookmark, so without an editor or without that
    // bookmark there is nothing to divide.
    if (!Editor || !Editor->VaiParaMarcador(Codigo + SufixoConteudo)) return;
    // The two parts, in this order, at the start of the content: what is written into each stays in place
    // whichever is written first.
    DocumentoRico* d = Editor->Documento();
    // The position is read once, before the first insertion, so both parts start at the same point
    // of the content.
    const int p = d->selecionaMarcador(Codigo + SufixoConteudo).selectionStart();
    d->insereMarcadorEm(Codigo + SufixoTabelaE, p, p, Codigo + SufixoConteudo);
    d->insereMarcadorEm(Codigo + SufixoTabelaS, p, p, Codigo + SufixoConteudo);
}

// The flag nsan that gives 2 here also makes EscreveConteudo state, after an automatic sanitation,
// that the criterion agrees with the norm. The two must keep using the same flag.
uint8_t TIL_Eliminadas::SituacaoNaNorma() { return Estado().CriteriosAtivos.nsan ? 2 : 1; }

void TIL_Eliminadas::DefineOpcoesPadrao() {
    tItemTabelaNoTexto::DefineOpcoesPadrao();
    // Both parts are shown by default. LeConfiguracoes uses the same default for a missing key, so
    // a new item and one read from settings without these keys behave alike.
    MostraNaoUsadas = MostraSaneamento = true;
}

void TIL_Eliminadas::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTabelaNoTexto::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    // The two flags exist only in this class, so they are taken over only when the other item is
    // of this type too. From another kind of item just the base settings are copied.
    if (const auto* o = dynamic_cast<const TIL_Eliminadas*>(&Outro)) {
        MostraSaneamento = o->MostraSaneamento;
        MostraNaoUsadas = o->MostraNaoUsadas;
    }
}

void TIL_Eliminadas::LeConfiguracoes() {
    tItemTabelaNoTexto::LeConfiguracoes();
    const QString s = Secao();
    // Without a section name or a settings file the flags keep the values they have.
    if (s.isEmpty() || !IniRelatorio) return;
    // The keys TAEMS and TAEMN must match those written by GravaConfiguracoes, and a missing key
    // counts as true.
    MostraSaneamento = IniRelatorio->ReadBool(s, QStringLiteral("TAEMS"), true);
    MostraNaoUsadas = IniRelatorio->ReadBool(s, QStringLiteral("TAEMN"), true);
}

void TIL_Eliminadas::GravaConfiguracoes() {
    tItemTabelaNoTexto::GravaConfiguracoes();
    const QString s = Secao();
    // Same condition as in LeConfiguracoes: with no section or no file nothing is written here.
    if (s.isEmpty() || !IniRelatorio) return;
    IniRelatorio->WriteBool(s, QStringLiteral("TAEMS"), MostraSaneamento);
    IniRelatorio->WriteBool(s, QStringLiteral("TAEMN"), MostraNaoUsadas);
}

int32_t TIL_Eliminadas::AlturaLinha(int Linha) { return alturaComAp(*this, Linha, 68); }

// Builds one list for both tables: first the rows marked by hand, then the sanitized ones, with
// the two counts marking where one group ends and the next begins. If rows 3 and 7 are marked and
// row 5 is sanitized, the list is 3, 7, 5 and the counts are 2 and 1. TextoCelula and the figures
// in EscreveConteudo depend on this order.
void TIL_Eliminadas::CalculaLayout() {
    tItemTabelaNoTexto::CalculaLayout();
    // List and counts are reset before the system is checked, so that without a system the item
    // holds no rows from an earlier layout.
    LinhasListadas.clear();
    NumeroDesconsiderados = NumeroSaneados = 0;
    const TSistema* s = Contexto.Estado.Sistema();
    if (!s) return;
    const std::vector<int> naoUsadas = LinhasMarcadas(*s, false), saneadas = LinhasMarcadas(*s, true);
    // The counts are 16 bits wide. They are capped at 65535 because a plain conversion would wrap,
    // turning 65536 rows into 0 and making the prose say that there are none.
    NumeroDesconsiderados = uint16_t(std::min<size_t>(naoUsadas.size(), UINT16_MAX));
    NumeroSaneados = uint16_t(std::min<size_t>(saneadas.size(), UINT16_MAX));
    LinhasListadas = naoUsadas;
    LinhasListadas.insert(LinhasListadas.end(), saneadas.begin(), saneadas.end());
}

void TIL_Eliminadas::FormatoCelula(int Coluna, int Linha, tFormatoCelula& F) {
    // The base fills the format first and only the alignment class is replaced: centred headings,
    // right-aligned element numbers, and for the values the alignment their column has in the
    // sheet. Without a system the value column keeps what the base chose.
    tItemTabelaNoTexto::FormatoCelula(Coluna, Linha, F);
    if (Linha == 0)
        F.Classe = 1;
    else if (Coluna == 0)
        F.Classe = 2;
    else if (Coluna == 1 && Contexto.Estado.Sistema())
        F.Classe =
            uint8_t(classeDaColuna(Contexto.PlanilhaComVariaveis(), Contexto.Estado.Sistema()->ColunaDaVariavel(1)));
}

// Serves both tables, which differ only in TabelaAtual. Row 0 gives the headings, the other rows
// go through LinhasListadas to the sheet's own text, so values appear here as they do in the
// sheet.
void TIL_Eliminadas::TextoCelula(int Coluna, int Linha, QString& Texto) {
    Texto.clear();
    const TSistema* s = Contexto.Estado.Sistema();
    if (!s) return;
    if (Linha == 0) {
        Texto = Coluna == 0 ? QStringLiteral("N° Elem.") : s->NomeDaVariavel(1);
        return;
    }
    // The sanitized rows follow the hand-marked ones in the list, so table S shifts its row by the
    // first count. With 2 marked rows, row 1 of table S is position 3, index 2 of the list.
    const int posicao = TabelaAtual == QLatin1Char('S') ? NumeroDesconsiderados + Linha : Linha;
    // A position outside the list, or a missing grid, is registered as a mathematical error, and
    // the cell shows the text that the registration leaves in t.
    if (posicao < 1 || posicao > int(LinhasListadas.size()) || !s->Grade) {
        QString t;
        RegistraErro(ErroMatematico, t);
        Texto = t;
        return;
    }
    const int linha = LinhasListadas[size_t(posicao - 1)];
    // The first column of the table is column 0 of the sheet, the same cell that EscreveConteudo
    // later reads as the element's number.
    Texto = s->Grade->TextoDaCelula(Coluna == 0 ? 0 : s->ColunaDaVariavel(1), linha);
}

// Sets the two column widths, and is called before each of the two tables is written. The value
// column is sized with a long sample number instead of the real values, so its width does not
// depend on which rows are listed.
void TIL_Eliminadas::larguras() {
    const TSistema* s = Contexto.Estado.Sistema();
    // With a grid the sample number takes the sheet's form for that column, which is how
    // TextoCelula shows the values. Without one the general number format stands in.
    const TGridOrvanDados* g = Contexto.PlanilhaComVariaveis();
    QString amostra;
    if (g)
        amostra = g->TextoDoValor(s->ColunaDaVariavel(1), 888888888888.88L);
    else
        FormataNumero(amostra, 888888888888.88L);
    // The underscores add room at the sides of the measured text. The value column takes the wider
    // of its heading and the sample number, as the two are written in different fonts.
    LargurasColunas = {LarguraTextoTwips(QStringLiteral("___N° Elem."), FormatoCelulaCabecalho),
                       std::max(LarguraTextoTwips(QStringLiteral("__") + s->NomeDaVariavel(1), FormatoCelulaCabecalho),
                                LarguraTextoTwips(QStringLiteral("__") + amostra, FormatoCelulaCorpo))};
}

// Writes the part about the rows marked by hand: subtitle, count, table and, if comments are
// wanted, what the mark means for the calculations. EscreveConteudo calls it only with a count
// above 0.
void TIL_Eliminadas::EscreveDesconsiderados() {
    const bool d = modoD(Modo);
    Editor->VaiParaMarcador(Codigo + SufixoTabelaE);
    AplicaFonteSubtitulo();
    Editor->DefineEspacoDepois(68);
    Editor->Escreve(QStringLiteral("\rElementos da amostra marcados na planilha para serem desconsiderados:\r"));
    AplicaFonteCorpo(true);
    Editor->DefineEspacoDepois(0);
    // As the count is at least 1 here, below 2 means exactly one element, which takes the singular
    // sentence and the number in words. From two on the number is in digits.
    const bool poucos = NumeroDesconsiderados < 2;
    QString quantos;
    if (poucos)
        TextoUm(true, quantos);
    else
        quantos = QString::number(NumeroDesconsiderados);
    EscreveValor(Destaque1, quantos);
    Editor->DefineEspacoDepois(142);
    Editor->Escreve(poucos ? QStringLiteral(" elemento da amostra está marcado na planilha para não ser usado nos "
                                            "cálculos: \r")
                           : QStringLiteral(" elementos da amostra estão marcados na planilha para serem "
                                            "desconsiderados: \r"));
    Editor->DefineEspacoDepois(0);
    // TextoCelula reads TabelaAtual to know which part of the list to show, so it has to be set
    // before the table is written.
    TabelaAtual = QLatin1Char('E');
    larguras();
    EscreveTabelaNoCursor(Codigo + QLatin1Char('E'), NumeroDesconsiderados, 2);
    if (IncluirComentarios && !EscritaCancelada()) {
        AplicaFonteComentarios(true);
        Editor->DefineEspacoDepois(0);
        Editor->Escreve(QStringLiteral("\rOs elementos da amostra marcados na planilha para serem desconsiderados ") +
                        (d ? QStringLiteral("não são usados nos cálculos estatísticos nem no saneamento amostral "
                                            "automático. \r")
                           : QStringLiteral("não são usados na pesquisa de modelos nem no saneamento amostral "
                                            "automático. \r")));
    }
}

void TIL_Eliminadas::EscreveTabelaSaneados() {
    // Must be set before the table is written: with 'S' TextoCelula skips the hand-marked rows at
    // the start of the list.
    TabelaAtual = QLatin1Char('S');
    larguras();
    EscreveTabelaNoCursor(Codigo + QLatin1Char('S'), NumeroSaneados, 2);
    Editor->Escreve(QStringLiteral("\r"));
}

// Continues a sentence that the caller has opened with "critério d" and leaves its own last
// sentence open too. The cases start with "o " or "e ", which gives "do percentual" or "de Arley",
// and end on the condition, to which EscreveConteudo adds that the elements were, or would be,
// sanitized. A change to the start or end of a case must still fit both joins.
void TIL_Eliminadas::escreveCriterio() {
    const TSistema* s = Contexto.Estado.Sistema();
    const bool d = modoD(Modo);
    // The limits are computed from the current system and the active criteria. The method,
    // parameter, mean and bounds printed below all come from this one result, so they agree with
    // one another.
    const tLimitesDeSaneamento L =
        LimitesDeSaneamento(*s, MetodoDeSaneamento(Estado().CriteriosAtivos, ModalidadeAtual()));
    const long double p = L.Parametro, dp = L.DesvioPadrao;
    // The sanitation compares each residual with the mean of the residuals (of the values, in the descriptive
    // mode, where they are the same thing).
    const long double m = L.Media;
    // General number format for statistics. Parameters and critical values use a fixed number of
    // decimals or the shortest form instead.
    const auto numero = [this](long double v) {
        QString t;
        FormataNumero(t, v);
        return t;
    };
    const auto valor = [this](const QString& t) { EscreveValor(Destaque1, t); };
    const auto media = [&] {
        Editor->Escreve(QStringLiteral("O valor médio ") +
                        (d ? QStringLiteral("da amostra = ") : QStringLiteral("dos resíduos = ")));
        valor(numero(m));
        Editor->Escreve(QStringLiteral(". \r"));
    };
    // The methods are 0 for a multiple of the standard deviation, 1 for a percentage, 2 for
    // Chauvenet and 3 for Arley. For the first two the parameter is itself the limit shown, while
    // the last two show a critical value from a table and the interval that follows from it.
    switch (L.Metodo) {
    case 0:
        Editor->DefineEspacoDepois(57);
        Editor->Escreve(QStringLiteral("o "));
        valor(QStringLiteral("erro/(desvio padrão)"));
        Editor->Escreve((d ? QStringLiteral(" da amostra. \r") : QStringLiteral(" dos resíduos. \r")) +
                        QStringLiteral("Elementos da amostra com ") +
                        (d ? QStringLiteral("[erro/(desvio padrão)]") : QStringLiteral("[resíduos/(desvio padrão)]")) +
                        QStringLiteral(" superiores a "));
        // Two decimals, so a parameter of 2 reads as a multiple with its sign on both sides, ±2,00
        // where the comma is the decimal mark.
        valor(QStringLiteral("±") + RealParaTextoFixo(2, p));
        break;
    case 1:
        Editor->DefineEspacoDepois(57);
        Editor->Escreve(QStringLiteral("o "));
        valor(QStringLiteral("percentual"));
        Editor->Escreve(
            QStringLiteral(" em relação") +
            (d ? QStringLiteral(" ao valor médio da amostra. \r") : QStringLiteral(" à média dos resíduos. \r")) +
            QStringLiteral("Elementos da amostra com ") +
            (d ? QStringLiteral("valores ") : QStringLiteral("resíduos ")));
        valor(RealParaTextoFixo(2, p) + QLatin1Char('%'));
        Editor->Escreve(QStringLiteral(" acima ou abaixo do valor médio ") +
                        (d ? QStringLiteral("da amostra") : QStringLiteral("dos resíduos")));
        break;
    case 2:
    case 3: {
        // Chauvenet and Arley share the layout of mean, deviation, interval and bounds. They
        // differ in name, symbol (Vc or Va) and in the significance level, which is stated for
        // Arley alone.
        const bool chauvenet = L.Metodo == 2;
        Editor->DefineEspacoDepois(57);
        const long double V = L.ValorCritico;
        if (chauvenet) {
            Editor->Escreve(QStringLiteral("o método de "));
            valor(QStringLiteral("Chauvenet"));
            Editor->Escreve(QStringLiteral(". \rValor crítico da tabela de Chauvenet: Vc = "));
            valor(RealParaTextoFixo(4, V));
            Editor->Escreve(QStringLiteral(". \r"));
        } else {
            Editor->Escreve(QStringLiteral("e "));
            valor(QStringLiteral("Arley"));
            Editor->Escreve(QStringLiteral(". \rValor crítico da tabela de Arley: Va = "));
            valor(RealParaTextoFixo(4, V));
            // The level in its shortest form: 0,1 % is a level of the table and must not read 0 %.
            Editor->Escreve(QStringLiteral(" (para o nível de significância de "));
            valor(RealParaTextoGeral(p) + QLatin1Char('%'));
            Editor->Escreve(QStringLiteral("). \r"));
        }
        media();
        Editor->Escreve(chauvenet && !d ? QStringLiteral("O desvio padrão (não tendencioso) dos resíduos = ")
                                        : QStringLiteral("O desvio padrão (não tendencioso) da amostra = "));
        valor(numero(dp));
        Editor->Escreve(QStringLiteral(". \rIntervalo de "));
        valor(chauvenet ? QStringLiteral("±Vc×(desvio padrão)") : QStringLiteral("±Va×(desvio padrão)"));
        Editor->Escreve(QStringLiteral(" em torno da média = "));
        // The half-width and the two bounds are printed as LimitesDeSaneamento returned them, not
        // worked out again here, so the report cannot differ from the limits by a second
        // calculation.
        valor(QStringLiteral("±") + numero(L.Afastamento));
        Editor->DefineEspacoDepois(0);
        Editor->Escreve(QStringLiteral(". \rLimite inferior para saneamento = "));
        valor(numero(L.Inferior));
        Editor->Escreve(QStringLiteral(". \rLimite superior para saneamento = "));
        valor(numero(L.Superior));
        Editor->Escreve(QStringLiteral(". \r"));
        Editor->DefineEspacoDepois(57);
        Editor->Escreve(QStringLiteral("Valores acima do limite superior ou abaixo do limite inferior"));
        break;
    }
    default: break;
    }
}

// Fills the two bookmarked parts and then the comments, and finally records the figures. The
// counts and the list come from CalculaLayout and are not recomputed here.
void TIL_Eliminadas::EscreveConteudo(int Argumento) {
    // Cleared before anything can stop the writing, so an early return does not leave the figures
    // of a previous run in place.
    figuras_.clear();
    tItemTabelaNoTexto::EscreveConteudo(Argumento);
    // Nothing more is written without an editor, after a cancellation, or when the data are not
    // processed, a case in which the call with true also takes care of the notice.
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    const bool d = modoD(Modo);
    const bool automatico = Contexto.SaneamentoAutomaticoAtivo();
    const TSistema* s = Contexto.Estado.Sistema();

    Editor->VaiParaMarcador(Codigo + SufixoTabelaE);
    AplicaFonteCorpo(true);
    // Three outcomes: rows marked by hand are described if that part is switched on, no omitted
    // rows at all gives the sentence that everything was used, and if there are only sanitized
    // rows this part adds no statement, as the next one deals with them.
    if (NumeroDesconsiderados > 0) {
        if (MostraNaoUsadas) EscreveDesconsiderados();
    } else if (NumeroSaneados == 0) {
        Editor->Escreve(
            QStringLiteral("\rTodos os elementos da amostra presentes na planilha foram utilizados nos cálculos. \r"));
    }
    LiberaQuebraParagrafo();
    Editor->DefineEspacoDepois(0);
    // Ends the paragraph of the first part, whatever was written in it.
    Editor->Escreve(QStringLiteral("\r"));

    Editor->VaiParaMarcador(Codigo + SufixoTabelaS);
    // With the sanitation part switched on, the criterion and the table are written. Switched off,
    // a single sentence with the count remains.
    if (MostraSaneamento) {
        AplicaFonteSubtitulo();
        Editor->DefineEspacoAntes(85);
        Editor->DefineEspacoDepois(85);
        Editor->Escreve(QStringLiteral("Saneamento amostral automático: \r"));
        AplicaFonteCorpo(true);
        Editor->DefineEspacoAntes(0);
        if (!automatico) {
            Editor->Escreve(QStringLiteral("Não foi feito saneamento amostral automático. \r"));
        } else {
            Editor->DefineEspacoDepois(142);
            Editor->DefineEspacoAntes(0);
            // The sentence stops at "d" on purpose: escreveCriterio supplies "o" or "e" and the
            // rest of it.
            Editor->Escreve(QStringLiteral("O saneamento amostral automático foi feito usando o critério d"));
            escreveCriterio();
            AplicaFonteCorpo(false);
            if (NumeroSaneados == 0) {
                // Closes the sentence left open by escreveCriterio, in the conditional because no
                // element exceeded the limits.
                Editor->Escreve(QStringLiteral(" seriam saneadas automaticamente. \r"));
                // The sentence ends its paragraph, as every other closing sentence here: what follows (the norm,
                // the next item's heading) starts a paragraph of its own.
                Editor->Escreve(QStringLiteral("Todos os elementos da amostra satisfazem o critério de saneamento. "
                                               "Nenhum elemento foi saneado. \r"));
            } else {
                // Closes the same open sentence for the case in which elements were removed. The
                // count and their table follow.
                Editor->Escreve(QStringLiteral(" foram saneados automaticamente. \r"));
                Editor->DefineEspacoAntes(57);
                Editor->DefineEspacoDepois(0);
                Editor->Escreve(QStringLiteral("O saneamento amostral automático retirou dos cálculos ") +
                                (d ? QStringLiteral("estatísticos ") : QStringLiteral("do modelo ")));
                QString quantos;
                // One element is written in words, here in the middle of a sentence, and larger
                // counts in digits.
                if (NumeroSaneados == 1)
                    TextoUm(false, quantos);
                else
                    quantos = QString::number(NumeroSaneados);
                EscreveValor(Destaque1, quantos);
                Editor->Escreve(NumeroSaneados == 1 ? QStringLiteral(" elemento da amostra: \r")
                                                    : QStringLiteral(" elementos da amostra: \r"));
                Editor->DefineEspacoAntes(0);
                EscreveTabelaSaneados();
            }
            // Inside the automatic branch, because without a sanitation there is no criterion to
            // compare with the norm.
            if (Estado().CriteriosAtivos.nsan) {
                Editor->Escreve(QStringLiteral("O critério de saneamento está de acordo com "));
                EscreveNomeDaNorma(Destaque3);
                Editor->Escreve(QStringLiteral(". \r"));
            }
        }
    } else if (NumeroSaneados == 1) {
        // The short form: just the count, in words for one element and in digits from two on.
        QString um;
        TextoUm(true, um);
        EscreveValor(Destaque1, um);
        Editor->Escreve(QStringLiteral(" elemento da amostra foi saneado automaticamente. \r"));
    } else if (NumeroSaneados > 1) {
        EscreveValor(Destaque1, QString::number(NumeroSaneados));
        Editor->Escreve(QStringLiteral(" elementos da amostra foram saneados automaticamente. \r"));
    } else {
        // Reached with the sanitation part switched off and no sanitized row. The sentence speaks
        // of active elements, so it also holds when rows were marked by hand, and the optional
        // comment below explains the term.
        AplicaFonteCorpo(true);
        Editor->DefineEspacoAntes(85);
        Editor->Escreve(QStringLiteral("Todos elementos ativos da planilha foram usados nos cálculos. \r"));
        Editor->DefineEspacoAntes(0);
        if (IncluirComentarios && !EscritaCancelada()) {
            AplicaFonteComentarios(true);
            Editor->DefineEspacoDepois(0);
            Editor->Escreve(QStringLiteral("\rElementos ativos na planilha são aqueles não marcados para serem "
                                           "desconsiderados. \r"));
        }
    }

    if (IncluirComentarios && !EscritaCancelada()) {
        Editor->VaiParaMarcador(Codigo + SufixoComentarios);
        AplicaFonteComentarios(true);
        Editor->DefineEspacoDepois(0);
        if (MostraSaneamento) {
            Editor->DefineEspacoDepois(85);
            // The iterative procedure is explained only when it removed something. Both
            // vocabularies share the skeleton of the text, with the noun in objeto and the
            // alternatives below filling the gaps.
            if (NumeroSaneados > 0) {
                const QString objeto = d ? QStringLiteral("desvio") : QStringLiteral("resíduo");
                Editor->Escreve(
                    QStringLiteral("O saneamento automático é feito de forma iterativa: ") +
                    (d ? QStringLiteral("Uma vez calculada a média da amostra, calculam-se os desvios")
                       : QStringLiteral("A partir do modelo selecionado, calculam-se os resíduos")) +
                    QStringLiteral(" e seleciona-se o maior deles. Se o maior ") + objeto +
                    QStringLiteral(" exceder os limites definidos no critério de saneamento, o elemento da amostra "
                                   "correspondente é retirado. Em seguida, ") +
                    (d ? QStringLiteral("a média e os ")
                       : QStringLiteral("mantendo-se as transformações das variáveis, um novo modelo é obtido e os ")) +
                    (d ? QStringLiteral("desvios") : QStringLiteral("resíduos")) +
                    QStringLiteral(" são recalculados para a amostra sem o elemento que foi retirado. Esse processo é "
                                   "repetido até que o maior ") +
                    objeto + QStringLiteral(" esteja dentro dos limites permitidos. \r"));
            }
        }
        Editor->DefineEspacoDepois(0);
    }

    // Element numbers for a half-open range of LinhasListadas, de included and ate excluded, also
    // bounded by the size of the list.
    const auto numeros = [&](size_t de, size_t ate) {
        std::vector<long double> v;
        for (size_t i = de; i < ate && i < LinhasListadas.size(); ++i) {
            long double x = 0;
            const QString t = s->Grade ? s->Grade->TextoDaCelula(0, LinhasListadas[i]) : QString();
            x = t.trimmed().toDouble();
            v.push_back(x);
        }
        return v;
    };
    // The figures are the count of each group followed by its element numbers, with names indexed
    // from 1. With counts 2 and 1 the hand-marked group reads positions 0 and 1 of the list.
    figuras_.push_back({QStringLiteral("desconsiderados"), {static_cast<long double>(NumeroDesconsiderados)}});
    const std::vector<long double> e = numeros(0, NumeroDesconsiderados);
    for (size_t i = 0; i < e.size(); ++i) figuras_.push_back({NomeComIndice("desconsiderado", int(i) + 1), {e[i]}});
    figuras_.push_back({QStringLiteral("saneados"), {static_cast<long double>(NumeroSaneados)}});
    // The second group begins where the first ends. With counts 2 and 1 the range is 2 up to but
    // not including 3, the single sanitized row.
    const std::vector<long double> sn = numeros(NumeroDesconsiderados, size_t(NumeroDesconsiderados) + NumeroSaneados);
    for (size_t i = 0; i < sn.size(); ++i) figuras_.push_back({NomeComIndice("saneado", int(i) + 1), {sn[i]}});
    EscreveAvisoValoresInvalidos();
}

// ---------------------------------------------------------------------------------------------------------------
// Outliers

TIL_Outliers::TIL_Outliers(tContextoDosItens& Contexto)
    : tItemTabelaCalculada(Contexto, QStringLiteral("Identificação de elementos discrepantes (\"outliers\")"),
                           TipoOutliers, CategoriaTabela, ModosID) {
    Artigo = QStringLiteral("a");
    Causas = CausaModelo | CausaSaneamento;
    Icone = 1;
    UsaFormatoLinhaMarcada = false;
    UsaFormatoColunaFinal = false;
}

// Same rule as in TIL_Eliminadas: nsan decides here and also decides whether EscreveConteudo
// mentions the norm.
uint8_t TIL_Outliers::SituacaoNaNorma() { return Estado().CriteriosAtivos.nsan ? 2 : 1; }

int32_t TIL_Outliers::AlturaLinha(int Linha) { return alturaComAp(*this, Linha, 68); }

void TIL_Outliers::FormatoCelula(int Coluna, int Linha, tFormatoCelula& F) {
    tItemTabelaCalculada::FormatoCelula(Coluna, Linha, F);
    // Element numbers are right aligned. The headings and the other columns keep the class given
    // by the base.
    if (Linha > 0 && Coluna == 0) F.Classe = 2;
}

// Tests the elements of the current calculation against the limits once, with no removal and
// recalculation in between. That is why the list can differ from what the automatic sanitation
// removes, as escreveComentarios tells the reader.
void TIL_Outliers::CalculaLayout() {
    tItemTabelaCalculada::CalculaLayout();
    // The outlier count and list are emptied before the check for unprocessed data, so that
    // leaving early does not keep outliers of a former calculation.
    NumeroOutliers = 0;
    ElementosDiscrepantes.clear();
    if (AvisaDadosNaoProcessados(false)) return;
    const TSistema* s = Contexto.Estado.Sistema();
    // Rows already removed by the sanitation. EscreveConteudo needs this count to tell a sample
    // that had its outliers removed from one where none were found.
    NumeroSaneados = int32_t(LinhasMarcadas(*s, true).size());
    Limites = LimitesDeSaneamento(*s, MetodoDeSaneamento(Estado().CriteriosAtivos, ModalidadeAtual()));
    // The leading :: is required, because inside the class the member of the same name hides the
    // free function.
    ElementosDiscrepantes = ::ElementosDiscrepantes(*s, Limites);
    NumeroOutliers = int32_t(ElementosDiscrepantes.size());
}

// Value of the fourth table column for element j: the residual in standard deviations for methods
// 0 and 3, or as a percentage of the mean of the residuals for method 1. A residual of 30 with a
// mean of 120 gives 30 / 120 * 100 = 25. Method 2 and unknown methods have no such value and give
// NaN.
long double TIL_Outliers::coluna3(int Metodo, int j) const {
    const TSistema* s = Contexto.Estado.Sistema();
    switch (Metodo) {
    // The residual in deviations is the figure the Arley limit Va is compared with, as for a multiple of the
    // deviation.
    case 0:
    // Without a positive deviation there is no unit to express the residual in, so the result is
    // NaN and not a division by zero.
    case 3: return Limites.DesvioPadrao > 0 ? s->ResiduoPadronizado(j) : NAN;
    // A mean of exactly 0 would make the percentage undefined, hence NaN.
    case 1: return s->MediaDosResiduos != 0 ? s->Residuo(j) / s->MediaDosResiduos * 100 : NAN;
    default: return NAN;
    }
}

// Row 0 gives headings that depend on the mode and on the method. The other rows map to
// ElementosDiscrepantes, and EscreveConteudo also calls this method to measure the heading of the
// last column.
void TIL_Outliers::TextoCelula(int Coluna, int Linha, QString& Texto) {
    Texto.clear();
    const TSistema* s = Contexto.Estado.Sistema();
    const bool d = modoD(Modo);
    if (Linha == 0) {
        switch (Coluna) {
        case 0: Texto = QStringLiteral("N° Elem."); break;
        case 1: Texto = s->NomeDaVariavel(1); break;
        case 2: Texto = d ? QStringLiteral("Erro (desvio)") : QStringLiteral("Resíduo"); break;
        case 3:
            // Method 2 has an empty heading because its column gets width 0 and its cells stay
            // empty.
            Texto = Limites.Metodo == 1 ? (d ? QStringLiteral("Erro/média") : QStringLiteral("Resíduo/média"))
                    : Limites.Metodo == 2
                        ? QString()
                        : (d ? QStringLiteral("Erro/Desvio Padrão") : QStringLiteral("Resíduo/Desvio Padrão"));
            break;
        }
        return;
    }
    // Outside the list the cell stays empty, as Texto was cleared at the start.
    if (Linha < 1 || Linha > int(ElementosDiscrepantes.size())) return;
    // Table rows count from 1 and the vector from 0. The value j is an index into the elements of
    // the calculation, and NumeroDaAmostragem turns it into the number the reader knows.
    const int j = ElementosDiscrepantes[size_t(Linha - 1)];
    switch (Coluna) {
    case 0: Texto = QString::number(s->NumeroDaAmostragem(j)); break;
    case 1:
        // Calculado receives the calculation and the formatting as two separate functions. The
        // dependent value takes the form of its variable, while residuals take the number format
        // of the report.
        Texto = Calculado([&] { return s->ValorDependente(j); },
                          [this](long double v) { return TextoNaFormaDaDependente(*this, v); });
        break;
    case 2: Texto = Calculado([&] { return s->Residuo(j); }, [this](long double v) { return NoRelatorio(v); }); break;
    case 3:
        // Chauvenet has no ratio to show, matching the empty heading and the width of 0.
        if (Limites.Metodo == 2) break;
        Texto = Calculado([&] { return coluna3(Limites.Metodo, j); },
                          [this](long double v) {
                              // The percentage has its own fixed format and sign, the ratio to the
                              // deviation follows the report.
                              return Limites.Metodo == 1 ? fixo2Ponto(v) + QStringLiteral("% ") : NoRelatorio(v);
                          });
        break;
    }
}

// Writes the criterion after the caller's "foi ", as one paragraph or several. The known cases
// stop at the condition without a full stop, because the line after the switch closes the sentence
// for them together. The caller passes only methods accepted by MetodoConhecido, since for another
// one that closing line would stand without a subject.
void TIL_Outliers::escreveCriterio(int Metodo) {
    const TSistema* s = Contexto.Estado.Sistema();
    const bool d = modoD(Modo);
    const int n = s->NumeroDeAmostragens;
    // These come from the Limites that CalculaLayout used to select the outliers, so the text
    // states the limits the table was built with.
    const long double dp = Limites.DesvioPadrao, p = Limites.Parametro, M = Limites.Media;
    const auto valor = [this](const QString& t) { EscreveValor(Destaque1, t); };
    const auto numero = [this](long double v) { return NoRelatorio(v); };
    // Bounds are values of the dependent variable and take its form. Mean, deviation and
    // half-width go through numero, in the form of the report.
    const auto texto = [this](long double v) { return TextoNaFormaDaDependente(*this, v); };
    switch (Metodo) {
    case 0:
        Editor->Escreve(QStringLiteral("o "));
        valor(QStringLiteral("erro/(desvio padrão)"));
        Editor->Escreve((d ? QStringLiteral(" da amostra. \r") : QStringLiteral(" dos resíduos. \r")) +
                        QStringLiteral("O desvio padrão (não tendencioso) ") +
                        (d ? QStringLiteral("da amostra é ") : QStringLiteral("dos resíduos é ")));
        valor(numero(dp));
        Editor->Escreve(QStringLiteral(". \rElementos da amostra com ") +
                        (d ? QStringLiteral("desvios") : QStringLiteral("resíduos")) +
                        QStringLiteral(" superiores a "));
        // The limit is stated twice, first as a multiple of the deviation and then as the absolute
        // half-width, so that it can be compared with the residual column of the table.
        valor(QStringLiteral("±") + RealParaTextoFixo(2, p) + QStringLiteral("×(desvio padrão)"));
        Editor->Escreve(QStringLiteral("  (") + (d ? QStringLiteral("erros(desvios)") : QStringLiteral("resíduos")) +
                        QStringLiteral(" que excedam "));
        valor(QStringLiteral("±") + numero(Limites.Afastamento));
        Editor->Escreve(QStringLiteral(")"));
        break;
    case 1:
        Editor->Escreve(QStringLiteral("o "));
        valor(QStringLiteral("percentual acima ou abaixo do valor médio da amostra"));
        Editor->Escreve(QStringLiteral(". \rO valor médio da amostra é "));
        valor(numero(M));
        Editor->Escreve(QStringLiteral(". \rElementos da amostra com valor "));
        valor(RealParaTextoFixo(2, p) + QLatin1Char('%'));
        Editor->Escreve(QStringLiteral(" acima ou abaixo da média da amostra (elementos com desvio em relação à média "
                                       "que excedam "));
        // The half-width is a statistic, in the report's form; the limits are values of the dependent, as the
        // sheet writes them.
        valor(QStringLiteral("±") + numero(Limites.Afastamento));
        Editor->Escreve(QStringLiteral(" ou seja, elementos com valores superiores a "));
        valor(texto(Limites.Superior));
        Editor->Escreve(QStringLiteral(" ou inferiores a "));
        valor(texto(Limites.Inferior));
        break;
    case 2:
    case 3: {
        const bool chauvenet = Metodo == 2;
        const long double V = Limites.ValorCritico;
        Editor->Escreve(QStringLiteral("o critério de "));
        valor(chauvenet ? QStringLiteral("Chauvenet") : QStringLiteral("Arley"));
        if (chauvenet) {
            Editor->Escreve(QStringLiteral(". \rValor crítico da tabela de Chauvenet para uma amostra com "));
            valor(QString::number(n));
            Editor->Escreve(QStringLiteral(" elementos: Vc = "));
        } else {
            Editor->Escreve(QStringLiteral(". \rValor crítico da tabela de Arley para o nível de significância de "));
            // One decimal is enough to keep a level of 0,1 % from reading as 0 %.
            valor(RealParaTextoFixo(1, p) + QLatin1Char('%'));
            Editor->Escreve(QStringLiteral(": Va = "));
        }
        valor(RealParaTextoFixo(4, V));
        Editor->Escreve(chauvenet ? (d ? QStringLiteral(". \rO desvio padrão (não tendencioso) da amostra = ")
                                       : QStringLiteral(". \rO desvio padrão (não tendencioso) dos resíduos = "))
                                  : QStringLiteral(". \rO desvio padrão (não tendencioso) da amostra = "));
        valor(numero(dp));
        Editor->Escreve(QStringLiteral(". \rO valor médio da amostra é "));
        valor(numero(M));
        Editor->Escreve(chauvenet
                            ? QStringLiteral(". \rElementos da amostra com valores médios ±Vc×(desvio padrão) (= ")
                            : QStringLiteral(". \rElementos da amostra com valores médios ±Va×(desvio padrão) (= "));
        valor(QStringLiteral("±") + numero(Limites.Afastamento));
        Editor->Escreve(QStringLiteral(") acima ou abaixo da média, ou seja, elementos com valores superiores a "));
        valor(texto(Limites.Superior));
        Editor->Escreve(QStringLiteral(" ou inferiores a "));
        valor(texto(Limites.Inferior));
        break;
    }
    default: break;
    }
    // Shared ending of the sentence that the cases above leave open.
    Editor->Escreve(QStringLiteral(" são considerados discrepantes. \r"));
}

// Fills the comments bookmark with up to three paragraphs: the meaning of the deviation column,
// the kind of standard deviation used, and why this list can differ from the rows removed
// automatically.
void TIL_Outliers::escreveComentarios(int Metodo) {
    const bool d = modoD(Modo);
    Editor->VaiParaMarcador(Codigo + SufixoComentarios);
    AplicaFonteComentarios(true);
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
    // The heading "Erro (desvio)" appears in the table only in the descriptive mode, so it is
    // explained only there.
    if (d) {
        Editor->DefineEspacoDepois(113);
        Editor->Escreve(
            QStringLiteral("\"Erro (desvio)\" é a diferença entre o valor da variável a avaliar do elemento "
                           "da amostra e o valor médio da amostra. \r"));
        Editor->DefineEspacoDepois(0);
    }
    // The percentage criterion does not use the standard deviation, and for an unknown method
    // nothing can be said about it, so both skip this paragraph.
    if (Metodo != 1 && MetodoConhecido(Metodo)) {
        Editor->DefineEspacoDepois(113);
        Editor->Escreve(QStringLiteral("Foi utilizado o desvio padrão não tendencioso ") +
                        (d ? QStringLiteral("da amostra ") : QStringLiteral("dos resíduos ")) +
                        QStringLiteral("para identificar os elementos discrepantes (\"outliers\"). \r"));
        Editor->DefineEspacoDepois(0);
    }
    // The difference between this single test and the iterative sanitation matters to the reader
    // only when there is a list to compare.
    if (NumeroOutliers > 0) {
        AplicaFonteComentarios(false);
        Editor->Escreve(
            QStringLiteral(
                "Os elementos da amostra aqui identificados como discrepantes (\"outliers\") são aqueles que "
                "excederam os limites definidos como critério de saneamento. É possível que não sejam os "
                "mesmos elementos retirados quando é feito o saneamento automático. Isso ocorre porque os "
                "elementos discrepantes identificados aqui foram calculados usando ") +
            (d ? QStringLiteral("a média e o desvio padrão da amostra atual")
               : QStringLiteral("o modelo (e os resíduos) atuais")) +
            QStringLiteral(", enquanto o saneamento automático realiza um processo iterativo (seleciona o elemento "
                           "mais discrepante, retira este elemento da amostra,  calcula ") +
            (d ? QStringLiteral("nova média e desvio padrão da amostra")
               : QStringLiteral("um novo modelo e os resíduos")) +
            QStringLiteral(
                " com os elementos restantes e repete este processo até que nenhum elemento remanescente "
                "esteja fora dos limites), o que pode fazer com que elementos da amostra diferentes daqueles "
                "aqui identificados, até mesmo em quantidades diferentes, sejam saneados no processo "
                "automático."));
    }
}

// Writes the criterion before the table, then one of three conclusions, the comments and the
// figures. Limits and outliers are those found by CalculaLayout.
void TIL_Outliers::EscreveConteudo(int Argumento) {
    figuras_.clear();
    tItemTabelaCalculada::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    const TSistema* s = Contexto.Estado.Sistema();
    const bool d = modoD(Modo);
    const int metodo = Limites.Metodo;

    // The criterion has to stand above the table, so the cursor is moved there before the text
    // begins.
    VaiParaAntesDaTabela();
    AplicaFonteCorpo(true);
    Editor->DefineEspacoDepois(68);
    // A method this program does not know has no criterion to state.
    if (MetodoConhecido(metodo)) {
        Editor->Escreve(QStringLiteral("\rO critério selecionado para identificar \"outliers\" foi "));
        AplicaFonteCorpo(false);
        escreveCriterio(metodo);
    } else {
        Editor->Escreve(QStringLiteral("\r"));
    }
    if (Estado().CriteriosAtivos.nsan) {
        Editor->DefineEspacoDepois(113);
        Editor->Escreve(QStringLiteral("O critério de saneamento automático selecionado está conforme "));
        EscreveNomeDaNorma(Destaque3);
        Editor->Escreve(QStringLiteral(". \r"));
        Editor->DefineEspacoDepois(0);
    }
    LiberaQuebraParagrafo();
    Editor->DefineEspacoAntes(85);
    Editor->DefineEspacoDepois(0);
    // The three conclusions are: outliers found, with their table; none left because the automatic
    // sanitation removed some; and none found at all.
    if (NumeroOutliers > 0) {
        if (NumeroOutliers == 1) {
            QString um;
            TextoUm(false, um);
            Editor->Escreve(QStringLiteral("Foi encontrado "));
            EscreveValor(Destaque1, um);
            Editor->Escreve(QStringLiteral(" elemento da amostra que excedeu "));
        } else {
            Editor->Escreve(QStringLiteral("Foram encontrados "));
            EscreveValor(Destaque1, QString::number(NumeroOutliers));
            Editor->Escreve(QStringLiteral(" elementos da amostra que excederam "));
        }
        Editor->Escreve(QStringLiteral("os limites de saneamento. \r"));
        QString h3;
        // The last heading changes with the method and the mode, so its width is measured on the
        // text that TextoCelula will really show.
        TextoCelula(3, 0, h3);
        // The largest dependent value of the system stands for the widest text of the value
        // column.
        const QString maior = TextoNaFormaDaDependente(*this, s->MaiorValorDependente);
        // The table keeps four columns for every method. For method 2 the last one gets width 0,
        // in step with its empty heading and cells.
        LargurasColunas = {
            LarguraTextoTwips(QStringLiteral("___N° Elem."), FormatoCelulaCabecalho),
            std::max(LarguraTextoTwips(QStringLiteral("__") + s->NomeDaVariavel(1), FormatoCelulaCabecalho),
                     LarguraTextoTwips(QStringLiteral("__") + maior, FormatoCelulaCorpo)),
            LarguraTextoTwips(QStringLiteral("__Erro (desvio)_"), FormatoCelulaCabecalho),
            metodo == 2 ? 0 : LarguraTextoTwips(QStringLiteral("___") + h3, FormatoCelulaCabecalho)};
        EscreveTabela(Codigo + QLatin1Char('1'), nullptr, nullptr, NumeroOutliers, 0, 4);
        // After the table the cursor goes back to the content bookmark, so that the text below
        // continues in the content.
        Editor->VaiParaMarcador(Codigo + SufixoConteudo);
        Editor->Escreve(QStringLiteral("\r"));
    } else if (Contexto.SaneamentoAutomaticoAtivo() && NumeroSaneados > 0) {
        Editor->Escreve(QStringLiteral("Os elementos discrepantes (\"Outliers\") foram removidos pelo saneamento "
                                       "automático para que os cálculos fossem realizados sem a presença deles. "));
        // Here the count is of the sanitized rows, not of outliers, which are 0 in this branch.
        // The condition above guarantees at least one.
        if (NumeroSaneados == 1) {
            QString um;
            TextoUm(false, um);
            Editor->Escreve(QStringLiteral("Foi encontrado e retirado "));
            EscreveValor(Destaque1, um);
            Editor->Escreve(QStringLiteral(" elemento discrepante. \r"));
        } else {
            Editor->Escreve(QStringLiteral("Foram encontrados e retirados "));
            EscreveValor(Destaque1, QString::number(NumeroSaneados));
            Editor->Escreve(QStringLiteral(" elementos discrepantes. \r"));
        }
    } else {
        Editor->Escreve(
            (d ? QStringLiteral("Todos os elementos da amostra usados nos cálculos")
               : QStringLiteral("Os resíduos de todos os elementos da amostra usados no cálculo do modelo")) +
            QStringLiteral(" estão "));
        EscreveValor(Destaque1, QStringLiteral("dentro dos limites"));
        Editor->Escreve(QStringLiteral(" do critério de saneamento selecionado. Não foram encontrados elementos "
                                       "discrepantes (\"Outliers\"). \r"));
    }
    // Undoes the space before paragraphs set for the conclusion, so that it does not carry over to
    // what follows.
    Editor->DefineEspacoAntes(0);
    if (IncluirComentarios && !EscritaCancelada()) escreveComentarios(metodo);

    // The figures repeat the table in numbers: the limit, the count and, for each outlier, its
    // number, residual and ratio, with names indexed from 1.
    figuras_.push_back({QStringLiteral("limite"), {FiguraDoItem(Limites.Limite)}});
    figuras_.push_back({QStringLiteral("outliers"), {static_cast<long double>(NumeroOutliers)}});
    for (int r = 1; r <= NumeroOutliers; ++r) {
        const int j = ElementosDiscrepantes[size_t(r - 1)];
        figuras_.push_back({NomeComIndice("elem", r), {static_cast<long double>(s->NumeroDaAmostragem(j))}});
        figuras_.push_back({NomeComIndice("residuo", r), {FiguraDoItem(s->Residuo(j))}});
        // For method 2 the ratio is left out instead of being recorded as NaN, as the table does
        // not show it either.
        if (metodo != 2) figuras_.push_back({NomeComIndice("coluna3", r), {FiguraDoItem(coluna3(metodo, j))}});
    }
    EscreveAvisoValoresInvalidos();
}

// ---------------------------------------------------------------------------------------------------------------
// Kolmogorov-Smirnov

TIL_TesteKolmogorov::TIL_TesteKolmogorov(tContextoDosItens& Contexto)
    : tItemTabelaCalculada(Contexto, QStringLiteral("Teste de Kolmogorov-Smirnov"), TipoTesteKolmogorov,
                           CategoriaTabela, ModosID) {
    Artigo = QStringLiteral("o");
    Causas = CausaAmostra | CausaModelo | CausaSignificancias;
    Icone = 1;
    UsaFormatoLinhaMarcada = false;
    UsaFormatoColunaFinal = false;
}

// Here the flag is nk, the one for the test's significance level. EscreveConteudo uses it for the
// sentence about the norm.
uint8_t TIL_TesteKolmogorov::SituacaoNaNorma() { return Estado().CriteriosAtivos.nk ? 2 : 1; }

int32_t TIL_TesteKolmogorov::AlturaLinha(int Linha) { return alturaComAp(*this, Linha, 68); }

void TIL_TesteKolmogorov::FormatoCelula(int Coluna, int Linha, tFormatoCelula& F) {
    tItemTabelaCalculada::FormatoCelula(Coluna, Linha, F);
    if (Linha > 0 && Coluna == 0) F.Classe = 2;
}

// Runs the test and stores its result, which the table and the conclusion both read. Level and
// critical value are copied into members of the item for EscreveConteudo.
void TIL_TesteKolmogorov::CalculaLayout() {
    tItemTabelaCalculada::CalculaLayout();
    if (AvisaDadosNaoProcessados(false)) return;
    TSistema* s = SistemaPronto();
    // The residuals are ordered again only if the stored order has a different length from the
    // sample, and this happens before the test is run below.
    if (s->OrdemDosResiduos.Tamanho != s->NumeroDeAmostragens) s->OrdenaResiduos();
    // Least width of a numeric column: a typical number plus four times the two spacings. With
    // spacings of 50 and 50 that adds 4 * 100 = 400.
    const int32_t w = LarguraTipicaNumero(FormatoCelulaCorpo) + 4 * (Espacamento[1] + Espacamento[2]);
    LargurasColunas = {Largura(QStringLiteral("__N° Elem."), FormatoCelulaCabecalho),
                       std::max(w, Largura(QStringLiteral("__Resíduo__"), FormatoCelulaCabecalho)),
                       std::max(w, Largura(QStringLiteral("__F(z)__"), FormatoCelulaCabecalho)),
                       std::max(w, Largura(QStringLiteral("__G(z)__"), FormatoCelulaCabecalho)),
                       std::max(w, Largura(QStringLiteral("_Diferença à_"), FormatoCelulaCabecalho)),
                       0};
    // The last entry was only a place holder in the list above. Both difference columns get the
    // same width, so the left and right figures line up as a pair.
    LargurasColunas[5] = LargurasColunas[4];
    // The criterion sk is passed to the test, which returns the level and the critical value along
    // with the positions.
    Teste = TesteKolmogorov(*s, Estado().CriteriosAtivos.sk);
    Nivel = Teste.Nivel;
    ValorCriticoKS = Teste.Critico;
}

void TIL_TesteKolmogorov::TextoCelula(int Coluna, int Linha, QString& Texto) {
    Texto.clear();
    if (Linha == 0) {
        static const QString cabecalhos[] = {QStringLiteral("Nº Am."),
                                             QStringLiteral("Resíduo"),
                                             QStringLiteral("F(z)"),
                                             QStringLiteral("G(z)"),
                                             QStringLiteral("Diferença esquerda"),
                                             QStringLiteral("Diferença direita")};
        // The bounds check protects the array of six headings. A column outside it leaves the text
        // empty.
        if (Coluna >= 0 && Coluna < 6) Texto = cabecalhos[Coluna];
        // In the descriptive mode the same figures are called deviations, so the second heading is
        // replaced.
        if (Coluna == 1 && Modo == ModalidadeDescritiva) Texto = QStringLiteral("Desvio");
        return;
    }
    // A row beyond the tested positions stays empty. This matters because EscreveConteudo asks for
    // as many rows as the system has elements, not as many as there are positions.
    if (Linha < 1 || Linha > int(Teste.Posicoes.size())) return;
    const tTesteKolmogorov::tPosicao& p = Teste.Posicoes[size_t(Linha - 1)];
    const auto relatorio = [this](long double v) { return NoRelatorio(v); };
    switch (Coluna) {
    case 0: Texto = QString::number(p.Elemento); break;
    // A value that could not be obtained becomes NaN, and Calculado and the formatter decide how
    // it is shown. G is a plain number, so it needs no such conversion.
    case 1: Texto = Calculado([&] { return p.Residuo.ValorOuNaN(); }, relatorio); break;
    case 2: Texto = Calculado([&] { return p.F.ValorOuNaN(); }, relatorio); break;
    case 3: Texto = Calculado([&] { return p.G; }, relatorio); break;
    case 4: Texto = Calculado([&] { return p.Esquerda.ValorOuNaN(); }, relatorio); break;
    case 5: Texto = Calculado([&] { return p.Direita.ValorOuNaN(); }, relatorio); break;
    }
}

// Writes the table, then the critical value and the largest difference, then the verdict among the
// comments, and last the figures.
void TIL_TesteKolmogorov::EscreveConteudo(int Argumento) {
    figuras_.clear();
    tItemTabelaCalculada::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    const int n = int(Teste.Posicoes.size());
    MaiorDiferenca = Teste.MaiorDiferenca;
    EscreveTabela(Codigo + QStringLiteral("KS"), nullptr, nullptr, Contexto.Estado.Sistema()->NumeroDeAmostragens, 0,
                  6);

    // A critical value must be positive and finite to be used. Otherwise the report shows the
    // invalid mark in its place, writes no verdict, and records NaN for both "critico" and
    // "normal".
    const bool criticoValido = ValorCriticoKS > 0 && std::isfinite(ValorCriticoKS);
    const QString nivel = QString::number(Nivel);
    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("\r"));
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(85);
    Editor->Escreve(QStringLiteral("Valor crítico: "));
    EscreveValor(Destaque1, criticoValido ? RealParaTextoFixo(4, ValorCriticoKS) : Invalido());
    Editor->Escreve(QStringLiteral(" (para o nível de significância de "));
    EscreveValor(Destaque1, nivel + QLatin1Char('%'));
    Editor->Escreve(QStringLiteral("). \r"));
    if (Estado().CriteriosAtivos.nk) {
        Editor->Escreve(QStringLiteral("Nível de significância se enquadra em "));
        EscreveNomeDaNorma(Destaque3);
        Editor->Escreve(QStringLiteral(". \r"));
    }
    Editor->Escreve(QStringLiteral("Maior diferença obtida: "));
    EscreveValor(Destaque1, NoRelatorio(MaiorDiferenca));
    Editor->Escreve(QStringLiteral(". \r"));
    Editor->DefineEspacoDepois(0);
    LiberaQuebraParagrafo();

    // Computed outside the block of comments because the figure "normal" needs the decision even
    // when no comments are written.
    const bool rejeita = KolmogorovRejeitaNormalidade(MaiorDiferenca, ValorCriticoKS);
    if (IncluirComentarios && !EscritaCancelada()) {
        Editor->VaiParaMarcador(Codigo + SufixoComentarios);
        AplicaFonteComentarios(true);
        Editor->DefineEspacoAntes(102);
        Editor->DefineEspacoDepois(0);
        // Without a valid critical value there is nothing to compare the largest difference with,
        // so the verdict is left out. The general remark below is written in either case.
        if (criticoValido)
            Editor->Escreve(
                QStringLiteral("Segundo o teste de Kolmogorov-Smirnov, a um nível de significância de ") + nivel +
                QStringLiteral("%, ") +
                (rejeita ? QStringLiteral("rejeita-se a hipótese de que os resíduos possuam distribuição normal "
                                          "(rejeita-se a hipótese nula). \r")
                         : QStringLiteral("não se rejeita a hipótese de que os resíduos possuam distribuição normal "
                                          "(não se rejeita a hipótese nula). \r")));
        Editor->DefineEspacoAntes(0);
        Editor->Escreve(QStringLiteral("Observação: \r"));
        Editor->Escreve(
            QStringLiteral("O teste de Kolmogorov-Smirnov tem valor aproximado quando é realizado sobre uma "
                           "população cuja distribuição é desconhecida, como ocorre nas avaliações pelo "
                           "método comparativo. \r"));
    }
    Editor->DefineEspacoDepois(0);

    // Records the test position by position, with names indexed from 1, in the same order as the
    // rows of the table.
    for (int i = 1; i <= n; ++i) {
        const tTesteKolmogorov::tPosicao& p = Teste.Posicoes[size_t(i - 1)];
        Anota(NomeComIndice("elem", i), p.Elemento);
        Anota(NomeComIndice("residuo", i), FiguraDoItem(p.Residuo.Valor));
        Anota(NomeComIndice("f", i), FiguraDoItem(p.F.Valor));
        Anota(NomeComIndice("g", i), p.G);
        Anota(NomeComIndice("esquerda", i), FiguraDoItem(p.Esquerda.Valor));
        Anota(NomeComIndice("direita", i), FiguraDoItem(p.Direita.Valor));
    }
    Anota(QStringLiteral("maior"), MaiorDiferenca);
    Anota(QStringLiteral("critico"), criticoValido ? ValorCriticoKS : NAN);
    Anota(QStringLiteral("nivel"), Nivel);
    // Gives 1 when normality is not rejected, 0 when it is, and NaN when there was no critical
    // value to decide with, so an undecided test is not mistaken for a rejection.
    Anota(QStringLiteral("normal"), criticoValido ? (rejeita ? 0 : 1) : NAN);
    EscreveAvisoValoresInvalidos();
}

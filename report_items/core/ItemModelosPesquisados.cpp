/*
 * Builds the report item that lists the best models found by a search, as tables of model details
 * plus the regression equation of each model. CalculaLayout has to run first: it takes the current
 * search, loads the column layout and splits the shown columns into blocks that fit the text
 * width. The cell methods then answer from that same grid and layout, and EscreveConteudo writes
 * the search type, the introduction, the tables and equations in the chosen order, and the closing
 * comments. Without a search or its grid the blocks are empty and the cells have no text. The
 * settings live in the report's ini section and are read and written under the same keys.
 */
#include "report_items/core/ItemModelosPesquisados.h"

#include "base/core/Conversoes.h"
#include "base/core/Ligacoes.h"
#include "base/core/QvBase.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/ObjetoAvaliando.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_DetalhesModelos.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/Qv_Significancias.h"
#include "report_items/core/EquacoesLaudo.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <algorithm>
#include <cmath>

namespace {

// Keys of the twelve column options, in the order they are written, with the detail column each governs.
struct tColunaOpcao {
    // Ini key, used unchanged by both LeConfiguracoes and GravaConfiguracoes; renaming one loses
    // the setting in reports already saved.
    const char* Chave;
    // Detail column number, turned into a header text by ColunaMostrada when it looks for the
    // option of a displayed column.
    int Coluna;
};
// The position in this table is the index into ColunasMostradas, so both must keep the same order
// and length. Reordering the rows changes only the order of writing, but code that sets
// ColunasMostradas by index would then govern other columns.
const tColunaOpcao colunasOpcoes[12] = {
    {"MMCGP", cdPrecisao}, {"MMCGC", cdCorrelacao},    {"MMCGN", cdNormalidade},    {"MMCGA", cdAutocorrelacao},
    {"MMCGR", cdR2},       {"MMCGF", cdFCalculado},    {"MMCGT", cdFTabelado},      {"MMCGB", cdRegressores},
    {"MMCGO", cdOutliers}, {"MMCGV", cdValorAvaliado}, {"MMCGM", cdLimiteInferior}, {"MMCGX", cdLimiteSuperior},
};

// Entry 0 of a block is column 0, so a block holds at most 50 further columns.
constexpr int EntradasPorBloco = 51;
// Once this many blocks exist, CalculaLayout drops the columns that still do not fit.
constexpr int MaximoDeBlocos = 250;

// A real as the general conversion writes it: up to 15 significant digits, the decimal comma.
QString formaGeral(long double v) {
    // Narrowing to double and keeping 15 digits hides binary noise: 0.07 * 100 comes out as "7",
    // not as a long tail of decimals.
    QString t = QString::number(double(v), 'g', 15);
    const qsizetype e = t.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        // "1e-05" is written "1E-5".
        QString expoente = t.mid(e + 1);
        // A null QChar stands for a positive exponent, which is written without a sign: "1e+20"
        // becomes "1E20".
        const QChar sinal = expoente.startsWith(QLatin1Char('-')) ? QLatin1Char('-') : QChar();
        expoente.remove(QLatin1Char('+')).remove(QLatin1Char('-'));
        while (expoente.size() > 1 && expoente.startsWith(QLatin1Char('0'))) expoente.remove(0, 1);
        // The mantissa still has its point here; it is replaced below, once for both the plain and
        // the exponent form.
        t = t.left(e) + QLatin1Char('E') + (sinal.isNull() ? QString() : QString(sinal)) + expoente;
    }
    return t.replace(QLatin1Char('.'), SeparadorDecimal());
}

// Takes a fraction and gives the percentage without the sign: 0.05 gives "5" and 0.025 gives
// "2,5". The callers add the "%" themselves.
QString percentualGeral(double v) { return formaGeral(static_cast<long double>(v) * 100); }

} // namespace

// Closing and opening markers are paired by index, so a change in one array needs the same change
// in the other. The first two pairs use the same sign on both sides. The non-ASCII signs are read
// back as UTF-8 in RotuloDoModelo.
const std::array<const char*, 7> TIL_ModelosPesquisados::MarcadoresDeFechamento = {"-", "•", ")", "]", "}", "»", ">"};
const std::array<const char*, 7> TIL_ModelosPesquisados::MarcadoresDeAbertura = {"-", "•", "(", "[", "{", "«", "<"};

TIL_ModelosPesquisados::TIL_ModelosPesquisados(tContextoDosItens& Contexto)
    : tItemTabelaNoTexto(Contexto, QStringLiteral("Melhores modelos obtidos na pesquisa"), TipoModelosPesquisados,
                         CategoriaTabela, ModosI) {
    Artigo = QStringLiteral("os");
    Causas = CausaAmostra | CausaTransformacoes | CausaModelo | CausaSignificancias;
    Icone = 1;
}

// The base defaults are set first, so the values below win over whatever the base class chose for
// the shared fields.
void TIL_ModelosPesquisados::DefineOpcoesPadrao() {
    tItemTabelaNoTexto::DefineOpcoesPadrao();
    UsaFormatoLinhaMarcada = false;
    UsaFormatoColunaFinal = false;
    DestacaVariaveis = DestacaCoeficientes = true;
    DestacaFuncoes = CoeficientesSimbolicos = VariaveisSimbolicas = false;
    DependenteNaoTransformada = true;
    NumeracaoSequencial = true;
    ColunasMostradas.fill(true);
    TabelaAntes = true;
    Numeracao = 3;
    MarcadorDaLista = 4;
}

// AplicaSomenteAparencia is handed to the base class only; the fields of this class are copied
// whatever its value. An item of another type still gives its base settings, and then the failed
// cast ends the copy.
void TIL_ModelosPesquisados::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTabelaNoTexto::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    const auto* o = dynamic_cast<const TIL_ModelosPesquisados*>(&Outro);
    if (!o) return;
    Numeracao = o->Numeracao;
    TabelaAntes = o->TabelaAntes;
    MarcadorDaLista = o->MarcadorDaLista;
    NumeracaoSequencial = o->NumeracaoSequencial;
    DestacaVariaveis = o->DestacaVariaveis;
    DestacaCoeficientes = o->DestacaCoeficientes;
    DestacaFuncoes = o->DestacaFuncoes;
    CoeficientesSimbolicos = o->CoeficientesSimbolicos;
    VariaveisSimbolicas = o->VariaveisSimbolicas;
    DependenteNaoTransformada = o->DependenteNaoTransformada;
    ColunasMostradas = o->ColunasMostradas;
}

// With no section name or no report ini, the fields of this class keep the values they had.
// Otherwise each one is overwritten, a missing key giving the default in its call.
void TIL_ModelosPesquisados::LeConfiguracoes() {
    tItemTabelaNoTexto::LeConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    TCustomIniFile* ini = IniRelatorio;
    Numeracao = ini->ReadInteger(s, QStringLiteral("MMNM"), 3);
    TabelaAntes = ini->ReadBool(s, QStringLiteral("MMTA"), true);
    MarcadorDaLista = ini->ReadInteger(s, QStringLiteral("MIMMM"), 2);
    NumeracaoSequencial = ini->ReadBool(s, QStringLiteral("MMNS"), true);
    DestacaVariaveis = ini->ReadBool(s, QStringLiteral("CBDV"), true);
    DestacaCoeficientes = ini->ReadBool(s, QStringLiteral("CBDC"), true);
    DestacaFuncoes = ini->ReadBool(s, QStringLiteral("MMDFT"), false);
    CoeficientesSimbolicos = ini->ReadBool(s, QStringLiteral("RBCS"), false);
    VariaveisSimbolicas = ini->ReadBool(s, QStringLiteral("MMVS"), false);
    DependenteNaoTransformada = ini->ReadBool(s, QStringLiteral("MMVDT"), false);
    for (size_t i = 0; i < ColunasMostradas.size(); ++i)
        ColunasMostradas[i] = ini->ReadBool(s, QString::fromLatin1(colunasOpcoes[i].Chave), true);
}

// Mirror of LeConfiguracoes: a new option needs the same key and type in both, and a line in
// CopiaConfiguracoes and DefineOpcoesPadrao as well.
void TIL_ModelosPesquisados::GravaConfiguracoes() {
    tItemTabelaNoTexto::GravaConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    TCustomIniFile* ini = IniRelatorio;
    ini->WriteInteger(s, QStringLiteral("MMNM"), Numeracao);
    ini->WriteBool(s, QStringLiteral("MMTA"), TabelaAntes);
    ini->WriteInteger(s, QStringLiteral("MIMMM"), MarcadorDaLista);
    ini->WriteBool(s, QStringLiteral("MMNS"), NumeracaoSequencial);
    ini->WriteBool(s, QStringLiteral("CBDV"), DestacaVariaveis);
    ini->WriteBool(s, QStringLiteral("CBDC"), DestacaCoeficientes);
    ini->WriteBool(s, QStringLiteral("MMDFT"), DestacaFuncoes);
    ini->WriteBool(s, QStringLiteral("RBCS"), CoeficientesSimbolicos);
    ini->WriteBool(s, QStringLiteral("MMVS"), VariaveisSimbolicas);
    ini->WriteBool(s, QStringLiteral("MMVDT"), DependenteNaoTransformada);
    for (size_t i = 0; i < ColunasMostradas.size(); ++i)
        ini->WriteBool(s, QString::fromLatin1(colunasOpcoes[i].Chave), ColunasMostradas[i]);
}

// ---- the grid

TGradeDeDetalhesDaPesquisa* TIL_ModelosPesquisados::grade() const {
    // Null until CalculaLayout has found a search, so each caller tests the result before use.
    return pesquisa_ ? GradeDeDetalhesDe(*pesquisa_) : nullptr;
}

// Maps a column of this item to the detail column shown there, through the layout's order. Gives
// -1 outside the layout, which the callers' "cd < 1" or "cd >= 1" tests turn away.
int TIL_ModelosPesquisados::colunaDeDetalhe(int Coluna) const {
    return Coluna >= 0 && Coluna < int(layout_.Colunas.size()) ? layout_.Colunas[size_t(Coluna)] : -1;
}

// Decides by the header text of the grid, not by the column number: the text is compared with both
// forms of each option's header. Column numbers below 1, or past the last detail column, and
// headers that match no option count as hidden.
bool TIL_ModelosPesquisados::ColunaMostrada(int Coluna) const {
    const TGradeDeDetalhesDaPesquisa* g = grade();
    const int cd = colunaDeDetalhe(Coluna);
    if (!g || cd < 1 || cd >= ColunasDeDetalhe) return false;
    // The bounds check above protects this index.
    const QString cabecalho = g->Cabecalhos[size_t(cd)];
    for (size_t i = 0; i < ColunasMostradas.size(); ++i) {
        const int c = colunasOpcoes[i].Coluna;
        // The coefficient column answers to its option whichever coefficient the window shows.
        if (cabecalho == detalhes::Cabecalho(c, true) || cabecalho == detalhes::Cabecalho(c, false))
            return ColunasMostradas[i];
    }
    return false;
}

// Turns screen pixels into 1/1440 inch: 120 pixels at 96 per inch give 1800. The lower limit of 1
// prevents a division by zero when the layout has no resolution. A column outside the layout has
// width 0.
int32_t TIL_ModelosPesquisados::LarguraColuna(int Coluna) {
    if (Coluna < 0 || Coluna >= int(layout_.Larguras.size())) return 0;
    return int32_t(std::lround(layout_.Larguras[size_t(Coluna)] * 1440.0 / std::max(1, layout_.PixelsPorPolegada)));
}

// Same conversion as for the widths. A row past the stored heights takes the last one, so a layout
// with fewer heights than rows still serves; with no heights at all the base class decides.
int32_t TIL_ModelosPesquisados::AlturaLinha(int Linha) {
    if (layout_.Alturas.empty()) return tItemTabelaNoTexto::AlturaLinha(Linha);
    const int r = std::clamp(Linha, 0, int(layout_.Alturas.size()) - 1);
    return int32_t(std::lround(layout_.Alturas[size_t(r)] * 1440.0 / std::max(1, layout_.PixelsPorPolegada)));
}

// Row 0 is the header and the models start at row 1. The cell text comes from the grid, and some
// headers get a second line with the significance or rule that the active criteria apply to that
// column.
void TIL_ModelosPesquisados::TextoCelula(int Coluna, int Linha, QString& Texto) {
    Texto.clear();
    const TGradeDeDetalhesDaPesquisa* g = grade();
    if (!g) return;
    const int cd = colunaDeDetalhe(Coluna);
    if (Coluna == 0) {
        // Sequential numbering uses the row's place in the list, and its header stays blank;
        // otherwise the number the grid itself holds is shown.
        if (NumeracaoSequencial)
            Texto = Linha == 0 ? QString() : QString::number(Linha);
        else
            Texto = g->Celula(cdNumero, Linha);
    } else if (cd >= 1) {
        Texto = g->Celula(cd, Linha);
    }
    if (Linha != 0 || cd < 1) return;
    using detalhes::Cabecalho;
    const tRegCriterios& k = Estado().CriteriosAtivos;
    const QString significancia = QStringLiteral("\nsignificância ");
    const QString porcento = QStringLiteral("% ");
    // These tests compare the whole header with the form Cabecalho gives for true, so they must
    // run before anything is appended to Texto. A header in any other wording is left as it is.
    if (Texto == Cabecalho(cdFCalculado, true) || Texto == Cabecalho(cdFTabelado, true))
        Texto += significancia + percentualGeral(k.sfm) + porcento;
    else if (Texto == Cabecalho(cdRegressores, true))
        Texto += significancia + percentualGeral(k.strb) + porcento;
    else if (Texto == Cabecalho(cdOutliers, true)) {
        // The outlier rule also depends on the current modality, so its text is asked for instead
        // of being put together from one percentage.
        QString regra;
        TextoDoCriterioDeSaneamento(Estado().CriteriosAtivos, ModalidadeAtual(), regra);
        Texto += QLatin1Char('\n') + regra;
    } else if (Texto == Cabecalho(cdNormalidade, true))
        Texto += QStringLiteral("\nKolmogorov (") + percentualGeral(k.sk) + QStringLiteral("%) ");
    else if (Texto == Cabecalho(cdAutocorrelacao, true))
        Texto += significancia + percentualGeral(k.sdw) + porcento;
    else if (Texto == Cabecalho(cdValorAvaliado, true) || Texto == Cabecalho(cdLimiteInferior, true) ||
             Texto == Cabecalho(cdLimiteSuperior, true))
        Texto += significancia + percentualGeral(k.ctve) + porcento;
    else if (Texto == Cabecalho(cdPrecisao, true))
        Texto += QStringLiteral("\n(Lim.sup-Lim.inf)/média lim.");
}

void TIL_ModelosPesquisados::FormatoCelula(int Coluna, int Linha, tFormatoCelula& F) {
    tItemTabelaNoTexto::FormatoCelula(Coluna, Linha, F);
    // Column 0 is settled here, before its detail column is looked up, so the classes below cannot
    // replace its own.
    if (Coluna == 0) {
        F.Classe = 2;
        return;
    }
    const int cd = colunaDeDetalhe(Coluna);
    if (cd == cdRegressores || cd == cdNormalidade || cd == cdAutocorrelacao || cd == cdOutliers) F.Classe = 1;
}

// ---- layout

void TIL_ModelosPesquisados::CalculaLayout() {
    tItemTabelaNoTexto::CalculaLayout();
    // Has to come before grade(), which reads pesquisa_.
    pesquisa_ = Estado().Pesquisa();
    Blocos.clear();
    NumeroDeLinhas = NumeroDeColunas = 0;
    const TGradeDeDetalhesDaPesquisa* g = grade();
    if (!g) {
        // Clears the layout too, so that widths and columns of an earlier search are not used
        // without a grid.
        layout_ = {};
        return;
    }
    // The linked provider is asked first; when the call gives false, the layout stored in the main
    // ini is used for this grid.
    if (!ChamaLigacao("itens.LayoutDosMelhoresModelos", Contexto.LayoutDosMelhoresModelos, false, layout_))
        layout_ = LayoutGuardadoDosMelhoresModelos(*g, IniPrincipal);
    // The header row is not counted, so this is the number of models and also the index of the
    // last row.
    NumeroDeLinhas = g->RowCount() - 1;
    NumeroDeColunas = int32_t(layout_.Colunas.size());
    const int32_t util = LarguraUtil;
    const int32_t w0 = LarguraColuna(0);
    // Fills the new block with -1 and puts column 0 in its first entry.
    auto novoBloco = [&] {
        Blocos.emplace_back(size_t(EntradasPorBloco), -1);
        Blocos.back()[0] = 0;
    };
    // The first block exists even if no column is shown; it then holds column 0 alone, and
    // EscreveTabelas passes over it.
    novoBloco();
    int32_t sobra = util - w0;
    int entradas = 1, mostradas = 0;
    for (int i = 1; i < NumeroDeColunas; ++i) {
        if (!ColunaMostrada(i)) continue;
        const int32_t w = LarguraColuna(i);
        // The first two columns after column 0 are accepted at any width, so a very wide column
        // cannot produce endless empty blocks. With 8400 free and widths 5000, 4000 and 1000, the
        // first leaves 3400, the second is still taken and leaves -600, and the third opens a new
        // block with 8400 free again. A width equal to the remaining space does not fit.
        const bool cabe = (mostradas < 2 || w < sobra) && entradas < EntradasPorBloco;
        if (!cabe) {
            if (int(Blocos.size()) >= MaximoDeBlocos) break;
            novoBloco();
            sobra = util - w0;
            entradas = 1;
            mostradas = 0;
        }
        Blocos.back()[size_t(entradas++)] = i;
        ++mostradas;
        sobra -= w;
    }
}

// ---- writing

QString TIL_ModelosPesquisados::RotuloDoModelo(const QString& Numero) const {
    // A one-digit number gets a blank on each side to come closer to the width of two digits.
    const QString n = Numero.size() == 1 ? QLatin1Char(' ') + Numero + QLatin1Char(' ') : Numero;
    // The value comes from the ini without a check, so it is limited to the seven markers before
    // it is used as an index.
    const size_t m = size_t(std::clamp(MarcadorDaLista, 0, 6));
    const QString fecha = QString::fromUtf8(MarcadoresDeFechamento[m]);
    const QString abre = QString::fromUtf8(MarcadoresDeAbertura[m]);
    if (Numeracao == 0) return n + QLatin1Char('\t');
    if (Numeracao == 1) return n + fecha + QStringLiteral("  ") + QLatin1Char('\t');
    return abre + n + fecha + QStringLiteral("  ") + QLatin1Char('\t');
}

void TIL_ModelosPesquisados::EscreveTabelas() {
    blocosEscritos_ = 0;
    EscreveNoCursor([&] {
        for (size_t n = 0; n < Blocos.size(); ++n) {
            if (EscritaCancelada()) return;
            // A block whose second entry is -1 has only the number column and makes no table.
            if (Blocos[n].size() < 2 || Blocos[n][1] == -1) continue;
            // The name uses the block's position, not the count of written tables, so a skipped
            // block leaves its number unused.
            EscreveTabelaVisivel(Codigo + QString::number(n + 1), Blocos[n], NumeroDeLinhas, 0);
            ++blocosEscritos_;
        }
    });
    Editor->Escreve(QStringLiteral("\r"));
}

// Writes the variable legend, when symbolic names are in use, and then one numbered equation per
// model. Nothing is written unless the grid has at least two models, as its row count includes the
// header.
void TIL_ModelosPesquisados::EscreveVariaveisUsadas() {
    modelosEscritos_ = 0;
    const TGradeDeDetalhesDaPesquisa* g = grade();
    const TSistema* s = Contexto.Estado.Sistema();
    if (!g || !s || !pesquisa_ || g->RowCount() <= 2) return;
    AplicaFonteCorpo(true);
    if (VariaveisSimbolicas) {
        AplicaFonteCorpo(false);
        Editor->DefineEspacoAntes(68);
        Editor->Escreve(QStringLiteral("Variáveis usadas nos modelos: \r"));
        Editor->DefineEspacoAntes(46);
        Editor->DefineEspacoDepois(46);
        Editor->Escreve(QStringLiteral("Variável dependente [Y]: "));
        // Variable 1 is the dependent one, which is why the independent variables below start at
        // 2. Without a grid or a valid column the name is left empty.
        const int dependente = s->ColunaDaVariavel(1);
        EscreveValor(DestacaVariaveis, s->Grade && dependente > 0 ? s->Grade->NomeDaVariavel(dependente) : QString());
        Editor->Escreve(QStringLiteral("\r"));
        Editor->Escreve(QStringLiteral("Variáveis independentes: \r"));
        int n = 0;
        for (int i = 2; i <= std::min(200, int(s->NumeroDeVariaveis)); ++i) {
            Editor->Escreve(QStringLiteral(" "));
            AplicaFonteCorpo(false);
            // The counter starts apart from i: variable 2 is listed as V1, variable 3 as V2.
            Editor->Escreve(QStringLiteral(" • V") + QString::number(++n) + QStringLiteral(" = "));
            EscreveValor(DestacaVariaveis, s->NomeDaVariavel(i));
            Editor->Escreve(QStringLiteral("\r"));
        }
        Editor->Escreve(QStringLiteral("\r"));
    }
    // Width of the label: wider for one marker and wider still for two. It serves as both the tab
    // stop and the hanging indent, so the first line of the equation and its continuation lines
    // start at the same place.
    const int h = Numeracao == 0 ? 350 : Numeracao == 1 ? 500 : 800;
    DefineTabulacoes(Editor, {h});
    Editor->DefineRecuos(h, -h);
    Editor->DefineEspacoAntes(100);
    Editor->DefineEntrelinha(-320);
    tOpcoesEquacao f;
    f.F1 = DependenteNaoTransformada;
    f.F2 = VariaveisSimbolicas;
    f.F3 = CoeficientesSimbolicos;
    f.F4 = DestacaVariaveis;
    f.F5 = DestacaCoeficientes;
    f.F6 = DestacaFuncoes;
    const int colunas = s->Grade ? s->Grade->UltimaColunaUsada() : 0;
    for (int p = 1; p < g->RowCount(); ++p) {
        if (EscritaCancelada()) break;
        // Each row's own record: the window may have sorted or removed rows.
        const int posicao = g->PosicaoDaLinha(p);
        // Rows without a valid record are left out. The sequential number follows the row, so a
        // skipped row leaves a gap and the label still agrees with the table.
        if (posicao < 1 || posicao > MaximoDeModelos) continue;
        const QString numero = NumeracaoSequencial ? QString::number(p) : g->Celula(cdNumero, p);
        Editor->Escreve(RotuloDoModelo(numero));
        // PosicaoDaLinha counts from 1, the array from 0.
        const tRegistroModelo m =
            ModeloDaPesquisa(pesquisa_->Modelos[size_t(posicao - 1)], colunas, MaximoDeCoeficientes);
        EscreveEquacaoRegressaoPadrao(h, this, m, f);
        AplicaFonteCorpo(false);
        ++modelosEscritos_;
    }
    // The tab stops, indents and spacing set above would otherwise carry over to the text written
    // next.
    DefineTabulacoes(Editor, {});
    AplicaFonteCorpo(false);
    Editor->DefineRecuos(0, 0);
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
    // Single spacing again.
    Editor->DefineEntrelinha(240);
}

// Uses pesquisa_ without a test; EscreveConteudo calls it only when there is a search.
void TIL_ModelosPesquisados::escreveComentarios() {
    Editor->VaiParaMarcador(Codigo + SufixoComentarios);
    AplicaFonteComentarios(true);
    Editor->Escreve(QStringLiteral("\r"));
    Editor->DefineEspacoDepois(85);
    if (Contexto.SaneamentoAutomaticoAtivo())
        Editor->Escreve(QStringLiteral("Os coeficientes desta lista correspondem aos modelos antes de serem submetidos "
                                       "ao saneamento automático.  Se ocorrer saneamento, os coeficientes serão "
                                       "recalculados para representarem a amostra saneada. \r"));
    Editor->DefineEspacoDepois(0);
    const TPesquisa& p = *pesquisa_;
    const tRegCriterios& k = Estado().CriteriosAtivos;
    struct Filtro {
        bool Ativo;
        char Inicial;
        QString Resto;
    };
    // Each phrase is split from its first letter because that letter is lower case when it
    // continues the sentence and upper case when it opens a bullet: 'a' gives "modelos que
    // apresentaram" or "• Apresentaram". The order here is the order in the text.
    const std::vector<Filtro> filtros = {
        {p.ExigirRMinimo != 0, 'a',
         QStringLiteral("presentaram coeficiente de correlação igual ou superior a ") +
             RealParaTexto(false, 1, p.RMinimo * 100) + QStringLiteral("% \r")},
        {p.LimitarOutliers != 0, 'a',
         QStringLiteral("presentaram no máximo ") + QString::number(p.MaximoDeOutliers) +
             (p.MaximoDeOutliers == 1 ? QStringLiteral(" outlier ") : QStringLiteral(" outliers ")) +
             QStringLiteral(" \r")},
        {p.ExigirNormalidade != 0, 'p',
         QStringLiteral("assaram no teste de normalidade de Kolmogorov-Smirnov com significância de ") +
             percentualGeral(k.sk) + QStringLiteral("%) \r")},
        {p.ExigirRegressao != 0, 'p',
         QStringLiteral("assaram no teste F de Snedecor a uma significância de ") + percentualGeral(k.sfm) +
             QStringLiteral("% \r")},
        {p.ExigirRegressores != 0, 't',
         QStringLiteral("odos os regressores passaram no teste bicaudal com significância de ") +
             percentualGeral(k.strb) + QStringLiteral("% \r")},
    };
    const int ativos = int(std::count_if(filtros.begin(), filtros.end(), [](const Filtro& f) { return f.Ativo; }));
    QString criterio;
    p.TextoDoCriterio(false, criterio);
    // Accepting every model overrides the filters, even if some are switched on; with no active
    // filter the text is the same.
    if (p.AceitarTodos != 0 || ativos == 0) {
        Editor->Escreve(QStringLiteral("Todos os modelos matematicamente viáveis foram colocados na lista. \r"));
    } else {
        // One active filter completes this sentence on the same line; two or more follow it as a
        // list.
        Editor->Escreve(ativos == 1 ? QStringLiteral("Foram aceitos apenas modelos que ")
                                    : QStringLiteral("Foram aceitos apenas modelos que passaram nos seguintes "
                                                     "critérios: \r"));
        for (const Filtro& f : filtros) {
            if (!f.Ativo) continue;
            const QString inicio = ativos > 1 ? QStringLiteral("  • ") + QChar(QLatin1Char(f.Inicial)).toUpper()
                                              : QString(QLatin1Char(f.Inicial));
            Editor->Escreve(inicio + f.Resto);
        }
        Editor->DefineEspacoAntes(85);
        Editor->Escreve(QStringLiteral("Os modelos selecionados foram ordenados dando preferência aos de ") + criterio +
                        QStringLiteral(". \r"));
    }
}

void TIL_ModelosPesquisados::EscreveConteudo(int Argumento) {
    // Reset before any early return, so a cancelled or refused writing does not leave the counts
    // of the previous one.
    modelosEscritos_ = blocosEscritos_ = 0;
    tItemTabelaNoTexto::EscreveConteudo(Argumento);
    if (!Editor || EscritaCancelada() || AvisaDadosNaoProcessados(true)) return;
    const TGradeDeDetalhesDaPesquisa* g = grade();
    const int linhas = g ? g->RowCount() : 0;

    Editor->VaiParaMarcador(Codigo + SufixoAviso);
    AplicaFonteSubtitulo();
    Editor->DefineEspacoAntes(198);
    Editor->DefineEspacoDepois(46);
    QString tipo;
    if (pesquisa_) pesquisa_->NomeDoTipo(true, tipo);
    QString rapida;
    if (pesquisa_ && pesquisa_->PesquisaRapida) pesquisa_->TextoPesquisaRapida(rapida);
    Editor->Escreve(QStringLiteral("Tipo de pesquisa de modelos: ") + tipo +
                    (rapida.isEmpty() ? QStringLiteral("\r") : QStringLiteral(" (") + rapida + QStringLiteral(") \r")));
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);

    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    // The row count includes the header: below 2 there is no model, exactly 2 is one model.
    if (linhas < 2) {
        AplicaFonteDestaques(true);
        Editor->Escreve(QStringLiteral("Nenhum modelo válido foi encontrado \r"));
    } else {
        Editor->DefineEspacoAntes(68);
        Editor->DefineEspacoDepois(68);
        TGridOrvanDados* planilha = Contexto.PlanilhaComVariaveis();
        // The warning needs the sheet with the variables; when there is none, it is left out.
        if (planilha && FaltamDadosDoAvaliando(*planilha, Contexto.Avaliando.CaracteristicasDoAvaliando)) {
            AplicaFonteCorpo(true);
            const QChar aspas = QLatin1Char('"');
            // The three sentences stand one after the other, a blank between them.
            Editor->Escreve(QStringLiteral("Algumas variáveis do objeto sob avaliação não estão com seus valores "
                                           "informados. "));
            Editor->Escreve(QStringLiteral("Variáveis não preenchidas são tratadas matematicamente como valor 0 "
                                           "(zero). Isso pode impedir alguns cálculos em modelos que usem "
                                           "transformação inversa ou logarítmica para a variável não preenchida. "));
            Editor->Escreve(QStringLiteral("Quando isso ocorre, é mostrada a informação ") + aspas +
                            QStringLiteral("Impossível calcular") + aspas +
                            QStringLiteral(" na tabela de resultados dos melhores modelos. \r"));
        }
        AplicaFonteCorpo(true);
        QString criterio;
        if (pesquisa_) pesquisa_->TextoDoCriterio(false, criterio);
        Editor->Escreve(QStringLiteral("Modelos ordenados dando preferência aos de ") + criterio +
                        QStringLiteral(". \r"));
        Editor->Escreve(linhas < 3 ? QStringLiteral("Foi selecionado um modelo: \r")
                                   : QStringLiteral("Foram selecionados ") + QString::number(linhas - 1) +
                                         QStringLiteral(" modelos: \r"));
    }
    Editor->DefineEspacoAntes(46);
    Editor->DefineEspacoDepois(46);
    // Both orders write the same two parts. EscreveVariaveisUsadas makes its own checks, so it can
    // be called here with an empty list.
    if (TabelaAntes) {
        EscreveTabelas();
        Editor->Escreve(QStringLiteral("\r"));
        EscreveVariaveisUsadas();
    } else {
        EscreveVariaveisUsadas();
        EscreveTabelas();
    }
    LiberaQuebraParagrafo();
    if (IncluirComentarios && !EscritaCancelada() && pesquisa_) escreveComentarios();
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
    LiberaQuebraParagrafo();
}

// The number of models dates from the last CalculaLayout, while the number of blocks counts the
// tables actually written, so it is lower than the layout's when writing was cancelled or a block
// was skipped.
void TIL_ModelosPesquisados::Figuras(tFigurasDoItem& Lista) const {
    Lista = {{QStringLiteral("modelos"), {static_cast<long double>(NumeroDeLinhas)}, {}},
             {QStringLiteral("blocos"), {static_cast<long double>(blocosEscritos_)}, {}}};
}

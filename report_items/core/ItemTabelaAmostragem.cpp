/*
 * Writes the sample data of the sheet into the report as one or more tables, followed by sentences
 * on the variables and elements left out, the sanitation criterion and closing comments. The
 * layout step takes a snapshot of row states, column use and number widths from the sheet and the
 * regression system, then splits the visible columns into blocks that fit the page. Writing turns
 * each block into a table, asking the cell methods for text and format, and the sentences after it
 * quote the same marks and colours as the cells. The helpers answer from the snapshot while it
 * exists and from the live system or sheet otherwise. So the snapshot has to be in place before
 * the split and is dropped once the writing is done.
 */
#include "report_items/core/ItemTabelaAmostragem.h"

#include "base/core/Conversoes.h"
#include "base/core/QvBase.h"
#include "regression/core/Distribuicoes.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"
#include "report_items/core/EquacoesLaudo.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <cmath>

namespace {

// A TCor keeps red in its lowest byte: 12171257 is hexadecimal B9B7F9, which reads as red F9
// (249), green B7 (183) and blue B9 (185).
constexpr TCor Preto = 0;
constexpr TCor Branco = 16777215;
// Backgrounds of the item's own formats.
constexpr TCor FundoDependente = 15658703;     // RGB 207, 238, 238
constexpr TCor FundoDependenteLido = 15326426; // RGB 218, 220, 233: a settings file without the key
constexpr TCor FundoNaoUsada = 12171257;       // RGB 249, 183, 185
// The same weight goes to every mix in FormatoCelula, so a header, an index cell and a data cell
// with the same mark are tinted to the same degree.
constexpr uint8_t PesoDaMistura = 128;

// Row states of the sheet.
enum : uint8_t {
    // The sheet's StatusDaAmostragem is compared with these values and the snapshot stores them in
    // a byte per row. LinhaVisivel hides a row whose state is none of the three.
    LinhaEmUso = 0,
    LinhaDesativada = 1,
    LinhaSaneada = 2
};
// Marks of a data cell under the item's formats.
enum : int {
    // These are bits because a cell can carry a mark from its column and another from its row: the
    // dependent column in a deactivated row gives 1 + 8 = 9. FormatoCelula then decides which mark
    // sets the font and which one tints the background.
    MarcaDependente = 1,
    MarcaNaoUsada = 2,
    MarcaSaneada = 4,
    MarcaDesativada = 8
};
// The sheet's column alignment (0 left, 1 right, 2 centre) as a cell's alignment class (0 left, 1 centre,
// 2 right).
uint8_t classeDoAlinhamento(uint8_t a) { return a == 1 ? 2 : a == 2 ? 1 : 0; }

const QString Aspas = QStringLiteral("\"");

// Ties a settings key to the option it stores through a pointer to member. Defaults, copying,
// reading and writing all walk the table below, so a new option needs one line there. Two options
// must not share a key, or the one written last would decide the value of both at the next
// reading.
struct ChaveBooleana {
    const char* chave;
    bool TIL_TabelaAmostragem::*opcao;
};
// In the order they are written.
const ChaveBooleana chavesBooleanas[] = {
    {"TTACI", &TIL_TabelaAmostragem::IncluiColunaIndice},
    {"RFIANU", &TIL_TabelaAmostragem::IncluiDesativadas},
    {"TTAVN", &TIL_TabelaAmostragem::IncluiVariaveisNaoUsadas},
    {"TTAAS", &TIL_TabelaAmostragem::IncluiSaneadas},
    {"TTADV", &TIL_TabelaAmostragem::DestacaNomesNaEquacao},
    {"TTVNU", &TIL_TabelaAmostragem::ListaVariaveisNaoUsadas},
    {"TTACS", &TIL_TabelaAmostragem::EscreveCriterio},
    {"TTANU", &TIL_TabelaAmostragem::ListaDesativadas},
    {"TTANS", &TIL_TabelaAmostragem::ListaSaneadas},
    {"TTACD", &TIL_TabelaAmostragem::ColoreDependente},
    {"TTACN", &TIL_TabelaAmostragem::ColoreNaoUsadas},
    {"TTAAD", &TIL_TabelaAmostragem::ColoreDesativadas},
    // The inclusion of sanitised rows owns TTAAS; their colour needs a key of its own to survive a save.
    {"TTACAS", &TIL_TabelaAmostragem::ColoreSaneadas},
    {"TTADE", &TIL_TabelaAmostragem::EscreveEquacaoDependente},
    {"TTAINU", &TIL_TabelaAmostragem::FraseVariaveisNaoUsadas},
    {"TTAIAD", &TIL_TabelaAmostragem::FraseDesativadas},
    {"TTAIAS", &TIL_TabelaAmostragem::FraseSaneadas},
};

// The settings keys of one cell format, a key for each attribute that leFormato and gravaFormato
// exchange with the file.
struct ChavesFormato {
    const char *nome, *cor, *estilo, *tamanho, *fundo, *alinhamento;
};
const ChavesFormato chavesDependente{"TGFDN", "TGFDC", "TGFDS", "TGFDZ", "TGFDB", "TGFDA"};
// The style key of this format is spelled TGFSN in the files already written.
const ChavesFormato chavesNaoUsada{"TGFNN", "TGFNC", "TGFSN", "TGFNZ", "TGFNB", "TGFNA"};

QString L(const char* s) { return QLatin1String(s); }

// Fills a format from the settings, where a missing key takes its default on its own: a file with
// just the colour key still gets the font, size, style and background passed in or fixed here. The
// style default arrives in the record's form, like the styles already held by other formats.
void leFormato(TCustomIniFile* ini, const QString& s, const ChavesFormato& k, tRegistroFonte& f, int32_t estilo,
               int tamanho, TCor fundo) {
    // The name is cut to 50 characters before it goes into the record.
    DefineNomeDoRegistro(f, ini->ReadString(s, L(k.nome), FontePadrao2).left(50));
    f.Cor = TCor(ini->ReadInteger(s, L(k.cor), int(Preto)));
    // The file holds the style as the integer form of a font style, not as the record's number.
    // The default is therefore converted to that integer first, so that a default and a stored
    // value go through the same way back into the record.
    f.Estilo = EstiloFonteParaRegistro(InteiroParaEstiloFonte(
        ini->ReadInteger(s, L(k.estilo), EstiloFonteParaInteiro(EstiloRegistroParaFonte(estilo)))));
    f.Tamanho = ini->ReadInteger(s, L(k.tamanho), tamanho);
    f.CorDeFundo = TCor(ini->ReadInteger(s, L(k.fundo), int(fundo)));
    // The default alignment, 2, is put into the file's numbering before the read, because whatever
    // ReadInteger returns is converted back from that numbering.
    f.Opcao = uint8_t(IniParaAlinhamentoTexto(ini->ReadInteger(s, L(k.alinhamento), AlinhamentoTextoParaIni(2))));
    // This field has no key in the file, so it must be set here for a format that was just read.
    f.Tipo = 11;
}

// The counterpart of leFormato: the conversions of style and alignment must stay the inverse of
// those used there, or a format would change with each save and load.
void gravaFormato(TCustomIniFile* ini, const QString& s, const ChavesFormato& k, const tRegistroFonte& f) {
    ini->WriteString(s, L(k.nome), NomeDoRegistro(f));
    ini->WriteInteger(s, L(k.cor), int(f.Cor));
    ini->WriteInteger(s, L(k.estilo), EstiloFonteParaInteiro(EstiloRegistroParaFonte(f.Estilo)));
    ini->WriteInteger(s, L(k.tamanho), f.Tamanho);
    ini->WriteInteger(s, L(k.fundo), int(f.CorDeFundo));
    ini->WriteInteger(s, L(k.alinhamento), AlinhamentoTextoParaIni(f.Opcao));
}

// Sets just the font, colours and style. The class, sizes and margins that FormatoCelula has
// already put into the cell stay as they are.
void celulaDoRegistro(const tRegistroFonte& r, tFormatoCelula& f) {
    f.Fonte = NomeDoRegistro(r);
    f.Tamanho = r.Tamanho;
    f.Cor = r.Cor;
    f.Estilo = r.Estilo;
    f.CorDeFundo = r.CorDeFundo;
}

// A sheet font carries no background, so the caller gives one. Its style also has to be turned
// into the record's form, which is what the cell format holds.
void celulaDaFonte(const TFonte& fonte, TCor fundo, tFormatoCelula& f) {
    f.Fonte = fonte.Nome;
    f.Tamanho = fonte.Tamanho;
    f.Cor = fonte.Cor;
    f.Estilo = EstiloFonteParaRegistro(fonte.Estilo);
    f.CorDeFundo = fundo;
}

// An inch has 1440 twips, so 64 pixels at 96 pixels per inch give 64 * 1440 / 96 = 960. A
// resolution of zero or less counts as 1, which avoids a division by zero.
int twips(int pixels, int ppp) { return int(std::lround(pixels * 1440.0 / std::max(1, ppp))); }

// A header text as one line of a sentence: the sheet breaks long titles into lines.
QString umaLinha(QString t) {
    // The pair goes first so that it becomes a single blank; replacing the two characters
    // separately would leave two blanks between the words.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t.trimmed();
}

} // namespace

// ---- construction and defaults

TIL_TabelaAmostragem::TIL_TabelaAmostragem(tContextoDosItens& Contexto)
    : tItemTabela(Contexto, QStringLiteral("Tabela de dados amostrais"), TipoTabelaAmostragem, CategoriaTabela,
                  ModosID) {
    // The article agrees with the feminine "Tabela" of the title.
    Artigo = QStringLiteral("a");
    Causas = 0;
    Icone = 1;
    // The marked-row and last-column formats colour the deactivated and the sanitised rows here.
    UsaFormatoLinhaMarcada = false;
    UsaFormatoColunaFinal = false;
}

// Turns on every option of the table and chooses cell style 2, the item's own formats.
// LeConfiguracoes uses the same values for missing keys, so the two places have to change
// together.
void TIL_TabelaAmostragem::DefineOpcoesPadrao() {
    tItemTabela::DefineOpcoesPadrao();
    EstiloDasCelulas = 2;
    for (const ChaveBooleana& k : chavesBooleanas) this->*k.opcao = true;
}

void TIL_TabelaAmostragem::DefineFormatosPadrao() {
    tItemTabela::DefineFormatosPadrao();
    // The two styles are read after the base has had its turn, so the formats below take over
    // whatever the base left in the highlight and body formats.
    const int32_t destaque = FormatoDestaques.Estilo, corpo = FormatoDoCorpo.Estilo;
    PreencheRegistroFonte(FormatoDependente, FontePadrao2, 10, 11, 2, FundoDependente, 0, Preto);
    FormatoDependente.Estilo = destaque;
    PreencheRegistroFonte(FormatoNaoUsada, FontePadrao2, 10, 11, 2, FundoNaoUsada, 0, Preto);
    FormatoNaoUsada.Estilo = corpo;
    // The marked-row and last-column formats are filled again after the base because here they
    // paint deactivated and sanitised rows. Both start with the background of an unused variable.
    PreencheRegistroFonte(FormatoCelulaMarcada, FontePadrao2, 10, 11, 2, FundoNaoUsada, 0, Preto);
    FormatoCelulaMarcada.Estilo = corpo;
    PreencheRegistroFonte(FormatoCelulaFinal, FontePadrao2, 10, 11, 2, FundoNaoUsada, 0, Preto);
    FormatoCelulaFinal.Estilo = corpo;
}

// ---- settings

void TIL_TabelaAmostragem::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemTabela::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    // An item of another kind shares just the base's settings, so the cast fails and the fields of
    // this kind keep their values.
    const auto* o = dynamic_cast<const TIL_TabelaAmostragem*>(&Outro);
    if (!o) return;
    EstiloDasCelulas = o->EstiloDasCelulas;
    for (const ChaveBooleana& k : chavesBooleanas) this->*k.opcao = o->*k.opcao;
    FormatoDependente = o->FormatoDependente;
    FormatoNaoUsada = o->FormatoNaoUsada;
}

void TIL_TabelaAmostragem::LeConfiguracoes() {
    tItemTabela::LeConfiguracoes();
    const QString s = Secao();
    // Without a section name or a settings file there is nothing to read, and the fields of this
    // kind keep the values they had.
    if (s.isEmpty() || !IniRelatorio) return;
    TCustomIniFile* ini = IniRelatorio;
    EstiloDasCelulas = ini->ReadInteger(s, QStringLiteral("TTAQC"), 2);
    for (const ChaveBooleana& k : chavesBooleanas) this->*k.opcao = ini->ReadBool(s, L(k.chave), true);
    // The highlight and body formats supply the default style and size as they stand after the
    // base's reading, so a file without these keys gives formats that follow them.
    leFormato(ini, s, chavesDependente, FormatoDependente, FormatoDestaques.Estilo, FormatoDestaques.Tamanho,
              FundoDependenteLido);
    leFormato(ini, s, chavesNaoUsada, FormatoNaoUsada, FormatoDoCorpo.Estilo, FormatoDoCorpo.Tamanho, FundoNaoUsada);
}

void TIL_TabelaAmostragem::GravaConfiguracoes() {
    tItemTabela::GravaConfiguracoes();
    const QString s = Secao();
    // The same condition as in LeConfiguracoes: without a section or a file nothing of this kind
    // is stored.
    if (s.isEmpty() || !IniRelatorio) return;
    TCustomIniFile* ini = IniRelatorio;
    ini->WriteInteger(s, QStringLiteral("TTAQC"), EstiloDasCelulas);
    // EstiloDasCelulas and these options are written as they stand. A style number other than 1 or
    // 3 is treated as 2 by estiloDasCelulas, but the stored number is not altered.
    for (const ChaveBooleana& k : chavesBooleanas) ini->WriteBool(s, L(k.chave), this->*k.opcao);
    gravaFormato(ini, s, chavesDependente, FormatoDependente);
    gravaFormato(ini, s, chavesNaoUsada, FormatoNaoUsada);
}

// ---- what the item reads of the sheet and of the regression system

TGridOrvanDados* TIL_TabelaAmostragem::planilha() const { return Contexto.PlanilhaComVariaveis(); }
// May be null, as may the sheet returned by planilha, so the callers test the pointer before they
// use it.
TSistema* TIL_TabelaAmostragem::sistema() const { return Contexto.Estado.Sistema(); }

// Data columns start at 1 and column 0 is the index, so 0 can stand for "no dependent": without a
// system no data column matches it.
int TIL_TabelaAmostragem::colunaDependente() const {
    const TSistema* s = sistema();
    return s ? s->ColunaDependente : 0;
}

// Looks up what the system knows of a sheet column. The list starts at 0 and columns at 1, so
// column 3 is sought at position 2. An entry that names another column does not speak for this
// one, and the null result sends the callers to the sheet's own mark.
const tStatusVar* TIL_TabelaAmostragem::status(int Coluna) const {
    const TSistema* s = sistema();
    if (!s || Coluna < 1 || Coluna > int(s->StatusDasVariaveis.size())) return nullptr;
    const tStatusVar& v = s->StatusDasVariaveis[size_t(Coluna - 1)];
    return v.Coluna == Coluna ? &v : nullptr;
}

bool TIL_TabelaAmostragem::variavelNaoUsada(int Coluna) const {
    // The snapshot answers first. While preparaEstado is filling it the vector is empty, so the
    // question goes on to the system and the sheet.
    if (Coluna >= 0 && Coluna < int(naoUsadas_.size())) return naoUsadas_[size_t(Coluna)];
    if (const tStatusVar* v = status(Coluna)) return !v->Usada && !v->UsadaEmEquacao;
    // A column the system has not surveyed (added since, or no system at all) goes by its variable's mark.
    const TGridOrvanDados* g = planilha();
    return !(g && g->VariavelUsada(Coluna));
}

bool TIL_TabelaAmostragem::colunaUsada(int Coluna) const {
    if (Coluna >= 0 && Coluna < int(usadas_.size())) return usadas_[size_t(Coluna)];
    // The index column has no variable, so it is settled before the lookups, which would have
    // nothing to say of it.
    if (Coluna == 0) return true;
    if (const tStatusVar* v = status(Coluna))
        return modoI() ? (v->NoModelo || v->UsadaEmEquacao) : (v->Usada || v->UsadaEmEquacao);
    const TGridOrvanDados* g = planilha();
    return g && g->VariavelUsada(Coluna);
}

// Row 0, the header, is in use both in the snapshot and without it, which keeps it visible
// whatever the options on excluded rows say.
int TIL_TabelaAmostragem::estadoDaLinha(int Linha) const {
    if (Linha >= 0 && Linha < int(estados_.size())) return estados_[size_t(Linha)];
    const TGridOrvanDados* g = planilha();
    return g && Linha > 0 ? g->StatusDaAmostragem(Linha) : LinhaEmUso;
}

// A model counts as calculated once it has a non-empty vector of coefficients. EscreveComentarios
// uses this to choose between past and future wording.
bool TIL_TabelaAmostragem::modeloCalculado() const {
    const TSistema* s = sistema();
    return s && s->Modelo.Coeficientes.Tamanho > 0 && s->Modelo.Coeficientes.Valores;
}

// Reduces the stored number to 1 (the look of the sheet), 3 (black on white) or 2 (the item's
// formats). Other numbers, such as a 7 from a settings file, become 2.
int TIL_TabelaAmostragem::estiloDasCelulas() const {
    return EstiloDasCelulas == 1 || EstiloDasCelulas == 3 ? EstiloDasCelulas : 2;
}

// Row 0 of the sheet holds the titles. The title is joined into one line because it goes into
// running sentences and lists.
QString TIL_TabelaAmostragem::nomeDaColuna(int Coluna) const {
    const TGridOrvanDados* g = planilha();
    return g ? umaLinha(g->Celula(Coluna, 0)) : QString();
}

bool TIL_TabelaAmostragem::PodeMostrarEquacao() const {
    if (modoI()) return true;
    const TGridOrvanDados* g = planilha();
    const TVariavel* v = g ? g->VariavelDaColuna(colunaDependente()) : nullptr;
    return v && v->Tipo == tvEquacao;
}

// Counts by the mark on the row's object, not by the row state. escreveListaDeElementos tests the
// same mark, so the number in the sentences and the length of the list agree. Rows without an
// object are not counted.
int TIL_TabelaAmostragem::ContaAmostragensDesativadas() const {
    TGridOrvanDados* g = planilha();
    if (!g) return 0;
    int n = 0;
    for (int r = 1, u = g->UltimaLinhaUsada(); r <= u; ++r)
        if (const TAmostragem* a = g->ObjetoLinha(r); a && a->NaoUsada) ++n;
    return n;
}

// Works as ContaAmostragensDesativadas does, with the mark left by the sanitation.
int TIL_TabelaAmostragem::ContaAmostragensSaneadas() const {
    TGridOrvanDados* g = planilha();
    if (!g) return 0;
    int n = 0;
    for (int r = 1, u = g->UltimaLinhaUsada(); r <= u; ++r)
        if (const TAmostragem* a = g->ObjetoLinha(r); a && a->Saneada) ++n;
    return n;
}

// Takes the snapshot that the helpers answer from until esqueceEstado. It must be taken again
// after the sheet or the system changes, since nothing here notices such a change.
void TIL_TabelaAmostragem::preparaEstado() {
    // The old snapshot has to go first: colunaUsada and variavelNaoUsada are called below, and
    // with the old vectors in place they would repeat the previous answers instead of asking the
    // system and the sheet.
    estados_.clear();
    usadas_.clear();
    naoUsadas_.clear();
    TGridOrvanDados* g = planilha();
    // Without a sheet both totals become 0, so the loops below do not run and the null pointer is
    // never used in them.
    NumeroDeLinhas = g ? std::max(0, g->UltimaLinhaUsada()) : 0;
    NumeroDeColunas = g ? std::max(0, int(g->UltimaColunaUsada())) : 0;
    // The extra place lets the row number serve as index. Place 0 is the header and keeps the
    // state "in use".
    std::vector<uint8_t> estados(size_t(NumeroDeLinhas) + 1, LinhaEmUso);
    for (int r = 1; r <= NumeroDeLinhas; ++r) estados[size_t(r)] = uint8_t(g->StatusDaAmostragem(r));
    // Place 0 is the index column, which counts as used. The vectors are local until they are
    // complete, because a half-filled member would answer with these initial values for columns
    // not yet examined.
    std::vector<uint8_t> usadas(size_t(NumeroDeColunas) + 1, 1), naoUsadas(size_t(NumeroDeColunas) + 1, 0);
    NaoUsadas = 0;
    for (int c = 1; c <= NumeroDeColunas; ++c) {
        usadas[size_t(c)] = colunaUsada(c);
        naoUsadas[size_t(c)] = variavelNaoUsada(c);
        // A column without a variable may be unused as well, but it has no variable to name, so it
        // is left out of the number the sentences give.
        if (g->ColunaTemVariavel(c) && naoUsadas[size_t(c)]) ++NaoUsadas;
    }
    estados_ = std::move(estados);
    usadas_ = std::move(usadas);
    naoUsadas_ = std::move(naoUsadas);
    Desativadas = ContaAmostragensDesativadas();
    Saneadas = ContaAmostragensSaneadas();
    preparado_ = true;
    // Comes last because the measuring asks for visibility, text and format of the cells, and
    // these answers should already come from the snapshot.
    medeNumeros();
}

// Finds, for the index and the numeric or equation columns, the width that holds the longest text
// of their visible rows on one line. LarguraColuna uses it as a lower limit. The header is not
// measured, so a long title does not widen the column and may break into lines.
void TIL_TabelaAmostragem::medeNumeros() {
    largurasDosNumeros_.clear();
    TGridOrvanDados* g = planilha();
    if (!g) return;
    // The widths are gathered in a local vector because FormatoCelula calls LarguraColuna, which
    // reads the member. While the member is empty, that call returns the sheet's width, not a
    // half-measured one.
    std::vector<int32_t> larguras(size_t(NumeroDeColunas) + 1, 0);
    for (int c = 0; c <= NumeroDeColunas; ++c) {
        if (!ColunaVisivel(c)) continue;
        // Texts break between their words as any paragraph does; numbers, the index column's included, must not.
        const TVariavel* v = c > 0 ? g->VariavelDaColuna(c) : nullptr;
        // Columns of text, of dichotomous variables or without a variable keep the width 0 here,
        // which leaves the decision to the sheet's width.
        if (c > 0 && !(v && (v->Tipo == tvNumerica || v->Tipo == tvEquacao))) continue;
        for (int r = 1; r <= NumeroDeLinhas; ++r) {
            // A hidden row must not widen a column of the table it does not appear in.
            if (!LinhaVisivel(r)) continue;
            QString texto;
            TextoCelula(c, r, texto);
            if (texto.isEmpty()) continue;
            tFormatoCelula f;
            FormatoCelula(c, r, f);
            // The text, the cell's margins on both sides, its border and a pixel of the layout's rounding.
            const int32_t l = MedeTextoTwips(texto, f.Fonte, f.Tamanho, f.Estilo) + 2 * f.Espacamento[0] + 30;
            // With the default margin of 71 twips, a text of 600 twips asks for 600 + 2 * 71 + 30
            // = 772. The column keeps the largest of its rows.
            larguras[size_t(c)] = std::max(larguras[size_t(c)], l);
        }
    }
    largurasDosNumeros_ = std::move(larguras);
}

// ---- layout

void TIL_TabelaAmostragem::CalculaLayout() {
    // The order counts: preparaEstado supplies the number of columns, their visibility and the
    // measured widths, and the split reads all three.
    tItemTabela::CalculaLayout();
    preparaEstado();
    DivideColunasEmBlocos();
}

// Fills each block from left to right and opens another when the next column does not fit. With
// 9000 twips of page, an index of 1000 and columns of 3000, 3000 and 2500, the room falls from
// 8000 to 5000 and 2000. As 2500 is more than 2000, the third column opens a second block, again
// beside the index.
void TIL_TabelaAmostragem::DivideColunasEmBlocos() {
    Blocos.clear();
    if (!planilha()) return;
    int32_t disponivel = 0;
    int dados = 0; // data columns the open block holds
    // Opens a block with the whole page width available. The index column is repeated in every
    // block so that the rows of a later table can still be told apart, and its width is taken off
    // the room at once.
    auto abre = [&] {
        Blocos.emplace_back();
        disponivel = LarguraUtil;
        dados = 0;
        if (IncluiColunaIndice) {
            Blocos.back().push_back(0);
            disponivel -= LarguraColuna(0);
        }
    };
    // The first block is opened before the loop, so a sheet without visible data columns still
    // yields one block.
    abre();
    // A block always takes its first data column whatever its width, so a column wider than the page stands
    // in a table of its own.
    for (int c = 1; c <= NumeroDeColunas; ++c) {
        if (!ColunaVisivel(c)) continue;
        const int32_t l = LarguraColuna(c);
        // The limit applies to the whole table, so the index column takes one of its places when
        // it is included.
        const bool cheio = int(Blocos.back().size()) >= MaximoDeColunasPorBloco;
        // A column exactly as wide as the remaining room already goes to a new block. Without the
        // test on dados, a column wider than the page would leave behind a block with no data
        // column.
        if (cheio || (dados > 0 && l >= disponivel)) abre();
        disponivel -= l;
        Blocos.back().push_back(c);
        ++dados;
    }
}

// Gives the larger of the sheet's width and the width its numbers need. At 96 pixels per inch a
// sheet column of 64 pixels is 960 twips, and the index column, widened by a fifth, 1152. If the
// measured numbers need 1200, the result is 1200.
int32_t TIL_TabelaAmostragem::LarguraColuna(int Coluna) {
    TGridOrvanDados* g = planilha();
    if (!g) return 0;
    const int l = twips(g->LarguraColuna(Coluna), g->Vista().PixelsPorPolegada());
    const int32_t daGrade = Coluna == 0 ? int32_t(std::lround(l * 1.2)) : l;
    const int32_t numeros =
        Coluna >= 0 && Coluna < int(largurasDosNumeros_.size()) ? largurasDosNumeros_[size_t(Coluna)] : 0;
    return std::max(daGrade, numeros);
}

// The sheet's row height in twips; the base's height serves when there is no sheet.
int32_t TIL_TabelaAmostragem::AlturaLinha(int Linha) {
    TGridOrvanDados* g = planilha();
    return g ? twips(g->AlturaLinha(Linha), g->Vista().PixelsPorPolegada()) : tItemTabela::AlturaLinha(Linha);
}

// Rows in use are shown in any case, excluded ones by their option. The header passes as a row in
// use, and an unknown state hides the row.
bool TIL_TabelaAmostragem::LinhaVisivel(int Linha) {
    switch (estadoDaLinha(Linha)) {
    case LinhaEmUso: return true;
    case LinhaDesativada: return IncluiDesativadas;
    case LinhaSaneada: return IncluiSaneadas;
    default: return false;
    }
}

bool TIL_TabelaAmostragem::ColunaVisivel(int Coluna) {
    return Coluna == 0 || IncluiVariaveisNaoUsadas || !variavelNaoUsada(Coluna);
}

// Compares the tables found in the document with the blocks the sheet would give now. The number
// of tables and the number of columns in each are what is compared; changed cell values or rows do
// not count. Blocos is left with the new split.
bool TIL_TabelaAmostragem::EstaDesatualizado() {
    if (!Editor) return false;
    const QTextCursor tb = Editor->Documento()->selecionaMarcador(Codigo + SufixoTabela);
    // Without the table bookmark there is no written table to compare with, so the item has to be
    // written.
    if (tb.isNull()) return true;
    std::vector<int> colunas;
    // Takes the tables at the top level of the document that lie wholly inside the bookmark;
    // tables of other items fall outside it.
    for (QTextFrame* f : Editor->Documento()->corpo()->rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f);
            t && t->firstPosition() >= tb.selectionStart() && t->lastPosition() <= tb.selectionEnd())
            colunas.push_back(t->columns());
    // The same steps, in the same order, as in CalculaLayout, so that the comparison is made with
    // the split a new write would use.
    tItemTabela::CalculaLayout();
    preparaEstado();
    DivideColunasEmBlocos();
    // The sizes are compared first, and the loop does not run when they differ, which keeps the
    // index into colunas within its range.
    bool diferente = colunas.size() != Blocos.size();
    for (size_t i = 0; !diferente && i < Blocos.size(); ++i) diferente = colunas[i] != int(Blocos[i].size());
    // The snapshot served just this question. EscreveConteudo finds preparado_ false and takes a
    // new one.
    esqueceEstado();
    return diferente;
}

// ---- cells

void TIL_TabelaAmostragem::TextoCelula(int Coluna, int Linha, QString& Texto) {
    TGridOrvanDados* g = planilha();
    if (!g) {
        Texto.clear();
        return;
    }
    // The index column gets no variable, so its cells skip the treatment by variable type below.
    const TVariavel* v = Coluna > 0 ? g->VariavelDaColuna(Coluna) : nullptr;
    if (Linha > 0 && v && v->Tipo == tvDicotomica) {
        // A dichotomous variable without its two options cannot say what its cells mean.
        if (v->Opcoes.size() < 2) {
            // Texto is handed over to be filled with the error's text. The return skips the marks
            // below, which would not concern a data cell anyway.
            RegistraErro(ErroMatematico, Texto);
            return;
        }
        // The comparison is with the exact text "TRUE"; any other content, an empty cell included,
        // is shown as the second option.
        Texto = g->Celula(Coluna, Linha) == QLatin1String("TRUE") ? QStringLiteral("[×] ") + v->Opcoes[0].Texto
                                                                  : QStringLiteral("[  ] ") + v->Opcoes[1].Texto;
    } else {
        Texto = g->Celula(Coluna, Linha).trimmed();
        // A number keeps the text it was typed or imported with ("452074,73", "215.000"); the report writes every
        // value of a column in its variable's format, so one column never mixes two. A text that is no number
        // is left as it is, for the reader to see.
        if (Linha > 0 && v && (v->Tipo == tvNumerica || v->Tipo == tvEquacao) && !Texto.isEmpty()) {
            // A text that cannot be read as a number comes back as ValorInvalido and keeps its
            // typed form. The finite test does the same for an infinite value or NaN.
            const long double valor = g->ValorDoTexto(Texto, Coluna);
            if (valor != ValorInvalido && std::isfinite(valor)) Texto = g->TextoDoValor(Coluna, valor);
        }
    }
    // The corner cell has a fixed title, whatever the sheet holds there.
    if (Coluna == 0 && Linha == 0) Texto = QStringLiteral("N° Elem.");
    if (Coluna == 0 && Linha > 0) {
        // Marks the index of an excluded row: element 12 becomes "[ 12 ] " when deactivated and "·
        // 12 · " when sanitised. The sentences after the table quote these marks, so both have to
        // change together.
        const int e = estadoDaLinha(Linha);
        if (e == LinhaDesativada)
            Texto = QStringLiteral("[ ") + Texto + QStringLiteral(" ] ");
        else if (e == LinhaSaneada)
            Texto = QStringLiteral("· ") + Texto + QStringLiteral(" · ");
    }
    // The title of a column outside the calculation is put in braces, as in "{ Área } ".
    // escreveFraseDeNaoUsadas explains this mark to the reader.
    if (Linha == 0 && Coluna > 0 && !colunaUsada(Coluna)) Texto = QStringLiteral("{ ") + Texto + QStringLiteral(" } ");
}

// Chooses a cell's look in three stages: sizes and margins from the sheet and the item, then font
// and colours by style and place in the table, and at the end the replacements that hold for the
// whole cell. Within the item's own formats the marks of row and column are combined.
void TIL_TabelaAmostragem::FormatoCelula(int Coluna, int Linha, tFormatoCelula& F) {
    F.AlinhamentoVertical = 1;
    F.Largura = LarguraColuna(Coluna);
    F.Altura = AlturaLinha(Linha);
    for (int i = 0; i < 3; ++i) F.Espacamento[i] = Espacamento[i];
    TGridOrvanDados* g = planilha();
    const TDataFormat* formato = g ? g->FormatoExistente(Coluna) : nullptr;
    // A column without a format of its own is aligned as 1, right, which classeDoAlinhamento turns
    // into class 2.
    const uint8_t alinhamento = formato ? formato->Alinhamento : 1;
    const int estilo = estiloDasCelulas();
    const int dependente = colunaDependente();

    // Style 1 needs the sheet's fonts and colours. Without a sheet it falls through to the item's
    // own formats.
    if (estilo == 1 && g) {
        // The look of the sheet on screen.
        const TDataFormat* zero = g->FormatoExistente(0);
        const TCor fixa = QColorParaCor(g->FixedColor);
        if (Linha == 0) {
            F.Classe = 1;
            celulaDaFonte(zero ? zero->FonteTitulo : g->Font, fixa, F);
        } else if (Coluna == 0) {
            F.Classe = 2;
            // The source of the index font is a callback that may not be set; the sheet's general
            // font then takes its place.
            const auto& indices = Contexto.FonteDosIndices;
            celulaDaFonte(indices ? indices() : g->Font, fixa, F);
        } else {
            F.Classe = classeDoAlinhamento(alinhamento);
            celulaDaFonte(formato ? formato->FonteDados : g->Font, QColorParaCor(g->Color), F);
        }
    } else if (Linha == 0) {
        F.Classe = 1;
        celulaDoRegistro(FormatoCelulaCabecalho, F);
        // The dependent column's header is tinted whatever the colour options say: it names the column.
        if (Coluna != 0 && Coluna == dependente)
            F.CorDeFundo = MisturaCores(FormatoCelulaCabecalho.CorDeFundo, FormatoDependente.CorDeFundo, PesoDaMistura);
        else if (Coluna != 0 && !colunaUsada(Coluna) && ColoreNaoUsadas)
            F.CorDeFundo = MisturaCores(FormatoCelulaCabecalho.CorDeFundo, FormatoNaoUsada.CorDeFundo, PesoDaMistura);
    } else if (Coluna == 0) {
        F.Classe = 2;
        celulaDoRegistro(FormatoCelulaInicial, F);
        // An excluded row tints its index cell by mixing with the row's format. The font stays
        // that of the first column, so the indices look alike down the table.
        const int e = estadoDaLinha(Linha);
        if (e == LinhaDesativada && ColoreDesativadas)
            F.CorDeFundo =
                MisturaCores(FormatoCelulaInicial.CorDeFundo, FormatoCelulaMarcada.CorDeFundo, PesoDaMistura);
        else if (e == LinhaSaneada && ColoreSaneadas)
            F.CorDeFundo = MisturaCores(FormatoCelulaInicial.CorDeFundo, FormatoCelulaFinal.CorDeFundo, PesoDaMistura);
    } else {
        F.Classe = classeDoAlinhamento(alinhamento);
        const int e = estadoDaLinha(Linha);
        // Marks are set just for the colour options that are on. A deactivated row with
        // ColoreDesativadas off is therefore formatted like a row in use.
        int marcas = 0;
        if (Coluna == dependente && ColoreDependente) marcas |= MarcaDependente;
        if (!colunaUsada(Coluna) && ColoreNaoUsadas) marcas |= MarcaNaoUsada;
        if (e == LinhaDesativada && ColoreDesativadas) marcas |= MarcaDesativada;
        if (e == LinhaSaneada && ColoreSaneadas) marcas |= MarcaSaneada;
        // Used for excluded rows: the row's format gives font and text colour, and the column's
        // mark only tints the background. In the dependent column of a deactivated row (marks 1 +
        // 8 = 9) the background is a mix of FormatoCelulaMarcada and FormatoDependente. The
        // dependent mark comes before the unused one.
        auto daLinha = [&](const tRegistroFonte& r) {
            celulaDoRegistro(r, F);
            if (marcas & MarcaDependente)
                F.CorDeFundo = MisturaCores(r.CorDeFundo, FormatoDependente.CorDeFundo, PesoDaMistura);
            else if (marcas & MarcaNaoUsada)
                F.CorDeFundo = MisturaCores(r.CorDeFundo, FormatoNaoUsada.CorDeFundo, PesoDaMistura);
        };
        // The tests run in order of precedence: deactivated, sanitised, dependent, unused. A cell
        // with several marks takes the format of the first one that fits.
        if (marcas == 0)
            celulaDoRegistro(FormatoCelulaCorpo, F);
        else if (marcas & MarcaDesativada)
            daLinha(FormatoCelulaMarcada);
        else if (marcas & MarcaSaneada)
            daLinha(FormatoCelulaFinal);
        else if (marcas & MarcaDependente)
            celulaDoRegistro(FormatoDependente, F);
        else
            celulaDoRegistro(FormatoNaoUsada, F);
    }
    // Style 3 has gone through the item's formats above and keeps their font, size and style. Its
    // colours are replaced here, after the choice, or the formats would put them back.
    if (estilo == 3) {
        F.CorDeFundo = Branco;
        F.Cor = Preto;
    }
    // CorCelula is virtual and sees both colours after every other decision, style 3 included. The
    // background it receives with the first call is still the one chosen above.
    F.Cor = CorCelula(F, F.Cor);
    F.CorDeFundo = CorCelula(F, F.CorDeFundo);
}

// ---- writing

void TIL_TabelaAmostragem::EscreveConteudo(int Argumento) {
    tItemTabela::EscreveConteudo(Argumento);
    // A cancelled write leaves the rest of the item untouched, so this test comes before the first
    // move to a bookmark.
    if (!Editor || EscritaCancelada()) return;
    // The layout normally leaves the snapshot ready. It is missing when esqueceEstado has run
    // since, for instance after EstaDesatualizado or an earlier write.
    if (!preparado_) preparaEstado();

    // Each part of the item has its own bookmark, and the cursor must be moved there before the
    // part is written.
    Editor->VaiParaMarcador(Codigo + SufixoAviso);
    AplicaFonteSubtitulo();
    Editor->Escreve(QStringLiteral("\r"));
    Editor->Escreve(modoI() ? QStringLiteral("Dados para avaliação por estatística inferencial. \r")
                            : QStringLiteral("Dados para avaliação por estatística descritiva. \r"));

    // The tables move the cursor to their own bookmark, so the next part has to find its place
    // again.
    EscreveTabelas();

    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    AplicaFonteCorpo(true);
    Editor->Escreve(QStringLiteral("\r"));
    if (modoI())
        EscreveDescricaoInferencial();
    else
        EscreveDescricaoDescritiva();
    Editor->VaiParaMarcador(Codigo + SufixoComentarios);
    if (IncluirComentarios) EscreveComentarios();
    esqueceEstado();
}

// The sheet may change before the next write; until then every question goes to the sheet again.
void TIL_TabelaAmostragem::esqueceEstado() {
    estados_.clear();
    usadas_.clear();
    naoUsadas_.clear();
    largurasDosNumeros_.clear();
    // Blocos, the totals and the counts of excluded rows and unused variables are not cleared;
    // they keep their last values until the next preparation.
    preparado_ = false;
}

void TIL_TabelaAmostragem::EscreveTabelas() {
    if (!Editor) return;
    for (size_t n = 0; n < Blocos.size(); ++n) {
        // Tested before each table, so that a cancellation does not have to wait for a sheet of
        // many blocks.
        if (EscritaCancelada()) return;
        // Writing a table moves the cursor, so each block starts again from the table bookmark.
        Editor->VaiParaMarcador(Codigo + SufixoTabela);
        Editor->DefineEspacoAntes(0);
        Editor->DefineEspacoDepois(0);
        // The tables are named from 1: the first block gives the item's code followed by "1". The
        // call takes the last row before the first, and starting at 0 brings the header into every
        // table. The block already holds sheet column numbers and needs no map.
        EscreveTabelaVisivel(Codigo + QString::number(n + 1), Blocos[n], NumeroDeLinhas, 0);
    }
}

// Writes a piece of text in the highlight font over the given background and returns to the body
// font, so the sentence can go on without resetting anything.
void TIL_TabelaAmostragem::escreveDestaque(const QString& Texto, TCor Fundo) {
    AplicaFonteDestaques(false);
    DefineCorFundo(Fundo);
    Editor->Escreve(Texto);
    AplicaFonteCorpo(false);
}

// Uma holds the whole beginning of the singular sentence, while Varias is what follows the number.
// With three unused variables and " variáveis com títulos" the text begins "As 3 variáveis com
// títulos entre", followed by the braces as a sample of the mark.
void TIL_TabelaAmostragem::escreveFraseDeNaoUsadas(const QString& Uma, const QString& Varias) {
    // With the unused columns hidden, no title in braces is in the table and the sentence would
    // have nothing to point at.
    if (!IncluiVariaveisNaoUsadas || !FraseVariaveisNaoUsadas || NaoUsadas < 1) return;
    const bool um = NaoUsadas == 1;
    Editor->Escreve((um ? Uma : QStringLiteral("As ") + QString::number(NaoUsadas) + Varias) +
                    QStringLiteral(" entre "));
    escreveDestaque(QStringLiteral(" {  } "), estiloDasCelulas() == 2 && ColoreNaoUsadas ? FormatoNaoUsada.CorDeFundo
                                                                                         : FormatoDestaques.CorDeFundo);
    Editor->Escreve((um ? QStringLiteral(" não foi usada") : QStringLiteral(" não foram usadas")) +
                    QStringLiteral(" nos cálculos. \r"));
    EscreveLinhasEmBranco(1, 6);
}

// With the index column the sentence points to the brackets around the indices; without it there
// are no marks to show, so it gives the number of elements alone.
void TIL_TabelaAmostragem::escreveFraseDeDesativadas() {
    if (!IncluiDesativadas || Desativadas < 1 || !FraseDesativadas) return;
    const bool um = Desativadas == 1;
    const QString n = QString::number(Desativadas);
    if (IncluiColunaIndice) {
        Editor->Escreve((um ? QStringLiteral("O elemento da amostra com índice")
                            : QStringLiteral("Os ") + n + QStringLiteral(" elementos da amostra com índices")) +
                        QStringLiteral(" entre "));
        // The sample of the mark takes the colour of the deactivated rows while these are
        // coloured, so that the reader can match it with the table.
        escreveDestaque(QStringLiteral(" [  ] "),
                        ColoreDesativadas ? FormatoCelulaMarcada.CorDeFundo : FormatoDestaques.CorDeFundo);
        Editor->Escreve(
            (um ? QStringLiteral(" está marcado na planilha para ser desconsiderado e por isso não foi usado")
                : QStringLiteral(
                      " estão marcados na planilha para serem desconsiderados e por isso não foram usados")) +
            QStringLiteral(" nos cálculos. \r"));
    } else {
        Editor->Escreve(
            (um ? QStringLiteral("Há um elemento da amostra marcado na planilha para ser desconsiderado ")
                : QStringLiteral("Há ") + n +
                      QStringLiteral(" elementos da amostra marcados na planilha para serem desconsiderados")) +
            (um ? QStringLiteral(" que não foi usado") : QStringLiteral(" que não foram usados")) +
            QStringLiteral(" nos cálculos. \r"));
    }
    EscreveLinhasEmBranco(1, 6);
}

void TIL_TabelaAmostragem::escreveFraseDeSaneadas(bool TodosQuandoNenhum) {
    if (!FraseSaneadas) return;
    const bool um = Saneadas == 1;
    const QString n = QString::number(Saneadas);
    // The end of the sentence is the same with and without the index column, so it is built once,
    // in singular or plural.
    const QString fim = (um ? QStringLiteral(" foi eliminado") : QStringLiteral(" foram eliminados")) +
                        QStringLiteral(" pelo saneamento amostral automático e não ") +
                        (um ? QStringLiteral("foi usado") : QStringLiteral("foram usados")) +
                        QStringLiteral(" nos cálculos. \r");
    if (IncluiColunaIndice) {
        if (Saneadas < 1) return;
        Editor->Escreve((um ? QStringLiteral("O elemento da amostra com índice")
                            : QStringLiteral("Os ") + n + QStringLiteral(" elementos da amostra com índices")) +
                        QStringLiteral(" entre "));
        escreveDestaque(QStringLiteral(" ·  · "),
                        ColoreSaneadas ? FormatoCelulaFinal.CorDeFundo : FormatoDestaques.CorDeFundo);
        Editor->Escreve(fim);
        EscreveLinhasEmBranco(1, 6);
    } else if (Saneadas > 0) {
        QString umTexto;
        TextoUm(true, umTexto);
        Editor->Escreve(
            (um ? umTexto + QStringLiteral(" elemento da amostra ") : n + QStringLiteral(" elementos da amostra ")) +
            fim);
        EscreveLinhasEmBranco(1, 6);
    } else if (TodosQuandoNenhum) {
        Editor->Escreve(QStringLiteral("Todos os elementos da amostra em uso na planilha atendem ao critério de "
                                       "saneamento. Nenhum elemento foi removido no saneamento amostral "
                                       "automático. \r"));
    }
}

void TIL_TabelaAmostragem::EscreveDescricaoInferencial() {
    if (!Editor) return;
    const int d = colunaDependente();
    // The spacing set here holds for the paragraphs of this part and is put back to 0 at its end,
    // so that it does not pass on to what is written next.
    Editor->DefineEspacoDepois(142);
    // A sheet printed before its dependent is chosen has none to name.
    if (d > 0) {
        Editor->Escreve(QStringLiteral("A variável ") + Aspas);
        escreveDestaque(nomeDaColuna(d), FormatoDestaques.CorDeFundo);
        Editor->Escreve(Aspas +
                        QStringLiteral(" é a variável dependente. Demais variáveis usadas são independentes. \r"));
    }
    const TGridOrvanDados* g = planilha();
    const TVariavel* v = g && d > 0 ? g->VariavelDaColuna(d) : nullptr;
    // An equation is written out below the sentence that names the variable, if its option is on.
    if (v && v->Tipo == tvEquacao && EscreveEquacaoDependente)
        EscreveEquacaoDeVariavel(Contexto, Editor, nomeDaColuna(d), v->Equacao, FormatoDestaques, FormatoDoCorpo,
                                 DestacaNomesNaEquacao);
    // The equation is written with formats of its own, so the body font is set again for the
    // sentences that follow.
    AplicaFonteCorpo(false);
    escreveFraseDeNaoUsadas(QStringLiteral("A variável com título"), QStringLiteral(" variáveis com títulos"));
    escreveFraseDeDesativadas();
    // The criterion is explained only when the sanitised rows are part of the table.
    if (IncluiSaneadas) {
        escreveFraseDeSaneadas(true);
        if (EscreveCriterio) EscreveCriterioDeSaneamento();
        EscreveLinhasEmBranco(1, 2);
    }
    LiberaQuebraParagrafo();
    Editor->DefineEspacoDepois(0);
}

void TIL_TabelaAmostragem::EscreveDescricaoDescritiva() {
    if (!Editor) return;
    const int d = colunaDependente();
    const TGridOrvanDados* g = planilha();
    const TVariavel* v = g && d > 0 ? g->VariavelDaColuna(d) : nullptr;
    Editor->DefineEspacoDepois(142);
    // No value to appraise chosen yet: nothing to name.
    if (d > 0) {
        Editor->Escreve(QStringLiteral("A variável  ") + Aspas);
        escreveDestaque(nomeDaColuna(d), FormatoDestaques.CorDeFundo);
        // An equation uses other columns of the sheet, so the closing sentence speaks of the
        // variables in the equation. For any other type the value itself is the sole variable
        // used.
        if (v && v->Tipo == tvEquacao) {
            Editor->Escreve(Aspas + QStringLiteral("  é o valor a avaliar. \r"));
            if (EscreveEquacaoDependente)
                EscreveEquacaoDeVariavel(Contexto, Editor, nomeDaColuna(d), v->Equacao, FormatoDestaques,
                                         FormatoDoCorpo, DestacaNomesNaEquacao);
            AplicaFonteCorpo(false);
            Editor->Escreve(QStringLiteral("Apenas as variáveis constantes na equação foram usadas nos cálculos. \r"));
        } else {
            Editor->Escreve(Aspas +
                            QStringLiteral(" é o valor a avaliar. Demais variáveis não foram usadas nos cálculos. \r"));
        }
    }
    escreveFraseDeNaoUsadas(QStringLiteral("A variável marcada"), QStringLiteral(" variáveis marcadas"));
    escreveFraseDeDesativadas();
    if (IncluiSaneadas) {
        // Unlike the inferential text, this one says nothing when no element was sanitised.
        escreveFraseDeSaneadas(false);
        if (EscreveCriterio) EscreveCriterioDeSaneamento();
    }
    LiberaQuebraParagrafo();
    Editor->DefineEspacoDepois(0);
}

// Gives the text of a figure, or the error's text when the value is not finite, an error is
// pending or the formatting itself yields the error text. While ErroMatematico is not 0 even a
// good value reads as an error, so the caller has to clear it beforehand.
QString TIL_TabelaAmostragem::valorCalculado(long double Valor, const std::function<QString(long double)>& Forma) {
    if (std::isfinite(Valor) && ErroMatematico == 0) {
        const QString t = Forma(Valor);
        if (t != TextoErroDeCalculo) return t;
    }
    QString t;
    RegistraErro(ErroMatematico, t);
    return t;
}

// Writes the criterion in use with its figures. Each case leaves its last sentence open, and the
// common ending after the switch closes it; a new case has to end the same way.
void TIL_TabelaAmostragem::EscreveCriterioDeSaneamento() {
    if (!Editor) return;
    TSistema* s = sistema();
    const bool I = modoI();
    const bool destaca = Destaque1;
    // Without a system the count is 0. The mean and the deviation then become NAN, which
    // valorCalculado writes as an error.
    const int n = s ? s->NumeroDeAmostragens : 0;
    auto valor = [&](const QString& t) { EscreveValor(destaca, t); };
    auto relatorio = [this](long double v) {
        QString t;
        FormataNumero(t, v);
        return t;
    };
    // Figures of a system that holds no sample (nothing read yet) cannot be had: they read as invalid.
    auto media = [&]() -> long double {
        // The vector is tested as well as the count, because the mean must not be asked of a
        // system that has no values in it.
        if (!s || n < 1 || s->XtY.Tamanho < 1 || !s->XtY.Valores) return NAN;
        return s->Media(1);
    };
    auto desvio = [&]() -> long double {
        if (!s || n < 1) return NAN;
        const long double s2 = s->Variancia();
        // The comparison is false for a negative variance and also for NaN, so both end as NAN and
        // never reach the square root.
        return s2 >= 0 ? std::sqrt(s2) : NAN;
    };
    // A pending error from earlier work would turn all the figures below into errors. It is set
    // aside here and put back at the end.
    const uint8_t erroAntes = ErroMatematico;
    ErroMatematico = 0;
    const int metodo = MetodoDeSaneamento(Estado().CriteriosAtivos, ModalidadeAtual());
    // The parameter means something different in each method: a percentage in case 1, the
    // significance level in case 3 and the limit of the ratio in the default case. Case 2 does not
    // use it.
    const long double parametro = s ? ParametroDeSaneamento(*s) : 0;
    Editor->Escreve(QStringLiteral("O critério de saneamento automático adotado foi "));
    switch (metodo) {
    case 1:
        Editor->Escreve(QStringLiteral("o "));
        valor(QStringLiteral("percentual"));
        Editor->Escreve(QStringLiteral(" em relação") + (I ? QStringLiteral(" à média dos resíduos. \r")
                                                           : QStringLiteral(" ao valor médio da amostra. \r")));
        Editor->Escreve(QStringLiteral("Elementos da amostra com ") +
                        (I ? QStringLiteral("resíduos ") : QStringLiteral("valores ")));
        valor(RealParaTextoGeral(parametro) + QLatin1Char('%'));
        Editor->Escreve(QStringLiteral(" acima ou abaixo do valor médio ") +
                        (I ? QStringLiteral("dos resíduos") : QStringLiteral("da amostra")));
        break;
    case 2: {
        Editor->DefineEspacoDepois(28);
        Editor->Escreve(QStringLiteral("o método de "));
        valor(QStringLiteral("Chauvenet"));
        Editor->Escreve(QStringLiteral(". \r"));
        const long double vc = CoeficienteChauvenet(n);
        Editor->Escreve(QStringLiteral("Valor crítico da tabela de Chauvenet: Vc = "));
        valor(valorCalculado(vc, [](long double v) { return RealParaTextoFixo(4, v); }));
        Editor->Escreve(QStringLiteral(". \rO valor médio ") +
                        (I ? QStringLiteral("dos resíduos = ") : QStringLiteral("da amostra = ")));
        valor(valorCalculado(media(), relatorio));
        Editor->Escreve(QStringLiteral(". \rO desvio padrão (não tendencioso) ") +
                        (I ? QStringLiteral("dos resíduos = ") : QStringLiteral("da amostra = ")));
        // Kept in a variable because it is shown and also multiplied: a critical value of 2 and a
        // deviation of 10.5 give an interval of ±21. If the deviation is NAN so is the product,
        // and both are written as errors.
        const long double dp = desvio();
        valor(valorCalculado(dp, relatorio));
        Editor->Escreve(QStringLiteral(". \rIntervalo de "));
        valor(QStringLiteral("±Vc×(desvio padrão)"));
        Editor->Escreve(QStringLiteral(" em torno da média = "));
        valor(valorCalculado(vc * dp, [&](long double v) { return QStringLiteral("±") + relatorio(v); }));
        Editor->Escreve(QStringLiteral(". \rSegundo este método, valores que estiverem fora dos limites de "));
        valor(QStringLiteral("média ± Vc×(desvio padrão)"));
        break;
    }
    case 3: {
        Editor->Escreve(QStringLiteral("o método de "));
        valor(QStringLiteral("Arley"));
        Editor->Escreve(QStringLiteral(". \rValor crítico da tabela de Arley: Va = "));
        valor(valorCalculado(CoeficienteArley(n, parametro), [](long double v) { return RealParaTextoFixo(4, v); }));
        Editor->Escreve(QStringLiteral(" (para o nível de significância de "));
        valor(RealParaTextoGeral(parametro) + QLatin1Char('%'));
        Editor->Escreve(QStringLiteral("). \rO valor médio ") +
                        (I ? QStringLiteral("dos resíduos = ") : QStringLiteral("da amostra = ")));
        valor(valorCalculado(media(), relatorio));
        Editor->Escreve(QStringLiteral(". \rO desvio padrão (não tendencioso) da amostra = "));
        valor(valorCalculado(desvio(), relatorio));
        Editor->Escreve(QStringLiteral(". \rSegundo este método, valores que estiverem fora dos limites de "));
        valor(QStringLiteral("média ± Va×(desvio padrão)"));
        break;
    }
    default:
        Editor->Escreve(QStringLiteral("o "));
        valor(QStringLiteral("erro/(desvio padrão)"));
        Editor->Escreve(I ? QStringLiteral(" dos resíduos. \r") : QStringLiteral(" da amostra. \r"));
        Editor->Escreve(QStringLiteral("Elementos da amostra cujos ") +
                        (I ? QStringLiteral("resíduos") : QStringLiteral("valores")) + QStringLiteral(" tenham "));
        valor(QStringLiteral("[erros/(desvio padrão)]"));
        Editor->Escreve(QStringLiteral(" que excedam "));
        valor(QStringLiteral("±") + RealParaTextoFixo(2, parametro));
        break;
    }
    Editor->DefineEspacoDepois(0);
    Editor->Escreve(QStringLiteral(" devem ser saneados. \r"));
    // The earlier error returns only if none arose here; a new one is kept.
    if (ErroMatematico == 0) ErroMatematico = erroAntes;
}

// ---- comments

QString TIL_TabelaAmostragem::nomeDoElemento(int Linha) const {
    const TGridOrvanDados* g = planilha();
    // With the index column, an element is called by the index shown in the table, without the
    // marks that TextoCelula adds around it.
    if (IncluiColunaIndice) return g ? g->Celula(0, Linha).trimmed() : QString();
    // Without the index column an element is known by its place among the rows the table shows.
    int p = 0;
    // LinhaVisivel is not declared const, though the implementation here just reads. The cast
    // allows the call from this const method.
    auto* eu = const_cast<TIL_TabelaAmostragem*>(this);
    // Hidden rows are not counted: if row 2 is hidden, row 5 is the fourth element, the place
    // where the reader finds it in the table.
    for (int r = 1; r <= Linha; ++r)
        if (eu->LinhaVisivel(r)) ++p;
    return QString::number(p);
}

// Lists the sanitised or the deactivated elements, according to DeSaneadas. One element becomes a
// sentence of its own, several become a heading with a line for each, and none writes nothing.
void TIL_TabelaAmostragem::escreveListaDeElementos(bool DeSaneadas) {
    TGridOrvanDados* g = planilha();
    std::vector<int> linhas;
    for (int r = 1; g && r <= NumeroDeLinhas; ++r)
        if (const TAmostragem* a = g->ObjetoLinha(r); a && (DeSaneadas ? a->Saneada : a->NaoUsada)) linhas.push_back(r);
    if (linhas.empty()) return;
    auto nomeCurto = [&](int r) {
        return IncluiColunaIndice ? QStringLiteral("de índice ") + nomeDoElemento(r)
                                  : nomeDoElemento(r) + QStringLiteral("° elemento da amostra");
    };
    if (linhas.size() == 1) {
        const int r = linhas.front();
        const QString inicio = IncluiColunaIndice ? (DeSaneadas ? QStringLiteral("O elemento da amostra  ")
                                                                : QStringLiteral("O elemento da amostra "))
                                                  : QStringLiteral("O ");
        Editor->Escreve(inicio + nomeCurto(r) +
                        (DeSaneadas ? QStringLiteral(" foi retirado dos cálculos pelo saneamento amostral. \r")
                                    : QStringLiteral(" está marcado na planilha para ser desconsiderado nos "
                                                     "cálculos. \r")));
    } else {
        // The larger spacing is meant for the heading alone, so the value in force before is saved
        // and restored ahead of the list.
        const int depois = Editor->EspacoDepois();
        if (!DeSaneadas) Editor->DefineEspacoDepois(68);
        Editor->Escreve(DeSaneadas ? QStringLiteral("Os elementos da amostra abaixo foram retirados dos cálculos pelo "
                                                    "saneamento amostral automático: \r")
                                   : QStringLiteral("Os elementos da amostra abaixo estão marcados na planilha para "
                                                    "serem desconsiderados nos cálculos: \r"));
        Editor->DefineEspacoDepois(depois);
        for (int r : linhas)
            Editor->Escreve(QStringLiteral("  · ") +
                            (IncluiColunaIndice ? QStringLiteral("Elemento da amostra índice ") + nomeDoElemento(r)
                                                : nomeDoElemento(r) + QStringLiteral("° elemento da amostra")) +
                            QStringLiteral("  \r"));
    }
    Editor->Escreve(QStringLiteral("\r"));
}

void TIL_TabelaAmostragem::escreveListaDeVariaveis(bool Futuro) {
    if (!IncluiVariaveisNaoUsadas || !ListaVariaveisNaoUsadas || NaoUsadas < 1) return;
    TGridOrvanDados* g = planilha();
    QStringList nomes;
    // Applies the same two tests as the count in preparaEstado, so the names listed match the
    // number given in the description.
    for (int c = 1; g && c <= NumeroDeColunas; ++c)
        if (g->ColunaTemVariavel(c) && variavelNaoUsada(c)) nomes << nomeDaColuna(c);
    if (nomes.isEmpty()) return;
    const bool um = nomes.size() == 1;
    if (!Futuro && modoI()) {
        if (um) {
            Editor->Escreve(QStringLiteral("Não está sendo usada no modelo a variável ") + Aspas + nomes.front() +
                            Aspas + QStringLiteral(" \r"));
        } else {
            Editor->Escreve(QStringLiteral("Não estão sendo usadas no modelo as seguintes variáveis: \r"));
            for (const QString& n : nomes) Editor->Escreve(QStringLiteral("  • ") + n + QStringLiteral(" \r"));
        }
    } else {
        if (Futuro)
            Editor->Escreve(um ? QStringLiteral("Não serão usados nos cálculos os dados da seguinte coluna: \r")
                               : QStringLiteral("Não serão usados nos cálculos os dados das seguintes colunas:\r"));
        else
            Editor->Escreve(um ? QStringLiteral("Não estão sendo usados nos cálculos os dados da seguinte coluna: \r")
                               : QStringLiteral("Não estão sendo usados nos cálculos os dados das seguintes "
                                                "colunas:\r"));
        if (um)
            Editor->Escreve(nomes.front() + QStringLiteral(" \r"));
        else
            for (const QString& n : nomes) Editor->Escreve(QStringLiteral("  • ") + n + QStringLiteral(" \r"));
    }
    Editor->Escreve(QStringLiteral("\r"));
}

void TIL_TabelaAmostragem::EscreveComentarios() {
    if (!Editor) return;
    EscreveAvisoValoresInvalidos();
    AplicaFonteComentarios(true);
    const bool modelo = modeloCalculado();
    const bool desativadasMostradas = IncluiDesativadas && Desativadas > 0;
    const bool saneadasMostradas = IncluiSaneadas && Saneadas > 0;
    // The number of elements shown is the total less the excluded rows that the options hide. With
    // 50 rows, 3 of them deactivated and hidden and 2 sanitised and shown, the text speaks of 47.
    int N = NumeroDeLinhas;
    if (!IncluiSaneadas) N -= Saneadas;
    if (!IncluiDesativadas) N -= Desativadas;
    QString t = QStringLiteral("Esta amostra possui ") + QString::number(N) + QStringLiteral(" elementos");
    if (desativadasMostradas) {
        const bool um = Desativadas == 1;
        t += QStringLiteral(", dos quais ") + QString::number(Desativadas) +
             (um ? QStringLiteral(" está marcado na planilha para ser desconsiderado")
                 : QStringLiteral(" estão marcados na planilha para serem desconsiderados"));
        if (!saneadasMostradas)
            t += QStringLiteral(" e que não ") +
                 (modelo ? (um ? QStringLiteral("foi usado") : QStringLiteral("foram usados"))
                         : (um ? QStringLiteral("será usado") : QStringLiteral("serão usados"))) +
                 QStringLiteral(" nos cálculos");
    }
    // With 50 rows shown, 3 deactivated, 2 sanitised and a calculated model, the sentence says
    // that of 50 elements 3 are marked to be disregarded "e 2 foram retirados dos cálculos".
    // Without deactivated rows the clause begins with ", dos quais" instead.
    if (saneadasMostradas && modelo)
        t += (desativadasMostradas ? QStringLiteral(" e ") : QStringLiteral(", dos quais ")) +
             QString::number(Saneadas) +
             (Saneadas == 1 ? QStringLiteral(" foi retirado") : QStringLiteral(" foram retirados")) +
             QStringLiteral(" dos cálculos pelo saneamento automático");
    Editor->Escreve(t);
    // The spacing is set before the return that closes the paragraph, so it applies to that
    // paragraph, and goes back to 0 for the following ones.
    Editor->DefineEspacoDepois(85);
    Editor->Escreve(QStringLiteral(". \r"));
    Editor->DefineEspacoDepois(0);

    // Before a model exists nothing can be said of what the calculation used, so the comments end
    // with the list of columns that will be left out.
    if (!modelo) {
        escreveListaDeVariaveis(true);
        return;
    }
    auto todos = [&] {
        Editor->DefineEspacoDepois(85);
        Editor->Escreve(QStringLiteral("Todos os elementos da amostra foram usados nos cálculos. \r"));
        Editor->DefineEspacoDepois(0);
    };
    // With both list options off this branch is taken too, and then neither a list nor the
    // sentence about all elements is written.
    if (desativadasMostradas || saneadasMostradas || (!ListaDesativadas && !ListaSaneadas)) {
        if (IncluiDesativadas && ListaDesativadas) {
            if (Desativadas > 0)
                escreveListaDeElementos(false);
            else if (!saneadasMostradas)
                todos();
        }
        if (IncluiSaneadas && ListaSaneadas) {
            if (Saneadas > 0)
                escreveListaDeElementos(true);
            else if (!desativadasMostradas)
                todos();
        }
    } else {
        todos();
    }
    escreveListaDeVariaveis(false);
}

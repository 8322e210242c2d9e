/*
 * Writes a report item into a rich-text report as a bookmarked block and keeps the item's formats
 * in the settings file. Codigo names the block's bookmark and, with a suffix, its five inner
 * bookmarks and its settings section. IniciaEscrita opens a new block and FinalizaEscrita closes
 * it, while Escreve empties an existing block and runs layout, content and closing in one go.
 * Errors counted in the shared Contexto.Estado during the writing make FinalizaEscrita put a
 * notice in front of the content. Titles and inclusion follow the item's own Modo, whereas the
 * settings section follows the modality of the context.
 */
#include "report_items/core/Qv_ItensLaudo.h"

#include "base/core/AChart.h"
#include "base/core/Conversoes.h"
#include "base/core/OpcoesRelatorio.h"
#include "base/core/QvBase.h"
#include "regression/core/ModalidadeDoOrvan.h"
#include "report_items/core/EstadoDoOrvan.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Transformacoes.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QScopeGuard>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

namespace {

// An entry must sit at index Tipo - 1, because RegistroDoTipo indexes the table without comparing
// the stored number. The code is also the bookmark's name and the stem of the settings section, so
// changing one cuts the item off from its saved settings.
constexpr tRegistroTipoItem TabelaDeTipos[NumeroDeTiposDeItem] = {
    {"LDTA~", 1},  {"LTRT~", 2},  {"LAMT~", 3},  {"LVARD~", 4}, {"LVARI~", 5}, {"LMDP~", 6},  {"LEBC~", 7},
    {"LMNM~", 8},  {"LENT~", 9},  {"LTVE~", 10}, {"LMOD~", 11}, {"LMVH~", 12}, {"LREG~", 13}, {"LANV~", 14},
    {"LCOR~", 15}, {"LCRP~", 16}, {"LTCP~", 17}, {"LSUM~", 18}, {"LTRB~", 19}, {"LTRU~", 20}, {"LTRS~", 21},
    {"LTRD~", 22}, {"LERS~", 23}, {"LEMC~", 24}, {"LIDC~", 25}, {"LAMS~", 26}, {"LOUT~", 27}, {"LDRS~", 28},
    {"LTKS~", 29}, {"LTSQ~", 30}, {"LTAC~", 31}, {"LTOL~", 32}, {"LFMV~", 33}, {"LEXT~", 34}, {"LEXF~", 35},
    {"LICF~", 36}, {"LDER~", 37}, {"LAXA~", 38}, {"LXYA~", 39}, {"LXAM~", 40}, {"LDIS~", 41}, {"LDST~", 42},
    {"LGVE~", 43}, {"LGDV~", 44}, {"LCNT~", 45}, {"LRES~", 46}, {"LRSQ~", 47}, {"LGRD~", 48}, {"LGRN~", 49},
    {"LGRS~", 50}, {"LGHR~", 51}, {"LHIS~", 52}, {"LOGI~", 53}, {"LGOL~", 54}, {"LGNR~", 55}, {"LGKS~", 56},
    {"LGAC~", 57}, {"LGMC~", 58}, {"LRNU~", 59}, {"LR2D~", 60}, {"LG3D~", 61}, {"LGCN~", 62},
};

// The font-style set of the settings file (1 bold, 2 italic, 4 underline, 8 strike-out) and the editor's bits.
int32_t EstiloDoIni(int v) { return EstiloFonteParaRegistro(InteiroParaEstiloFonte(v)); }
// The inverse of EstiloDoIni. Both pass through the font-style set, so the numbers of the file and
// the editor's bits can differ.
int EstiloParaIni(int32_t e) { return EstiloFonteParaInteiro(EstiloRegistroParaFonte(e)); }

// These are the editor's bits, not the numbers of the settings file: bold with underline is 1 |
// 512 = 513 here and 1 + 4 = 5 in the file.
constexpr int32_t Negrito = 1, Sublinhado = 512;
// Marks a saved paragraph format as taken from a real paragraph.
constexpr int PropParagrafoSeguinte = QTextFormat::UserProperty + 40;
// Red sits in the low byte (255) and blue in the third one: 8388608 is 128 * 65536, half-intensity
// blue.
constexpr TCor Vermelho = 255, AzulMarinho = 8388608;

} // namespace

// Types are numbered from 1, so type 1 reads index 0. A number out of range gives null, which
// callers must test.
const tRegistroTipoItem* RegistroDoTipo(int Tipo) {
    if (Tipo < 1 || Tipo > NumeroDeTiposDeItem) return nullptr;
    return &TabelaDeTipos[Tipo - 1];
}

// The match is exact, with case and the final "~" included: "LTRS~" gives 21, while "LTRS" gives
// -1.
int NumeroDoTipoDeItem(const QString& Codigo) {
    for (const auto& r : TabelaDeTipos)
        if (Codigo == QLatin1String(r.Codigo)) return r.Tipo;
    return -1;
}

// Equal categories are compatible, and so are two different ones when both lie in the span from
// CategoriaGrafico to CategoriaMultiGrafico. The test relies on the numeric order of those
// constants.
bool CategoriasCompativeis(uint8_t A, uint8_t B) {
    return A == B ||
           (A >= CategoriaGrafico && A <= CategoriaMultiGrafico && B >= CategoriaGrafico && B <= CategoriaMultiGrafico);
}

// ---- construction

tItemLaudo::tItemLaudo(tContextoDosItens& ContextoDoItem, const QString& TituloInicial, int32_t TipoDoItem,
                       uint8_t CategoriaDoItem, uint8_t ModosDoItem)
    : Contexto(ContextoDoItem), Categoria(CategoriaDoItem), Modos(ModosDoItem) {
    // A type number outside the table leaves Codigo and Tipo at their initial values, though
    // NumeroDoItem still takes the number given.
    if (const tRegistroTipoItem* r = RegistroDoTipo(TipoDoItem)) {
        Codigo = QLatin1String(r->Codigo);
        Tipo = r->Tipo;
    }
    NumeroDoItem = TipoDoItem;
    // Both modalities start with the same text, and each current title equals its default, so
    // TituloAlterado answers false until one is changed.
    TituloPadraoI = TituloI = TituloPadraoD = TituloD = TituloInicial;
}

tItemLaudo::~tItemLaudo() = default;

// Kept apart from the constructor because DefineOpcoesPadrao is overridden by the concrete items:
// a call made from the base constructor would run the base version instead. It must therefore be
// called once the object is complete.
void tItemLaudo::Inicializa() {
    DefineFormatosPadrao();
    DefineOpcoesPadrao();
}

// ---- slots of the base

void tItemLaudo::RegistraErro(uint8_t, QString& Texto) {
    // The text being built is replaced by the invalid-value mark, and ErroMatematico is cleared so
    // that the same error is not taken up again for the next value. The counter is what later
    // makes FinalizaEscrita write the notice.
    Texto = TextoValorInvalido;
    ErroMatematico = 0;
    ++Contexto.Estado.NumeroDeErros;
}

void tItemLaudo::CriaMarcadores() {
    // Without the block's own bookmark there is nothing to hang the inner ones on, so it must have
    // been inserted first.
    if (!Editor || !Editor->VaiParaMarcador(Codigo)) return;
    // All five at the block's start, in document order; text written into one lands before the later ones.
    for (const QString& s : {SufixoTitulo, SufixoAviso, SufixoConteudo, SufixoComentarios, SufixoFinal}) {
        // The position is taken anew from the block on each turn, so the five start from the same
        // point whatever the previous insertion did to the cursor.
        Editor->VaiParaMarcador(Codigo);
        QTextCursor& c = Editor->Cursor();
        c.setPosition(Editor->Documento()->selecionaMarcador(Codigo).selectionStart());
        Editor->Documento()->insereMarcadorEm(Codigo + s, c.position(), c.position(), Codigo);
    }
}

void tItemLaudo::DescrevePontoGrafico(QString& Linha1, QString& Linha2, QString& Linha3, long double, long double,
                                      long double, long double) {
    Linha1.clear();
    Linha2.clear();
    Linha3.clear();
}

uint8_t tItemLaudo::SituacaoNaNorma() { return 0; }
void tItemLaudo::MontaListaGraficos() {}

// Puts the exponent marks of running text into the context and hands back the object that Troca
// makes for the exchange. Escreve holds it in a local while it writes; a caller of IniciaEscrita
// receives it too.
TTroca<tMarcasDeExpoente> tItemLaudo::MarcasDaEscrita() {
    return Troca(Contexto.MarcasDeExpoente, MarcasDeExpoenteDoTexto());
}

// Prepares a new block for writing. The error counter starts from zero here, so the notice at the
// end speaks of this item alone. With a null editor nothing is inserted, but Escrevendo stays set
// until FinalizaEscrita, which clears it even without an editor.
TTroca<tMarcasDeExpoente> tItemLaudo::IniciaEscrita(TEditorLaudo* EditorDoLaudo, uint8_t ModoDoLaudo) {
    Escrevendo = true;
    Contexto.Estado.NumeroDeErros = 0;
    ErroMatematico = 0;
    TTroca<tMarcasDeExpoente> marcas = MarcasDaEscrita();
    Editor = EditorDoLaudo;
    Modo = ModoDoLaudo;
    if (!Editor) return marcas;
    Editor->MostraMarcadores = true;
    // The outer bookmark comes first because CriaMarcadores looks for it and gives up if it is not
    // found.
    Editor->InsereMarcador(Codigo);
    CriaMarcadores();
    return marcas;
}

void tItemLaudo::CalculaLayout() {
    if (!Editor) return;
    const ConfiguracaoPagina& p = Editor->Documento()->pagina;
    // Landscape swaps the paper's sides while the margins keep theirs. Paper of 210 by 297 with
    // left and right margins of 30 and 20 leaves a width of 210 - 50 = 160 in portrait and 297 -
    // 50 = 247 in landscape.
    const int largura = p.paisagem ? p.alturaPapel : p.larguraPapel;
    const int altura = p.paisagem ? p.larguraPapel : p.alturaPapel;
    LarguraUtil = largura - p.margemEsquerda - p.margemDireita;
    AlturaUtil = altura - p.margemSuperior - p.margemInferior;
}

void tItemLaudo::DefineFormatosPadrao() {
    PreencheRegistroFonte(FormatoTitulo, FontePadrao1, 12, 1, 1, SemCorDeFundo, 0, 0);
    // The style is set after the record is filled, directly in the editor's bits.
    FormatoTitulo.Estilo = Negrito | Sublinhado;
    PreencheRegistroFonte(FormatoSubtitulo, FontePadrao1, 11, 2, 0, SemCorDeFundo, 0, 0);
    FormatoSubtitulo.Estilo = Negrito;
    PreencheRegistroFonte(FormatoDoCorpo, FontePadrao2, 10, 1, 3, SemCorDeFundo, 0, 0);
    EntrelinhaCorpo = 240;
    PreencheRegistroFonte(FormatoDestaques, FontePadrao2, 10, 3, 0, SemCorDeFundo, 0, 0);
    FormatoDestaques.Estilo = Negrito;
    PreencheRegistroFonte(FormatoComentarios, FontePadrao2, 9, 1, 3, SemCorDeFundo, 0, AzulMarinho);
    EntrelinhaComentarios = 240;
    IncluirComentarios = true;
    IncluirAnalise = true;
}

void tItemLaudo::DefineOpcoesPadrao() { Destaque1 = Destaque2 = Destaque3 = true; }
bool tItemLaudo::EstaDesatualizado() { return false; }
bool tItemLaudo::DefineEstimativaDoItem(int) { return false; }

// Rewrites the item where it already stands, using the Editor and Modo set beforehand. The order
// matters: the block is emptied, the format of the paragraph after it is saved, and the inner
// bookmarks are made again before layout and content, which write into them.
void tItemLaudo::Escreve() {
    if (!Editor) return;
    const auto marcas = MarcasDaEscrita();
    Contexto.Estado.NumeroDeErros = 0;
    Editor->SomenteLeitura = false;
    Editor->MostraMarcadores = true;
    try {
        // An empty suffix leaves Codigo alone, so the whole block is emptied, title and closing
        // part included.
        VaiParaMarcador(QString());
        // Must come after the emptying and before the first text, since in between the end of the
        // block is where the next item's paragraph begins.
        const QTextBlockFormat seguinte = FormatoDoParagrafoSeguinte();
        CriaMarcadores();
        CalculaLayout();
        EscreveConteudo(2);
        FinalizaEscrita(Estado().OpcoesRelatorio.NumLinhasEntreItens);
        RestauraParagrafoSeguinte(seguinte);
    } catch (...) {
        Editor->MostraMarcadores = false;
        // FinalizaEscrita clears this flag on the normal path, but an exception thrown before it
        // would skip that. The error itself goes on to the caller.
        Escrevendo = false;
        throw;
    }
    Editor->MostraMarcadores = false;
}

// The paragraph that follows an emptied block belongs to the next item and starts where the block now lies;
// the paragraph attributes an item sets while it writes reach it, so they are put back when the item is done.
QTextBlockFormat tItemLaudo::FormatoDoParagrafoSeguinte() const {
    if (!Editor) return {};
    const QTextCursor c = Editor->Documento()->selecionaMarcador(Codigo);
    if (c.isNull()) return {};
    const QTextBlock b = Editor->Documento()->corpo()->findBlock(c.selectionEnd());
    // The format is worth saving only if a paragraph begins exactly at the end of the block and
    // has text. Qt counts the paragraph separator in length(), so a length of 1 means an empty
    // paragraph. The format returned otherwise carries no mark, and RestauraParagrafoSeguinte then
    // does nothing.
    if (!b.isValid() || b.position() != c.selectionEnd() || b.length() <= 1) return {};
    QTextBlockFormat f = b.blockFormat();
    f.setProperty(PropParagrafoSeguinte, true);
    return f;
}

void tItemLaudo::RestauraParagrafoSeguinte(const QTextBlockFormat& Formato) {
    // The mark tells a real paragraph whose attributes are plain defaults from the case where
    // nothing was saved.
    if (!Editor || !Formato.boolProperty(PropParagrafoSeguinte)) return;
    const QTextCursor c = Editor->Documento()->selecionaMarcador(Codigo);
    if (c.isNull()) return;
    // The block has grown since the format was saved, so its end is looked up again. If no
    // paragraph starts exactly there, the format is dropped rather than given to a paragraph of
    // this item.
    const QTextBlock b = Editor->Documento()->corpo()->findBlock(c.selectionEnd());
    if (!b.isValid() || b.position() != c.selectionEnd()) return;
    QTextBlockFormat f = Formato;
    // The mark served only to carry the answer between the two methods and must not stay in the
    // document.
    f.clearProperty(PropParagrafoSeguinte);
    QTextCursor(b).setBlockFormat(f);
}

// Unlike the editor's method of the same name, this one empties the bookmark it goes to.
void tItemLaudo::VaiParaMarcador(const QString& Sufixo) {
    if (Editor) Editor->EsvaziaMarcador(Codigo + Sufixo);
}

// Removes the text of the block through a cursor of its own and leaves the editor's cursor where
// that text began. When the bookmark does not exist, neither text nor cursor changes.
void tItemLaudo::VaiParaItem() {
    if (!Editor) return;
    QTextCursor c = Editor->Documento()->selecionaMarcador(Codigo);
    if (c.isNull()) return;
    c.removeSelectedText();
    Editor->Cursor().setPosition(c.position());
}

// The base part writes just the title and leaves the cursor at the content bookmark, ready for an
// override to go on from there.
void tItemLaudo::EscreveConteudo(int) {
    if (!Editor) return;
    Editor->VaiParaMarcador(Codigo + SufixoTitulo);
    MantemTituloComTexto();
    AplicaFonteTitulo();
    EscreveTitulo();
    RecuoMarcador = LarguraTextoAtual(QStringLiteral("• "));
    Editor->VaiParaMarcador(Codigo + SufixoConteudo);
    // The title ended its paragraph, so the first paragraph of the content has to ask for the keep
    // settings again.
    MantemTituloComTexto();
}

void tItemLaudo::EscreveTitulo() {
    if (!EscreveTituloAtivo || !Editor) return;
    // During a rewrite ReescreveTitulo has already put the cursor in front of the paragraph end it
    // kept, and going to the bookmark here would lose that position.
    if (!reescrevendoTitulo_) Editor->VaiParaMarcador(Codigo + SufixoTitulo);
    if (QuebraPaginaAntes) Editor->QuebraDePagina();
    AplicaFonteTitulo();
    Editor->DefineAlinhamento(FormatoTitulo.Opcao);
    // The style is remembered so that the underline covers the title's words alone: the number
    // before them and the spaces after them are written with that bit removed. Item 3 titled
    // "Amostra" becomes "3  Amostra  " with just the word underlined.
    const int32_t estilo = Editor->Estilo();
    if (TituloNumerado) {
        Editor->DefineEstilo(estilo & ~Sublinhado);
        Editor->Escreve(QString::number(NumeroDoItem) + QStringLiteral("  "));
        Editor->DefineEstilo(estilo);
    }
    EscreveTexto(Titulo());
    Editor->DefineEstilo(estilo & ~Sublinhado);
    // On a rewrite the old paragraph end is still there, and another "\r" would add an empty
    // paragraph each time.
    Editor->Escreve(reescrevendoTitulo_ ? QStringLiteral("  ") : QStringLiteral("  \r"));
    Editor->DefineEstilo(estilo);
}

void tItemLaudo::ReescreveTitulo() {
    if (!Editor) return;
    const QString tt = Codigo + SufixoTitulo;
    QTextCursor c = Editor->Documento()->selecionaMarcador(tt);
    if (c.isNull()) return;
    // The title's own paragraph end stays, so the paragraph after it keeps its attributes; the title is
    // written again in front of it.
    const int inicio = c.selectionStart();
    int fim = c.selectionEnd();
    // If the bookmark spans 100 to 120 and the character at 119 is the paragraph separator, the
    // end moves to 119 and the separator survives the removal. An empty bookmark has no character
    // to test.
    if (fim > inicio && Editor->Documento()->corpo()->characterAt(fim - 1) == QChar::ParagraphSeparator) --fim;
    c.setPosition(inicio);
    c.setPosition(fim, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    Editor->Documento()->defineMarcadorAtivo(tt);
    Editor->Cursor().setPosition(inicio);
    reescrevendoTitulo_ = true;
    try {
        EscreveTitulo();
    } catch (...) {
        // Left set after an exception, the flag would make later full writings omit the move to
        // the title bookmark and the paragraph end.
        reescrevendoTitulo_ = false;
        throw;
    }
    reescrevendoTitulo_ = false;
}

void tItemLaudo::FinalizaEscrita(int32_t LinhasEmBranco) {
    // The item is done writing however its end goes.
    const auto fim = qScopeGuard([this] { Escrevendo = false; });
    if (Editor) {
        // The notice goes in before the closing part, since it moves the cursor to its own
        // bookmark and the code below then moves it on to the final one.
        if (Contexto.Estado.NumeroDeErros > 0) EscreveAvisoErros();
        // Undoes the keep settings made for the title, so that the closing paragraphs do not tie
        // this item to the next.
        LiberaQuebraParagrafo();
        Editor->VaiParaMarcador(Codigo + SufixoFinal);
        AplicaFonteCorpo(true);
        Editor->DefineEspacoAntes(0);
        Editor->DefineEspacoDepois(0);
        Editor->ParagrafoPadrao();
        // One empty paragraph for each blank line asked for; zero writes none. They fall in the
        // final bookmark, inside the block, so a later Escreve removes them with the rest.
        for (int i = 0; i < LinhasEmBranco; ++i) Editor->Escreve(QStringLiteral("\r"));
        Editor->SaiDoMarcador(Codigo);
    }
}

// The format and the numbering are taken whole, but the text is copied just for the modality this
// item is in; the title of the other modality is kept.
void tItemLaudo::CopiaFormatoTitulo(const tItemLaudo& Outro) {
    FormatoTitulo = Outro.FormatoTitulo;
    TituloNumerado = Outro.TituloNumerado;
    const uint8_t m = Modo;
    if (m == 0)
        TituloI = Outro.TituloI;
    else if (m == 1)
        TituloD = Outro.TituloD;
}
void tItemLaudo::CopiaFormatoSubtitulo(const tItemLaudo& Outro) { FormatoSubtitulo = Outro.FormatoSubtitulo; }
void tItemLaudo::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    FormatoDoCorpo = Outro.FormatoDoCorpo;
    EntrelinhaCorpo = Outro.EntrelinhaCorpo;
    Destaque1 = Outro.Destaque1;
    Destaque2 = Outro.Destaque2;
    Destaque3 = Outro.Destaque3;
}
void tItemLaudo::CopiaFormatoComentarios(const tItemLaudo& Outro) {
    FormatoComentarios = Outro.FormatoComentarios;
    IncluirComentarios = Outro.IncluirComentarios;
    IncluirAnalise = Outro.IncluirAnalise;
    EntrelinhaComentarios = Outro.EntrelinhaComentarios;
}
void tItemLaudo::CopiaFormatoDestaques(const tItemLaudo& Outro) { FormatoDestaques = Outro.FormatoDestaques; }
// Copies the item in parts. CopiaConfiguracoes is overridden by the concrete items, so their own
// options travel with this call, and it alone is given AplicaSomenteAparencia.
void tItemLaudo::CopiaFormatos(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    CopiaFormatoTitulo(Outro);
    CopiaFormatoSubtitulo(Outro);
    CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    CopiaFormatoDestaques(Outro);
    CopiaFormatoComentarios(Outro);
}

// ---- titles

QString tItemLaudo::TituloPadrao() const {
    return Modo == ModalidadeInferencial ? TituloPadraoI : Modo == ModalidadeDescritiva ? TituloPadraoD : QString();
}
// Titles, defaults and inclusion are held once per modality and picked by Modo. With a Modo that
// is neither, the setters change nothing, the getters give an empty text, and IncluidoNoRelatorio
// gives false.
void tItemLaudo::DefineTituloPadrao(const QString& Texto) {
    if (Modo == ModalidadeInferencial)
        TituloPadraoI = Texto;
    else if (Modo == ModalidadeDescritiva)
        TituloPadraoD = Texto;
}
QString tItemLaudo::Titulo() const {
    return Modo == ModalidadeInferencial ? TituloI : Modo == ModalidadeDescritiva ? TituloD : QString();
}
void tItemLaudo::DefineTitulo(const QString& Texto) {
    if (Modo == ModalidadeInferencial)
        TituloI = Texto;
    else if (Modo == ModalidadeDescritiva)
        TituloD = Texto;
}
// With a Modo of neither modality there is no default to compare with, and the title counts as
// changed.
bool tItemLaudo::TituloAlterado() const {
    if (Modo == ModalidadeInferencial) return TituloI != TituloPadraoI;
    if (Modo == ModalidadeDescritiva) return TituloD != TituloPadraoD;
    return true;
}
bool tItemLaudo::IncluidoNoRelatorio() const {
    return Modo == ModalidadeInferencial ? IncluirI : Modo == ModalidadeDescritiva ? IncluirD : false;
}
void tItemLaudo::DefineIncluidoNoRelatorio(bool Sim) {
    if (Modo == ModalidadeInferencial)
        IncluirI = Sim;
    else if (Modo == ModalidadeDescritiva)
        IncluirD = Sim;
}

// True means that there is no fitted model, so the item has no figures to write and the caller
// should stop. The answer does not depend on EscreveAviso, which just decides whether the
// explanation is put in the content.
bool tItemLaudo::AvisaDadosNaoProcessados(bool EscreveAviso) {
    TSistema* s = Contexto.Estado.Sistema();
    const bool semModelo = !s || s->Modelo.Coeficientes.Tamanho == 0 || !s->Modelo.Coeficientes.Valores;
    if (semModelo && EscreveAviso && Editor) {
        Editor->VaiParaMarcador(Codigo + SufixoConteudo);
        AplicaFonteCorpo(true);
        Editor->Escreve(QStringLiteral("\r"));
        Editor->Escreve(
            Modo == ModalidadeInferencial
                ? QStringLiteral("Este item de relatório precisa de um modelo válido selecionado para que possa ser "
                                 "mostrado. \rPor favor, execute a pesquisa e selecione um modelo para poder "
                                 "configurar este item do relatório. \r")
                : QStringLiteral("Este item de relatório requer que os dados da planilha estejam processados. \rPor "
                                 "favor, processe os dados (botão com calculadora) antes de configurar este item do "
                                 "laudo. \r"));
        Editor->Escreve(QStringLiteral("\r"));
        LiberaQuebraParagrafo();
    }
    return semModelo;
}

// Asks the editor to keep the paragraph whole and on the page of the next one, if the report's
// options want titles held to their text. LiberaQuebraParagrafo must follow at some point, or the
// paragraphs after it are bound together too.
void tItemLaudo::MantemTituloComTexto() {
    if (!Editor || !Estado().OpcoesRelatorio.ManterTituloJuntoAoTexto) return;
    Editor->DefineManterJunto(true);
    Editor->DefineManterComProximo(true);
}

void tItemLaudo::LiberaQuebraParagrafo() {
    if (!Editor) return;
    Editor->DefineManterJunto(false);
    Editor->DefineManterComProximo(false);
}

// ---- error notice

void tItemLaudo::EscreveAvisoErros() {
    if (!Editor) return;
    // The notice goes in front of the content, whose first paragraph keeps its own attributes.
    DocumentoRico* doc = Editor->Documento();
    // Gives the content's first paragraph only when it begins exactly at the content bookmark;
    // otherwise the paragraph belongs partly to something else and its format is left alone.
    auto inicioDoConteudo = [&]() -> QTextBlock {
        const QTextCursor c = doc->selecionaMarcador(Codigo + SufixoConteudo);
        if (c.isNull()) return {};
        const QTextBlock b = doc->corpo()->findBlock(c.selectionStart());
        return b.position() == c.selectionStart() ? b : QTextBlock();
    };
    const QTextBlock conteudo = inicioDoConteudo();
    const QTextBlockFormat formatoDoConteudo = conteudo.isValid() ? conteudo.blockFormat() : QTextBlockFormat();
    // The destructor puts the format back on each way out, the two early returns and an exception
    // included. It looks the paragraph up again because the notice pushes the content further
    // down.
    struct Restaura {
        std::function<void()> f;
        ~Restaura() { f(); }
    } restaura{[&] {
        const QTextBlock b = inicioDoConteudo();
        if (conteudo.isValid() && b.isValid()) QTextCursor(b).setBlockFormat(formatoDoConteudo);
    }};
    Editor->VaiParaMarcador(Codigo + SufixoAviso);
    Editor->DefineNomeFonte(NomeDoRegistro(FormatoSubtitulo));
    Editor->DefineCorTexto(Vermelho);
    Editor->DefineCorFundo(SemCorDeFundo);
    Editor->DefineTamanhoFonte(10);
    Editor->DefineEstilo(Negrito);
    Editor->DefineAlinhamento(3);
    Editor->Escreve(Contexto.Estado.NumeroDeErros == 1
                        ? QStringLiteral("\rOcorreu um erro")
                        : QStringLiteral("\rOcorreram ") + QString::number(Contexto.Estado.NumeroDeErros) +
                              QStringLiteral(" erros"));
    Editor->Escreve(QStringLiteral(" durante a escrita deste item. \r"));
    if (Causas & CausaResumoTecnico) {
        Editor->Escreve(QStringLiteral(
            "Favor revisar conteúdo do resumo técnico, que pode conter imagens danificadas ou algum conteúdo está "
            "sendo processado de forma inadequada. Se esta falha persistir, o resumo técnico deve ser apagado e "
            "reescrito. \r"));
        return;
    }
    if (Causas & CausaUsuarioOuDisco) {
        Editor->Escreve(QStringLiteral(
            "Favor verificar se há algum problema com o usuário ou com o disco rígido do computador. Se esta falha "
            "persistir, pode ser que seja necessário trocar o usuário ou reiniciar o Windows. \r"));
        return;
    }
    Editor->Escreve(QStringLiteral("Normalmente este tipo de falha é consequência de "));
    const bool modoI = Modo == ModalidadeInferencial;
    TSistema* s = Contexto.Estado.Sistema();
    const long double r = s ? s->R : 0;
    // Without a system r is 0 and the test fails. With one, a correlation within 1e-8 of 1 counts
    // as perfect: 0.999999995 does, 0.9999 does not. It adds a remark to two of the causes in the
    // inferential modality.
    const bool rUm = std::fabs(r - 1) < 1e-8L;
    uint16_t copia = Causas;
    bool primeira = true;
    // Writes one cause if its bit is set. The bit is cleared first, so what is left in copia tells
    // whether more causes follow: with three set, the second gets ", " and the third " ou ",
    // giving "A, B ou C". A new cause bit needs its own call below, or copia never reaches zero
    // and the last separator stays a comma.
    auto causa = [&](uint16_t bit, const QString& texto) {
        if (!(copia & bit)) return;
        copia = uint16_t(copia & ~bit);
        if (!primeira) Editor->Escreve(copia ? QStringLiteral(", ") : QStringLiteral(" ou "));
        primeira = false;
        Editor->Escreve(texto);
    };
    causa(CausaAmostra,
          QStringLiteral("amostra com valores inválidos ou inconsistentes, erros em equações de variáveis calculadas "
                         "(se houver)") +
              (modoI && rUm ? QStringLiteral("(talvez a amostra tenha variáveis insuficientes ou número insuficiente "
                                             "de elementos)")
                            : QString()));
    causa(CausaTransformacoes,
          modoI ? QStringLiteral("variáveis com transformações incompatíveis com os valores da amostra")
                : QStringLiteral("variáveis ou fatores de homogeneização com valores inválidos"));
    causa(CausaModelo,
          QStringLiteral("modelo com transformações que resultam em resultados inválidos ou excessivamente grandes "
                         "ou pequenos") +
              (modoI && rUm ? QStringLiteral("; modelos com correlação de 100% ou muito próxima disso devem ser "
                                             "vistos com reservas (o modelo selecionado tem correlação de ") +
                                  RealParaTextoGeral(r * 100) + QStringLiteral("%)")
                            : QString()));
    causa(CausaSaneamento, QStringLiteral("saneamento com critérios excessivamente restritivos"));
    causa(CausaSignificancias, QStringLiteral("significâncias/confianças excessivamente rigorosas"));
    causa(CausaAvaliando, modoI ? QStringLiteral("valores do objeto sob avaliação incompatíveis com as "
                                                 "transformações do modelo")
                                : QStringLiteral("valores do objeto sob avaliação inválidos"));
    Editor->DefineEspacoAntes(85);
    Editor->Escreve(QStringLiteral(". \rOs resultados deste teste não podem ser considerados válidos.\r"));
    Editor->DefineEspacoAntes(0);
}

// ---- settings

QString tItemLaudo::Secao() const {
    const uint8_t m = Contexto.ModoAtual();
    if (m == 0) return Codigo + QLatin1Char('I');
    if (m == 1) return Codigo + QLatin1Char('D');
    return {};
}

int tItemLaudo::ModalidadeAtual() const { return Contexto.ModoAtual(); }

// Reads one font record under the key names given. An empty Fundo means that the record has no
// background key, and its colour is left as it is. PadraoEstilo is in the numbering of the
// settings file, since it passes through the same conversion as a stored value.
void tItemLaudo::LeFormato(const QString& S, tRegistroFonte& F, const QString& Nome, const QString& Cor,
                           const QString& Fundo, const QString& Estilo, const QString& Tamanho,
                           const QString& PadraoNome, TCor PadraoCor, int PadraoEstilo, int PadraoTamanho) {
    TCustomIniFile* ini = IniRelatorio;
    // A longer font name is cut to 50 characters before it goes into the record.
    DefineNomeDoRegistro(F, ini->ReadString(S, Nome, PadraoNome).left(50));
    F.Cor = TCor(ini->ReadInteger(S, Cor, int(PadraoCor)));
    if (!Fundo.isEmpty()) F.CorDeFundo = TCor(ini->ReadInteger(S, Fundo, int(SemCorDeFundo)));
    F.Estilo = EstiloDoIni(ini->ReadInteger(S, Estilo, PadraoEstilo));
    F.Tamanho = ini->ReadInteger(S, Tamanho, PadraoTamanho);
}

// The counterpart of LeFormato: it must receive the same key names, and it skips the background
// for an empty Fundo likewise.
void tItemLaudo::GravaFormato(const QString& S, const tRegistroFonte& F, const QString& Nome, const QString& Cor,
                              const QString& Fundo, const QString& Estilo, const QString& Tamanho) {
    TCustomIniFile* ini = IniRelatorio;
    ini->WriteString(S, Nome, NomeDoRegistro(F));
    ini->WriteInteger(S, Cor, int(F.Cor));
    if (!Fundo.isEmpty()) ini->WriteInteger(S, Fundo, int(F.CorDeFundo));
    ini->WriteInteger(S, Estilo, EstiloParaIni(F.Estilo));
    ini->WriteInteger(S, Tamanho, F.Tamanho);
}

// Loads the current section, with a default for each key that is absent. Titles fall back on the
// default titles, so those must be set beforehand.
void tItemLaudo::LeConfiguracoes() {
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    TCustomIniFile* ini = IniRelatorio;
    // The section of either modality holds the titles and inclusion of both, so the two are read
    // together.
    TituloI = ini->ReadString(s, QStringLiteral("XTPI"), TituloPadraoI);
    TituloD = ini->ReadString(s, QStringLiteral("XTPF"), TituloPadraoD);
    IncluirI = ini->ReadBool(s, QStringLiteral("XISI"), true);
    IncluirD = ini->ReadBool(s, QStringLiteral("XISD"), true);
    // The present values serve as defaults here, so DefineOpcoesPadrao has to run before the first
    // reading.
    Destaque1 = ini->ReadBool(s, QStringLiteral("RGDVC"), Destaque1);
    Destaque2 = ini->ReadBool(s, QStringLiteral("RGDVR"), Destaque2);
    Destaque3 = ini->ReadBool(s, QStringLiteral("RGDNA"), Destaque3);
    TituloNumerado = ini->ReadBool(s, QStringLiteral("XTNN"), true);

    // Alignment has its own numbering in the file and is converted when read and when saved.
    FormatoTitulo.Opcao = uint8_t(IniParaAlinhamentoTexto(ini->ReadInteger(s, QStringLiteral("XTAL"), 2)));
    // The default style 5 is bold 1 plus underline 4 in the file's numbering.
    LeFormato(s, FormatoTitulo, QStringLiteral("XTFN"), QStringLiteral("XTPC"), QStringLiteral("XTPBC"),
              QStringLiteral("XTTS"), QStringLiteral("XTTZ"), FontePadrao1, 0, 5, 12);
    FormatoSubtitulo.Opcao = uint8_t(IniParaAlinhamentoTexto(ini->ReadInteger(s, QStringLiteral("XSTAL"), 1)));
    LeFormato(s, FormatoSubtitulo, QStringLiteral("XSTFN"), QStringLiteral("XSTFC"), QStringLiteral("XSTBC"),
              QStringLiteral("XTSTS"), QStringLiteral("XTSTZ"), FontePadrao1, 0, 5, 11);
    EntrelinhaCorpo = ini->ReadInteger(s, QStringLiteral("XCCSP"), 240);
    FormatoDoCorpo.Opcao = uint8_t(IniParaAlinhamentoTexto(ini->ReadInteger(s, QStringLiteral("XCCAL"), 4)));
    LeFormato(s, FormatoDoCorpo, QStringLiteral("XCCFN"), QStringLiteral("XCCFC"), QStringLiteral("XCCFBC"),
              QStringLiteral("XCCTS"), QStringLiteral("XCCTZ"), FontePadrao2, 0, 0, 10);
    // The highlight format has no alignment key, neither here nor when saved.
    LeFormato(s, FormatoDestaques, QStringLiteral("XCDFN"), QStringLiteral("XCDFC"), QStringLiteral("XCDFBC"),
              QStringLiteral("XCDS"), QStringLiteral("XCDZ"), FontePadrao2, 0, 1, 10);
    LeFormato(s, FormatoComentarios, QStringLiteral("XOFN"), QStringLiteral("XOFC"), QStringLiteral("XOFBC"),
              QStringLiteral("XOTS"), QStringLiteral("XOTZ"), FontePadrao2, AzulMarinho, 0, 9);
    FormatoComentarios.Opcao = uint8_t(IniParaAlinhamentoTexto(ini->ReadInteger(s, QStringLiteral("XOAL"), 4)));
    IncluirComentarios = ini->ReadBool(s, QStringLiteral("XOINC"), true);
    IncluirAnalise = ini->ReadBool(s, QStringLiteral("XOIAI"), true);
    EntrelinhaComentarios = ini->ReadInteger(s, QStringLiteral("XOSP"), 240);
}

// Saves titles and inclusion alone, leaving the section's other keys untouched.
void tItemLaudo::GravaTitulos() {
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    IniRelatorio->WriteString(s, QStringLiteral("XTPI"), TituloI);
    IniRelatorio->WriteString(s, QStringLiteral("XTPF"), TituloD);
    IniRelatorio->WriteBool(s, QStringLiteral("XISD"), IncluirD);
    IniRelatorio->WriteBool(s, QStringLiteral("XISI"), IncluirI);
}

// Each key here must match the one read in LeConfiguracoes, because a key that is not found there
// silently gives its default.
void tItemLaudo::GravaConfiguracoes() {
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    TCustomIniFile* ini = IniRelatorio;
    GravaTitulos();
    ini->WriteBool(s, QStringLiteral("RGDVC"), Destaque1);
    ini->WriteBool(s, QStringLiteral("RGDVR"), Destaque2);
    ini->WriteBool(s, QStringLiteral("RGDNA"), Destaque3);
    ini->WriteBool(s, QStringLiteral("XTNN"), TituloNumerado);
    ini->WriteInteger(s, QStringLiteral("XTAL"), AlinhamentoTextoParaIni(FormatoTitulo.Opcao));
    ini->WriteString(s, QStringLiteral("XTFN"), NomeDoRegistro(FormatoTitulo));
    ini->WriteInteger(s, QStringLiteral("XTPC"), int(FormatoTitulo.Cor));
    ini->WriteInteger(s, QStringLiteral("XTPBC"), int(FormatoTitulo.CorDeFundo));
    // Converted back to the file's numbers, so 513 in the record is stored as 5.
    ini->WriteInteger(s, QStringLiteral("XTTS"), EstiloParaIni(FormatoTitulo.Estilo));
    ini->WriteInteger(s, QStringLiteral("XTTZ"), FormatoTitulo.Tamanho);
    ini->WriteString(s, QStringLiteral("XSTFN"), NomeDoRegistro(FormatoSubtitulo));
    ini->WriteInteger(s, QStringLiteral("XSTFC"), int(FormatoSubtitulo.Cor));
    ini->WriteInteger(s, QStringLiteral("XSTBC"), int(FormatoSubtitulo.CorDeFundo));
    ini->WriteInteger(s, QStringLiteral("XTSTS"), EstiloParaIni(FormatoSubtitulo.Estilo));
    ini->WriteInteger(s, QStringLiteral("XTSTZ"), FormatoSubtitulo.Tamanho);
    ini->WriteInteger(s, QStringLiteral("XSTAL"), AlinhamentoTextoParaIni(FormatoSubtitulo.Opcao));
    GravaFormato(s, FormatoDoCorpo, QStringLiteral("XCCFN"), QStringLiteral("XCCFC"), QStringLiteral("XCCFBC"),
                 QStringLiteral("XCCTS"), QStringLiteral("XCCTZ"));
    ini->WriteInteger(s, QStringLiteral("XCCAL"), AlinhamentoTextoParaIni(FormatoDoCorpo.Opcao));
    ini->WriteInteger(s, QStringLiteral("XCCSP"), EntrelinhaCorpo);
    GravaFormato(s, FormatoDestaques, QStringLiteral("XCDFN"), QStringLiteral("XCDFC"), QStringLiteral("XCDFBC"),
                 QStringLiteral("XCDS"), QStringLiteral("XCDZ"));
    GravaFormato(s, FormatoComentarios, QStringLiteral("XOFN"), QStringLiteral("XOFC"), QStringLiteral("XOFBC"),
                 QStringLiteral("XOTS"), QStringLiteral("XOTZ"));
    ini->WriteInteger(s, QStringLiteral("XOAL"), AlinhamentoTextoParaIni(FormatoComentarios.Opcao));
    ini->WriteBool(s, QStringLiteral("XOINC"), IncluirComentarios);
    ini->WriteBool(s, QStringLiteral("XOIAI"), IncluirAnalise);
    ini->WriteInteger(s, QStringLiteral("XOSP"), EntrelinhaComentarios);
}


// ---- the statistics program's context for its items

uint8_t tContextoDosItens::ModoAtual() const { return Modalidade.ModalidadeEstatistica.Modalidade; }

// A borrowed chart takes precedence. Otherwise the context makes its own on the first call and
// returns that same one afterwards, so drawings made through it share their state.
TAChart& tContextoDosItens::Chart() {
    if (ChartEmprestado) return *ChartEmprestado;
    if (!chartProprio_) chartProprio_ = std::make_shared<TAChart>();
    return *chartProprio_;
}

// Returns the sheet as soon as one column holds a variable, and null when none does. Column 0 is
// not looked at.
TGridOrvanDados* tContextoDosItens::PlanilhaComVariaveis() const {
    for (int c = 1; c < Planilha.ColCount(); ++c)
        if (Planilha.ColunaTemVariavel(c)) return &Planilha;
    return nullptr;
}

bool tContextoDosItens::SaneamentoAutomaticoAtivo() const { return Modalidade.SaneamentoAutomaticoAtivo() != 0; }

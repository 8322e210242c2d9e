// Text, number and measuring services of the report items, and the unit routines over item blocks.
#include "base/core/Conversoes.h"
#include "base/core/OpcoesRelatorio.h"
#include "base/core/QvBase.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"
#include "base/core/Servicos.h"
#include "report_items/core/Qv_ItensLaudo.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <cmath>
#include <stdexcept>

// Gives the report items their means of writing: character and paragraph formats, inline markup,
// number formatting, text measuring, two warning notices and the moving of an item's block.
// Numbers become text through formata, which can leave exponent and infinity marks in the string;
// EscreveTexto later turns those marks into raised or Symbol characters. The writing methods act
// on the item's Editor and do nothing while it is null. The format in use is state of that editor,
// so a method that changes it for a few characters must put a known format back before it returns.
// The two font names here are shared by all items and hold Times New Roman until
// EscolheFontesPadrao runs.
QString FontePadrao1 = QStringLiteral("Times New Roman");
QString FontePadrao2 = QStringLiteral("Times New Roman");

namespace {

// Same bit that fonteDe tests for bold, so written and measured text agree.
constexpr int32_t Negrito = 1;
constexpr TCor Vermelho = 255;
const QString FonteSymbol = QStringLiteral("Symbol");
// Opener and closer of raised text inside a string. EscreveTexto drops both and raises what stands
// between them.
const QString AbreSobrescrito = QStringLiteral("\u00AF\u00A8"); // "¯¨"
const QString FechaSobrescrito = QStringLiteral("\u00AC");      // "¬"

// True only when the running application object is a QGuiApplication or derives from it; with no
// application at all the cast of null gives null, hence false.
bool temGui() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

// Builds the font from the style bits of the report formats: 1 bold, 2 italic, 512 underline, 1024
// strikeout. Qt refuses a point size of zero or less, so such sizes become 1.
QFont fonteDe(const QString& Nome, int Pontos, int32_t Estilo) {
    QFont f(Nome);
    f.setPointSize(Pontos > 0 ? Pontos : 1);
    f.setBold(Estilo & 1);
    f.setItalic(Estilo & 2);
    f.setUnderline(Estilo & 512);
    f.setStrikeOut(Estilo & 1024);
    return f;
}

// Falls back on 96 when there is no screen, so that the divisions by this value stay defined.
double pixelsPorPolegada() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInch() : 96.0;
}

} // namespace

// Measuring needs the window system's fonts; a headless tool without them (the probe, core tests) gets the
// width of an average character, half the font size, so that layouts stay sensible.
int MedeTextoTwips(const QString& Texto, const QString& Fonte, int Pontos, int32_t Estilo) {
    // A point is 20 twips, so half the font size is 10 twips per point and character: 8 characters
    // at 12 points give 8 * 12 * 10 = 960 twips.
    if (!temGui()) return int(std::lround(Texto.size() * (Pontos > 0 ? Pontos : 1) * 10.0));
    QFontMetricsF m(fonteDe(Fonte, Pontos, Estilo));
    // Pixels become twips through the inch, which has 1440 twips: at 96 dots per inch, 100 pixels
    // give 1500 twips.
    return int(std::lround(m.horizontalAdvance(Texto) * 1440.0 / pixelsPorPolegada()));
}

// Height of the text with its line breaks and tabs honoured. The huge rectangle keeps the text
// from being wrapped or clipped, and an empty text is measured as a space so that a blank line
// still has a height.
int MedeAlturaTwips(const QString& Texto, const QString& Fonte, int Pontos, int32_t Estilo) {
    // Without fonts the height is one line at 1.15 times the font size, whatever breaks the text
    // has: 12 points give 12 * 20 * 1.15 = 276 twips.
    if (!temGui()) return int(std::lround((Pontos > 0 ? Pontos : 1) * 20.0 * 1.15));
    QFontMetricsF m(fonteDe(Fonte, Pontos, Estilo));
    const QRectF r =
        m.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::TextExpandTabs, Texto.isEmpty() ? QStringLiteral(" ") : Texto);
    return int(std::lround(r.height() * 1440.0 / pixelsPorPolegada()));
}

// The names are compared without regard to case, and Tahoma wins when Arial is installed too. An
// empty list gives Times New Roman.
void EscolheFontesPadrao(const QStringList& FontesInstaladas) {
    QString escolhida = QStringLiteral("Times New Roman");
    if (FontesInstaladas.contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive))
        escolhida = QStringLiteral("Tahoma");
    else if (FontesInstaladas.contains(QStringLiteral("Arial"), Qt::CaseInsensitive))
        escolhida = QStringLiteral("Arial");
    FontePadrao1 = FontePadrao2 = escolhida;
}

// The font database needs a GUI application; without one the empty list leads to Times New Roman.
void EscolheFontesPadrao() { EscolheFontesPadrao(temGui() ? QFontDatabase::families() : QStringList()); }

void TextoUm(const tOpcoesRelatorio& Opcoes, bool Maiuscula, QString& Texto) {
    Texto = Opcoes.UmUma ? (Maiuscula ? QStringLiteral("Um") : QStringLiteral("um")) : QStringLiteral("1");
}
void TextoUma(const tOpcoesRelatorio& Opcoes, bool Maiuscula, QString& Texto) {
    Texto = Opcoes.UmUma ? (Maiuscula ? QStringLiteral("Uma") : QStringLiteral("uma")) : QStringLiteral("1");
}
// The :: is needed, since the bare name would find this member and not the free routine.
void tItemLaudo::TextoUm(bool Maiuscula, QString& Texto) const {
    ::TextoUm(Estado().OpcoesRelatorio, Maiuscula, Texto);
}
void tItemLaudo::TextoUma(bool Maiuscula, QString& Texto) const {
    ::TextoUma(Estado().OpcoesRelatorio, Maiuscula, Texto);
}

bool EscritaCancelada() { return Servicos().ProgressoInterrompido(); }

// ---- formats

void tItemLaudo::AplicaFormato(const tRegistroFonte& F) {
    // All the AplicaFonte methods pass through here, so each of them also ends any superscript
    // still on.
    if (!Editor) return;
    Editor->DefineNomeFonte(NomeDoRegistro(F));
    Editor->DefineCorTexto(F.Cor);
    DefineCorFundo(F.CorDeFundo);
    Editor->DefineTamanhoFonte(F.Tamanho);
    Editor->DefineEstilo(F.Estilo);
    Editor->DefineSobrescrito(false);
}

// Affects the paragraph, not the characters, which is why callers that change font in the middle
// of a line skip it.
void tItemLaudo::AplicaParagrafo(int Alinhamento, int Entrelinha) {
    if (!Editor) return;
    Editor->DefineAlinhamento(Alinhamento);
    Editor->DefineEntrelinha(Entrelinha);
}

// Titles take their alignment from Opcao but leave the line spacing as it was, unlike body,
// highlights and comments. Subtitles do the same.
void tItemLaudo::AplicaFonteTitulo() {
    AplicaFormato(FormatoTitulo);
    if (Editor) Editor->DefineAlinhamento(FormatoTitulo.Opcao);
}
void tItemLaudo::AplicaFonteSubtitulo() {
    AplicaFormato(FormatoSubtitulo);
    if (Editor) Editor->DefineAlinhamento(FormatoSubtitulo.Opcao);
}
// Pass false to change font inside a line: only the character format changes, and the paragraph
// keeps its alignment and line spacing.
void tItemLaudo::AplicaFonteCorpo(bool ComParagrafo) {
    AplicaFormato(FormatoDoCorpo);
    if (ComParagrafo) AplicaParagrafo(FormatoDoCorpo.Opcao, EntrelinhaCorpo);
}
void tItemLaudo::AplicaFonteDestaques(bool ComParagrafo) {
    AplicaFormato(FormatoDestaques);
    // Highlights have an alignment of their own but use the body's line spacing.
    if (ComParagrafo) AplicaParagrafo(FormatoDestaques.Opcao, EntrelinhaCorpo);
}
void tItemLaudo::AplicaFonteComentarios(bool ComParagrafo) {
    AplicaFormato(FormatoComentarios);
    if (ComParagrafo) AplicaParagrafo(FormatoComentarios.Opcao, EntrelinhaComentarios);
}
void tItemLaudo::DefineCorFundo(TCor Cor) {
    if (Editor) Editor->DefineCorFundo(Cor);
}

// ---- writing with markup

namespace {

// Writes one character in the Symbol font some points larger, then returns to the font in use.
void escreveSimbolo(TEditorLaudo* e, QChar c, int maisPontos) {
    // Only name and size are saved and put back, because nothing else is changed: the symbol takes
    // the colour and style in use. At 10 points with maisPontos 2 it is written at 12.
    const QString nome = e->NomeFonte();
    const int tam = e->TamanhoFonte();
    e->DefineNomeFonte(FonteSymbol);
    e->DefineTamanhoFonte(tam + maisPontos);
    e->Escreve(QString(c));
    e->DefineNomeFonte(nome);
    e->DefineTamanhoFonte(tam);
}

// Signs count anywhere in the run, not just at its start; a comma, a space or a letter ends it.
bool ehDigitoDeExpoente(QChar c) { return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-'); }

} // namespace

// Writes a text while interpreting its markup. Each pass finds the nearest mark from p, writes the
// plain stretch before it, handles the mark and moves p past what was consumed. The character
// format in use at the call applies to the plain stretches.
void tItemLaudo::EscreveTexto(const QString& Texto) {
    if (!Editor || Texto.isEmpty()) return;
    const bool simbolo = Contexto.FonteSymbolDisponivel;
    QStringList marcas = {TextoExpoente(), AbreSobrescrito, TextoInfinito()};
    // These four are marks only when the Symbol font can draw them; otherwise they stay ordinary
    // text and reach the report as typed.
    if (simbolo)
        marcas << QStringLiteral("\u00DF") << QStringLiteral("<>") << QStringLiteral(">=") << QStringLiteral("<=");
    qsizetype p = 0;
    const qsizetype n = Texto.size();
    while (p < n) {
        qsizetype melhor = -1;
        QString marca;
        // The mark that starts first in the text wins, not the first of the list. In "a>=b<>c" the
        // ">=" at 1 is taken before the "<>" at 4, although "<>" stands earlier in marcas.
        for (const QString& m : marcas) {
            const qsizetype i = Texto.indexOf(m, p);
            if (i >= 0 && (melhor < 0 || i < melhor)) {
                melhor = i;
                marca = m;
            }
        }
        if (melhor < 0) {
            Editor->Escreve(Texto.mid(p));
            return;
        }
        Editor->Escreve(Texto.mid(p, melhor - p));
        qsizetype q = melhor + marca.size();
        if (marca == TextoExpoente()) {
            Editor->Escreve(marca);
            // The mark itself is written on the base line and only what follows is raised. With
            // "-12;" after the mark, f stops at the ";" and fim lies one past it, so all four
            // characters go up.
            qsizetype f = q;
            while (f < n && ehDigitoDeExpoente(Texto[f])) ++f;
            // The exponent takes with it the character that ends its run (the closer of report numbers).
            const qsizetype fim = f < n ? f + 1 : f;
            Editor->DefineSobrescrito(true);
            Editor->Escreve(Texto.mid(q, fim - q));
            Editor->DefineSobrescrito(false);
            q = fim;
        } else if (marca == AbreSobrescrito) {
            const qsizetype fecha = Texto.indexOf(FechaSobrescrito, q);
            const qsizetype ate = fecha >= 0 ? fecha : n - 1;
            Editor->DefineSobrescrito(true);
            if (ate > q) Editor->Escreve(Texto.mid(q, ate - q));
            Editor->DefineSobrescrito(false);
            // The closer is skipped without being written. The max matters when the text ends
            // right at the opener: ate is then one less than q, and going back to it would print
            // the second half of the opener.
            q = fecha >= 0 ? fecha + 1 : std::max(ate, q);
        } else if (marca == TextoInfinito()) {
            // Infinity is a mark even without the Symbol font, so the internal text for it never
            // reaches the report: words take its place.
            if (simbolo)
                escreveSimbolo(Editor, QChar(165), 2);
            else
                Editor->Escreve(QStringLiteral("(valor infinito)"));
        } else if (marca == QLatin1String("<>")) {
            escreveSimbolo(Editor, QChar(185), 2);
        } else if (marca == QLatin1String(">=")) {
            escreveSimbolo(Editor, QChar(179), 1);
        } else if (marca == QLatin1String("<=")) {
            escreveSimbolo(Editor, QChar(163), 1);
        } else {
            escreveSimbolo(Editor, QLatin1Char('b'), 1);
        }
        // Each branch leaves q beyond the mark just handled, and this is what makes the loop end.
        p = q;
    }
}

// Writes one value within a line of body text. A highlighted or invalid value leaves the body font
// in use afterwards, whatever font the caller had; a plain valid value does not touch the font.
void tItemLaudo::EscreveValor(bool Destacado, const QString& Texto) {
    if (!Editor) return;
    if (Destacado) AplicaFonteDestaques(false);
    // Recognised by comparing the whole text, so an invalid value must be passed alone, with
    // nothing joined to it.
    if (Texto == TextoValorInvalido) {
        Editor->DefineCorTexto(Vermelho);
        Editor->DefineCorFundo(SemCorDeFundo);
        Editor->DefineTamanhoFonte(11);
        Editor->DefineEstilo(Negrito);
        Editor->Escreve(Texto);
        // Drops the red, the size and the bold, which would otherwise run on into the following
        // text.
        AplicaFonteCorpo(false);
    } else {
        EscreveTexto(Texto);
    }
    if (Destacado) AplicaFonteCorpo(false);
}

void tItemLaudo::EscreveNomeDaNorma(bool Destacado) {
    if (!Editor) return;
    const auto& f = Contexto.NomeDaNorma;
    // The context's function is optional; without it the name is the Dcr of the active criteria.
    const QString nome = f ? f() : Estado().CriteriosAtivos.Dcr;
    if (!Destacado) {
        Editor->Escreve(nome);
        return;
    }
    // Saves and restores the caller's own attributes and does not go to the body font as
    // EscreveValor does, so the name can also stand inside comments or titles.
    const QTextCharFormat antes = Editor->Atributos();
    Editor->DefineNomeFonte(NomeDoRegistro(FormatoDestaques));
    Editor->DefineCorTexto(FormatoDestaques.Cor);
    DefineCorFundo(FormatoDestaques.CorDeFundo);
    Editor->DefineTamanhoFonte(FormatoDestaques.Tamanho);
    Editor->DefineEstilo(FormatoDestaques.Estilo);
    Editor->Escreve(nome);
    Editor->DefineAtributos(antes);
}

// Each "\r" ends a paragraph, and Tamanho is the font size those empty paragraphs get. Size and
// spacing are put back, so the text that follows is not affected.
void tItemLaudo::EscreveLinhasEmBranco(int Quantidade, int Tamanho) {
    if (!Editor || Quantidade <= 0) return;
    const int tam = Editor->TamanhoFonte();
    const int antes = Editor->EspacoAntes(), depois = Editor->EspacoDepois();
    Editor->DefineTamanhoFonte(Tamanho);
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
    for (int i = 0; i < Quantidade; ++i) Editor->Escreve(QStringLiteral("\r"));
    Editor->DefineTamanhoFonte(tam);
    Editor->DefineEspacoAntes(antes);
    Editor->DefineEspacoDepois(depois);
}

// Fills the rest of a line with dots. Largura and LarguraPonto must be in twips, as the text is
// measured in twips in the editor's current font, so set the font before calling. One dot is held
// back: with 5000 wide, a text of 2000 and dots of 60, 3000 / 60 - 1 = 49 dots. A text that
// already fills the width comes back unchanged.
void tItemLaudo::CompletaComPontos(const QString& Texto, int Largura, QString& Resultado, int LarguraPonto) {
    Resultado = Texto;
    if (LarguraPonto <= 0) return;
    const int pontos = (Largura - LarguraTextoAtual(Texto)) / LarguraPonto - 1;
    if (pontos > 0) Resultado += QString(pontos, QLatin1Char('.'));
}

// ---- numbers

namespace {
QString formata(int Digitos, int Decimais, int Opcoes, long double Valor, const tMarcasDeExpoente& Marcas) {
    // ValorGrande marks an infinite result, not a number to print; EscreveTexto turns the text
    // returned here into the symbol or into words.
    if (Valor == ValorGrande) return TextoInfinito();
    if (!std::isfinite(Valor)) return TextoErroDeCalculo;
    // A number that cannot be formatted becomes a text in its place, so one bad figure does not
    // stop the writing of the whole item.
    try {
        QString t;
        FormataDigitosSignificativos(Digitos, Decimais, Opcoes, Valor, t, Marcas);
        return t;
    } catch (const std::exception&) {
        return TextoErroDeCalculo;
    }
}
} // namespace

// Formats a number by the report's options. The exponent marks come from the context, so the same
// value can give a different text during a writing and outside one.
void tItemLaudo::FormataNumero(QString& Texto, long double Valor) const {
    const tOpcoesRelatorio& o = Estado().OpcoesRelatorio;
    // Always asked for, because EscreveTexto raises the character that ends the exponent's digits:
    // with a closer there, that character belongs to the number and not to the sentence.
    int opcoes = fdsFecharExpoente;
    if (o.CompletarDecimais) opcoes |= fdsCompletarZeros;
    if (o.NaoLimitarDecimais) opcoes |= fdsSemLimiteDeDigitos;
    if (o.NaoLimitarMantissa) opcoes |= fdsNuncaExpoenteAutomatico;
    if (o.ColocarPontosDeMilhar) opcoes |= fdsPontosDeMilhar;
    Texto = formata(o.NumDigitos, o.NumDecimais, opcoes, Valor, MarcasDeExpoente());
}

// The caller chooses digits and options here and the report's options are ignored. No exponent
// closer is requested, unlike in FormataNumero.
void tItemLaudo::FormataNumeroComOpcoes(long double Valor, int Digitos, int Decimais, bool Milhar,
                                        bool CompletaDecimais, bool SemLimiteDecimais, bool SemNotacaoCientifica,
                                        QString& Texto) const {
    int opcoes = 0;
    if (Milhar) opcoes |= fdsPontosDeMilhar;
    if (CompletaDecimais) opcoes |= fdsCompletarZeros;
    if (SemNotacaoCientifica) opcoes |= fdsNuncaExpoenteAutomatico;
    if (SemLimiteDecimais) opcoes |= fdsSemLimiteDeDigitos;
    Texto = formata(Digitos, Decimais, opcoes, Valor, MarcasDeExpoente());
}

// Estimates a column's width from a number that uses every digit the report's options allow, with
// "×10MM" added as room for a power of ten. The result therefore changes with those options.
int tItemLaudo::LarguraTipicaNumero(const tRegistroFonte& Formato) const {
    QString t;
    FormataNumero(t, 8.888888888888888889L);
    return LarguraTextoTwips(t + QStringLiteral("\u00D710MM"), Formato);
}

// ---- measuring

int tItemLaudo::AlturaTexto(const QString& Texto, const QFont& Fonte) const {
    // A font sized in pixels reports -1 points, hence the minimum of 1. The product runs in
    // floating point from the left, so 96 / 72 is not cut to 1: 12 points give 18.4, rounded to 18
    // pixels.
    if (!temGui()) return int(std::lround(std::max(Fonte.pointSizeF(), 1.0) * 96 / 72 * 1.15));
    QFontMetricsF m(Fonte);
    return int(std::lround(
        m.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::TextExpandTabs, Texto.isEmpty() ? QStringLiteral(" ") : Texto)
            .height()));
}

int tItemLaudo::AlturaTextoTwips(const QString& Texto, const tRegistroFonte& Formato) const {
    return MedeAlturaTwips(Texto, NomeDoRegistro(Formato), Formato.Tamanho, Formato.Estilo);
}
int tItemLaudo::LarguraTextoTwips(const QString& Texto, const tRegistroFonte& Formato) const {
    return MedeTextoTwips(Texto, NomeDoRegistro(Formato), Formato.Tamanho, Formato.Estilo);
}
int tItemLaudo::LarguraTextoAtual(const QString& Texto) const {
    // With no editor there is no current font, and the width is 0.
    if (!Editor) return 0;
    return MedeTextoTwips(Texto, Editor->NomeFonte(), Editor->TamanhoFonte(), Editor->Estilo());
}
int tItemLaudo::LarguraTextoEditor(const QString& Texto) const { return LarguraTextoAtual(Texto); }

// ---- notices

void tItemLaudo::EscreveAvisoCaracteristicasNaoInformadas(const QString& Oque) {
    if (!Editor) return;
    const auto& nomeF = Contexto.NomeDoObjetoAvaliado;
    const QString nome = nomeF ? nomeF() : QString();
    // Ends in a bare "d" so that the article can complete it: "do" before a masculine name, "da"
    // before a feminine one.
    QString t = QStringLiteral("Não foram informadas algumas características d");
    if (!nome.isEmpty()) {
        // Zero, or no gender function, means masculine.
        const auto& gen = Contexto.GeneroDoObjetoAvaliado;
        t += (gen && gen() != 0 ? QStringLiteral("a") : QStringLiteral("o")) + QLatin1Char(' ') + nome +
             QStringLiteral(" sob avaliação. \r");
    } else {
        t += QStringLiteral("o objeto sob avaliação. \r");
    }
    Editor->Escreve(t);
    // Oque goes in as it is and must bring its own article.
    Editor->Escreve(QStringLiteral("Não é possível calcular ") + Oque + QStringLiteral(". \r"));
}

void tItemLaudo::EscreveAvisoValoresInvalidos() {
    TSistema* s = Contexto.Estado.Sistema();
    if (!Editor || !s) return;
    // Three groups are counted, each for invalid and for blank cells: the dependent variable, the
    // independent ones and the homogenisation factors. The counts with prefix n tell how many
    // variables or factors are affected, not how many cells.
    const int Einv = s->InvalidasDependente, Ebl = s->VaziasDependente;
    const int Vinv = s->InvalidasIndependentes, Vbl = s->VaziasIndependentes;
    const int nVinv = s->IndependentesComInvalidas, nVbl = s->IndependentesComVazias;
    const int Finv = s->InvalidasFatores, Fbl = s->VaziasFatores;
    const int nFinv = s->FatoresComInvalidas, nFbl = s->FatoresComVazias;
    const int Inv = Einv + Vinv + Finv, Bl = Ebl + Vbl + Fbl;
    // With nothing to report, not even the heading is written.
    if (Inv + Bl == 0) return;
    // The mode of the item's current writing decides how the dependent variable is called.
    const bool modoI = Modo == ModalidadeInferencial;
    const QString VAR = modoI ? QStringLiteral("variável dependente") : QStringLiteral("variável a avaliar");
    QString Um, Uma;
    TextoUm(false, Um);
    TextoUma(false, Uma);
    auto n = [](int v) { return QString::number(v); };

    AplicaFonteDestaques(true);
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
    Editor->ParagrafoPadrao();
    Editor->DefineAlinhamento(0);
    Editor->Escreve(QStringLiteral("\rATENÇÃO: \r"));
    // Everything after the heading uses the comments format, which is still in use when the method
    // returns.
    AplicaFonteComentarios(true);

    QString t;
    if (Inv > 0) {
        t += QStringLiteral("Há nesta amostra ");
        // The detailed list is needed only when variables or factors are affected; when the
        // dependent variable alone is, one sentence does.
        if (Vinv + Finv > 0) {
            t += Inv == 1 ? Um + QStringLiteral(" elemento com valor inválido: ")
                          : n(Inv) + QStringLiteral(" elementos com valores inválidos: ");
            if (Einv > 0) {
                t += Einv == 1 ? Um + QStringLiteral(" elemento da amostra em uso nos cálculos que tem ") + VAR
                               : QStringLiteral(" em ") + n(Einv) +
                                     QStringLiteral(" elementos da amostra em uso nos cálculos têm ") + VAR;
                // A comma when both variables and factors are still to come, else " e ". With
                // counts 2, 3 and 1 the list reads dependent, variables e factors; with 2, 3 and 0
                // it reads dependent e variables.
                t += Vinv > 0 && Finv > 0 ? QStringLiteral(", ") : QStringLiteral(" e ");
            }
            if (Vinv > 0) {
                if (nVinv == 1)
                    t += Uma + QStringLiteral(" variável tem ") +
                         (Vinv == 1 ? Um + QStringLiteral(" dado amostral com valor inválido")
                                    : n(Vinv) + QStringLiteral(" dados amostrais com valores inválidos"));
                else
                    t +=
                        n(nVinv) +
                        QStringLiteral(" variáveis têm pelo menos um dado amostral com valor inválido, num total de ") +
                        n(Vinv) + QStringLiteral(" valores inválidos");
                if (Finv > 0) t += QStringLiteral(" e ");
            }
            if (Finv > 0) {
                if (nFinv == 1)
                    t += Um + QStringLiteral(" fator de homogeneização que tem ") +
                         (Finv == 1 ? Um + QStringLiteral(" valor inválido")
                                    : n(Finv) + QStringLiteral(" valores inválidos"));
                else
                    t += n(nFinv) +
                         QStringLiteral(" fatores de homogeneização têm pelo menos um valor inválido, num total de ") +
                         n(Finv) + QStringLiteral(" valores inválidos");
            }
            t += QStringLiteral(". ");
        } else {
            t += Einv == 1 ? Um + QStringLiteral(" elemento em uso nos cálculos tem ") + VAR +
                                 QStringLiteral(" com valor inválido")
                           : n(Einv) + QStringLiteral(" elementos da amostra em uso nos cálculos têm ") + VAR +
                                 QStringLiteral(" com valores inválidos");
            // When blanks follow, the full stop comes with the ". Há também " that opens their
            // part.
            if (Bl == 0) t += QStringLiteral(". ");
        }
    }
    if (Bl > 0) {
        // Starts the notice when there are no invalid values, and otherwise continues it.
        t += Inv == 0 ? QStringLiteral("Há nesta amostra ") : QStringLiteral(". Há também ");
        if (Vbl + Fbl > 0) {
            t += Bl == 1 ? Um + QStringLiteral(" dado amostral com valor em branco (sem dados): ")
                         : n(Bl) + QStringLiteral(" dados amostrais com valores em branco (sem dados): ");
            if (Ebl > 0) {
                t += Ebl == 1 ? QStringLiteral("em um elemento da amostra da ") + VAR
                              : QStringLiteral("em ") + n(Ebl) + QStringLiteral(" elementos da amostra da ") + VAR;
                t += Vbl > 0 && Fbl > 0 ? QStringLiteral(", ") : QStringLiteral(" e ");
            }
            if (Vbl > 0) {
                // The two modes differ only in wording, "dados amostrais" or "valores"; the counts
                // are the same.
                if (modoI) {
                    if (nVbl == 1)
                        t += Uma + QStringLiteral(" variável tem ") +
                             (Vbl == 1 ? Um + QStringLiteral(" dado amostral com valor em branco")
                                       : n(Vbl) + QStringLiteral(" dados amostrais em branco"));
                    else
                        t += n(nVbl) + QStringLiteral(" variáveis têm pelo menos um valor em branco, num total de ") +
                             n(Vbl) + QStringLiteral(" dados amostrais em branco");
                } else {
                    if (nVbl == 1)
                        t += Uma + QStringLiteral(" variável tem ") +
                             (Vbl == 1 ? Um + QStringLiteral(" valor em branco")
                                       : n(Vbl) + QStringLiteral(" valores em branco"));
                    else
                        t += n(nVbl) + QStringLiteral(" variáveis têm pelo menos um valor em branco, num total de ") +
                             n(Vbl) + QStringLiteral(" valores em branco");
                }
                if (Fbl > 0) t += QStringLiteral(" e ");
            }
            if (Fbl > 0) {
                if (nFbl == 1)
                    t += Um + QStringLiteral(" fator de homogeneização tem ") +
                         (Fbl == 1 ? Um + QStringLiteral(" valor em branco")
                                   : n(Fbl) + QStringLiteral(" valores em branco"));
                else
                    t += n(nFbl) +
                         QStringLiteral(" fatores de homogeneização têm pelo menos um valor em branco, num total de ") +
                         n(Fbl) + QStringLiteral(" valores em branco");
            }
        } else {
            t += Ebl == 1 ? Um + QStringLiteral(" elemento em uso nos cálculos tem ") + VAR +
                                QStringLiteral(" com valor em branco (sem dados).")
                          : n(Ebl) + QStringLiteral(" elementos da amostra em uso nos cálculos têm ") + VAR +
                                QStringLiteral(" com valores em branco (sem dados).");
        }
        t += QStringLiteral(". ");
    }
    Editor->Escreve(t);
    Editor->DefineEspacoDepois(85);
    Editor->Escreve(QStringLiteral("\r"));
    Editor->DefineEspacoDepois(0);
    // At least one of the two totals is above zero here, so the last case means blanks only.
    const QString quais = Inv > 0 && Bl > 0 ? QStringLiteral("inválidos e valores em branco")
                          : Inv > 0         ? QStringLiteral("inválidos")
                                            : QStringLiteral("em branco");
    Editor->Escreve(QStringLiteral("Células da planilha com valores ") + quais +
                    QStringLiteral(" são processadas pelo Orvan Vivo como valor 0 (zero), o que pode comprometer ou "
                                   "até mesmo invalidar os resultados estatísticos. Recomenda-se que estes valores "
                                   "sejam corrigidos ou eliminados antes de se processar os dados para gerar o "
                                   "laudo.\r"));
    Editor->DefineEspacoDepois(0);
    Editor->Escreve(QStringLiteral("\r"));
}

// ---- unit routines over item blocks

void ListaMarcadoresDeItens(const DocumentoRico& Documento, QStringList& Lista) {
    Lista.clear();
    // An item's outer bookmark is named exactly by its kind's code, so the lookup in the kind
    // table separates it from the other bookmarks. The list keeps the document's bookmark order.
    for (const Marcador& m : Documento.marcadores())
        if (NumeroDoTipoDeItem(m.nome) != -1) Lista.append(m.nome);
}

// Moves an item's block to just before Seguinte, or to the end of the report when Seguinte is null
// or has no bookmark. The text is copied aside, cut and inserted again, and the bookmarks are
// rebuilt by hand. An item that is not in the document is left alone.
void MoveItemNoDocumento(tItemLaudo* Item, tItemLaudo* Seguinte, TEditorLaudo* Editor) {
    if (!Item || !Editor) return;
    DocumentoRico* doc = Editor->Documento();
    if (!doc->existeMarcador(Item->Codigo)) return;
    const bool mostrava = Editor->MostraMarcadores;
    // Paired with DesativaMarcadores on both ways out, normal and by exception.
    AtivaMarcadores(Editor);
    Editor->MostraMarcadores = true;
    struct Interno {
        QString nome;
        int inicio, fim;
        QString pai;
    };
    try {
        QTextCursor sel = doc->selecionaMarcador(Item->Codigo);
        const int ini = sel.selectionStart(), fim = sel.selectionEnd();
        QString paiDoItem;
        // The bookmarks inside the block travel with it: they are kept by offset and laid again.
        QList<Interno> internos;
        const QList<Marcador> todos = doc->marcadores();
        // Grows as nested bookmarks are found, so deeper levels are caught too, provided that
        // marcadores() lists a parent before its children.
        QStringList dentro{Item->Codigo};
        for (const Marcador& m : todos) {
            if (m.nome == Item->Codigo) paiDoItem = m.pai;
            if (m.nome != Item->Codigo && dentro.contains(m.pai)) {
                dentro.append(m.nome);
                // Kept relative to the block's start: in a block at 100, a bookmark from 110 to
                // 140 is stored as 10 to 40 and returns as 510 to 540 if the block lands at 500.
                internos.append({m.nome, m.inicio - ini, m.fim - ini, m.pai});
            }
        }
        // The block is composed aside first, so that it can be laid again where it goes.
        DocumentoRico copia;
        TEditorLaudo editorCopia(&copia);
        editorCopia.InsereTrecho(doc->corpo(), ini, fim);
        // The bookmarks go before the text does, so that none stays behind at the cut and their
        // names are free to be inserted again.
        for (const Interno& i : internos) doc->removeMarcador(i.nome);
        doc->removeMarcador(Item->Codigo);
        sel.removeSelectedText();

        // Must be worked out after the cut, which shifts all that followed the block: once 150
        // characters are removed at 100, an item that began at 400 begins at 250. Passing the item
        // itself as Seguinte finds no bookmark by now and falls to the next choice.
        int destino = -1;
        if (Seguinte && doc->existeMarcador(Seguinte->Codigo))
            destino = doc->selecionaMarcador(Seguinte->Codigo).selectionStart();
        else if (doc->existeMarcador(MarcadorDoLaudo))
            destino = doc->selecionaMarcador(MarcadorDoLaudo).selectionEnd();
        else
            destino = doc->corpo()->characterCount() - 1;
        // The block goes back inside the bookmark that held it and outside the items beside it; its own
        // bookmarks are laid again over the text put back.
        doc->defineMarcadorAtivo(paiDoItem);
        Editor->Cursor().setPosition(destino);
        // A QTextDocument counts its final paragraph separator as a character, even when empty; it
        // is not part of the block.
        const int tamanho = copia.corpo()->characterCount() - 1;
        Editor->InsereTrecho(copia.corpo(), 0, tamanho);
        // The insertion leaves the cursor after the new text, so the start is found by going back
        // its length.
        const int novoIni = Editor->Cursor().position() - tamanho;
        doc->insereMarcadorEm(Item->Codigo, novoIni, novoIni + tamanho, paiDoItem);
        // The item's own bookmark is laid first and the inner ones in their former order, so each
        // parent exists before its children.
        for (const Interno& i : internos) doc->insereMarcadorEm(i.nome, novoIni + i.inicio, novoIni + i.fim, i.pai);
        Editor->VaiParaMarcador(Item->Codigo);
    } catch (...) {
        Editor->MostraMarcadores = mostrava;
        DesativaMarcadores(Editor);
        throw;
    }
    DesativaMarcadores(Editor);
    Editor->MostraMarcadores = mostrava;
}

// Gives the estimate statistic to every item of the context. Only items that answer true, those
// whose figures depend on it, save their settings; null entries in the list are skipped.
void DefineEstimativaNosItens(const tContextoDosItens& Contexto, int Estimativa) {
    for (tItemLaudo* item : Contexto.TodosOsItens)
        if (item && item->DefineEstimativaDoItem(Estimativa)) item->GravaConfiguracoes();
}

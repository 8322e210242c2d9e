/*
 * Holds the state and rules of a data grid: which field a column shows, how the field looks, and
 * what keys and typed text do to the current record. CriaAtributos must run once the columns are
 * known, because AplicaCamposDosPaineis and the Define methods change only attributes that already
 * exist. For display, a column leads to a field name, the name to a value in the data set, and the
 * field's display kind decides how the value becomes text. Edits go the other way, through the
 * data set's DefineValor and DefineTexto. Marked records and the current column are kept here,
 * while the current record belongs to the data set.
 */
#include "database_processor/core/TDBPlanilhaDados.h"

#include "base/core/Conversoes.h"
#include "base/core/Cores.h"
#include "database_model/core/CamposDosPaineis.h"
#include "database_model/core/T_DBF.h"
#include "database_processor/core/AreaDeTransferenciaDoKRQ.h"
#include "database_processor/core/FichasDoKRQ.h"
#include "platform/richtext/Rtf.h"

#include <algorithm>
#include <cmath>

namespace {

// Key of the attribute map. Upper case makes the lookup ignore case, as IndiceDoCampo does for the
// columns.
QString chave(const QString& campo) { return campo.toUpper(); }

bool ehNumerico(const TCampoParadox* c) {
    if (!c) return false;
    switch (c->Tipo) {
    case TTipoCampoParadox::Curto:
    case TTipoCampoParadox::Longo:
    case TTipoCampoParadox::Moeda:
    case TTipoCampoParadox::Numero:
    case TTipoCampoParadox::AutoIncremento: return true;
    default: return false;
    }
}

// A column that is not in the table counts as read-only, so callers can pass the lookup's result
// on without a null test of their own.
bool somenteLeitura(const TCampoParadox* c) { return !c || c->Tipo == TTipoCampoParadox::AutoIncremento; }

} // namespace

// Packs the colour with red in the lowest byte, adjusts it and unpacks it the same way: 30 8C C6
// in hexadecimal travels as C68C30. The transparency of the colour is not carried over.
QColor AjustaLuminosidadeDaCor(const QColor& cor, int percentual) {
    const TCor c = AjustaLuminosidade(TCor(cor.red() | (cor.green() << 8) | (cor.blue() << 16)), percentual);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

int TipoDeExibicaoDoCampo(const TCampoDoPainel& campo) {
    switch (campo.Estrutura.TipoEstrutura) {
    case TEstruturaDoCampo::teTexto: return teTexto;
    case TEstruturaDoCampo::teMemo: return teMemo;
    case TEstruturaDoCampo::teInteiro: return teInteiro;
    case TEstruturaDoCampo::teReal: return teReal;
    case TEstruturaDoCampo::teData: return teData;
    case TEstruturaDoCampo::teTabela: return teTabelaDeOpcoes;
    case TEstruturaDoCampo::teCaixaSelecao: return teCaixaDeSelecao;
    case TEstruturaDoCampo::teEquacao: return teEquacao;
    default: return teSemAtributos;
    }
}

// Gives what follows the first line break of a title, or the whole title when it has none. A break
// may be CR, LF or the pair: "A\r\nB" gives "B".
QString LegendaDaCaixa(const QString& titulo) {
    const qsizetype cr = titulo.indexOf(QLatin1Char('\r'));
    const qsizetype lf = titulo.indexOf(QLatin1Char('\n'));
    if (cr < 0 && lf < 0) return titulo;
    // Takes whichever break comes first; a search that found nothing is -1 and must be kept out of
    // the minimum.
    qsizetype i = cr < 0 ? lf : (lf < 0 ? cr : std::min(cr, lf));
    // Steps over the second half of a CR LF pair, which would otherwise begin the caption.
    if (titulo[i] == QLatin1Char('\r') && i + 1 < titulo.size() && titulo[i + 1] == QLatin1Char('\n')) ++i;
    return titulo.mid(i + 1);
}

// Places the check mark's area inside a cell, leaving room for the caption when it fits. A cell of
// 100 by 20 at the origin with a caption 40 wide has w = 101 and h = 17; 101 is more than 65, so
// the area starts at 2 + 36 / 2 = 20 and is 21 wide and 16 high.
QRect RetanguloDaMarca(const QRect& celula, int larguraDaLegenda) {
    const QRect dentro = celula.adjusted(2, 2, -2, -2);
    const int w = celula.width() + 1;
    const int h = dentro.height() + 1;
    if (w > larguraDaLegenda + h + 8)
        return QRect(dentro.left() + (w - h - larguraDaLegenda - 8) / 2, dentro.top(), h + 4, dentro.height());
    // Without room for the caption the area sits at the cell's left edge: in a cell 60 wide, 61 is
    // not more than 65, so it starts at 2 and is 23 wide.
    return QRect(dentro.left(), dentro.top(), h + 6, dentro.height());
}

// The sensitive part is a square as wide as the area is high, ending 4 pixels before its right
// edge. For an area starting at 20, 21 wide and 16 high, clicks with x from 22 to 37 count. The
// height of the click is not looked at.
bool CliqueNaMarca(const QRect& marca, int x) {
    const int direita = marca.left() + marca.width();
    return x > direita - 4 - marca.height() && x <= direita - 4;
}

// What a typed character does to a check box: 2 toggles it, 1 ticks it, 0 clears it and -1 means
// the character is not for it. CaractereNaCaixaAtual acts on these codes.
int CaractereNaCaixa(QChar c) {
    switch (c.unicode()) {
    case ' ': return 2;
    case '+':
    case 'X':
    case 'x': return 1;
    case '-':
    case '.': return 0;
    default: return -1;
    }
}

// The box is ticked by the text TRUE in any case of letters; an empty column gives an empty text
// and so reads as unticked.
bool CaixaMarcada(const QVariant& valor) {
    return TDBPlanilhaDados::TextoDoCampo(valor).compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
}

TDBPlanilhaDados::TDBPlanilhaDados() {
    // Takes the font as it is now; a later change of Font does not reach the index column.
    FonteIndices = Font;
    FixedColor = QColor(0xF0, 0xF0, 0xF0);
    Color = Qt::white;
    CorSelecao = QColor(0x30, 0x8C, 0xC6);
}

// An index outside the columns gives an empty name instead of failing, so callers may pass a
// current column that no longer exists.
QString TDBPlanilhaDados::CampoDaColuna(int coluna) const {
    return coluna >= 0 && coluna < colunas_.size() ? colunas_[coluna] : QString();
}

int TDBPlanilhaDados::IndiceDoCampo(const QString& campo) const {
    for (int i = 0; i < colunas_.size(); ++i)
        if (colunas_[i].compare(campo, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Counts the columns whose field the data set knows; a column left over from another table does
// not count.
int TDBPlanilhaDados::CamposVisiveis() const {
    if (!conjunto_) return 0;
    return static_cast<int>(std::count_if(colunas_.begin(), colunas_.end(),
                                          [&](const QString& c) { return conjunto_->IndiceDoCampo(c) >= 0; }));
}

void TDBPlanilhaDados::DefineColunaAtual(int coluna) {
    if (coluna >= 0 && coluna < NumeroDeColunas()) colunaAtual_ = coluna;
}

// Makes the attributes anew from the grid's present fonts and colours, dropping whatever was set
// before. Pointers obtained from AtributosDoCampo are invalid after this call. Panel titles, kinds
// and options have to be applied again afterwards.
void TDBPlanilhaDados::CriaAtributos() {
    atributos_.clear();
    for (const QString& campo : colunas_) {
        auto a = std::make_unique<tDBFieldAttributes>();
        a->Campo = campo;
        a->FonteTitulo = TitleFont;
        a->FonteDados = Font;
        a->Titulo = campo;
        a->CorTitulo = FixedColor;
        a->CorDados = Color;
        a->AlinhamentoTitulo = alCentro;
        // Without a data set no column can be recognised as numeric, so all of them start aligned
        // to the left.
        a->Alinhamento = conjunto_ && ehNumerico(conjunto_->Campo(campo)) ? alDireita : alEsquerda;
        atributos_[chave(campo)] = std::move(a);
    }
}

// Copies title, kind, formats, comment and options from the panels to the columns with the same
// field name. Fields without a column are skipped, and when two panels name the same field the
// later one wins. Fonts, colours and alignment are not touched.
void TDBPlanilhaDados::AplicaCamposDosPaineis(const std::vector<TCampoDoPainel>& campos) {
    for (const TCampoDoPainel& c : campos) {
        tDBFieldAttributes* a = AtributosDoCampo(c.Nome);
        if (!a) continue;
        a->Titulo = c.Titulo;
        a->Tipo = TipoDeExibicaoDoCampo(c);
        // An equation's result keeps two decimals, whatever the panel's read-only edit shows (up to ten decimals,
        // a new equation's edit has them all), so the column stays as narrow as the value and the widths measured
        // for it; its thousands points are the field's, as the record sheet shows them.
        a->PontosMilhar = c.Estrutura.PontosMilhar;
        if (a->Tipo == teReal) a->CasasDecimais = c.Estrutura.CasasDecimais;
        a->FormatoData = c.Estrutura.TipoData;
        a->Comentario = c.Comentario;
        // Cleared whatever the kind, so that a field that is no longer an option table does not
        // keep an old list.
        a->Opcoes.clear();
        // Options the block carries; a field whose options come from the value-table store gets them from the
        // caller (DefineOpcoesDoCampo).
        if (a->Tipo == teTabelaDeOpcoes)
            for (const tItemTabelado& o : c.Opcoes) a->Opcoes.append(o.Texto);
    }
}

// The map owns the attributes; the pointer is null for an unknown field and must not be kept
// across CriaAtributos.
tDBFieldAttributes* TDBPlanilhaDados::AtributosDoCampo(const QString& campo) {
    const auto it = atributos_.find(chave(campo));
    return it == atributos_.end() ? nullptr : it->second.get();
}

const tDBFieldAttributes* TDBPlanilhaDados::AtributosDoCampo(const QString& campo) const {
    const auto it = atributos_.find(chave(campo));
    return it == atributos_.end() ? nullptr : it->second.get();
}

int TDBPlanilhaDados::TipoDoCampo(const QString& campo) const {
    const auto* a = AtributosDoCampo(campo);
    return a ? a->Tipo : teSemAtributos;
}

QString TDBPlanilhaDados::TituloDoCampo(const QString& campo) const {
    const auto* a = AtributosDoCampo(campo);
    return a ? a->Titulo : campo;
}

QString TDBPlanilhaDados::TituloPorIndice(int coluna) const {
    const QString campo = CampoDaColuna(coluna);
    return campo.isEmpty() ? QString() : TituloDoCampo(campo);
}

QString TDBPlanilhaDados::ComentarioDoCampo(const QString& campo) const {
    const auto* a = AtributosDoCampo(campo);
    return a ? a->Comentario : QString();
}

uint8_t TDBPlanilhaDados::AlinhamentoDoCampo(const QString& campo) const {
    if (const auto* a = AtributosDoCampo(campo)) return a->Alinhamento;
    // Same default as CriaAtributos gives, for a field that has no attributes.
    return conjunto_ && ehNumerico(conjunto_->Campo(campo)) ? alDireita : alEsquerda;
}

bool TDBPlanilhaDados::PontosMilharDoCampo(const QString& campo) const {
    const auto* a = AtributosDoCampo(campo);
    return a && a->PontosMilhar;
}

int TDBPlanilhaDados::CasasDecimaisDoCampo(const QString& campo) const {
    const auto* a = AtributosDoCampo(campo);
    return a ? a->CasasDecimais : 2;
}

// A real field gives its decimals to the conversion of typed text. An equation also shows decimals
// but gives -1 here, as do the other kinds.
int TDBPlanilhaDados::CasasGuardadasDoCampo(const QString& campo) const {
    return TipoDoCampo(campo) == teReal ? CasasDecimaisDoCampo(campo) : -1;
}

uint8_t TDBPlanilhaDados::FormatoDataDoCampo(const QString& campo) const {
    const auto* a = AtributosDoCampo(campo);
    return a ? a->FormatoData : 0;
}

QString TDBPlanilhaDados::MascaraDoCampo(const QString& campo) const {
    const auto* a = AtributosDoCampo(campo);
    return a ? a->Mascara : QString();
}

QStringList TDBPlanilhaDados::OpcoesDoCampo(const QString& campo) const {
    const auto* a = AtributosDoCampo(campo);
    return a ? a->Opcoes : QStringList();
}

// Tells a stored text that is not one of the field's options. The comparison respects case: with
// the options "Sim" and "Outro", the text "sim" is reported. An empty text or an empty list is
// not.
bool TDBPlanilhaDados::TextoSemOpcao(const QString& campo, const QVariant& valor) const {
    const auto* a = AtributosDoCampo(campo);
    if (!a || a->Tipo != teTabelaDeOpcoes || a->Opcoes.isEmpty()) return false;
    const QString texto = valor.toString();
    return !texto.isEmpty() && !a->Opcoes.contains(texto);
}

// The field's own font counts only while the special format is on. Turning it off leaves the
// attributes in place, so turning it on again brings them back; the three methods below follow the
// same rule.
TFonteDaGrade TDBPlanilhaDados::FonteDoTituloDoCampo(const QString& campo) const {
    const auto* a = AtributosDoCampo(campo);
    return UsarFormatoEspecial && a ? a->FonteTitulo : TitleFont;
}

TFonteDaGrade TDBPlanilhaDados::FonteDeDadosDoCampo(const QString& campo) const {
    const auto* a = AtributosDoCampo(campo);
    return UsarFormatoEspecial && a ? a->FonteDados : Font;
}

QColor TDBPlanilhaDados::CorDoTituloDoCampo(const QString& campo) const {
    const auto* a = AtributosDoCampo(campo);
    return UsarFormatoEspecial && a ? a->CorTitulo : FixedColor;
}

QColor TDBPlanilhaDados::CorDoCampo(const QString& campo) const {
    const auto* a = AtributosDoCampo(campo);
    return UsarFormatoEspecial && a ? a->CorDados : Color;
}

// The record-number column has its own font and takes the title colour as its background, so that
// it looks like a fixed column.
TFonteDaGrade TDBPlanilhaDados::FonteDaCelula(const QString& campo) const {
    return campo.compare(ColunaRegNum, Qt::CaseInsensitive) == 0 ? FonteIndices : FonteDeDadosDoCampo(campo);
}

QColor TDBPlanilhaDados::FundoDaCelula(const QString& campo) const {
    return campo.compare(ColunaRegNum, Qt::CaseInsensitive) == 0 ? CorDoTituloDoCampo(campo) : CorDoCampo(campo);
}

// This and the setters below ignore a field without attributes, so a setting made before
// CriaAtributos is lost.
void TDBPlanilhaDados::DefineTipoDoCampo(const QString& campo, int tipo) {
    if (auto* a = AtributosDoCampo(campo)) a->Tipo = tipo;
}
void TDBPlanilhaDados::DefineTituloDoCampo(const QString& campo, const QString& titulo) {
    if (auto* a = AtributosDoCampo(campo)) a->Titulo = titulo;
}
void TDBPlanilhaDados::DefineComentarioDoCampo(const QString& campo, const QString& comentario) {
    if (auto* a = AtributosDoCampo(campo)) a->Comentario = comentario;
}
void TDBPlanilhaDados::DefineMascaraDoCampo(const QString& campo, const QString& mascara) {
    if (auto* a = AtributosDoCampo(campo)) a->Mascara = mascara;
}
void TDBPlanilhaDados::DefineAlinhamentoDoCampo(const QString& campo, uint8_t alinhamento) {
    if (auto* a = AtributosDoCampo(campo)) a->Alinhamento = alinhamento;
}
void TDBPlanilhaDados::DefineFonteDoTituloDoCampo(const QString& campo, const TFonteDaGrade& fonte) {
    if (auto* a = AtributosDoCampo(campo)) a->FonteTitulo = fonte;
}
void TDBPlanilhaDados::DefineFonteDeDadosDoCampo(const QString& campo, const TFonteDaGrade& fonte) {
    if (auto* a = AtributosDoCampo(campo)) a->FonteDados = fonte;
}
void TDBPlanilhaDados::DefineCorDoTituloDoCampo(const QString& campo, const QColor& cor) {
    if (auto* a = AtributosDoCampo(campo)) a->CorTitulo = cor;
}
void TDBPlanilhaDados::DefineCorDoCampo(const QString& campo, const QColor& cor) {
    if (auto* a = AtributosDoCampo(campo)) a->CorDados = cor;
}
void TDBPlanilhaDados::DefinePontosMilharDoCampo(const QString& campo, bool sim) {
    if (auto* a = AtributosDoCampo(campo)) a->PontosMilhar = sim;
}
void TDBPlanilhaDados::DefineCasasDecimaisDoCampo(const QString& campo, int casas) {
    if (auto* a = AtributosDoCampo(campo)) a->CasasDecimais = casas;
}
void TDBPlanilhaDados::DefineFormatoDataDoCampo(const QString& campo, uint8_t formato) {
    if (auto* a = AtributosDoCampo(campo)) a->FormatoData = formato;
}

// Replaces the option list of a column that is an option table. The old list is cleared before the
// kind is tested, so a field of another kind ends up with none and the answer is false. The
// field's kind must therefore be set first.
bool TDBPlanilhaDados::DefineOpcoesDoCampo(const QString& campo, const QStringList& opcoes) {
    tDBFieldAttributes* a = AtributosDoCampo(campo);
    if (!a) return false;
    a->Opcoes.clear();
    if (IndiceDoCampo(campo) < 0 || a->Tipo != teTabelaDeOpcoes) return false;
    a->Opcoes = opcoes;
    return true;
}

// The plain text of a value, without the field's formats. Reals have a conversion of their own; an
// empty value gives an empty text.
QString TDBPlanilhaDados::TextoDoCampo(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return {};
    if (valor.typeId() == QMetaType::Double) return RealParaTextoGeral(valor.toDouble());
    return ValorComoTexto(valor);
}

// The text a cell shows, formatted by the field's display kind. A value that does not fit that
// kind gives an empty text, not an error, and the selection column shows no text at all.
QString TDBPlanilhaDados::TextoDaCelula(const QString& campo, const QVariant& valor) const {
    if (campo.compare(ColunaSelecionado, Qt::CaseInsensitive) == 0) return {};
    if (!valor.isValid() || valor.isNull()) return {};
    bool ok = false;
    switch (TipoDoCampo(campo)) {
    case teInteiro: {
        const qlonglong v =
            valor.typeId() == QMetaType::QString ? valor.toString().toLongLong(&ok) : valor.toLongLong(&ok);
        // The range is tested before the value is narrowed to int: 3000000000 gives an empty cell
        // instead of a wrapped number.
        if (!ok || v < INT32_MIN || v > INT32_MAX) return {};
        return InteiroParaTexto(static_cast<int>(v), PontosMilharDoCampo(campo));
    }
    case teReal:
    case teEquacao: {
        const double v = valor.toDouble(&ok);
        // Infinity and not-a-number convert without an error, so they need a test of their own.
        if (!ok || !std::isfinite(v)) return {};
        return RealParaTexto(PontosMilharDoCampo(campo), CasasDecimaisDoCampo(campo), v);
    }
    case teData: {
        // Only a real date value is formatted; a text that looks like a date is not interpreted
        // and the cell stays empty.
        if (valor.typeId() != QMetaType::QDate || !valor.toDate().isValid()) return {};
        return DataParaTexto(static_cast<tTipoData>(FormatoDataDoCampo(campo)), QDateParaData(valor.toDate()));
    }
    default: return TextoDoCampo(valor);
    }
}

QString TDBPlanilhaDados::TextoDaCelula(int coluna, int linha) const {
    if (!conjunto_) return {};
    const QString campo = CampoDaColuna(coluna);
    return TextoDaCelula(campo, conjunto_->Valor(linha, campo));
}

// Rows count from 0, so the first is plain and the second shaded. A contrast of 100 means no
// stripes.
bool TDBPlanilhaDados::LinhaEscura(int linha) const { return ContrasteZebrado != 100 && linha % 2 == 1; }

QColor TDBPlanilhaDados::FundoDaLinha(const QColor& fundo, int linha) const {
    return LinhaEscura(linha) ? AjustaLuminosidadeDaCor(fundo, ContrasteZebrado) : fundo;
}

// Converts the typed text to the column's type and sets it in the current record. If the
// conversion fails the data set is not touched. Outer spaces are dropped first, and a real field
// also hands over its number of decimals.
bool TDBPlanilhaDados::DefineTextoDigitado(const QString& campo, const QString& texto) {
    const TCampoParadox* c = conjunto_ ? conjunto_->Campo(campo) : nullptr;
    QVariant v;
    if (!c || !ValorDeTextoParaCampo(*c, texto.trimmed(), v, CasasGuardadasDoCampo(campo))) return false;
    return conjunto_->DefineValor(c->Nome, v);
}

// Tries the same conversion into a value that is thrown away, so an editor can ask before anything
// changes.
bool TDBPlanilhaDados::TextoDigitadoValido(const QString& campo, const QString& texto) const {
    const TCampoParadox* c = conjunto_ ? conjunto_->Campo(campo) : nullptr;
    QVariant v;
    return c && ValorDeTextoParaCampo(*c, texto.trimmed(), v);
}

QString TDBPlanilhaDados::AvisoDeTextoRecusado(const QString& campo) const {
    const TCampoParadox* c = conjunto_ ? conjunto_->Campo(campo) : nullptr;
    // The cell's own editor shows a date whole, whatever the field's form.
    return c ? AvisoDeValorRecusado(TituloDoCampo(campo), *c, 0) : QString();
}

// Check boxes and equations have no text editor in the cell: AlternaCaixa and
// CaractereNaCaixaAtual change the first, and the second holds a result.
bool TDBPlanilhaDados::EditavelNoLugar(const QString& campo) const {
    if (!conjunto_ || somenteLeitura(conjunto_->Campo(campo))) return false;
    const int tipo = TipoDoCampo(campo);
    return tipo != teCaixaDeSelecao && tipo != teEquacao;
}

// Moves one column and wraps into the neighbouring record. With three columns, Tab on column 2
// goes to column 0 of the next record; on the last record it goes to column 0 of the same one.
// Going back mirrors this.
bool TDBPlanilhaDados::AvancaComTab(bool frente) {
    if (!conjunto_ || !conjunto_->Aberto() || colunas_.isEmpty()) return false;
    TConjuntoDeDados& c = *conjunto_;
    const int ultima = NumeroDeColunas() - 1;
    if (frente) {
        if (colunaAtual_ < ultima) {
            ++colunaAtual_;
            return true;
        }
        colunaAtual_ = 0;
        if (!c.NoFim()) c.Proximo();
        return true;
    }
    if (colunaAtual_ > 0) {
        --colunaAtual_;
        return true;
    }
    colunaAtual_ = ultima;
    if (!c.NoInicio()) c.Anterior();
    return true;
}

// Moves after Enter as MovimentoAutomatico says: 0 goes along the row like Tab, 1 goes down the
// column, and other values stay put and post the pending change. The result is false when there
// was nowhere to go, nothing to post, or the data set refused.
bool TDBPlanilhaDados::AvancaAposEnter(bool frente, QString* erro) {
    if (!conjunto_ || !conjunto_->Aberto() || colunas_.isEmpty()) return false;
    TConjuntoDeDados& c = *conjunto_;
    const int ultima = NumeroDeColunas() - 1;
    switch (MovimentoAutomatico) {
    case 0: return AvancaComTab(frente);
    case 1:
        if (frente) {
            if (!c.NoFim()) return c.Proximo();
            if (colunaAtual_ >= ultima) return false;
            // At the bottom of a column the walk continues at the top of the next one. The record
            // moves first, so a refused move leaves the column as it was.
            if (!c.Primeiro()) return false;
            ++colunaAtual_;
            return true;
        }
        if (!c.NoInicio()) return c.Anterior();
        if (colunaAtual_ <= 0) return false;
        // Backwards, the top of a column leads to the bottom of the previous one, again with the
        // record moving first.
        if (!c.Ultimo()) return false;
        --colunaAtual_;
        return true;
    default: return c.Alterando() && c.Grava(erro);
    }
}

// Empties the current cell by setting an invalid QVariant. Read-only columns and equation results
// are refused.
bool TDBPlanilhaDados::ApagaCampoAtual() {
    if (!conjunto_ || conjunto_->RegistroAtual() < 0) return false;
    const QString campo = CampoDaColuna(colunaAtual_);
    if (somenteLeitura(conjunto_->Campo(campo)) || TipoDoCampo(campo) == teEquacao) return false;
    return conjunto_->DefineValor(campo, QVariant());
}

// Whatever is not TRUE becomes TRUE, so an empty column goes to TRUE on the first toggle and to
// FALSE on the second.
bool TDBPlanilhaDados::AlternaCaixa(const QString& campo) {
    if (!conjunto_ || somenteLeitura(conjunto_->Campo(campo))) return false;
    const int linha = conjunto_->RegistroAtual();
    if (linha < 0) return false;
    const bool marcada = CaixaMarcada(conjunto_->Valor(linha, campo));
    return conjunto_->DefineTexto(campo, marcada ? QStringLiteral("FALSE") : QStringLiteral("TRUE"));
}

bool TDBPlanilhaDados::CaractereNaCaixaAtual(QChar ch) {
    if (!conjunto_ || conjunto_->RegistroAtual() < 0) return false;
    const QString campo = CampoDaColuna(colunaAtual_);
    if (TipoDoCampo(campo) != teCaixaDeSelecao || somenteLeitura(conjunto_->Campo(campo))) return false;
    switch (CaractereNaCaixa(ch)) {
    case 2: return AlternaCaixa(campo);
    case 1: return conjunto_->DefineTexto(campo, QStringLiteral("TRUE"));
    case 0: return conjunto_->DefineTexto(campo, QStringLiteral("FALSE"));
    // False tells the caller that the character was not used here.
    default: return false;
    }
}

void TDBPlanilhaDados::LimpaCampos(const std::vector<int>& colunas) {
    if (!conjunto_ || conjunto_->RegistroAtual() < 0) return;
    // The record goes into edit once, before the loop. Read-only columns in the list are passed
    // over and the rest are emptied.
    conjunto_->Edita();
    for (int coluna : colunas) {
        const QString campo = CampoDaColuna(coluna);
        if (!somenteLeitura(conjunto_->Campo(campo))) conjunto_->DefineValor(campo, QVariant());
    }
}

// The cell source, when there is one and it answers, decides the text. Otherwise the stored value
// is copied without the field's formats, so a number comes without the thousands points the cell
// may show.
QString TDBPlanilhaDados::TextoParaCopia() const {
    QString texto;
    const int linha = conjunto_ ? conjunto_->RegistroAtual() : -1;
    if (fonteDasCelulas_ && fonteDasCelulas_->TextoDaCelula(colunaAtual_, linha, texto)) return texto;
    const QString campo = CampoDaColuna(colunaAtual_);
    return conjunto_ ? TextoDoCampo(conjunto_->Valor(linha, campo)) : QString();
}

// Asks the cell source for the look of the cell and falls back to the grid's own font and colour,
// centred.
TAtributosDaCelula TDBPlanilhaDados::atributosDaCelula(int coluna, int linha) const {
    TAtributosDaCelula a;
    if (fonteDasCelulas_ && fonteDasCelulas_->AtributosDaCelula(coluna, linha, a)) return a;
    a.Fonte = Font;
    a.Fundo = Color;
    a.Alinhamento = alCentro;
    return a;
}

// Builds one RTF table row from the columns primeira to ultima of the current record. The cells
// are gathered first, then their fonts and colours, and only then is the text written, because RTF
// wants its tables ahead of the content that points into them.
QByteArray TDBPlanilhaDados::CelulaComoRTF(int primeira, int ultima, const std::vector<int>& largurasEmPixels,
                                           int alturaEmPixels, int larguraDaLinhaDaGrade, int pixelsPorPolegada) const {
    const int linha = conjunto_ ? conjunto_->RegistroAtual() : -1;
    const int ppp = pixelsPorPolegada > 0 ? pixelsPorPolegada : 96;
    // A twip is 1/1440 of an inch: at 96 pixels per inch, 100 pixels give 1500. The product is
    // made in 64 bits so that large sizes do not overflow.
    const auto twips = [&](int px) { return QByteArray::number(static_cast<qint64>(px) * 1440 / ppp); };
    const auto num = [](qint64 n) { return QByteArray::number(n); };

    struct Celula {
        TAtributosDaCelula a;
        QString texto;
        int largura = 0;
    };
    std::vector<Celula> celulas;
    for (int c = primeira; c <= ultima; ++c) {
        Celula cel;
        cel.a = atributosDaCelula(c, linha);
        if (!fonteDasCelulas_ || !fonteDasCelulas_->TextoDaCelula(c, linha, cel.texto))
            cel.texto = conjunto_ ? TextoDoCampo(conjunto_->Valor(linha, CampoDaColuna(c))) : QString();
        // Widths are indexed by the grid's column number, not by the place within the copied
        // range; a missing width counts as 0.
        cel.largura = c >= 0 && c < static_cast<int>(largurasEmPixels.size()) ? largurasEmPixels[size_t(c)] : 0;
        celulas.push_back(cel);
    }

    std::vector<QColor> cores{Qt::black, QColor(0x80, 0x80, 0x80), Color, FixedColor};
    // Finds a colour's number in the table and adds the colour if it is new. Black is seeded first
    // and so has number 1.
    const auto indiceDaCor = [&](const QColor& cor) {
        const QRgb rgb = cor.rgb();
        for (size_t i = 0; i < cores.size(); ++i)
            if (cores[i].rgb() == rgb) return static_cast<int>(i) + 1; // 0 is the automatic colour
        cores.push_back(cor);
        return static_cast<int>(cores.size());
    };
    QStringList fontes;
    // This pass enters the fonts and colours of all cells before the tables are written. The later
    // calls of indiceDaCor then only look numbers up; a colour added after the table was written
    // would have a number with no entry.
    for (const Celula& cel : celulas) {
        indiceDaCor(cel.a.Fonte.Cor);
        indiceDaCor(cel.a.Fundo);
        if (!fontes.contains(cel.a.Fonte.Fonte.family())) fontes.append(cel.a.Fonte.Fonte.family());
    }

    QList<QByteArray> l;
    l << "{\\rtf1\\ansi\\deff0"
      << "{\\fonttbl";
    for (int i = 0; i < fontes.size(); ++i) l << "{\\f" + num(i) + "\\fnil \\fprq0 " + EscapaTextoRtf(fontes[i]) + ";}";
    // The semicolon right after the keyword is the empty entry 0, the automatic colour, which is
    // why the listed colours start at 1.
    l << "}"
      << "{\\colortbl;";
    for (const QColor& c : cores)
        l << "\\red" + num(c.red()) + "\\green" + num(c.green()) + "\\blue" + num(c.blue()) + ";";
    l << "}"
      << "{\\info{\\author K.R.Q. Vivo}}";
    l << "\\trowd \\trgaph60\\trqc";
    const QByteArray borda = "\\brdrs\\brdrw" + twips(larguraDaLinhaDaGrade) + "\\brdrcf" + num(indiceDaCor(Qt::black));
    int direita = 0;
    for (const Celula& cel : celulas) {
        // RTF gives a cell by its right edge, not its width, so the widths add up: cells of 100
        // and 50 pixels end at 1500 and 2250 twips at 96 pixels per inch. Converting the sum keeps
        // rounding errors from piling up.
        direita += cel.largura;
        l << "\\clvertalc\\clbrdrt" + borda + "\\clbrdrl" + borda + "\\clbrdrb" + borda + "\\clbrdrr" + borda +
                 "\\clcbpat" + num(indiceDaCor(cel.a.Fundo)) + "\\cellx" + twips(direita);
    }
    l << "\\intbl\\trrh" + twips(alturaEmPixels);
    for (const Celula& cel : celulas) {
        const QFont& f = cel.a.Fonte.Fonte;
        const QByteArray alinhamento = cel.a.Alinhamento == alDireita  ? "\\qr"
                                       : cel.a.Alinhamento == alCentro ? "\\qc"
                                                                       : "\\ql";
        // A QFont sized in pixels reports -1 points, so 8 is used instead. RTF counts font sizes
        // in half points: 8 points are written as 16.
        const int pontos = f.pointSize() > 0 ? f.pointSize() : 8;
        l << "\\f" + num(fontes.indexOf(f.family())) + alinhamento + (f.bold() ? "\\b" : "\\b0") +
                 (f.italic() ? "\\i" : "\\i0") + (f.underline() ? "\\ul" : "\\ul0") +
                 (f.strikeOut() ? "\\strike" : "") + "\\fs" + num(2 * pontos) + "\\cf" +
                 num(indiceDaCor(cel.a.Fonte.Cor)) + " " + EscapaTextoRtf(cel.texto) + "\\intbl\\cell";
    }
    l << "\\intbl\\row"
      << "}";
    return l.join("\r\n");
}

// Editing and inserting take precedence over the mark, so a marked record being edited gets image
// 1. The current record otherwise gets 4 if marked or 0 if not; any other row gets 3 if marked or
// -1 for no image.
int ImagemDoIndicadorDaLinha(bool atual, bool marcada, TConjuntoDeDados::TEstado estado) {
    if (atual && estado == TConjuntoDeDados::Edicao) return 1;
    if (atual && estado == TConjuntoDeDados::Insercao) return 2;
    if (atual) return marcada ? 4 : 0;
    return marcada ? 3 : -1;
}

// Marks are kept by the record's entry in Posicoes, not by its row, so they stay with the record
// when a sort moves it to another row.
bool TDBPlanilhaDados::RegistroMarcado(int linha) const {
    if (!SelecaoMultipla || !conjunto_ || linha < 0 || linha >= int(conjunto_->Posicoes().size())) return false;
    return marcados_.count(conjunto_->Posicoes()[size_t(linha)]) > 0;
}

void TDBPlanilhaDados::AlternaMarca(int linha) {
    if (!SelecaoMultipla || !conjunto_ || linha < 0 || linha >= int(conjunto_->Posicoes().size())) return;
    const int posicao = conjunto_->Posicoes()[size_t(linha)];
    // Erasing returns how many entries were removed; 0 means the record was not marked, and it is
    // marked now.
    if (!marcados_.erase(posicao)) marcados_.insert(posicao);
}

// Panels of one data-entry control (text, integer, real, equation, date, memo) and the comment panel.
#include "base/ui/Edits.h"
#include "database_model/core/ContextoDosBancos.h"
#include "database_model/core/T_DBF.h"
#include "database_model/ui/Zq_ctrl.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace {
// Rounds to the nearest integer, halves to the even one.
int arredondaPar(double v) { return int(std::nearbyint(v)); }
} // namespace

// ---- TPainelEdit

TPainelEdit::TPainelEdit(IDonoDosPaineis* dono, int tipo, QWidget* pai) : TPainel(dono, pai) {
    // The type goes both to the panel and to the TInput built below. The widget held in
    // Entrada()->Edit is what the subclasses then tag, cast and restyle.
    DefineTipo(int16_t(tipo));
    entrada_ = new TInput(dono, tipo, this);
    DefineMensagemEdicao(msgEditaCampo);
}

TPainelEdit::~TPainelEdit() = default;

// The setting lives in the edit widget and the panel has no copy of its own. An edit that is
// neither real nor integer answers false.
bool TPainelEdit::PontosMilhar() const {
    if (auto* r = qobject_cast<tEdit_Real*>(Entrada()->Edit)) return r->PontosDeMilhar();
    if (auto* i = qobject_cast<TEditInteiro*>(Entrada()->Edit)) return i->PontosDeMilhar();
    return false;
}

// Accepts any panel. The cast gives null for a null pointer or for another kind of panel, and the
// answer is then false.
bool UsaPontosMilhar(const TPainel* painel) {
    auto* e = qobject_cast<const TPainelEdit*>(painel);
    return e && e->PontosMilhar();
}

QWidget* TPainelEdit::PrimeiroControleDeDados() const { return Entrada()->Edit; }

// A plain edit describes a text field whose size is the input's maximum length. The numeric and
// date panels build their own description and leave Tamanho at its default.
TEstruturaDoCampo TPainelEdit::estrutura() const {
    TEstruturaDoCampo e;
    e.TipoEstrutura = TEstruturaDoCampo::teTexto;
    e.Tamanho = Entrada()->TamanhoMaximo();
    return e;
}

// Appends one field and does not clear the vector, so several panels can be gathered into one
// list.
void TPainelEdit::ListaCampos(std::vector<TCampoDoPainel>& campos) const {
    campos.push_back({Titulo()->text(), NomeNoDBF(), estrutura()});
    // The expression is not part of estrutura(), so it is added here to the entry just pushed.
    if (auto* e = qobject_cast<const TPainelEquacao*>(this)) campos.back().Equacao = e->Equacao();
}

void TPainelEdit::AjustaComponentes() {
    TPainel::AjustaComponentes();
    const auto& M = Margens();
    QWidget* e = Entrada()->Edit;
    // The taller of title and edit sets the panel height, and the frame below takes back all but
    // the inner margins. With a title of 17, an edit of 24, an outer margin of 2 and an inner one
    // of 3, the panel is 24 + 4 + 6 + 6 = 40 high and the frame 40 - 4 - 6 = 30.
    const int altura = std::max(Titulo()->height(), e->height()) + 2 * M[mgTopoBase] + 2 * M[mgInterna] + 6;
    resize(width(), altura);
    Moldura()->resize(Moldura()->width(), altura - 2 * M[mgTopoBase] - 6);
    e->setGeometry(Moldura()->x() + M[mgInterna] + 1, Moldura()->y() + M[mgInterna] + 2,
                   Moldura()->width() - 2 * M[mgInterna] - 2, e->height());
    mostraPainel();
}

void TPainelEdit::FocaEntrada(int) { Entrada()->Edit->setFocus(); }

void TPainelEdit::DadosDoControlParaLista(TEscritorDoBloco& b) const { Entrada()->DadosDoControlParaLista(b); }
void TPainelEdit::DadosDaListaParaControl(TLeitorDoBloco& b) { Entrada()->DadosDaListaParaControl(b); }

void TPainelEdit::CopiaFontesDe(TPainel* modelo) {
    TPainel::CopiaFontesDe(modelo);
    // The font comes from the model's first data control, whatever kind of panel the model is.
    // Without a model, or with one that has no such control, the edit keeps its font.
    if (QWidget* c = modelo ? modelo->PrimeiroControleDeDados() : nullptr)
        AplicaFonteAoControle(Entrada()->Edit, FonteDoControle(c));
}

// ---- integer, real, equation

TPainelEditInteiro::TPainelEditInteiro(IDonoDosPaineis* dono, int tipo, QWidget* pai) : TPainelEdit(dono, tipo, pai) {
    // Base constructors run first, so in a real or equation panel this tag is replaced by the one
    // the derived constructor sets. The last tag is the one that stays.
    DefineTag(Entrada()->Edit, tpInteiro);
}

// The edit may be a real one, since the real panel derives from this class, so both kinds are
// tried. The message goes out even when neither matches.
void TPainelEditInteiro::SetPontosMilhar(bool p) {
    if (auto* r = qobject_cast<tEdit_Real*>(Entrada()->Edit))
        r->DefinePontosDeMilhar(p);
    else if (auto* i = qobject_cast<TEditInteiro*>(Entrada()->Edit))
        i->DefinePontosDeMilhar(p);
    Avisa(msgPainelMudou);
}

TEstruturaDoCampo TPainelEditInteiro::estrutura() const {
    TEstruturaDoCampo e;
    e.TipoEstrutura = TEstruturaDoCampo::teInteiro;
    e.PontosMilhar = PontosMilhar();
    return e;
}

void TPainelEditInteiro::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    TPainelEdit::DadosDoControlParaLista(b);
    // Follows the lines the input writes itself. The reader takes values by position, so a line
    // added or moved here needs the same change in DadosDaListaParaControl.
    b.Linha(QStringLiteral("PTOS_MILHAR"), 1, BooleanoParaTexto(PontosMilhar()));
}

void TPainelEditInteiro::DadosDaListaParaControl(TLeitorDoBloco& b) {
    TPainelEdit::DadosDaListaParaControl(b);
    SetPontosMilhar(b.Booleano());
}

TPainelEditReal::TPainelEditReal(IDonoDosPaineis* dono, int tipo, QWidget* pai) : TPainelEditInteiro(dono, tipo, pai) {
    DefineTag(Entrada()->Edit, tpReal);
}

// Read from the edit each time; an edit that is not a real one counts as having 0 decimals.
int TPainelEditReal::CasasDecimais() const {
    auto* r = qobject_cast<tEdit_Real*>(Entrada()->Edit);
    return r ? r->CasasDecimais() : 0;
}

void TPainelEditReal::SetCasasDecimais(int n) {
    if (auto* r = qobject_cast<tEdit_Real*>(Entrada()->Edit)) r->DefineCasasDecimais(n);
    Avisa(msgPainelMudou);
}

void TPainelEditReal::SetPontosMilhar(bool p) {
    if (auto* r = qobject_cast<tEdit_Real*>(Entrada()->Edit)) r->DefinePontosDeMilhar(p);
    Avisa(msgPainelMudou);
}

TEstruturaDoCampo TPainelEditReal::estrutura() const {
    TEstruturaDoCampo e;
    e.TipoEstrutura = TEstruturaDoCampo::teReal;
    e.PontosMilhar = PontosMilhar();
    e.CasasDecimais = CasasDecimais();
    return e;
}

void TPainelEditReal::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    TPainelEditInteiro::DadosDoControlParaLista(b);
    // Comes after PTOS_MILHAR, which the integer panel writes, and the reader below keeps the same
    // order.
    b.Inteiro(QStringLiteral("NUM_DECIMAIS"), 1, CasasDecimais());
}

void TPainelEditReal::DadosDaListaParaControl(TLeitorDoBloco& b) {
    TPainelEditInteiro::DadosDaListaParaControl(b);
    SetCasasDecimais(b.Inteiro());
}

TPainelEquacao::TPainelEquacao(IDonoDosPaineis* dono, QWidget* pai) : TPainelEditReal(dono, tpEquacao, pai) {
    DefineTipo(tpEquacao);
    DefineTag(Entrada()->Edit, tpEquacao);
    TFonte f = AplicaTipoFonte(dono->ContextoDosBancos().FonteEquacao);
    f.Estilo = fsBold;
    AplicaFonteAoControle(Entrada()->Edit, f);
    if (Dono() && Entrada()->NomeNoDBF.size() >= 4) {
        // Only the last four characters of the generated name survive: one ending in 0012 becomes
        // CALC0012. A shorter name is left as it is.
        const QString calc = QStringLiteral("CALC") + Entrada()->NomeNoDBF.right(4);
        Dono()->TabelaDosPaineis().RenomeiaCampo(Entrada()->NomeNoDBF, calc);
        // The input takes the new name only if the table has a field called so after the renaming.
        // Otherwise it keeps the old one and does not point to a field that is absent.
        if (Dono()->TabelaDosPaineis().IndiceDoCampo(calc) >= 0) Entrada()->NomeNoDBF = calc;
    }
    TFonte t = FonteDoControle(Titulo());
    t.Estilo = fsBold | fsItalic;
    AplicaFonteAoControle(Titulo(), t);
    // The size must be worked out after the font change, because bold italic text has other
    // measures.
    Titulo()->AjustaTamanho();
    DefineMensagemEdicao(msgEditaEquacao);
    SetEquacao(QString());
    // Cleared last: while it is true SetEquacao stays silent, so setting the empty equation above
    // does not announce msgEquacaoDefinida.
    criando_ = false;
}

void TPainelEquacao::SetEquacao(const QString& texto) {
    // The equation is one line of the structure file: a line break typed into it would end the line there and
    // leave the rest unreadable, so each break is kept as one blank.
    equacao_ = texto;
    // The pair must go before the single characters, or a Windows line break would leave two
    // blanks instead of one.
    equacao_.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    equacao_.replace(QLatin1Char('\r'), QLatin1Char(' '));
    equacao_.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!criando_) Avisa(msgEquacaoDefinida);
}

TEstruturaDoCampo TPainelEquacao::estrutura() const {
    // An equation yields a real number, so the thousands and decimals settings of the real panel
    // are kept and only the type changes.
    TEstruturaDoCampo e = TPainelEditReal::estrutura();
    e.TipoEstrutura = TEstruturaDoCampo::teEquacao;
    return e;
}

void TPainelEquacao::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    TPainelEditReal::DadosDoControlParaLista(b);
    b.Texto(QStringLiteral("EXP.EQUACAO"), 1, equacao_);
}

void TPainelEquacao::DadosDaListaParaControl(TLeitorDoBloco& b) {
    TPainelEditReal::DadosDaListaParaControl(b);
    // Goes through SetEquacao, so loading also replaces line breaks and sends msgEquacaoDefinida.
    SetEquacao(b.Valor());
}

// ---- date

TPainelEditData::TPainelEditData(IDonoDosPaineis* dono, QWidget* pai) : TPainelEdit(dono, tpData, pai) {
    DefineTag(Entrada()->Edit, tpData);
}

// The kind is given to the edit and also kept in the panel as one byte, even when the edit is not
// a TEditData.
void TPainelEditData::SetTipoData(int tipo) {
    if (auto* d = qobject_cast<TEditData*>(Entrada()->Edit)) d->DefineTipoData(tTipoData(tipo));
    tipoData_ = uint8_t(tipo);
    Avisa(msgPainelMudou);
}

TEstruturaDoCampo TPainelEditData::estrutura() const {
    TEstruturaDoCampo e;
    e.TipoEstrutura = TEstruturaDoCampo::teData;
    e.TipoData = TipoData();
    return e;
}

void TPainelEditData::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    TPainelEdit::DadosDoControlParaLista(b);
    // Despite its key, this line holds the number of the date kind and not a yes or no.
    b.Inteiro(QStringLiteral("DATA_COMPLETA"), 1, TipoData());
}

void TPainelEditData::DadosDaListaParaControl(TLeitorDoBloco& b) {
    TPainelEdit::DadosDaListaParaControl(b);
    SetTipoData(b.Inteiro());
}

// ---- memo

TPainelMemo::TPainelMemo(IDonoDosPaineis* dono, QWidget* pai) : TPainel(dono, pai) {
    DefineTipo(tpMemo);
    memo_ = new TInputMemo(dono, this);
    DefineMensagemEdicao(msgEditaCampo);
}

void TPainelMemo::AjustaComponentes() {
    TPainel::AjustaComponentes();
    const auto& M = Margens();
    // The height of one line is rounded before it is multiplied, so each line adds the same number
    // of pixels. A font height of 16 gives 21.6, rounded to 22, and three lines take 66.
    const int alturaMemo = arredondaPar(1.35 * QFontMetrics(Memo()->font()).height()) * NumLinhasTela();
    Memo()->resize(Memo()->width(), alturaMemo);
    const int altura = std::max(Titulo()->height(), Memo()->height()) + 2 * M[mgTopoBase] + 2 * M[mgInterna] + 6;
    resize(width(), altura);
    Moldura()->resize(Moldura()->width(), altura - 2 * M[mgTopoBase] - 6);
    Memo()->setGeometry(Moldura()->x() + M[mgInterna] + 1, Moldura()->y() + M[mgInterna] + 2,
                        Moldura()->width() - 2 * M[mgInterna] - 2, alturaMemo);
    mostraPainel();
}

void TPainelMemo::FocaEntrada(int) { Memo()->setFocus(); }

void TPainelMemo::ListaCampos(std::vector<TCampoDoPainel>& campos) const {
    TEstruturaDoCampo e;
    e.TipoEstrutura = TEstruturaDoCampo::teMemo;
    campos.push_back({Titulo()->text(), Memo()->NomeNoDBF(), e});
}

void TPainelMemo::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    // Here the panel's own line comes before those of the memo, the reverse of the edit panels.
    // The reader relies on this order.
    b.Inteiro(QStringLiteral("NUM_LINHAS_TELA"), 2, NumLinhasTela());
    Memo()->DadosDoControlParaLista(b);
}

void TPainelMemo::DadosDaListaParaControl(TLeitorDoBloco& b) {
    DefineNumLinhasTela(b.Inteiro());
    Memo()->DadosDaListaParaControl(b);
}

void TPainelMemo::CopiaFontesDe(TPainel* modelo) {
    TPainel::CopiaFontesDe(modelo);
    if (QWidget* c = modelo ? modelo->PrimeiroControleDeDados() : nullptr)
        AplicaFonteAoControle(Memo(), FonteDoControle(c));
}

// ---- comment

TPainelComentario::TPainelComentario(IDonoDosPaineis* dono, QWidget* pai) : TPainel(dono, pai) {
    // The panel's font is set first because the title copies it further down.
    AplicaFonteAoControle(this, AplicaTipoFonte(dono->ContextoDosBancos().FonteComentario));
    DefineMargens(dono->ContextoDosBancos().MargensPadrao);
    DefineTipo(tpComentario);
    // The underline and the inner frame are not used here: the border is the panel's own QFrame,
    // with the inner bevel drawn in paintEvent.
    Sublinhado()->hide();
    Moldura()->hide();
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    AplicaFonteAoControle(Titulo(), FonteDoControle(this));
    Titulo()->AjustaTamanho();
    DefineMensagemEdicao(msgEditaComentario);
}

// Does not call the base layout: size, title position and border are all worked out here.
void TPainelComentario::AjustaComponentes() {
    const auto& M = Margens();
    resize(width(), 2 * M[mgTopoBase] + Titulo()->height() + 4);
    Titulo()->DefineTexto(Hint());
    // The title is as wide as its text but no wider than the room between the margins, less 4
    // pixels. In a panel of 200 with side margins of 5, a text of 300 is held to 186.
    const int largura =
        std::min(LarguraDoTexto(Titulo()->text(), Titulo()->font()), width() - M[mgDireita] - M[mgEsquerda] - 4);
    Titulo()->resize(largura, Titulo()->height());
    int esquerda = Titulo()->x();
    // 1 puts the title at the left and 3 at the right; a value outside 1 to 3 leaves it at its
    // present x.
    switch (Alinhamento()) {
    case 1: esquerda = M[mgEsquerda] + 2; break;
    case 2: esquerda = (width() - M[mgDireita] - M[mgEsquerda] - largura) / 2; break;
    case 3: esquerda = width() - M[mgDireita] - largura; break;
    default: break;
    }
    Titulo()->move(esquerda, M[mgTopoBase] + 2);
    // Frame types 1 to 3 overwrite both bevels. With another value the bevels stay as they were,
    // for instance as read from the stored lines.
    switch (TipoMoldura()) {
    case 1: biselInterno_ = 0, biselExterno_ = 2; break;
    case 2: biselInterno_ = 0, biselExterno_ = 1; break;
    case 3: biselInterno_ = 1, biselExterno_ = 2; break;
    default: break;
    }
    // An outer bevel of 0 or 3 means no border, 2 is raised and 1 is sunken.
    setFrameShape(BiselExterno() == 0 || BiselExterno() == 3 ? QFrame::NoFrame : QFrame::Panel);
    setFrameShadow(BiselExterno() == 2 ? QFrame::Raised : QFrame::Sunken);
    update();
    Avisa(msgPainelMudou);
}

void TPainelComentario::paintEvent(QPaintEvent* e) {
    TPainel::paintEvent(e);
    // QFrame draws the outer border only, so an inner bevel of 1 or 2 is drawn by hand and other
    // values draw nothing.
    if (BiselInterno() != 1 && BiselInterno() != 2) return;
    QPainter p(this);
    // Keeps the lines inside the outer border. For a panel of 100 by 20 the corners fall at (2, 2)
    // and (96, 16).
    const QRect r = rect().adjusted(2, 2, -3, -3);
    const QColor escura = palette().color(QPalette::Dark), clara = palette().color(QPalette::Light);
    // 1 looks sunken, with dark lines at the top and left and light ones opposite; 2 swaps the
    // colours and looks raised.
    p.setPen(BiselInterno() == 1 ? escura : clara);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(BiselInterno() == 1 ? clara : escura);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// The frame type is kept under "ALINH.TEXTO" and the alignment under "TIPO-MOLDURA", as every stored file has
// them.
void TPainelComentario::DadosDoControlParaLista(TEscritorDoBloco& b) const {
    b.Inteiro(QStringLiteral("ALINH.TEXTO"), 1, TipoMoldura());
    b.Linha(QStringLiteral("BEV_INTERNO"), 1, BiselParaTexto(BiselInterno()));
    b.Linha(QStringLiteral("BEV_EXTERNO"), 1, BiselParaTexto(BiselExterno()));
    b.Inteiro(QStringLiteral("TIPO-MOLDURA"), 1, Alinhamento());
}

void TPainelComentario::DadosDaListaParaControl(TLeitorDoBloco& b) {
    // Here the panel follows the title's font, the other way round from the constructor.
    AplicaFonteAoControle(this, FonteDoControle(Titulo()));
    DefineTipoMoldura(uint8_t(b.Inteiro()));
    // These two values last only for a frame type outside 1 to 3, because AjustaComponentes sets
    // them anew for the others.
    biselInterno_ = TextoParaBisel(b.Valor());
    biselExterno_ = TextoParaBisel(b.Valor());
    DefineAlinhamento(uint8_t(b.Inteiro()));
}

void TPainelComentario::CopiaEspacamentoDe(TPainel* modelo) {
    // Only another comment panel has these settings to give. The bevels are not copied, as the
    // next AjustaComponentes derives them from the frame type.
    if (auto* c = qobject_cast<TPainelComentario*>(modelo)) {
        DefineTipoMoldura(c->TipoMoldura());
        DefineAlinhamento(c->Alinhamento());
    }
}

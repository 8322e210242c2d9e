// The names of the fields on the design surface and the equations that refer to them.
#include "base/core/Servicos.h"
#include "base/ui/Edits.h"
#include "database_generator/ui/ZqTelaProjeto.h"
#include "database_model/ui/ZqTela.h"
#include "database_model/ui/Zq_ctrl.h"
#include "platform/richtext/Rtf.h"

#include <QPalette>
#include <cmath>

namespace {

// Equation panels of the area, in the order PaineisDaArea gives them; other kinds fail the cast
// and are left out. Renaming, marking and recalculating references start from this list, so an
// equation held by a panel outside the area is not reached.
QList<TPainelEquacao*> paineisDeEquacao(const QWidget* area) {
    QList<TPainelEquacao*> r;
    for (TPainel* p : PaineisDaArea(area))
        if (auto* e = qobject_cast<TPainelEquacao*>(p)) r << e;
    return r;
}

// Turns plain text into a piece that can be joined to RTF markup. Markup itself must stay out of
// it, since escaping would turn its braces and backslashes into visible characters; that is why
// the messages below alternate rtf(...) with raw literals.
QString rtf(const QString& texto) { return QString::fromLatin1(EscapaTextoRtf(texto)); }

// Opens the RTF group and leaves it open: each text built on it has to end with the closing brace,
// as "\par}" does. Colour 0 of the table is the empty entry, so \cf1 is black and \cf2 is blue;
// \fs20 counts half points, which makes 10 point text.
const QString CabecalhoRtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}"
                                            "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}"
                                            "\\pard\\f0\\fs20\\cf1 ");
// Marker for a value, in bold blue. A text needs as many values in its campos list as it has
// markers, in the same order.
const QString Campo = QStringLiteral("{\\b\\cf2 [xx_CAMPO_xx]}");
// Ends a paragraph and resets its format, so an indent such as \li400 does not reach the next one.
// The space before is in twips: 114 / 20 = 5.7 points.
const QString Paragrafo = QStringLiteral("\\par\\pard\\sb114 ");

// Common path of the three notices about unidentified variables: they differ in title, text, width
// and marker values, and share the single button, glyphs and image set here. The answer is handed
// back for callers that act on it.
int mensagemDeVariaveis(const QString& titulo, const QString& texto, int largura, const QStringList& campos) {
    tPedidoMensagem p =
        PedidoMensagemFormatada(titulo, texto, largura, 6, {QStringLiteral("Compreendido. Pode retirar esta mensagem")},
                                0, {mrOk}, true, campos);
    p.GlifosDoPrograma = gpGlifos;
    p.Imagens = {189};
    return Servicos().Mensagem(p);
}

// Notice for exactly one equation. The text holds four markers, filled by painel, grupo, painel
// and painel, so moving a sentence means reordering that list as well.
int avisaUmPainel(const QString& painel, const QString& grupo) {
    const QString texto =
        CabecalhoRtf + rtf(QStringLiteral("Há ")) + QStringLiteral("{\\b ") + rtf(QStringLiteral("um")) +
        QStringLiteral("} ") + rtf(QStringLiteral("painel com equação neste banco de dados que tem variáveis ")) +
        QStringLiteral("{\\b ") + rtf(QStringLiteral("não identificadas.")) + QStringLiteral("}") + Paragrafo +
        rtf(QStringLiteral("A equação do painel ")) + Campo +
        rtf(QStringLiteral(" contém pelo menos uma variável do painel ")) + Campo + rtf(QStringLiteral(" que ")) +
        QStringLiteral("{\\ul ") + rtf(QStringLiteral("não foi identificada.")) + QStringLiteral("}") + Paragrafo +
        rtf(QStringLiteral("Para que o painel ")) + Campo +
        rtf(QStringLiteral(" tenha seu valor calculado corretamente, é necessário corrigir sua equação, colocando o "
                           "nome correto das variáveis nos locais onde aparecer \"")) +
        QStringLiteral("{\\b [???]}\".") + Paragrafo + QStringLiteral("{\\b ") +
        rtf(QStringLiteral("Não se esqueça de ajustar a equação do painel ")) + Campo + QStringLiteral(".}\\par}");
    return mensagemDeVariaveis(QStringLiteral(" Há uma equação com variáveis não identificadas"), texto, 800,
                               {painel, grupo, painel, painel});
}

// Needs at least two titles, since the first and the last are written apart from the loop; a
// single one would appear twice. Callers send that case to avisaUmPainel.
int avisaVariosPaineis(const QStringList& paineis, const QString& grupo) {
    QString lista = QLatin1Char('"') + paineis.first() + QLatin1Char('"');
    // Runs over the middle titles alone. For A, B and C the list becomes "A", "B" e "C"; for two
    // titles the loop does nothing and the result is "A" e "B".
    for (int i = 1; i < paineis.size() - 1; ++i) lista += QStringLiteral(", \"") + paineis[i] + QLatin1Char('"');
    lista += QStringLiteral(" e \"") + paineis.last() + QStringLiteral("\"\r\n");
    const QString texto =
        CabecalhoRtf + rtf(QStringLiteral("Há ")) + Campo +
        rtf(QStringLiteral(" painéis com equações neste banco de dados que têm variáveis ")) + QStringLiteral("{\\b ") +
        rtf(QStringLiteral("não identificadas.")) + QStringLiteral("}") + Paragrafo +
        rtf(QStringLiteral("Pelo menos uma variável do painel ")) + Campo + QStringLiteral(" {\\ul ") +
        rtf(QStringLiteral("não foi identificada nas equações dos seguintes ")) + QStringLiteral("{\\b ") +
        rtf(QStringLiteral("painéis:")) + QStringLiteral("}}") + Paragrafo + QStringLiteral("\\li400 ") + Campo +
        Paragrafo +
        rtf(QStringLiteral(
            "Para que os painéis acima tenham seus valores calculados corretamente, é necessário "
            "corrigir suas equações, colocando o nome correto das variáveis nos locais onde aparecer ")) +
        QStringLiteral("{\\b [???]}.") + Paragrafo + QStringLiteral("{\\b ") +
        rtf(QStringLiteral("Não se esqueça de ajustar as equações dos painéis listados acima.")) +
        QStringLiteral("}\\par}");
    return mensagemDeVariaveis(QStringLiteral(" Há equações com variáveis não identificadas"), texto, 850,
                               {QString::number(paineis.size()), grupo, lista});
}

} // namespace

// Told after an equation field has been stored with marked variables. It joins the unknown names
// as [x], [y] and ignores the answer, because the marks are already in the equation.
void TSuperficieBD::AvisaVariaveisNaoIdentificadas(const QString& painel, const QStringList& referencias) const {
    QString lista;
    for (const QString& r : referencias)
        lista += (lista.isEmpty() ? QString() : QStringLiteral(", ")) + QLatin1Char('[') + r + QLatin1Char(']');
    const QString texto =
        CabecalhoRtf + rtf(QStringLiteral("Há ")) + QStringLiteral("{\\b ") + rtf(QStringLiteral("um")) +
        QStringLiteral("} ") + rtf(QStringLiteral("painel com equação neste banco de dados que tem variáveis ")) +
        QStringLiteral("{\\b ") + rtf(QStringLiteral("não identificadas.")) + QStringLiteral("}") + Paragrafo +
        rtf(QStringLiteral("A equação do painel ")) + Campo +
        rtf(QStringLiteral(" usa variáveis que não correspondem a nenhum campo deste banco de dados: ")) + Campo +
        rtf(QStringLiteral(". ")) + QStringLiteral("{\\ul ") + rtf(QStringLiteral("Elas foram marcadas na equação.")) +
        QStringLiteral("}") + Paragrafo + rtf(QStringLiteral("Para que o painel ")) + Campo +
        rtf(QStringLiteral(" tenha seu valor calculado corretamente, é necessário corrigir sua equação, colocando o "
                           "nome correto das variáveis nos locais onde aparecer \"")) +
        QStringLiteral("{\\b ???]}\".") + Paragrafo + QStringLiteral("{\\b ") +
        rtf(QStringLiteral("Não se esqueça de ajustar a equação do painel ")) + Campo + QStringLiteral(".}\\par}");
    mensagemDeVariaveis(QStringLiteral(" Há uma equação com variáveis não identificadas"), texto, 800,
                        {painel, lista, painel, painel});
}

// Checks a name against the titles on the surface. A panel being edited is passed as exceto so
// that keeping its own name is no clash; a new field passes nothing and is compared with every
// title read.
bool TSuperficieBD::NomeUnico(const QString& nome, const QWidget* exceto) const {
    QStringList titulos;
    int indiceExceto = -1;
    // Walks the tab order from 0 and stops at the first order that has no panel, so the orders
    // must be contiguous for all titles to be seen.
    for (int ordem = 0;; ++ordem) {
        TPainel* p = PainelNaOrdem(ordem);
        if (!p) break;
        // Taken before the title is appended, so the size of the list is the index that title is
        // about to get. It stays -1 when exceto is null or not on the surface.
        if (p == exceto) indiceExceto = static_cast<int>(titulos.size());
        titulos << p->Titulo()->text();
    }
    // The leading :: is needed: without it the name would resolve to this method instead of the
    // free function.
    return ::NomeUnico(nome, titulos, indiceExceto);
}

void TSuperficieBD::AvisaNomeRepetido(const QString& nome) const {
    Servicos().MensagemDlg(QStringLiteral("Já existe o campo de nome [") + nome +
                               QStringLiteral("]\r\nNão é possível existir 2 campos com mesmo nome. O nome deve ser "
                                              "modificado."),
                           mtError, mbOK);
}

// The titles in use are gathered afresh at each call, so a proposal takes into account the fields
// created since the last one.
QString TSuperficieBD::NomeProposto(int tipo) const {
    QStringList titulos;
    for (TPainel* p : PaineisDaArea(tela_.Area)) titulos << p->Titulo()->text();
    return ProximoNomeProposto(tipo, titulos);
}

// Rewrites the references in every equation of the area. It works on the names alone, so it can
// run before the renamed panel receives its new title, as editaPeloDialogo does.
void TSuperficieBD::RenomeiaReferencias(const QString& antigo, const QString& novo) {
    for (TPainelEquacao* e : paineisDeEquacao(tela_.Area))
        e->SetEquacao(::RenomeiaReferencias(e->Equacao(), antigo, novo));
}

// Carries a change of a group's title or items into the equations and reports those that lost a
// variable. Returns 1 with no message when none was lost, otherwise the answer to the message.
int TSuperficieBD::AtualizaReferenciasDoGrupo(const QString& tituloAntigo, const QString& tituloNovo,
                                              const TItensDoGrupo& antigos, const TItensDoGrupo& novos) {
    const QList<TPainelEquacao*> equacoes = paineisDeEquacao(tela_.Area);
    // The equations are copied before any is rewritten, index for index with equacoes, so that a
    // refusal can put each one back where it came from.
    QStringList guardadas;
    for (TPainelEquacao* e : equacoes) guardadas << e->Equacao();
    QStringList comVariaveisPerdidas;
    for (TPainelEquacao* e : equacoes) {
        bool perdida = false;
        e->SetEquacao(::AtualizaReferenciasDoGrupo(e->Equacao(), tituloAntigo, tituloNovo, antigos, novos, perdida));
        // A title is listed once, and the size of this list chooses between the singular and the
        // plural message.
        if (perdida && !comVariaveisPerdidas.contains(e->Titulo()->text())) comVariaveisPerdidas << e->Titulo()->text();
    }
    if (comVariaveisPerdidas.isEmpty()) return 1;
    const int r = comVariaveisPerdidas.size() == 1 ? avisaUmPainel(comVariaveisPerdidas.first(), tituloNovo)
                                                   : avisaVariosPaineis(comVariaveisPerdidas, tituloNovo);
    // A refusal restores every equation, including those whose references were updated without
    // loss. The panel of the group itself is not touched here.
    if (r == mrCancel || r == mrNo)
        for (int i = 0; i < equacoes.size(); ++i) equacoes[i]->SetEquacao(guardadas[i]);
    return r;
}

// Replaces the references to a removed field by marks and warns about the equations that had them.
// With no such equation there is neither recalculation nor message.
void TSuperficieBD::MarcaReferenciasAoCampoExcluido(const QString& titulo) {
    QStringList queUsavam;
    for (TPainelEquacao* e : paineisDeEquacao(tela_.Area)) {
        bool usava = false;
        e->SetEquacao(::MarcaReferenciasAoCampo(e->Equacao(), titulo, usava));
        if (usava && !queUsavam.contains(e->Titulo()->text())) queUsavam << e->Titulo()->text();
    }
    if (queUsavam.isEmpty()) return;
    // Done before the message opens, so the values behind it already come from the marked
    // equations.
    RecalculaEquacoes(nullptr);
    // The field is gone whatever the answer: the marks stay, so that no equation computes without it unnoticed.
    if (queUsavam.size() == 1)
        avisaUmPainel(queUsavam.first(), titulo);
    else
        avisaVariosPaineis(queUsavam, titulo);
}

// Expands the references of the equation and evaluates the result in the calculator shared through
// tela_, whose expression and error code are overwritten by each call. The returned number means
// something only when ok is true.
double TSuperficieBD::CalculaEquacao(const QString& equacao, bool& ok) {
    QString expandida;
    tela_.ExpandeReferencias(equacao, expandida);
    tela_.Calculadora.Expressao = expandida;
    const double v = tela_.Calculadora.Calcula();
    // An error code of 0 is not enough: a result that is infinite or not a number is refused too.
    ok = tela_.Calculadora.CodigoDeErro == 0 && std::isfinite(v);
    return v;
}

// Refreshes the value shown by each equation panel except exceto, which may be null to refresh
// them all.
void TSuperficieBD::RecalculaEquacoes(const QWidget* exceto) {
    for (TPainelEquacao* e : paineisDeEquacao(tela_.Area)) {
        if (e == exceto) continue;
        bool ok = false;
        const double v = CalculaEquacao(e->Equacao(), ok);
        auto* edit = qobject_cast<tEdit_Real*>(e->Entrada()->Edit);
        if (!edit) continue;
        // A failed equation shows 0 on red, which sets it apart from one whose true result is 0 on
        // white. White is set again on success, or the red of an earlier failure would remain.
        edit->DefineValor(ok ? v : 0);
        QPalette paleta = edit->palette();
        paleta.setColor(QPalette::Base, ok ? Qt::white : Qt::red);
        edit->setPalette(paleta);
    }
}

// Takes the messages numbered from msgTextoMudou to msgEquacaoDefinida, both included, so it
// depends on the order of those constants. The panel that sent the message is left out of the
// recalculation.
void TSuperficieBD::ValorDeCampoMudou(const TMensagemDoPainel& m) {
    if (m.Numero < msgTextoMudou || m.Numero > msgEquacaoDefinida) return;
    RecalculaEquacoes(m.Painel);
    tela_.Modificado = true;
}

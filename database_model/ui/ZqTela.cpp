#include "database_model/ui/ZqTela.h"

#include "base/core/Servicos.h"
#include "base/ui/Edits.h"
#include "database_model/ui/Zq_ctrl.h"
#include "platform/richtext/Rtf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QVariant>

// Clicks on the data and label controls of prepared panels go to the surface's handler. The press is taken
// as the click and kept from the control: on the design surface a control is selected, not edited.
class TTelaBD::TFiltroDeCliques : public QObject {
public:
    explicit TFiltroDeCliques(TTelaBD& tela) : tela_(tela) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonPress) return false;
        if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) return false;
        QWidget* controle = qobject_cast<QWidget*>(o);
        // A memo's clicks arrive at its viewport.
        if (controle && !controle->property("ControleDoPainel").toBool()) controle = controle->parentWidget();
        if (!controle) return false;
        tela_.eventos_.AoClicarControle(controle);
        return true;
    }

private:
    TTelaBD& tela_;
};

TTelaBD::TTelaBD(TContextoDosBancos& bancos, IGravacaoDaEstrutura& gravacao, IEventosDaSuperficie& eventos)
    : bancos_(bancos), gravacao_(gravacao), eventos_(eventos), filtro_(std::make_unique<TFiltroDeCliques>(*this)) {
    Calculadora.AoObterValor = [this](const QString& nome, double& valor) { return ObtemValorDaVariavel(nome, valor); };
}

TTelaBD::~TTelaBD() {
    // The sheets' windows may already be gone when the program ends: only a live area is cleared.
    if (Area) {
        Modificado = false;
        // Every panel of the area goes: nothing is left to measure a gap from.
        LimpaTela(Area);
    }
}

namespace {
QString rtf(const QString& texto) { return QString::fromLatin1(EscapaTextoRtf(texto)); }

int perguntaGravarEstrutura() {
    const QString texto =
        QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}"
                       "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\\pard\\f0\\fs20\\cf1 {\\b ") +
        rtf(QStringLiteral("A estrutura de dados foi modificada e as alterações ainda não foram gravadas.")) +
        QStringLiteral("}\\par\\pard\\sb114 ") +
        rtf(QStringLiteral("É necessário gravar a estrutura para que ela possa ser usada pelo processador de "
                           "bancos de dados ")) +
        QStringLiteral("{\\b\\cf2 Q.L.M.} {\\b\\i Vivo}.\\par\\pard\\sb114 {\\b ") +
        rtf(QStringLiteral("Deseja gravar as modificações?")) + QStringLiteral("}\\par}");
    tPedidoMensagem p =
        PedidoMensagemFormatada(QStringLiteral(" Estrutura modificada ainda não foi salva "), texto, 580, 0,
                                {QStringLiteral("Sim, gravar a estrutura "), QStringLiteral(" Não gravar a estrutura "),
                                 QStringLiteral(" Cancelar ")},
                                1, {mrYes, mrNo, mrCancel}, true);
    p.GlifosDoPrograma = gpGlifos;
    p.Imagens = {8, 52, 195};
    return Servicos().Mensagem(p);
}
} // namespace

bool TTelaBD::LimpaTela(QWidget* areaAlvo) {
    CancelaSelecao();
    if (Modificado) {
        const int r = perguntaGravarEstrutura();
        if (r == mrCancel) return false;
        if (r == mrYes) gravacao_.GravaEstruturaDaTela();
    }
    if (areaAlvo) {
        const QObjectList filhos = areaAlvo->children();
        for (QObject* o : filhos)
            if (o->isWidgetType() && TagDe(o) == tgPainel) delete o;
    }
    PreparaPaineis();
    return true;
}

void AjustaMolduraDeSelecao(QWidget* moldura, const QWidget* controle) {
    moldura->setGeometry(controle->geometry());
    moldura->move(moldura->x() - 2, moldura->y());
    moldura->move(moldura->x(), moldura->y() - 1);
    moldura->resize(moldura->width(), moldura->height() + 4);
    moldura->resize(moldura->width() + 6, moldura->height());
}

void TTelaBD::SelecionaPainel(QWidget* painel) {
    CancelaSelecao();
    if (!painel || !MolduraSelecao) return;
    AjustaMolduraDeSelecao(MolduraSelecao, painel);
    MolduraSelecao->setEnabled(true);
    MolduraSelecao->show();
    MolduraSelecao->setProperty("Painel", QVariant::fromValue(QPointer<QWidget>(painel)));
    if (TimerPisca) TimerPisca->start();
}

void TTelaBD::CancelaSelecao() {
    if (TimerPisca) TimerPisca->stop();
    if (MolduraSelecao) {
        MolduraSelecao->setEnabled(false);
        MolduraSelecao->hide();
    }
}

void TTelaBD::PainelClick(QWidget* painel) {
    if (auto* p = qobject_cast<TPainel*>(painel)) SelecionaPainel(p);
}

void TTelaBD::PreparaPainel(TPainel* painel) {
    if (!painel) return;
    painel->DefineModoProjeto(true);
    painel->DefineSuperficie(&eventos_);
    for (QObject* o : painel->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !(qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w) ||
                    qobject_cast<QRadioButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w)))
            continue;
        w->setProperty("ControleDoPainel", true);
        w->removeEventFilter(filtro_.get());
        w->installEventFilter(filtro_.get());
        if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            memo->viewport()->removeEventFilter(filtro_.get());
            memo->viewport()->installEventFilter(filtro_.get());
        }
    }
}

void TTelaBD::PreparaPaineis() {
    int fimDoPrimeiro = 0, vistos = 0;
    for (TPainel* p : PaineisDaArea(Area)) {
        PreparaPainel(p);
        if (vistos == 0)
            fimDoPrimeiro = p->y() + p->height();
        else if (vistos == 1 && p->y() >= fimDoPrimeiro)
            // A second panel beside the first (a sheet laid out in columns) gives no gap: a negative one would
            // stack every panel over the one before it at the next re-stacking.
            bancos_.EspacamentoEntrePaineis = p->y() - fimDoPrimeiro;
        ++vistos;
    }
}

namespace {
double valorDaOpcao(TPainelSelecaoTabela* p, const QString& texto, bool primeira) {
    if (p->Qualitativa())
        return p->Dono() ? double(p->Dono()->TabelasDeOpcoes().ValorDaOpcao(p->NomeTabela(), texto))
                         : ValorAusenteDaTela;
    return primeira ? 1 : 0;
}
} // namespace

bool TTelaBD::ObtemValorDaVariavel(const QString& nome, double& valor) {
    try {
        for (TPainel* p : PaineisDaArea(Area)) {
            switch (p->Tipo()) {
            case tpInteiro:
            case tpReal:
            case tpEquacao: {
                auto* e = static_cast<TPainelEdit*>(p);
                if (e->NomeNoDBF() != nome) break;
                if (auto* i = qobject_cast<TEditInteiro*>(e->Entrada()->Edit))
                    valor = i->Valor();
                else if (auto* r = qobject_cast<tEdit_Real*>(e->Entrada()->Edit))
                    valor = double(r->Valor());
                return true;
            }
            case tpLista: {
                auto* l = static_cast<TPainelListDown*>(p);
                if (l->NomeNoDBF() != nome) break;
                const int i = l->Lista()->currentIndex();
                valor = i < 0 ? ValorAusenteDaTela : valorDaOpcao(l, l->Lista()->currentText(), i == 0);
                return true;
            }
            case tpBotaoExclusivo: {
                auto* b = static_cast<TPainelSelectButton*>(p);
                if (b->NomeNoDBF() != nome) break;
                valor = ValorAusenteDaTela;
                for (int i = 0; i < b->Botoes().size(); ++i)
                    if (b->Botoes()[i].Controle->isChecked()) {
                        valor = valorDaOpcao(b, b->Botoes()[i].Controle->text(), i == 0);
                        break;
                    }
                return true;
            }
            case tpGrupoInteiro:
            case tpGrupoReal: {
                auto* g = static_cast<TPainelGrupoEditTexto*>(p);
                for (const auto& item : g->Itens()) {
                    if (item.Controle->NomeNoDBF != nome) continue;
                    if (auto* i = qobject_cast<TEditInteiro*>(item.Controle->Edit))
                        valor = i->Valor();
                    else if (auto* r = qobject_cast<tEdit_Real*>(item.Controle->Edit))
                        valor = double(r->Valor());
                    return true;
                }
                break;
            }
            case tpGrupoSelecao: {
                auto* g = static_cast<TPainelGrupoCheck*>(p);
                for (int i = 0; i < g->Titulos().size(); ++i)
                    if (g->Caixa(i)->NomeNoDBF() == nome) {
                        valor = g->Caixa(i)->isChecked() ? 1 : 0;
                        return true;
                    }
                break;
            }
            default: break;
            }
        }
    } catch (...) {
    }
    valor = ValorAusenteDaTela;
    return false;
}

void TTelaBD::NomeNoDBFDaReferencia(const QString& referencia, QString& nome) {
    const qsizetype s = referencia.indexOf(SeparadorDeItem);
    const QString titulo = s < 0 ? referencia : referencia.left(s);
    const QString item = s < 0 ? QString() : referencia.mid(s + 1);
    nome = referencia;
    for (TPainel* p : PaineisDaArea(Area)) {
        if (p->Titulo()->text() != titulo) continue;
        switch (p->Tipo()) {
        case tpInteiro:
        case tpReal:
        case tpEquacao: nome = static_cast<TPainelEdit*>(p)->NomeNoDBF(); break;
        case tpLista:
        case tpBotaoExclusivo: nome = static_cast<TPainelSelecaoTabela*>(p)->NomeNoDBF(); break;
        case tpGrupoInteiro:
        case tpGrupoReal:
        case tpGrupoTexto:
        case tpGrupoData:
        case tpGrupoSelecao: {
            auto* g = static_cast<TPainelGrupo*>(p);
            nome = referencia;
            for (int i = 0; i < g->Titulos().size(); ++i)
                if (g->Titulos()[i].Nome == item) {
                    nome = g->NomeNoDBFDoItem(i);
                    break;
                }
            break;
        }
        default: nome = referencia; break;
        }
    }
}

void TTelaBD::ExpandeReferencias(const QString& equacao, QString& texto) {
    texto = ExpandeReferenciasCom(equacao, [this](const QString& dentro) {
        QString nome;
        NomeNoDBFDaReferencia(dentro, nome);
        return nome;
    });
}

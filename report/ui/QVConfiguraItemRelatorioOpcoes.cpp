// What the option pages are made of (the number edit, the page builder), the dialog's building of every option
// page, the handlers of the shared comments and highlights groups, and the loaders of the text and table kinds,
// which prepare the dialog and hand the working copy to the page class of its kind. Every handler follows one
// road: read its controls, write the working copy, apply the page's enabling rules, ask for the preview. The item
// under configuration is never touched here; only the apply commands copy the working copy back.
#include "report/ui/QVConfiguraItemRelatorio.h"

#include "base/core/Modalidade.h"
#include "report/ui/QVConfiguraItemRelatorioOpcoes.h"
#include "report/ui/QVConfiguraItemRelatorioAmostra.h"
#include "report/ui/QVConfiguraItemRelatorioFormacao.h"
#include "report/ui/QVConfiguraItemRelatorioModelosFatores.h"
#include "report/ui/QVConfiguraItemRelatorioTabelas.h"
#include "report/ui/QVConfiguraItemRelatorioTestes.h"
#include "report/ui/QVConfiguraItemRelatorioTextos.h"
#include "report/ui/QVConfiguraItemRelatorioVerificacoes.h"

#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/Edits.h"
#include "base/ui/QvImagens.h"
#include "regression/ui/QVDefineSignificancias_Confiancas.h"
#include "regression/ui/QVObjetoAvaliando.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report_items/core/ItemFormacaoValor.h"
#include "report_items/core/ItemTabelaAmostragem.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStackedWidget>

// ---- number edit

TEditNumeroOpcao::TEditNumeroOpcao(QWidget* pai) : QSpinBox(pai) {
    // Typing alone applies nothing: the value counts on Enter, on leaving or on an arrow step.
    setKeyboardTracking(false);
    connect(this, &QSpinBox::valueChanged, this, [this] {
        if (!definindo_ && onChange_) onChange_();
    });
}

void TEditNumeroOpcao::DefineValor(int Valor) {
    definindo_ = true;
    setValue(Valor);
    definindo_ = false;
    valorAoEntrar_ = value();
}

void TEditNumeroOpcao::focusInEvent(QFocusEvent* e) {
    valorAoEntrar_ = value();
    QSpinBox::focusInEvent(e);
}

void TEditNumeroOpcao::keyPressEvent(QKeyEvent* e) {
    const bool desfaz = e->key() == Qt::Key_Escape || (e->key() == Qt::Key_Z && e->modifiers() == Qt::ControlModifier);
    if (desfaz) {
        // The shown text may be a half-typed number that value() does not hold yet: both go back.
        if (value() != valorAoEntrar_)
            setValue(valorAoEntrar_);
        else
            DefineValor(valorAoEntrar_);
        selectAll();
        e->accept();
        return;
    }
    QSpinBox::keyPressEvent(e);
}

// ---- page builder

tMontadorPagina::tMontadorPagina(QWidget* Pagina_, int Largura) : Pagina(Pagina_), largura_(Largura) {
    Painel = new QFrame(Pagina);
    Painel->setObjectName(QStringLiteral("Painel") + Pagina->objectName());
    Painel->move(0, 0);
}

template <class W> W* tMontadorPagina::coloca(W* w, const QString& Nome, int Recuo, int Altura, int Largura) {
    w->setObjectName(Nome);
    w->setGeometry(10 + Recuo, y_, Largura > 0 ? Largura : largura_ - 20 - Recuo, Altura);
    y_ += Altura + 2;
    return w;
}

QCheckBox* tMontadorPagina::Caixa(const QString& Nome, const QString& Texto, int Recuo) {
    return coloca(new QCheckBox(Texto, Painel), Nome, Recuo, 20);
}

QCheckBox* tMontadorPagina::CaixaDeDestaque(const QString& Nome, const QString& Texto) {
    auto* c = new QCheckBox(Texto, Painel);
    c->setObjectName(Nome);
    c->resize(290, 18);
    c->hide();
    return c;
}

QRadioButton* tMontadorPagina::Radio(const QString& Nome, const QString& Texto, int Recuo) {
    return coloca(new QRadioButton(Texto, Painel), Nome, Recuo, 20);
}

QPushButton* tMontadorPagina::Botao(const QString& Nome, const QString& Texto, int Largura) {
    y_ += 4;
    auto* b = coloca(new QPushButton(Texto, Painel), Nome, 0, 26, Largura);
    y_ += 2;
    return b;
}

QLabel* tMontadorPagina::Rotulo(const QString& Nome, const QString& Texto, int Recuo) {
    return coloca(new QLabel(Texto, Painel), Nome, Recuo, 18);
}

TRadioGroup* tMontadorPagina::Grupo(const QString& Nome, const QString& Titulo, const QStringList& Itens) {
    auto* g = coloca(new TRadioGroup(Itens, Painel), Nome, 0, 48);
    g->setTitle(Titulo);
    return g;
}

TEditNumeroOpcao* tMontadorPagina::Numero(const QString& Nome, const QString& Rotulo, int Minimo, int Maximo,
                                          int Recuo) {
    auto* l = new QLabel(Rotulo, Painel);
    l->setObjectName(QStringLiteral("Lbl") + Nome);
    l->setGeometry(10 + Recuo, y_ + 3, 130, 18);
    auto* e = new TEditNumeroOpcao(Painel);
    e->setRange(Minimo, Maximo);
    e->setObjectName(Nome);
    e->setGeometry(10 + Recuo + 134, y_, 60, 24);
    y_ += 26;
    return e;
}

QFrame* tMontadorPagina::Linha(const QString& Nome) {
    auto* f = new QFrame(Painel);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    y_ += 2;
    coloca(f, Nome, 0, 4);
    y_ += 2;
    return f;
}

void tMontadorPagina::Fecha() {
    Painel->setFixedSize(largura_, y_ + 6);
    Pagina->setMinimumHeight(y_ + 6);
}

void HabilitaNumero(TEditNumeroOpcao* Edit, bool Habilita) {
    Edit->setEnabled(Habilita);
    QPalette p = Edit->palette();
    const QPalette padrao = QApplication::palette(Edit);
    p.setColor(QPalette::Disabled, QPalette::Base,
               Habilita ? padrao.color(QPalette::Active, QPalette::Base) : QColor(221, 221, 221));
    p.setColor(QPalette::Disabled, QPalette::Text,
               Habilita ? padrao.color(QPalette::Active, QPalette::Text)
                        : padrao.color(QPalette::Disabled, QPalette::Text));
    Edit->setPalette(p);
}

namespace {

template <class Edit, class Valor> void atribuiSemEvento(Edit* Controle, Valor Novo) {
    if (!Controle) return;
    // The change event is put back however the assignment ends.
    auto evento = std::move(Controle->OnChange());
    Controle->OnChange() = nullptr;
    const auto volta = qScopeGuard([&] { Controle->OnChange() = std::move(evento); });
    const QSignalBlocker b(Controle);
    Controle->DefineValor(Novo);
}

} // namespace

void AtribuiValorSemEvento(TEditInteiro* Edit, int Valor) { atribuiSemEvento(Edit, Valor); }
void AtribuiValorSemEvento(tEdit_Real* Edit, long double Valor) { atribuiSemEvento(Edit, Valor); }

void HabilitaCaixaDeOpcao(QCheckBox* Caixa, bool Habilita) {
    if (!Caixa) return;
    Caixa->setEnabled(Habilita);
    QPalette p = Caixa->palette();
    p.setColor(QPalette::WindowText, Habilita ? QApplication::palette().color(QPalette::WindowText) : Qt::gray);
    Caixa->setPalette(p);
}

void HabilitaEdicao(QLineEdit* Edit, bool Habilita) {
    if (!Edit) return;
    Edit->setEnabled(Habilita);
    QPalette p = Edit->palette();
    p.setColor(QPalette::Text, Habilita ? QApplication::palette().color(QPalette::WindowText) : Qt::gray);
    p.setColor(QPalette::Base, Habilita ? QApplication::palette().color(QPalette::Base) : QColor(221, 221, 221));
    Edit->setPalette(p);
}

// ---- the dialog's side

namespace {


template <class F> void aoClicar(QAbstractButton* b, F f) { QObject::connect(b, &QAbstractButton::clicked, b, f); }

} // namespace

void TFConfiguraItemRelatorio::MontaPaginasDeOpcoes() {
    // The text items: their own file.
    textos_->Monta();
    // Kind 3: its own file.
    amostra_->Monta();

    // Kind 33: its own file.
    formacao_->Monta();

    // Kinds 8, 34 and 37: their own file.
    verificacoes_->Monta();
    // The tables of the regression and its sample: their own file.
    tabelas_->Monta();

    // Kinds 6, 12 and 35: their own file.
    modelosEFatores_->Monta();
    // Kinds 16, 17, 20, 22, 26, 27, 29 and 32: their own file.
    testes_->Monta();

    // The shared groups.
    CBMostrarDestaques->setText(QStringLiteral("Destacar valores calculados"));
    CBDestacarVariaveis->setText(QStringLiteral("Destacar nomes das variáveis"));
    CBDestacarNormaAssociada->setText(QStringLiteral("    Destacar norma associada ao item"));
    aoClicar(CBIncluirObservacoes, [this] { CBIncluirObservacoesClick(); });
    aoClicar(CBIncluirAnaliseResultados, [this] { CBIncluirAnaliseResultadosClick(); });
    aoClicar(CBMostrarDestaques, [this] { CBMostrarDestaquesClick(CBMostrarDestaques); });
    aoClicar(CBDestacarVariaveis, [this] { CBDestacarVariaveisClick(); });
    aoClicar(CBDestacarNormaAssociada, [this] { CBDestacarNormaAssociadaClick(); });
    // A click on the norm picture re-applies the box's state without toggling it.
    new tCliqueNaImagem(ImgNorma, [this] { CBDestacarNormaAssociadaClick(); });
}

// ---- shared groups

void TFConfiguraItemRelatorio::CBIncluirObservacoesClick() {
    tItemLaudo* c = ItemCopia.get();
    if (!c) return;
    c->IncluirComentarios = CBIncluirObservacoes->isChecked();
    // Comment options that list something need the comments.
    if (c->Tipo == TipoTabelaAmostragem) amostra_->HabilitaComentariosAmostragem();
    if (c->Tipo == TipoTesteSequencias) textos_->HabilitaComentariosSequencias();
    if (c->Tipo == TipoExtrapolacaoFatores) modelosEFatores_->HabilitaComentariosFatores();
    if (c->Tipo == TipoExtrapolacao) verificacoes_->HabilitaComentariosExtrapolacao();
    if (c->Tipo == TipoSigRegrUnicaudal) testes_->HabilitaJustificativasUnicaudal();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::CBIncluirAnaliseResultadosClick() {
    if (!ItemCopia) return;
    ItemCopia->IncluirAnalise = CBIncluirAnaliseResultados->isChecked();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::CBMostrarDestaquesClick(QObject* Sender) {
    auto* caixa = qobject_cast<QCheckBox*>(Sender);
    if (!caixa || !ItemCopia) return;
    ItemCopia->Destaque1 = caixa->isChecked();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::DestaqueDeValoresClick(QCheckBox* Caixa) { CBMostrarDestaquesClick(Caixa); }

void TFConfiguraItemRelatorio::CBDestacarVariaveisClick() {
    if (!ItemCopia) return;
    ItemCopia->Destaque2 = CBDestacarVariaveis->isChecked();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::CBDestacarNormaAssociadaClick() {
    if (!ItemCopia) return;
    ItemCopia->Destaque3 = CBDestacarNormaAssociada->isChecked();
    MostraImagemNorma();
    ReescreveExemplo();
}

void TFConfiguraItemRelatorio::MostraImagemNorma() {
    const bool ativa = CBDestacarNormaAssociada->isEnabled() && CBDestacarNormaAssociada->isChecked();
    ImgNorma->setPixmap(ativa ? FImagens()->ImgNormaAtiva16x16() : FImagens()->ImgNormaInativa16x16());
}

void TFConfiguraItemRelatorio::AbreCriteriosDoItem(int Pagina, int Grupo) {
    // The criteria are those of the program the items were made on.
    const tContextoDosItens* itens = ContextoDosItens();
    if (itens &&
        AbreTabelaDeCriterios(itens->Estado, Pagina, Grupo, &itens->Modalidade, &itens->EstadoDaJanela) == mrYes)
        ReescreveExemplo();
    if (ItemCopia) HabilitaCaixaDeOpcao(CBDestacarNormaAssociada, ItemCopia->SituacaoNaNorma() == 2);
    MostraImagemNorma();
}

// ---- loaders

void TFConfiguraItemRelatorio::CarregaItemTexto(tItemLaudo* Item, uint8_t Modo) {
    if (CarregaItemModelosOuFatores(Item, Modo)) return;
    if (!Item || !tPaginasTextos::EhDestaPagina(Item->Tipo)) return;
    NBTipoItem->setCurrentWidget(ItemTexto);
    NBTipoItem->setFixedHeight(1);
    DevolveControlesComentarios();
    LimpaAbas();
    CriaItemCopia(Item, Modo);
    tItemLaudo* c = ItemCopia.get();
    if (!c) return;
    MostraPaginaDoTipo(Item->Tipo);
    textos_->Carrega(c, *Item, Modo);
    if (TabSet_1->count() > 0) TabSet_1->setCurrentIndex(0);
}

void TFConfiguraItemRelatorio::CarregaItemTabela(tItemLaudo* Item, uint8_t Modo) {
    if (CarregaItemModelosOuFatores(Item, Modo)) return;
    static const int tipos[] = {3,  7,  8,  9,  10, 13, 14, 16, 17, 18, 19, 20, 21,
                                22, 24, 25, 26, 27, 28, 29, 32, 33, 34, 36, 37, 38};
    const int tipo = Item ? Item->Tipo : 0;
    if (std::find(std::begin(tipos), std::end(tipos), tipo) == std::end(tipos)) return;
    NBTipoItem->setCurrentWidget(ItemTabela);
    NBTipoItem->setFixedHeight(76);
    PNL_CorpoItem->setFixedHeight(76);
    DevolveControlesComentarios();
    LimpaAbas();
    CriaItemCopia(Item, Modo);
    auto* t = dynamic_cast<tItemTabela*>(ItemCopia.get());
    if (!t) return;
    // The value formation's page is as tall as its mode makes it: laid out before the notebook takes its height.
    if (tipo == 33) formacao_->Ajusta();
    MostraPaginaDoTipo(tipo);
    if (tipo == TipoMicronumerosidade || tipo == TipoExtrapolacao || tipo == TipoDerivadas) {
        verificacoes_->Carrega(t, Modo);
        if (TabSet_1->count() > 0) TabSet_1->setCurrentIndex(0);
        return;
    }
    switch (tipo) {
    case 3: amostra_->Carrega(t, Modo); break;
    case 33: formacao_->Carrega(t, Modo); break;
    case 16:
    case 17:
    case 20:
    case 22:
    case 26:
    case 27:
    case 29:
    case 32: testes_->Carrega(t, Modo); break;
    default:
        if (tPaginasTabelas::EhDestaPagina(tipo)) tabelas_->Carrega(t, Modo);
        break;
    }
    if (TabSet_1->count() > 0) TabSet_1->setCurrentIndex(0);
}

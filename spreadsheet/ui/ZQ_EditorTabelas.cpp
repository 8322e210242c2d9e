#include "spreadsheet/ui/ZQ_EditorTabelas.h"

#include "base/core/Servicos.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/EdtGrid.h"
#include "base/ui/ServicosJanelas.h"
#include "spreadsheet/core/ConfiguracaoBancos.h"
#include "spreadsheet/ui/QvDefineVariavel.h"
#include "spreadsheet/ui/QvPaginaDeTabelas.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

TFTabelasParaVariaveis::TFTabelasParaVariaveis(TControleTabelas& tabelas, TCustomIniFile* ini, QWidget* pai)
    : QDialog(pai), ini_(ini) {
    setObjectName(QStringLiteral("FTabelasParaVariaveis"));
    setWindowTitle(QStringLiteral("Variáveis com valores tabelados"));
    auto* principal = new QVBoxLayout(this);
    PageControlTabelas = new QTabWidget(this);
    PageControlTabelas->setObjectName(QStringLiteral("PageControlTabelas"));
    TabQualitativa = new TQuadroDeTabelas(tabelas, QLatin1Char('Q'), true);
    TabQualitativa->setObjectName(QStringLiteral("TabQualitativa"));
    TabDicotomica = new TQuadroDeTabelas(tabelas, QLatin1Char('D'), true);
    TabDicotomica->setObjectName(QStringLiteral("TabDicotomica"));
    PageControlTabelas->addTab(TabQualitativa, QStringLiteral("Qualitativa"));
    PageControlTabelas->addTab(TabDicotomica, QStringLiteral("Dicotômica"));
    TabQualitativa->DefineLinhasDaGrade(8);
    principal->addWidget(PageControlTabelas, 1);

    StatusBarVariaveis = new TStatusBar(this);
    StatusBarVariaveis->setObjectName(QStringLiteral("StatusBarVariaveis"));
    StatusBarVariaveis->AdicionaPainel(320);
    StatusBarVariaveis->AdicionaPainel(75);
    StatusBarVariaveis->AdicionaPainel(50);
    for (TQuadroDeTabelas* p : {TabQualitativa, TabDicotomica}) {
        p->LigaAoDono([this](int painel, const QString& t) { StatusBarVariaveis->DefineTextoDoPainel(painel, t); },
                      [this] { atualizaConfirmar(); });
    }

    ActConfirmar = new QAction(QStringLiteral("Confirmar"), this);
    ActConfirmar->setObjectName(QStringLiteral("ActConfirmar"));
    ActConfirmar->setToolTip(QStringLiteral("Confirma seleção da tabela "));
    ActConfirmar->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    ActCancelar = new QAction(QStringLiteral("Cancelar"), this);
    ActCancelar->setObjectName(QStringLiteral("ActCancelar"));
    ActCancelar->setToolTip(QStringLiteral("Fecha janela sem selecionar qualquer tabela"));
    addAction(ActConfirmar);
    SBConfirmar = new QPushButton(ActConfirmar->text(), this);
    SBConfirmar->setObjectName(QStringLiteral("SBConfirmar"));
    SBConfirmar->setToolTip(ActConfirmar->toolTip());
    SBCancelar = new QPushButton(ActCancelar->text(), this);
    SBCancelar->setObjectName(QStringLiteral("SBCancelar"));
    SBCancelar->setToolTip(ActCancelar->toolTip());
    for (QPushButton* b : {SBConfirmar, SBCancelar}) b->setAutoDefault(false);
    connect(SBConfirmar, &QPushButton::clicked, ActConfirmar, &QAction::trigger);
    connect(SBCancelar, &QPushButton::clicked, ActCancelar, &QAction::trigger);
    connect(ActConfirmar, &QAction::triggered, this, [this] { confirmar(); });
    connect(ActCancelar, &QAction::triggered, this, [this] { reject(); });
    connect(ActConfirmar, &QAction::changed, this, [this] { SBConfirmar->setEnabled(ActConfirmar->isEnabled()); });
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(StatusBarVariaveis, 1);
    rodape->addWidget(SBConfirmar);
    rodape->addWidget(SBCancelar);
    principal->addLayout(rodape);

    const QScreen* s = QGuiApplication::primaryScreen();
    const QRect g = GeometriaGuardada(ini_, QStringLiteral("JDefV_"), 670, 520,
                                      s ? s->availableGeometry() : QRect(0, 0, 1024, 768));
    resize(g.size());
    move(g.topLeft());
    setMinimumHeight(350);
    PageControlTabelas->setCurrentIndex(0);
    connect(PageControlTabelas, &QTabWidget::currentChanged, this, [this](int p) { aoMudarPagina(p); });
    atualizaConfirmar();
}

TFTabelasParaVariaveis::~TFTabelasParaVariaveis() = default;

bool TFTabelasParaVariaveis::QualitativaModificada() const { return TabQualitativa->Modificada(); }
bool TFTabelasParaVariaveis::DicotomicaModificada() const { return TabDicotomica->Modificada(); }

TQuadroDeTabelas* TFTabelasParaVariaveis::PaginaAtiva() const {
    return PageControlTabelas->currentIndex() == 0 ? TabQualitativa : TabDicotomica;
}

void TFTabelasParaVariaveis::MostraPaginaDoTipo(bool Qualitativa) {
    PageControlTabelas->setCurrentIndex(Qualitativa ? 0 : 1);
}

void TFTabelasParaVariaveis::atualizaConfirmar() { ActConfirmar->setEnabled(!PaginaAtiva()->Selecionada().isEmpty()); }

void TFTabelasParaVariaveis::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    for (TQuadroDeTabelas* p : {TabQualitativa, TabDicotomica}) p->PreparaGrade();
    paginaAtual_ = PageControlTabelas->currentIndex();
    PaginaAtiva()->EntraNaPagina();
}

void TFTabelasParaVariaveis::aoMudarPagina(int pagina) {
    TQuadroDeTabelas* deixada = paginaAtual_ == 0 ? TabQualitativa : TabDicotomica;
    if (!deixada->SaiDaPagina()) {
        const QSignalBlocker b(PageControlTabelas);
        PageControlTabelas->setCurrentIndex(paginaAtual_);
        return;
    }
    paginaAtual_ = pagina;
    PaginaAtiva()->EntraNaPagina();
    atualizaConfirmar();
}

void TFTabelasParaVariaveis::confirmar() {
    bool editando = false;
    for (TQuadroDeTabelas* p : {TabQualitativa, TabDicotomica})
        if (p->EditandoCelula() || p->EditandoNome()) {
            // Enter first ends what is being typed; only a second one closes the window.
            p->EncerraEdicoes();
            editando = true;
        }
    if (editando) return;
    TQuadroDeTabelas* p = PaginaAtiva();
    if (p->Selecionada().isEmpty()) return;
    TPaginaDeTabelas& pagina = p->Pagina();
    if (p->Modificada()) {
        switch (Servicos().PerguntaSimNaoCancela("A tabela " + pagina.Palavra() + " [" + p->Selecionada() +
                                                 "] foi modificada.\r\nDeseja gravar as alterações ?")) {
        case mrYes:
            if (pagina.TemCelulaEmBranco(true)) {
                pagina.AvisaCelulaEmBranco();
                return;
            }
            if (pagina.Salva()) done(mrOk);
            return;
        case mrNo: done(mrNo); return;
        default: return;
        }
    }
    if (pagina.TemCelulaEmBranco(true)) {
        pagina.AvisaCelulaEmBranco();
        return;
    }
    done(mrOk);
}

void TFTabelasParaVariaveis::reject() {
    if (TabQualitativa->CancelaEdicaoDaGrade()) return;
    if (TabDicotomica->CancelaEdicaoDaGrade()) return;
    done(mrCancel);
}

void TFTabelasParaVariaveis::done(int r) {
    GravaGeometria(ini_, QStringLiteral("JDefV_"), QRect(pos(), size()));
    QDialog::done(r);
}

void EditaTabelasDeVariaveis(TControleTabelas& tabelas, QWidget* pai) {
    AbreArquivoConfiguracaoBancos();
    TFTabelasParaVariaveis janela(tabelas, ArquivoConfiguracaoBancos, pai);
    ExecutaModal(janela);
}

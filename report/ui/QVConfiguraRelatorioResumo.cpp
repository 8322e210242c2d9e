/*
 * Builds the technical summary's page and controls the zoom of its editor. The zoom changes by
 * steps, by a typed number or by a fit to the page's width or height, and each way ends by showing
 * the editor's actual zoom in the edit and emitting ZoomMudou. AjusteDoZoomDoResumo holds the fit
 * in force: steps and newly typed values clear it, while AjustaZoomDoResumo applies it again
 * whenever called. The command panel and margin edits are shared with the paper page and arrive
 * through RecebeComandos.
 */
#include "report/ui/QVConfiguraRelatorioResumo.h"

#include "platform/richtext/ui/EditorRico.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <cstdlib>

namespace {
using C = tPaginaResumoTecnico::tControles;

// Each row holds an action, its step and its fit. A fit of 0 means the step applies; 1 fits the
// page's width and 2 its height.
constexpr std::array<tPaginaResumoTecnico::tZoom, 4> zooms{{
    {&C::ActMaisZoom, 5, 0},
    {&C::ActionMenosZoom, -5, 0},
    {&C::ActZoomPaginaInteira, 0, 2},
    {&C::ActZoomLarguraPagina, 0, 1},
}};
} // namespace

std::span<const tPaginaResumoTecnico::tZoom> tPaginaResumoTecnico::Zooms() { return zooms; }

tPaginaResumoTecnico::tPaginaResumoTecnico(QWidget& Janela, const TConfiguracaoRelatorio& Cfg, QWidget* Aba,
                                           DocumentoRico& Resumo)
    : cfg_(Cfg) {
    monta(Aba, Janela, Resumo);
    liga();
}

void tPaginaResumoTecnico::monta(QWidget* Aba, QWidget& Janela, DocumentoRico& Resumo) {
    auto* l = new QVBoxLayout(Aba);
    c_.PanelComandosResumoTecnico = new QWidget(Aba);
    auto* lc = new QHBoxLayout(c_.PanelComandosResumoTecnico);
    lc->setContentsMargins(0, 0, 0, 0);
    l->addWidget(c_.PanelComandosResumoTecnico);
    auto* barra = new QHBoxLayout;
    c_.PanelMargensRT = new QGroupBox(QStringLiteral(" Margens "), Aba);
    // The grid starts empty; RecebeComandos fills it when the margin edits first arrive.
    new QGridLayout(c_.PanelMargensRT);
    barra->addWidget(c_.PanelMargensRT);
    auto* zoom = new QHBoxLayout;
    c_.ActMaisZoom = new QAction(QStringLiteral("+"), &Janela);
    c_.ActionMenosZoom = new QAction(QStringLiteral("-"), &Janela);
    c_.ActZoomPaginaInteira = new QAction(QStringLiteral("Página inteira"), &Janela);
    c_.ActZoomLarguraPagina = new QAction(QStringLiteral("Largura da página"), &Janela);
    for (QAction* a : {c_.ActionMenosZoom, c_.ActMaisZoom, c_.ActZoomPaginaInteira, c_.ActZoomLarguraPagina}) {
        auto* b = new QToolButton(Aba);
        b->setDefaultAction(a);
        zoom->addWidget(b);
    }
    c_.EditZoomResumoTecnico = new QLineEdit(Aba);
    c_.EditZoomResumoTecnico->setFixedWidth(50);
    // The form's filter takes Enter here: it applies the typed zoom without reaching the dialog's buttons.
    c_.EditZoomResumoTecnico->installEventFilter(&Janela);
    // Index 1 puts the edit between the "-" and "+" buttons, which the loop added first.
    zoom->insertWidget(1, c_.EditZoomResumoTecnico);
    c_.CBShowGridResumoT = new QCheckBox(QStringLiteral("Mostrar linhas de grade das tabelas"), Aba);
    barra->addLayout(zoom);
    barra->addWidget(c_.CBShowGridResumoT);
    barra->addStretch(1);
    l->addLayout(barra);
    c_.WPResumoTecnico = new EditorRico(Aba);
    c_.WPResumoTecnico->setObjectName(QStringLiteral("WPResumoTecnico"));
    c_.WPResumoTecnico->defineDocumento(&Resumo);
    l->addWidget(c_.WPResumoTecnico, 1);
    c_.EditZoomResumoTecnico->setText(QString::number(c_.WPResumoTecnico->zoom()));
}

void tPaginaResumoTecnico::liga() {
    for (const tZoom& z : zooms)
        QObject::connect(c_.*z.Acao, &QAction::triggered, this, [this, z] {
            if (z.Ajuste == 0) return MudaZoomResumo(z.Passo);
            AjusteDoZoomDoResumo = z.Ajuste;
            AjustaZoomDoResumo();
        });
    QObject::connect(c_.EditZoomResumoTecnico, &QLineEdit::editingFinished, this, [this] { AplicaZoomDigitado(); });
    QObject::connect(c_.CBShowGridResumoT, &QCheckBox::toggled, this, &tPaginaResumoTecnico::GradeMudou);
}

bool tPaginaResumoTecnico::EhOZoom(const QObject* Objeto) const { return Objeto && Objeto == c_.EditZoomResumoTecnico; }

void tPaginaResumoTecnico::MostraGrade(bool Grade) { c_.CBShowGridResumoT->setChecked(Grade); }

void tPaginaResumoTecnico::DefineEditavel(bool Editavel) { c_.PanelMargensRT->setEnabled(Editavel); }

// Returns false without moving anything when the panel is already here. Margins go two to a row,
// each as caption and edit: item 3 lands in row 1, with its caption in column 2 and its edit in
// column 3. The captions stay when the edits leave, so they are created only where the cell is
// still empty.
bool tPaginaResumoTecnico::RecebeComandos(QWidget* Painel, std::span<const std::pair<QString, QWidget*>> Margens) {
    if (Painel->parentWidget() == c_.PanelComandosResumoTecnico) return false;
    c_.PanelComandosResumoTecnico->layout()->addWidget(Painel);
    auto* g = static_cast<QGridLayout*>(c_.PanelMargensRT->layout());
    for (int i = 0; i < int(Margens.size()); ++i) {
        if (g->itemAtPosition(i / 2, (i % 2) * 2) == nullptr)
            g->addWidget(new QLabel(Margens[size_t(i)].first, c_.PanelMargensRT), i / 2, (i % 2) * 2);
        g->addWidget(Margens[size_t(i)].second, i / 2, (i % 2) * 2 + 1);
    }
    return true;
}

void tPaginaResumoTecnico::AjustaZoomDoResumo() {
    if (AjusteDoZoomDoResumo == 0) return;
    // The dialog's own page, which the summary takes only when the dialog is confirmed.
    const TConfiguracaoRelatorio& cfg = cfg_;
    const double largura = TwipsParaPixels(cfg.Pagina.larguraEfetiva());
    const double altura = TwipsParaPixels(cfg.Pagina.alturaEfetiva());
    // A page without size would make the divisions below meaningless.
    if (largura <= 0 || altura <= 0) return;
    EditorRico* e = c_.WPResumoTecnico;
    const QSize area = e->viewport()->size();
    // A view 600 pixels wide and a page of 800 give 75. Fit 2 replaces this with the ratio of the
    // heights alone.
    double z = area.width() * 100 / largura;
    if (AjusteDoZoomDoResumo == 2) z = area.height() * 100 / altura;
    if (static_cast<int>(z) != e->zoom()) e->defineZoom(static_cast<int>(z));
    c_.EditZoomResumoTecnico->setText(QString::number(e->zoom()));
    emit ZoomMudou();
}

void tPaginaResumoTecnico::MudaZoomResumo(int Delta) {
    // Ends the fit, so that a later AjustaZoomDoResumo doesn't undo the user's step.
    AjusteDoZoomDoResumo = 0;
    c_.WPResumoTecnico->defineZoom(c_.WPResumoTecnico->zoom() + Delta);
    c_.EditZoomResumoTecnico->setText(QString::number(c_.WPResumoTecnico->zoom()));
    emit ZoomMudou();
}

void tPaginaResumoTecnico::AplicaZoomDigitado() {
    bool ok = false;
    // The sign is dropped, so "-80" counts as 80. Text that isn't a whole number leaves ok false
    // and the zoom as it is.
    const int valor = std::abs(c_.EditZoomResumoTecnico->text().trimmed().toInt(&ok));
    // Leaving the edit with its number unchanged keeps the fit in force, since editingFinished
    // also comes when the focus moves away.
    if (ok && valor != c_.WPResumoTecnico->zoom()) {
        AjusteDoZoomDoResumo = 0;
        c_.WPResumoTecnico->defineZoom(valor);
    }
    // The editor keeps its zoom within its own limits: the edit shows the zoom it took.
    c_.EditZoomResumoTecnico->setText(QString::number(c_.WPResumoTecnico->zoom()));
    emit ZoomMudou();
}

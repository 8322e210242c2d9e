/*
 * Shows a running model search and lets the user stop it. The window and the search share one
 * block: the counters, the criterion and the best model are read from it, and the window writes
 * only Interrompida. Inicia resets the texts and the clock for a run; each Atualiza then compares
 * the block with what is on screen, rewrites what differs and lets Qt handle the waiting events,
 * so a click can arrive while the search is still calling. Stopping is therefore a request: the
 * flag is raised, and the window stays until Fecha hides it.
 */
#include "regression/ui/Qv_ProgressaoPesquisa.h"

#include "base/core/Conversoes.h"
#include "base/ui/Construtores.h"
#include "regression/core/BlocoDaPesquisa.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTime>

#include <cmath>

namespace {

// Width in pixels of the full bar; the filled part is this times the share of models tested, so
// half of them give 100.
constexpr int kLarguraDaBarra = 200;


} // namespace

QString TFMostraPesquisa::TextoDeInteiro64(int64_t valor) {
    QString texto;
    Inteiro64ParaTexto(true, texto, valor);
    return texto;
}

// Only the fraction of a day is shown: 1.5 gives 12:00:00, so a caller that wants whole days
// writes them itself, as Atualiza does for the estimate. Rounding to milliseconds can reach a full
// day, and the remainder turns that 86400000 back into 0.
QString TFMostraPesquisa::TextoDeTempo(double dias) {
    const double fracao = dias - std::floor(dias);
    const qint64 ms = qint64(std::llround(fracao * 86400000.0)) % 86400000;
    return QTime(0, 0).addMSecs(int(ms)).toString(QStringLiteral("HH:mm:ss"));
}

// The children get a parent inside the window, so Qt frees them and no pointer is deleted here.
// Labels created empty are filled later by DefineCriterio, DefineMetodo, Inicia and Atualiza.
TFMostraPesquisa::TFMostraPesquisa(tBlocoDaPesquisa* pesquisa, QWidget* pai) : QDialog(pai), pesquisa(pesquisa) {
    setWindowTitle(QStringLiteral("Pesquisando modelos..."));
    setFixedSize(584, 210); // client area, as designed

    auto* painel1 = new QFrame(this);
    painel1->setFrameShape(QFrame::StyledPanel);
    painel1->setGeometry(4, 4, 576, 62);
    LIndiceOrdenacao =
        RotuloEm(painel1, QStringLiteral("Maior coeficiente de correlação encontrado: ..........."), 8, 6);
    LMaiorParametro = RotuloEm(painel1, QString(), 300, 6);
    RotuloEm(painel1, QStringLiteral("Critério para seleção de melhores modelos: "), 8, 24);
    LabelCriterioMelhorModelo = RotuloEm(painel1, QString(), 260, 24);
    LMetodo = RotuloEm(painel1, QStringLiteral("Método de pesquisa:"), 8, 42);
    LabelLMetodoPesquisa = RotuloEm(painel1, QString(), 260, 42);

    auto* painel2 = new QFrame(this);
    painel2->setFrameShape(QFrame::StyledPanel);
    painel2->setGeometry(4, 70, 576, 80);
    RotuloEm(painel2, QStringLiteral("Número total de modelos a pesquisar: ..................."), 8, 6);
    LNModelosTotais = RotuloEm(painel2, QString(), 330, 6);
    RotuloEm(painel2, QStringLiteral("Número de modelos pesquisados: ........................."), 8, 24);
    LNModelos = RotuloEm(painel2, QString(), 330, 24);
    RotuloEm(painel2, QStringLiteral("Tempo transcorrido nesta pesquisa: ......................"), 8, 42);
    LTempoTranscorrido = RotuloEm(painel2, QString(), 330, 42);
    RotuloEm(painel2, QStringLiteral("Tempo estimado para pesquisar todos os modelos: "), 8, 60);
    LTempoEstimado = RotuloEm(painel2, QString(), 330, 60);

    auto* painel3 = new QFrame(this);
    painel3->setFrameShape(QFrame::StyledPanel);
    painel3->setGeometry(4, 154, 576, 52);
    LabelTProc = RotuloEm(painel3, QStringLiteral("Total processado:"), 8, 16);
    ShapeFundoProgressao = new QFrame(painel3);
    ShapeFundoProgressao->setGeometry(110, 14, kLarguraDaBarra, 20);
    ShapeFundoProgressao->setStyleSheet(QStringLiteral("background-color: white; border: 1px solid gray;"));
    // It shares its origin with the background and is created after it, so it is drawn on top; it
    // starts with no width and Atualiza widens it.
    ShapePorcento = new QFrame(painel3);
    ShapePorcento->setGeometry(110, 14, 0, 20);
    ShapePorcento->setStyleSheet(QStringLiteral("background-color: navy;"));
    LabelPorcentoPronto = RotuloEm(painel3, QStringLiteral("0,0 %"), 316, 16);
    BtnInterrompe = new QPushButton(QStringLiteral("Interromper pesquisa"), painel3);
    BtnInterrompe->setToolTip(QStringLiteral("Interromper pesquisa de modelos"));
    BtnInterrompe->setGeometry(378, 10, 190, 30);
    BtnInterrompe->setAutoDefault(false);
    // With the focus the button would click on the space bar; the window itself answers Enter and Esc and swallows
    // every other key.
    BtnInterrompe->setFocusPolicy(Qt::NoFocus);
    connect(BtnInterrompe, &QPushButton::clicked, this, [this] { BtnInterrompeClick(); });
}

// Has to run before the first Atualiza, which measures the elapsed time from the start set here. A
// total that is not above zero stands for a count too large to give: there is no estimate, the
// percentage and the bar are hidden, and the button moves left into their place.
void TFMostraPesquisa::Inicia() {
    InicioDaPesquisa = UltimaAtualizacao = Agora();
    // Atualiza rewrites the best value only when it differs from this one, so zero means that
    // nothing has been shown yet.
    MelhorValorMostrado = 0;
    const bool comTotal = pesquisa->TotalDeModelos > 0;
    if (comTotal) {
        LNModelosTotais->setText(TextoDeInteiro64(pesquisa->TotalDeModelos));
        LTempoEstimado->setText(QStringLiteral("Calculando..."));
        LabelPorcentoPronto->setText(QStringLiteral("0,0 %"));
        BtnInterrompe->move(378, BtnInterrompe->y());
    } else {
        LNModelosTotais->setText(QStringLiteral("mais que 9.350.000.000.000.000.000"));
        LTempoEstimado->setText(QStringLiteral("Não foi possível estimar"));
        BtnInterrompe->move(200, BtnInterrompe->y());
    }
    LabelPorcentoPronto->setVisible(comTotal);
    LabelTProc->setVisible(comTotal);
    ShapeFundoProgressao->setVisible(comTotal);
    ShapePorcento->setVisible(comTotal);
    LNModelosTotais->adjustSize();
    LTempoEstimado->adjustSize();
    LNModelos->setText(QStringLiteral("0"));
    LTempoTranscorrido->setText(TextoDeTempo(0));
    ShapePorcento->resize(0, ShapePorcento->height());
    // A stop left over from an earlier run would otherwise reach the new search.
    pesquisa->Interrompida = 0;
    UltimaAtualizacao = Agora();
}

void TFMostraPesquisa::Atualiza() {
    bool mudou = false;
    const QDateTime agora = Agora();
    // The counters are rewritten at most once per millisecond of the clock, so frequent calls do
    // not spend their time on laying out text.
    if (UltimaAtualizacao.msecsTo(agora) >= 1) {
        const double decorridoDias = InicioDaPesquisa.msecsTo(UltimaAtualizacao) / 86400000.0;
        LTempoTranscorrido->setText(TextoDeTempo(decorridoDias));
        LNModelos->setText(TextoDeInteiro64(pesquisa->ModelosTestados));
        if (pesquisa->ModelosTestados > 0 && pesquisa->TotalDeModelos > 0) {
            // Time per model so far, times all the models: 0.01 day for 1000 models out of 250000
            // gives 2.5 days, shown as "2 dias + 12:00:00".
            const long double estimativa =
                decorridoDias / (long double)pesquisa->ModelosTestados * (long double)pesquisa->TotalDeModelos;
            // The bound lies just under the largest 64-bit integer, about 9.22e18, so the
            // conversion to int64_t below stays in range; a larger or non-finite value has no
            // defined result there.
            if (!std::isfinite(estimativa) || estimativa >= 9.2e18L) {
                LTempoEstimado->setText(QStringLiteral("Não foi possível calcular"));
            } else {
                const int64_t dias = int64_t(estimativa);
                if (dias > 0)
                    LTempoEstimado->setText(TextoDeInteiro64(dias) + QStringLiteral(" dias + ") +
                                            TextoDeTempo(double(estimativa - dias)));
                else
                    LTempoEstimado->setText(TextoDeTempo(double(estimativa)));
            }
        }
        LTempoTranscorrido->adjustSize();
        LNModelos->adjustSize();
        LTempoEstimado->adjustSize();
        UltimaAtualizacao = agora;
        mudou = true;
    }

    if (pesquisa->TotalDeModelos > 0) {
        long double razao = (long double)pesquisa->ModelosTestados / (long double)pesquisa->TotalDeModelos;
        if (!std::isfinite(razao)) {
            LabelPorcentoPronto->setText(QStringLiteral("??? %"));
        } else {
            // A tested count above the total must not push the bar past its background.
            razao = std::min<long double>(razao, 1);
            const int largura = int(std::lrint(double(razao * kLarguraDaBarra)));
            // The percentage changes only together with the bar, in steps of one pixel or 0.5 %: a
            // share of 0.623 gives 124.6, rounded to 125 pixels.
            if (largura != ShapePorcento->width()) {
                ShapePorcento->resize(largura, ShapePorcento->height());
                LabelPorcentoPronto->setText(RealParaTextoFixo(1, razao * 100) + QStringLiteral("%"));
                LabelPorcentoPronto->adjustSize();
                mudou = true;
            }
        }
    }

    // The first record is taken as the best model so far, so the block must already hold one when
    // this runs.
    const RegistroDeModelo& melhor = pesquisa->Modelos[0];
    long double valor = 0;
    QString texto;
    switch (pesquisa->Criterio) {
    case cpCorrelacao:
        valor = melhor.R;
        texto = RealParaTextoFixo(2, melhor.R * 100);
        break;
    case cpSignificancia:
        valor = melhor.F;
        texto = RealParaTextoFixo(4, melhor.F);
        break;
    case cpRegressores:
        // The value compared is the share of regressors that pass, 0.75 for 3 of 4, while the text
        // gives both counts. A record with no regressors counts as 0 instead of dividing by zero.
        valor = melhor.Regressores == 0 ? 0 : (long double)melhor.RegressoresAprovados / melhor.Regressores;
        texto = QString::number(melhor.RegressoresAprovados) + QStringLiteral(" de ") +
                QString::number(melhor.Regressores) + QStringLiteral(" regressores passam no teste t bicaudal");
        break;
    case cpR2Ajustado:
        valor = melhor.R2Ajustado;
        texto = RealParaTextoFixo(4, melhor.R2Ajustado);
        break;
    case cpPrecisao:
        valor = melhor.PrecisaoMediana;
        texto = RealParaTextoFixo(2, melhor.PrecisaoMediana * 100) + QStringLiteral("%");
        break;
    // A criterion not listed yields the value already shown, so the comparison below finds no
    // change and the label stays as it is.
    default: valor = MelhorValorMostrado;
    }
    if (valor != MelhorValorMostrado) {
        MelhorValorMostrado = valor;
        LMaiorParametro->setText(texto);
        LMaiorParametro->adjustSize();
        mudou = true;
    }

    // Paints the changes and delivers clicks and keys, so Interrompida may be set by the time this
    // returns. It is skipped when nothing changed, to spare the search the cost.
    if (mudou) QCoreApplication::processEvents();
}

// No layout manages these labels, so each is resized to its text. showEvent places the value after
// the width of indice, which is why this has to run before the window is shown.
void TFMostraPesquisa::DefineCriterio(const QString& criterio, const QString& indice) {
    LabelCriterioMelhorModelo->setText(criterio);
    LabelCriterioMelhorModelo->adjustSize();
    LIndiceOrdenacao->setText(indice);
    LIndiceOrdenacao->adjustSize();
}

void TFMostraPesquisa::DefineMetodo(const QString& metodo) {
    LabelLMetodoPesquisa->setText(metodo);
    LabelLMetodoPesquisa->adjustSize();
}

void TFMostraPesquisa::Mostra() { show(); }

// Hiding sends no close event, so closeEvent does not run and raises no stop.
void TFMostraPesquisa::Fecha() { hide(); }

void TFMostraPesquisa::BtnInterrompeClick() { pesquisa->Interrompida = 1; }

void TFMostraPesquisa::keyPressEvent(QKeyEvent* evento) {
    switch (evento->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: BtnInterrompeClick(); break;
    default: break;
    }
    evento->accept(); // every other key is swallowed
}

void TFMostraPesquisa::reject() {
    // Esc reaches here through QDialog; it stops the search but the search closes the window.
    BtnInterrompeClick();
}

void TFMostraPesquisa::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    LMaiorParametro->move(LIndiceOrdenacao->x() + LIndiceOrdenacao->width() + 4, LIndiceOrdenacao->y());
}

void TFMostraPesquisa::closeEvent(QCloseEvent* evento) {
    // Closing by the title bar stops the search; the search hides and frees the window itself when it ends.
    BtnInterrompeClick();
    // QDialog answers by calling reject(), which here leaves the window visible, and then ignores
    // the event; the window stays up until the search hides it.
    QDialog::closeEvent(evento);
}

// The returned factory keeps only the pointer, so pai must outlive the calls made to it. Each call
// gives a new window owned by the caller; destroying it also takes it out of the parent's
// children, so Qt does not free it twice.
FabricaDeJanelaDaPesquisa FabricaDaJanelaDeProgresso(QWidget* pai) {
    return [pai](tBlocoDaPesquisa* bloco) -> std::unique_ptr<IJanelaDeProgressoDaPesquisa> {
        return std::make_unique<TFMostraPesquisa>(bloco, pai);
    };
}

/*
 * Builds a fixed-size status window with one wrapped line of text and two small round lamps in the
 * top right corner. The constructor sets the lamps once from its two flags; afterwards only the
 * text changes, through DefineTexto.
 */
#include "maintenance/ui/U_Desinst.h"

#include "base/ui/BaseJanelas.h"
#include "maintenance/core/Lancadores.h"
#include "maintenance/core/RecursosDoInstalador.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

namespace {

// Lime when aceso is true, red otherwise; pai owns the frame and deletes it.
QFrame* indicador(QWidget* pai, int x, bool aceso) {
    auto* f = new QFrame(pai);
    f->setGeometry(x, 4, 10, 16);
    f->setStyleSheet(QStringLiteral("background:%1; border:1px solid gray; border-radius:5px;")
                         .arg(aceso ? QStringLiteral("lime") : QStringLiteral("red")));
    return f;
}

} // namespace

TFd::TFd(bool Administrador, bool Elevado, QWidget* parent) : QWidget(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Orvan Vivo - Desinstalador versão [") +
                   TextoDeVersaoComPrefixo(QStringLiteral("RMV"), QStringLiteral("1.1.4")) + QStringLiteral("]"));
    FixaTamanhoCliente(this, 500, 80);
    L1 = new QLabel(QStringLiteral("Iniciando processo de remoção.    Por favor, aguarde..."), this);
    QFont f = L1->font();
    f.setPointSize(13);
    L1->setFont(f);
    L1->setGeometry(16, 20, 470, 40);
    L1->setWordWrap(true);
    // Needs the size fixed above: at 500 wide the lamps start at 476 and 488, two pixels apart,
    // and end where the label begins, at y 20.
    indicador(this, width() - 24, Administrador);
    indicador(this, width() - 12, Elevado);
}

void TFd::keyPressEvent(QKeyEvent* e) { e->accept(); }

QString TFd::Texto() const { return L1->text(); }

void TFd::DefineTexto(const QString& Texto) { L1->setText(Texto); }

/*
 * Builds a fixed-size dialog whose single wrapped line starts with a waiting message and is
 * replaced through DefineTexto. The failure text comes from a free function that only returns it,
 * so the caller has to display it.
 */
#include "maintenance/ui/U_Inst.h"

#include "base/ui/BaseJanelas.h"
#include "maintenance/core/RecursosDoInstalador.h"
#include "updates/core/Qv_VersionControl.h"

#include <QKeyEvent>
#include <QLabel>

TFi::TFi(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Orvan Vivo - Instalador versão [") +
                   TextoDeVersaoComPrefixo(QStringLiteral("INS"), VersaoCompletaDoExecutavel()) + QStringLiteral("]"));
    FixaTamanhoCliente(this, 498, 81);
    L1 = new QLabel(QStringLiteral("Iniciando instalação. Por favor, aguarde..."), this);
    QFont f = L1->font();
    f.setPointSize(16);
    L1->setFont(f);
    L1->setGeometry(12, 6, 474, 69);
    L1->setWordWrap(true);
}

// QDialog's own handler would close the window on Esc, so it is not called.
void TFi::keyPressEvent(QKeyEvent* e) { e->accept(); }

// With comoRoot true the text ends in "[adm] ", otherwise in "[usr] ".
QString TextoDeFalhaDoInstalador(bool comoRoot) {
    return QStringLiteral("Não foi possível instalar. Por favor, contate Zuno Rovurivazur. ") +
           (comoRoot ? QStringLiteral("[adm]") : QStringLiteral("[usr]")) + QLatin1Char(' ');
}

QString TFi::Texto() const { return L1->text(); }

void TFi::DefineTexto(const QString& Texto) { L1->setText(Texto); }

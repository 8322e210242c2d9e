/*
 * Fills the shared splash window with the processor's own title, captions and version, and uses
 * that one class twice: allocated for the run's start-up splash, and built on the stack as the
 * about box.
 */
#include "database_processor/ui/TFKRQSplash.h"

#include "updates/core/Qv_VersionControl.h"

#include <QApplication>
#include <QLabel>

TFKRQSplash::TFKRQSplash(QWidget* pai)
    : TFSplashDosBancos(QStringLiteral("Sistema  ORVAN Vivo   //  K.R.Q."),
                        QStringLiteral("Versão ") + VersaoCompletaDoExecutavel(), pai) {
    setObjectName(QStringLiteral("FKRQSplash"));
    setFixedSize(560, 300);
    auto* titulo = new QLabel(QStringLiteral("K.R.Q. Vivo"), this);
    QFont f = titulo->font();
    f.setPointSize(26);
    f.setBold(true);
    titulo->setFont(f);
    titulo->setStyleSheet(QStringLiteral("color: rgb(0,63,230)"));
    titulo->move(24, 30);
    auto* sub = new QLabel(QStringLiteral("Processador de Bancos de Dados"), this);
    QFont fs = sub->font();
    fs.setPointSize(13);
    sub->setFont(fs);
    sub->move(26, 80);
    LVersaoNum->move(26, 110);
    LAguarde->move(26, 150);
}

void TFKRQSplash::Dispoe() { DispoeRodape(135); }

void MostraSplashInicial(TSplashInicial& Inicial) { Inicial.MostraSplashInicial(new TFKRQSplash); }

void MostraSobreOPrograma() {
    TFKRQSplash sobre(QApplication::activeWindow());
    MostraSobreOPrograma(sobre);
}

// Null when the run has no splash at the moment or its splash is of another class, so callers must
// test the result.
TFKRQSplash* SplashDoKRQ(const TSplashInicial& Inicial) { return qobject_cast<TFKRQSplash*>(Inicial.SplashInicial()); }

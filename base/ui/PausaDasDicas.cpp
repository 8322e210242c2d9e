#include "base/ui/PausaDasDicas.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Qt reads a control's duration when it shows the control's hint: the duration is given just before, to the
// controls that never chose one (any control may be made after the pause was set).
class TPausaDasDicas : public QObject {
public:
    int Pausa = -1;

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::ToolTip && Pausa >= 0)
            if (auto* w = qobject_cast<QWidget*>(o); w && (w->toolTipDuration() < 0 || w->property(marca).toBool())) {
                w->setToolTipDuration(Pausa);
                w->setProperty(marca, true);
            }
        return false;
    }

    static constexpr const char* marca = "PausaDasDicasDoPrograma";
};

TPausaDasDicas* pausa() {
    static TPausaDasDicas* p = [] {
        auto* r = new TPausaDasDicas;
        r->setParent(qApp);
        qApp->installEventFilter(r);
        return r;
    }();
    return p;
}

} // namespace

void DefinePausaDasDicas(int Milissegundos) { pausa()->Pausa = Milissegundos; }

int PausaDasDicas() { return qApp ? pausa()->Pausa : -1; }

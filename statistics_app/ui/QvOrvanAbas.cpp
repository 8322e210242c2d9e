// What the report tabs show beyond their text and icons: the light-red fill of a report chosen for deletion,
// "Lendo dados..." while a project is being read, and the unsaved-data image on the sheet's tab.
#include "base/ui/QvImagens.h"
#include "report/ui/Qv_Laudo.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionTab>
#include <QTabBar>

#include <algorithm>

namespace {

class TEstiloDasAbas : public QProxyStyle {
public:
    explicit TEstiloDasAbas(TFOrvan& j) : j_(j) {}

    void drawControl(ControlElement elemento, const QStyleOption* opcao, QPainter* p, const QWidget* w) const override {
        const auto* aba = qstyleoption_cast<const QStyleOptionTab*>(opcao);
        const auto* barra = qobject_cast<const QTabBar*>(w);
        if (!aba || !barra || (elemento != CE_TabBarTabShape && elemento != CE_TabBarTabLabel)) {
            QProxyStyle::drawControl(elemento, opcao, p, w);
            return;
        }
        const int indice = barra->tabAt(aba->rect.center());
        if (elemento == CE_TabBarTabShape) {
            QProxyStyle::drawControl(elemento, opcao, p, w);
            if (j_.Abas().Marcado(indice)) p->fillRect(aba->rect.adjusted(2, 2, -2, -2), QColor(255, 128, 128));
            return;
        }
        QStyleOptionTab copia(*aba);
        if (indice >= 0) copia.text = j_.TextoDaAba(indice);
        QProxyStyle::drawControl(elemento, &copia, p, w);
        if (indice == 0 && !j_.LendoProjeto() && j_.EstadoDeAlteracao().Estado() != 0)
            p->drawPixmap(
                aba->rect.right() - 20, aba->rect.top() + 1,
                FImagens()->ImageDadosNaoSalvos().scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    QSize sizeFromContents(ContentsType tipo, const QStyleOption* opcao, const QSize& tamanho,
                           const QWidget* w) const override {
        QSize s = QProxyStyle::sizeFromContents(tipo, opcao, tamanho, w);
        const auto* aba = qstyleoption_cast<const QStyleOptionTab*>(opcao);
        if (tipo != CT_TabBarTab || !aba) return s;
        // While a project is read a tab shows another text than the one it is measured by: it takes the room
        // of the text it shows, or a tab as wide as "Planilha" would show "endo dados".
        if (j_.LendoProjeto()) {
            const QFontMetrics fm = w ? w->fontMetrics() : aba->fontMetrics;
            const int lendo = std::max(fm.horizontalAdvance(QStringLiteral("Lendo dados ...")),
                                       fm.horizontalAdvance(QStringLiteral("Lendo dados...")));
            s.rwidth() += std::max(0, lendo - fm.horizontalAdvance(aba->text));
        }
        // The sheet's tab, always the first, keeps room for the unsaved-data image.
        if (aba->position == QStyleOptionTab::Beginning || aba->position == QStyleOptionTab::OnlyOneTab)
            s.rwidth() += 20;
        return s;
    }

private:
    TFOrvan& j_;
};

} // namespace

void TFOrvan::CriaEstiloDasAbas() {
    auto* estilo = new TEstiloDasAbas(*this);
    estilo->setParent(this); // outlives the tab set, which only borrows it
    TabSetOrvan->setStyle(estilo);
}

QString TFOrvan::TextoDaAba(int Aba) const {
    if (Lendo) return Aba == 0 ? QStringLiteral("Lendo dados ...") : QStringLiteral("Lendo dados...");
    return TabSetOrvan->tabText(Aba);
}

// Only a report open in a window is drawn highlighted; a report kept as its file holds it is not.
void TFOrvan::MarcaLaudo(int Aba, bool Marca) {
    if (qobject_cast<TFormLaudo*>(abas_.Laudo(Aba))) abas_.Marca(Aba, Marca);
    TabSetOrvan->update();
}

void TFOrvan::MarcaTodosOsLaudos(bool Marca) {
    for (int i = 1; i < abas_.NumeroDeAbas(); ++i)
        if (qobject_cast<TFormLaudo*>(abas_.Laudo(i))) abas_.Marca(i, Marca);
    TabSetOrvan->update();
}

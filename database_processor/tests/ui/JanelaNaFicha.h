#pragma once
// The processor's main window started on the database "Ficha" of a folder of its own, shown and active, with the
// moves the window tests share: the idle cycle, a page chosen by its tab and another database opened by Ctrl+A.
#include "../core/BancoDeTeste.h"
#include "base/core/MarcasDeReinicio.h"
#include "base/ui/Edits.h"
#include "base/ui/ServicosJanelas.h"
#include "database_processor/core/ContextoDoKRQ.h"
#include "database_processor/tests/ui/ComandosNaJanela.h"
#include "database_processor/ui/TFormKRQ.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

namespace krqteste {

struct JanelaNaFicha {
    InstalacaoDoKRQ inst;
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    std::unique_ptr<TFormKRQ> j;

    // Ficha with n records; prepara changes the folder before the window starts.
    explicit JanelaNaFicha(int registros = 3, const std::function<void(Pasta&)>& prepara = {}) : inst(registros) {
        if (prepara) prepara(inst.pasta);
        j = std::make_unique<TFormKRQ>(contexto, QStringList{QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
        j->FormActivate();
        EXPECT_TRUE(j->TabelaAberta());
        j->resize(1200, 800);
        j->show();
        j->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(j.get()));
        ocioso();
    }
    const TControlesDoKRQ& c() const { return j->Controles(); }
    // The window's idle cycle, as it runs between the user's commands.
    void ocioso() {
        QApplication::processEvents();
        j->ActionListMainBDUpdate();
    }
    void pagina(int p) {
        MostraPagina(*j, p);
        ASSERT_EQ(c().PageControlPrincipal->currentIndex(), p);
        ocioso();
    }
    // Ctrl+A and the database chosen in the selection dialog.
    void abre(const QString& nome) {
        g.Roteiros << EscolheNaSelecao(nome);
        QTest::keyClick(j.get(), Qt::Key_A, Qt::ControlModifier);
        ocioso();
        ASSERT_EQ(j->NomeDoBancoAberto(), nome);
    }
};

// A number typed over the record-number box's text and Enter, as the user goes to a record (on the report page, to
// a page).
inline void DigitaNoNumeroDoRegistro(TFormKRQ& j, const QString& numero) {
    TEditInteiro* caixa = j.Controles().EditINumControle;
    QTest::mouseClick(caixa, Qt::LeftButton);
    QTest::keyClick(caixa, Qt::Key_End);
    QTest::keyClick(caixa, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(caixa, numero);
    QTest::keyClick(caixa, Qt::Key_Return);
}

} // namespace krqteste

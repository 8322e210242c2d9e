/*
 * Runs the open and save dialogs for real and checks their notes pane and their layout from
 * inside. Execute blocks until the dialog closes, so each test queues its checks with a zero timer
 * beforehand; they run once the dialog's event loop turns, and they end by accepting or rejecting,
 * which decides what Execute returns. What must outlast the run is checked after it.
 */
#include "base/ui/ZunoDialogs.h"

#include "platform/richtext/ui/EditorRico.h"
#include "tests/tools/TextosCortados.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(ZunoDialogs, ComentarioDigitadoAoSalvarFicaNoDialogo) {
    QTemporaryDir dir;
    TDialogSalvarArquivo dlg;
    EXPECT_TRUE(dlg.ExibirComentarios());
    EXPECT_FALSE(dlg.Controles().EditorComentario->isReadOnly());
    dlg.setDirectory(dir.path());
    dlg.selectFile(dir.filePath("amostra.Qv3"));
    // Set before the run on purpose: the old text must be gone when the dialog shows.
    dlg.DefineComentario("velho");
    QTimer::singleShot(0, &dlg, [&] {
        EXPECT_TRUE(dlg.Controles().EditorComentario->isVisible());
        EXPECT_TRUE(dlg.Comentario().isEmpty()) << "emptied at each run";
        dlg.Controles().EditorComentario->setFocus();
        QTest::keyClicks(dlg.Controles().EditorComentario, "Notas da pesquisa");
        // QFileDialog declares accept() protected while QDialog has it public. The cast makes the
        // call possible, and being virtual it still runs the file dialog's own version.
        static_cast<QDialog&>(dlg).accept();
    });
    EXPECT_TRUE(dlg.Execute());
    // The notes must still be readable once the dialog has closed.
    EXPECT_EQ(dlg.Comentario(), QStringLiteral("Notas da pesquisa"));
}

TEST(ZunoDialogs, AbrirMostraComentarioSomenteLeitura) {
    TDialogAbrirArquivo dlg;
    EXPECT_TRUE(dlg.Controles().EditorComentario->isReadOnly());
    QTimer::singleShot(0, &dlg, [&] {
        dlg.DefineComentario("Amostra de apartamentos");
        EXPECT_EQ(dlg.Controles().EditorComentario->toPlainText(), QStringLiteral("Amostra de apartamentos"));
        EXPECT_EQ(dlg.Comentario(), QStringLiteral("Amostra de apartamentos"));
        EXPECT_GT(dlg.Controles().CaixaComentario->mapTo(&dlg, QPoint()).x(), 100) << "the pane stands at the right";
        dlg.reject();
    });
    EXPECT_FALSE(dlg.Execute());
    // Same dialog object, run a second time: the pane must follow the setting changed between the
    // runs.
    dlg.DefineExibirComentarios(false);
    QTimer::singleShot(0, &dlg, [&] {
        EXPECT_FALSE(dlg.Controles().CaixaComentario->isVisible());
        dlg.reject();
    });
    EXPECT_FALSE(dlg.Execute());
}

// The save dialog with its notes pane, as the sheet's "save as" shows it: the file-type box shows its whole entry
// (it read "Arquivos Orvan Vivo (") and every label and button is whole, at 100 % and at 150 %.
TEST(ZunoDialogs, SalvarComPainelMostraOTipoInteiro) {
    QTemporaryDir dir;
    TDialogSalvarArquivo dlg;
    dlg.setDirectory(dir.path());
    dlg.Controles().Rotulo->setText(
        QStringLiteral("Notas p/ identificar arquivo:\r\n([Ctrl]+[Enter] para nova linha)"));
    dlg.Controles().Rotulo->show();
    dlg.setNameFilters({QStringLiteral("Arquivos Orvan Vivo  (*.Qv3)")});
    dlg.selectFile(QStringLiteral("Apartamentos - regressão.Qv3"));
    // Proves that the queued checks ran; without it, a dialog that returned early would pass with
    // nothing checked.
    bool visto = false;
    QTimer::singleShot(0, &dlg, [&] {
        visto = true;
        // Lets pending layout and paint events settle, so that the capture and the widths below
        // are the final ones.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        ajuda_de_teste::GuardaCaptura(dlg, QStringLiteral("salvar-%1").arg(ajuda_de_teste::EscalaDaTela()));
        // The object name that Qt's own widget file dialog gives its type box; a native system
        // dialog would have no such child.
        auto* tipo = dlg.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(tipo, nullptr);
        EXPECT_GE(tipo->width(), ajuda_de_teste::LarguraDaCaixa(*tipo)) << tipo->currentText().toStdString();
        const QStringList cortados = ajuda_de_teste::TextosCortados(dlg);
        EXPECT_TRUE(cortados.isEmpty()) << cortados.join(QLatin1Char('\n')).toStdString();
        dlg.reject();
    });
    EXPECT_FALSE(dlg.Execute());
    EXPECT_TRUE(visto);
    ajuda_de_teste::RepeteA150PorCento();
}

#include "base/ui/ZunoDialogs.h"

#include "platform/richtext/ui/EditorRico.h"

#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(ZunoDialogs, ComentarioDigitadoAoSalvarFicaNoDialogo) {
    QTemporaryDir dir;
    TDialogSalvarArquivo dlg;
    EXPECT_TRUE(dlg.ExibirComentarios);
    EXPECT_FALSE(dlg.EditorComentario->isReadOnly());
    dlg.setDirectory(dir.path());
    dlg.selectFile(dir.filePath("amostra.Qv3"));
    dlg.DefineComentario("velho");
    QTimer::singleShot(0, &dlg, [&] {
        EXPECT_TRUE(dlg.EditorComentario->isVisible());
        EXPECT_TRUE(dlg.Comentario.isEmpty()) << "emptied at each run";
        dlg.EditorComentario->setFocus();
        QTest::keyClicks(dlg.EditorComentario, "Notas da pesquisa");
        static_cast<QDialog&>(dlg).accept();
    });
    EXPECT_TRUE(dlg.Execute());
    EXPECT_EQ(dlg.Comentario, QStringLiteral("Notas da pesquisa"));
}

TEST(ZunoDialogs, AbrirMostraComentarioSomenteLeitura) {
    TDialogAbrirArquivo dlg;
    EXPECT_TRUE(dlg.EditorComentario->isReadOnly());
    QTimer::singleShot(0, &dlg, [&] {
        dlg.DefineComentario("Amostra de apartamentos");
        EXPECT_EQ(dlg.EditorComentario->toPlainText(), QStringLiteral("Amostra de apartamentos"));
        EXPECT_EQ(dlg.Comentario, QStringLiteral("Amostra de apartamentos"));
        EXPECT_GT(dlg.CaixaComentario->mapTo(&dlg, QPoint()).x(), 100) << "the pane stands at the right";
        dlg.reject();
    });
    EXPECT_FALSE(dlg.Execute());
    dlg.ExibirComentarios = false;
    QTimer::singleShot(0, &dlg, [&] {
        EXPECT_FALSE(dlg.CaixaComentario->isVisible());
        dlg.reject();
    });
    EXPECT_FALSE(dlg.Execute());
}

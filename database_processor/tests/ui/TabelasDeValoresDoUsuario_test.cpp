// The value tables the processor reads and writes are the user's own copy, the one the statistics program uses:
// nothing is made or changed in the program folder (an installation for every user may be read-only to its users,
// and a store made there kept the removal from deleting the folder). A table edited from the processor is the
// program's, and the user is told so about the open database's fields.
#include "../core/BancoDeTeste.h"
#include "base/core/QvBase.h"
#include "base/ui/EdtGrid.h"
#include "base/ui/ServicosJanelas.h"
#include "database_model/ui/Zq_ctrl.h"
#include "database_processor/core/ContextoDoKRQ.h"
#include "database_processor/tests/ui/JanelaNaFicha.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/tests/ui/ComandosNaJanela.h"
#include "platform/arquivos/Arquivos.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "spreadsheet/ui/QvPaginaDeTabelas.h"
#include "spreadsheet/ui/ZQ_EditorTabelas.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTreeWidget>
#include <QWindow>
#include <gtest/gtest.h>

using namespace krqteste;

namespace {

QByteArray conteudo(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(TabelasDeValoresDoUsuario, OProcessadorUsaACopiaDoUsuario) {
    const QString nome = QStringLiteral("Tabela_Variaveis.QvT");
    for (const bool instalada : {false, true}) {
        SCOPED_TRACE(instalada ? "a instalação traz as tabelas" : "a instalação não traz tabelas");
        InstalacaoDoKRQ inst(1);
        const QString naPasta = inst.pasta.programa + nome;
        if (!instalada) {
            ASSERT_TRUE(QFile::remove(naPasta));
        }
        const QByteArray antes = conteudo(naPasta);
        TGravadorJanelas g;
        {
            TContextoDoKRQ contexto;
            TFormKRQ j(contexto, {});
            EXPECT_EQ(j.Tabelas().ArquivoDasTabelas, ArquivoDeConfiguracaoDoUsuario(nome));
            EXPECT_TRUE(j.Tabelas().ArquivoDasTabelas.startsWith(inst.usuario.path()));
            // The installed tables are the user's first copy.
            EXPECT_EQ(j.Tabelas().ExisteTabela(QStringLiteral("Padrão"), 1), instalada);
            ASSERT_TRUE(j.Tabelas().AdicionaTabela(QStringLiteral("Conservação"), {{"Bom", 1}, {"Ruim", 2}}, 1));
        }
        // What the processor stored, the statistics program's store finds.
        TControleTabelas daEstatistica(ArquivoDeConfiguracaoDoUsuario(nome));
        EXPECT_TRUE(daEstatistica.ExisteTabela(QStringLiteral("Conservação"), 1));
        EXPECT_EQ(QFileInfo::exists(naPasta), instalada);
        EXPECT_EQ(conteudo(naPasta), antes);
    }
}

// "Alto" made worth 4 in the editor the processor opens: the program's table changes, the open database's field keeps
// the table it carries, and the user is told which table the edit changed and which fields keep theirs.
TEST(TabelasDeValoresDoUsuario, EdicaoNoProcessadorDizQueTabelaMudou) {
    JanelaNaFicha w(1);
    const auto valorDoAlto = [&w] {
        for (TPainel* p : PaineisDaArea(w.c().AreaDasFichas))
            if (auto* l = qobject_cast<TPainelListDown*>(p); l && l->Opcoes().size() == 2)
                return double(dynamic_cast<const TObjetoValor*>(l->Opcoes()[1].Objeto)->Valor);
        return -1.0;
    };
    const double alto = valorDoAlto();
    ASSERT_GE(alto, 0.0);
    ASSERT_NE(alto, 4.0);
    w.g.Respostas = {mrYes, mrOk}; // save the changed table; the notice
    w.g.Roteiros << RoteiroDe<TFTabelasParaVariaveis>([](TFTabelasParaVariaveis& e) {
        e.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
        // Clicks and keys as the window system delivers them, to the dialog's window.
        const auto clica = [&e](QWidget* w, QPoint p) {
            QTest::mouseClick(e.windowHandle(), Qt::LeftButton, {}, e.windowHandle()->mapFromGlobal(w->mapToGlobal(p)));
        };
        TQuadroDeTabelas* q = e.Controles().TabQualitativa;
        QTreeWidget* lista = q->Controles().Lista;
        const QList<QTreeWidgetItem*> itens = lista->findItems(QStringLiteral("Padrão"), Qt::MatchExactly);
        ASSERT_EQ(itens.size(), 1);
        clica(lista->viewport(), lista->visualItemRect(itens.first()).center());
        TEditGrid* grade = q->Controles().Grade;
        ASSERT_EQ(grade->Cells(0, 2), QStringLiteral("Alto"));
        clica(grade->viewport(), grade->CellRect(1, 2).center());
        QTest::keyClick(e.windowHandle(), Qt::Key_4, Qt::NoModifier);
        QTest::keyClick(e.windowHandle(), Qt::Key_Return);
        clica(e.Controles().SBConfirmar, e.Controles().SBConfirmar->rect().center());
    });
    Executa(*w.j, tComandoKRQ::ActTabelasDeVariaveis);
    ASSERT_TRUE(w.g.Roteiros.isEmpty());
    EXPECT_EQ(double(w.j->Tabelas().ValorDaOpcao(QStringLiteral("Padrão"), QStringLiteral("Alto"))), 4.0);
    ASSERT_EQ(w.g.Mensagens.size(), 2) << w.g.Textos().join('|').toStdString();
    const QString aviso = w.g.Mensagens[1].TextoSimples;
    EXPECT_TRUE(aviso.startsWith(QStringLiteral("A tabela qualitativa [Padrão] foi alterada na lista de tabelas do "
                                                "programa.")))
        << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("O banco de dados [Ficha]")));
    EXPECT_TRUE(aviso.contains(QStringLiteral("     Padrão\r\n")));
    // The field still carries the value it had.
    EXPECT_EQ(valorDoAlto(), alto);
}

#include "spreadsheet/ui/ZQ_EditorTabelas.h"

#include "base/ui/BarraDeStatus.h"
#include "base/ui/EdtGrid.h"
#include "base/ui/Edits.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/ini/TIniFile.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "spreadsheet/ui/QvPaginaDeTabelas.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

struct Pasta {
    QTemporaryDir dir;
    QString arquivo = dir.filePath("Tabela_Variaveis.QvT");
    TControleTabelas tabelas{arquivo};
    TIniFile ini{dir.filePath("Vododo di Zuvav Erez.cnf")};
    TGravadorJanelas msg;

    // The store as another program would read it from the file now.
    tTabelaDeOpcoes qualitativa(const QString& nome) const {
        return TControleTabelas(arquivo).LeTabelaQualitativa(nome);
    }
    tTabelaDeOpcoes dicotomica(const QString& nome) const { return TControleTabelas(arquivo).LeTabelaDicotomica(nome); }
    QStringList nomes(QChar tipo) const {
        QStringList l;
        TControleTabelas(arquivo).ListaTabelas(l, tipo);
        l.sort();
        return l;
    }
};

QStringList entradas(QTreeWidget* lista) {
    QStringList l;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) l << lista->topLevelItem(i)->text(0);
    return l;
}

void escolhe(QTreeWidget* lista, const QString& nome) {
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->text(0) == nome) lista->setCurrentItem(lista->topLevelItem(i));
}

QLineEdit* editorDoNome(QTreeWidget* lista) {
    for (QLineEdit* e : lista->findChildren<QLineEdit*>())
        if (e->isVisible()) return e;
    return nullptr;
}

// Types a new name over the entry being edited and presses Enter, as the user does.
void digitaNome(QTreeWidget* lista, const QString& nome) {
    QLineEdit* e = editorDoNome(lista);
    ASSERT_NE(e, nullptr);
    e->setText(nome);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(e, &enter);
    QApplication::processEvents();
}

void renomeia(TQuadroDeTabelas* q, const QString& nome) {
    q->Controles().ActionRenomeia->trigger();
    digitaNome(q->Controles().Lista, nome);
}

// Types a cell of the grid through its cell editor.
void digitaCelula(TEditGrid* g, int col, int row, const QString& texto) {
    g->MoveCelula(col, row);
    g->AbreEditor(QChar());
    auto* e = qobject_cast<QLineEdit*>(g->EditorAtivo());
    ASSERT_NE(e, nullptr);
    e->setText(texto);
    g->EncerraEdicao();
}

QStringList coluna(TEditGrid* g, int c) {
    QStringList l;
    for (int r = 1; r < g->RowCount(); ++r) l << g->Cells(c, r);
    return l;
}

} // namespace

TEST(TFTabelasParaVariaveis, TabelaQualitativaCriadaEditadaRenomeadaOrdenadaEExcluida) {
    Pasta p;
    p.tabelas.AdicionaTabela("Nova tabela", {{"Um", 1}}, 1);
    p.tabelas.AdicionaTabela("Padrão", {{"Baixo", 1}, {"Alto", 2}}, 1);
    TFTabelasParaVariaveis j(p.tabelas, &p.ini);
    j.show();
    TQuadroDeTabelas* q = j.Controles().TabQualitativa;
    EXPECT_EQ(q->Selecionada(), "Nova tabela"); // the first of the list is loaded on showing

    // Created: the editor numbers without a blank, stores it at once and starts the rename.
    q->Controles().ActionNova->trigger();
    EXPECT_EQ(q->Selecionada(), "Nova tabela1");
    EXPECT_TRUE(p.nomes('Q').contains("Nova tabela1"));
    EXPECT_EQ(p.qualitativa("Nova tabela"), (tTabelaDeOpcoes{{"Um", 1}}));
    digitaNome(q->Controles().Lista, "Acabamento");
    EXPECT_EQ(p.nomes('Q'), (QStringList{"Acabamento", "Nova tabela", "Padrão"}));
    EXPECT_EQ(entradas(q->Controles().Lista), (QStringList{"Acabamento", "Nova tabela", "Padrão"}));
    EXPECT_EQ(j.Controles().StatusBarVariaveis->TextoDoPainel(0), " Tab. Qualitativa [Acabamento]");

    // Edited: rows typed, then saved; the file reads back what the grid shows.
    digitaCelula(q->Controles().Grade, 0, 1, "Simples");
    EXPECT_EQ(q->Controles().Grade->Cells(1, 1), ""); // the editor proposes no value
    EXPECT_TRUE(j.QualitativaModificada());
    EXPECT_EQ(j.Controles().StatusBarVariaveis->TextoDoPainel(1), "Modificada");
    digitaCelula(q->Controles().Grade, 1, 1, "1,5");
    q->Controles().Grade->MoveCelula(0, 1);
    q->Controles().ActinsereAbaixo->trigger();
    q->Controles().ActinsereAbaixo->trigger();
    digitaCelula(q->Controles().Grade, 0, 2, "médio");
    digitaCelula(q->Controles().Grade, 1, 2, "10,000");
    digitaCelula(q->Controles().Grade, 0, 3, "alto padrão");
    digitaCelula(q->Controles().Grade, 1, 3, "9,000");
    EXPECT_FALSE(q->Controles().ActionRenomeia->isEnabled()); // a modified table is saved or restored first
    q->Controles().ActionGrava->trigger();
    EXPECT_FALSE(j.QualitativaModificada());
    EXPECT_EQ(p.qualitativa("Acabamento"), (tTabelaDeOpcoes{{"Simples", 1.5L}, {"médio", 10}, {"alto padrão", 9}}));

    // Sorted by the value column: right-aligned texts, so 10,000 follows 9,000.
    q->Controles().Grade->MoveCelula(1, 1);
    q->Controles().ActionOrdenaDecrescente->trigger();
    EXPECT_EQ(coluna(q->Controles().Grade, 0), (QStringList{"médio", "alto padrão", "Simples"}));
    q->Controles().ActionPrimeirasLetrasMaiusculas->trigger();
    q->Controles().ActionGrava->trigger();
    EXPECT_EQ(p.qualitativa("Acabamento"), (tTabelaDeOpcoes{{"Médio", 10}, {"Alto Padrão", 9}, {"Simples", 1.5L}}));

    // Renamed: its own name, another's name in other case, a blank name and a name the file cannot hold are
    // refused and nothing changes.
    for (const QString& recusado :
         {QStringLiteral("Acabamento"), QStringLiteral("PADRÃO"), QStringLiteral("  "), QStringLiteral("a±b")}) {
        SCOPED_TRACE(recusado.toStdString());
        p.msg.Mensagens.clear();
        renomeia(q, recusado);
        EXPECT_EQ(p.msg.Mensagens.size(), 1);
        EXPECT_EQ(q->Selecionada(), "Acabamento");
        EXPECT_EQ(p.nomes('Q'), (QStringList{"Acabamento", "Nova tabela", "Padrão"}));
    }
    renomeia(q, "Acabamento interno");
    EXPECT_EQ(p.nomes('Q'), (QStringList{"Acabamento interno", "Nova tabela", "Padrão"}));
    EXPECT_EQ(p.qualitativa("Acabamento interno").size(), 3u);

    // Deleted after the question; the entry before it is selected.
    p.msg.Respostas = {mrYes};
    q->Controles().ActionExclui->trigger();
    EXPECT_EQ(p.nomes('Q'), (QStringList{"Nova tabela", "Padrão"}));
    EXPECT_EQ(q->Selecionada(), "Nova tabela");
    EXPECT_EQ(coluna(q->Controles().Grade, 0), (QStringList{"Um"}));
    p.msg.Respostas = {mrNo};
    q->Controles().ActionExclui->trigger();
    EXPECT_EQ(p.nomes('Q'), (QStringList{"Nova tabela", "Padrão"}));
}

TEST(TFTabelasParaVariaveis, TabelaDicotomicaCriadaInvertidaEExcluidaAteAUltima) {
    Pasta p;
    TFTabelasParaVariaveis j(p.tabelas, &p.ini);
    j.show();
    j.Controles().PageControlTabelas->setCurrentIndex(1);
    TQuadroDeTabelas* d = j.Controles().TabDicotomica;
    EXPECT_FALSE(d->Controles().Grade->isEnabled()); // nothing stored yet
    EXPECT_FALSE(j.Controles().ActConfirmar->isEnabled());
    d->Controles().ActionNova->trigger();
    digitaNome(d->Controles().Lista, "Piscina");
    EXPECT_TRUE(j.Controles().ActConfirmar->isEnabled());
    digitaCelula(d->Controles().Grade, 0, 1, "não tem");
    digitaCelula(d->Controles().Grade, 0, 2, "tem");
    d->Controles().ActionInverteItens->trigger();
    d->Controles().ActionPrimeiraLetraMaiuscula->trigger();
    d->Controles().ActionGrava->trigger();
    EXPECT_EQ(p.dicotomica("Piscina"), (tTabelaDeOpcoes{{"Tem", 1}, {"Não tem", 0}}));
    EXPECT_EQ(coluna(d->Controles().Grade, 1), (QStringList{"1", "0"}));

    // Paste brings three rows and its own values: the table keeps two options worth 1 and 0.
    QApplication::clipboard()->setText("Sim\t5\nNão\t7\nTalvez\t9\n");
    d->Controles().Grade->SetSelection(RetanguloGrade(0, 1, 0, 1));
    d->Controles().Grade->MoveCelula(0, 1);
    d->Controles().ActTabelaPaste->trigger();
    EXPECT_EQ(d->Controles().Grade->RowCount(), 3);
    EXPECT_EQ(d->Controles().Grade->ColCount(), 2);
    EXPECT_EQ(coluna(d->Controles().Grade, 1), (QStringList{"1", "0"}));
    EXPECT_TRUE(j.DicotomicaModificada());
    d->Controles().ActionRestaura->trigger();
    EXPECT_EQ(coluna(d->Controles().Grade, 0), (QStringList{"Tem", "Não tem"}));

    p.msg.Respostas = {mrYes};
    d->Controles().ActionExclui->trigger();
    EXPECT_TRUE(p.nomes('D').isEmpty());
    EXPECT_EQ(d->Selecionada(), "");
    EXPECT_EQ(coluna(d->Controles().Grade, 1), (QStringList{"1", "0"}));
    EXPECT_EQ(p.msg.Mensagens.back().Titulo, " Exclusão de tabela dicotômica ");
}

TEST(TFTabelasParaVariaveis, SairDeTabelaModificada) {
    struct Caso {
        int resposta;
        bool brancos;
        const char* ficaEm;
        bool gravou;
    };
    // Yes with blank cells stays on the table with its edits (saving was refused, leaving would lose them).
    const Caso casos[] = {
        {mrYes, false, "Conservação", true},
        {mrYes, true, "Padrão", false},
        {mrNo, false, "Conservação", false},
        {mrCancel, false, "Padrão", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta * 10 + c.brancos);
        Pasta p;
        p.tabelas.AdicionaTabela("Padrão", {{"Baixo", 1}, {"Alto", 2}}, 1);
        p.tabelas.AdicionaTabela("Conservação", {{"Ruim", 1}}, 1);
        TFTabelasParaVariaveis j(p.tabelas, &p.ini);
        j.show();
        TQuadroDeTabelas* q = j.Controles().TabQualitativa;
        escolhe(q->Controles().Lista, "Padrão");
        digitaCelula(q->Controles().Grade, 0, 1, c.brancos ? "" : "Baixíssimo");
        p.msg.Respostas = {c.resposta, mrOk};
        escolhe(q->Controles().Lista, "Conservação");
        EXPECT_EQ(q->Selecionada(), c.ficaEm);
        EXPECT_EQ(q->Controles().Lista->currentItem()->text(0), c.ficaEm);
        EXPECT_EQ(p.qualitativa("Padrão")[0].Texto == "Baixíssimo", c.gravou);
        if (std::string(c.ficaEm) == "Padrão") {
            EXPECT_TRUE(q->Modificada());
            EXPECT_EQ(q->Controles().Grade->Cells(0, 1), c.brancos ? "" : "Baixíssimo");
        }
    }
}

TEST(TFTabelasParaVariaveis, ConfirmarTerminaEdicaoChecaBrancosEFecha) {
    Pasta p;
    p.tabelas.AdicionaTabela("Padrão", {{"Baixo", 1}, {"Alto", 2}}, 1);
    TFTabelasParaVariaveis j(p.tabelas, &p.ini);
    j.show();
    TQuadroDeTabelas* q = j.Controles().TabQualitativa;
    q->Controles().Grade->MoveCelula(1, 2);
    q->Controles().Grade->AbreEditor(QChar());
    qobject_cast<QLineEdit*>(q->Controles().Grade->EditorAtivo())->setText("");
    j.Controles().ActConfirmar->trigger(); // the first Enter only ends the edit
    EXPECT_TRUE(j.isVisible());
    EXPECT_EQ(q->Controles().Grade->EditorAtivo(), nullptr);
    EXPECT_TRUE(p.msg.Mensagens.isEmpty());

    p.msg.Respostas = {mrYes, mrOk};
    j.Controles().ActConfirmar->trigger(); // a blank value: refused, the window stays
    EXPECT_TRUE(j.isVisible());
    ASSERT_EQ(p.msg.Mensagens.size(), 2);
    EXPECT_EQ(p.msg.Mensagens[1].TextoSimples,
              "Há célula(s) em branco na tabela [Padrão].\r\nNão é possível gravar tabelas com valores em "
              "branco.\r\nPor favor, preencha as células que estão em branco");
    EXPECT_EQ(p.qualitativa("Padrão").size(), 2u);

    digitaCelula(q->Controles().Grade, 1, 2, "3");
    p.msg.Respostas = {mrYes};
    j.Controles().ActConfirmar->trigger();
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(j.result(), mrOk);
    EXPECT_EQ(p.qualitativa("Padrão"), (tTabelaDeOpcoes{{"Baixo", 1}, {"Alto", 3}}));
    EXPECT_EQ(p.ini.ReadInteger("LayOut", "JDefV_W", 0), j.width());
}

TEST(TFTabelasParaVariaveis, CancelarFechaSoSemEdicaoAberta) {
    Pasta p;
    p.tabelas.AdicionaTabela("Padrão", {{"Baixo", 1}}, 1);
    TFTabelasParaVariaveis j(p.tabelas, &p.ini);
    j.show();
    EXPECT_EQ(j.width(), 670);
    EXPECT_EQ(j.height(), 520);
    j.Controles().TabQualitativa->Controles().Grade->MoveCelula(0, 1);
    j.Controles().TabQualitativa->Controles().Grade->AbreEditor(QChar());
    qobject_cast<QLineEdit*>(j.Controles().TabQualitativa->Controles().Grade->EditorAtivo())->setText("Outro");
    j.Controles().ActCancelar->trigger();
    EXPECT_TRUE(j.isVisible());
    EXPECT_EQ(j.Controles().TabQualitativa->Controles().Grade->Cells(0, 1), "Baixo");
    j.Controles().ActCancelar->trigger();
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(j.result(), mrCancel);
}

TEST(TQuadroDeTabelas, NovasTabelasEmSequencia) {
    struct Caso {
        bool doEditor;
        QStringList nomes;
    };
    const Caso casos[] = {
        {false, {"Nova tabela", "Nova tabela 1", "Nova tabela 2"}},
        {true, {"Nova tabela", "Nova tabela1", "Nova tabela2"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.doEditor);
        Pasta p;
        // The dialog asks before clearing: No keeps the grid's content in the new table.
        p.msg.RespostaPadrao = mrNo;
        TQuadroDeTabelas q(p.tabelas, QLatin1Char('Q'), c.doEditor);
        q.show();
        QStringList criadas;
        for (int i = 0; i < 3; ++i) {
            q.Controles().ActionNova->trigger();
            criadas << q.Selecionada();
            digitaNome(q.Controles().Lista, q.Selecionada()); // the rename ends unchanged: a duplicate, the name stays
            if (i == 0) digitaCelula(q.Controles().Grade, 0, 1, "Sobra");
        }
        EXPECT_EQ(criadas, c.nomes);
        EXPECT_EQ(p.nomes('Q'), c.nomes);
        const tTabelaDeOpcoes segunda = p.qualitativa(c.nomes[1]);
        ASSERT_FALSE(segunda.empty());
        EXPECT_EQ(segunda[0].Texto == "Sobra", !c.doEditor);
    }
}

TEST(TQuadroDeTabelas, LinhasETeclasDaTabelaQualitativa) {
    Pasta p;
    p.tabelas.AdicionaTabela("Padrão", {{"A", 1}, {"B", 2}, {"C", 3}}, 1);
    TQuadroDeTabelas q(p.tabelas, QLatin1Char('Q'), false);
    q.show();
    q.SelecionaTabela("Padrão");
    // A new option gets the value after the one above it.
    q.Controles().Grade->MoveCelula(0, 3);
    q.Controles().ActinsereAbaixo->trigger();
    digitaCelula(q.Controles().Grade, 0, 4, "D");
    EXPECT_EQ(q.Controles().Grade->Cells(1, 4), "0"); // inserted rows carry 0
    q.Controles().Grade->SetCells(1, 4, "");
    digitaCelula(q.Controles().Grade, 0, 4, "D");
    EXPECT_EQ(q.Controles().Grade->Cells(1, 4), "4,000");
    // Delete empties the current cell; Ctrl+Delete deletes the selected rows; Insert inserts above.
    auto tecla = [&](int k, Qt::KeyboardModifiers m) {
        QKeyEvent e(QEvent::KeyPress, k, m);
        QApplication::sendEvent(q.Controles().Grade, &e);
    };
    q.Controles().Grade->MoveCelula(0, 1);
    tecla(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(coluna(q.Controles().Grade, 0), (QStringList{"", "B", "C", "D"}));
    q.Controles().Grade->SetSelection(RetanguloGrade(0, 1, 1, 2));
    tecla(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(coluna(q.Controles().Grade, 0), (QStringList{"C", "D"}));
    q.Controles().Grade->MoveCelula(0, 1);
    tecla(Qt::Key_Insert, Qt::NoModifier);
    EXPECT_EQ(coluna(q.Controles().Grade, 0), (QStringList{"", "C", "D"}));
    EXPECT_EQ(q.Controles().BotaoInsercao->defaultAction(), q.Controles().ActinsereAcima);
    p.msg.Respostas = {mrYes};
    q.Controles().ActRecalculaPlanilha->trigger();
    EXPECT_EQ(coluna(q.Controles().Grade, 1), (QStringList{"1,000", "2,000", "3,000"}));
    // Deleting every row leaves one empty row.
    q.Controles().Grade->SetSelection(RetanguloGrade(0, 1, 1, 3));
    q.Controles().ActionDeletaLinha->trigger();
    EXPECT_EQ(coluna(q.Controles().Grade, 0), (QStringList{""}));
    EXPECT_TRUE(q.Modificada());
    EXPECT_EQ(p.qualitativa("Padrão").size(), 3u); // nothing stored until saved
}

// The insertion button on a table no cell of which was clicked yet: a new table just named, and a stored table
// chosen in the list. A click inserts a row at the end (there is no current row); once a cell is clicked the rows
// go above or below it.
TEST(TQuadroDeTabelas, InserirLinhaSemCelulaClicada) {
    for (bool nova : {true, false}) {
        SCOPED_TRACE(nova ? "tabela nova" : "tabela escolhida na lista");
        Pasta p;
        p.tabelas.AdicionaTabela("Padrão", {{"A", 1}, {"B", 2}}, 1);
        TQuadroDeTabelas q(p.tabelas, QLatin1Char('Q'), false);
        q.show();
        QApplication::setActiveWindow(&q);
        QTreeWidget* lista = q.Controles().Lista;
        if (nova) {
            // Yes to the question that clears the grid: the new table has one empty row.
            p.msg.Respostas = {mrYes};
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                              lista->visualItemRect(lista->topLevelItem(0)).center());
            q.Controles().ActionNova->trigger();
            digitaNome(lista, QStringLiteral("Cores"));
        } else {
            const QRect r = lista->visualItemRect(lista->topLevelItem(0));
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
        }
        TEditGrid* g = q.Controles().Grade;
        const QStringList antes = coluna(g, 0);
        ASSERT_FALSE(antes.isEmpty());
        QToolButton* botao = q.Controles().BotaoInsercao;
        ASSERT_TRUE(botao->isVisible());
        const QPoint noBotao(botao->width() / 4, botao->height() / 2); // the button, not its drop-down arrow
        QTest::mouseClick(botao, Qt::LeftButton, {}, noBotao);
        EXPECT_EQ(coluna(g, 0), antes + QStringList{QString()});
        EXPECT_EQ(g->Cells(1, g->RowCount() - 1), QStringLiteral("0"));
        EXPECT_TRUE(q.Modificada());
        // With a cell clicked, the button inserts above it (the command last used).
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(0, 1).center());
        ASSERT_EQ(g->Row(), 1);
        QTest::mouseClick(botao, Qt::LeftButton, {}, noBotao);
        EXPECT_EQ(coluna(g, 0), QStringList{QString()} + antes + QStringList{QString()});
    }
}

TEST(TQuadroDeTabelas, OpcaoLongaDemaisEAvisadaENuncaCortada) {
    Pasta p;
    p.tabelas.AdicionaTabela("Padrão", {{"A", 1}}, 1);
    TQuadroDeTabelas q(p.tabelas, QLatin1Char('Q'), true);
    q.show();
    q.SelecionaTabela("Padrão");
    const QString longa(300, QLatin1Char('x'));
    digitaCelula(q.Controles().Grade, 0, 1, longa);
    EXPECT_EQ(q.Controles().Grade->Cells(0, 1), longa);
    ASSERT_EQ(p.msg.Mensagens.size(), 1);
    EXPECT_TRUE(p.msg.Mensagens[0].TextoSimples.contains("255"));
    q.Controles().ActionGrava->trigger(); // refused again at saving: the stored table stays as it was
    EXPECT_EQ(p.msg.Mensagens.size(), 2);
    EXPECT_EQ(p.qualitativa("Padrão"), (tTabelaDeOpcoes{{"A", 1}}));
    EXPECT_TRUE(q.Modificada());
}

// A dichotomic table shows its fixed values, 1 and 0, in the value column; Enter on one of those cells, which
// cannot be edited, moves on in the grid and does not close the window.
TEST(TFTabelasParaVariaveis, ValoresDicotomicosVisiveisEEnterNaoConfirma) {
    Pasta p;
    p.tabelas.AdicionaTabela("Piscina", TextoParaTabelaDicotomica("Tem|Não tem"), 2);
    TFTabelasParaVariaveis j(p.tabelas, &p.ini);
    j.Controles().PageControlTabelas->setCurrentIndex(1);
    j.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
    TQuadroDeTabelas* d = j.Controles().TabDicotomica;
    escolhe(d->Controles().Lista, "Piscina");
    TEditGrid* g = d->Controles().Grade;
    EXPECT_EQ(coluna(g, 1), (QStringList{"1", "0"}));
    // The cells show their values: their pixels are not all of the cell's background.
    const QImage imagem = g->viewport()->grab().toImage();
    for (int linha : {1, 2}) {
        SCOPED_TRACE(linha);
        const QRect r = g->CellRect(1, linha).adjusted(2, 2, -2, -2);
        const QColor fundo = imagem.pixelColor(r.topLeft());
        int escritos = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (imagem.pixelColor(x, y) != fundo) ++escritos;
        EXPECT_GT(escritos, 5);
    }

    g->MoveCelula(1, 1);
    g->setFocus();
    QApplication::setActiveWindow(&j);
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_TRUE(j.isVisible());
    EXPECT_TRUE(p.msg.Mensagens.isEmpty());
    EXPECT_EQ(g->Row(), 2);
}

namespace {
// The recorder notes what the status bar said when each question was asked and while the window let pending
// messages run.
struct GravadorComStatus : TGravadorJanelas {
    using TGravadorJanelas::TGravadorJanelas;
    TStatusBar* barra = nullptr;
    int painel = 0;
    QStringList naPergunta, aoProcessar;
    int Mensagem(const tPedidoMensagem& Pedido) override {
        naPergunta << barra->TextoDoPainel(painel);
        return TGravadorJanelas::Mensagem(Pedido);
    }
    void ProcessaMensagens() override { aoProcessar << barra->TextoDoPainel(painel); }
};
} // namespace

// Delete in the list asks in rich text; the status bar says the table is being deleted only once the user said
// yes.
TEST(TFTabelasParaVariaveis, ExclusaoPerguntaEmTextoRicoEAvisaSoDepoisDoSim) {
    QTemporaryDir dir;
    TControleTabelas tabelas(dir.filePath("Tabela_Variaveis.QvT"));
    TIniFile ini(dir.filePath("Vododo di Zuvav Erez.cnf"));
    tabelas.AdicionaTabela("Conservação", {{"Ruim", 1}, {"Bom", 2}}, 1);
    tabelas.AdicionaTabela("Padrão", {{"Baixo", 1}, {"Alto", 2}}, 1);
    GravadorComStatus msg({mrNo, mrYes});
    TFTabelasParaVariaveis j(tabelas, &ini);
    msg.barra = j.Controles().StatusBarVariaveis;
    j.show();
    QTreeWidget* lista = j.Controles().TabQualitativa->Controles().Lista;
    auto apagaPadrao = [&] {
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            if (lista->topLevelItem(i)->text(0) == "Padrão") {
                const QRect r = lista->visualItemRect(lista->topLevelItem(i));
                QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
            }
        ASSERT_EQ(j.Controles().TabQualitativa->Selecionada(), "Padrão");
        QTest::keyClick(lista, Qt::Key_Delete);
    };

    apagaPadrao(); // "Não apagar"
    EXPECT_EQ(entradas(lista), (QStringList{"Conservação", "Padrão"}));
    apagaPadrao(); // "Sim, apagar a tabela"
    EXPECT_EQ(entradas(lista), QStringList{"Conservação"});

    EXPECT_EQ(msg.naPergunta.join('|').toStdString(), " Tab. Qualitativa [Padrão]| Tab. Qualitativa [Padrão]");
    ASSERT_FALSE(msg.aoProcessar.isEmpty());
    EXPECT_EQ(msg.aoProcessar.back().toStdString(), "Apagando tabela [Padrão].");
    EXPECT_NE(j.Controles().StatusBarVariaveis->TextoDoPainel(0), "Apagando tabela [Padrão].");
    ASSERT_EQ(msg.Mensagens.size(), 2);
    const tPedidoMensagem& p = msg.Mensagens[0];
    EXPECT_EQ(p.Titulo, " Exclusão de tabela qualitativa ");
    EXPECT_TRUE(p.Texto.startsWith("{\\rtf")) << p.Texto.toStdString();
    EXPECT_FALSE(p.TextoSimples.contains('<')) << p.TextoSimples.toStdString();
    for (const char* trecho :
         {"Atenção!", "A Tabela qualitativa \"Padrão\" será apagada e retirada da lista de tabelas.",
          "Não é possível restaurar a tabela depois dela ser apagada.", "Confirma a exclusão desta tabela?"})
        EXPECT_TRUE(p.TextoSimples.contains(QString::fromUtf8(trecho))) << trecho << "\n"
                                                                        << p.TextoSimples.toStdString();
    EXPECT_EQ(p.Legendas, (QStringList{"Sim, apagar a tabela", "Não apagar", "Cancelar"}));
    EXPECT_EQ(p.GlifosDoPrograma, gpGlifos);
    EXPECT_EQ(p.Imagens, (QList<int>{139, 138, 195}));
}

// Saving a qualitative table with a blank cell is refused with the blank-cell box; while the box is open the status
// bar does not say that the table is being saved, and afterwards it still says the table is modified.
TEST(TFTabelasParaVariaveis, GravacaoRecusadaNaoDizGravando) {
    QTemporaryDir dir;
    TControleTabelas tabelas(dir.filePath("Tabela_Variaveis.QvT"));
    TIniFile ini(dir.filePath("Vododo di Zuvav Erez.cnf"));
    tabelas.AdicionaTabela("Padrão", {{"Baixo", 1}, {"Alto", 2}}, 1);
    GravadorComStatus msg({mrOk});
    TFTabelasParaVariaveis j(tabelas, &ini);
    msg.barra = j.Controles().StatusBarVariaveis;
    msg.painel = 1;
    j.show();
    TQuadroDeTabelas* q = j.Controles().TabQualitativa;
    ASSERT_EQ(q->Selecionada(), "Padrão");
    digitaCelula(q->Controles().Grade, 1, 2, "");
    ASSERT_TRUE(j.QualitativaModificada());
    auto* botao = qobject_cast<QToolButton*>(q->Controles().Barra->widgetForAction(q->Controles().ActionGrava));
    ASSERT_NE(botao, nullptr);
    ASSERT_TRUE(botao->isEnabled());
    QTest::mouseClick(botao, Qt::LeftButton);
    ASSERT_EQ(msg.Mensagens.size(), 1);
    EXPECT_TRUE(msg.Mensagens[0].Texto.startsWith("Há célula(s) em branco na tabela [Padrão]"))
        << msg.Mensagens[0].Texto.toStdString();
    EXPECT_EQ(msg.naPergunta, QStringList{"Modificada"});
    EXPECT_EQ(j.Controles().StatusBarVariaveis->TextoDoPainel(1), "Modificada");
    EXPECT_TRUE(j.QualitativaModificada());
    EXPECT_EQ(TControleTabelas(dir.filePath("Tabela_Variaveis.QvT")).LeTabelaQualitativa("Padrão"),
              (tTabelaDeOpcoes{{"Baixo", 1}, {"Alto", 2}}));
}

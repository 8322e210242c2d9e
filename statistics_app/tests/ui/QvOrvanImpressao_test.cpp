#include "base/core/Bloqueio.h"
#include "base/core/GravadorMensagens.h"
#include "base/core/QvBase.h"
#include "base/ui/ServicosJanelas.h"
#include "base/ui/ZunoDialogs.h"
#include "platform/arquivos/Arquivos.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/ServicosDeRelatorio.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/QVConfiguraRelatorioPagina.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/ui/Qv_Laudo.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "base/ui/QvEstiloDoMenu.h"
#include "statistics_app/tests/ui/ImpressaoDeTeste.h"
#include "statistics_app/ui/ArquivoDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"
#include "statistics_app/tests/ui/ItensDeTeste.h"
#include "statistics_app/tests/ContextoDeTesteDoOrvan.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QToolButton>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

// The item dialog's entry as the report layer registers it, recording the kinds asked for.
class TEntradaGravada {
public:
    TEntradaGravada() {
        relatorio::tServicosDeItensDoRelatorio s = relatorio::ServicosDeItensDoRelatorio();
        s.ImprimeOuExportaItem = [this](int Tipo) {
            Tipos.push_back(Tipo);
            if (AoChamar) AoChamar(Tipo);
        };
        ligacao_ = relatorio::DefineServicosDeItensDoRelatorio(s);
    }
    std::vector<int> Tipos;
    std::function<void(int)> AoChamar;

private:
    TTroca<relatorio::tServicosDeItensDoRelatorio> ligacao_;
};

class ImpressaoNaJanela : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        DefinePastaDoPrograma(dir.path() + QLatin1Char('/'));
        DefinePastaDeConfiguracaoDoUsuario(dir.path() + QLatin1Char('/'));
        InicializaUnidadeBase();
        impressao.Instala(contexto, true);
        janela = std::make_unique<TFOrvan>(contexto, QStringList{});
        for (int tipo : {1, 3, 11}) {
            itens.push_back(NovoItem<tItemTexto>(contexto.Itens, QStringLiteral("Item %1").arg(tipo), tipo,
                                                 CategoriaTexto, ModosID));
            contexto.Itens.TodosOsItens.push_back(itens.back().get());
            impressao.Itens[tipo] = itens.back().get();
        }
        janela->DefinePrimeiraAtivacao(false);
        janela->MostraPlanilha(true);
        janela->show();
        janela->DefineEstadoDeAlteracao(0);
    }
    void TearDown() override {
        janela.reset();
        RetiraItensDeTeste(contexto.Itens, itens);
        itens.clear();
        contexto.Estado.LiberaSistemaEPesquisa();
        RemoveArquivoDeBloqueio();
        FinalizaUnidadeBase(ModuloDoOrvan);
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
    // A report holding one item block per code.
    TFormLaudo* laudo(const QString& Nome, const QStringList& Codigos) {
        TFormLaudo* l = janela->AbasDaJanela().CriaLaudo(Nome);
        QTextCursor c(l->Documento().corpo());
        for (const QString& codigo : Codigos) {
            const int inicio = c.position();
            c.insertText(QStringLiteral("Conteúdo de ") + codigo);
            c.insertBlock();
            l->Documento().insereMarcador(codigo, inicio, c.position());
        }
        l->DefineGerado(1);
        janela->Controles().TabSetOrvan->setCurrentIndex(janela->Abas().AbaDoLaudo(l));
        return l;
    }
    bool habilitado(tComandoOrvan Comando) {
        janela->ActionListUpdate();
        return janela->Acao(Comando)->isEnabled();
    }
    QTemporaryDir dir;
    std::vector<std::unique_ptr<tItemTexto>> itens;
    TContextoDoOrvanDeTeste contexto;
    TImpressaoDeTeste impressao;
    std::unique_ptr<TFOrvan> janela;
};

QStringList nomesDoMenu(const QMenu* m) {
    QStringList r;
    for (const QAction* a : m->actions()) r << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    return r;
}

} // namespace

// The print button of the tool bar and the one of the sheet header carry the print menu; the command drops it
// below the tool bar's button; the report print shows in it only with a report shown.
TEST_F(ImpressaoNaJanela, BotoesEMenuDeImpressao) {
    QAction* imprimir = janela->Acao(tComandoOrvan::ActImprimr);
    EXPECT_EQ(imprimir->text(), QStringLiteral("Imprimir"));
    EXPECT_EQ(imprimir->statusTip(), QStringLiteral("Imprime o laudo ou partes dele"));
    EXPECT_EQ(nomesDoMenu(janela->Controles().PopupMenuImprimir),
              (QStringList{"ActImprimirRelatorio", "-", "PopImprimirPlanilha", "ActImprimeItem"}));
    for (QToolButton* b : {janela->Controles().ToolBtnImpressora, janela->Controles().ButtonImprimir}) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->menu(), janela->Controles().PopupMenuImprimir) << b->objectName().toStdString();
        EXPECT_EQ(b->defaultAction(), imprimir);
    }
    EXPECT_EQ(janela->Controles().ToolBtnImpressora->objectName(), QStringLiteral("ToolBtnImpressora"));
    EXPECT_EQ(janela->Controles().ButtonImprimir->objectName(), QStringLiteral("ButtonImprimir"));
    // The tool bar's button needs a sheet with data besides.
    EXPECT_TRUE(habilitado(tComandoOrvan::ActImprimr));
    EXPECT_FALSE(janela->Controles().ToolBtnImpressora->isEnabled());

    QAction* relatorio = janela->Acao(tComandoOrvan::ActImprimirRelatorio);
    imprimir->trigger();
    ASSERT_TRUE(janela->Controles().PopupMenuImprimir->isVisible());
    EXPECT_EQ(janela->Controles().PopupMenuImprimir->pos(), janela->Controles().ToolBtnImpressora->mapToGlobal(QPoint(
                                                                0, janela->Controles().ToolBtnImpressora->height())));
    EXPECT_FALSE(relatorio->isVisible());
    janela->Controles().PopupMenuImprimir->hide();
    EXPECT_TRUE(relatorio->isVisible()) << "the report menu keeps its command";

    laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LAMT~")});
    janela->Controles().GridItensLaudo->setCurrentCell(0, 2);
    itens[1]->DefineTituloPadrao(QStringLiteral("Tabela de dados amostrais"));
    janela->Acao(tComandoOrvan::ActImprimr)->trigger();
    EXPECT_TRUE(relatorio->isVisible());
    EXPECT_EQ(SemAcelerador(janela->Acao(tComandoOrvan::ActImprimeItem)->text()),
              QStringLiteral("Imprimir item [Tabela de dados amostrais]"));
    janela->Controles().PopupMenuImprimir->hide();
}

// The sample print and the item commands lead to the item dialog: they are offered only with its entry and
// with the item in the report configuration, and a first cell that is no number offers nothing.
TEST_F(ImpressaoNaJanela, ComandosDeItensSoComAEntradaEOItem) {
    laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~"), QStringLiteral("LMOD~")});
    janela->Controles().GridItensLaudo->setCurrentCell(1, 2);
    const tComandoOrvan comandos[] = {tComandoOrvan::ActionImprimirAmostra, tComandoOrvan::PopImprimirPlanilha,
                                      tComandoOrvan::ActExportaItem, tComandoOrvan::ActImprimeItem};
    auto estados = [&] {
        janela->ActionListUpdate();
        QList<bool> r;
        for (tComandoOrvan n : comandos) r << janela->Acao(n)->isEnabled();
        return r;
    };
    {
        // The window registers the dialog's entry; without it nothing leads to the dialog.
        relatorio::tServicosDeItensDoRelatorio semEntrada = relatorio::ServicosDeItensDoRelatorio();
        semEntrada.ImprimeOuExportaItem = nullptr;
        const auto ligacao = relatorio::DefineServicosDeItensDoRelatorio(semEntrada);
        EXPECT_EQ(estados(), (QList<bool>{false, false, false, false})) << "no entry";
    }
    TEntradaGravada entrada;
    EXPECT_EQ(estados(), (QList<bool>{true, true, true, true}));
    const int tipo = janela->Controles().GridItensLaudo->item(1, 0)->data(Qt::UserRole).toInt();
    janela->Acao(tComandoOrvan::ActExportaItem)->trigger();
    janela->Acao(tComandoOrvan::ActImprimeItem)->trigger();
    EXPECT_EQ(entrada.Tipos, (std::vector<int>{tipo, tipo}));
    EXPECT_TRUE(SemAcelerador(janela->Acao(tComandoOrvan::ActExportaItem)->text())
                    .startsWith(QStringLiteral("Exportar item [ ")));

    impressao.Itens.erase(3);
    EXPECT_EQ(estados(), (QList<bool>{false, false, true, true})) << "no sample table";
    impressao.Itens.erase(tipo);
    EXPECT_EQ(estados(), (QList<bool>{false, false, false, false})) << "the row's item not configured";
    impressao.Itens[tipo] = itens[2].get();

    for (const QVariant& celula : {QVariant(QStringLiteral("abc")), QVariant(QStringLiteral("3.5")), QVariant()}) {
        SCOPED_TRACE(celula.toString().toStdString());
        janela->Controles().GridItensLaudo->item(1, 0)->setData(Qt::UserRole, celula);
        EXPECT_EQ(estados().mid(2), (QList<bool>{false, false}));
        EXPECT_FALSE(janela->Acao(tComandoOrvan::ActionConfiguraItemRelatorio)->isEnabled());
        entrada.Tipos.clear();
        EXPECT_NO_THROW(janela->Acao(tComandoOrvan::ActExportaItem)->trigger());
        EXPECT_NO_THROW(janela->Acao(tComandoOrvan::ActImprimeItem)->trigger());
        EXPECT_TRUE(entrada.Tipos.empty());
    }
    janela->Controles().GridItensLaudo->item(1, 0)->setData(Qt::UserRole, QStringLiteral(" 11 "));
    EXPECT_EQ(estados().mid(2), (QList<bool>{true, true})) << "a number kept as text";
}

// Ctrl+P: nothing without a sheet; the shown report on a report tab; the sample table on the sheet's tab.
TEST_F(ImpressaoNaJanela, CtrlPImprimeOLaudoOuAAmostra) {
    QAction* atalho = janela->Acao(tComandoOrvan::ActShortCutImprimir);
    ASSERT_NE(atalho, nullptr);
    EXPECT_EQ(atalho->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_TRUE(janela->actions().contains(atalho));
    TEntradaGravada entrada;
    laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~")});
    impressao.Pdf = dir.filePath(QStringLiteral("laudo.pdf"));

    janela->MostraPlanilha(false);
    atalho->trigger();
    EXPECT_EQ(impressao.Impressoes, 0);
    EXPECT_TRUE(entrada.Tipos.empty());

    janela->MostraPlanilha(true);
    atalho->trigger();
    EXPECT_EQ(impressao.Impressoes, 1);
    EXPECT_EQ(impressao.TituloDaImpressao, QStringLiteral("Orvan Vivo - Laudo 1"));
    EXPECT_TRUE(QFile::exists(impressao.Pdf));
    EXPECT_TRUE(entrada.Tipos.empty());

    janela->Controles().TabSetOrvan->setCurrentIndex(0);
    atalho->trigger();
    EXPECT_EQ(impressao.Impressoes, 1);
    EXPECT_EQ(entrada.Tipos, std::vector<int>{relatorio::ItemTabelaDaAmostra});
    // Not while a long operation holds the interface: it reads the system the sample print would change.
    janela->BloqueiaInterface();
    atalho->trigger();
    janela->LiberaInterface();
    EXPECT_EQ(entrada.Tipos.size(), 1u);

    // The keys themselves reach the command from anywhere in the window.
    QApplication::setActiveWindow(janela.get());
    janela->Controles().GridAmostra->setFocus();
    if (QApplication::activeWindow() != janela.get()) GTEST_SKIP() << "sem janela ativa nesta plataforma";
    QTest::keyClick(janela->Controles().GridAmostra, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(entrada.Tipos.size(), 2u);
}

// The sample print gives the item list its selected and top rows back, and the focus to the control that had it.
TEST_F(ImpressaoNaJanela, ImpressaoDaAmostraDevolveListaEFoco) {
    laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~"), QStringLiteral("LAMT~"), QStringLiteral("LMOD~")});
    janela->Controles().GridItensLaudo->setCurrentCell(2, 2);
    QApplication::setActiveWindow(janela.get());
    janela->Controles().GridItensLaudo->setFocus();
    const bool comFoco = QApplication::focusWidget() == janela->Controles().GridItensLaudo;
    TEntradaGravada entrada;
    entrada.AoChamar = [&](int) {
        janela->Controles().GridItensLaudo->setCurrentCell(0, 2);
        janela->Controles().EditZoom->setFocus();
    };
    janela->ActionListUpdate();
    ASSERT_TRUE(janela->Acao(tComandoOrvan::ActionImprimirAmostra)->isEnabled());
    janela->Acao(tComandoOrvan::ActionImprimirAmostra)->trigger();
    EXPECT_EQ(entrada.Tipos, std::vector<int>{relatorio::ItemTabelaDaAmostra});
    EXPECT_EQ(janela->Controles().GridItensLaudo->currentRow(), 2);
    if (comFoco) {
        EXPECT_EQ(QApplication::focusWidget(), janela->Controles().GridItensLaudo);
    }
}

// The button of a report without items opens the report configuration.
TEST_F(ImpressaoNaJanela, BotaoDeLaudoSemItensConfiguraORelatorio) {
    TGravadorJanelas g;
    laudo(QStringLiteral("Laudo 1"), {});
    auto* botao = janela->findChild<QPushButton*>(QStringLiteral("BtnNaoHAItens"));
    ASSERT_NE(botao, nullptr);
    EXPECT_EQ(botao->text(), QStringLiteral("Pressione aqui para selecionar itens"));
    EXPECT_EQ(botao->toolTip(),
              QStringLiteral("Use este botão para selecionar itens para serem colocados no relatório"));
    EXPECT_TRUE(botao->isVisibleTo(janela.get()));
    int configuracoes = 0;
    g.Roteiros << RoteiroDe<TFormConfiguraRelatorio>([&](TFormConfiguraRelatorio& d) {
        ++configuracoes;
        EXPECT_EQ(d.Controles().PageControl->currentIndex(), 2);
        QTest::mouseClick(d.Controles().SBCancela, Qt::LeftButton);
    });
    botao->click();
    EXPECT_EQ(configuracoes, 1);
}

// A report name with characters file names cannot hold is proposed as TextoParaNomeArquivo gives it; a cancelled
// dialog writes nothing.
TEST_F(ImpressaoNaJanela, NomePropostoNaExportacaoDoLaudo) {
    TGravadorJanelas g;
    TFormLaudo* l = laudo(QStringLiteral("Laudo 1/2: final"), {QStringLiteral("LDTA~")});
    QString proposto;
    g.Roteiros << RoteiroDe<TDialogSalvarArquivo>([&](TDialogSalvarArquivo& d) {
        proposto = QFileInfo(d.selectedFiles().value(0)).fileName();
        static_cast<QDialog&>(d).reject();
    });
    EXPECT_FALSE(janela->ExportaLaudo(l));
    EXPECT_EQ(proposto, QStringLiteral("Laudo 1_2  final.doc"));
    EXPECT_TRUE(g.Mensagens.isEmpty());
}

// The export shows its progress with the report's name and the file's folder line; a file that cannot be
// written (its folder missing) gives the error message and closes the progress.
TEST_F(ImpressaoNaJanela, ExportacaoDoLaudoEFalhaNaGravacao) {
    TFormLaudo* l = laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~")});
    auto escolhe = [&](TGravadorJanelas& g, const QString& Nome) {
        g.Roteiros << RoteiroDe<TDialogSalvarArquivo>([Nome](TDialogSalvarArquivo& d) {
            d.selectFile(Nome);
            static_cast<QDialog&>(d).accept();
        });
    };
    {
        TGravadorJanelas g;
        const QString f = dir.filePath(QStringLiteral("exportado.doc"));
        escolhe(g, f);
        EXPECT_TRUE(janela->ExportaLaudo(l));
        EXPECT_EQ(g.ProgressosIniciados, QStringList{QStringLiteral("Gravando [Laudo 1]...")});
        EXPECT_EQ(g.InformacoesDeProgresso, QStringList{QStringLiteral("Pasta ") + f});
        EXPECT_EQ(g.ProgressosFinalizados, 1);
        EXPECT_TRUE(g.Mensagens.isEmpty());
        QFile gravado(f);
        ASSERT_TRUE(gravado.open(QIODevice::ReadOnly));
        EXPECT_TRUE(gravado.readAll().contains("Conte"));
    }
    {
        TGravadorJanelas g;
        const QString f = dir.filePath(QStringLiteral("sem pasta/exportado.doc"));
        escolhe(g, f);
        EXPECT_FALSE(janela->ExportaLaudo(l));
        EXPECT_EQ(g.ProgressosFinalizados, 1);
        ASSERT_EQ(g.Mensagens.size(), 1);
        EXPECT_EQ(g.Mensagens[0].Texto,
                  QStringLiteral("Ocorreu um erro ao gravar o arquivo\r\n") + f +
                      QStringLiteral("\r\nVerifique se a pasta escolhida tem restrição de gravação ou se arquivo com "
                                     "este nome está sendo usado\r\npor outro programa.\r\n"));
        EXPECT_FALSE(QFile::exists(f));
    }
}

namespace {

// 12 rows: price explained by area and rooms.
// Resolved as text: this subsystem may have no data folder of its own for "/.." to pass through.
const QString AmostraDoLaudo =
    QDir::cleanPath(QStringLiteral(ORVAN_DADOS_TESTE "/../../../tests/tools/probe_tests/data/amostra-laudo.Qv3"));

// What the sample print may touch and must give back: the chosen model with its statistics, the statuses, the
// dependent column, the search masks and the selected model's position.
struct Retrato {
    std::vector<uint16_t> colunas;
    std::vector<uint8_t> codigos;
    std::vector<long double> coeficientes;
    long double R = 0, F = 0;
    std::vector<std::pair<int, int>> status; // used, in the model
    int dependente = 0;
    std::array<uint32_t, MaximoDeColunas> mascaras{};
    uint16_t selecionado = 0;
    bool operator==(const Retrato&) const = default;
};

Retrato retrato(const tEstadoDoOrvan& e) {
    Retrato r;
    for (int j = 1; j <= 8; ++j) {
        r.colunas.push_back(e.Sistema()->Modelo.Colunas[j]);
        r.codigos.push_back(e.Sistema()->Modelo.Transformacoes[j]);
    }
    for (int i = 0; i < e.Sistema()->Modelo.Coeficientes.Tamanho; ++i)
        r.coeficientes.push_back(e.Sistema()->Modelo.Coeficientes.Valores[i]);
    r.R = e.Sistema()->R;
    r.F = e.Sistema()->FCalculado;
    for (const tStatusVar& v : e.Sistema()->StatusDasVariaveis) r.status.emplace_back(v.Usada, v.NoModelo);
    r.dependente = e.Sistema()->ColunaDependente;
    r.mascaras = e.Pesquisa()->Mascaras;
    r.selecionado = e.ModeloSelecionado;
    return r;
}

class ImpressaoComAmostra : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(dir.filePath(QStringLiteral("Programas")));
        DefinePastaDoPrograma(dir.filePath(QStringLiteral("Programas/")));
        DefinePastaDeConfiguracaoDoUsuario(dir.filePath(QStringLiteral("Programas/")));
        InicializaUnidadeBase();
        arquivo = dir.filePath(QStringLiteral("amostra.Qv3"));
        ASSERT_TRUE(QFile::copy(AmostraDoLaudo, arquivo));
        impressao.Instala(contexto, true);
        impressao.SoOsItensDoTeste = false;
        janela = std::make_unique<TFOrvan>(contexto, QStringList{});
        tabela = NovoItem<tItemTexto>(contexto.Itens, QStringLiteral("Tabela de dados amostrais"),
                                      relatorio::ItemTabelaDaAmostra, CategoriaTexto, ModosID);
        impressao.Itens[relatorio::ItemTabelaDaAmostra] = tabela.get();
        janela->DefinePrimeiraAtivacao(false);
        janela->show();
        ASSERT_EQ(janela->Arquivo().Abre(arquivo), rjFeito);
        ASSERT_TRUE(contexto.Estado.Sistema() && contexto.Estado.Pesquisa());
    }
    void TearDown() override {
        janela.reset();
        tabela.reset();
        contexto.Estado.LiberaSistemaEPesquisa();
        RemoveArquivoDeBloqueio();
        FinalizaUnidadeBase(ModuloDoOrvan);
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
    // The chosen model as a model choice leaves it: the file's dependent first, every other used column as
    // ln(x); the search masks and the selected position as the user left them.
    void ajustaModelo() {
        TGridOrvanDados& d = janela->Controles().GridAmostra->Dados();
        const int dependente = d.ColunaDaVariavelDependente();
        ASSERT_GE(dependente, 1);
        ASSERT_TRUE(contexto.Estado.Sistema()->LeDadosDaPlanilha());
        int j = 1;
        contexto.Estado.Sistema()->Modelo.Colunas[j] = uint16_t(dependente);
        contexto.Estado.Sistema()->Modelo.Transformacoes[j++] = 1;
        for (int c = 1; c <= d.UltimaColunaUsada(); ++c) {
            if (c == dependente) continue;
            contexto.Estado.Sistema()->Modelo.Colunas[j] = uint16_t(c);
            contexto.Estado.Sistema()->Modelo.Transformacoes[j++] = 3;
        }
        contexto.Estado.Sistema()->Modelo.Colunas[j] = 0;
        ASSERT_TRUE(contexto.Estado.Sistema()->AtualizaTransformacoes());
        ASSERT_TRUE(contexto.Estado.Sistema()->MontaEquacoesNormais(true));
        ASSERT_TRUE(contexto.Estado.Sistema()->ResolveEquacoesNormais());
        ASSERT_TRUE(contexto.Estado.Sistema()->CalculaEstatisticas());
        contexto.Estado.Sistema()->LevantaStatusDasVariaveis();
        for (size_t c = 0; c < MaximoDeColunas; ++c)
            contexto.Estado.Pesquisa()->Mascaras[c] = MascaraPadrao + uint32_t(c % 5);
        contexto.Estado.ModeloSelecionado = 7;
    }
    // The sheet's dependent mark on column Dependente alone (none for 0); the chosen model is not touched.
    void marcaDependente(int Dependente) {
        TGridOrvanDados& d = janela->Controles().GridAmostra->Dados();
        for (int c = 1; c <= d.UltimaColunaUsada(); ++c)
            if (TVariavel* v = d.VariavelDaColuna(c)) v->Dependente = c == Dependente;
    }
    QTemporaryDir dir;
    QString arquivo;
    std::unique_ptr<tItemTexto> tabela;
    TContextoDoOrvanDeTeste contexto;
    TImpressaoDeTeste impressao;
    std::unique_ptr<TFOrvan> janela;
};

} // namespace

// Through the window's own command: the item dialog sees the whole sheet ({x} everywhere, the dependent first,
// the statuses surveyed); afterwards the model, its statistics, the masks and the chosen model are as before,
// also when the dialog fails. A sheet without a dependent records 0.
TEST_F(ImpressaoComAmostra, ImpressaoDaAmostraDevolveOModeloEscolhido) {
    TGravadorJanelas g;
    TEntradaGravada entrada;
    const int colunas = janela->Controles().GridAmostra->Dados().UltimaColunaUsada();
    ASSERT_GE(colunas, 3);
    ajustaModelo();
    const Retrato antes = retrato(contexto.Estado);
    for (int dependente : {colunas, 1, 0}) {
        SCOPED_TRACE(dependente);
        marcaDependente(dependente);
        janela->ActionListUpdate();
        ASSERT_TRUE(janela->Acao(tComandoOrvan::PopImprimirPlanilha)->isEnabled());
        int vistos = 0;
        entrada.AoChamar = [&](int) {
            ++vistos;
            for (int c = 1; c <= colunas; ++c)
                EXPECT_EQ(contexto.Estado.Pesquisa()->Mascaras[size_t(c - 1)], MascaraX) << c;
            EXPECT_EQ(contexto.Estado.Pesquisa()->Mascaras[size_t(colunas)], antes.mascaras[size_t(colunas)]);
            EXPECT_EQ(contexto.Estado.Sistema()->ColunaDependente, dependente);
            EXPECT_EQ(contexto.Estado.Sistema()->Modelo.Colunas[1], dependente);
            ASSERT_EQ(contexto.Estado.Sistema()->StatusDasVariaveis.size(), size_t(colunas));
            for (int c = 1; c <= colunas; ++c)
                EXPECT_EQ(contexto.Estado.Sistema()->StatusDasVariaveis[size_t(c - 1)].NoModelo, dependente != 0) << c;
        };
        janela->Acao(tComandoOrvan::PopImprimirPlanilha)->trigger();
        EXPECT_EQ(vistos, 1);
        EXPECT_TRUE(retrato(contexto.Estado) == antes);

        entrada.AoChamar = [](int) { throw std::runtime_error("impressora"); };
        EXPECT_THROW(janela->Acao(tComandoOrvan::ActionImprimirAmostra)->trigger(), std::runtime_error);
        EXPECT_TRUE(retrato(contexto.Estado) == antes);
    }
    EXPECT_EQ(entrada.Tipos.size(), 6u);
}

// Confirming a change of the report settings with no report shown records the change and writes nothing; with
// a report shown that is not complete, a new report is made and the shown one stays as it is.
TEST_F(ImpressaoComAmostra, ConfiguracaoDoRelatorioSemLaudoOuComLaudoIncompleto) {
    TGravadorJanelas g;
    ajustaModelo();
    // The item list of the inferential mode, as a model choice leaves it.
    JanelasDoRelatorio(contexto).Formulario().ListaDeItens().MontaGridItens(0, false, true);
    g.Roteiros << RoteiroDe<TFormConfiguraRelatorio>([](TFormConfiguraRelatorio& d) {
        QTest::mouseClick(d.PaginaPapel().Controles().SBPaisagem, Qt::LeftButton);
        QTest::mouseClick(d.Controles().SBConfirma, Qt::LeftButton);
    });
    janela->Acao(tComandoOrvan::ActionConfigurarRelatorio)->trigger();
    EXPECT_TRUE(janela->EstadoDeAlteracao().Estado() & 64);
    EXPECT_EQ(janela->Controles().TabSetOrvan->count(), 1);
    EXPECT_EQ(janela->LaudoEmVista(), nullptr);

    TFormLaudo* incompleto = janela->AbasDaJanela().CriaLaudo(QStringLiteral("Rascunho"));
    QTextCursor(incompleto->Documento().corpo()).insertText(QStringLiteral("texto do rascunho"));
    incompleto->DefineGerado(0);
    janela->Controles().TabSetOrvan->setCurrentIndex(1);
    ASSERT_EQ(janela->LaudoEmVista(), incompleto);
    g.Roteiros << RoteiroDe<TFormConfiguraRelatorio>([](TFormConfiguraRelatorio& d) {
        QTest::mouseClick(d.PaginaPapel().Controles().SBRetrato, Qt::LeftButton);
        QTest::mouseClick(d.Controles().SBConfirma, Qt::LeftButton);
    });
    janela->Acao(tComandoOrvan::ActionConfigurarRelatorio)->trigger();
    ASSERT_EQ(janela->Controles().TabSetOrvan->count(), 3);
    EXPECT_NE(janela->LaudoEmVista(), incompleto);
    EXPECT_EQ(janela->LaudoEmVista(), janela->Abas().Laudo(2));
    EXPECT_EQ(incompleto->Documento().textoPlano().trimmed(), QStringLiteral("texto do rascunho"));
    EXPECT_FALSE(incompleto->Documento().pagina.paisagem);

    // A complete report is rewritten in place, and the item list follows what was written.
    auto* novo = qobject_cast<TFormLaudo*>(janela->LaudoEmVista());
    ASSERT_NE(novo, nullptr);
    ASSERT_TRUE(novo->Gerado());
    QStringList codigos;
    ListaMarcadoresDeItens(novo->Documento(), codigos);
    ASSERT_GE(codigos.size(), 2);
    QTextCursor c = novo->Documento().selecionaMarcador(codigos.last());
    c.removeSelectedText();
    novo->Documento().removeMarcador(codigos.last());
    janela->PreencheListaDeItens();
    ASSERT_EQ(janela->Controles().GridItensLaudo->rowCount(), codigos.size() - 1);
    g.Roteiros << RoteiroDe<TFormConfiguraRelatorio>([](TFormConfiguraRelatorio& d) {
        // The paper shown is chosen again from the list.
        QComboBox* papel = d.PaginaPapel().Controles().cbxPaperSize;
        papel->showPopup();
        QTest::keyClick(papel->view(), Qt::Key_Return);
        QTest::mouseClick(d.Controles().SBConfirma, Qt::LeftButton);
    });
    janela->Acao(tComandoOrvan::ActionConfigurarRelatorio)->trigger();
    EXPECT_EQ(janela->Controles().TabSetOrvan->count(), 3);
    EXPECT_EQ(janela->LaudoEmVista(), novo);
    EXPECT_EQ(janela->Controles().GridItensLaudo->rowCount(), codigos.size());
}

// A report locked against changes keeps its text, but the page confirmed in "Configurar relatório" is the report's
// page: the report in view lays its text out on the new margins at once, with no reopening.
TEST_F(ImpressaoComAmostra, MargensConfirmadasNumLaudoBloqueadoAparecemNaVista) {
    TGravadorJanelas g;
    ajustaModelo();
    JanelasDoRelatorio(contexto).Formulario().ListaDeItens().MontaGridItens(0, false, true);
    TFormLaudo* laudo = janela->AbasDaJanela().CriaLaudo(QStringLiteral("Laudo bloqueado"));
    QTextCursor(laudo->Documento().corpo()).insertText(QStringLiteral("texto do laudo"));
    laudo->DefineGerado(1);
    laudo->DefineBloqueado(1);
    janela->Controles().TabSetOrvan->setCurrentIndex(janela->Abas().AbaDoLaudo(laudo));
    ASSERT_EQ(janela->LaudoEmVista(), laudo);
    EditorRico* editor = laudo->Controles().WPLaudo;
    const auto quadro = [&] { return editor->document()->rootFrame()->frameFormat(); };
    ASSERT_NEAR(quadro().leftMargin(), TwipsParaPixels(laudo->Documento().pagina.margemEsquerda), 0.01);
    g.Roteiros << RoteiroDe<TFormConfiguraRelatorio>([](TFormConfiguraRelatorio& d) {
        d.Controles().PageControl->setCurrentIndex(0);
        const auto digita = [](TEditMargem* e, const QString& Texto) {
            e->setFocus();
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(e, Texto);
            QTest::keyClick(e, Qt::Key_Tab);
        };
        digita(d.PaginaPapel().Controles().EditMargemEsquerda, QStringLiteral("3,00"));
        digita(d.PaginaPapel().Controles().EditMargemDireita, QStringLiteral("2,50"));
        ASSERT_EQ(d.PaginaPapel().Controles().EditMargemEsquerda->Twips(), 1701);
        ASSERT_EQ(d.PaginaPapel().Controles().EditMargemDireita->Twips(), 1418);
        QTest::mouseClick(d.Controles().SBConfirma, Qt::LeftButton);
    });
    // The view as the command leaves it: a locked report is not written again, so nothing else lays it out anew.
    janela->Acao(tComandoOrvan::ActionConfigurarRelatorio)->trigger();
    EXPECT_EQ(laudo->Documento().textoPlano().trimmed(), QStringLiteral("texto do laudo")) << "a locked report";
    EXPECT_EQ(laudo->Documento().pagina.margemEsquerda, 1701);
    EXPECT_EQ(laudo->Documento().pagina.margemDireita, 1418);
    EXPECT_NEAR(quadro().leftMargin(), TwipsParaPixels(1701), 0.01);
    EXPECT_NEAR(quadro().rightMargin(), TwipsParaPixels(1418), 0.01);
}

// The report configuration shows and keeps the page of the report in view, whose own margins (3 cm left, a 1,5 cm
// header) differ from the ones stored with the options: writing the report again leaves its page as it was, and
// the dialogs opened for it show that page, also after a cancelled configuration. A new report still takes the
// configuration's page, not the blank page its window starts with.
TEST_F(ImpressaoComAmostra, MargensSaoAsDoLaudoEmVista) {
    TGravadorJanelas g;
    ajustaModelo();
    JanelasDoRelatorio(contexto).Formulario().ListaDeItens().MontaGridItens(0, false, true);
    TFormLaudo* laudo = janela->AbasDaJanela().CriaLaudo(QStringLiteral("Laudo com margens"));
    QTextCursor(laudo->Documento().corpo()).insertText(QStringLiteral("texto do laudo"));
    laudo->Documento().pagina.margemEsquerda = 1701;
    laudo->Documento().pagina.distanciaCabecalho = 851;
    laudo->DefineGerado(1);
    QTabBar* abas = janela->Controles().TabSetOrvan;
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(janela->Abas().AbaDoLaudo(laudo)).center());
    ASSERT_EQ(janela->LaudoEmVista(), laudo);
    janela->Acao(tComandoOrvan::ActReescreverRelatorio)->trigger();
    EXPECT_FALSE(laudo->Documento().textoPlano().contains(QStringLiteral("texto do laudo"))) << "written again";
    EXPECT_EQ(laudo->Documento().pagina.margemEsquerda, 1701);
    EXPECT_EQ(laudo->Documento().pagina.distanciaCabecalho, 851);

    struct Mostradas {
        int esquerda = 0, cabecalho = 0;
    };
    const auto vistas = [&](tComandoOrvan Comando) {
        Mostradas m;
        g.Roteiros << RoteiroDe<TFormConfiguraRelatorio>([&m](TFormConfiguraRelatorio& d) {
            m.esquerda = d.PaginaPapel().Controles().EditMargemEsquerda->Twips();
            m.cabecalho = d.PaginaPapel().Controles().EditMargemCabecalho->Twips();
            QTest::mouseClick(d.Controles().SBCancela, Qt::LeftButton);
        });
        janela->Acao(Comando)->trigger();
        return m;
    };
    for (tComandoOrvan comando : {tComandoOrvan::ActionConfiguraRelatorio, tComandoOrvan::ActAlterarResumoTecnico,
                                  tComandoOrvan::ActAlterarCabecalhoRodape, tComandoOrvan::ActAlterarResumoTecnico}) {
        SCOPED_TRACE(int(comando));
        const Mostradas m = vistas(comando);
        EXPECT_EQ(m.esquerda, 1701);
        EXPECT_EQ(m.cabecalho, 851);
    }

    const int configurada = JanelasDoRelatorio(contexto).Formulario().Cfg().Pagina.margemEsquerda;
    janela->CriaNovoLaudo();
    auto* novo = qobject_cast<TFormLaudo*>(janela->LaudoEmVista());
    ASSERT_TRUE(novo && novo != laudo);
    EXPECT_EQ(novo->Documento().pagina.margemEsquerda, configurada);
}

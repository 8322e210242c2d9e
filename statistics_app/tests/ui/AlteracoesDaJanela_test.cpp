// What the main window must not lose or misstate: changes that leave reports out of date, the unsaved-data
// question before a recent sheet replaces the open one, undo after a save, the panels that follow each edit, the
// header and footer that travel with the file, commands run while their actions are disabled, the clicks on the
// window's pictures and the new-version notice of the first activation.
#include "base/core/Bloqueio.h"
#include "base/core/Embaralhador.h"
#include "base/core/QvBase.h"
#include "base/ui/ServicosJanelas.h"
#include "base/ui/ZunoDialogs.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/ui/QVDefineSignificancias_Confiancas.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/ui/Qv_Laudo.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report_items/core/EditorLaudo.h"
#include "report_items/core/ItensInformacao.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "spreadsheet/ui/QvDefineVariavel.h"
#include "spreadsheet/ui/QvPaginaDeTabelas.h"
#include "spreadsheet/ui/QvDialogArquivos.h"
#include "spreadsheet/ui/QvGrid.h"
#include "updates/core/ConfiguracaoDeAtualizacao.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/ui/LaudoDaJanela.h"
#include "statistics_app/ui/ArquivoDoOrvan.h"
#include "statistics_app/ui/PesquisaDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"
#include "statistics_app/ui/QvSelPlanilha.h"
#include "statistics_app/ui/Qv_ExitProc.h"
#include "statistics_app/tests/ContextoDeTesteDoOrvan.h"
#include "statistics_app/tests/ui/BytesDoProjeto.h"
#include "statistics_app/tests/ui/EstradaDeTeste.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

// The report commands of the model choice, counted instead of writing reports.
class TRedacaoContada : public IRedacaoDosLaudos {
public:
    void NovoLaudo() override { ++NovosLaudos; }
    void ReescreveLaudoAtual() override { ++Reescritas; }
    int NovosLaudos = 0;
    int Reescritas = 0;
};

const QString TituloDaPergunta = QStringLiteral(" Dados foram alterados e não foram salvos");

int perguntasDeGravacao(const TGravadorMensagens& g) {
    int n = 0;
    for (const tPedidoMensagem& m : g.Mensagens) n += m.Titulo == TituloDaPergunta;
    return n;
}

std::function<void(QDialog&)> escolhe(const QString& Nome) {
    return RoteiroDe<TDialogAbrirArquivo>([=](TDialogAbrirArquivo& d) {
        d.selectFile(Nome);
        static_cast<QDialog&>(d).accept();
    });
}

class AlteracoesDaJanela : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(dir.filePath(QStringLiteral("Programas")));
        QDir().mkpath(dir.filePath(QStringLiteral("Planilhas")));
        DefinePastaDoPrograma(dir.filePath(QStringLiteral("Programas/")));
        DefinePastaDeConfiguracaoDoUsuario(dir.filePath(QStringLiteral("Programas/")));
        InicializaUnidadeBase();
    }
    void TearDown() override {
        janela.reset();
        RemoveArquivoDeBloqueio();
        FinalizaUnidadeBase(ModuloDoOrvan);
        DefinePastaDoPrograma(QString());
        contexto.Estado.NomeDoArquivoAtual = NomeDePlanilhaNova();
    }
    TFOrvan& cria(const QStringList& Argumentos = {}) {
        janela.reset();
        RemoveArquivoDeBloqueio();
        redacao = TRedacaoContada();
        contexto.RedacaoDosLaudos = &redacao;
        janela = std::make_unique<TFOrvan>(contexto, Argumentos);
        return *janela;
    }
    // The window shown and active with the grid focused, as a user typing in it has it.
    void focaGrade(TFOrvan& j) {
        j.show();
        j.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
        j.Controles().GridAmostra->setFocus();
    }
    QString planilha(const QString& Nome) const { return dir.filePath(QStringLiteral("Planilhas/") + Nome); }

    // A new sheet of two numeric variables and three rows, typed in.
    static void digita(TFOrvan& j) {
        j.Acao(tComandoOrvan::ActionArquivosNovo)->trigger();
        TGridOrvanDados& d = j.Controles().GridAmostra->Dados();
        const QString nomes[] = {QStringLiteral("Preço"), QStringLiteral("Área")};
        for (int c = 1; c <= 2; ++c) {
            auto v = std::make_unique<TVariavel>();
            v->Nome = nomes[c - 1];
            v->Usada = 1;
            v->Tipo = tvNumerica;
            d.DefineCelula(c, 0, nomes[c - 1]);
            d.AtribuiObjetoColuna(c, std::move(v));
        }
        for (int r = 1; r <= 3; ++r) {
            d.DefineCelula(1, r, QString::number(100000 + r * 1000));
            d.DefineCelula(2, r, QString::number(60 + r));
        }
        d.AjustaUltimaColunaComVariavel();
        d.AtualizaUltimaLinhaUsada();
        j.RegistraAlteracao(alDadosDaPlanilha);
    }
    // The typed sheet saved as Nome through the save-as dialog, and read back into a fresh window.
    TFOrvan& gravadaEReaberta(const QString& Nome) {
        {
            TGravadorJanelas g;
            TFOrvan& j = cria();
            digita(j);
            g.Roteiros << escolhe(Nome);
            j.Acao(tComandoOrvan::ActionGravar)->trigger();
            EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 0);
        }
        TGravadorJanelas g;
        TFOrvan& k = cria();
        // Shown first, as the program is before any file is opened.
        k.show();
        EXPECT_EQ(k.Arquivo().AbreComRepeticao(Nome), rjFeito);
        EXPECT_EQ(k.EstadoDeAlteracao().Estado(), 0);
        return k;
    }
    // A written report shown in its tab.
    static TFormLaudo* laudoEscrito(TFOrvan& j) {
        TFormLaudo* l = j.AbasDaJanela().CriaLaudo(QStringLiteral("Laudo 1"));
        l->Documento().corpo()->setPlainText(QStringLiteral("Valor estimado"));
        l->DefineGerado(1);
        j.Controles().TabSetOrvan->setCurrentIndex(j.Abas().AbaDoLaudo(l));
        j.AbasDaJanela().Ativa(l);
        return l;
    }
    // Keys typed into the sheet as a user types them: the first opens the cell's editor, which takes the rest.
    static void digitaNaCelula(TFOrvan& j, int Coluna, int Linha, const QString& Texto) {
        j.Controles().GridAmostra->Dados().MoveCelula(Coluna, Linha);
        for (const QChar c : Texto) QTest::keyClicks(QApplication::focusWidget(), QString(c));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    static QLabel* painel(TFOrvan& j, tPainelOrvan Id) { return qobject_cast<QLabel*>(j.Painel(Id)); }

    QTemporaryDir dir;
    TContextoDoOrvanDeTeste contexto;
    TRedacaoContada redacao;
    std::unique_ptr<TFOrvan> janela;
};

} // namespace

// A change of the sheet or of the property under appraisal leaves every report out of date: it can no longer be
// rewritten as it is, its tab says so, and the next model choice writes a new report. Other changes keep it.
TEST_F(AlteracoesDaJanela, AlteracaoDosDadosDesatualizaOsLaudos) {
    const struct {
        const char* nome;
        uint8_t bits;
        bool desatualiza;
    } casos[] = {
        {"planilha", alDadosDaPlanilha, true},
        {"avaliando", alAvaliando, true},
        {"laudos", alLaudos, false},
        {"resumo técnico", alResumoTecnico, false},
        {"cabeçalho e rodapé", alCabecalho | alRodape, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TGravadorJanelas g;
        TFOrvan& j = cria();
        digita(j);
        TFormLaudo* l = laudoEscrito(j);
        j.ActionListUpdate();
        ASSERT_TRUE(j.Acao(tComandoOrvan::ActReescreverRelatorio)->isEnabled());
        j.RegistraAlteracao(c.bits);
        j.ActionListUpdate();
        EXPECT_EQ(l->Gerado() == 0, c.desatualiza);
        EXPECT_EQ(j.Acao(tComandoOrvan::ActReescreverRelatorio)->isEnabled(), !c.desatualiza);
        EXPECT_EQ(j.DicaDaAba(1).contains(QStringLiteral("A planilha de dados foi modificada depois que este laudo "
                                                         "foi criado.")),
                  c.desatualiza)
            << j.DicaDaAba(1).toStdString();
        // The choice that follows: a new report for an out-of-date one, the rewrite question otherwise.
        g.Respostas = {rjSim};
        const int antes = int(g.Mensagens.size());
        j.PesquisaDoOrvan().ElaboraLaudoDoModelo(false);
        EXPECT_EQ(redacao.NovosLaudos, c.desatualiza ? 1 : 0);
        EXPECT_EQ(redacao.Reescritas, c.desatualiza ? 0 : 1);
        EXPECT_EQ(int(g.Mensagens.size()) - antes, c.desatualiza ? 0 : 1);
    }
}

// A cell typed in the sheet (the grid's own change events too) counts as a change of the sheet's data.
TEST_F(AlteracoesDaJanela, EdicaoNaGradeDesatualizaOLaudo) {
    TGravadorJanelas g;
    TFOrvan& j = cria();
    digita(j);
    TFormLaudo* l = laudoEscrito(j);
    j.DefineEstadoDeAlteracao(0);
    TGridOrvanDados& d = j.Controles().GridAmostra->Dados();
    d.MoveCelula(1, 2);
    d.DefineCelula(1, 2, QStringLiteral("99000"));
    j.GridAmostraAoSairDaEdit();
    EXPECT_EQ(l->Gerado(), 0);
    EXPECT_EQ(j.EstadoDeAlteracao().Estado(), alDadosDaPlanilha);

    l->DefineGerado(1);
    j.DefineEstadoDeAlteracao(0);
    d.MoveCelula(2, 3);
    d.ApagaSelecao();
    EXPECT_EQ(l->Gerado(), 0) << "the grid's own deletion";
    EXPECT_EQ(j.EstadoDeAlteracao().Estado(), alDadosDaPlanilha);
}

// Opening a recent sheet from the start dialog over a changed sheet asks first; "Cancelar" keeps the sheet, "Não
// gravar" opens the chosen file.
TEST_F(AlteracoesDaJanela, RecenteDoDialogoInicialPerguntaAntes) {
    const QString f = planilha(QStringLiteral("anterior.Qv3"));
    TFOrvan& j = gravadaEReaberta(f);
    const auto escolheRecente = RoteiroDe<TFSelecionaPlanilhaRecente>([](TFSelecionaPlanilhaRecente& d) {
        d.Controles().ListBoxRecentes->setCurrentRow(0);
        d.Controles().ActAbreplanilha->trigger();
    });
    TGridOrvanDados& d = j.Controles().GridAmostra->Dados();
    d.DefineCelula(1, 1, QStringLiteral("123456"));
    j.RegistraAlteracao(alDadosDaPlanilha);
    {
        TGravadorJanelas g({rjCancelado});
        g.Roteiros << escolheRecente;
        EXPECT_EQ(j.MostraDialogoInicial(), rjCancelado);
        EXPECT_EQ(perguntasDeGravacao(g), 1);
        EXPECT_EQ(d.Celula(1, 1), QStringLiteral("123456"));
        EXPECT_EQ(j.EstadoDeAlteracao().Estado(), alDadosDaPlanilha);
    }
    TGravadorJanelas g({rjSim});
    g.Roteiros << escolheRecente;
    EXPECT_EQ(j.MostraDialogoInicial(), rjFeito);
    EXPECT_EQ(perguntasDeGravacao(g), 1);
    EXPECT_EQ(d.Celula(1, 1), QStringLiteral("101000"));
    EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 0);
}

// Undo and redo after a save are changes: the project is unsaved again and closing asks.
TEST_F(AlteracoesDaJanela, DesfazerERefazerDepoisDeGravar) {
    for (const bool desfazer : {true, false}) {
        SCOPED_TRACE(desfazer ? "desfazer" : "refazer");
        const QString f = planilha(desfazer ? QStringLiteral("desfazer.Qv3") : QStringLiteral("refazer.Qv3"));
        TFOrvan& j = gravadaEReaberta(f);
        focaGrade(j);
        TGridOrvanDados& d = j.Controles().GridAmostra->Dados();
        d.MoveCelula(1, 1);
        d.ApagaSelecao();
        TGravadorJanelas g;
        if (!desfazer) j.DesfazNoLaudoOuNaPlanilha(true);
        j.Acao(tComandoOrvan::ActionGravar)->trigger();
        ASSERT_EQ(j.EstadoDeAlteracao().Estado(), 0);
        focaGrade(j);
        j.DesfazNoLaudoOuNaPlanilha(desfazer);
        EXPECT_EQ(d.Celula(1, 1).isEmpty(), !desfazer);
        EXPECT_EQ(j.EstadoDeAlteracao().Estado(), alDadosDaPlanilha);
        EXPECT_EQ(painel(j, tPainelOrvan::PanelEstadoPlanilha)->text(), QStringLiteral("Modificado  "));
        g.Respostas = {rjCancelado};
        EXPECT_FALSE(j.FormClose());
        EXPECT_EQ(perguntasDeGravacao(g), 1);
    }
}

// After a file is read, every kind of edit shows at once in the sheet-state panel and in the counts, and the
// panel keeps its red text through the idle updates.
TEST_F(AlteracoesDaJanela, PaineisAcompanhamCadaEdicao) {
    const struct {
        const char* nome;
        std::function<void(TFOrvan&)> edita;
        QString elementos;
    } casos[] = {
        {"digitar numa linha nova", [](TFOrvan& j) { digitaNaCelula(j, 1, 4, QStringLiteral("105000")); },
         QStringLiteral("4 elementos")},
        {"desfazer a linha digitada",
         [](TFOrvan& j) {
             digitaNaCelula(j, 1, 4, QStringLiteral("105000"));
             j.Controles().GridAmostra->setFocus();
             j.DesfazNoLaudoOuNaPlanilha(true);
         },
         QStringLiteral("3 elementos")},
        {"incluir linha",
         [](TFOrvan& j) {
             j.Controles().GridAmostra->Dados().MoveCelula(1, 2);
             j.Acao(tComandoOrvan::ActionIncluirnovaAmostragem)->trigger();
         },
         QStringLiteral("4 elementos")},
        {"excluir linha",
         [](TFOrvan& j) {
             j.Controles().GridAmostra->Dados().MoveCelula(1, 3);
             j.Acao(tComandoOrvan::ActionExcluirAmostragensSelecionadas)->trigger();
         },
         QStringLiteral("2 elementos")},
        {"colar",
         [](TFOrvan& j) {
             QGuiApplication::clipboard()->setText(QStringLiteral("107000\t70\r\n108000\t71\r\n"));
             j.Controles().GridAmostra->Dados().MoveCelula(1, 4);
             j.Acao(tComandoOrvan::ActionColar)->trigger();
         },
         QStringLiteral("5 elementos")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TFOrvan& j = gravadaEReaberta(planilha(QString::fromUtf8(c.nome) + QStringLiteral(".Qv3")));
        focaGrade(j);
        QLabel* estado = painel(j, tPainelOrvan::PanelEstadoPlanilha);
        EXPECT_EQ(estado->text(), QStringLiteral("------------------  "));
        EXPECT_EQ(painel(j, tPainelOrvan::PainelNLinhas)->text(), QStringLiteral("3 elementos"));
        TGravadorJanelas g({}, mrYes);
        c.edita(j);
        EXPECT_EQ(estado->text(), QStringLiteral("Modificado  "));
        EXPECT_EQ(painel(j, tPainelOrvan::PainelNLinhas)->text(), c.elementos);
        EXPECT_EQ(painel(j, tPainelOrvan::PainelNColunas)->text(), QStringLiteral("2 variáveis"));
        j.ActionListUpdate();
        EXPECT_TRUE(estado->styleSheet().contains(QStringLiteral("color:red"))) << estado->styleSheet().toStdString();
    }
}

// The user works in another program, comes back to the sheet and presses a key at once: the keys of the commands
// that follow the focus act, whatever the window's idle pass last saw while it was in the background.
TEST_F(AlteracoesDaJanela, TeclaLogoAoVoltarAJanelaAgeNaPlanilha) {
    const struct {
        const char* nome;
        std::function<void(TFOrvan&)> prepara;
        Qt::Key tecla;
        std::function<void(TFOrvan&)> confere;
    } casos[] = {
        {"colar",
         [](TFOrvan& j) {
             QGuiApplication::clipboard()->setText(QStringLiteral("107000\t70\r\n108000\t71\r\n"));
             j.Controles().GridAmostra->Dados().MoveCelula(1, 4);
         },
         Qt::Key_V,
         [](TFOrvan& j) {
             const TGridOrvanDados& d = j.Controles().GridAmostra->Dados();
             EXPECT_EQ(d.Celula(1, 4), QStringLiteral("107000"));
             EXPECT_EQ(d.Celula(2, 5), QStringLiteral("71"));
             EXPECT_EQ(painel(j, tPainelOrvan::PainelNLinhas)->text(), QStringLiteral("5 elementos"));
         }},
        {"copiar",
         [](TFOrvan& j) {
             QGuiApplication::clipboard()->setText(QStringLiteral("do outro programa"));
             j.Controles().GridAmostra->Dados().MoveCelula(2, 2);
         },
         Qt::Key_C, [](TFOrvan&) { EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed(), QStringLiteral("62")); }},
        {"desfazer",
         [](TFOrvan& j) {
             TGridOrvanDados& d = j.Controles().GridAmostra->Dados();
             d.MoveCelula(1, 1);
             d.ApagaSelecao();
             ASSERT_TRUE(d.Celula(1, 1).isEmpty());
         },
         Qt::Key_Z,
         [](TFOrvan& j) { EXPECT_EQ(j.Controles().GridAmostra->Dados().Celula(1, 1), QStringLiteral("101000")); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TFOrvan& j = gravadaEReaberta(planilha(QString::fromUtf8(c.nome) + QStringLiteral(" na volta.Qv3")));
        focaGrade(j);
        TGravadorJanelas g({}, mrYes);
        c.prepara(j);
        QWidget outroPrograma;
        outroPrograma.resize(200, 100);
        outroPrograma.show();
        outroPrograma.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&outroPrograma));
        // Away, the window's idle pass sees no focus of its own and turns the commands off.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !j.Acao(tComandoOrvan::ActionColar)->isEnabled(); }, 5000));
        // Brought forward as the window system does it, and the key right after, with no idle pass between.
        QApplication::setActiveWindow(&j);
        ASSERT_EQ(QApplication::focusWidget(), j.Controles().GridAmostra);
        QTest::keyClick(j.Controles().GridAmostra, c.tecla, Qt::ControlModifier);
        c.confere(j);
    }
}

// The word of the sheet-state panel has a place of its own: the save and lock pictures stand after it.
// Back from a report's tab by a click on the sheet's tab, the keys go to the sheet: undo, copy and Ctrl+Z work
// without a click on a cell first.
TEST_F(AlteracoesDaJanela, VoltarDoLaudoDevolveOTecladoAPlanilha) {
    TFOrvan& j = gravadaEReaberta(planilha(QStringLiteral("volta.Qv3")));
    focaGrade(j);
    TGravadorJanelas g({}, mrYes);
    digitaNaCelula(j, 2, 4, QStringLiteral("77"));
    ASSERT_EQ(j.Controles().GridAmostra->Dados().Celula(2, 4), QStringLiteral("77"));
    TFormLaudo* l = laudoEscrito(j);
    QTabBar* abas = j.Controles().TabSetOrvan;
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(j.Abas().AbaDoLaudo(l)).center());
    ASSERT_EQ(abas->currentIndex(), 1);
    j.ActionListUpdate();
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(0).center());
    ASSERT_EQ(abas->currentIndex(), 0);
    j.ActionListUpdate();
    EXPECT_TRUE(j.Acao(tComandoOrvan::ActUndo)->isEnabled());
    EXPECT_TRUE(j.Acao(tComandoOrvan::ActionCopy)->isEnabled());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &j, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(j.Controles().GridAmostra->Dados().Celula(2, 4).isEmpty()) << "Ctrl+Z undoes the typing";
}

TEST_F(AlteracoesDaJanela, PalavraModificadoNaoCobreAsFiguras) {
    TGravadorJanelas g;
    TFOrvan& j = cria();
    j.show();
    digita(j);
    QLabel* estado = painel(j, tPainelOrvan::PanelEstadoPlanilha);
    ASSERT_EQ(estado->text(), QStringLiteral("Modificado  "));
    estado->layout()->activate();
    QApplication::processEvents();
    const int fimDoTexto = estado->contentsRect().left() + estado->margin() +
                           QFontMetrics(estado->font()).horizontalAdvance(estado->text().trimmed());
    for (QLabel* figura : estado->findChildren<QLabel*>()) {
        if (figura->isHidden()) continue;
        EXPECT_GE(figura->geometry().left(), fimDoTexto) << figura->objectName().toStdString();
    }
}

// The header and footer edited in the report configuration are saved with the project and read back; a new
// project starts from the templates, not from the previous file's texts.
TEST_F(AlteracoesDaJanela, CabecalhoERodapeViajamComOArquivo) {
    const QString f = planilha(QStringLiteral("cabecalho.Qv3"));
    {
        TGravadorJanelas g;
        TFOrvan& j = cria();
        digita(j);
        contexto.Estado.ConfiguracaoRelatorio.CabecalhoERodape.cabecalho()->setPlainText(
            QStringLiteral("Avaliação da Rua A"));
        contexto.Estado.ConfiguracaoRelatorio.CabecalhoERodape.rodape()->setPlainText(
            QStringLiteral("Página do Laudo A"));
        g.Roteiros << escolhe(f);
        j.Acao(tComandoOrvan::ActionGravar)->trigger();
        ASSERT_EQ(j.EstadoDeAlteracao().Estado(), 0);
        j.Arquivo().Novo();
        EXPECT_FALSE(contexto.Estado.ConfiguracaoRelatorio.CabecalhoERodape.cabecalho()->toPlainText().contains(
            QStringLiteral("Rua A")));
        EXPECT_FALSE(contexto.Estado.ConfiguracaoRelatorio.CabecalhoERodape.rodape()->toPlainText().contains(
            QStringLiteral("Laudo A")));
    }
    TGravadorJanelas g;
    TFOrvan& k = cria();
    ASSERT_EQ(k.Arquivo().AbreComRepeticao(f), rjFeito);
    EXPECT_EQ(contexto.Estado.ConfiguracaoRelatorio.CabecalhoERodape.cabecalho()->toPlainText(),
              QStringLiteral("Avaliação da Rua A"));
    EXPECT_EQ(contexto.Estado.ConfiguracaoRelatorio.CabecalhoERodape.rodape()->toPlainText(),
              QStringLiteral("Página do Laudo A"));
}

// Commands that run while their actions are disabled (a locked sheet): the error dialog's "Gravar dados atuais e
// fechar" shows the save dialog.
TEST_F(AlteracoesDaJanela, GravarEFecharDoDialogoDeErro) {
    TFOrvan& j = cria();
    digita(j);
    j.Acao(tComandoOrvan::ActionBloqueiaPlanilha)->trigger();
    j.ActionListUpdate();
    ASSERT_FALSE(j.Acao(tComandoOrvan::ActionGravarComo)->isEnabled());
    TGravadorJanelas g({mrOk, mrNo});
    bool dialogoDeGravar = false;
    g.Roteiros << [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("BtnGravarSair"))->click(); };
    g.Roteiros << RoteiroDe<TDialogAbrirArquivo>([&](TDialogAbrirArquivo& d) {
        dialogoDeGravar = true;
        static_cast<QDialog&>(d).reject();
    });
    MostraErroInesperado(&j, &j.Arquivo(), std::make_exception_ptr(std::runtime_error("falha")));
    EXPECT_TRUE(dialogoDeGravar);
}

// The pictures of the window take their clicks: the mode pictures open the statistics menu, the column-width
// pictures their menu, and the circular-reference picture (and its menu item) tells where the reference lies.
TEST_F(AlteracoesDaJanela, CliquesNasFiguras) {
    TGravadorJanelas g;
    TFOrvan& j = cria();
    j.show();
    digita(j);
    auto clica = [&](tImagemOrvan Id) {
        QLabel* figura = j.Imagem(Id);
        figura->show();
        QTest::mouseClick(figura, Qt::LeftButton);
    };
    for (auto [figura, menu] : {std::pair{tImagemOrvan::ImageModoInferencial, j.Controles().PopupMenuEstatistica},
                                std::pair{tImagemOrvan::ImageModoDescritiva, j.Controles().PopupMenuEstatistica},
                                std::pair{tImagemOrvan::ImgAutoCol, j.Controles().PopMenuAutoCol},
                                std::pair{tImagemOrvan::ImageNaoAutoCol, j.Controles().PopMenuAutoCol}}) {
        SCOPED_TRACE(NomeDaImagem(figura));
        clica(figura);
        EXPECT_TRUE(menu->isVisible());
        menu->hide();
    }
    // The mode's panels open the statistics menu as its pictures do (clicked on their own edge, beside the
    // pictures they hold).
    for (tPainelOrvan painel : {tPainelOrvan::PanelIconeEstatistico, tPainelOrvan::PanelEstatisticaSelecionada}) {
        SCOPED_TRACE(NomeDoPainel(painel));
        QTest::mouseClick(j.Painel(painel), Qt::LeftButton, {}, QPoint(0, 0));
        EXPECT_TRUE(j.Controles().PopupMenuEstatistica->isVisible());
        j.Controles().PopupMenuEstatistica->hide();
    }
    // An equation that refers to itself.
    TGridOrvanDados& d = j.Controles().GridAmostra->Dados();
    TVariavel* v = d.VariavelDaColuna(2);
    v->Tipo = tvEquacao;
    v->Equacao = QStringLiteral("[Área]*2");
    ASSERT_TRUE(j.AvisaReferenciaCircular());
    const int antes = int(g.Mensagens.size());
    clica(tImagemOrvan::ImageRefCirc);
    ASSERT_EQ(int(g.Mensagens.size()), antes + 1);
    EXPECT_EQ(g.Mensagens.last().Titulo, QStringLiteral("  Variável tem equação que faz referência a si mesma"));
    j.ActionListUpdate();
    QAction* item = j.Acao(tComandoOrvan::MenuMostralocalRefCircular);
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(int(g.Mensagens.size()), antes + 2);
}

// A report tab's hint tells its own state.
TEST_F(AlteracoesDaJanela, DicaDaAbaDoLaudoPeloSeuEstado) {
    TGravadorJanelas g;
    TFOrvan& j = cria();
    digita(j);
    TFormLaudo* l = laudoEscrito(j);
    EXPECT_TRUE(j.DicaDaAba(1).contains(QStringLiteral("Laudo está com valores correspondentes")));
    l->DefineBloqueado(1);
    l->DefineGerado(0);
    const QString dica = j.DicaDaAba(1);
    EXPECT_TRUE(dica.contains(QStringLiteral("A planilha de dados foi modificada"))) << dica.toStdString();
    EXPECT_TRUE(dica.contains(QStringLiteral("Laudo está bloqueado para alterações"))) << dica.toStdString();
}

// The first activation offers a newer version; "Não mostrar esta mensagem novamente" turns the notices off and
// stores it, and the update command works.
TEST_F(AlteracoesDaJanela, NovaVersaoNaPrimeiraAtivacao) {
    PreparaVersoesDosModulos();
    tVersoesDisponiveis disponiveis;
    disponiveis.Versoes[0] = CodificaTexto(QStringLiteral("99.0.0"));
    TGravadorJanelas g;
    TFOrvan& j = cria();
    j.DefineVersoesDisponiveis(disponiveis);
    g.Mensagens.clear();
    g.Respostas = {-310};
    j.Acao(tComandoOrvan::ActReceberInfoAtualizacoes)->setChecked(true);
    ASSERT_TRUE(j.PrimeiraAtivacaoPendente());
    j.FormActivate();
    ASSERT_GE(g.Mensagens.size(), 1);
    EXPECT_TRUE(g.Mensagens[0].Titulo.contains(QStringLiteral("está disponível")))
        << g.Mensagens[0].Titulo.toStdString();
    EXPECT_FALSE(j.Acao(tComandoOrvan::ActReceberInfoAtualizacoes)->isChecked());
    ASSERT_NE(IniPrincipal, nullptr);
    EXPECT_FALSE(IniPrincipal->ReadBool(QStringLiteral("OrvanVIZI"), QStringLiteral("RNAtu"), true));
    EXPECT_EQ(j.VersaoMaisRecente(), disponiveis.Versoes[0]);
    j.ActionListUpdate();
    EXPECT_TRUE(j.Acao(tComandoOrvan::ActAtualizar)->isEnabled());
}

// Smaller ones: using a column checks the equations again; the margins wear the sheet's background after the
// default look; the criteria dialog's sanitation box does not open the evaluation menu; a save-as to ".csv"
// exports the sample and leaves the project's name alone.
TEST_F(AlteracoesDaJanela, MiudezasDaJanela) {
    TGravadorJanelas g({}, mrYes);
    TFOrvan& j = cria();
    j.show();
    digita(j);
    TGridOrvanDados& d = j.Controles().GridAmostra->Dados();
    TVariavel* v = d.VariavelDaColuna(2);
    v->Tipo = tvEquacao;
    v->Equacao = QStringLiteral("[Área]*2");
    v->Usada = 0;
    d.SetSelection(RetanguloGrade(2, 1, 2, 1));
    d.MoveCelula(2, 1);
    j.AlteraUsoDasColunas(true);
    EXPECT_FALSE(j.Imagem(tImagemOrvan::ImageRefCirc)->isHidden());

    d.SetCorFundo(QColor(10, 200, 30));
    j.AjustaCoresDasMargens();
    j.Acao(tComandoOrvan::ActRetornarLayOutPadrao)->trigger();
    EXPECT_EQ(j.Controles().PanelMargemEsqPlanilha->palette().color(QPalette::Window), d.CorFundo());
    EXPECT_NE(d.CorFundo(), QColor(10, 200, 30));

    ASSERT_TRUE(SaneamentoAutomatico());
    const bool antes = j.Acao(tComandoOrvan::ActSaneamentoAutomatico)->isChecked();
    SaneamentoAutomatico()();
    QApplication::processEvents();
    EXPECT_NE(j.Acao(tComandoOrvan::ActSaneamentoAutomatico)->isChecked(), antes);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    const QString nome = contexto.Estado.NomeDoArquivoAtual;
    g.Roteiros << escolhe(planilha(QStringLiteral("amostra.csv")));
    j.Arquivo().GravaComo();
    QFile csv(planilha(QStringLiteral("amostra.CSV")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csv.readLine().startsWith(QByteArray("Pre\xE7o;\xC1rea"))) << "exported with semicolons";
    EXPECT_FALSE(QFile::exists(planilha(QStringLiteral("amostra.Qv3"))));
    EXPECT_EQ(contexto.Estado.NomeDoArquivoAtual, nome);
}

namespace {

// The services that keep the reports a file brings as report windows, as the program's own do.
using TGravadorComLaudos = TGravadorDaEstrada;

// A report tab holding the user information alone, as the report writer puts it.
TFormLaudo* laudoComInformacoes(TFOrvan& j, const QString& Nome) {
    TFormLaudo* l = j.AbasDaJanela().CriaLaudo(Nome);
    auto* info = dynamic_cast<TIL_InfoUsuario*>(
        JanelasDoRelatorio(j.Contexto()).Formulario().ListaDeItens().LocalizaItem(TipoInfoUsuario));
    if (!info) return l;
    info->NomeDoArquivo = info->DataDoArquivoAtiva = true;
    TEditorLaudo editor(&l->Documento());
    const auto marcas = info->IniciaEscrita(&editor, ModalidadeInferencial);
    info->CalculaLayout();
    info->EscreveConteudo(2);
    info->FinalizaEscrita(0);
    info->Editor = nullptr;
    l->DefineGerado(1);
    return l;
}

} // namespace

// The user information of a report written before the project was saved names the file once the project is saved
// under a name, and still does when the file is opened again; a locked report keeps the lines it was made with.
TEST_F(AlteracoesDaJanela, InformacoesDoLaudoNomeiamOArquivoGravado) {
    const QString naoGravado = QStringLiteral("Este projeto ainda não foi gravado em um arquivo de dados.");
    const QString nome = planilha(QStringLiteral("avaliação.Qv3"));
    {
        TGravadorComLaudos g;
        TFOrvan& j = cria();
        digita(j);
        TFormLaudo* livre = laudoComInformacoes(j, QStringLiteral("Laudo 1"));
        TFormLaudo* bloqueado = laudoComInformacoes(j, QStringLiteral("Laudo 2"));
        bloqueado->DefineBloqueado(1);
        const QString elaborado = livre->Documento().textoPlano();
        ASSERT_TRUE(elaborado.contains(naoGravado)) << elaborado.toStdString();

        g.Roteiros << escolhe(nome);
        j.Acao(tComandoOrvan::ActionGravar)->trigger();
        ASSERT_EQ(contexto.Estado.NomeDoArquivoAtual, nome);
        const QString texto = livre->Documento().textoPlano();
        EXPECT_TRUE(texto.contains(QStringLiteral("Arquivo de dados: ") + nome)) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Arquivo gravado em: "))) << texto.toStdString();
        EXPECT_FALSE(texto.contains(naoGravado));
        // Only the file lines change: the lines before them, the report's date among them, stay as written.
        EXPECT_TRUE(texto.startsWith(elaborado.left(elaborado.indexOf(naoGravado))));
        EXPECT_TRUE(bloqueado->Documento().textoPlano().contains(naoGravado));
        EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 0);
    }
    TGravadorComLaudos g;
    TFOrvan& k = cria();
    k.show();
    ASSERT_EQ(k.Arquivo().AbreComRepeticao(nome), rjFeito);
    ASSERT_EQ(k.Controles().TabSetOrvan->count(), 3);
    const auto* livre = qobject_cast<TFormLaudo*>(k.Abas().Laudo(1));
    const auto* bloqueado = qobject_cast<TFormLaudo*>(k.Abas().Laudo(2));
    ASSERT_TRUE(livre && bloqueado);
    const QString texto = livre->Documento().textoPlano();
    EXPECT_TRUE(texto.contains(QStringLiteral("Arquivo de dados: ") + nome)) << texto.toStdString();
    EXPECT_FALSE(texto.contains(naoGravado));
    EXPECT_TRUE(bloqueado->Documento().textoPlano().contains(naoGravado));
    EXPECT_EQ(k.EstadoDeAlteracao().Estado(), 0);
}

// A sheet of 19 elements with an equation column (Andar × 2 + Dormitórios), saved and read back, and a value typed into
// the first empty row, then taken back (Ctrl+Z, or Del on the cell), or the last row cut, pasted two rows below and
// both undone: the sheet is as it was. No equation result makes an empty row a sample element: the counts say 19, the
// equation's cells of the empty rows stay empty, and the file saved holds 19 rows.
TEST_F(AlteracoesDaJanela, LinhaVaziaNaoViraElementoPelaEquacao) {
    // A key as the window takes it after its idle time has brought the commands up to date.
    const auto tecla = [](TFOrvan& j, Qt::Key k, Qt::KeyboardModifiers m = {}) {
        j.ActionListUpdate();
        QTest::keyClick(j.Controles().GridAmostra, k, m);
    };
    const struct {
        const char* nome;
        std::function<void(TFOrvan&)> faz;
    } casos[] = {
        {"digita 50, Enter, Ctrl+Z",
         [&tecla](TFOrvan& j) {
             digitaNaCelula(j, 1, 20, QStringLiteral("50"));
             tecla(j, Qt::Key_Z, Qt::ControlModifier);
         }},
        {"digita 50, Enter, Del na célula",
         [&tecla](TFOrvan& j) {
             digitaNaCelula(j, 1, 20, QStringLiteral("50"));
             TGridOrvan& g = *j.Controles().GridAmostra;
             QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(1, 20).center());
             tecla(j, Qt::Key_Delete);
         }},
        {"recorta a linha 19, ←, ↓, ↓, cola na 21, Ctrl+Z, Ctrl+Z",
         [&tecla](TFOrvan& j) {
             TGridOrvan& g = *j.Controles().GridAmostra;
             QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(1, 19).center());
             QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::ShiftModifier, g.CellRect(2, 19).center());
             tecla(j, Qt::Key_X, Qt::ControlModifier);
             // Two rows down with the arrows, which bring row 21 into view.
             for (const Qt::Key k : {Qt::Key_Left, Qt::Key_Down, Qt::Key_Down}) tecla(j, k);
             ASSERT_EQ(g.Row(), 21);
             tecla(j, Qt::Key_V, Qt::ControlModifier);
             ASSERT_EQ(g.Dados().Celula(2, 21), QStringLiteral("2")) << "pasted";
             tecla(j, Qt::Key_Z, Qt::ControlModifier);
             tecla(j, Qt::Key_Z, Qt::ControlModifier);
             ASSERT_EQ(g.Dados().Celula(2, 19), QStringLiteral("2")) << "back";
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString nome = planilha(QStringLiteral("andares.Qv3"));
        QFile::remove(nome);
        {
            TGravadorJanelas g;
            TFOrvan& j = cria();
            j.Acao(tComandoOrvan::ActionArquivosNovo)->trigger();
            TGridOrvanDados& d = j.Controles().GridAmostra->Dados();
            const char* nomes[] = {"Andar", "Dormitórios", "Equação"};
            for (int col = 1; col <= 3; ++col) {
                auto v = std::make_unique<TVariavel>();
                v->Nome = QString::fromUtf8(nomes[col - 1]);
                v->Usada = 1;
                v->Tipo = col == 3 ? tvEquacao : tvNumerica;
                v->Equacao = col == 3 ? QStringLiteral("[Andar]*2+[Dormitórios]") : QString();
                d.ConfiguraColuna(*v, col);
                d.DefineCelula(col, 0, v->Nome);
                d.AtribuiObjetoColuna(col, std::move(v));
            }
            for (int r = 1; r <= 19; ++r) {
                d.DefineCelula(1, r, QString::number(r % 12 + 1));
                d.DefineCelula(2, r, QString::number(r % 3 + 1));
            }
            d.AjustaUltimaColunaComVariavel();
            d.AtualizaUltimaLinhaUsada();
            d.RecalculaEquacoes();
            j.RegistraAlteracao(alDadosDaPlanilha);
            g.Roteiros << escolhe(nome);
            j.Acao(tComandoOrvan::ActionGravar)->trigger();
            ASSERT_EQ(j.EstadoDeAlteracao().Estado(), 0);
        }
        TGravadorJanelas g;
        TFOrvan& j = cria();
        j.show();
        ASSERT_EQ(j.Arquivo().AbreComRepeticao(nome), rjFeito);
        focaGrade(j);
        TGridOrvanDados& d = j.Controles().GridAmostra->Dados();
        ASSERT_EQ(painel(j, tPainelOrvan::PainelNLinhas)->text(), QStringLiteral("19 elementos"));
        c.faz(j);
        if (HasFatalFailure()) return;
        j.ActionListUpdate();
        EXPECT_EQ(painel(j, tPainelOrvan::PainelNLinhas)->text(), QStringLiteral("19 elementos"));
        EXPECT_EQ(d.UltimaLinhaUsada(), 19);
        for (int r = 20; r <= 21; ++r) EXPECT_EQ(d.Celula(3, r), QString()) << "the equation in row " << r;
        j.Acao(tComandoOrvan::ActionGravar)->trigger();
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const orvanteste::TProjetoDosBytes p = orvanteste::LeBytesDoProjeto(f.readAll());
        ASSERT_TRUE(p.Erro.isEmpty()) << p.Erro.toStdString();
        EXPECT_EQ(p.NumerosDasLinhas.size(), 19u) << "rows in the file";
    }
}

// New sheet, 1, 2, 3 and 4 typed down column B, "Alterar variável" › Qualitativa on a table Alto = 3, Médio = 2,
// Baixo = 1, Confirmar: "4" is no option, and the file keeps a qualitative cell as its option's value. The save says
// so: "Voltar à planilha" writes nothing and puts the cursor on the cell; the save again, "Gravar com a célula em
// branco", writes the sheet with that cell empty in the sheet too, and Ctrl+Z gives the "4" back.
TEST_F(AlteracoesDaJanela, CelulaSemOpcaoNaoSePerdeCaladaNaGravacao) {
    TGravadorJanelas g;
    TFOrvan& j = cria();
    j.Acao(tComandoOrvan::ActionArquivosNovo)->trigger();
    focaGrade(j);
    TGridOrvanDados& d = j.Controles().GridAmostra->Dados();
    for (int r = 1; r <= 4; ++r) digitaNaCelula(j, 2, r, QString::number(r));
    ASSERT_EQ(d.Celula(2, 4), QStringLiteral("4"));
    TControleTabelas& tabelas = *j.TabelasDeVariaveis();
    const QString tabela = QStringLiteral("Padrão do acabamento");
    tabelas.ExcluiTabela(tabela, QLatin1Char('Q'));
    ASSERT_TRUE(tabelas.AdicionaTabela(
        tabela, {{QStringLiteral("Alto"), 3}, {QStringLiteral("Médio"), 2}, {QStringLiteral("Baixo"), 1}},
        tvQualitativa));
    g.Roteiros << RoteiroDe<TFConfiguraVariaveis>([&tabela](TFConfiguraVariaveis& v) {
        QTabBar* abas = v.Controles().PageControlVariaveis->tabBar();
        QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(tvQualitativa).center());
        QTreeWidget* l = v.Controles().PaginaQualitativa->Controles().Lista;
        const QList<QTreeWidgetItem*> achados = l->findItems(tabela, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(achados.size(), 1);
        l->scrollToItem(achados.front());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(achados.front()).center());
        QTest::mouseClick(v.Controles().BtnConfirmar, Qt::LeftButton);
    });
    QTest::mouseClick(j.Controles().GridAmostra->viewport(), Qt::LeftButton, {},
                      j.Controles().GridAmostra->CellRect(2, 1).center());
    j.ActionListUpdate();
    j.Acao(tComandoOrvan::ActionDefinirVariavelAtual)->trigger();
    ASSERT_TRUE(g.Roteiros.isEmpty());
    ASSERT_EQ(d.Celula(2, 1) + "|" + d.Celula(2, 2) + "|" + d.Celula(2, 3) + "|" + d.Celula(2, 4),
              QStringLiteral("Baixo|Médio|Alto|4"));

    const QString nome = planilha(QStringLiteral("qualitativa.Qv3"));
    QFile::remove(nome);
    // Ctrl+S where the keys are: the window takes them back after the save's windows, so the second save needs no
    // click.
    const auto grava = [&](int Resposta) {
        const qsizetype antes = g.Mensagens.size();
        g.Roteiros << escolhe(nome);
        g.Respostas << Resposta;
        EXPECT_TRUE(QTest::qWaitFor([&j] { return QApplication::activeWindow() == &j; }, 2000));
        EXPECT_EQ(QApplication::focusWidget(), j.Controles().GridAmostra);
        j.ActionListUpdate();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        g.Roteiros.clear();
        g.Respostas.clear();
        QStringList ditas;
        for (qsizetype k = antes; k < g.Mensagens.size(); ++k)
            if (g.Mensagens[k].Titulo.contains(QStringLiteral("sem opção"))) ditas << g.Mensagens[k].TextoSimples;
        return ditas;
    };
    const QStringList primeira = grava(rjCancelado);
    ASSERT_EQ(primeira.size(), 1) << "the save says it";
    EXPECT_TRUE(primeira[0].contains(QStringLiteral("Uma célula"))) << primeira[0].toStdString();
    EXPECT_TRUE(primeira[0].contains(QStringLiteral("«4»"))) << primeira[0].toStdString();
    EXPECT_FALSE(QFile::exists(nome)) << "gone back, nothing written";
    EXPECT_EQ(std::pair(d.Col(), d.Row()), std::pair(2, 4));
    EXPECT_EQ(d.Celula(2, 4), QStringLiteral("4"));
    EXPECT_NE(j.EstadoDeAlteracao().Estado(), 0);

    ASSERT_EQ(grava(rjSim).size(), 1);
    ASSERT_TRUE(QFile::exists(nome));
    EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 0);
    EXPECT_EQ(d.Celula(2, 4), QString()) << "the sheet holds what the file holds";
    j.ActionListUpdate();
    QTest::keyClick(j.Controles().GridAmostra, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(d.Celula(2, 4), QStringLiteral("4")) << "undone";
    TFOrvan& k = cria();
    k.show();
    ASSERT_EQ(k.Arquivo().AbreComRepeticao(nome), rjFeito);
    TGridOrvanDados& e = k.Controles().GridAmostra->Dados();
    EXPECT_EQ(e.Celula(2, 1) + "|" + e.Celula(2, 2) + "|" + e.Celula(2, 3) + "|" + e.Celula(2, 4),
              QStringLiteral("Baixo|Médio|Alto|"));
    EXPECT_EQ(e.UltimaLinhaUsada(), 3) << "the row left empty is no row of the file";
}

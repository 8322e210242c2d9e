// The generator's main window offscreen: opening a database from the data folder, the commands it enables, the
// new-database dialog's rules, the close question, deleting and dragging panels; around them the keyboard and logo
// panels of the status bar, the about box made of the splash and the images of the menu.
#include "base/ui/QvEstiloDoMenu.h"
#include "base/core/Embaralhador.h"
#include "base/core/GravadorMensagens.h"
#include "base/core/QvBase.h"
#include "base/ui/QvImagens.h"
#include "base/ui/ServicosJanelas.h"
#include "database_generator/core/ZqListaDeCampos.h"
#include "database_generator/tests/ui/CliqueDoSistema.h"
#include "database_generator/tests/ui/PastasDoQLM.h"
#include "database_generator/ui/Handles.h"
#include "database_generator/ui/InicioDoQLM.h"
#include "database_generator/ui/ZqAguardeConversao.h"
#include "database_generator/ui/QLM_Main.h"
#include "database_generator/ui/ZqNovoBanco.h"
#include "database_generator/ui/ZqPainelDaLista.h"
#include "database_generator/ui/ZqTelaProjeto.h"
#include "database_generator/ui/ZQ_QLMSplash.h"
#include "database_model/core/BancosRecentes.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/ZqFontesPadrao.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_model/tests/ui/ReinicioAposFalha.h"
#include "database_model/ui/ZQSelecionaBancoDeDados.h"
#include "platform/ini/TIniFile.h"
#include "platform/processos/Sistema.h"
#include "tests/tools/AceleradoresDoMenu.h"
#include "tests/tools/TextosCortados.h"
#include "tests/tools/TextosVisiveis.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QMenuBar>
#include <QKeyEvent>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct JanelaQLM : ::testing::Test {
    QTemporaryDir pasta, programa;
    std::unique_ptr<TIniFile> registro, configuracao;
    TContextoDoQLM contexto;
    std::unique_ptr<TFormQLM> janela;
    TGravadorJanelas gravador{{}, mrYes};

    void SetUp() override {
        registro = std::make_unique<TIniFile>(pasta.filePath(QStringLiteral("BDADOS.INI")));
        configuracao = std::make_unique<TIniFile>(programa.filePath(QStringLiteral("c.cnf")));
        TAmbienteQLM a;
        a.Configuracao = configuracao.get();
        a.Registro = registro.get();
        a.PastaDoPrograma = programa.path() + QLatin1Char('/');
        a.DiretorioDeDados = pasta.path() + QLatin1Char('/');
        a.ArquivoDeTabelas = programa.filePath(QStringLiteral("Tabela_Variaveis.QvT"));
        janela = std::make_unique<TFormQLM>(a, contexto);
        janela->resize(1000, 700);
    }
    void TearDown() override {
        if (janela) janela->Tela().Modificado = false;
        janela.reset();
    }
    // "Casas" made through the window's own create command, with four fields, saved and closed.
    void criaCasas() {
        gravador.Roteiros = {[](QDialog& d) {
            auto& f = static_cast<TFormCriarNovobancoDeDados&>(d);
            f.Controles().EditNome->setText(QStringLiteral("Casas"));
            f.Cria();
        }};
        ASSERT_TRUE(janela->NovoBancoDeDados());
        for (const char* l :
             {"TEXTO\tRua", "INTEIRO\tQuartos", "GREAL\tÁreas\t\titens=Terreno,Construída\tdecimais=2", "DATA\tVisita"})
            ASSERT_TRUE(insere(QString::fromUtf8(l)));
        janela->GravaBancoDeDados(false);
        ASSERT_FALSE(janela->Tela().Modificado);
        ASSERT_TRUE(janela->FechaBancoDeDados());
        gravador.Mensagens.clear();
    }
    bool habilitada(tComandoQLM acao) {
        janela->AtualizaComandos();
        return janela->Acao(acao)->isEnabled();
    }
    QString painelDeStatus(int i) {
        janela->AtualizaComandos();
        return janela->Controles().PainelStatus[size_t(i)]->text();
    }
    void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyPress, k, m);
        QWidget* foco = QApplication::focusWidget();
        QApplication::sendEvent(foco && janela->isAncestorOf(foco) ? foco : janela.get(), &e);
    }
    TPainel* insere(const QString& linha) {
        QString erro;
        auto campo = LeLinhaDaListaDeCampos(linha, &erro);
        EXPECT_TRUE(campo) << erro.toStdString();
        return InserePainelDaLista(janela->Superficie(), *campo, janela.get(), janela->Controles().PMenuDeskTop,
                                   miNoFim, &erro);
    }
};

TEST_F(JanelaQLM, AbreBancoEHabilitaComandos) {
    criaCasas();
    EXPECT_EQ(janela->NomeDoBancoAtual(), NenhumBancoDeDadosQLM);
    EXPECT_FALSE(habilitada(tComandoQLM::ActGravarBD));
    EXPECT_FALSE(habilitada(tComandoQLM::ActFecharBanco));
    EXPECT_TRUE(habilitada(tComandoQLM::ActReparar));
    EXPECT_TRUE(habilitada(tComandoQLM::ActModificaTabela));
    EXPECT_TRUE(habilitada(tComandoQLM::ActSobreIQLM));
    EXPECT_FALSE(habilitada(tComandoQLM::ActAtivaKRQ)); // no processor in the program folder
    ASSERT_TRUE(janela->AbreBancoDeDados(QStringLiteral("Casas")));
    EXPECT_TRUE(janela->BancoAberto());
    EXPECT_EQ(janela->NumeroDePaineis(), 4);
    // The group's decimals reach the items the field list gave it, and come back from the file.
    auto* areas = qobject_cast<TPainelGrupoEditReal*>(janela->Superficie().PainelNaOrdem(2));
    ASSERT_TRUE(areas);
    EXPECT_EQ(areas->Itens().size(), 2);
    EXPECT_EQ(areas->CasasDecimais(), 2);
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Q.L.M. Gerador de Bancos de Dados - [Casas]"));
    EXPECT_EQ(SemAcelerador(janela->Acao(tComandoQLM::ActReparar)->text()),
              QStringLiteral("Reparar banco de dados atual"));
    EXPECT_EQ(configuracao->ReadString(SecaoRecentesQLM, QStringLiteral("BD1"), {}), QStringLiteral("Casas"));
    EXPECT_TRUE(habilitada(tComandoQLM::ActGravarBD));
    EXPECT_TRUE(habilitada(tComandoQLM::ActFecharBanco));
    EXPECT_TRUE(habilitada(tComandoQLM::ActHome));
    // Fields are inserted and changed through the field dialogs.
    EXPECT_TRUE(habilitada(tComandoQLM::ActIncluiCampoTexto));
    EXPECT_FALSE(habilitada(tComandoQLM::ActExcluiCampoAtual));
    TPainel* primeiro = janela->Superficie().PainelNaOrdem(0);
    janela->Tela().SelecionaPainel(primeiro);
    EXPECT_TRUE(habilitada(tComandoQLM::ActExcluiCampoAtual));
    EXPECT_FALSE(janela->Tela().Modificado);
    ASSERT_TRUE(janela->FechaBancoDeDados());
    EXPECT_EQ(janela->NomeDoBancoAtual(), NenhumBancoDeDadosQLM);
    EXPECT_EQ(janela->NumeroDePaineis(), 0);
    EXPECT_EQ(SemAcelerador(janela->Acao(tComandoQLM::ActReparar)->text()), QStringLiteral("Reparar banco de dados"));
}

TEST_F(JanelaQLM, DialogoDoNovoBanco) {
    TCabecalho cabecalho;
    cabecalho.ArquivoDados = QStringLiteral("NOVO_BD.DB");
    TFormCriarNovobancoDeDados d(cabecalho, pasta.path() + QLatin1Char('/'));
    d.show();
    const struct {
        const char* nome;
        bool aceito;
        const char* arquivo;
    } casos[] = {
        {"Abc", false, "Abc"},
        {".Abcd", false, ".Abcd"},
        {"Casa", true, "Casa"},
        // A character a data-file name may not have is allowed in the database's name: the data file takes "_".
        {"Lotes: 2024?", true, "Lotes_ 2024_"},
        {"Lotes 2024", true, "Lotes 2024"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        d.Controles().EditNome->setText(QString::fromUtf8(c.nome));
        EXPECT_EQ(d.Controles().BtnCriar->isEnabled(), c.aceito);
        EXPECT_EQ(d.Controles().LabelAviso->isVisibleTo(&d), !c.aceito);
        EXPECT_EQ(d.Controles().LabelArquivo->text(), QString::fromUtf8(c.arquivo));
    }
    QFile(pasta.filePath(QStringLiteral("CASAS.DB"))).open(QIODevice::WriteOnly);
    // "CASAS.DB" exists: the first confirmation only shows the next free name and keeps the dialog open.
    d.Controles().EditNome->setText(QStringLiteral("CASAS"));
    d.Cria();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.Controles().LabelArquivo->text(), QStringLiteral("CASAS1.DB"));
    d.Cria();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), int(mrOk));
}

TEST_F(JanelaQLM, PerguntaAoFecharRepeteEnquantoNaoGrava) {
    criaCasas();
    ASSERT_TRUE(janela->AbreBancoDeDados(QStringLiteral("Casas")));
    janela->Tela().Modificado = true;
    // The save cannot write its structure text: a folder stands where the file goes.
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("BD_TMP.TAB")));
    gravador.Respostas = {mrYes, mrOk, mrYes, mrOk, mrCancel};
    QCloseEvent fechar;
    QApplication::sendEvent(janela.get(), &fechar);
    EXPECT_FALSE(fechar.isAccepted());
    int perguntas = 0;
    for (const auto& m : gravador.Mensagens)
        if (m.Titulo == QStringLiteral(" A estrutura do banco de dados foi alterada.")) ++perguntas;
    EXPECT_EQ(perguntas, 3);
    EXPECT_TRUE(janela->Tela().Modificado);
    // The default fonts were written on the way.
    EXPECT_EQ(configuracao->ReadSection(SecaoLayOut).size(), 24);
    gravador.Respostas = {mrNo};
    QCloseEvent sair;
    QApplication::sendEvent(janela.get(), &sair);
    EXPECT_TRUE(sair.isAccepted());
}

TEST_F(JanelaQLM, ExcluiEArrastaPaineis) {
    criaCasas();
    ASSERT_TRUE(janela->AbreBancoDeDados(QStringLiteral("Casas")));
    const int n = janela->NumeroDePaineis();
    ASSERT_GE(n, 3);
    TPainel* a = janela->Superficie().PainelNaOrdem(0);
    TPainel* b = janela->Superficie().PainelNaOrdem(1);
    TPainel* ultimo = janela->Superficie().PainelNaOrdem(n - 1);

    // The insertion line: above the nearest panel, or below the last one past its middle.
    EXPECT_EQ(janela->PainelMaisProximo(a->y() + 1), a->y() - 2);
    EXPECT_EQ(janela->PainelMaisProximo(b->y() - 1), b->y() - 2);
    EXPECT_EQ(janela->PainelMaisProximo(ultimo->y() + ultimo->height() - 1), ultimo->y() + ultimo->height() + 2);
    EXPECT_EQ(janela->PainelMaisProximo(ultimo->y() + 1), ultimo->y() - 2);

    // Dropped on itself: nothing asked, still selected.
    janela->Tela().SelecionaPainel(b);
    janela->AoArrastarSobre(b, b, QPoint(5, 5));
    const qsizetype antes = gravador.Mensagens.size();
    janela->AoSoltar(b, b, QPoint(5, 5));
    EXPECT_EQ(gravador.Mensagens.size(), antes);
    EXPECT_EQ(janela->Superficie().PainelSelecionado(), b);
    EXPECT_EQ(janela->LinhaDeDestino(), -1);

    // Dropped over the first panel: b goes first.
    janela->AoArrastarSobre(a, b, QPoint(5, 1));
    EXPECT_EQ(janela->LinhaDeDestino(), a->y() - 2 + contexto.Bancos.EspacamentoEntrePaineis / 2);
    gravador.Respostas = {mrYes};
    janela->AoSoltar(a, b, QPoint(5, 1));
    EXPECT_EQ(janela->Superficie().PainelNaOrdem(0), b);
    EXPECT_EQ(janela->Superficie().PainelNaOrdem(1), a);
    EXPECT_TRUE(janela->Tela().Modificado);

    // The delete question: "Não" keeps the panel, "Sim" removes it.
    janela->Tela().SelecionaPainel(a);
    gravador.Respostas = {mrNo};
    janela->ExcluiCampoAtual();
    EXPECT_EQ(janela->NumeroDePaineis(), n);
    janela->Tela().SelecionaPainel(a);
    gravador.Respostas = {mrYes};
    janela->ExcluiCampoAtual();
    EXPECT_EQ(janela->NumeroDePaineis(), n - 1);
}

// Esc anywhere in the window clears the surface's selection, as a click on the empty surface does: delivered as
// the window system delivers it, to whatever has the focus (the sizing handle after a click on a panel, or a box
// of the tool bar).
TEST_F(JanelaQLM, EscLimpaASelecaoOndeEstiverOFoco) {
    criaCasas();
    ASSERT_TRUE(janela->AbreBancoDeDados(QStringLiteral("Casas")));
    janela->show();
    QApplication::setActiveWindow(janela.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    const struct {
        const char* nome;
        QWidget* foco; // none: where the click on the panel left it
    } casos[] = {{"foco na alça", nullptr}, {"foco na caixa do tamanho da fonte", janela->Controles().ComboFonteSize}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TPainel* p = janela->Superficie().PainelNaOrdem(1);
        clique::Clica(p->Titulo(), QPoint(3, 3));
        ASSERT_EQ(janela->Superficie().PainelSelecionado(), p);
        ASSERT_TRUE(janela->Controles().QuadroPainelAtivo->isEnabled());
        ASSERT_TRUE(janela->Controles().SHandle->TemControles());
        if (c.foco) c.foco->setFocus();
        QApplication::processEvents();
        QTest::keyClick(janela->windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(janela->Controles().QuadroPainelAtivo->isEnabled());
        EXPECT_FALSE(janela->Controles().SHandle->TemControles());
        janela->AtualizaComandos();
        EXPECT_FALSE(janela->Acao(tComandoQLM::ActExcluiCampoAtual)->isEnabled());
    }
}

// A control dragged with the sizing handle goes back where it was with Ctrl+Z on the handle; a second Ctrl+Z
// has nothing more to take back.
TEST_F(JanelaQLM, CtrlZDesfazOArrastoDaAlca) {
    criaCasas();
    ASSERT_TRUE(janela->AbreBancoDeDados(QStringLiteral("Casas")));
    janela->show();
    QApplication::setActiveWindow(janela.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    TPainel* p = janela->Superficie().PainelNaOrdem(0);
    QWidget* titulo = p->Titulo();
    janela->SelecionaControle(titulo);
    ASSERT_EQ(janela->Controles().SHandle->Controle(0), titulo);
    const QRect antes = titulo->geometry();
    janela->Tela().Modificado = false;
    TStretchHandle* alca = janela->Controles().SHandle;
    const QPoint meio = alca->rect().center();
    QTest::mousePress(alca, Qt::LeftButton, Qt::NoModifier, meio);
    for (int i = 1; i <= 4; ++i) {
        QMouseEvent m(QEvent::MouseMove, QPointF(meio + QPoint(5 * i, 2 * i)),
                      alca->mapToGlobal(QPointF(meio + QPoint(5 * i, 2 * i))), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(alca, &m);
    }
    QTest::mouseRelease(alca, Qt::LeftButton, Qt::NoModifier, meio + QPoint(20, 8));
    ASSERT_NE(titulo->geometry(), antes) << "the drag moved nothing";
    EXPECT_TRUE(janela->Tela().Modificado);
    QTest::keyClick(alca, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(titulo->geometry(), antes);
    EXPECT_EQ(janela->Controles().SHandle->Controle(0), titulo);
    QTest::keyClick(janela->Controles().SHandle, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(titulo->geometry(), antes);
}

TEST_F(JanelaQLM, FerramentasDeFonte) {
    criaCasas();
    ASSERT_TRUE(janela->AbreBancoDeDados(QStringLiteral("Casas")));
    TPainel* p = insere(QStringLiteral("BTN_EXCLUSIVO\tUso\t\ttipo=Q\ttabela=Usos\titens=Casa,Loja"));
    ASSERT_TRUE(p);
    auto* botao = static_cast<TPainelSelectButton*>(p)->Botoes().first().Controle;
    janela->SelecionaControle(botao);
    EXPECT_EQ(janela->Controles().SHandle->Controle(0), botao);
    EXPECT_EQ(janela->Superficie().PainelSelecionado(), p);
    janela->Controles().ComboFonteSize->setEditText(QStringLiteral("14"));
    janela->ActSetFonteSizeExecute();
    EXPECT_EQ(botao->font().pointSize(), 14);
    EXPECT_EQ(botao->height(), int(std::lround(QFontMetrics(botao->font()).height() * 1.2)));
    EXPECT_EQ(contexto.Bancos.FontesDaTela[ftOpcaoPainel].Tamanho, 14);
    janela->Controles().ComboFonteSize->setEditText(QStringLiteral("abc"));
    janela->ActSetFonteSizeExecute();
    EXPECT_EQ(botao->font().pointSize(), 14);

    // Bold on a title: the title toggles, and the default title font takes its whole style.
    janela->SelecionaControle(p->Titulo());
    const bool negrito = p->Titulo()->font().bold();
    janela->ActNegritoExecute();
    EXPECT_NE(p->Titulo()->font().bold(), negrito);
    EXPECT_EQ(contexto.Bancos.FontesDaTela[ftTituloPainel].Estilo, FonteDoControle(p->Titulo()).Estilo);

    const struct {
        QWidget* controle;
        int fonte;
    } elementos[] = {{p->Titulo(), ftTituloPainel}, {botao, ftOpcaoPainel}, {p->Moldura(), -2}};
    for (const auto& e : elementos) EXPECT_EQ(TFormQLM::FonteDoElemento(e.controle, false), e.fonte);
}

TEST_F(JanelaQLM, SemBancosRegistrados) {
    QString nome = QStringLiteral("antes");
    EXPECT_EQ(janela->SelecionaBancoDeDados(0, nome), -100);
    EXPECT_EQ(janela->SelecionaBancoDeDados(2, nome), int(mrCancel));
    EXPECT_EQ(gravador.Mensagens.last().TextoSimples,
              QStringLiteral("Nenhum banco de dados foi encontrado para ser reparado."));
    EXPECT_EQ(janela->SelecionaBancoDeDados(3, nome), int(mrCancel));
    EXPECT_EQ(gravador.Mensagens.last().TextoSimples,
              QStringLiteral("Nenhum banco de dados foi encontrado para ser apagado."));
    EXPECT_EQ(nome, QStringLiteral("antes"));
}

} // namespace

TEST(AguardeConversao, RepintaSoQuandoOPercentualMuda) {
    IniciaConversao(200, 5, 6);
    TDlgAguardeFimConversao* j = JanelaDeConversao();
    ASSERT_TRUE(j);
    EXPECT_EQ(j->Controles().LabelPercentual->text(), QStringLiteral("100"));
    EXPECT_EQ(j->Controles().Barra->width(), 200);
    EXPECT_EQ(j->Controles().LabelCampos->text(), QStringLiteral("Campos 5 >> 6"));
    AtualizaConversao(50);
    EXPECT_EQ(j->Controles().Barra->width(), 100);
    EXPECT_EQ(j->Controles().LabelPercentual->text(), QStringLiteral("50"));
    AtualizaConversao(50);
    EXPECT_EQ(j->Repinturas(), 1);
    FinalizaConversao();
    EXPECT_FALSE(JanelaDeConversao());
}

// The window around the work: the keyboard and logo panels, the about box made of the splash, the menu images.
TEST_F(JanelaQLM, PaineisDoTeclado) {
    EXPECT_EQ(painelDeStatus(1), QString());
    EXPECT_EQ(painelDeStatus(2), QString());
    EXPECT_EQ(painelDeStatus(3), QStringLiteral("INS"));
    tecla(Qt::Key_CapsLock);
    EXPECT_EQ(painelDeStatus(1), QStringLiteral("CAPS"));
    tecla(Qt::Key_NumLock);
    EXPECT_EQ(painelDeStatus(2), QStringLiteral("NUM"));
    // Shift+Insert and Ctrl+Insert paste and copy; only Insert alone switches the mode.
    tecla(Qt::Key_Insert, Qt::ShiftModifier);
    tecla(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(painelDeStatus(3), QStringLiteral("INS"));
    tecla(Qt::Key_Insert);
    EXPECT_EQ(painelDeStatus(3), QString());
    tecla(Qt::Key_CapsLock);
    tecla(Qt::Key_NumLock);
    tecla(Qt::Key_Insert);
    EXPECT_EQ(painelDeStatus(1), QString());
    EXPECT_EQ(painelDeStatus(2), QString());
    EXPECT_EQ(painelDeStatus(3), QStringLiteral("INS"));
    // A held key repeats without switching again.
    QKeyEvent repetida(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(janela.get(), &repetida);
    EXPECT_EQ(painelDeStatus(1), QString());
}

TEST_F(JanelaQLM, LarguraDoPainelDeDicas) {
    janela->resize(1200, 700);
    janela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    EXPECT_EQ(janela->Controles().PainelStatus[0]->width(), janela->width() - 47 - 42 - 42 - 2 * 90 - 300);
    EXPECT_FALSE(janela->Controles().PainelStatus[6]->pixmap().isNull());
}

// The version panel shows the version text the program holds, and it and the logo panel show all they hold, at
// 100 % and at 150 %.
TEST_F(JanelaQLM, VersaoELogotipoNaBarraDeStatus) {
    janela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    PreparaVersoesDosModulos();
    const QLabel* versao = janela->Controles().PainelStatus[4];
    EXPECT_EQ(versao->text(), DecodificaTexto(VersaoQLM));
    EXPECT_FALSE(versao->text().isEmpty());
    EXPECT_LE(versao->fontMetrics().horizontalAdvance(versao->text()), versao->width());
    const QLabel* logo = janela->Controles().PainelStatus[6];
    EXPECT_EQ(logo->width(), 200);
    EXPECT_LE(LarguraDoLogotipo(logo->fontMetrics()), logo->width());
    ajuda_de_teste::RepeteA150PorCento();
}

TEST_F(JanelaQLM, SobreOQLM) {
    bool visto = false;
    gravador.Roteiros = {RoteiroDe<TFQLMSplash>([&](TFQLMSplash& s) {
        visto = true;
        s.show();
        EXPECT_TRUE(s.Controles().btnFechar->isVisible());
        EXPECT_FALSE(s.Controles().LAguarde->isVisible());
        EXPECT_EQ(s.Controles().ShapeProgressao->width(), s.width());
        // The about box closes on Esc (the start-up splash ignores keys).
        QTest::keyClick(&s, Qt::Key_Escape);
        EXPECT_FALSE(s.isVisible());
    })};
    QAction* sobre = janela->Acao(tComandoQLM::ActSobreIQLM);
    janela->AtualizaComandos();
    ASSERT_TRUE(sobre->isEnabled());
    sobre->trigger();
    EXPECT_TRUE(visto);
}

// The about box shows the version of the program's file, the status bar the version text the program holds:
// the two name the same version.
TEST(VersaoDoQLM, OArquivoTemAVersaoQueOProgramaMostra) {
    uint16_t maior = 0, menor = 0, revisao = 0, compilacao = 0;
    ASSERT_TRUE(VersaoDoArquivo(QStringLiteral(ORVAN_QLM_VIVO), maior, menor, revisao, compilacao));
    PreparaVersoesDosModulos();
    EXPECT_EQ(QStringLiteral("%1.%2.%3").arg(maior).arg(menor).arg(revisao), DecodificaTexto(VersaoQLM));
}

TEST(SplashDoQLM, DisposicaoDosRotulos) {
    for (const char* versao : {"1.1.12", "1.1.12 (uma versão de nome muito, muito, muito longo para a janela)"}) {
        SCOPED_TRACE(versao);
        TFQLMSplash s;
        s.Controles().LVersaoNum->setText(QString::fromUtf8(versao));
        s.show();
        const int w = s.width(), h = s.height();
        EXPECT_EQ(s.ControlesDoQLM().LSerie->x(), s.Controles().LVersaoNum->geometry().right() + 1 + 30);
        EXPECT_EQ(s.ControlesDoQLM().LSerieNum->x(), s.ControlesDoQLM().LSerie->geometry().right() + 1 + 6);
        EXPECT_GE(w, s.ControlesDoQLM().LSerieNum->geometry().right() + 1 + 24);
        EXPECT_GE(w, s.Controles().LAguarde->geometry().right() + 1 + 24);
        EXPECT_EQ(s.ControlesDoQLM().Panel->width(), w - 2 * s.ControlesDoQLM().Panel->x());
        EXPECT_EQ(s.Controles().ShapeMoldura->geometry(), s.rect());
        EXPECT_EQ(s.Controles().ImgLogo->geometry().right(), w - 8 - 1);
        EXPECT_EQ(s.Controles().Bevel->width(), w - 240);
        EXPECT_EQ(s.Controles().LabelWin->geometry().right(), s.Controles().Bevel->geometry().right());
        EXPECT_EQ(s.Controles().btnFechar->geometry().bottomRight(), QPoint(w - 10 - 1, h - 10 - 1));
        EXPECT_EQ(s.Controles().LabelAviso->geometry().bottom(), h - 10 - 1);
        EXPECT_EQ(s.Controles().ImageBandeira->geometry().bottom(), h - 10 - 1);
        EXPECT_EQ(s.Controles().LabelDuvidas->y(), h - 65);
        EXPECT_EQ(s.Controles().LabelWWW->y(), h - 65);
        EXPECT_EQ(s.Controles().LabelWWW->text(), QStringLiteral("www.zunorovurivazur.com.br"));
        // The splash ignores keys.
        QTest::keyClick(&s, Qt::Key_Escape);
        EXPECT_TRUE(s.isVisible());
    }
}

TEST_F(JanelaQLM, MenuDesenhadoComImagens) {
    // Every command of the main menu shows an image in the menu's band.
    for (QAction* entrada : janela->menuBar()->actions()) {
        if (!entrada->menu() || !entrada->isVisible()) continue;
        for (QAction* a : entrada->menu()->actions()) {
            if (a->isSeparator() || a->menu() || !a->isVisible()) continue;
            SCOPED_TRACE(a->text().toStdString());
            EXPECT_FALSE(a->icon().isNull());
        }
    }
    EXPECT_NE(janela->menuBar()->style(), QApplication::style());
}

// A keyboard user reaches every menu and item with Alt and a letter of its own, also when the field menu names
// the selected panel.
TEST_F(JanelaQLM, AceleradoresUnicosEmCadaMenu) {
    janela->AtualizaComandos();
    EXPECT_EQ(ajuda_de_teste::FalhasDosAceleradores(*janela->menuBar()).join(QLatin1Char('\n')).toStdString(), "")
        << "sem banco de dados";
    criaCasas();
    ASSERT_TRUE(janela->AbreBancoDeDados(QStringLiteral("Casas")));
    janela->Tela().SelecionaPainel(janela->Superficie().PainelNaOrdem(1));
    janela->AtualizaComandos();
    emit janela->Controles().MenuCampos->aboutToShow();
    EXPECT_EQ(ajuda_de_teste::FalhasDosAceleradores(*janela->menuBar()).join(QLatin1Char('\n')).toStdString(), "")
        << "painel selecionado";
}

// The keys users expect: Ctrl+N creates a database, Ctrl+S saves the changed structure.
TEST_F(JanelaQLM, CtrlNCriaECtrlSGrava) {
    janela->show();
    QApplication::setActiveWindow(janela.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    bool criado = false;
    gravador.Roteiros = {[&](QDialog& d) {
        auto* f = dynamic_cast<TFormCriarNovobancoDeDados*>(&d);
        ASSERT_TRUE(f);
        criado = true;
        f->Controles().EditNome->setText(QStringLiteral("Teclas"));
        f->Cria();
    }};
    QTest::keyClick(janela.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(criado);
    ASSERT_TRUE(janela->BancoAberto());
    ASSERT_TRUE(insere(QStringLiteral("TEXTO\tRua")));
    ASSERT_TRUE(janela->Tela().Modificado);
    janela->AtualizaComandos();
    QTest::keyClick(janela.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(janela->Tela().Modificado);
    EXPECT_EQ(SemAcelerador(janela->Acao(tComandoQLM::ActGravarBD)->text()),
              QStringLiteral("Gravar banco de dados atual"));
}

// The window's texts and those of the option-table editor it opens are spelt right.
TEST_F(JanelaQLM, TextosSemErrosDeGrafia) {
    const QStringList erros = {"grrupo", "paineis", "«Inicio", "Variaveis", "maiusculas", "dicotômicas em branco"};
    criaCasas();
    ASSERT_TRUE(janela->AbreBancoDeDados(QStringLiteral("Casas")));
    janela->AtualizaComandos();
    EXPECT_EQ(ajuda_de_teste::TextosComErros(*janela, erros).join(QLatin1Char('\n')).toStdString(), "");
    bool visto = false;
    gravador.Roteiros = {[&](QDialog& d) {
        visto = true;
        EXPECT_EQ(ajuda_de_teste::TextosComErros(d, erros).join(QLatin1Char('\n')).toStdString(), "");
    }};
    janela->Acao(tComandoQLM::ActModificaTabela)->trigger();
    EXPECT_TRUE(visto);
}

// The insertion-position picture of the top tool bar shows the picture of the position chosen, the end at start.
TEST_F(JanelaQLM, FiguraDaPosicaoDeInsercao) {
    auto* figura = janela->findChild<QLabel*>(QStringLiteral("ImageOndeInserir"));
    ASSERT_NE(figura, nullptr);
    criaCasas();
    ASSERT_TRUE(janela->AbreBancoDeDados(QStringLiteral("Casas")));
    janela->AtualizaComandos();
    // The first round triggers nothing: the end is the position at start.
    const std::optional<tComandoQLM> posicoes[] = {std::nullopt, tComandoQLM::ActHome, tComandoQLM::ActUp,
                                                   tComandoQLM::ActDown, tComandoQLM::ActEnd};
    for (const std::optional<tComandoQLM>& n : posicoes) {
        SCOPED_TRACE(n ? TFormQLM::NomeDoComando(*n).toStdString() : std::string());
        QAction* a = janela->Acao(n.value_or(tComandoQLM::ActEnd));
        ASSERT_NE(a, nullptr);
        if (n) a->trigger();
        EXPECT_TRUE(a->isChecked());
        EXPECT_TRUE(figura->text().isEmpty());
        EXPECT_EQ(figura->pixmap().toImage(), a->icon().pixmap(QSize(16, 16)).toImage());
        EXPECT_EQ(figura->toolTip(), a->text().trimmed());
    }
}

// An unexpected error names the generator and restarts the generator, whatever the base unit left for the process
// after its start-up made the window (here put back to its start, as a test binary does between tests): the user
// asks for a restart, and with no restarter in the program folder the screen says so until a key is pressed.
TEST(FalhaNoQLM, ErroEReinicioSaoDoGerador) {
    PastasDoQLM pastas;
    TContextoDoQLM contexto;
    TInicioDoQLM inicio;
    TGravadorJanelas g;
    TFormQLM& j = inicio.CriaJanela(contexto, {});
    ReiniciaUnidadeBase();
    ajuda_de_teste::ConfereReinicioAposFalha(g, QStringLiteral("Q.L.M. Vivo"), rfReiniciarGerador);
    j.Tela().Modificado = false;
}

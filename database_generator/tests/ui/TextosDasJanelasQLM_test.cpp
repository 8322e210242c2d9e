// Every text of the generator's windows is shown whole: the main window with a database open, its splash, the
// field dialogs of each kind, the layout dialog's pages, the new-database dialog, the table viewer and the wait
// window, at 100 % and at 150 % screen scale.
#include "base/core/GravadorMensagens.h"
#include "base/ui/ServicosJanelas.h"
#include "database_generator/core/ZqListaDeCampos.h"
#include "database_generator/ui/EntraCamboMultiplo_Edit_Check.h"
#include "database_generator/ui/QLM_Main.h"
#include "database_generator/ui/ZQ_EntraCampoEquacao.h"
#include "database_generator/ui/ZQ_EntraCampoSimples.h"
#include "database_generator/ui/ZQ_EntraCampoTabelado_Combo_Radio.h"
#include "database_generator/ui/ZQ_LayOut.h"
#include "database_generator/ui/ZQ_QLMSplash.h"
#include "database_generator/ui/ZqAguardeConversao.h"
#include "database_generator/ui/ZqNovoBanco.h"
#include "database_generator/ui/ZqPainelDaLista.h"
#include "database_generator/ui/ZqTelaProjeto.h"
#include "database_generator/ui/ZqVerTabela.h"
#include "database_generator/ui/Zq_comm.h"
#include "database_generator/ui/Zq_corr.h"
#include "database_model/core/ContextoDosBancos.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/ZqFontesPadrao.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_model/ui/ZqTela.h"
#include "database_model/ui/Zq_ctrl.h"
#include "base/ui/ColorPickers.h"
#include "platform/ini/TIniFile.h"
#include "spreadsheet/core/ConfiguracaoBancos.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "tests/tools/TextosCortados.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using ajuda_de_teste::EscalaDaTela;
using ajuda_de_teste::GuardaCaptura;
using ajuda_de_teste::RepeteA150PorCento;
using ajuda_de_teste::TextosCortados;

namespace {

// Opens the generator's windows one after another and fails with the list of texts that do not
// fit. Each test builds its dialogs over a small panel owner and passes them to confere, which
// shows, captures and measures; the colour picker is measured by hand. The layout tests first aim
// the global configuration pointer at a temporary file and put it back afterwards. The main window
// test builds its own environment and fills a new database before measuring. Every test ends by
// asking for the repeat at 150 %, once its windows are gone.
struct Dono : IDonoDosPaineis {
    QTemporaryDir pasta;
    T_DBF Tabela;
    TControleTabelas Tabelas{pasta.filePath(QStringLiteral("Tabela_Variaveis.QvT"))};
    void MensagemDoPainel(TMensagemDoPainel&) override {}
    T_DBF& TabelaDosPaineis() override { return Tabela; }
    TControleTabelas& TabelasDeOpcoes() override { return Tabelas; }
    TContextoDosBancos Bancos;
    const TContextoDosBancos& ContextoDosBancos() override { return Bancos; }
};

// The capture is saved before the check, so a failure leaves a picture to look at, and its name
// carries the scale so that the two runs do not overwrite each other. The trace puts the window
// name into the failure.
void confere(QWidget& w, const QString& nome) {
    SCOPED_TRACE(nome.toStdString());
    w.show();
    // Pending layout and paint events must run first, or the sizes measured would not be the final
    // ones.
    QCoreApplication::processEvents();
    GuardaCaptura(w, nome + QStringLiteral("-") + QString::fromLatin1(EscalaDaTela()));
    const QStringList falhas = TextosCortados(w);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
}

// area is declared after dono and so is destroyed first, taking its panels with it while their
// owner still exists.
struct TextosDasJanelasQLM : ::testing::Test {
    Dono dono;
    QWidget area;
    // Title and width are set before AjustaComponentes, so the parts are arranged for the final
    // 580 pixels; the height stays the one the panel was created with.
    TPainel* painel(int tipo) {
        auto* p = CriaPainelDoTipo(tipo, &dono, &area);
        p->Titulo()->DefineTexto(QStringLiteral("Campo"));
        p->resize(580, p->height());
        p->AjustaComponentes();
        return p;
    }
};

TEST_F(TextosDasJanelasQLM, DialogosDosCampos) {
    TGravadorJanelas gravador;
    // The types are grouped by the dialog that edits them, and a new dialog is made for each type
    // so that nothing set up for one carries over to the next.
    for (int tipo : {tpInteiro, tpReal, tpTexto, tpMemo, tpData}) {
        TDialogEntraDadosInput d(&dono);
        d.PreparaParaTipo(tipo);
        confere(d, QStringLiteral("campo-simples-%1").arg(tipo));
    }
    for (int tipo : {tpLista, tpBotaoExclusivo}) {
        // The table viewer is declared before the dialog that receives it, and therefore outlives
        // it.
        TfVertabela visor(dono.Tabelas);
        TDlgEntraDadosTabelados d(&dono, dono.Tabelas, visor);
        d.PreparaParaTipo(tipo);
        confere(d, QStringLiteral("campo-tabelado-%1").arg(tipo));
    }
    for (int tipo : {tpGrupoInteiro, tpGrupoReal, tpGrupoTexto, tpGrupoData, tpGrupoSelecao}) {
        TDialogMultiplosCampos d(&dono);
        d.PreparaParaTipo(tipo);
        confere(d, QStringLiteral("campo-multiplo-%1").arg(tipo));
    }
    {
        TDlgEditaEquacao d(&dono);
        confere(d, QStringLiteral("campo-equacao"));
    }
    {
        TDlgEntraComentarios d(&dono);
        d.Prepara();
        confere(d, QStringLiteral("campo-comentario"));
    }
    {
        TDlgEntraDadosIndexados d(&dono);
        confere(d, QStringLiteral("campo-indexado"));
    }
    RepeteA150PorCento();
}

TEST_F(TextosDasJanelasQLM, AspectoDosCampos) {
    QTemporaryDir pasta;
    TMemIniFile ini(pasta.filePath(QStringLiteral("Vododo di Zuvav Erez.cnf")));
    // The global pointer is saved here and restored below, before ini goes out of scope; otherwise
    // it would be left pointing at a destroyed object.
    TCustomIniFile* antes = ArquivoConfiguracaoBancos;
    ArquivoConfiguracaoBancos = &ini;
    for (int tipo : {tpTexto, tpGrupoTexto, tpBotaoExclusivo, tpGrupoSelecao, tpComentario}) {
        TFormLayOutCampos d(painel(tipo), dono.Bancos);
        confere(d, QStringLiteral("aspecto-%1").arg(tipo));
        // A tab widget shows one page at a time, so the check of the whole dialog sees just the
        // current ones. Each page of each tab widget, nested ones included, is brought forward and
        // checked under its own name, made of the type, the widget name and the page index.
        for (auto* abas : d.findChildren<QTabWidget*>())
            for (int i = 0; i < abas->count(); ++i) {
                abas->setCurrentIndex(i);
                confere(d, QStringLiteral("aspecto-%1-%2-%3").arg(tipo).arg(abas->objectName()).arg(i));
            }
    }
    ArquivoConfiguracaoBancos = antes;
    RepeteA150PorCento();
}

// The layout dialog's colour picker on its fonts page: the whole picker inside the page (its hue bar's lower
// edge was cut at 150 %), and the typed values, the hexadecimal one too, whole inside the picker (the hex box ran
// past its right edge). The text check above sees neither: the picker draws its parts itself.
TEST_F(TextosDasJanelasQLM, SeletorDeCorDoAspectoInteiro) {
    QTemporaryDir pasta;
    TMemIniFile ini(pasta.filePath(QStringLiteral("Vododo di Zuvav Erez.cnf")));
    TCustomIniFile* antes = ArquivoConfiguracaoBancos;
    ArquivoConfiguracaoBancos = &ini;
    {
        // This inner block destroys the dialog before the configuration pointer is put back and
        // ini goes away.
        TFormLayOutCampos d(painel(tpTexto), dono.Bancos);
        d.Controles().Abas->setCurrentIndex(1);
        d.show();
        // Handling one layout request can post another, so several rounds run before positions are
        // read.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        GuardaCaptura(d, QStringLiteral("seletor-de-cor-") + QString::fromLatin1(EscalaDaTela()));
        tColorPicker* seletor = d.Controles().CorDaFonte;
        // A picker on a page that is not showing has no visible part worth comparing, so the test
        // stops here if the page index no longer fits.
        ASSERT_TRUE(seletor->isVisible());
        // The part left after clipping by the widgets up to the dialog must equal the full
        // rectangle; a single hidden row of pixels makes them differ.
        EXPECT_EQ(ajuda_de_teste::parteVisivel(seletor, &d), seletor->rect());
        for (QLineEdit* e : {seletor->Controles().EditR, seletor->Controles().EditG, seletor->Controles().EditB,
                             seletor->Controles().EditHex}) {
            SCOPED_TRACE(e->objectName().toStdString());
            // geometry() is in the coordinates of the parent, so this comparison holds for boxes
            // that are direct children of the picker.
            EXPECT_TRUE(seletor->rect().contains(e->geometry())) << e->x() << "+" << e->width();
            // The widest digit three times, or the widest hexadecimal digit six times.
            const bool hex = e == seletor->Controles().EditHex;
            int digito = 0;
            for (QChar c : hex ? QStringLiteral("0123456789ABCDEF") : QStringLiteral("0123456789"))
                digito = std::max(digito, e->fontMetrics().horizontalAdvance(c));
            // Four pixels are asked for beyond the digits. With a widest digit of 7 pixels, a red,
            // green or blue box needs 3 * 7 + 4 = 25; with a widest hexadecimal digit of 8, the
            // hex box needs 6 * 8 + 4 = 52.
            EXPECT_GE(e->width(), digito * (hex ? 6 : 3) + 4);
        }
    }
    ArquivoConfiguracaoBancos = antes;
    RepeteA150PorCento();
}

TEST_F(TextosDasJanelasQLM, JanelasDoPrograma) {
    TGravadorJanelas gravador;
    {
        TFQLMSplash s;
        confere(s, QStringLiteral("splash"));
    }
    {
        // The dialog starts from a header that already has a data file name, and from a folder
        // given with its closing slash.
        TCabecalho cabecalho;
        cabecalho.ArquivoDados = QStringLiteral("NOVO_BD.DB");
        TFormCriarNovobancoDeDados d(cabecalho, dono.pasta.path() + QLatin1Char('/'));
        d.Prepara();
        confere(d, QStringLiteral("novo-banco"));
    }
    {
        TfVertabela d(dono.Tabelas);
        confere(d, QStringLiteral("ver-tabela"));
    }
    {
        TDlgAguardeFimConversao d;
        confere(d, QStringLiteral("aguarde-conversao"));
    }
    RepeteA150PorCento();
}

TEST_F(TextosDasJanelasQLM, JanelaPrincipalComBancoAberto) {
    // Data and program get separate temporary folders, and both ini files live outside the inner
    // block, because the window works through the pointers to them in the environment until it is
    // destroyed.
    QTemporaryDir pasta, programa;
    TIniFile registro(pasta.filePath(QStringLiteral("BDADOS.INI")));
    TIniFile configuracao(programa.filePath(QStringLiteral("c.cnf")));
    TAmbienteQLM a;
    a.Configuracao = &configuracao;
    a.Registro = &registro;
    a.PastaDoPrograma = programa.path() + QLatin1Char('/');
    a.DiretorioDeDados = pasta.path() + QLatin1Char('/');
    a.ArquivoDeTabelas = programa.filePath(QStringLiteral("Tabela_Variaveis.QvT"));
    TGravadorJanelas gravador{{}, mrYes};
    {
        TContextoDoQLM contexto;
        TFormQLM janela(a, contexto);
        janela.resize(1000, 700);
        janela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
        // The script has to be in place before NovoBancoDeDados, which opens its dialog inside the
        // call. It types the name and creates the database as a user would; the cast relies on the
        // first dialog opened being the new-database one.
        gravador.Roteiros = {[](QDialog& d) {
            auto& f = static_cast<TFormCriarNovobancoDeDados&>(d);
            f.Controles().EditNome->setText(QStringLiteral("Casas"));
            f.Cria();
        }};
        ASSERT_TRUE(janela.NovoBancoDeDados());
        // Fields are split by tabs: type, title, a third column left blank here, then options. The
        // second line gives a group of real numbers titled Áreas with two items and two decimals.
        for (const char* l : {"TEXTO\tRua", "GREAL\tÁreas\t\titens=Terreno,Construída\tdecimais=2",
                              "GSELECAO\tLazer\t\titens=Piscina,Churrasqueira,Quadra,Salão de festas"}) {
            QString erro;
            // A line that cannot be read gives an empty result and puts the reason in erro; the
            // assertion comes before the result is dereferenced.
            auto campo = LeLinhaDaListaDeCampos(QString::fromUtf8(l), &erro);
            ASSERT_TRUE(campo) << erro.toStdString();
            ASSERT_TRUE(InserePainelDaLista(janela.Superficie(), *campo, &janela, janela.Controles().PMenuDeskTop,
                                            miNoFim, &erro))
                << erro.toStdString();
        }
        // The commands are refreshed after the fields are in, so the window is measured in the
        // state it has with an open, filled database.
        janela.AtualizaComandos();
        confere(janela, QStringLiteral("janela-principal"));
        // Inserting fields marks the design as modified; clearing the flag lets the window go with
        // no change pending.
        janela.Tela().Modificado = false;
    }
    RepeteA150PorCento();
}

} // namespace

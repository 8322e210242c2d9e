// The database management dialogs driven as a user would: what each enables, what it returns, and what the
// error and restart windows let the user do.
#include "base/core/QvBase.h"
#include "base/core/MarcasDeReinicio.h"
#include "base/ui/ServicosJanelas.h"
#include "base/ui/TFBDReset.h"
#include "database_model/core/SelecaoDeBancos.h"
#include "database_model/tests/core/GerenciaBancosFixture.h"
#include "database_model/ui/TFExitProcDados.h"
#include "database_model/ui/ZQClonarBancoAtual.h"
#include "database_model/ui/ZQSelecionaBancoDeDados.h"
#include "database_model/ui/ZQ_NovoNomeBD.h"
#include "database_model/ui/ZqSlArq.h"
#include "database_model/ui/Zq_info.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#ifdef ORVAN_COM_PXLIB
extern "C" {
#include <paradox.h>
}
#endif

using namespace gerencia;

namespace {

// Drives the dialogs through their widgets and actions, then checks widget state, result codes,
// the registry and the files on disk. A dialog that a call opens modally is worked by a script
// queued in gravador.Roteiros, so the script must be queued before that call. Dialogs shown with
// show() are worked directly, and there the helper below activates the window and pumps events so
// that a focus change has arrived before the next step. The part compiled with pxlib reads cloned
// tables back through that library instead of the program's own reader.
void foca(QDialog& d, QWidget* w) {
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    w->setFocus();
    QApplication::processEvents();
}

// GoogleTest builds a new fixture for each test, so no folder, setting or recorded message passes
// from one to the next. The member order matters: e is made by p.estrutura(), so p has to be
// constructed first and destroyed last.
class GerenciaBancosJanelas : public ::testing::Test {
protected:
    Pasta p;
    // Records messages and modal windows. Tests that set no Respostas of their own rely on the
    // mrYes given here, as the full clone test does to get through its confirmation.
    TGravadorJanelas gravador{{}, mrYes};
    // The path does not exist, so the settings start empty and a test sees only what it writes or
    // what the dialogs write.
    TMemIniFile cnf{"/nao/existe/cnf.cnf"};
    std::unique_ptr<TEstrutBancoDeDados> e = p.estrutura();
};

TEST_F(GerenciaBancosJanelas, SelecaoListaSoRegistradosERecentePeloPrincipal) {
    // "Apagado" is not a registered database, so it must drop out of the recent list and leave
    // "Casas" as the one row, although it was written as BD2.
    cnf.WriteString("KRQ_recentes", "BD1", "Apagado");
    cnf.WriteString("KRQ_recentes", "BD2", "Casas");
    // The last argument is the calling program: 1 takes the recent names from KRQ_recentes, while
    // the tests that pass 2 fill QLM_recentes.
    TDlgSelecionarBancoDeDados d(*e, cnf, 1);
    d.MostraAcao(d.Controles().ActAbreBD, true);
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Selecionar Banco de dados"));
    ASSERT_EQ(d.Controles().ListaNomesBancosDeDados->count(), 2);
    ASSERT_EQ(d.Controles().ListBoxRecentes->count(), 1);
    EXPECT_EQ(d.Controles().ListBoxRecentes->item(0)->text(), QStringLiteral("Casas"));
    // Nothing is selected yet, and opening must wait for a selection; the same action is enabled
    // once a row is current.
    EXPECT_FALSE(d.Controles().ActAbreBD->isEnabled());
    EXPECT_FALSE(d.Controles().ActRenomeaBDados->isVisible()); // the processor renames nothing
    foca(d, d.Controles().ListBoxRecentes);
    d.Controles().ListBoxRecentes->setCurrentRow(0);
    EXPECT_TRUE(d.Controles().ActAbreBD->isEnabled());
    EXPECT_TRUE(d.Controles().ActInfo->isEnabled());
    d.Controles().ActAbreBD->trigger();
    // The dialog was opened with show() and not exec(), so the outcome is read from result().
    EXPECT_EQ(d.result(), mrOk);
    EXPECT_EQ(d.BancoEscolhido(), QStringLiteral("Casas"));
}

TEST_F(GerenciaBancosJanelas, SelecaoSemRecentesEDuploClique) {
    // The one recent name is unregistered, which leaves no usable entry: the list must then be
    // disabled and hold two rows of notice text instead of names.
    cnf.WriteString("QLM_recentes", "BD3", "Apagado");
    struct Caso {
        bool abrir, reparar, apagar;
        int esperado;
    };
    // A double click takes the strongest of the actions on offer: delete wins over repair, and
    // repair over open. With open and repair shown the result is rsRepara; with all three it is
    // rsApaga; with none the dialog stays open with mrNone.
    for (const Caso& c : {Caso{true, false, false, mrOk}, Caso{true, true, false, rsRepara},
                          Caso{true, true, true, rsApaga}, Caso{false, false, false, mrNone}}) {
        TDlgSelecionarBancoDeDados d(*e, cnf, 2);
        d.MostraAcao(d.Controles().ActAbreBD, c.abrir);
        d.MostraAcao(d.Controles().ActRepararBancoDeDados, c.reparar);
        d.MostraAcao(d.Controles().ActApagarBD, c.apagar);
        d.show();
        EXPECT_FALSE(d.Controles().ListBoxRecentes->isEnabled());
        ASSERT_EQ(d.Controles().ListBoxRecentes->count(), 2);
        EXPECT_EQ(d.Controles().ListBoxRecentes->item(1)->text(), TextoSemAcessoRecente);
        EXPECT_TRUE(d.Controles().ActRenomeaBDados->isVisible());
        foca(d, d.Controles().ListaNomesBancosDeDados);
        // The full list must lose the focus first, or the check after the click would pass without
        // the click doing anything.
        d.Controles().ListaNomesBancosDeDados->clearFocus();
        ASSERT_FALSE(d.Controles().ListaNomesBancosDeDados->hasFocus());
        // The click goes to the viewport, the child that receives the mouse in an item view. The
        // recent list is disabled here and handles no click itself, yet the focus must still land
        // on the full list.
        QTest::mouseClick(d.Controles().ListBoxRecentes->viewport(), Qt::LeftButton);
        EXPECT_TRUE(d.Controles().ListaNomesBancosDeDados->hasFocus());
        // Cleared so that the value checked below can come only from the double click, which
        // matters most for the case that expects mrNone.
        d.setResult(mrNone);
        d.Controles().ListaNomesBancosDeDados->setCurrentRow(1);
        // Emitting the signal directly keeps the outcome independent of double-click timing and of
        // where the item is drawn.
        emit d.Controles().ListaNomesBancosDeDados->itemDoubleClicked(d.Controles().ListaNomesBancosDeDados->item(1));
        EXPECT_EQ(d.result(), c.esperado);
        // The dialog closes exactly when the double click led to an action.
        EXPECT_EQ(d.isVisible(), c.esperado == mrNone);
    }
}

TEST_F(GerenciaBancosJanelas, RenomearRecusadoParaBancoAbertoComAlteracoes) {
    // The picture of the data folder is compared again at the end, to show that a refused rename
    // touched no file.
    const auto antes = retrato(p.dados);
    TDlgSelecionarBancoDeDados d(*e, cnf, 2);
    // The name is given in lower case on purpose: it must match the registered "Casas" whatever
    // the case, and the message must show the registered spelling.
    d.DefineBancoAberto("casas", true);
    d.show();
    foca(d, d.Controles().ListaNomesBancosDeDados);
    d.Controles().ListaNomesBancosDeDados->setCurrentRow(1);
    // The action stays enabled even for the database in use; the refusal comes when it is
    // triggered, with a message that gives the reason.
    ASSERT_TRUE(d.Controles().ActRenomeaBDados->isEnabled());
    d.Controles().ActRenomeaBDados->trigger();
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_EQ(gravador.Mensagens[0].Titulo,
              QStringLiteral(" Não é possível renomear banco de dados em uso com alterações não salvas"));
    EXPECT_TRUE(gravador.Mensagens[0].TextoSimples.contains("O banco de dados Casas está atualmente em uso"));
    EXPECT_EQ(gravador.Mensagens[0].Legendas, QStringList{"Fechar esta mensagem"});
    // No modal window was counted, so the refusal came before the rename dialog could open.
    EXPECT_EQ(gravador.JanelasModais, 0);
    EXPECT_EQ(retrato(p.dados), antes);
}

TEST_F(GerenciaBancosJanelas, RenomearPeloDialogoPropoeOArquivoEAtualizaAsListas) {
    cnf.WriteString("QLM_recentes", "BD1", "Casas");
    // Takes the file name that "Casas/Lotes" would get first. The slash becomes an underscore,
    // Casas_Lotes.DB is found occupied, and the proposal moves on to Casas_Lotes1.DB. The content
    // is checked at the end to show that this file was not overwritten.
    grava(p.dados + "Casas_Lotes.DB", "ocupado");
    // Runs while the trigger further down is still inside the modal dialog. The checks on the
    // lists and files come after that call returns, when the rename is complete.
    gravador.Roteiros << RoteiroDe<TFormNovoNomeBD>([&](TFormNovoNomeBD& f) {
        EXPECT_EQ(f.Controles().EditNomeAtual->text(), QStringLiteral("Casas"));
        EXPECT_EQ(f.Controles().LArquivo->text(), QStringLiteral("CASAS.DB"));
        EXPECT_EQ(f.Controles().MemoComentarios->toPlainText(), QStringLiteral("linha um\nlinha dois"));
        // The keys go to the new name, all of it selected: typing replaces it.
        EXPECT_EQ(f.focusWidget(), f.Controles().EditNovoNome);
        QTest::keyClicks(f.focusWidget(), "Lotes");
        EXPECT_EQ(f.Controles().EditNovoNome->text(), QStringLiteral("Lotes"));
        // A three-letter name raises the alert and disables the command as it is typed. A
        // registered name such as "Outro" passes this stage and is refused only on the click.
        f.Controles().EditNovoNome->setText("Cas");
        EXPECT_FALSE(f.Controles().LAlerta->isHidden());
        EXPECT_FALSE(f.Controles().ActRenomeia->isEnabled());
        f.Controles().EditNovoNome->setText("Outro");
        EXPECT_TRUE(f.Controles().ActRenomeia->isEnabled());
        f.Controles().BtnRenomeia->click(); // a registered name: refused, the dialog stays
        EXPECT_TRUE(f.isVisible());
        f.Controles().EditNovoNome->setText("Casas/Lotes");
        EXPECT_EQ(f.Controles().LArquivo->text(), QStringLiteral("Casas_Lotes1.DB"));
        f.Controles().BtnRenomeia->click();
    });
    TDlgSelecionarBancoDeDados d(*e, cnf, 2);
    d.show();
    // The rename starts from the recent list here, so the checks below also show that the new name
    // reaches the full list, where nothing was selected.
    foca(d, d.Controles().ListBoxRecentes);
    d.Controles().ListBoxRecentes->setCurrentRow(0);
    d.Controles().ActRenomeaBDados->trigger();
    EXPECT_TRUE(gravador.Textos().first().startsWith("Já existe outro banco de dados com o nome [Outro]"));
    EXPECT_EQ(d.Controles().ListaNomesBancosDeDados->item(1)->text(), QStringLiteral("Casas/Lotes"));
    EXPECT_EQ(d.Controles().ListBoxRecentes->item(0)->text(), QStringLiteral("Casas/Lotes"));
    EXPECT_EQ(p.registro->ReadString("Casas/Lotes", ChaveArquivoDeDados, ""), QStringLiteral("Casas_Lotes1.DB"));
    // The memo file has to move together with the table, under the same new base name.
    EXPECT_TRUE(QFile::exists(p.dados + "Casas_Lotes1.MB"));
    EXPECT_FALSE(QFile::exists(p.dados + "CASAS.DB"));
    EXPECT_EQ(le(p.dados + "Casas_Lotes.DB"), QByteArray("ocupado"));
}

TEST_F(GerenciaBancosJanelas, ArquivoDeDadosExplicaCadaNome) {
    // One row for each answer the dialog can give in this test. "Ç1234" is refused while "ç1234"
    // is accepted, so the letter's case matters for the first character. "outro" has no extension
    // and still matches a file in use, and "casas.db" matches the current CASAS.DB in spite of its
    // case. The alert shows only for a file already in use elsewhere.
    struct Caso {
        const char* nome;
        bool confirma;
        const char* titulo;
        bool alerta;
    };
    const Caso casos[] = {
        {"abc", false, "Tamanho do nome para arquivo é inválido", false},
        {".abcd", false, "Nome para arquivo é inválido", false},
        {"ab*cd", false, "Nome para arquivo é inválido", false},
        {"Ç1234", false, "Nome para arquivo é inválido", false},
        {"ç1234", true, "Este nome de arquivo pode ser usado.", false},
        {"outro", false, "Arquivo já está sendo usado", true},
        {"casas.db", true, "Este é o arquivo atualmente em uso. Informações adicionais abaixo:", false},
    };
    TDlgSelArquivo d(p.dados);
    // The second argument is the current file, which is why its own name can be confirmed while
    // that of another database cannot.
    d.IniciaDialogo("*.db", "CASAS.DB");
    d.show();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The source strings are UTF-8, and the rows with a cedilla would turn into other
        // characters without this conversion.
        d.Controles().EditNome->setText(QString::fromUtf8(c.nome));
        EXPECT_EQ(d.Controles().ActConfirma->isEnabled(), c.confirma);
        EXPECT_EQ(d.Controles().LTituloInformacao->text(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(d.Controles().LAlerta->isVisible(), c.alerta);
    }
    d.Controles().EditNome->setText("Nova casa");
    d.Controles().ActConfirma->trigger();
    EXPECT_EQ(d.result(), mrOk);
    // The name was typed without an extension, and the result carries .DB after it; the space
    // inside the name is kept.
    EXPECT_EQ(d.NomeEscolhido(255), QStringLiteral("Nova casa.DB"));
}

TEST_F(GerenciaBancosJanelas, ErroSoFechaPelosBotoes) {
    TFExitProcDados d(ModuloDoGerador);
    EXPECT_TRUE(d.Controles().LTxt1->text().contains("O Q.L.M. Vivo encontrou"));
    d.DefineErro("divisão por zero");
    EXPECT_EQ(d.Controles().Lerr->text(), QStringLiteral("(divisão por zero)"));
    d.show();
    // Closing the window must be ignored, since the caller needs one of the button results.
    d.close();
    EXPECT_TRUE(d.isVisible());
    // QDialog rejects on Escape by default, so the window has to intercept the key. sendEvent
    // delivers it at once, and the next line already sees the effect.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&d, &esc);
    EXPECT_TRUE(d.isVisible());
    // The answers are used up in order: No and Cancel go to the two clicks on leaving without
    // saving, and both keep the window open. Yes goes to the restart question and closes it.
    gravador.Respostas = {mrNo, mrCancel, mrYes};
    d.Controles().BtnSairSemGravar->click();
    d.Controles().BtnSairSemGravar->click();
    EXPECT_TRUE(d.isVisible());
    d.Controles().BtnRestart->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), rfReiniciarGerador);
    EXPECT_EQ(
        gravador.Textos().last(),
        QStringLiteral("Tentar reiniciar o Q.L.M. Vivo?\r\n(pode ser que alguns dados sejam perdidos no processo)"));
}

TEST_F(GerenciaBancosJanelas, ReinicioSemReiniciadorEsperaUmaTecla) {
    gravador.Roteiros << RoteiroDe<TFBDReset>([&](TFBDReset& t) {
        EXPECT_TRUE(t.ErroMostrado());
        EXPECT_TRUE(
            t.Controles().LabelMsg->text().contains("Não foi encontrado o aplicativo [ReiniciarOrvanVizi.exe]"));
        // Any ordinary key should dismiss the error window; until it closes, the call below does
        // not return.
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(&t, &tecla);
    });
    // This folder holds no restarter, so the call reports failure through the error window and
    // returns false.
    EXPECT_FALSE(ReiniciaPrograma(ModuloDoProcessador, "Casas", p.raiz.path(), "/bin/true"));
}

TEST_F(GerenciaBancosJanelas, ReiniciadorTrazOProgramaDeVoltaComOBanco) {
    // The space in the folder, and the one in the program name, check that each path reaches the
    // restarter as a single argument.
    const QString pasta = p.raiz.path() + "/Programas com espaço/";
    QDir().mkpath(pasta);
    ASSERT_TRUE(QFile::copy(ORVAN_REINICIADOR, pasta + "ReiniciarOrvanVizi"));
    // Without the execute permission the copied restarter could not be started.
    QFile::setPermissions(pasta + "ReiniciarOrvanVizi", QFile::ReadOwner | QFile::ExeOwner);
    // The program brought back writes its arguments, one a line.
    const QString programa = pasta + "K.R.Q. Vivo";
    // The script writes to args.tmp and then renames it, so the waiting loop cannot find args.txt
    // half written.
    grava(programa, "#!/bin/sh\nd=$(dirname \"$0\")\nprintf '%s\\n' \"$@\" > \"$d/args.tmp\" && mv \"$d/args.tmp\" "
                    "\"$d/args.txt\"\n");
    QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    struct Caso {
        uint8_t modulo;
        const char* banco;
        QStringList esperado;
    };
    // The marker follows the module, and an empty database name is passed as "Nenhum banco de
    // dados", so the program always gets two arguments here. Both cases start the same script.
    const Caso casos[] = {{1, "Meu banco", {"Meu banco", MarcaDeReinicioProcessador}},
                          {2, "", {"Nenhum banco de dados", MarcaDeReinicioGerador}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modulo);
        // Removes the output of the previous case; otherwise the wait below would end at once and
        // compare old arguments.
        QFile::remove(pasta + "args.txt");
        gravador.Roteiros << RoteiroDe<TFBDReset>([&](TFBDReset& t) {
            // The window closes by itself, which needs events to be processed. The limit of ten
            // seconds keeps a restart that never finishes from hanging the test.
            QDeadlineTimer prazo(10000);
            while (t.isVisible() && !prazo.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
        });
        EXPECT_TRUE(ReiniciaPrograma(c.modulo, QString::fromUtf8(c.banco), pasta, programa));
        // The call can return before the new program has written its file, so the file is polled
        // for, again with a limit.
        QDeadlineTimer prazo(10000);
        while (!QFile::exists(pasta + "args.txt") && !prazo.hasExpired()) QThread::msleep(10);
        // The output ends in a newline, and skipping empty parts drops the blank piece that
        // splitting leaves after it.
        EXPECT_EQ(QString::fromUtf8(le(pasta + "args.txt")).split('\n', Qt::SkipEmptyParts), c.esperado);
    }
}

TEST_F(GerenciaBancosJanelas, TelaDeReinicioSoInforma) {
    const std::pair<uint8_t, QString> casos[] = {{ModuloDoOrvan, QStringLiteral("Orvan Vivo")},
                                                 {ModuloDoProcessador, QStringLiteral("K.R.Q. Vivo")},
                                                 {ModuloDoGerador, QStringLiteral("Q.L.M. Vivo")}};
    for (const auto& [modulo, nome] : casos) {
        SCOPED_TRACE(nome.toStdString());
        // This call does not block: the screen is still up while the checks run, until
        // FechaTelaReinicio takes it down.
        MostraTelaReinicio(modulo);
        ASSERT_NE(TelaDeReinicio(), nullptr);
        EXPECT_EQ(TelaDeReinicio()->windowTitle(), QStringLiteral("Reiniciando ") + nome);
        EXPECT_EQ(TelaDeReinicio()->Controles().LabelMsg->text(), QStringLiteral("Reiniciando ") + nome + "....");
        EXPECT_TRUE(TelaDeReinicio()->isVisible());
        FechaTelaReinicio();
        // The pointer must be null again after closing, so that the next module starts with a
        // screen of its own and its own title.
        EXPECT_EQ(TelaDeReinicio(), nullptr);
    }
}

// The red warning about a name in use takes room while it shows and gives it back when the name is free: the
// fields and the confirm button are where they were before it first showed.
TEST_F(GerenciaBancosJanelas, AvisoDoCloneNaoDeixaOsCamposDeslocados) {
    Aberto a(p);
    TFClonaBancoAtual form(cnf, true);
    QString novo;
    gravador.Roteiros << RoteiroDe<TFClonaBancoAtual>([&](TFClonaBancoAtual& f) {
        // Returns the dialog size first, then name, file name, description and confirm button, at
        // indexes 1 to 4. Events are processed before measuring so that a pending layout has been
        // applied, and positions are mapped to the dialog so that moving the window makes no
        // difference.
        const auto posicoes = [&] {
            QApplication::processEvents();
            QList<QRect> r{QRect(QPoint(), f.size())};
            for (QWidget* w : std::initializer_list<QWidget*>{f.Controles().EditNovoNome, f.Controles().EditNomeArquivo,
                                                              f.Controles().MemoDescricao, f.Controles().BtnCriaClone})
                r << QRect(w->mapTo(&f, QPoint()), w->size());
            return r;
        };
        const QList<QRect> antes = posicoes();
        // Used and free names alternate, so the warning appears and goes twice. A shift left
        // behind by the first round would show in "Casas novas", and one that builds up would show
        // in "Casas (lotes)".
        for (const char* nome : {"Casas", "Casas novas", "CASAS", "Casas (lotes)"}) {
            SCOPED_TRACE(nome);
            f.Controles().EditNovoNome->setText(QString::fromUtf8(nome));
            const bool aviso = f.Controles().LAlertaNome->isVisibleTo(&f);
            EXPECT_EQ(aviso, QString::fromUtf8(nome).compare("casas", Qt::CaseInsensitive) == 0);
            const QList<QRect> agora = posicoes();
            if (aviso) {
                // The warning lies between the names and the description, inside the dialog.
                EXPECT_EQ(agora[1], antes[1]);
                // Index 3 is the description. QRect::bottom() is top plus height minus one: a
                // warning at top 50 with height 20 has bottom 69, so a description that starts
                // right under it, at 70, passes.
                EXPECT_GE(
                    agora[3].top(),
                    QRect(f.Controles().LAlertaNome->mapTo(&f, QPoint()), f.Controles().LAlertaNome->size()).bottom());
            } else {
                // The whole list is compared, so the dialog itself must also return to its former
                // size.
                EXPECT_EQ(agora, antes);
            }
        }
        // Ends the modal dialog; the call below then returns mrCancel.
        f.Controles().ActCancela->trigger();
    });
    EXPECT_EQ(ClonaBancoDeDados(form, *a.e, nullptr, novo), mrCancel);
}

TEST_F(GerenciaBancosJanelas, ClonarPeloFormulario) {
    Aberto a(p);
    // Two visible rows out of the five records in the table. This is where the "2 registros" in
    // the dialog and the two records in the finished clone come from.
    a.grade.Posicoes = {2, 0};
    a.grade.CamposDasColunas = {"INTG0000", "ALFA0001"};
    TFClonaBancoAtual form(cnf, false);
    gravador.Roteiros << RoteiroDe<TFClonaBancoAtual>([&](TFClonaBancoAtual& f) {
        EXPECT_EQ(f.Controles().EditNovoNome->text(), QStringLiteral("Casas1"));
        EXPECT_EQ(f.Controles().EditNomeArquivo->text(), QStringLiteral("Casas1.db"));
        EXPECT_FALSE(f.Controles().EditNomeArquivo->isEnabled());
        EXPECT_EQ(f.Controles().MemoDescricao->toPlainText(),
                  QStringLiteral("Clone do banco de dados:\nlinha um\nlinha dois"));
        // The mode is a sum of choices: 1 is the full clone and 4 a partial one, to which visible
        // records add 8 and visible fields add 16. The checks below follow this from 4 to 12 and
        // then 28.
        EXPECT_EQ(f.Modo(), 1);
        EXPECT_FALSE(f.Controles().CkCamposVisiveis->isEnabled());
        f.Controles().RbParteDosDados->setChecked(true);
        EXPECT_EQ(f.Modo(), 4);
        EXPECT_TRUE(f.Controles().CkCamposVisiveis->isEnabled());
        f.Controles().CkRegistrosVisiveis->setChecked(true);
        EXPECT_EQ(f.Modo(), 12);
        f.Controles().CkCamposVisiveis->setChecked(true);
        EXPECT_EQ(f.Modo(), 28);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Clonar (criar cópia do banco de dados) com registros e dados "
                                                  "selecionados (visíveis na planilha de dados)"));
        EXPECT_EQ(f.Controles().LInfoRegistros->text(),
                  QStringLiteral("2 registros (apenas os registros selecionados - visíveis na planilha de dados). "));
        f.Controles().EditNovoNome->setText("");
        EXPECT_FALSE(f.Controles().BtnCriaClone->isEnabled());
        // A registered name, in any letter case, is refused as it is typed, not after the confirmation: the
        // command stays disabled and the red warning says why; a click asks nothing.
        f.Controles().EditNovoNome->setFocus();
        QTest::keyClicks(f.Controles().EditNovoNome, "CASAS");
        EXPECT_FALSE(f.Controles().BtnCriaClone->isEnabled());
        EXPECT_TRUE(f.Controles().LAlertaNome->isVisibleTo(&f));
        EXPECT_EQ(f.Controles().LAlertaNome->text(),
                  QStringLiteral("Já existe outro banco de dados com o nome [CASAS]"));
        // The message count before the click is kept, to show that clicking the disabled button
        // asks nothing.
        const qsizetype perguntas = gravador.Mensagens.size();
        QTest::mouseClick(f.Controles().BtnCriaClone, Qt::LeftButton);
        EXPECT_EQ(gravador.Mensagens.size(), perguntas);
        EXPECT_TRUE(f.isVisible());
        f.Controles().EditNovoNome->setText("Casas (lotes)");
        EXPECT_TRUE(f.Controles().BtnCriaClone->isEnabled());
        EXPECT_FALSE(f.Controles().LAlertaNome->isVisibleTo(&f));
        // The space turns into an underscore while the parentheses stay, so the file name follows
        // the typed name without being equal to it.
        EXPECT_EQ(f.Controles().EditNomeArquivo->text(), QStringLiteral("Casas_(lotes).db"));
        f.Controles().BtnCriaClone->click();
    });
    QString novo;
    EXPECT_EQ(ClonaBancoDeDados(form, *a.e, &a.grade, novo), mrYes);
    EXPECT_EQ(novo, QStringLiteral("Casas (lotes)"));
    EXPECT_TRUE(gravador.Mensagens.last().Titulo.startsWith(" Clonagem do banco de dados Casas"));
    EXPECT_EQ(p.registro->ReadString("Casas (lotes)", ChaveArquivoDeDados, ""), QStringLiteral("Casas_(lotes).db"));
    // The default is false, so this passes only if the cloning stored the setting.
    EXPECT_TRUE(cnf.ReadBool("Geral", "CLONEPD", false));
    TTabelaParadox t;
    ASSERT_TRUE(t.Abre(p.dados + "Casas_(lotes).db", TModoDeAbertura::Compartilhado, nullptr));
    // Opening the new file checks the records really written, not just what the dialog announced.
    EXPECT_EQ(t.NumeroDeRegistros(), 2);
}

TEST_F(GerenciaBancosJanelas, InformacoesMostramContagens) {
    gravador.Roteiros << RoteiroDe<TDlgInfoDBF>([&](TDlgInfoDBF& d) {
        EXPECT_EQ(d.Controles().LNomeBanco->text(), QStringLiteral("Casas"));
        // The label lists the table and its memo file, one on each line.
        EXPECT_EQ(d.Controles().LNomeArquivo->text(), QStringLiteral("CASAS.DB\nCASAS.MB"));
        EXPECT_EQ(d.Controles().LCampos->text(), QStringLiteral("4"));
        EXPECT_EQ(d.Controles().LRegistros->text(), QStringLiteral("5"));
        EXPECT_TRUE(d.Controles().LinhasDeContagem[0].first->isVisible());
        EXPECT_EQ(d.Controles().LinhasDeContagem[0].first->text(),
                  QStringLiteral("campo de dados de números inteiros"));
        // The rows of counts are not all shown: row 0, for integer fields, is visible and row 2
        // stays hidden.
        EXPECT_FALSE(d.Controles().LinhasDeContagem[2].first->isVisible());
        EXPECT_TRUE(d.Controles().LIndice->isVisible());
        EXPECT_FALSE(d.Controles().LExtra->isVisible());
        // The script has to close the window, or the modal call below would not return.
        d.Controles().BtnFechar->click();
    });
    MostraInformacoesDoBancoDeDados(*e, "Casas");
    EXPECT_EQ(gravador.JanelasModais, 1);
}

#ifdef ORVAN_COM_PXLIB
// The columns and the integer-like values of a table as an independent reader sees them (its memo file is not
// read: that reader cannot reopen one).
struct LidoPeloPxlib {
    QStringList colunas;
    std::vector<std::vector<long>> valores; // REG_NUM, SELECIONADO, INTG0000 per record
};
// pxlib hands over a record as one flat block of bytes, so the offset of a field is the sum of the
// lengths before it. With REG_NUM of 4 bytes and SELECIONADO of 1, INTG0000 starts at 5. The first
// three columns must be in that order, since they are read by position. If the file cannot be
// opened, the result is empty.
LidoPeloPxlib lePeloPxlib(const QString& arquivo) {
    LidoPeloPxlib r;
    PX_boot();
    pxdoc_t* px = PX_new();
    if (!px || PX_open_file(px, QFile::encodeName(arquivo).constData()) != 0) return r;
    const int n = PX_get_num_fields(px);
    pxfield_t* campos = PX_get_fields(px);
    std::vector<int> desloc;
    int d = 0;
    for (int c = 0; c < n; ++c) {
        r.colunas << QString::fromLatin1(campos[c].px_fname);
        desloc.push_back(d);
        d += campos[c].px_flen;
    }
    // One buffer of the size of a record, filled again for each record.
    std::vector<char> dados(size_t(PX_get_recordsize(px)));
    for (int i = 0; i < PX_get_num_records(px); ++i) {
        // A record that cannot be read ends the loop, and the caller notices it as a wrong number
        // of records.
        if (!PX_get_record(px, i, dados.data())) break;
        // Set to zero for each record, so that no value carries over from the one before.
        long reg = 0, inteiro = 0;
        char sel = 0;
        PX_get_data_long(px, dados.data() + desloc[0], campos[0].px_flen, &reg);
        PX_get_data_byte(px, dados.data() + desloc[1], campos[1].px_flen, &sel);
        PX_get_data_long(px, dados.data() + desloc[2], campos[2].px_flen, &inteiro);
        r.valores.push_back({reg, long(sel), inteiro});
    }
    PX_close(px);
    PX_delete(px);
    return r;
}

TEST(GerenciaBancosPxlib, ClonesLidosPorOutroLeitor) {
    struct Caso {
        int modo;
        std::vector<int> posicoes;
        std::vector<long> inteiros;
    };
    // The source holds 0, 10, 20, 30 and 40 in INTG0000, so position n gives n times 10: {3, 1}
    // gives 30 and 10, in the order of the grid and not of the table. Mode 2 copies no records.
    // Mode 20 is 4 plus 16, visible fields without the record filter, so all five are copied
    // although no position is given.
    for (const Caso& c : {Caso{1, {}, {0, 10, 20, 30, 40}}, Caso{2, {}, {}}, Caso{12, {3, 1}, {30, 10}},
                          Caso{20, {}, {0, 10, 20, 30, 40}}, Caso{28, {4, 0, 2}, {40, 0, 20}}}) {
        SCOPED_TRACE(c.modo);
        // Each case gets a folder and an open database of its own, so CLONE.DB does not exist yet
        // when the clone is made.
        Pasta p;
        Aberto a(p);
        a.grade.Posicoes = c.posicoes;
        a.grade.CamposDasColunas = {"INTG0000"};
        // Progress reports are ignored, and Interrompido answers false so that the cloning runs to
        // its end.
        struct : TAcompanhamentoDaClonagem {
            void Estado(const QString&) override {}
            void Progresso(int) override {}
            void RegistroCopiado(const QString&) override {}
            bool Interrompido() override { return false; }
        } acompanhamento;
        TClonagem clonagem(*a.e, acompanhamento);
        ASSERT_EQ(clonagem.CriaClone({"Clone", "CLONE.DB", c.modo, {"x"}, &a.grade}), mrYes);
        const LidoPeloPxlib fonte = lePeloPxlib(p.dados + "CASAS.DB"), clone = lePeloPxlib(p.dados + "CLONE.DB");
        // The columns stay the same in every mode, even when the grid shows only INTG0000:
        // choosing fields does not remove columns from the clone.
        EXPECT_EQ(clone.colunas, fonte.colunas);
        ASSERT_EQ(clone.valores.size(), c.inteiros.size());
        for (size_t i = 0; i < clone.valores.size(); ++i) {
            // Records are numbered again from 1 in the order they were copied: positions {4, 0, 2}
            // become records 1, 2 and 3.
            EXPECT_EQ(clone.valores[i][0], long(i + 1));
            EXPECT_NE(clone.valores[i][1], 0);
            EXPECT_EQ(clone.valores[i][2], c.inteiros[i]);
        }
    }
}
#endif

} // namespace

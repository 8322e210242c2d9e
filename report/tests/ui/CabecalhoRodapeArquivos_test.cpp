/*
 * Drives the template commands of the report form for header, footer and technical summary: read
 * from a file, save, print, clear and restore. The fixture builds a real form over a temporary
 * folder, INI objects in memory and a printer that writes PDF. A typical test picks an editor or a
 * page, gives TGravadorJanelas the answers and dialog scripts the command will meet, runs the
 * command, then checks texts, actions, messages or files. The INI pointers and the folders are
 * global to the program, so they are set before the form is built and undone after it is gone.
 */
#include "base/core/OpcoesRelatorio.h"
#include "base/core/QvBase.h"
#include "base/ui/ServicosJanelas.h"
#include "base/ui/ZunoDialogs.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report_items/core/EstadoDoRelatorio.h"
#include "report/tests/ui/JanelaPrincipalDeTeste.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/tests/ui/PorDentroDoFormDoRelatorio.h"
#include "report/ui/QVConfiguraRelatorioPagina.h"
#include "report/ui/QVConfiguraRelatorioArquivos.h"
#include "report/ui/QVConfiguraRelatorioResumo.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/ui/QvDialogArquivos.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Holds one form per test together with what it works on. The form sees later changes to estado
// and reaches the printer through a pointer in janela, so both have to outlive it.
class CabecalhoRodapeArquivos : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        // Keeps the two global INI pointers for TearDown before they are replaced below.
        antes = {IniPrincipal, IniRelatorio};
        DefinePastaDoPrograma(pasta.path());
        DefinePastaDeConfiguracaoDoUsuario(pasta.path());
        // The form writes through the global pointer and the tests read this same object, so
        // nothing has to be saved to disk in between.
        principal = std::make_unique<TMemIniFile>(pasta.filePath(QStringLiteral("OrvanVizi.cnf")));
        relatorio = std::make_unique<TMemIniFile>(pasta.filePath(QStringLiteral("Relatorio Orvan.CNO")));
        IniPrincipal = principal.get();
        IniRelatorio = relatorio.get();
        estado.RelatorioEditavel = true;
        // PDF output lets the print commands run without a device; a test that prints supplies the
        // file name.
        impressora.setOutputFormat(QPrinter::PdfFormat);
        // The item factory returns a null item whatever the number, as these tests deal with texts
        // and not with report items.
        f = std::make_unique<TFormConfiguraRelatorio>(estado, 0, nullptr,
                                                      [](int) { return std::unique_ptr<tItemLaudo>(); });
        janela.impressora = &impressora;
        f->DefineJanelaPrincipal(&janela);
        escreve(Camada::Cabecalho, QStringLiteral("Cabeçalho original"));
        escreve(Camada::Rodape, QStringLiteral("Rodapé original"));
        // Records the two texts above as the ones ActRestaurar brings back, so it has to follow
        // both escreve calls.
        f->GuardaTextos();
        // Filling the form may have raised change flags; from here on a flag comes from the test
        // itself.
        f->Dados().Alteracoes = 0;
    }
    void TearDown() override {
        // The form goes while the test's INI objects are still installed and alive, and the global
        // pointers are put back after it. They must not keep pointing at principal and relatorio,
        // which are destroyed with the fixture.
        f.reset();
        IniPrincipal = antes.principal;
        IniRelatorio = antes.relatorio;
        estado.RelatorioEditavel = true;
        DefinePastaDoPrograma({});
        DefinePastaDeConfiguracaoDoUsuario({});
    }
    // Writes straight into the form's document, past the commands and their questions.
    void escreve(Camada c, const QString& texto) {
        QTextDocument* d = f->Cfg().CabecalhoERodape.camada(c);
        d->setPlainText(texto);
    }
    QString texto(Camada c) const { return f->Cfg().CabecalhoERodape.camada(c)->toPlainText(); }
    // A template file whose header and footer hold Texto.
    QString modelo(const QString& Nome, const QString& Texto) {
        // The three layers get the same text, so reading the file into the header or into the
        // footer yields the same words.
        DocumentoRico d;
        d.cabecalho()->setPlainText(Texto);
        d.rodape()->setPlainText(Texto);
        d.corpo()->setPlainText(Texto);
        const QString caminho = pasta.filePath(Nome);
        EXPECT_TRUE(d.gravaArquivo(caminho));
        return caminho;
    }
    // Makes a script that answers an open or save dialog by choosing Arquivo. The lambda copies
    // its captures, the pointer Vezes included, so the counter has to live as long as the script
    // may run.
    static std::function<void(QDialog&)> escolhe(const QString& Arquivo, int* Vezes = nullptr) {
        return RoteiroDe<TDialogAbrirArquivo>([=](TDialogAbrirArquivo& d) {
            if (Vezes) ++*Vezes;
            // The dialog leaves a name typed into a focused name box as it is: an earlier test's window can
            // leave the focus there.
            if (QWidget* f = d.focusWidget()) f->clearFocus();
            d.selectFile(Arquivo);
            // QFileDialog declares accept as protected while QDialog has it public; as it is
            // virtual, the call through QDialog still runs the file dialog's own version.
            static_cast<QDialog&>(d).accept();
        });
    }

    // Deletes the folder and its files when destroyed. As the first member it goes last, after the
    // objects that use its paths.
    QTemporaryDir pasta;
    struct {
        // Borrowed pointers to the INI objects in use before the test; the fixture does not delete
        // them.
        TCustomIniFile *principal, *relatorio;
    } antes{};
    // Own what IniPrincipal and IniRelatorio point to while the test runs.
    std::unique_ptr<TMemIniFile> principal, relatorio;
    QPrinter impressora;
    TJanelaPrincipalDeTeste janela;
    // The report's state of a database program, the test's own.
    tEstadoDoRelatorio estado;
    // Declared after the state, window and printer it uses, so even without TearDown it would be
    // destroyed before them.
    std::unique_ptr<TFormConfiguraRelatorio> f;
};

} // namespace

// The command works on the layer of the editor it is run on: the first reading changes the header
// and leaves the footer, the second puts the same file into the footer. The folder is remembered
// under separate keys, PathCabec and PathRodape.
TEST_F(CabecalhoRodapeArquivos, LerModeloPoeNoEditorEGuardaAPasta) {
    TGravadorJanelas g;
    const QString arquivo = modelo(QStringLiteral("meu.orl"), QStringLiteral("Cabeçalho lido"));
    g.Roteiros << escolhe(arquivo);
    f->ComandosDeModelo().ExecutaNoEditor(f->PaginaPapel().Controles().WPCabecalho,
                                          &tComandosDeModelo::ActLerCabecalhoRedapeExecute);
    EXPECT_EQ(texto(Camada::Cabecalho), QStringLiteral("Cabeçalho lido"));
    EXPECT_EQ(texto(Camada::Rodape), QStringLiteral("Rodapé original"));
    EXPECT_EQ(principal->ReadString(QStringLiteral("OrvanVIZI"), QStringLiteral("PathCabec"), {}),
              QFileInfo(arquivo).absolutePath());
    // Alteracoes is a set of bits, hence the & instead of a comparison: other bits may be raised
    // as well.
    EXPECT_TRUE(f->Dados().Alteracoes & AlteracaoCabecalho);

    // The second command opens another dialog and needs a script of its own.
    g.Roteiros << escolhe(arquivo);
    f->ComandosDeModelo().ExecutaNoEditor(f->PaginaPapel().Controles().WPRodape,
                                          &tComandosDeModelo::ActLerCabecalhoRedapeExecute);
    EXPECT_EQ(texto(Camada::Rodape), QStringLiteral("Cabeçalho lido"));
    EXPECT_FALSE(principal->ReadString(QStringLiteral("OrvanVIZI"), QStringLiteral("PathRodape"), {}).isEmpty());
}

// A file that is no template keeps the text, says so and offers another file; Yes opens the dialog again.
TEST_F(CabecalhoRodapeArquivos, ArquivoIlegivelMantemOTexto) {
    const QString ruim = pasta.filePath(QStringLiteral("ruim.orl"));
    QFile q(ruim);
    ASSERT_TRUE(q.open(QIODevice::WriteOnly));
    q.write("isto não é um modelo");
    q.close();
    // The answers are used in order: Yes to the first question opens the dialog again, No to the
    // second ends the command. That makes two dialogs and two messages.
    TGravadorJanelas g({mrYes, mrNo});
    int vezes = 0;
    g.Roteiros << escolhe(ruim, &vezes) << escolhe(ruim, &vezes);
    f->ComandosDeModelo().ExecutaNoEditor(f->PaginaPapel().Controles().WPCabecalho,
                                          &tComandosDeModelo::ActLerCabecalhoRedapeExecute);
    EXPECT_EQ(vezes, 2);
    ASSERT_EQ(g.Mensagens.size(), 2);
    EXPECT_EQ(g.Mensagens[0].TextoSimples,
              QStringLiteral("O Orvan Vivo não conseguiu ler o arquivo \r\n") + ruim +
                  QStringLiteral("Pode ser que o arquivo não contenha os dados desejados ou esteja danificado.\r\n"
                                 "Deseja selecionar outro arquivo ?"));
    // A failed reading must not have emptied or half replaced the header on the way.
    EXPECT_EQ(texto(Camada::Cabecalho), QStringLiteral("Cabeçalho original"));
}

// A locked report forbids reading a template, which would change its text, while saving and
// printing stay available. estado changes after the form was built, so the actions show it once
// DefineEditorAtual has worked out their state again.
TEST_F(CabecalhoRodapeArquivos, LeituraDesabilitadaComPlanilhaBloqueada) {
    estado.RelatorioEditavel = false;
    PorDentro(*f).DefineEditorAtual(f->PaginaPapel().Controles().WPCabecalho);
    EXPECT_FALSE(f->ComandosDeModelo().Controles().ActLerCabecalhoRedape->isEnabled());
    EXPECT_TRUE(f->ComandosDeModelo().Controles().ActGravaCabecalhoRodape->isEnabled());
    EXPECT_TRUE(f->ComandosDeModelo().Controles().ActImprimeCabecalhoRodape->isEnabled());
    // The summary has actions of its own, which follow the same rule.
    PorDentro(*f).DefineEditorAtual(f->PaginaResumoTecnico().Controles().WPResumoTecnico);
    EXPECT_FALSE(f->ComandosDeModelo().Controles().ActLeResumoTecnico->isEnabled());
    EXPECT_TRUE(f->ComandosDeModelo().Controles().ActGravaResumoTecnico->isEnabled());
}

// The editing panel's file buttons carry the commands of the editor in use, and none once no editor is in use;
// the bottom bar's save buttons keep their two-line texts.
TEST_F(CabecalhoRodapeArquivos, PainelSegueOEditorEmUso) {
    const tComandosDeModelo::tControles& m = f->ComandosDeModelo().Controles();
    const auto& c = f->Controles();
    // One row for each editor and a last one for no editor. Header and footer share their three
    // actions, so in those rows the tip is what tells them apart.
    const struct {
        EditorRico* Editor;
        QAction *Ler, *Gravar, *Imprimir;
        const char* Dica;
    } casos[] = {
        {f->PaginaPapel().Controles().WPCabecalho, m.ActLerCabecalhoRedape, m.ActGravaCabecalhoRodape,
         m.ActImprimeCabecalhoRodape, " Permite ler um cabeçalho previamente gravado "},
        {f->PaginaPapel().Controles().WPRodape, m.ActLerCabecalhoRedape, m.ActGravaCabecalhoRodape,
         m.ActImprimeCabecalhoRodape, " Permite ler um rodapé previamente gravado "},
        {f->PaginaResumoTecnico().Controles().WPResumoTecnico, m.ActLeResumoTecnico, m.ActGravaResumoTecnico,
         m.ActImprimeResumoTecnico, " Permite ler um resumo técnico previamente gravado "},
        {nullptr, nullptr, nullptr, nullptr, ""},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.Dica);
        PorDentro(*f).DefineEditorAtual(k.Editor);
        EXPECT_EQ(c.ToolButtonLer->defaultAction(), k.Ler);
        EXPECT_EQ(c.ToolButtonGravar->defaultAction(), k.Gravar);
        EXPECT_EQ(c.ToolButtonImprimir->defaultAction(), k.Imprimir);
        EXPECT_EQ(c.ToolButtonLer->toolTip(), QString::fromUtf8(k.Dica));
        // The editor's own commands are on; with no editor in use every one of them is off.
        for (QAction* a : {m.ActLerCabecalhoRedape, m.ActGravaCabecalhoRodape, m.ActImprimeCabecalhoRodape,
                           m.ActLeResumoTecnico, m.ActGravaResumoTecnico, m.ActImprimeResumoTecnico})
            if (a == k.Ler || a == k.Gravar || a == k.Imprimir || !k.Editor) {
                // While an editor is in use, the actions of the other group are passed over; in
                // the row without an editor the condition lets all six through.
                EXPECT_EQ(a->isEnabled(), k.Editor != nullptr) << a->objectName().toStdString();
            }
    }
    // Checked after the last round, so the changes of editor above have not relabelled these two.
    EXPECT_EQ(m.ActGravaCabecalho->text(), QStringLiteral("Gravar cabeçalho como\r\nmodelo para uso futuro"));
    EXPECT_EQ(m.ActGravaRodape->text(), QStringLiteral("Gravar rodapé como um\r\nmodelo para uso futuro"));
}

// The chosen name ends in .rtf, but the extension is replaced, not added to: modelo.rtf is written
// as modelo.orl. Loading that file again shows that the header went into it.
TEST_F(CabecalhoRodapeArquivos, GravarSempreEmOrl) {
    TGravadorJanelas g({mrYes}, mrYes);
    g.Roteiros << escolhe(pasta.filePath(QStringLiteral("modelo.rtf")));
    f->ComandosDeModelo().ExecutaNoEditor(f->PaginaPapel().Controles().WPCabecalho,
                                          &tComandosDeModelo::ActGravaCabecalhoRodapeExecute);
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("modelo.rtf"))));
    ASSERT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("modelo.orl"))));
    DocumentoRico lido;
    ASSERT_TRUE(lido.carregaArquivo(pasta.filePath(QStringLiteral("modelo.orl"))));
    EXPECT_EQ(lido.cabecalho()->toPlainText(), QStringLiteral("Cabeçalho original"));
}

// Printing must leave things as they were: no header text left in the body, the header itself in
// place and its editor still on the header layer.
TEST_F(CabecalhoRodapeArquivos, ImprimirCabecalhoDeixaOCorpoVazio) {
    const QString pdf = pasta.filePath(QStringLiteral("c.pdf"));
    // With the PDF format from SetUp this name sends the print to a file, so it has to be set
    // before the command runs.
    impressora.setOutputFileName(pdf);
    f->ComandosDeModelo().ExecutaNoEditor(f->PaginaPapel().Controles().WPCabecalho,
                                          &tComandosDeModelo::ActImprimeCabecalhoRodapeExecute);
    EXPECT_TRUE(f->Cfg().CabecalhoERodape.corpo()->toPlainText().isEmpty());
    EXPECT_EQ(texto(Camada::Cabecalho), QStringLiteral("Cabeçalho original"));
    EXPECT_EQ(f->PaginaPapel().Controles().WPCabecalho->camada(), Camada::Cabecalho);
    EXPECT_EQ(impressora.docName(), QStringLiteral("Orvan Vivo - Cabeçalho do laudo"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

// What is cleared follows the page in front: nothing on the items page, header and footer on the
// page setup, the summary's text on its own page.
TEST_F(CabecalhoRodapeArquivos, LimparPorPagina) {
    TGravadorJanelas g({mrYes, mrYes});
    f->Controles().PageControl->setCurrentWidget(f->Controles().TabItens);
    f->ComandosDeModelo().ActLimparExecute();
    // The command ended without a question, so both prepared answers are still unused.
    EXPECT_TRUE(g.Mensagens.isEmpty());
    EXPECT_EQ(texto(Camada::Cabecalho), QStringLiteral("Cabeçalho original"));

    // A margin of 2000 twips is entered to show that clearing the texts leaves the page setup
    // alone.
    f->PaginaPapel().Controles().EditMargemEsquerda->DefineTwips(2000);
    f->Controles().PageControl->setCurrentWidget(f->Controles().TabPagina);
    f->ComandosDeModelo().ActLimparExecute();
    // One question covers header and footer together.
    ASSERT_EQ(g.Mensagens.size(), 1);
    EXPECT_TRUE(texto(Camada::Cabecalho).isEmpty());
    EXPECT_TRUE(texto(Camada::Rodape).isEmpty());
    EXPECT_EQ(f->PaginaPapel().Controles().EditMargemEsquerda->Twips(), 2000);

    f->Cfg().ResumoTecnico.corpo()->setPlainText(QStringLiteral("Resumo"));
    f->Controles().PageControl->setCurrentWidget(f->Controles().TabResumoTecnico);
    f->ComandosDeModelo().ActLimparExecute();
    // Messages add up over the whole test, so this is the second question and not two new ones.
    EXPECT_EQ(g.Mensagens.size(), 2);
    EXPECT_TRUE(f->Cfg().ResumoTecnico.corpo()->toPlainText().isEmpty());
    EXPECT_EQ(f->PaginaPapel().Controles().EditMargemEsquerda->Twips(), 2000);
    // The margin entered on the page setup is also found in the summary's own document and
    // survives the clearing of its text.
    EXPECT_EQ(f->Cfg().ResumoTecnico.pagina.margemEsquerda, 2000);
}

// A restore brings back one layer, that of the editor in use, to the text recorded by GuardaTextos
// in SetUp. The three answers go to the three commands in order.
TEST_F(CabecalhoRodapeArquivos, RestaurarDevolveOTextoDaAbertura) {
    TGravadorJanelas g({mrYes, mrYes, mrNo});
    escreve(Camada::Cabecalho, QStringLiteral("Mudado"));
    escreve(Camada::Rodape, QStringLiteral("Mudado"));
    f->Controles().PageControl->setCurrentWidget(f->Controles().TabPagina);
    // No editor current: the name is empty and nothing comes back.
    PorDentro(*f).DefineEditorAtual(nullptr);
    f->ComandosDeModelo().ActRestaurarExecute();
    ASSERT_EQ(g.Mensagens.size(), 1);
    // Two blanks stand between "o" and "com", where the name of the editor would be. The first Yes
    // is spent on this question.
    EXPECT_TRUE(g.Mensagens[0].TextoSimples.startsWith(QStringLiteral("Este comando vai restaurar o  com")));
    EXPECT_EQ(texto(Camada::Cabecalho), QStringLiteral("Mudado"));
    PorDentro(*f).DefineEditorAtual(f->PaginaPapel().Controles().WPRodape);
    f->ComandosDeModelo().ActRestaurarExecute();
    EXPECT_EQ(texto(Camada::Rodape), QStringLiteral("Rodapé original"));
    EXPECT_EQ(texto(Camada::Cabecalho), QStringLiteral("Mudado"));
    PorDentro(*f).DefineEditorAtual(f->PaginaPapel().Controles().WPCabecalho);
    f->ComandosDeModelo().ActRestaurarExecute(); // answered No
    EXPECT_EQ(texto(Camada::Cabecalho), QStringLiteral("Mudado"));
}

// Header and footer share these actions, so the pop-up handler rewrites the captions for the
// editor in use. That is why it is run again after the change to the footer.
TEST_F(CabecalhoRodapeArquivos, LegendasDosMenusPorEditor) {
    PorDentro(*f).DefineEditorAtual(f->PaginaPapel().Controles().WPCabecalho);
    f->ComandosDeModelo().PopupMenuCabecRodapePopup();
    EXPECT_EQ(f->ComandosDeModelo().Controles().ActLerCabecalhoRedape->text(),
              QStringLiteral("Ler cabeçalho de arquivo"));
    EXPECT_EQ(f->ComandosDeModelo().Controles().ActGravaCabecalhoRodape->text(),
              QStringLiteral("Gravar cabeçalho em arquivo"));
    EXPECT_EQ(f->ComandosDeModelo().Controles().ActImprimeCabecalhoRodape->text(),
              QStringLiteral("Imprimir cabeçalho"));
    EXPECT_EQ(f->ComandosDeModelo().Controles().ActGravaCabecalhoRodape->toolTip(),
              QStringLiteral(" Permite gravar (salvar) o cabeçalho para uso posterior"));
    PorDentro(*f).DefineEditorAtual(f->PaginaPapel().Controles().WPRodape);
    f->ComandosDeModelo().PopupMenuCabecRodapePopup();
    EXPECT_EQ(f->ComandosDeModelo().Controles().ActLerCabecalhoRedape->text(), QStringLiteral("Ler rodapé de arquivo"));
    EXPECT_EQ(f->ComandosDeModelo().Controles().ActImprimeCabecalhoRodape->toolTip(),
              QStringLiteral(" Envia conteúdo do rodapé para impressão"));
    const QList<QAction*> itens = f->ComandosDeModelo().Controles().PopupMenuResTec->actions();
    // Stops the test if the menu is shorter, as the indexes below go up to 9. The separators split
    // the ten commands into groups of 1, 4, 2 and 3.
    ASSERT_EQ(itens.size(), 13); // ten commands and three separators
    EXPECT_EQ(itens.last(), f->ComandosDeModelo().Controles().ActImprimeResumoTecnico);
    EXPECT_TRUE(itens[1]->isSeparator());
    EXPECT_TRUE(itens[6]->isSeparator());
    EXPECT_TRUE(itens[9]->isSeparator());
}

// Choosing a file type puts its pattern into the name box: of "Arquivos Rich Text  (*.RTF)" the
// part in brackets remains.
TEST_F(CabecalhoRodapeArquivos, TipoDoArquivoMudaONome) {
    // Descriptions and patterns alternate, separated by |, in three pairs.
    EXPECT_EQ(tComandosDeModelo::FiltroDosModelos(),
              QStringLiteral("Arquivos de cabeçalho/rodapé/Resumo técnico do Orvan Vivo  (*.orl)|*.orl|"
                             "Arquivos Rich Text  (*.RTF)|*.RTF|Qualquer arquivo  (*.*)|*.*|"));
    // The name box is found as the child widget fileNameEdit, which belongs to Qt's own dialog and
    // not to the system's, so the option has to be set before the search.
    f->ComandosDeModelo().Controles().DialogAbrirArquivo->setOption(QFileDialog::DontUseNativeDialog);
    f->ComandosDeModelo().DialogAbrirArquivoTypeChange(QStringLiteral("Arquivos Rich Text  (*.RTF)"));
    auto* nome =
        f->ComandosDeModelo().Controles().DialogAbrirArquivo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nome, nullptr);
    EXPECT_EQ(nome->text(), QStringLiteral("*.RTF"));
}

// Every template command does what its row of the commands' table says, on the editor of its row: the bottom
// bar's buttons are clicked, the commands of the pop-up menus (on the editor in use) are run from the menus.
// What each one shows first tells its step and editor apart: the open or save dialog's title, the printed
// document's name, or the question asked.
TEST_F(CabecalhoRodapeArquivos, ComandosDeModeloSeguemSuaTabela) {
    struct tVisto {
        const char* Nome;
        bool NoResumo; // the summary page with its editor in use, else the page setup with the header's
        const char* Visto;
    };
    // Commands are matched by name. The footer rows run with the header's editor in use and must
    // still speak of the footer, because the command's own row decides the editor there.
    const tVisto vistos[] = {
        {"ActLerCabecalhoRedape", false, "Selecione arquivo com cabeçalho a ler:"},
        {"ActGravaCabecalhoRodape", false, "Selecione o arquivo de cabeçalho a gravar "},
        {"ActImprimeCabecalhoRodape", false, "Orvan Vivo - Cabeçalho do laudo"},
        {"ActLeResumoTecnico", true, "Selecione arquivo com resumo técnico a ler:"},
        {"ActGravaResumoTecnico", true, "Selecione o arquivo de resumo técnico a gravar "},
        {"ActImprimeResumoTecnico", true, "Orvan Vivo - Resumo técnico"},
        {"ActLerCabecalho", false, "Selecione arquivo com cabeçalho a ler:"},
        {"ActGravaCabecalho", false, "Selecione o arquivo de cabeçalho a gravar "},
        {"ActImprimeCabecalho", false, "Orvan Vivo - Cabeçalho do laudo"},
        {"ActLeRodape", false, "Selecione arquivo com rodapé a ler:"},
        {"ActGravaRodape", false, "Selecione o arquivo de rodapé a gravar "},
        {"ActImprimeRodape", false, "Orvan Vivo - Rodapé do laudo"},
        {"ActLimpar", true, "Este comando vai apagar completamente o resumo técnico"},
        {"ActRestaurar", false, "Este comando vai restaurar o cabeçalho com"},
    };
    // The rows that print share this one file, since the test looks at the document's name and not
    // at the output.
    impressora.setOutputFileName(pasta.filePath(QStringLiteral("modelo.pdf")));
    f->show();
    // The bottom bar is clicked with the mouse, and its buttons count as visible once the form is
    // on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    // The questions of ActLimpar and ActRestaurar are answered No, so the texts stay as they are
    // for the rows that follow.
    TGravadorJanelas g({}, mrNo);
    const tComandosDeModelo& m = f->ComandosDeModelo();
    const auto& c = m.Controles();
    QStringList nomes;
    for (const tComandosDeModelo::tComando& k : tComandosDeModelo::Comandos()) {
        SCOPED_TRACE(k.Nome);
        // Acao is a pointer to a member of the controls' structure; applied to c it gives this
        // form's action.
        QAction* acao = c.*k.Acao;
        ASSERT_NE(acao, nullptr);
        EXPECT_EQ(acao->objectName(), QLatin1String(k.Nome));
        EXPECT_FALSE(acao->text().isEmpty());
        nomes << QLatin1String(k.Nome);
        const tVisto* v = nullptr;
        for (const tVisto& x : vistos)
            if (QLatin1String(x.Nome) == QLatin1String(k.Nome)) v = &x;
        // A command without a row in vistos stops the test here; the count at the end reveals rows
        // that no command uses.
        ASSERT_NE(v, nullptr);
        f->Controles().PageControl->setCurrentWidget(v->NoResumo ? f->Controles().TabResumoTecnico
                                                                 : f->Controles().TabPagina);
        PorDentro(*f).DefineEditorAtual(v->NoResumo ? f->PaginaResumoTecnico().Controles().WPResumoTecnico
                                                    : f->PaginaPapel().Controles().WPCabecalho);
        QString titulo;
        // Taking a plain QDialog, the script fits open and save dialogs alike; it notes the title
        // and rejects, so no file is read or written. titulo is captured by reference and lives
        // for one round, and the next round replaces the script before running its command.
        g.Roteiros = {[&titulo](QDialog& d) {
            titulo = d.windowTitle();
            d.reject();
        }};
        // Messages and document name are wiped for each row, or visto could pick up a trace of the
        // one before.
        g.Mensagens.clear();
        impressora.setDocName({});
        if (k.Alvo == tComandosDeModelo::tAlvo::EditorAtual) {
            QMenu* menu = v->NoResumo ? c.PopupMenuResTec : c.PopupMenuCabecRodape;
            ASSERT_TRUE(menu->actions().contains(acao));
            acao->trigger();
        } else {
            QToolButton* botao = nullptr;
            // The button is recognised by the action it carries, so its own name does not matter.
            for (QToolButton* b : f->Controles().NotebookConfRef->findChildren<QToolButton*>())
                if (b->defaultAction() == acao) botao = b;
            ASSERT_NE(botao, nullptr);
            ASSERT_TRUE(botao->isVisible());
            QTest::mouseClick(botao, Qt::LeftButton);
        }
        // The traces are tried in order: document name, dialog title, first message. For
        // ActLerCabecalho the document name is empty, so the noted title counts; for ActLimpar no
        // dialog opens and the question is taken.
        const QString visto = !impressora.docName().isEmpty() ? impressora.docName()
                              : !titulo.isEmpty()             ? titulo
                              : g.Mensagens.isEmpty()         ? QString()
                                                              : g.Mensagens.first().TextoSimples;
        // Compares the beginning alone, as the questions go on after the part listed.
        EXPECT_TRUE(visto.startsWith(QString::fromUtf8(v->Visto))) << visto.toStdString();
    }
    EXPECT_EQ(nomes.size(), std::size(vistos));
    f->hide();
}

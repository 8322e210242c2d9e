/*
 * Checks the dialog that configures, prints or exports one report item, first by itself and then
 * through the report form that also rewrites an open report. A test gets its own temporary folder,
 * in-memory ini files, form and dialog, so what one leaves in the items or the ini is not seen by
 * the next. For a modal window, a script is queued on a recorder before the call that opens it;
 * the script changes the working copy or presses controls, and the test then reads the result
 * code, the items, the ini keys and the document. Other checks reach the dialog's inner methods
 * directly through PorDentro. The second fixture adds a document with two items already written,
 * to tell a report rewritten in place from one left alone.
 */
#include "base/core/OpcoesRelatorio.h"
#include "base/core/QvBase.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/richtext/ui/EditorRico.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/Edits.h"
#include "base/ui/ZunoDialogs.h"
#include "regression/core/ModalidadeDoOrvan.h"
#include "spreadsheet/ui/QvDialogArquivos.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/ui/JanelasDoRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/tests/ui/PorDentroDoDialogoDoItem.h"
#include "report/tests/ui/PorDentroDoFormDoRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/QVConfiguraRelatorioItens.h"
#include "report/ui/QVConfiguraRelatorioOpcoes.h"
#include "report/tests/ui/JanelaPrincipalDeTeste.h"
#include "report/ui/Qv_Laudo.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "report_items/core/ItemFormacaoValor.h"
#include "report_items/core/ItemModeloRegressao.h"
#include "report_items/core/ItemTabela.h"
#include "report_items/core/EditorLaudo.h"
#include "tests/tools/LigacoesDosItens.h"
#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QApplication>
#include <QFileDialog>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextDocument>
#include <functional>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The model and value-formation items counting their rewrites instead of writing.
class ModeloContado : public TIL_Modelo {
public:
    using TIL_Modelo::TIL_Modelo;
    // Nothing reaches the document, so its text and markers stay put between calls and the count
    // alone tells how often a rewrite was asked for.
    void Escreve() override { ++Escritas; }
    int Escritas = 0;
};
class FormacaoContada : public TIL_FormacaoValores {
public:
    using TIL_FormacaoValores::TIL_FormacaoValores;
    void Escreve() override { ++Escritas; }
    int Escritas = 0;
};

// A text item whose content cannot be written.
class ItemQueFalha : public tItemTexto {
public:
    explicit ItemQueFalha(tContextoDosItens& Contexto)
        : tItemTexto(Contexto, QStringLiteral("Item que falha"), 1, CategoriaTexto, ModosID) {
        Artigo = "o";
    }
    // The inherited content and a fragment of text go into the editor before the throw. A failure
    // at the very start would leave nothing behind, and the test could not tell whether the dialog
    // clears what was half written before it shows its notice.
    void EscreveConteudo(int Argumento) override {
        tItemTexto::EscreveConteudo(Argumento);
        Editor->Escreve(QStringLiteral("meio escrito"));
        throw std::runtime_error("sem modelo");
    }
};

// Builds the form over a context made of the fixture's own members and borrows the dialog that the
// form owns. Tests change estado, modalidade and avaliando directly and expect the dialog to
// follow, because the context was built over those same objects.
class DialogoDoItem : public ::testing::Test {
protected:
    // The main window the program gives the report configuration; its plain answers unless a test sets its own.
    IJanelaPrincipalDoRelatorio janelaPrincipal;
    // The program's property under appraisal, which the value-formation page edits.
    tAvaliando avaliando;
    // The order matters. The global ini pointers are saved and redirected before the form exists,
    // so that LeOpcoes and later writes use the test's files. The items' context is linked before
    // the form that is built on it, and the item list is filled before tests look items up by
    // type.
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        antes = {IniPrincipal, IniRelatorio};
        DefinePastaDoPrograma(pasta.path());
        DefinePastaDeConfiguracaoDoUsuario(pasta.path());
        principal = std::make_unique<TMemIniFile>(pasta.filePath(QStringLiteral("OrvanVizi.cnf")));
        relatorio = std::make_unique<TMemIniFile>(pasta.filePath(QStringLiteral("Relatorio Orvan.CNO")));
        IniPrincipal = principal.get();
        IniRelatorio = relatorio.get();
        // Mode 0 is the one whose ini sections end in "I", as in "LDTA~I" and "OpcoesRelatorioI".
        // Tests that read those sections depend on this start value; the ones that need the other
        // mode set it to 1 themselves.
        modalidade.Modalidade = 0;
        estado.RelatorioEditavel = true;
        LigaContextoDosItensDeTeste(itens);
        form = std::make_unique<TFormConfiguraRelatorio>(itens);
        form->DefineJanelaPrincipal(&janelaPrincipal);
        form->LeOpcoes();
        form->ListaDeItens().MontaGridItens(0, false, false);
        // A borrowed pointer: the dialog belongs to the form and dies with it. TearDown therefore
        // finishes everything that touches the dialog before it resets the form.
        dialogo = &PorDentro(*form).Janelas().DialogoDoItem();
        segueForm = dialogo->TrocaFormDoRelatorio(form.get());
        // What the main window tells the dialog: a sheet and a report not yet saved, unless a test names them.
        estado.NomeDoArquivoAtual = QString();
        semLaudo = dialogo->DefineNomeDoLaudoAtual([] { return QString(); });
    }
    // Works from the outside in: open popups, pending events, the item copy, the swapped values,
    // the form, and last the globals. Moving the form's destruction earlier would leave the steps
    // that use the dialog with a dead pointer.
    void TearDown() override {
        // A drop-down or menu left open would take the next test's mouse and wheel events.
        while (QWidget* aberto = QApplication::activePopupWidget()) aberto->close();
        // The dialog shown by a script leaves window events behind; they land here, not in the next test.
        QApplication::processEvents();
        // The dialog goes with the form: it keeps no copy of an item made on the test's context until then.
        dialogo->DescartaItemCopia();
        // Both swaps put a value back into the dialog, so they are undone while it still exists.
        // Undone after the reset below, they would write into a destroyed object.
        segueForm.Restaura();
        semLaudo.Restaura();
        form.reset();
        // The globals return to their earlier values once the form is gone but while the test's
        // ini objects are still alive, since those are members and die after TearDown. No global
        // is left pointing at a destroyed ini file in between.
        IniPrincipal = antes.principal;
        IniRelatorio = antes.relatorio;
        estado.RelatorioEditavel = true;
        DefinePastaDoPrograma({});
        DefinePastaDeConfiguracaoDoUsuario({});
    }

    // Plain pointers in the order of the form's list. The form keeps ownership, so the result is
    // good only while the form and its items live; tests ask for it again at each use instead of
    // storing it.
    std::vector<tItemLaudo*> lista() const {
        std::vector<tItemLaudo*> r;
        for (const auto& i : form->Dados().ListaDeItens()) r.push_back(i.get());
        return r;
    }
    // Opens the item of the kind for configuration; the script runs on the shown dialog.
    int configura(int Tipo, std::function<void(TFConfiguraItemRelatorio&)> Roteiro, bool NaoVisivel = false) {
        // The recorder has to exist, with its script queued, before the dialog opens, because the
        // call below does not return until the dialog closes. The script must therefore end in a
        // button that closes it. The result is the dialog's code: mrCancel, or the number of the
        // apply that was chosen.
        TGravadorJanelas gravador;
        gravador.Roteiros << RoteiroDe<TFConfiguraItemRelatorio>(std::move(Roteiro));
        const int r =
            ConfiguraCaracteristicasDoItem(*dialogo, form->ListaDeItens().LocalizaItem(Tipo), 0, lista(), NaoVisivel);
        // A script is taken off the queue when its window opens. Without this check, a call that
        // returned early would skip the expectations inside the script and the test could pass
        // having checked nothing.
        EXPECT_TRUE(gravador.Roteiros.isEmpty()) << "the dialog was not opened";
        return r;
    }
    // The default "<nada>" tells a key that was not written from one written empty, and tests use
    // it to show that an apply left an item's section alone. The read goes to the in-memory file,
    // so nothing has to be saved to disk first.
    QString ini(const QString& Secao, const QString& Chave) const {
        return relatorio->ReadString(Secao, Chave, QStringLiteral("<nada>"));
    }
    // The size of the characters where Texto starts in the document's body.
    static double tamanhoEm(const DocumentoRico& Documento, const QString& Texto) {
        // A cursor without selection reports the format of the character before it, so the
        // position is one past the start: text found at 5 is read from position 6, which describes
        // character 5. Reading at 5 would give the size of whatever precedes the text. Text not
        // found gives -1, which matches no real size.
        const QTextCursor c = Documento.corpo()->find(Texto);
        if (c.isNull()) return -1;
        QTextCursor d(Documento.corpo());
        d.setPosition(c.selectionStart() + 1);
        return d.charFormat().fontPointSize();
    }

    // Members are built in the order written and destroyed in reverse. The folder comes before the
    // ini files placed in it, and the state, mode and sheet come before the context that is
    // initialised from them, with the form after the context. Keep that order when adding members.
    QTemporaryDir pasta;
    struct {
        TCustomIniFile* principal;
        TCustomIniFile* relatorio;
    } antes{};
    std::unique_ptr<TMemIniFile> principal, relatorio;
    // The program's mode and sanitation choices, as the items' context gives them.
    tModalidadeDoOrvan modoDoPrograma;
    tObjModalidadeEstatistica& modalidade = modoDoPrograma.ModalidadeEstatistica;
    tEstadoDoOrvan estado;
    // The window's state at start: no main window runs.
    tEstadoDaJanelaDoOrvan estadoDaJanela;
    TGridOrvanDados planilha;
    tContextoDosItens itens{estado, avaliando, modoDoPrograma, estadoDaJanela, planilha};
    std::unique_ptr<TFormConfiguraRelatorio> form;
    TFConfiguraItemRelatorio* dialogo = nullptr;
    TTrocaNoObjeto<TFormConfiguraRelatorio*> segueForm;
    TTrocaNoObjeto<std::function<QString()>> semLaudo;
};

// Maps item types to the options page the dialog shows for them. Types 1 to 38 in the table have
// pages of their own, while 39, 41, 62 and even 0 all land on the chart page, which is thus also
// the answer for a type outside that range.
TEST_F(DialogoDoItem, PaginaDeOpcoesDeCadaTipo) {
    const struct {
        int tipo;
        const char* pagina;
    } casos[] = {{1, "TIL_InfoUsuario"},
                 {10, "TIL_TabValorEst"},
                 {12, "TIL_EquacaoValHomog"},
                 {35, "TIL_ExtrapolacoesFatores"},
                 {38, "TIL_Avaliando_x_Amostra"},
                 {39, "TIL_Graficos"},
                 {41, "TIL_Graficos"},
                 {62, "TIL_Graficos"},
                 {0, "TIL_Graficos"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        // An invalid but non-null address that is only compared, not followed. For types outside 1
        // to 38 the method has to store nullptr itself; starting from nullptr would let the check
        // pass even if it never touched the argument.
        QWidget* painel = reinterpret_cast<QWidget*>(1);
        const int i = PorDentro(*dialogo).PaginaDoTipo(c.tipo, &painel);
        ASSERT_GE(i, 0);
        EXPECT_EQ(dialogo->Controles().NBItens->widget(i)->objectName(), QLatin1String(c.pagina));
        if (c.tipo < 1 || c.tipo > 38) {
            EXPECT_EQ(painel, nullptr);
        }
    }
}

// Printing or exporting reuses the configuration dialog with its apply buttons hidden and the
// title group cut to 50 pixels in height. The script leaves through the cancel action, as there is
// nothing to apply.
TEST_F(DialogoDoItem, ImprimirOuExportarMostraSoImprimirEExportar) {
    TGravadorJanelas gravador;
    tItemLaudo* modelo = form->ListaDeItens().LocalizaItem(11);
    ASSERT_NE(modelo, nullptr);
    modelo->TituloNumerado = true;
    gravador.Roteiros << RoteiroDe<TFConfiguraItemRelatorio>([&](TFConfiguraItemRelatorio& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral(" Imprimir ou exportar item \"Modelo da regressão\""));
        for (QPushButton* b : {d.Controles().BtnAplicaraoItem, d.Controles().BtnAplicarATodos,
                               d.Controles().BtnAplicarTodosTexto, d.Controles().BtnAplicaTodosTabela,
                               d.Controles().BtnAplicaTodosGrafico, d.Controles().BtnAplicarAEsteGraficoDoItem})
            EXPECT_FALSE(b->isVisibleTo(&d)) << b->objectName().toStdString();
        EXPECT_TRUE(d.Controles().BtnImprimirItem->isVisibleTo(&d));
        EXPECT_TRUE(d.Controles().BtnExportarItem->isVisibleTo(&d));
        EXPECT_EQ(d.Controles().GBPropTitulo->height(), 50);
        d.Controles().ActCancelar->trigger();
    });
    ImprimeOuExportaItem(*dialogo, modelo, 0);
    EXPECT_EQ(gravador.Roteiros.size(), 0);
    // The same dialog object serves later openings, so the title group must be back at its full 90
    // pixels and the working copy gone. Otherwise the next configuration would open with the
    // cut-down layout.
    EXPECT_EQ(dialogo->Controles().GBPropTitulo->height(), 90);
    EXPECT_EQ(dialogo->Copia(), nullptr);
}

TEST_F(DialogoDoItem, BotoesDeAplicarDeCadaFamilia) {
    // Which apply buttons each family shows: text, the technical summary, table.
    const struct {
        int tipo;
        bool item, todos, texto, tabela, grafico, cores;
        // A null title means the case does not check the group's caption. The other flags are the
        // expected visibility of each button, in the order of the checks below.
        const char* titulo;
    } casos[] = {
        {1, true, true, true, false, false, true, "  Características gerais das Informações do usuário  "},
        {2, true, false, false, false, false, false, nullptr},
        {7, true, true, false, true, false, true, nullptr},
        {11, true, true, true, false, false, true, nullptr},
        {33, true, true, false, true, false, true, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        const tItemLaudo* item = form->ListaDeItens().LocalizaItem(c.tipo);
        ASSERT_NE(item, nullptr);
        // The script runs inside this call, so it can capture the case and the item by reference.
        // isVisibleTo asks whether a button would show if the dialog were visible, which separates
        // a hidden button from one that is merely on a page not in front.
        const int r = configura(c.tipo, [&](TFConfiguraItemRelatorio& d) {
            EXPECT_EQ(d.windowTitle(),
                      QStringLiteral(" Configurar características do item \"") + item->TituloPadraoI + "\"");
            EXPECT_EQ(d.Controles().BtnAplicaraoItem->isVisibleTo(&d), c.item);
            EXPECT_EQ(d.Controles().BtnAplicarATodos->isVisibleTo(&d), c.todos);
            EXPECT_EQ(d.Controles().BtnAplicarTodosTexto->isVisibleTo(&d), c.texto);
            EXPECT_EQ(d.Controles().BtnAplicaTodosTabela->isVisibleTo(&d), c.tabela);
            EXPECT_EQ(d.Controles().BtnAplicaTodosGrafico->isVisibleTo(&d), c.grafico);
            EXPECT_FALSE(d.Controles().BtnAplicarAEsteGraficoDoItem->isVisibleTo(&d));
            EXPECT_EQ(d.Controles().BtnCarregaCoreseAlinhamentosPadrao->isVisibleTo(&d), c.cores);
            EXPECT_TRUE(d.Controles().BtnImprimirItem->isVisibleTo(&d));
            EXPECT_EQ(d.Controles().BtnCancelar->text(), QStringLiteral("Cancelar"));
            if (c.titulo) {
                EXPECT_EQ(d.Controles().GBPropTitulo->title(), QString::fromUtf8(c.titulo));
            }
            // The bar runs from the right: Cancel, then "all items", then the family's button.
            EXPECT_LT(d.Controles().BtnAplicarATodos->x(), d.Controles().BtnCancelar->x());
            EXPECT_NE(d.Copia(), nullptr);
            // The dialog edits a copy, and the original changes only when an apply button is
            // pressed. If both were the same object, Cancel would have nothing to fall back on.
            EXPECT_NE(d.Copia(), d.Original());
            d.Controles().BtnCancelar->click();
        });
        EXPECT_EQ(r, mrCancel);
    }
    EXPECT_EQ(dialogo->Copia(), nullptr);
}

// The two openings must run in this order on the same dialog. Printing turns numbering off in the
// copy and in the check box; the configuration that follows has to read the item again and bring
// back the tick, the apply buttons and the 90-pixel title group.
TEST_F(DialogoDoItem, ConfigurarDepoisDeImprimirMostraANumeracaoDoItem) {
    tItemLaudo* info = form->ListaDeItens().LocalizaItem(1);
    info->TituloNumerado = true;
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFConfiguraItemRelatorio>([](TFConfiguraItemRelatorio& d) {
        EXPECT_FALSE(d.Controles().CBNumerarTitulosItens->isChecked()) << "a printed item carries no number";
        EXPECT_FALSE(d.Copia()->TituloNumerado);
        d.Controles().BtnCancelar->click();
    });
    ImprimeOuExportaItem(*dialogo, info, 0);
    EXPECT_TRUE(info->TituloNumerado) << "printing never changes the item";
    configura(1, [](TFConfiguraItemRelatorio& d) {
        EXPECT_TRUE(d.Controles().CBNumerarTitulosItens->isChecked());
        EXPECT_FALSE(PorDentro(d).SoImprimeOuExporta());
        EXPECT_TRUE(d.Controles().BtnAplicaraoItem->isVisibleTo(&d));
        EXPECT_EQ(d.Controles().GBPropTitulo->height(), 90);
        d.Controles().BtnCancelar->click();
    });
    // Out of view, the report cannot take a printed or exported item from here.
    configura(
        1,
        [](TFConfiguraItemRelatorio& d) {
            EXPECT_FALSE(d.Controles().BtnImprimirItem->isVisibleTo(&d));
            EXPECT_FALSE(d.Controles().BtnExportarItem->isVisibleTo(&d));
            d.Controles().BtnCancelar->click();
        },
        true);
}

TEST_F(DialogoDoItem, AplicarAoItemGravaOItemEANumeracaoDeTodos) {
    // Only numbering is marked as shared by all items. Applying to one item must then spread its
    // numbering to the rest, while the title font and the alignment stay its own.
    form->PaginaOpcoesGerais().Controles().CBNumeracaoIgualATodos->setChecked(true);
    form->PaginaOpcoesGerais().Controles().CBAtributosIgualATodos->setChecked(false);
    form->PaginaOpcoesGerais().Controles().CBAlinhamentoIgualATodos->setChecked(false);
    // All items start numbered, so a false found afterwards can only have come from the apply and
    // not from a default.
    for (tItemLaudo* i : lista()) i->TituloNumerado = true;
    tItemLaudo* info = form->ListaDeItens().LocalizaItem(1);
    const int r = configura(1, [](TFConfiguraItemRelatorio& d) {
        d.Copia()->FormatoDoCorpo.Tamanho = 15;
        d.Copia()->FormatoTitulo.Tamanho = 21;
        d.Copia()->TituloNumerado = false;
        d.Copia()->DefineTitulo(QStringLiteral("Dados do avaliador"));
        EXPECT_EQ(d.Original()->FormatoDoCorpo.Tamanho, 10) << "the item waits for the apply";
        d.Controles().BtnAplicaraoItem->click();
    });
    // The result code names the scope of the apply: 21 for the one item, 23 for its family (tables
    // or texts) and 27 for every item. Cancel gives mrCancel, and so do printing and exporting.
    EXPECT_EQ(r, 21);
    EXPECT_EQ(info->FormatoDoCorpo.Tamanho, 15);
    EXPECT_EQ(info->TituloI, QStringLiteral("Dados do avaliador"));
    EXPECT_EQ(ini(QStringLiteral("LDTA~I"), QStringLiteral("XCCTZ")), QStringLiteral("15"));
    EXPECT_EQ(ini(QStringLiteral("LDTA~I"), QStringLiteral("XTPI")), QStringLiteral("Dados do avaliador"));
    for (tItemLaudo* i : lista()) {
        SCOPED_TRACE(i->Tipo);
        EXPECT_FALSE(i->TituloNumerado);
        // Sections are the item's code plus the mode letter. The numbering key is in every item's
        // section, since numbering is shared. The title font key is missing from the others, which
        // shows that only the shared option was written to them and not the whole title format.
        EXPECT_EQ(ini(i->Codigo + "I", QStringLiteral("XTNN")), QStringLiteral("0"));
        if (i != info) {
            EXPECT_EQ(ini(i->Codigo + "I", QStringLiteral("XTFN")), QStringLiteral("<nada>"));
            EXPECT_NE(i->FormatoTitulo.Tamanho, 21);
        }
    }
}

// Items 11 and 33 share one number format, so applying either must update the other in memory and
// in the ini. The table runs both directions and names the section of the item that was not
// configured, where the format has to turn up.
TEST_F(DialogoDoItem, ModeloEFormacaoDosValoresGuardamUmSoFormatoDeNumero) {
    // Whichever of the two is configured, the other takes the equation's number format and writes it.
    const struct {
        int configurado, outro;
        const char* secao;
    } casos[] = {{11, 33, "LFMV~I"}, {33, 11, "LMOD~I"}};
    // Starts at 6 and goes up after each round, so the second direction looks for 7. With a fixed
    // number, the value left in both items by the first round would satisfy the second even if
    // nothing were copied.
    int decimais = 6;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.configurado);
        const int r = configura(c.configurado, [&](TFConfiguraItemRelatorio& d) {
            // The two classes each declare their own number-format fields, so the copy is tested
            // for one and then for the other before it is changed.
            if (auto* m = dynamic_cast<TIL_Modelo*>(d.Copia())) {
                m->NumeroDeDecimais = decimais;
                m->PontosDeMilhar = false;
            } else if (auto* f = dynamic_cast<TIL_FormacaoValores*>(d.Copia())) {
                f->NumeroDeDecimais = decimais;
                f->PontosDeMilhar = false;
            }
            d.Controles().BtnAplicaraoItem->click();
        });
        EXPECT_EQ(r, 21);
        const tItemLaudo* outro = form->ListaDeItens().LocalizaItem(c.outro);
        const auto* m = dynamic_cast<const TIL_Modelo*>(outro);
        const auto* f = dynamic_cast<const TIL_FormacaoValores*>(outro);
        ASSERT_TRUE(m || f);
        EXPECT_EQ(m ? m->NumeroDeDecimais : f->NumeroDeDecimais, decimais);
        EXPECT_FALSE(m ? m->PontosDeMilhar : f->PontosDeMilhar);
        EXPECT_EQ(ini(QLatin1String(c.secao), QStringLiteral("MDND")), QString::number(decimais));
        ++decimais;
    }
}

// Cancel has two things to undo. The item is covered by the working copy, but the property under
// appraisal is edited directly in the program's object and has to be restored from the description
// saved in the copy.
TEST_F(DialogoDoItem, CancelarNaoMudaNadaEDevolveOAvaliando) {
    avaliando.DescricaoDoAvaliando.UnidadeDaDependente = QStringLiteral("R$/m²");
    tItemLaudo* formacao = form->ListaDeItens().LocalizaItem(33);
    const int tamanho = formacao->FormatoDoCorpo.Tamanho;
    const int r = configura(33, [this, tamanho](TFConfiguraItemRelatorio& d) {
        auto* copia = dynamic_cast<TIL_FormacaoValores*>(d.Copia());
        ASSERT_NE(copia, nullptr);
        // As the value-formation page does before it lets the user edit the property under appraisal.
        copia->IdentificacaoSalva = std::make_unique<tDescricaoDoAvaliando>(avaliando.DescricaoDoAvaliando);
        // The unit was saved as "R$/m²" and is now "R$" in the live object. Without the restore on
        // Cancel, the shared object would keep "R$" although the user gave the change up.
        avaliando.DescricaoDoAvaliando.UnidadeDaDependente = QStringLiteral("R$");
        copia->FormatoDoCorpo.Tamanho = tamanho + 5;
        d.Controles().BtnCancelar->click();
    });
    EXPECT_EQ(r, mrCancel);
    EXPECT_EQ(avaliando.DescricaoDoAvaliando.UnidadeDaDependente, QStringLiteral("R$/m²"));
    EXPECT_EQ(formacao->FormatoDoCorpo.Tamanho, tamanho);
    // Not one section was created, so Cancel wrote neither this item nor its associated item nor
    // any other setting.
    EXPECT_TRUE(relatorio->ReadSections().isEmpty());
}

TEST_F(DialogoDoItem, AplicarAsTabelasMantemOsTitulosDeCadaUma) {
    tItemLaudo* anova = form->ListaDeItens().LocalizaItem(14);
    anova->DefineTitulo(QStringLiteral("Variância"));
    // The size of item 1 serves as the expected size for every item that is not a table, which
    // relies on those items starting with the same body size. If one gets a different default, the
    // loop below has to compare each with its own earlier size.
    const int corpoDoTexto = form->ListaDeItens().LocalizaItem(1)->FormatoDoCorpo.Tamanho;
    const int r = configura(7, [](TFConfiguraItemRelatorio& d) {
        d.Copia()->FormatoDoCorpo.Tamanho = 13;
        dynamic_cast<tItemTabela&>(*d.Copia()).FormatoCelulaCabecalho.Tamanho = 7;
        d.Controles().BtnAplicaTodosTabela->click();
    });
    EXPECT_EQ(r, 23);
    for (tItemLaudo* i : lista()) {
        SCOPED_TRACE(i->Tipo);
        // The class decides who belongs to the family: tables take both the body size 13 and the
        // header cell size 7 and write them to their own sections, and the rest keep the size they
        // had.
        if (auto* t = dynamic_cast<tItemTabela*>(i)) {
            EXPECT_EQ(t->FormatoDoCorpo.Tamanho, 13);
            EXPECT_EQ(t->FormatoCelulaCabecalho.Tamanho, 7);
            EXPECT_EQ(ini(i->Codigo + "I", QStringLiteral("XCCTZ")), QStringLiteral("13"));
        } else {
            EXPECT_EQ(i->FormatoDoCorpo.Tamanho, corpoDoTexto);
        }
    }
    // The formats come from item 7 but the title must not. The table's own title stays as the user
    // named it, and its default title is untouched as well.
    EXPECT_EQ(anova->TituloI, QStringLiteral("Variância"));
    EXPECT_EQ(anova->TituloPadraoI, QStringLiteral("Análise da variância (tabela ANOVA)"));
}

TEST_F(DialogoDoItem, AplicarATodosOsItensMantemOsTitulos) {
    tItemLaudo* modelo = form->ListaDeItens().LocalizaItem(11);
    modelo->DefineTitulo(QStringLiteral("O modelo"));
    const int r = configura(7, [](TFConfiguraItemRelatorio& d) {
        d.Copia()->FormatoDoCorpo.Tamanho = 12;
        d.Copia()->FormatoComentarios.Tamanho = 8;
        // The apply runs to its end inside the click, so the progress state and the status bar can
        // be checked on the next lines, still within the script. Both must be clear by then, or a
        // finished apply would go on showing progress.
        d.Controles().BtnAplicarATodos->click();
        EXPECT_FALSE(PorDentro(d).MostraProgressoDaAplicacao()) << "the status bar gets its panel back";
        EXPECT_TRUE(d.Controles().StatusBar->TextoDoPainel(0).isEmpty());
    });
    EXPECT_EQ(r, 27);
    for (tItemLaudo* i : lista()) {
        SCOPED_TRACE(i->Tipo);
        EXPECT_EQ(i->FormatoDoCorpo.Tamanho, 12);
        EXPECT_EQ(i->FormatoComentarios.Tamanho, 8);
    }
    EXPECT_EQ(modelo->TituloI, QStringLiteral("O modelo"));
    EXPECT_EQ(ini(QStringLiteral("LMOD~I"), QStringLiteral("XTPI")), QStringLiteral("O modelo"));
}

TEST_F(DialogoDoItem, ContagemENomeDaFamilia) {
    // The counts run over the list given to the dialog. An opening supplies it, but here the
    // dialog is not opened, so the test hands it over first.
    PorDentro(*dialogo).DefineListaItens(lista());
    const tItemLaudo* tabela = form->ListaDeItens().LocalizaItem(7);
    const tItemLaudo* texto = form->ListaDeItens().LocalizaItem(1);
    // Only the items the inferential mode offers count (the value to appraise's description is descriptive).
    int tabelas = 0, graficos = 0, noModo = 0;
    for (const tItemLaudo* i : lista()) {
        // Modos is a set of bits, so an item offered in both modes passes too. What is left splits
        // into tables, charts and texts: with 20 items offered, 8 of them tables and 5 charts, the
        // text family must count 20 - 8 - 5 = 7.
        if (!(i->Modos & ModosI)) continue;
        ++noModo;
        tabelas += dynamic_cast<const tItemTabela*>(i) ? 1 : 0;
        graficos += i->Categoria >= CategoriaGrafico ? 1 : 0;
    }
    EXPECT_EQ(PorDentro(*dialogo).ContaItensDaFamilia(tabela), tabelas);
    EXPECT_EQ(PorDentro(*dialogo).ContaItensDaFamilia(texto), noModo - tabelas - graficos);
    EXPECT_EQ(PorDentro(*dialogo).ContaItensDoModo(tabela), noModo);
    QString nome;
    tPorDentro<TChaveDosTestes, TFConfiguraItemRelatorio>::NomeDaFamilia(tabela, nome);
    EXPECT_EQ(nome, QStringLiteral("tabela"));
    tPorDentro<TChaveDosTestes, TFConfiguraItemRelatorio>::NomeDaFamilia(texto, nome);
    EXPECT_EQ(nome, QStringLiteral("texto"));
    // The name still holds "texto" from the call before, so an empty result shows that a null item
    // clears the argument instead of leaving it as it was.
    tPorDentro<TChaveDosTestes, TFConfiguraItemRelatorio>::NomeDaFamilia(nullptr, nome);
    EXPECT_TRUE(nome.isEmpty());
}

// When an item throws while being written, the preview shows a red notice instead, with advice
// that depends on the mode: mode 0 suggests that no model is selected, mode 1 that a value of the
// variable to appraise is invalid.
TEST_F(DialogoDoItem, ItemQueNaoSeEscreveMostraOAvisoDoModo) {
    const struct {
        uint8_t modo;
        const char* conselho;
    } casos[] = {{0, "É possível que não exista um modelo selecionado"},
                 {1, "É possível que algum valor da variável a avaliar seja inválido."}};
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.modo));
        // The dialog takes the failing item as its working copy without an opening, so the mode
        // and the loading flag, which are set on the next lines, have to be given by hand before
        // the rewrite is asked for.
        PorDentro(*dialogo).DefineCopia(NovoItem<ItemQueFalha>(itens));
        dialogo->Copia()->Modo = c.modo;
        PorDentro(*dialogo).DefineCarregando(false);
        // The result is true even though the content threw: the exception is caught inside and
        // turned into the notice. It must not reach the caller, since the user still needs the
        // dialog to change the settings that led to it.
        EXPECT_TRUE(dialogo->ReescreveExemplo());
        const DocumentoRico& doc = *dialogo->Controles().WPExemplo->documento();
        const QString texto = doc.corpo()->toPlainText();
        EXPECT_TRUE(texto.contains(QStringLiteral("Não foi possível escrever o item \"Item que falha\".")))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.conselho))) << texto.toStdString();
        // Only the notice remains in the preview. Text written before the throw would otherwise
        // look like a valid part of the item.
        EXPECT_FALSE(texto.contains(QStringLiteral("meio escrito")));
        QTextCursor cursor = doc.corpo()->find(QStringLiteral("Não foi"));
        ASSERT_FALSE(cursor.isNull());
        EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(255, 0, 0));
        EXPECT_TRUE(dialogo->Controles().PanelPropriedadesItem->isEnabled());
        // The item is detached from its editor after a failure just as after a success, so it
        // holds no pointer to an editor that is no longer in use.
        EXPECT_EQ(dialogo->Copia()->Editor, nullptr);
    }
    dialogo->DescartaItemCopia();
}

TEST_F(DialogoDoItem, ExemploComCabecalhoERodapeDoRelatorio) {
    form->Cfg().CabecalhoERodape.cabecalho()->setPlainText(QStringLiteral("Cabeçalho da firma"));
    form->Cfg().CabecalhoERodape.rodape()->setPlainText(QStringLiteral("Rodapé da firma"));
    configura(1, [](TFConfiguraItemRelatorio& d) {
        const DocumentoRico& doc = *d.Controles().WPExemplo->documento();
        EXPECT_TRUE(doc.corpo()->toPlainText().contains(QStringLiteral("Sistema Orvan Vivo")));
        // Both boxes are put in a known state, so each mouse click that follows has a known
        // direction. The clicks are real ones, to go through the same handling as the user's, and
        // after each the matching part of the preview must appear or empty by itself.
        d.Controles().CBIncluirCabecalho->setChecked(false);
        d.Controles().CBIncluirRodape->setChecked(false);
        QTest::mouseClick(d.Controles().CBIncluirCabecalho, Qt::LeftButton);
        ASSERT_TRUE(d.Controles().CBIncluirCabecalho->isChecked());
        EXPECT_EQ(doc.cabecalho()->toPlainText(), QStringLiteral("Cabeçalho da firma"));
        EXPECT_TRUE(doc.rodape()->isEmpty());
        QTest::mouseClick(d.Controles().CBIncluirRodape, Qt::LeftButton);
        ASSERT_TRUE(d.Controles().CBIncluirRodape->isChecked());
        EXPECT_EQ(doc.rodape()->toPlainText(), QStringLiteral("Rodapé da firma"));
        QTest::mouseClick(d.Controles().CBIncluirCabecalho, Qt::LeftButton);
        ASSERT_FALSE(d.Controles().CBIncluirCabecalho->isChecked());
        EXPECT_TRUE(doc.cabecalho()->isEmpty());
        // A rewrite keeps what the boxes ask for.
        d.ReescreveExemplo();
        EXPECT_EQ(doc.rodape()->toPlainText(), QStringLiteral("Rodapé da firma"));
        d.Controles().CBIncluirRodape->setChecked(false);
        d.Controles().BtnCancelar->click();
    });
}

// Follows one zoom value through each way of changing it: from 100, Ctrl and the wheel give 104,
// the zoom-in action 109, the wheel back 105 and the zoom-out action 100. The wheel moves by 4 and
// the actions by 5, and each step depends on the one before.
TEST_F(DialogoDoItem, ZoomDoExemplo) {
    EditorRico* e = dialogo->Controles().WPExemplo;
    dialogo->Controles().ActZoom100->trigger();
    // The event goes to the viewport, as that is the widget inside the editor which receives wheel
    // turns. A delta of 120 is one notch of a common mouse wheel, so -360 is three notches in one
    // event.
    auto roda = [&](int Delta, Qt::KeyboardModifiers Teclas) {
        QWheelEvent w(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, Delta), Qt::NoButton, Teclas,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(e->viewport(), &w);
    };
    roda(120, Qt::ControlModifier);
    EXPECT_EQ(e->zoom(), 104);
    dialogo->Controles().ActMisZoom->trigger();
    EXPECT_EQ(e->zoom(), 109);
    EXPECT_EQ(dialogo->Controles().EditZoom->Valor(), 109);
    roda(-360, Qt::ControlModifier);
    EXPECT_EQ(e->zoom(), 105) << "four per turn, whatever the amount";
    roda(120, Qt::NoModifier);
    EXPECT_EQ(e->zoom(), 105) << "without Ctrl the wheel scrolls";
    dialogo->Controles().ActMenosZoom->trigger();
    EXPECT_EQ(e->zoom(), 100);
    // A zoom typed is taken when the edit is left.
    dialogo->show();
    QApplication::setActiveWindow(dialogo);
    TEditInteiro* zoom = dialogo->Controles().EditZoom;
    zoom->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(zoom->hasFocus());
    zoom->selectAll();
    QTest::keyClicks(zoom, QStringLiteral("75"));
    // Tab takes the focus away, and that alone must apply the 75 that was typed. This is why the
    // dialog had to be shown and made active first: without focus there would be no leaving the
    // field.
    QTest::keyClick(zoom, Qt::Key_Tab);
    ASSERT_FALSE(zoom->hasFocus());
    EXPECT_EQ(e->zoom(), 75);
    dialogo->hide();
    // Typed and taken with Enter.
    zoom->selectAll();
    QTest::keyClicks(zoom, QStringLiteral("9000"));
    QTest::keyClick(zoom, Qt::Key_Return);
    EXPECT_EQ(dialogo->Controles().EditZoom->Valor(), e->zoom()) << "the edit shows the zoom the editor took";
    // The test does not fix the editor's upper limit. It asks only that 9000 is not taken and, in
    // the line above, that the field was corrected to the zoom really in force.
    EXPECT_LT(e->zoom(), 9000);
    dialogo->Controles().ActZoom100->trigger();
    EXPECT_EQ(e->zoom(), 100);
    EXPECT_EQ(dialogo->Controles().Hruler->Zoom(), 100);

    // The page-width zoom follows the preview's width until a zoom is chosen by hand.
    configura(1, [](TFConfiguraItemRelatorio& d) {
        d.resize(1000, 700);
        // Resizing takes effect through events, and the preview gets its new width only when they
        // are processed. Read before that, the zoom would still belong to the old width.
        QApplication::processEvents();
        d.Controles().ActZoomLarguraPagina->trigger();
        const int largura = d.Controles().WPExemplo->zoom();
        EXPECT_EQ(d.Controles().EditZoom->Valor(), largura);
        d.resize(1400, 700);
        QApplication::processEvents();
        EXPECT_GT(d.Controles().WPExemplo->zoom(), largura);
        // Choosing a fixed zoom ends the following of the width: the resize to 1000 after it must
        // leave 100 unchanged, whereas the growth to 1400 before it raised the zoom.
        d.Controles().ActZoom100->trigger();
        d.resize(1000, 700);
        QApplication::processEvents();
        EXPECT_EQ(d.Controles().WPExemplo->zoom(), 100);
        d.Controles().BtnCancelar->click();
    });
}

// A stored position that would put the dialog out of reach is corrected. On a screen of 1920 by
// 1080, a left edge of 1820 becomes 0, a top of -50 becomes 0, and a top of 1280 becomes 1050,
// which keeps 30 pixels in view. A position that fits is left alone.
TEST_F(DialogoDoItem, GeometriaGuardadaVoltaParaATela) {
    const QSize tela = QGuiApplication::primaryScreen()->size();
    const struct {
        int esquerda, topo;
        int esperadaEsquerda, esperadoTopo;
    } casos[] = {
        {10, 20, 10, 20},
        {tela.width() - 100, 20, 0, 20},
        {10, -50, 10, 0},
        {10, tela.height() + 200, 10, tela.height() - 30},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esquerda);
        SCOPED_TRACE(c.topo);
        const QString s = QStringLiteral("OpcoesRelatorioI");
        relatorio->WriteInteger(s, QStringLiteral("CNIL"), c.esquerda);
        relatorio->WriteInteger(s, QStringLiteral("CNIT"), c.topo);
        relatorio->WriteInteger(s, QStringLiteral("CNIW"), 500);
        relatorio->WriteInteger(s, QStringLiteral("CNIH"), 400);
        // The geometry is read when a dialog is built, so each case writes its values first and
        // then makes a new dialog. The one in the fixture was built in SetUp, before these keys
        // existed.
        TFConfiguraItemRelatorio d;
        EXPECT_EQ(d.geometry().left(), c.esperadaEsquerda);
        EXPECT_EQ(d.geometry().top(), c.esperadoTopo);
        EXPECT_EQ(d.geometry().width(), 500);
    }
}

TEST_F(DialogoDoItem, ZoomECabecalhoGuardadosNoModo) {
    {
        // The inner block makes the first dialog die before the second is built, so the second can
        // know the zoom and the box only through the ini. With nothing stored yet, the start
        // values are zoom 100 and both boxes off.
        TFConfiguraItemRelatorio d;
        EXPECT_EQ(d.Controles().WPExemplo->zoom(), 100);
        EXPECT_FALSE(d.Controles().CBIncluirCabecalho->isChecked());
        EXPECT_FALSE(d.Controles().CBIncluirRodape->isChecked());
        d.Controles().EditZoom->selectAll();
        QTest::keyClicks(d.Controles().EditZoom, QStringLiteral("75"));
        QTest::keyClick(d.Controles().EditZoom, Qt::Key_Return);
        d.Controles().CBIncluirRodape->setChecked(true);
        d.GravaConfiguracoes();
    }
    EXPECT_EQ(ini(QStringLiteral("OpcoesRelatorioI"), QStringLiteral("CNIZ")), QStringLiteral("75"));
    EXPECT_EQ(ini(QStringLiteral("OpcoesRelatorioI"), QStringLiteral("CNIR")), QStringLiteral("1"));
    TFConfiguraItemRelatorio d;
    EXPECT_EQ(d.Controles().WPExemplo->zoom(), 75);
    EXPECT_TRUE(d.Controles().CBIncluirRodape->isChecked());
    // The other mode keeps its own.
    modalidade.Modalidade = 1;
    // Built on the test's context, whose mode is now 1, so it looks at that mode's settings.
    // Nothing was stored there, and the 75 saved for mode 0 must not leak into it.
    TFConfiguraItemRelatorio outro(nullptr, &itens);
    EXPECT_EQ(outro.Controles().WPExemplo->zoom(), 100);
}

// Runs through the eight combinations of the three shared title options. The names come in a fixed
// order, numbering, alignment, font; a single one takes the verb in the singular and two or three
// take the plural, so each sentence is compared whole.
TEST_F(DialogoDoItem, AvisoDosTitulosCompartilhados) {
    const struct {
        bool numeracao, alinhamento, fonte;
        const char* legenda;
    } casos[] = {
        {false, false, false, ""},
        {true, false, false, "A Numeração do título selecionada aqui será aplicada a todos os itens."},
        {false, true, false, "O Alinhamento do título selecionado aqui será aplicado a todos os itens."},
        {false, false, true, "A Fonte do título selecionada aqui será aplicada a todos os itens."},
        {true, true, false,
         "A Numeração e o Alinhamento do título selecionados aqui serão aplicados a todos os itens."},
        {true, false, true, "A Numeração e a Fonte do título selecionados aqui serão aplicados a todos os itens."},
        {false, true, true, "O Alinhamento e a Fonte do título selecionados aqui serão aplicados a todos os itens."},
        {true, true, true,
         "A Numeração, o Alinhamento e a Fonte do título selecionados aqui serão aplicados a todos os itens."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.legenda);
        form->PaginaOpcoesGerais().Controles().CBNumeracaoIgualATodos->setChecked(c.numeracao);
        form->PaginaOpcoesGerais().Controles().CBAlinhamentoIgualATodos->setChecked(c.alinhamento);
        form->PaginaOpcoesGerais().Controles().CBAtributosIgualATodos->setChecked(c.fonte);
        PorDentro(*dialogo).MontaAvisoTitulos();
        const QString legenda = QString::fromUtf8(c.legenda);
        EXPECT_EQ(dialogo->Controles().LConfiguracaoTitulos->text(), legenda);
        // The tooltip repeats the caption and adds how to change the behaviour. With nothing
        // shared the caption is empty, but the advice is still there, so the user can find the
        // double click that turns the sharing on.
        EXPECT_EQ(dialogo->Controles().LConfiguracaoTitulos->toolTip(),
                  "  " + legenda +
                      "  \r\n  Dê duplo clique para alterar a forma como a configuração dos títulos se "
                      "comporta.  ");
    }
}

TEST_F(DialogoDoItem, ExemploSoNavegaESoCopia) {
    configura(1, [](TFConfiguraItemRelatorio& d) {
        EditorRico* e = d.Controles().WPExemplo;
        const QString antes = e->documento()->corpo()->toPlainText();
        // textCursor returns a copy, so the move counts only once it is set back. At position 0,
        // Delete would have text ahead of it to remove, and the single step made later by the
        // Right key can be checked as exactly 1.
        QTextCursor c = e->textCursor();
        c.setPosition(0);
        e->setTextCursor(c);
        QTest::keyClicks(e, QStringLiteral("abc"));
        for (int k : {Qt::Key_Return, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Tab}) QTest::keyClick(e, Qt::Key(k));
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(e->documento()->corpo()->toPlainText(), antes);
        QTest::keyClick(e, Qt::Key_Right);
        EXPECT_EQ(e->textCursor().position(), 1);
        // Copy follows the popup: off with nothing selected, on once the whole item is. The popup opens with the
        // right button on the preview, as the window system delivers it.
        const auto abreMenu = [&d] {
            // The right click is sent to the window and not to the widget, so that Qt itself
            // produces the context-menu request. The centre of the preview is mapped to the screen
            // and then into the window's coordinates. An ASSERT in here leaves only the lambda,
            // not the test.
            QWidget* v = d.Controles().WPExemplo->viewport();
            QWindow* janela = d.windowHandle();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(janela));
            QTest::mouseClick(janela, Qt::RightButton, {}, janela->mapFromGlobal(v->mapToGlobal(v->rect().center())));
            ASSERT_TRUE(QTest::qWaitFor([&d] { return d.Controles().PopSelecionaLaudo->isVisible(); }, 2000));
            d.Controles().PopSelecionaLaudo->hide();
        };
        abreMenu();
        EXPECT_FALSE(d.Controles().Act8->isEnabled());
        d.Controles().ActSelecionaTudo->trigger();
        abreMenu();
        ASSERT_TRUE(d.Controles().Act8->isEnabled());
        // Emptied first, so that the text found afterwards can only come from the copy action and
        // not from something already on the clipboard.
        QApplication::clipboard()->clear();
        d.Controles().Act8->trigger();
        EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("Sistema Orvan Vivo")));
        d.Controles().BtnCancelar->click();
    });
}

// Printing uses the working copy, with its unsaved size, and then closes the dialog as a cancel.
// The item must keep its old size: printing is a way to try the settings out, not to accept them.
TEST_F(DialogoDoItem, ImprimirItemEmPdfFechaSemAplicar) {
    const QString pdf = pasta.filePath(QStringLiteral("item.pdf"));
    tItemLaudo* info = form->ListaDeItens().LocalizaItem(1);
    const int tamanho = info->FormatoDoCorpo.Tamanho;
    QString titulo;
    const int r = configura(1, [&](TFConfiguraItemRelatorio& d) {
        d.Copia()->FormatoDoCorpo.Tamanho = tamanho + 4;
        // The function receives the printer before the job starts. Here it notes the document
        // name, sends the output to a file and returns true for the printing to go ahead, so no
        // printer or print dialog is needed.
        PorDentro(d).DefinePreparaImpressora([&](QPrinter& p) {
            titulo = p.docName();
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });
        d.Controles().BtnImprimirItem->click();
        // The function holds references to locals of this test, while the dialog lives until
        // TearDown. It is removed as soon as the print is done, so that no later print can call it
        // with those locals gone.
        PorDentro(d).DefinePreparaImpressora(nullptr);
    });
    EXPECT_EQ(r, mrCancel);
    EXPECT_EQ(info->FormatoDoCorpo.Tamanho, tamanho) << "printing never applies the working copy";
    EXPECT_EQ(titulo, QStringLiteral("Orvan Vivo - Informações do usuário"));
    ASSERT_TRUE(QFile::exists(pdf));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The text of the file can be read only with this external tool. The checks that do not need
    // it, on the result, the item, the document name and the file itself, have already run by now,
    // so a machine without the tool still covers them.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext não instalado";
    QProcess p;
    p.start(pdftotext, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(texto.contains(QStringLiteral("Informações do usuário"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Sistema Orvan Vivo"))) << texto.toStdString();
}

// The file dialog leaves its name box alone while the box has the focus (so as not to undo typing), which it
// may have when an earlier test left the window active: the focus goes elsewhere first.
void escolhe(QFileDialog& Dialogo, const QString& Nome) {
    if (QWidget* f = Dialogo.focusWidget()) f->clearFocus();
    Dialogo.selectFile(Nome);
}

// Covers the proposed name and the saved file. The proposal joins the sheet's file name without
// folder and extension, the report's name and the item's title with " - ", replacing characters
// that are not fit for a file name: the colon in "Casas: Centro" becomes a space, giving two in a
// row, and the slash in "1/2" becomes "_".
TEST_F(DialogoDoItem, ExportarItemGravaDocEFecha) {
    estado.NomeDoArquivoAtual = QStringLiteral("/dados/Casas: Centro.Qv3");
    auto laudo = dialogo->DefineNomeDoLaudoAtual([] { return QStringLiteral("Laudo 1/2"); });
    const QString nome = pasta.filePath(QStringLiteral("item.rtf"));
    QString proposto;
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFConfiguraItemRelatorio>([&](TFConfiguraItemRelatorio& d) {
        // Queued from within the running script, just before the click that opens the file dialog.
        // The click does not return until that second dialog closes, so its script has to be in
        // place beforehand.
        gravador.Roteiros << RoteiroDe<TDialogAbrirArquivo>([&](TDialogAbrirArquivo& a) {
            proposto = QFileInfo(a.selectedFiles().value(0)).fileName();
            escolhe(a, nome);
            // QFileDialog declares accept as protected, but it is public in QDialog. The call
            // through the base class still runs the file dialog's own version, because the method
            // is virtual.
            static_cast<QDialog&>(a).accept();
        });
        d.Controles().BtnExportarItem->click();
    });
    EXPECT_EQ(ConfiguraCaracteristicasDoItem(*dialogo, form->ListaDeItens().LocalizaItem(1), 0, lista(), false),
              mrCancel);
    // This swap was laid over the one made in SetUp, so it is undone first and TearDown then
    // undoes the other. In the opposite order the dialog would end up with the value from the
    // middle.
    laudo.Restaura();
    EXPECT_EQ(proposto, QStringLiteral("Casas  Centro - Laudo 1_2 - Informações do usuário.doc"));
    QFile doc(pasta.filePath(QStringLiteral("item.doc")));
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly));
    // The user chose "item.rtf" but the file is saved as "item.doc": the extension is replaced,
    // not added, and the content is RTF all the same. The last check makes sure no second file was
    // left under the chosen name.
    EXPECT_TRUE(doc.readAll().startsWith("{\\rtf1"));
    EXPECT_FALSE(QFile::exists(nome));
}

TEST_F(DialogoDoItem, ExportarParaPastaSemGravacaoAvisaEFicaAberto) {
    // A folder that does not exist stands for one the program cannot write into.
    const QString nome = pasta.filePath(QStringLiteral("nao/existe/item.doc"));
    TGravadorJanelas gravador;
    bool aberto = false;
    gravador.Roteiros << RoteiroDe<TFConfiguraItemRelatorio>([&](TFConfiguraItemRelatorio& d) {
        gravador.Roteiros << RoteiroDe<TDialogAbrirArquivo>([&](TDialogAbrirArquivo& a) {
            escolhe(a, nome);
            static_cast<QDialog&>(a).accept();
        });
        d.Controles().BtnExportarItem->click();
        // Noted right after the failed export and before the cancel below, the only moment at
        // which it shows that the dialog stayed open. After a successful export it closes by
        // itself, which is why the script of that test presses no Cancel.
        aberto = d.isVisible();
        d.Controles().BtnCancelar->click();
    });
    ConfiguraCaracteristicasDoItem(*dialogo, form->ListaDeItens().LocalizaItem(1), 0, lista(), false);
    EXPECT_TRUE(aberto);
    ASSERT_FALSE(gravador.Mensagens.isEmpty());
    EXPECT_TRUE(
        gravador.Mensagens.last().TextoSimples.startsWith(QStringLiteral("Ocorreu um erro ao gravar o arquivo")))
        << gravador.Mensagens.last().TextoSimples.toStdString();
}

TEST_F(DialogoDoItem, ComentariosEDestaquesDeCadaItem) {
    tItemLaudo* info = form->ListaDeItens().LocalizaItem(1);
    tItemLaudo* resumo = form->ListaDeItens().LocalizaItem(2);
    info->IncluirComentarios = true;
    resumo->IncluirComentarios = false;
    // Owns the two boxes and outlives both openings. The dialog only borrows them and must hand
    // them back with their old geometry, because the page expects to find them where they were.
    QWidget pagina;
    auto* caixa1 = new QCheckBox(QStringLiteral("um"), &pagina);
    auto* caixa2 = new QCheckBox(QStringLiteral("dois"), &pagina);
    caixa1->setGeometry(5, 6, 100, 20);
    configura(1, [&](TFConfiguraItemRelatorio& d) {
        PorDentro(d).MontaComentarios(true, true, caixa1, caixa2);
        EXPECT_TRUE(d.Controles().CBIncluirObservacoes->isChecked());
        // With the two extra boxes, the comments box sits at 42 and they follow at 42 + 22 = 64
        // and 42 + 40 = 82, so 18 pixels apart. The panel grows by the same 18 for each: 75 + 2 *
        // 18 = 111.
        EXPECT_EQ(d.Controles().CBIncluirObservacoes->y(), 42);
        EXPECT_EQ(caixa1->parentWidget(), d.Controles().GBComentarios);
        EXPECT_EQ(caixa1->geometry().topLeft(), QPoint(36, 42 + 22));
        EXPECT_EQ(caixa2->y(), 42 + 40);
        EXPECT_EQ(d.Controles().PNL_Comentarios->height(), 75 + 2 * 18);
        EXPECT_EQ(d.Controles().BevelObsV->height(), 43);
        PorDentro(d).MontaDestaques(
            {d.Controles().CBMostrarDestaques, d.Controles().CheckOculto, d.Controles().CBDestacarVariaveis});
        // The boxes are stacked in the order given, 20 pixels apart. CheckOculto is second in the
        // list but stays hidden and takes up no row, so the third box comes at 40 and not at 60.
        // An empty list, further down, hides the whole panel.
        EXPECT_EQ(d.Controles().CBMostrarDestaques->pos(), QPoint(20, 20));
        EXPECT_EQ(d.Controles().CBDestacarVariaveis->pos(), QPoint(20, 40));
        EXPECT_FALSE(d.Controles().CheckOculto->isVisibleTo(&d));
        EXPECT_EQ(d.Controles().PNL_ChecksDestaques->height(), 70);
        PorDentro(d).MontaDestaques({});
        EXPECT_FALSE(d.Controles().PNL_ChecksDestaques->isVisibleTo(&d));
        d.Controles().BtnCancelar->click();
    });
    // The second opening is for an item without extra boxes. The dialog must have returned the
    // borrowed ones to their page, taken the tick from this item and shrunk the panel to 55, with
    // nothing left over from the item before.
    configura(2, [&](TFConfiguraItemRelatorio& d) {
        EXPECT_FALSE(d.Controles().CBIncluirObservacoes->isChecked());
        EXPECT_EQ(caixa1->parentWidget(), &pagina) << "the boxes went back to their page";
        EXPECT_EQ(caixa1->geometry(), QRect(5, 6, 100, 20));
        EXPECT_EQ(d.Controles().PNL_Comentarios->height(), 55);
        d.Controles().BtnCancelar->click();
    });
}

// Arial brings one style and Wingdings three, so both give 4. The returned tag is the index of the
// last style: 4 styles give 3, 3 give 2 and a single one gives 0.
TEST_F(DialogoDoItem, EstilosDosMarcadoresPelasFontesInstaladas) {
    const struct {
        QStringList fontes;
        int estilos, tag;
    } casos[] = {
        {{QStringLiteral("Arial"), QStringLiteral("Wingdings")}, 4, 3},
        {{QStringLiteral("Wingdings")}, 3, 2},
        {{QStringLiteral("Arial")}, 1, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fontes.join(',').toStdString());
        // The list of fonts comes from the test, so the result does not depend on the machine. The
        // function refers to the current case and is replaced in each round before the case goes
        // out of scope.
        dialogo->DefineFontesInstaladas([&] { return c.fontes; });
        EXPECT_EQ(PorDentro(*dialogo).IncluiEstilosMarcadores(dialogo->Controles().WPExemplo), c.tag);
        EXPECT_EQ(PorDentro(*dialogo).EstilosDoExemploAtual().size(), c.estilos);
    }
    // With none of the fonts the tag keeps its value.
    dialogo->DefineFontesInstaladas([] { return QStringList(); });
    // The 0 here is the one left by the Arial round, the last in the table. Moving another row to
    // the end would change the value to expect.
    EXPECT_EQ(PorDentro(*dialogo).IncluiEstilosMarcadores(dialogo->Controles().WPExemplo), 0);
    EXPECT_TRUE(PorDentro(*dialogo).EstilosDoExemploAtual().isEmpty());
    dialogo->DefineFontesInstaladas(nullptr);
}

// The sample table is treated apart: configured while the report is out of view, it is printed at
// once and no dialog opens. Both paths give mrCancel, so the print count and the number of modal
// windows are what tell them apart.
TEST_F(DialogoDoItem, TabelaDaAmostraForaDeVistaEImpressa) {
    auto amostra =
        NovoItem<tItemTabela>(itens, QStringLiteral("Tabela de dados amostrais"), 3, CategoriaTabela, ModosID);
    int impressoes = 0;
    const auto imprime = dialogo->DefineImprimeAmostra([&] { ++impressoes; });
    TGravadorJanelas gravador;
    EXPECT_EQ(ConfiguraCaracteristicasDoItem(*dialogo, amostra.get(), 0, lista(), true), mrCancel);
    EXPECT_EQ(impressoes, 1);
    EXPECT_EQ(gravador.JanelasModais, 0);
    // In view, the dialog opens for it (and the recorder cancels it) instead of printing.
    EXPECT_EQ(ConfiguraCaracteristicasDoItem(*dialogo, amostra.get(), 0, lista(), false), mrCancel);
    EXPECT_EQ(impressoes, 1);
    EXPECT_EQ(gravador.JanelasModais, 1);
    // A null item is answered like a cancel, so a caller that finds no item to configure needs no
    // check of its own.
    EXPECT_EQ(ConfiguraCaracteristicasDoItem(*dialogo, nullptr, 0, lista(), false), mrCancel);
}

TEST_F(DialogoDoItem, PaineisEAbasDosComponentes) {
    TFConfiguraItemRelatorio& d = *dialogo;
    // The one dialog keeps the tab rows of its last opening.
    PorDentro(d).LimpaAbas();
    PorDentro(d).MostraPaineis({d.Controles().PNL_Comentarios, d.Controles().PNL_ConfigTitulo});
    EXPECT_TRUE(d.Controles().PNL_Comentarios->isVisibleTo(&d));
    EXPECT_FALSE(d.Controles().PNL_NBItens->isVisibleTo(&d));
    EXPECT_LT(d.Controles().PanelPropriedadesItem->layout()->indexOf(d.Controles().PNL_Comentarios),
              d.Controles().PanelPropriedadesItem->layout()->indexOf(d.Controles().PNL_ConfigTitulo))
        << "the first panel given is the topmost";
    // The side panel is exactly as tall as the panels it shows. The same sum is checked again
    // later, after a tab row is hidden, because a height left from before would show as a gap.
    EXPECT_EQ(d.Controles().PanelPropriedadesItem->height(),
              d.Controles().PNL_Comentarios->height() + d.Controles().PNL_ConfigTitulo->height());

    PorDentro(d).MostraPaineis({d.Controles().PNL_Tabs});
    // Only the addresses of these records matter here: the dialog stores a pointer for each tab
    // and hands it back, and the test compares pointers without looking at the contents.
    tRegistroFonte a{}, b{}, c{};
    PorDentro(d).DefineAbasComponentes(d.Controles().TabSet_1,
                                       {QStringLiteral("Título"), QStringLiteral("Corpo do texto")}, {&a, &b});
    PorDentro(d).DefineAbasComponentes(d.Controles().TabSet_2, {QStringLiteral("Comentários")}, {&c});
    EXPECT_EQ(d.Controles().PNL_Tabs->height(), d.Controles().TabSet_1->height() + d.Controles().TabSet_2->height());
    EXPECT_EQ(d.Controles().TabSet_2->y(), d.Controles().TabSet_1->y() + d.Controles().TabSet_1->height() + 1);
    // A caption already there keeps its tab and takes the new record.
    PorDentro(d).DefineAbasComponentes(d.Controles().TabSet_1, {QStringLiteral("Corpo do texto")}, {&c});
    EXPECT_EQ(d.Controles().TabSet_1->count(), 2);
    EXPECT_EQ(PorDentro(d).RegistroDaAba(d.Controles().TabSet_1, 1), &c);
    EXPECT_EQ(PorDentro(d).RegistroDaAba(d.Controles().TabSet_1, 0), &a);
    // An index past the last tab gives a null record instead of reading beyond the list, so
    // callers have to allow for null.
    EXPECT_EQ(PorDentro(d).RegistroDaAba(d.Controles().TabSet_1, 5), nullptr);
    PorDentro(d).DefineAbasComponentes(d.Controles().TabSet_2, {}, {});
    EXPECT_FALSE(d.Controles().TabSet_2->isVisibleTo(&d));
    EXPECT_EQ(d.Controles().PNL_Tabs->height(), d.Controles().TabSet_1->height());
    EXPECT_EQ(d.Controles().PanelPropriedadesItem->height(), d.Controles().PNL_Tabs->height());
    // The tabs hold addresses of records that are local to this test. They are cleared here, so
    // the dialog, which lives on until TearDown, keeps no pointers to them.
    PorDentro(d).LimpaAbas();
    EXPECT_EQ(d.Controles().TabSet_1->count(), 0);
    EXPECT_EQ(d.Controles().PNL_Tabs->height(), 0);
    PorDentro(d).MostraPaineis({});
}

TEST_F(DialogoDoItem, DuploCliqueNoAvisoAbreOsTitulosDoRelatorio) {
    // With no option shared the notice starts empty, so the sentence expected at the end can only
    // come from the option ticked inside the form.
    form->PaginaOpcoesGerais().Controles().CBNumeracaoIgualATodos->setChecked(false);
    form->PaginaOpcoesGerais().Controles().CBAlinhamentoIgualATodos->setChecked(false);
    form->PaginaOpcoesGerais().Controles().CBAtributosIgualATodos->setChecked(false);
    PorDentro(*dialogo).MontaAvisoTitulos();
    TGravadorJanelas gravador;
    int pagina = -1;
    // The double click opens the report form modally at page index 3, and the script confirms it
    // with one option changed. The page is noted for later and starts at -1, so a script that
    // never ran would fail the check too.
    gravador.Roteiros << RoteiroDe<TFormConfiguraRelatorio>([&](TFormConfiguraRelatorio& f) {
        pagina = f.Controles().PageControl->currentIndex();
        f.PaginaOpcoesGerais().Controles().CBNumeracaoIgualATodos->setChecked(true);
        QTest::mouseClick(f.Controles().SBConfirma, Qt::LeftButton);
    });
    QTest::mouseDClick(dialogo->Controles().LConfiguracaoTitulos, Qt::LeftButton);
    // By the time the double click returns, the form is closed and the notice already rebuilt. The
    // test does not call MontaAvisoTitulos again, as the dialog has to do that itself.
    EXPECT_EQ(pagina, 3);
    EXPECT_EQ(dialogo->Controles().LConfiguracaoTitulos->text(),
              QStringLiteral("A Numeração do título selecionada aqui será aplicada a todos os itens."));
}

// ---- the configuration from the report configuration form, and the rewrite of the open report

class ConfiguracaoDoItemNoLaudo : public DialogoDoItem {
protected:
    // The base goes first, since the items written below come from its form. The user's text is
    // added after the undo stacks are cleared, and the reference text and size are taken last,
    // once the document will not change any more; taken earlier, they would make an untouched
    // report look altered.
    void SetUp() override {
        DialogoDoItem::SetUp();
        // A report holding the user information and the technical summary.
        TEditorLaudo editor(&laudo);
        editor.Cursor() = QTextCursor(laudo.corpo());
        laudo.insereMarcador(MarcadorDoLaudo, 0, 0);
        editor.VaiParaMarcador(MarcadorDoLaudo);
        // Each item goes through the whole sequence of writing: start, layout, content, end. The
        // items go one after the other into the same editor, so the second one's block follows the
        // first.
        for (int tipo : {1, 2}) {
            tItemLaudo* i = form->ListaDeItens().LocalizaItem(tipo);
            const auto marcas = i->IniciaEscrita(&editor, 0);
            i->CalculaLayout();
            i->EscreveConteudo(2);
            i->FinalizaEscrita(estado.OpcoesRelatorio.NumLinhasEntreItens);
            // The editor is local to this method while the items live on in the form. Leaving the
            // pointer set would have them refer to a destroyed editor.
            i->Editor = nullptr;
        }
        laudo.corpo()->clearUndoRedoStacks();
        QTextCursor c(laudo.corpo());
        c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral("x")); // something the user could undo
        janela.documento = &laudo;
        form->DefineJanelaPrincipal(&janela);
        // All sharing of title options starts off, so that an apply touches the report only as far
        // as its own scope demands. Tests that need a shared option switch it on themselves.
        for (QCheckBox* c : {form->PaginaOpcoesGerais().Controles().CBNumeracaoIgualATodos,
                             form->PaginaOpcoesGerais().Controles().CBAlinhamentoIgualATodos,
                             form->PaginaOpcoesGerais().Controles().CBAtributosIgualATodos})
            c->setChecked(false);
        texto = laudo.corpo()->toPlainText();
        tamanho = tamanhoEm(laudo, QStringLiteral("Sistema"));
    }
    // Applies to the user information with its body in 16 points by the given button.
    int aplica(QPushButton* tControlesDoConfiguraItem::*Botao, bool NaoVisivel = false) {
        TGravadorJanelas gravador;
        gravador.Roteiros << RoteiroDe<TFConfiguraItemRelatorio>([&](TFConfiguraItemRelatorio& d) {
            d.Copia()->FormatoDoCorpo.Tamanho = 16;
            (d.Controles().*Botao)->click();
        });
        // Goes through the form's item list and not straight to the dialog, so the refusal on a
        // locked sheet or report and the rewriting of the open report take part too.
        return form->ListaDeItens().ConfiguraItem(form->ListaDeItens().LocalizaItem(1), NaoVisivel);
    }
    // Both halves are needed. Rewriting an item gives the same text again with another format, so
    // comparing the text alone would miss it; the size at "Sistema", inside the item written
    // first, shows whether its format changed.
    bool laudoIntacto() const {
        return laudo.corpo()->toPlainText() == texto && tamanhoEm(laudo, QStringLiteral("Sistema")) == tamanho;
    }

    DocumentoRico laudo;
    QString texto;
    double tamanho = 0;
    TJanelaPrincipalDeTeste janela;
    // Short names for the test window's fields. They are references, so they must stay declared
    // after janela, and writing to them changes what the window answers to the form.
    bool& planilhaEmVista = janela.planilhaEmVista;
    bool& bloqueado = janela.bloqueado;
    uint8_t& alteracoes = janela.alteracoes;
    int& reescritas = janela.reescritas;
};

// A locked sheet or a locked report each refuses the configuration with one message and no dialog.
// No script is queued in that part, since a refusal has to come before anything opens.
TEST_F(ConfiguracaoDoItemNoLaudo, PlanilhaOuLaudoBloqueadoRecusaSemAbrir) {
    const struct {
        bool planilhaBloqueada, laudoBloqueado;
        const char* titulo;
    } casos[] = {{true, false, "  Alteração do laudo bloqueada"}, {false, true, "  Alteração do laudo bloqueada"}};
    for (const auto& c : casos) {
        estado.RelatorioEditavel = !c.planilhaBloqueada;
        bloqueado = c.laudoBloqueado;
        TGravadorJanelas gravador;
        EXPECT_EQ(form->ListaDeItens().ConfiguraItem(form->ListaDeItens().LocalizaItem(1), false), mrCancel);
        EXPECT_EQ(gravador.JanelasModais, 0);
        ASSERT_EQ(gravador.Mensagens.size(), 1);
    }
    // Out of view the dialog opens even on a locked sheet, and the report is left as it is.
    estado.RelatorioEditavel = false;
    bloqueado = false;
    EXPECT_EQ(aplica(&tControlesDoConfiguraItem::BtnAplicaraoItem, true), 21);
    EXPECT_EQ(form->ListaDeItens().LocalizaItem(1)->FormatoDoCorpo.Tamanho, 16);
    EXPECT_TRUE(laudoIntacto());
    // The item took the new size, but the report was not rewritten and so is not marked as
    // changed.
    EXPECT_FALSE(form->Dados().GradeAlterada);
    EXPECT_EQ(form->ListaDeItens().ConfiguraItem(nullptr, false), mrCancel);
}

TEST_F(ConfiguracaoDoItemNoLaudo, AplicarAoItemReescreveNoLugarSemDesfazer) {
    EXPECT_EQ(aplica(&tControlesDoConfiguraItem::BtnAplicaraoItem), 21);
    EXPECT_EQ(tamanhoEm(laudo, QStringLiteral("Sistema")), 16);
    EXPECT_EQ(laudo.corpo()->toPlainText(), texto) << "the same text, in its place";
    EXPECT_TRUE(laudo.existeMarcador(form->ListaDeItens().LocalizaItem(2)->Codigo));
    // The text added in SetUp could be undone before the apply. The rewrite removes that
    // possibility, because an undo reaching back past it would set the document against the items'
    // current formats.
    EXPECT_FALSE(laudo.corpo()->isUndoAvailable());
    EXPECT_TRUE(form->Dados().GradeAlterada);
    EXPECT_EQ(form->ListaDeItens().LocalizaItem(1)->Editor, nullptr);
    // The item was rewritten in its own place: the main window was not asked to write the whole
    // report again.
    EXPECT_EQ(reescritas, 0);
}

TEST_F(ConfiguracaoDoItemNoLaudo, ItemForaDoLaudoNaoEntraNele) {
    // The report loses the user information; configuring that item then writes nothing into the report.
    QTextCursor c = laudo.selecionaMarcador(form->ListaDeItens().LocalizaItem(1)->Codigo);
    ASSERT_FALSE(c.isNull());
    c.removeSelectedText();
    // Both the text and its marker have to go. A marker left behind would still tell the form that
    // the report holds the item, and the rewrite would put it back.
    laudo.removeMarcador(form->ListaDeItens().LocalizaItem(1)->Codigo);
    // Taken again, because the reference from SetUp still holds the text that was just removed.
    texto = laudo.corpo()->toPlainText();
    EXPECT_EQ(aplica(&tControlesDoConfiguraItem::BtnAplicaraoItem), 21);
    EXPECT_EQ(form->ListaDeItens().LocalizaItem(1)->FormatoDoCorpo.Tamanho, 16);
    EXPECT_EQ(laudo.corpo()->toPlainText(), texto);
    EXPECT_FALSE(laudo.existeMarcador(form->ListaDeItens().LocalizaItem(1)->Codigo));
}

TEST_F(ConfiguracaoDoItemNoLaudo, AplicarAFamiliaReescreveSoComOpcaoComumAosItens) {
    EXPECT_EQ(aplica(&tControlesDoConfiguraItem::BtnAplicarTodosTexto), 23);
    EXPECT_TRUE(laudoIntacto()) << "no title option is shared: nothing is rewritten";
    // One shared option is enough. The titles of all items may then have changed, so the family
    // apply rewrites the report, and the size of 16 that so far was only in the items now appears
    // in the document.
    form->PaginaOpcoesGerais().Controles().CBNumeracaoIgualATodos->setChecked(true);
    EXPECT_EQ(aplica(&tControlesDoConfiguraItem::BtnAplicarTodosTexto), 23);
    EXPECT_EQ(tamanhoEm(laudo, QStringLiteral("Sistema")), 16);
    EXPECT_FALSE(laudo.corpo()->isUndoAvailable());
    // Every item, with no fit in memory: the main window could write no report, and the two items, which show no
    // figures of a model, are rewritten in place.
    form->ListaDeItens().LocalizaItem(2)->FormatoDoCorpo.Tamanho = 10;
    EXPECT_EQ(aplica(&tControlesDoConfiguraItem::BtnAplicarATodos), 27);
    EXPECT_EQ(reescritas, 0);
    EXPECT_EQ(form->ListaDeItens().LocalizaItem(2)->FormatoDoCorpo.Tamanho, 16);
    EXPECT_EQ(laudo.corpo()->toPlainText(), texto);
}

TEST_F(ConfiguracaoDoItemNoLaudo, CancelarOuPlanilhaEmVistaNaoMexeNoLaudo) {
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFConfiguraItemRelatorio>([](TFConfiguraItemRelatorio& d) {
        d.Copia()->FormatoDoCorpo.Tamanho = 16;
        d.Controles().BtnCancelar->click();
    });
    EXPECT_EQ(form->ListaDeItens().ConfiguraItem(form->ListaDeItens().LocalizaItem(1), false), mrCancel);
    EXPECT_TRUE(laudoIntacto());
    // The user's own step can still be undone, a further sign that no rewrite took place, since a
    // rewrite clears the undo history.
    EXPECT_TRUE(laudo.corpo()->isUndoAvailable());
    EXPECT_FALSE(form->Dados().GradeAlterada);
    EXPECT_EQ(form->ListaDeItens().LocalizaItem(1)->FormatoDoCorpo.Tamanho, 10);

    // From the item grid while the sheet is in view: the report is out of view, configured for later.
    planilhaEmVista = true;
    // The action works on the selected row of the grid, so the item's row is looked up by its code
    // and selected before the action runs.
    form->PaginaItens().SelecionaLinha(form->Dados().LinhaDoItem(form->ListaDeItens().LocalizaItem(1)->Codigo));
    bool semImprimir = false;
    gravador.Roteiros << RoteiroDe<TFConfiguraItemRelatorio>([&](TFConfiguraItemRelatorio& d) {
        semImprimir = !d.Controles().BtnImprimirItem->isVisibleTo(&d);
        d.Copia()->FormatoDoCorpo.Tamanho = 16;
        d.Controles().BtnAplicaraoItem->click();
    });
    form->PaginaItens().ActConfItemExecute();
    // The missing print button shows that the dialog was opened as out of view. The flag starts
    // false, so this also fails if the script did not run.
    EXPECT_TRUE(semImprimir);
    EXPECT_EQ(form->ListaDeItens().LocalizaItem(1)->FormatoDoCorpo.Tamanho, 16);
    EXPECT_TRUE(laudoIntacto());
}

// After one item of the pair is configured, the other is rewritten only if it is offered in the
// current mode, marked as included there, and present in the report. In mode 1 configuring the
// model rewrites the value formation, but not the other way round.
TEST_F(ConfiguracaoDoItemNoLaudo, ItemAssociadoSoReescritoQuandoIncluidoNoModo) {
    const struct {
        uint8_t modo;
        bool incluido;
        int formacao, modelo; // rewrites of each, configuring the other
    } casos[] = {{0, true, 1, 1}, {0, false, 0, 0}, {1, true, 1, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.modo));
        SCOPED_TRACE(c.incluido);
        modalidade.Modalidade = c.modo;
        auto modelo = NovoItem<ModeloContado>(itens);
        auto formacao = NovoItem<FormacaoContada>(itens);
        modelo->ItemAssociado = formacao.get();
        formacao->ItemAssociado = modelo.get();
        // The flags of both modes get the same value, so the outcome depends on the case alone and
        // not on which of the two flags the mode reads.
        for (tItemLaudo* i : {static_cast<tItemLaudo*>(modelo.get()), static_cast<tItemLaudo*>(formacao.get())})
            i->IncluirI = i->IncluirD = c.incluido;
        // A report holding both blocks.
        DocumentoRico doc;
        QTextCursor cursor(doc.corpo());
        cursor.insertText(QStringLiteral("modelo formação"));
        // The ranges follow the text: "modelo" takes positions 0 to 6, a space comes next, and the
        // eight letters of "formação" run from 7 to 15. Changing the text means changing these
        // numbers too.
        doc.insereMarcador(modelo->Codigo, 0, 6);
        doc.insereMarcador(formacao->Codigo, 7, 15);
        TEditorLaudo editor(&doc);
        modelo->Editor = &editor;
        formacao->Editor = &editor;
        // The argument is the item that was configured and the count goes up on its partner, so
        // the first call is seen in formacao and the second in modelo.
        form->ListaDeItens().ReescreveItensAssociados(modelo.get());
        form->ListaDeItens().ReescreveItensAssociados(formacao.get());
        EXPECT_EQ(formacao->Escritas, c.formacao);
        EXPECT_EQ(modelo->Escritas, c.modelo) << "the model item is of mode I only";
        // A block the report does not hold is not written.
        doc.removeMarcador(formacao->Codigo);
        form->ListaDeItens().ReescreveItensAssociados(modelo.get());
        // The same count as before the marker was removed, even in the cases where the earlier
        // call did rewrite: being included in the mode is not enough without a block in the
        // document.
        EXPECT_EQ(formacao->Escritas, c.formacao);
    }
    modalidade.Modalidade = 0;
}

} // namespace

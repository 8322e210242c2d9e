#include "base/core/QvBase.h"
#include "base/ui/ColorPickers.h"
#include "base/ui/QVSelecionaCor.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report_items/core/EstadoDoRelatorio.h"
#include "report/core/FormConfiguraRelatorioDados.h"
#include "report/core/RelatoriosDeRegistros.h"
#include "report/tests/ui/JanelaPrincipalDeTeste.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/tests/ui/PorDentroDoFormDoRelatorio.h"
#include "report/ui/QVConfiguraRelatorioBD.h"
#include "spreadsheet/core/ConfiguracaoBancos.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The processor's record reports as the page sees them: a view the test sets and the samples asked for.
class RelatoriosGravados : public IRelatoriosDeRegistros {
public:
    // The page is not told when this changes. A test that sets it calls PreparaPaginaBD next,
    // which asks for the view again and switches the captions, the tabs and the notebook.
    int vista = VistaTabela;
    // One entry per sample, in the order asked. novoFormulario empties it after preparing the
    // page, so a test counts from zero.
    QStringList pedidos;
    int VistaAtual() override { return vista; }
    // The document is left untouched; the four flags become digits, so a call reads as "planilha
    // 1110". The tests below show the footer's box clearing the second digit.
    void GeraRelatorioTipoPlanilha(DocumentoRico&, bool p, bool r, bool c, bool b) override {
        pedidos << QStringLiteral("planilha %1%2%3%4").arg(p).arg(r).arg(c).arg(b);
    }
    void GeraRelatorioDeFichas(DocumentoRico&, bool p, bool r, bool c, bool b) override {
        pedidos << QStringLiteral("fichas %1%2%3%4").arg(p).arg(r).arg(c).arg(b);
    }
};

class ConfiguraRelatorioBD : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        // Taken before the globals are replaced: they will point at objects this fixture owns,
        // which die with it.
        antes = {IniPrincipal, IniRelatorio, ArquivoConfiguracaoBancos};
        DefinePastaDoPrograma(pasta.path());
        DefinePastaDeConfiguracaoDoUsuario(pasta.path());
        principal = std::make_unique<TMemIniFile>(pasta.filePath(QStringLiteral("principal.cnf")));
        relatorio = std::make_unique<TMemIniFile>(pasta.filePath(QStringLiteral("Relatorio bancos de dados.CNO")));
        // The layout's options live here, in the section Layout: tests write keys into it before a
        // form is made, or read back what GravaOpcoes stored. The same object serves each form of
        // a test, which is what makes a second novoFormulario act as a restart.
        bancos = std::make_unique<TMemIniFile>(pasta.filePath(QStringLiteral("Vododo di Zuvav Erez.cnf")));
        IniPrincipal = principal.get();
        IniRelatorio = relatorio.get();
        ArquivoConfiguracaoBancos = bancos.get();
        estado.RelatorioEditavel = true;
        // Must come before novoFormulario, because PreparaPaginaBD already asks the installed
        // processor for the view and a sample. The returned object keeps the former processor for
        // TearDown.
        anterior = InstalaRelatoriosDeRegistros(&relatorios);
        novoFormulario();
    }
    void TearDown() override {
        // The form goes first, while the ini objects, the processor and the main window it was
        // given are still in place.
        f.reset();
        // The colour window shown by a script leaves with the test: the next test's window takes the focus.
        QApplication::processEvents();
        // The installed processor is a member of the fixture, so leaving it installed would leave
        // a dangling pointer for the next test.
        anterior.Restaura();
        IniPrincipal = antes.principal;
        IniRelatorio = antes.relatorio;
        ArquivoConfiguracaoBancos = antes.bancos;
        DefinePastaDoPrograma({});
        DefinePastaDeConfiguracaoDoUsuario({});
    }
    // Makes a form over the fixture's state, layout and ini objects, and leaves it on the first
    // font tab with nothing recorded. A test calls it again to imitate a new start of the program.
    void novoFormulario() {
        // Without this the old form would still exist while make_unique builds the new one, two
        // forms over the same layout.
        f.reset();
        f = std::make_unique<TFormConfiguraRelatorio>(estado, layout, 1);
        f->DefineJanelaPrincipal(&janela);
        f->PaginaBD().PreparaPaginaBD();
        // A tab bar signals a change of index only when the index really changes. Going to 1 and
        // back to 0 makes the page handle the selection of tab 0 even if it was there already.
        f->PaginaBD().Controles().TabSetTabelas->setCurrentIndex(1);
        f->PaginaBD().Controles().TabSetTabelas->setCurrentIndex(0);
        // Preparing the page asks for samples and may mark changes; both are wiped so that what a
        // test finds comes from its own actions.
        relatorios.pedidos.clear();
        f->Dados().Alteracoes = 0;
    }
    // The database page shown, for the mouse and the keys.
    void mostraPaginaBD() {
        f->Controles().PageControl->setCurrentWidget(f->Controles().TabConfPBD);
        f->show();
        // A widget takes the keyboard focus only in the active window, and the font boxes are
        // given the focus before they are typed in.
        QApplication::setActiveWindow(f.get());
    }
    // Text typed over what a box of the font toolbar holds, then Enter.
    static void digitaNaCaixa(QComboBox* Caixa, const QString& Texto) {
        Caixa->setFocus(Qt::MouseFocusReason);
        Caixa->lineEdit()->selectAll();
        // keyClicks sends nothing for an empty text, so this key is what empties the box in the ""
        // case of BarraDeFontes.
        QTest::keyClick(Caixa->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(Caixa->lineEdit(), Texto);
        QTest::keyClick(Caixa->lineEdit(), Qt::Key_Return);
    }

    // Declared before the ini objects, so it is destroyed after them; the folder is removed from
    // the disk at that moment.
    QTemporaryDir pasta;
    // The fields follow the order of the list assigned in SetUp. All three have the same type, so
    // a swap would compile and restore the wrong global.
    struct {
        TCustomIniFile *principal, *relatorio, *bancos;
    } antes{};
    std::unique_ptr<TMemIniFile> principal, relatorio, bancos;
    RelatoriosGravados relatorios;
    TTroca<IRelatoriosDeRegistros*> anterior;
    TJanelaPrincipalDeTeste janela;
    // The report's state and record-report layout of a database program, the test's own.
    tEstadoDoRelatorio estado;
    // Outlives the forms that edit it. A second form therefore gets the values the first one left,
    // unless the test resets the layout in between.
    TLayoutRelatorioBD layout;
    std::unique_ptr<TFormConfiguraRelatorio> f;
};

} // namespace

TEST_F(ConfiguraRelatorioBD, SemSecaoLayoutAsCaixasMostramOsPadroes) {
    EXPECT_TRUE(f->PaginaBD().Controles().CBIncluirCabecalhoRelatorio->isChecked());
    EXPECT_TRUE(f->PaginaBD().Controles().CBIncluirRodapeRelatorio->isChecked());
    EXPECT_TRUE(f->PaginaBD().Controles().CBIncluirCabecalhoTabelaDados->isChecked());
    EXPECT_FALSE(f->PaginaBD().Controles().CBIncluirNumeroRegistrosTabelaDados->isChecked());
    EXPECT_TRUE(f->PaginaBD().Controles().CBImprimirTabelaDadosComCoresFundoPlanilha->isChecked());
    EXPECT_FALSE(f->PaginaBD().Controles().CBNumerarFichas_a_Direita->isChecked());
    EXPECT_TRUE(f->PaginaBD().Controles().BtnTabelaCentro->isChecked());
    EXPECT_EQ(f->PaginaBD().Controles().GBCabecalhoERodape->title(), QStringLiteral("Configurar TABELA de dados:"));
    EXPECT_EQ(f->PaginaBD().Controles().NotebookBD->currentIndex(), 0);
    // Addresses are compared, not values: the toolbar must edit the record inside the layout,
    // since changes to a copy would be lost.
    EXPECT_EQ(f->PaginaBD().FonteBDEmEdicao(), &f->LayoutBD().Tabela.FonteCabecalho);
    EXPECT_EQ(f->PaginaBD().Controles().ComboFontSizeDB->currentText(), QStringLiteral("11"));
}

// The page edits the layout the form was given, the database program's own, and no other.
TEST_F(ConfiguraRelatorioBD, PaginaEditaOLayoutRecebido) {
    ASSERT_EQ(&f->LayoutBD(), &layout);
    f->show();
    f->Controles().PageControl->setCurrentWidget(f->Controles().TabConfPBD);
    QCheckBox* caixa = f->PaginaBD().Controles().CBIncluirRodapeRelatorio;
    ASSERT_TRUE(layout.IncluirRodape);
    // The point lies on the box's indicator. A check box ignores clicks beyond its indicator and
    // text, so the default point, the centre of a wide widget, could miss.
    QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(6, caixa->height() / 2));
    EXPECT_FALSE(layout.IncluirRodape);
    // A form given no layout edits one of its own.
    TFormConfiguraRelatorio semLayout(estado, 1);
    EXPECT_NE(&semLayout.LayoutBD(), &layout);
}

// Every switch of the layout is shown by the box of its row of the page's table and changed by a click on that
// box; a box of the page outside the table would neither show nor change its switch.
TEST_F(ConfiguraRelatorioBD, CaixasSeguemATabelaDaPagina) {
    f->show();
    f->Controles().PageControl->setCurrentWidget(f->Controles().TabConfPBD);
    // A copy by value, put back before each round so that a switch turned off by one row does not
    // disable the box of a later row.
    const TLayoutRelatorioBD inicial = f->LayoutBD();
    const auto& c = f->PaginaBD().Controles();
    // Each row ties a box, given as a pointer to a member of the controls, to a function that
    // returns a reference to its switch in the layout. A new row is covered here without further
    // code.
    for (const auto& l : tPaginaBD::Caixas()) {
        // The mouse needs the box on screen, so the cards' rows are tried in the cards' view. The
        // other rows, those common to both views included, are tried in the table's view.
        relatorios.vista = l.Parte == tPaginaBD::tParte::Fichas ? VistaFichas : VistaTabela;
        f->PaginaBD().PreparaPaginaBD();
        QApplication::processEvents();
        // Both starting values are needed: a box or a switch stuck at one value would pass with
        // the other alone.
        for (bool valor : {false, true}) {
            QCheckBox* caixa = c.*l.Caixa;
            SCOPED_TRACE(testing::Message() << caixa->objectName().toStdString() << " = " << valor);
            // From the defaults, where every box that depends on another is offered.
            f->LayoutBD() = inicial;
            l.Campo(f->LayoutBD()) = valor;
            f->PaginaBD().MostraLayoutBD();
            EXPECT_EQ(caixa->isChecked(), valor);
            // Cleared after the layout is shown, so the mark found below was made by the click.
            f->Dados().Alteracoes = 0;
            QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(6, caixa->height() / 2));
            EXPECT_EQ(l.Campo(f->LayoutBD()), !valor);
            EXPECT_EQ(f->Dados().Alteracoes, AlteracaoConfiguracao);
        }
    }
    // The reverse check: a box added to the page without a row in the table fails here, by its
    // object name.
    for (QCheckBox* caixa : f->Controles().TabConfPBD->findChildren<QCheckBox*>())
        EXPECT_TRUE(std::ranges::any_of(tPaginaBD::Caixas(), [&](const auto& l) { return c.*l.Caixa == caixa; }))
            << caixa->objectName().toStdString();
    f->hide();
}

TEST_F(ConfiguraRelatorioBD, LegendasDasFichas) {
    relatorios.vista = VistaFichas;
    f->PaginaBD().PreparaPaginaBD();
    EXPECT_EQ(f->PaginaBD().Controles().NotebookBD->currentIndex(), 1);
    EXPECT_EQ(f->PaginaBD().Controles().GBCabecalhoERodape->title(), QStringLiteral("Configurar FICHAS de dados:"));
    EXPECT_EQ(f->PaginaBD().Controles().BtnTabelaAEsquerda->text(), QStringLiteral("Fichas à esquerda"));
    EXPECT_EQ(f->PaginaBD().Controles().TabSetTabelas->tabText(2), QStringLiteral("  Numeração das fichas "));
    EXPECT_EQ(f->PaginaBD().Controles().TabSetTabelas->tabText(3), QStringLiteral("  Nomes dos campos  "));
    // Exactly one entry: preparing the page once asks for one sample, with the four flags on by
    // default.
    EXPECT_EQ(relatorios.pedidos, QStringList({QStringLiteral("fichas 1111")}));
}

// Tab 3 is refused while the sheet's colours are used, with the box's caption in the notice; the cards' box
// moves the tab set off tab 3.
TEST_F(ConfiguraRelatorioBD, Aba3RecusadaComCoresDaPlanilha) {
    // Collects the notices while it lives, so the test can count them and read their text.
    TGravadorMensagens gravador;
    // The refusal happens inside this call: when it returns, the bar is back on the tab it came
    // from, 0 here and 2 in the cards' part below.
    f->PaginaBD().Controles().TabSetTabelas->setCurrentIndex(3);
    EXPECT_EQ(f->PaginaBD().Controles().TabSetTabelas->currentIndex(), 0);
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_EQ(
        gravador.Mensagens[0].TextoSimples,
        QStringLiteral("Para poder selecionar as características dos títulos da tabela, \r\ndesmarque a opção [x] ") +
            f->PaginaBD().Controles().CBImprimirTabelaDadosComCoresFundoPlanilha->text().trimmed());
    // With the sheet's colours no longer used, tab 3 opens and the toolbar moves to the font of
    // the titles.
    f->PaginaBD().Controles().CBImprimirTabelaDadosComCoresFundoPlanilha->setChecked(false);
    f->PaginaBD().Controles().TabSetTabelas->setCurrentIndex(3);
    EXPECT_EQ(f->PaginaBD().Controles().TabSetTabelas->currentIndex(), 3);
    EXPECT_EQ(f->PaginaBD().FonteBDEmEdicao(), &f->LayoutBD().Tabela.FonteTitulos);

    relatorios.vista = VistaFichas;
    f->PaginaBD().PreparaPaginaBD();
    f->PaginaBD().Controles().CBUsarCoresPlanilhaNasFichas->setChecked(false);
    f->PaginaBD().Controles().TabSetTabelas->setCurrentIndex(2);
    f->PaginaBD().Controles().TabSetTabelas->setCurrentIndex(3);
    ASSERT_EQ(f->PaginaBD().Controles().TabSetTabelas->currentIndex(), 3);
    EXPECT_EQ(f->PaginaBD().FonteBDEmEdicao(), &f->LayoutBD().Fichas.FonteNomes);
    // Ticked while tab 3 is open, the box makes that tab unavailable. The font in edit must move
    // along with the tab, or the toolbar would go on changing FonteNomes under the tab of the
    // numbering.
    f->PaginaBD().Controles().CBUsarCoresPlanilhaNasFichas->setChecked(true);
    EXPECT_EQ(f->PaginaBD().Controles().TabSetTabelas->currentIndex(), 2);
    EXPECT_EQ(f->PaginaBD().FonteBDEmEdicao(), &f->LayoutBD().Fichas.FonteNumeracao);
    // Drops the earlier notice, so the count of one below belongs to the next refusal.
    gravador.Mensagens.clear();
    f->PaginaBD().Controles().TabSetTabelas->setCurrentIndex(3);
    EXPECT_EQ(f->PaginaBD().Controles().TabSetTabelas->currentIndex(), 2);
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_TRUE(gravador.Mensagens[0].TextoSimples.startsWith(
        QStringLiteral("Para poder selecionar as características dos nomes dos campos, \r\n")));
}

TEST_F(ConfiguraRelatorioBD, CaixasDependentesSeguemASuaCaixa) {
    // This box starts off. Turning it on first gives it a value other than its default, so the
    // check that a disabled box keeps its value proves something.
    f->PaginaBD().Controles().CBIncluirNumeroRegistrosTabelaDados->setChecked(true);
    f->PaginaBD().Controles().CBIncluirCabecalhoTabelaDados->setChecked(false);
    for (QCheckBox* c : {f->PaginaBD().Controles().CBIncluirNomeBDadosTabelaDados,
                         f->PaginaBD().Controles().CBIncluirNomeUsuarioTabelaDados,
                         f->PaginaBD().Controles().CBIncluirNumeroRegistrosTabelaDados})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_TRUE(f->PaginaBD().Controles().CBIncluirNumeroRegistrosTabelaDados->isChecked()); // values kept
    EXPECT_TRUE(f->LayoutBD().Tabela.NumeroRegistros);
    EXPECT_TRUE(f->PaginaBD().Controles().CBApenasDataTabDados->isEnabled());
    EXPECT_FALSE(f->LayoutBD().Tabela.IncluirCabecalho);
    EXPECT_EQ(f->Dados().Alteracoes, AlteracaoConfiguracao);
    // The header's box is off, and the last of the four digits is 0.
    EXPECT_EQ(relatorios.pedidos.last(), QStringLiteral("planilha 1110"));

    relatorios.vista = VistaFichas;
    f->PaginaBD().PreparaPaginaBD();
    // CBApenasDataFichas depends on two boxes, date and time and the cards' header. It is switched
    // off here by the first, comes back, and is then switched off by the second while the first
    // stays on.
    f->PaginaBD().Controles().CBIncluiData_e_HoraFichas->setChecked(false);
    EXPECT_FALSE(f->PaginaBD().Controles().CBApenasDataFichas->isEnabled());
    f->PaginaBD().Controles().CBIncluiData_e_HoraFichas->setChecked(true);
    EXPECT_TRUE(f->PaginaBD().Controles().CBApenasDataFichas->isEnabled());
    f->PaginaBD().Controles().CBIncluirCabecalhoFichasDados->setChecked(false);
    EXPECT_FALSE(f->PaginaBD().Controles().CBApenasDataFichas->isEnabled());
    EXPECT_FALSE(f->PaginaBD().Controles().CBIncluirNumeroDeFichasDados->isEnabled());
    f->PaginaBD().Controles().CBNumerarFichasDados->setChecked(false);
    EXPECT_FALSE(f->PaginaBD().Controles().CBNumerarFichas_a_Direita->isEnabled());
    EXPECT_EQ(relatorios.pedidos.last(), QStringLiteral("fichas 1110"));
    // The footer's switch lies in the layout itself, outside Tabela and Fichas, so both views
    // share it. The sample goes from 1110 to 1010.
    f->PaginaBD().Controles().CBIncluirRodapeRelatorio->setChecked(false);
    EXPECT_FALSE(f->LayoutBD().IncluirRodape);
    EXPECT_EQ(relatorios.pedidos.last(), QStringLiteral("fichas 1010"));
}

// The table's alignment is kept apart from the cards' and survives a new start.
TEST_F(ConfiguraRelatorioBD, AlinhamentoDaTabelaSobreviveAoReinicio) {
    // The same three buttons serve both views; the view in force decides which record receives the
    // alignment, here Tabela.
    f->PaginaBD().Controles().BtnTabelaADireita->click();
    EXPECT_EQ(f->LayoutBD().Tabela.Alinhamento, AlinhaDireita);
    EXPECT_EQ(f->LayoutBD().Fichas.Alinhamento, AlinhaCentro);
    PorDentro(*f).GravaOpcoes();
    // The default passed is 0, so a missing key could not be taken for the stored 2, which stands
    // for right.
    EXPECT_EQ(bancos->ReadInteger(QStringLiteral("Layout"), QStringLiteral("TDATB"), 0), 2);
    // The new start's layout is read from the file alone.
    layout = TLayoutRelatorioBD();
    novoFormulario();
    EXPECT_EQ(f->LayoutBD().Tabela.Alinhamento, AlinhaDireita);
    EXPECT_TRUE(f->PaginaBD().Controles().BtnTabelaADireita->isChecked());
    // The buttons must now show the cards' own alignment, still centred, although the table's was
    // stored as right.
    relatorios.vista = VistaFichas;
    f->PaginaBD().PreparaPaginaBD();
    EXPECT_TRUE(f->PaginaBD().Controles().BtnTabelaCentro->isChecked());
}

TEST_F(ConfiguraRelatorioBD, CancelarACorNaoMudaORegistro) {
    // Each colour window that opens takes the next script from Roteiros and is driven by it. An
    // empty list afterwards shows that as many windows opened as scripts were queued.
    TGravadorJanelas gravador;
    mostraPaginaBD();
    const auto& c = f->PaginaBD().Controles();
    const tFonteComFundo antes = *f->PaginaBD().FonteBDEmEdicao();
    for (QToolButton* botao : {c.PopupCorFonteBD, c.PopupCorFundoBD, c.PopupCorLinhasBD}) {
        // Queued before the click, because the window opens and closes inside mouseClick. A colour
        // is picked before cancelling, so that a choice leaking out would show.
        gravador.Roteiros << RoteiroDe<TFSelecionaCor>([](TFSelecionaCor& s) {
            s.Controles().ColorPicker->DefineCorSelecionada(255);
            s.SBCancelarClick();
        });
        QTest::mouseClick(botao, Qt::LeftButton);
    }
    EXPECT_EQ(gravador.Roteiros.size(), 0) << "each button opens the colour window";
    EXPECT_EQ(f->PaginaBD().FonteBDEmEdicao()->Cor, antes.Cor);
    EXPECT_EQ(f->PaginaBD().FonteBDEmEdicao()->CorDeFundo, antes.CorDeFundo);
    EXPECT_EQ(f->LayoutBD().Tabela.CorLinhas, TCor(0));
    EXPECT_EQ(f->Dados().Alteracoes, 0);
    EXPECT_TRUE(relatorios.pedidos.isEmpty());

    // Confirmed: the colour goes in; black as a background means white.
    gravador.Roteiros << RoteiroDe<TFSelecionaCor>([](TFSelecionaCor& s) {
        s.Controles().ColorPicker->DefineCorSelecionada(255);
        s.SBConfirmaClick();
    });
    QTest::mouseClick(c.PopupCorFonteBD, Qt::LeftButton);
    EXPECT_EQ(f->PaginaBD().FonteBDEmEdicao()->Cor, TCor(255));
    gravador.Roteiros << RoteiroDe<TFSelecionaCor>([](TFSelecionaCor& s) {
        s.Controles().ColorPicker->DefineCorSelecionada(0);
        s.SBConfirmaClick();
    });
    QTest::mouseClick(c.PopupCorFundoBD, Qt::LeftButton);
    // 16777215 is 0xFFFFFF, white, although 0 was the colour confirmed.
    EXPECT_EQ(f->PaginaBD().FonteBDEmEdicao()->CorDeFundo, TCor(16777215));
    EXPECT_EQ(gravador.Roteiros.size(), 0);
    EXPECT_EQ(f->Dados().Alteracoes, AlteracaoConfiguracao);
    // One sample for each confirmed colour; the three cancelled windows asked for none.
    EXPECT_EQ(relatorios.pedidos.size(), 2);
    f->hide();
}

TEST_F(ConfiguraRelatorioBD, BarraDeFontes) {
    // A reference to the live record, the table's header font. It stays bound to it after the page
    // is detached from the record near the end of the test.
    tFonteComFundo& r = *f->PaginaBD().FonteBDEmEdicao();
    mostraPaginaBD();
    struct Caso {
        const char* texto;
        int tamanho;
    };
    // The cases run in order over one record, so a refused text must leave the size of the case
    // before: "abc" keeps the initial 11, "14" is taken, and "0", "-3" and the empty text keep 14.
    for (const Caso& c : {Caso{"abc", 11}, Caso{"14", 14}, Caso{"0", 14}, Caso{"-3", 14}, Caso{"", 14}}) {
        digitaNaCaixa(f->PaginaBD().Controles().ComboFontSizeDB, QString::fromLatin1(c.texto));
        EXPECT_EQ(r.Tamanho, c.tamanho) << c.texto;
    }
    // A font chosen in the name box with the keys goes into the record.
    QComboBox* nomes = f->PaginaBD().Controles().ComboFonteOpDB;
    ASSERT_GT(nomes->count(), 1);
    f->Dados().Alteracoes = 0;
    nomes->setFocus(Qt::MouseFocusReason);
    // Moves up when the last font is the current one, since Down would then change nothing and the
    // check would prove nothing.
    QTest::keyClick(nomes, nomes->currentIndex() + 1 < nomes->count() ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(r.Nome, nomes->currentText());
    EXPECT_EQ(f->Dados().Alteracoes, AlteracaoConfiguracao);
    relatorios.pedidos.clear();
    f->Dados().Alteracoes = 0;
    const uint8_t estilo = r.Estilo;
    f->PaginaBD().Controles().ActDBNegrito->trigger();
    // The exclusive or flips the bold bit alone, so this also checks that the other style bits
    // stay as they were.
    EXPECT_EQ(r.Estilo, uint8_t(estilo ^ fsBold));
    EXPECT_TRUE(f->PaginaBD().Controles().ActDBNegrito->isChecked() == bool(r.Estilo & fsBold));
    // A toggle of the style asks for two samples. The list is not cleared in between, so the
    // second toggle brings the total to four.
    EXPECT_EQ(relatorios.pedidos.size(), 2);
    f->PaginaBD().Controles().ActDBNegrito->trigger();
    EXPECT_EQ(r.Estilo, estilo);
    EXPECT_EQ(relatorios.pedidos.size(), 4);
    EXPECT_EQ(f->Dados().Alteracoes, AlteracaoConfiguracao);

    // The defaults of the view in force, shown by the toolbar at once.
    r.Tamanho = 30;
    f->PaginaBD().Controles().ComboFontSizeDB->setCurrentText(QStringLiteral("30"));
    // A marker in the view not in force: resetting both views would overwrite the 29.
    f->LayoutBD().Fichas.FonteCabecalho.Tamanho = 29;
    f->PaginaBD().Controles().ActCarregarCoresPadrao->trigger();
    EXPECT_EQ(r.Tamanho, 11);
    EXPECT_EQ(f->LayoutBD().Fichas.FonteCabecalho.Tamanho, 29);
    EXPECT_EQ(f->PaginaBD().Controles().ComboFontSizeDB->currentText(), QStringLiteral("11"));

    // Without a record the toolbar changes nothing.
    f->PaginaBD().DefineFonteBDEmEdicao(nullptr);
    EXPECT_FALSE(f->PaginaBD().AlternaEstiloFonteBD(nullptr, 0));
    // A copy this time, to compare with the record after the keys have been pressed.
    const tFonteComFundo antes = r;
    f->Dados().Alteracoes = 0;
    nomes->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(nomes, nomes->currentIndex() + 1 < nomes->count() ? Qt::Key_Down : Qt::Key_Up);
    digitaNaCaixa(f->PaginaBD().Controles().ComboFontSizeDB, QStringLiteral("17"));
    EXPECT_EQ(r.Nome, antes.Nome);
    EXPECT_EQ(r.Tamanho, antes.Tamanho);
    EXPECT_EQ(f->Dados().Alteracoes, 0);
    f->hide();
}

// "Carregar fontes e cores padrão K.R.Q." puts the defaults in the page's controls too: the next click on any box
// reads the controls back into the layout, and must not take the defaults away again.
TEST_F(ConfiguraRelatorioBD, PadroesFicamNosControles) {
    f->show();
    QTest::mouseClick(f->PaginaBD().Controles().CBPlanilhaDadosComBordas, Qt::LeftButton);
    QTest::mouseClick(f->PaginaBD().Controles().BtnTabelaAEsquerda, Qt::LeftButton);
    // Both values must be off their defaults here, otherwise loading the defaults would have
    // nothing to bring back and the checks below would pass idly.
    ASSERT_FALSE(f->LayoutBD().Tabela.Bordas);
    ASSERT_EQ(f->LayoutBD().Tabela.Alinhamento, AlinhaEsquerda);
    // The button is found by the action it carries. Clicking it, instead of triggering the action,
    // also checks that the page offers the command and that it is enabled.
    QToolButton* padrao = nullptr;
    for (QToolButton* b : f->findChildren<QToolButton*>())
        if (b->defaultAction() == f->PaginaBD().Controles().ActCarregarCoresPadrao) padrao = b;
    ASSERT_TRUE(padrao);
    QTest::mouseClick(padrao, Qt::LeftButton);
    EXPECT_TRUE(f->PaginaBD().Controles().CBPlanilhaDadosComBordas->isChecked());
    EXPECT_TRUE(f->PaginaBD().Controles().BtnTabelaCentro->isChecked());
    EXPECT_FALSE(f->PaginaBD().Controles().BtnTabelaAEsquerda->isChecked());
    QTest::mouseClick(f->PaginaBD().Controles().CBNumerarRegistrosTabelaDados, Qt::LeftButton);
    EXPECT_TRUE(f->LayoutBD().Tabela.Bordas);
    EXPECT_EQ(f->LayoutBD().Tabela.Alinhamento, AlinhaCentro);
    EXPECT_EQ(f->Dados().Alteracoes, AlteracaoConfiguracao);
    f->hide();
}

TEST_F(ConfiguraRelatorioBD, ZoomDoExemplo) {
    f->PaginaBD().Controles().ActZoom100BD->trigger();
    EXPECT_EQ(f->PaginaBD().Controles().WPExemploBDados->zoomAutomatico(), EditorRico::ZoomAutomatico::Nenhum);
    EXPECT_EQ(f->PaginaBD().Controles().WPExemploBDados->zoom(), 100);
    // The step is 5, from the 100 set just before to 105.
    f->PaginaBD().Controles().ActMaisZoomBD->trigger();
    EXPECT_EQ(f->PaginaBD().Controles().EditZoom->text(), QStringLiteral("105"));
    f->PaginaBD().Controles().ActLarPagBD->trigger();
    EXPECT_EQ(f->PaginaBD().Controles().WPExemploBDados->zoomAutomatico(), EditorRico::ZoomAutomatico::LarguraDaPagina);
    // A zoom typed in the edit, then Enter, which leaves the dialog open.
    mostraPaginaBD();
    auto digita = [this](const QString& Texto) {
        QLineEdit* zoom = f->PaginaBD().Controles().EditZoom;
        zoom->selectAll();
        QTest::keyClicks(zoom, Texto);
        QTest::keyClick(zoom, Qt::Key_Return);
    };
    // The page was fitted to its width, so this also shows that a typed zoom ends the automatic
    // fit.
    digita(QStringLiteral("75"));
    EXPECT_EQ(f->PaginaBD().Controles().WPExemploBDados->zoom(), 75);
    EXPECT_EQ(f->PaginaBD().Controles().WPExemploBDados->zoomAutomatico(), EditorRico::ZoomAutomatico::Nenhum);
    // The sign is dropped: -80 is applied as 80, and the edit is rewritten with the value in
    // force.
    digita(QStringLiteral("-80"));
    EXPECT_EQ(f->PaginaBD().Controles().WPExemploBDados->zoom(), 80);
    EXPECT_EQ(f->PaginaBD().Controles().EditZoom->text(), QStringLiteral("80"));
    EXPECT_TRUE(f->isVisible());
    // A rejected dialog has result 0 as well, so visibility is what proves it still open; the 0
    // adds that Enter did not accept it.
    EXPECT_EQ(f->result(), 0);
    f->hide();
}

// Colour 0 shows the transparent pattern on white, never black; other colours fill the sample; a black frame.
TEST_F(ConfiguraRelatorioBD, AmostraDeCor) {
    QLabel l;
    // A frame one pixel wide leaves an interior of 14 by 4, the 56 pixels counted below.
    l.setFixedSize(16, 6);
    TFormConfiguraRelatorio::PintaAmostraDeCor(&l, 0);
    const QImage zero = l.pixmap().toImage();
    EXPECT_EQ(zero.pixelColor(0, 0), QColor(Qt::black));
    int pretos = 0;
    for (int x = 1; x < 15; ++x)
        for (int y = 1; y < 5; ++y) pretos += zero.pixelColor(x, y) == QColor(Qt::black);
    // The pattern may contain black pixels, but fewer than half of the 56, that is, fewer than 28.
    // Colour 0 painted as plain black would give all 56.
    EXPECT_LT(pretos, 14 * 4 / 2);
    TFormConfiguraRelatorio::PintaAmostraDeCor(&l, 255);
    const QImage vermelho = l.pixmap().toImage();
    // The low byte of a colour is the red one, so 255 is pure red.
    EXPECT_EQ(vermelho.pixelColor(8, 3), QColor(255, 0, 0));
    EXPECT_EQ(vermelho.pixelColor(15, 5), QColor(Qt::black));
}

// Boxes read switched off leave their dependent boxes disabled from the start.
TEST_F(ConfiguraRelatorioBD, LeituraHabilitaAsCaixasDependentes) {
    // The three keys turn off, one each, the boxes whose dependent boxes are checked below. They
    // are written before the new form is made, which reads them as it starts.
    bancos->WriteString(QStringLiteral("Layout"), QStringLiteral("TDIC"), QStringLiteral("0"));
    bancos->WriteString(QStringLiteral("Layout"), QStringLiteral("FDDH"), QStringLiteral("0"));
    bancos->WriteString(QStringLiteral("Layout"), QStringLiteral("FDNR"), QStringLiteral("0"));
    novoFormulario();
    EXPECT_FALSE(f->PaginaBD().Controles().CBIncluirNomeBDadosTabelaDados->isEnabled());
    EXPECT_TRUE(f->PaginaBD().Controles().CBIncluirNomeBDadosTabelaDados->isChecked());
    EXPECT_FALSE(f->PaginaBD().Controles().CBApenasDataFichas->isEnabled());
    EXPECT_FALSE(f->PaginaBD().Controles().CBNumerarFichas_a_Direita->isEnabled());
    // The counter-check: the cards' header was left on, so its dependent box stays enabled.
    EXPECT_TRUE(f->PaginaBD().Controles().CBIncluirNomeBDadosFichasDados->isEnabled());
}

// Opened from the processor on its own page, the dialog fits a screen of 1280 × 800 (a panel of 40 pixels taken),
// frame included, with its buttons inside it.
TEST_F(ConfiguraRelatorioBD, CabeNumaTelaDe1280Por800) {
    f->Controles().PageControl->setCurrentWidget(f->Controles().TabConfPBD);
    f->PaginaBD().PreparaPaginaBD();
    f->show();
    // The window system adds the frame when the window is shown; measured earlier, frameGeometry
    // could leave the frame out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    const QSize moldura = f->frameGeometry().size();
    EXPECT_LE(moldura.width(), 1280);
    // 800 less the 40 of the panel.
    EXPECT_LE(moldura.height(), 760);
    for (QPushButton* b : {f->Controles().SBConfirma, f->Controles().SBCancela}) {
        ASSERT_TRUE(b->isVisible());
        // The button's corner is translated into the dialog's coordinates, because its own
        // position is relative to its direct parent.
        EXPECT_TRUE(f->rect().contains(QRect(b->mapTo(f.get(), QPoint(0, 0)), b->size())));
    }
}

// Every font tab of the table's page names its font in the font box, also a default font this machine lacks (it is
// drawn in the font the system puts in its place, which the box then names).
TEST_F(ConfiguraRelatorioBD, CaixaDaFonteNomeiaAFonteDeCadaAba) {
    f->show();
    f->Controles().PageControl->setCurrentWidget(f->Controles().TabConfPBD);
    const auto& c = f->PaginaBD().Controles();
    // While this box is ticked tab 3 is refused, and the loop over the four tabs would stop at its
    // last round.
    QCheckBox* cores = c.CBImprimirTabelaDadosComCoresFundoPlanilha;
    QTest::mouseClick(cores, Qt::LeftButton, {}, QPoint(6, cores->height() / 2));
    ASSERT_FALSE(cores->isChecked());
    for (int aba = 0; aba < 4; ++aba) {
        SCOPED_TRACE(c.TabSetTabelas->tabText(aba).toStdString());
        QTest::mouseClick(c.TabSetTabelas, Qt::LeftButton, {}, c.TabSetTabelas->tabRect(aba).center());
        ASSERT_EQ(c.TabSetTabelas->currentIndex(), aba);
        EXPECT_FALSE(c.ComboFonteOpDB->currentText().isEmpty());
        // The name must also be an entry of the list: a text merely written in the box would give
        // -1.
        EXPECT_GE(c.ComboFonteOpDB->findText(c.ComboFonteOpDB->currentText()), 0);
    }
    f->hide();
}

// The database programs' first start builds the header and footer and writes them; every later start reads them.
// Both leave the report the same body, so a report's pages do not change once the program has started once.
TEST(ModelosDosBancos, PrimeiraPartidaDeixaOCorpoDasSeguintes) {
    QTemporaryDir pasta;
    tEstadoDoRelatorio estado;
    TFormConfiguraRelatorioDados dados(estado, 1);
    dados.PastaDosModelos = pasta.path() + QLatin1Char('/');
    // Two separate objects, so the second load cannot inherit anything from the first and has to
    // take its texts from the files.
    TConfiguracaoRelatorio primeira, seguinte;
    dados.CarregaModelosDeTexto(primeira);
    ASSERT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("Cabeçalho Banco de Dados.ztx"))));
    dados.CarregaModelosDeTexto(seguinte);
    EXPECT_EQ(primeira.CabecalhoERodape.alturaDoCorpo(), seguinte.CabecalhoERodape.alturaDoCorpo());
    // The layers are compared one by one as well, since a taller header and a shorter footer could
    // cancel out in the height of the body.
    for (Camada camada : {Camada::Cabecalho, Camada::Rodape}) {
        SCOPED_TRACE(camada == Camada::Cabecalho ? "cabeçalho" : "rodapé");
        EXPECT_EQ(primeira.CabecalhoERodape.camada(camada)->size().height(),
                  seguinte.CabecalhoERodape.camada(camada)->size().height());
    }
}

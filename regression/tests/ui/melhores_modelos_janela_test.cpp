/*
 * Tests the window of best models over a search that is really run. Janela executes the search,
 * details its models and only then prepares and shows the window, with IniPrincipal on a temporary
 * ini. A table row and a model's position among the records are different numbers: PosicaoDaLinha
 * leads from one to the other, and the tests check that this link holds through sorting, removal
 * and a new layout. The rest covers the saved layout, the choice of statistic, printing, messages
 * and whether the texts fit.
 */
#include "base/core/OpcoesRelatorio.h"
#include "regression/core/Qv_DetalhesModelos.h"
#include "regression/core/ServicosDeRelatorio.h"
#include "regression/tests/PesquisaDeTeste.h"
#include "regression/ui/QVShowMelhoresModelos.h"
#include "tests/tools/TextosCortados.h"

#include <QCheckBox>
#include <QSpinBox>

#include "base/core/Conversoes.h"
#include "base/core/QvBase.h"
#include "regression/core/ModalidadeDoOrvan.h"
#include "base/ui/EdtGrid.h"
#include "base/ui/RTFDialogs.h"
#include "platform/ini/TIniFile.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A window ready for use over its own search. Positions handed out by the window count from 1,
// while the Modelos vector counts from 0, hence the - 1 wherever a record is read.
struct Janela {
    // modalidade: the program's mode and sanitation choices the window is shown under (none: no sanitation).
    explicit Janela(const tModalidadeDoOrvan* modalidade = nullptr) {
        // This comes before the window exists, because preparing it reads the saved layout from
        // the ini. The member initialisers have already run, so iniAnterior holds the former
        // pointer.
        IniPrincipal = &ini;
        EXPECT_TRUE(busca.Executa());
        // The details come before Prepara, which fills the table from them.
        DetalhaModelos(*busca.pesquisa, *busca.sistema, {}, false, false);
        janela = std::make_unique<TFMostraMelhoresModelos>();
        janela->DefineModalidade(modalidade);
        janela->DefinePesquisa(busca.pesquisa.get(), busca.sistema.get());
        janela->Prepara(1);
        janela->show();
    }
    ~Janela() {
        // The window goes while IniPrincipal still points to the temporary ini. Left to the
        // members' own destruction, it would go after the pointer was put back.
        janela.reset();
        IniPrincipal = iniAnterior;
    }
    TEditGrid& grade() { return *janela->Controles().SGMelhoresModelos; }
    // The table shows, in every row, the model of the record it is bound to.
    void confereLinha(int linha) {
        const int p = janela->PosicaoDaLinha(linha);
        ASSERT_GE(p, 1);
        const RegistroDeModelo& m = busca.pesquisa->Modelos[size_t(p - 1)];
        const int c = coluna(QStringLiteral("Correlação"));
        EXPECT_EQ(grade().Cells(c, linha), RealParaTextoFixo(4, m.R)) << "linha " << linha;
    }
    // Columns are looked up by their header because a saved layout can move them. The result is -1
    // when the column is not shown, which the layout test relies on.
    int coluna(const QString& cabecalho) {
        for (int c = 0; c < grade().ColCount(); ++c)
            if (grade().Cells(c, 0) == cabecalho) return c;
        return -1;
    }
    // The formula is written to a document of its own and compared as plain text, so fonts and
    // styles do not count.
    QString formulaDe(int posicao) {
        QTextDocument d;
        // Numbers as the report options format them, as the window writes them (it was given none: those of a
        // fresh start).
        tOpcoesDaFormula o;
        const tOpcoesRelatorio cfg;
        o.Formato.Digitos = cfg.NumDigitos;
        o.Formato.Decimais = cfg.NumDecimais;
        o.Formato.CompletarDecimais = cfg.CompletarDecimais;
        o.Formato.NaoLimitarDecimais = cfg.NaoLimitarDecimais;
        o.Formato.NaoLimitarMantissa = cfg.NaoLimitarMantissa;
        o.FonteSymbolDisponivel = FonteSymbolInstalada();
        EscreveFormulaNoTexto(*busca.pesquisa, posicao, d, o);
        return d.toPlainText();
    }

    PesquisaDeTeste busca;
    QTemporaryDir pasta;
    TMemIniFile ini{pasta.filePath(QStringLiteral("orvan.ini"))};
    TCustomIniFile* iniAnterior = IniPrincipal;
    std::unique_ptr<TFMostraMelhoresModelos> janela;
};

// Sorted by any column in either direction, the row picked is the model the row shows: its statistics, its
// formula and the model loaded into the system.
TEST(JanelaMelhoresModelos, OrdenarPorCadaColunaESelecionarEscolheOModeloDaLinha) {
    Janela j;
    // One row more than the models: row 0 is the header.
    ASSERT_EQ(j.grade().RowCount(), MaximoDeModelos + 1);
    for (int c = 0; c < ColunasDeDetalhe; ++c)
        for (int modo : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "coluna " << c << " modo " << modo);
            j.janela->OrdenaColuna(c, modo);
            // Column 0 is left out of the check of the sort mark.
            if (c >= 1) {
                EXPECT_NE(j.janela->MarcaDaColuna(c), 0);
            }
            for (int r = 1; r < j.grade().RowCount(); ++r) j.confereLinha(r);
            // Spreads the chosen rows over the table and stays within 1 to MaximoDeModelos. With
            // 50 models, column 2 in mode 3 gives 14 + 9 = 23, so row 24.
            const int linha = 1 + (c * 7 + modo * 3) % MaximoDeModelos;
            j.janela->SelecionaLinha(linha);
            const int posicao = j.janela->PosicaoEscolhida();
            EXPECT_EQ(posicao, j.janela->PosicaoDaLinha(linha));
            EXPECT_EQ(j.janela->Controles().WPModelo->toPlainText(), j.formulaDe(posicao));
            // The title carries the row's number in the present order, not the position of the
            // record.
            EXPECT_EQ(j.janela->Controles().PanelTituloModelo->text(), QStringLiteral("  %1° modelo:").arg(linha));
            // Loading the model computes it again in the system, and its R must equal the search's
            // record exactly, with no tolerance.
            ASSERT_TRUE(SelecionaModelo(*j.busca.pesquisa, *j.busca.sistema, posicao, false, 0, 0, 0));
            EXPECT_EQ(j.busca.sistema->R, j.busca.pesquisa->Modelos[size_t(posicao - 1)].R);
        }
}

TEST(JanelaMelhoresModelos, OrdenarDuasVezesEInverterDuasVezes) {
    Janela j;
    const int c = j.coluna(QStringLiteral("F Calculado"));
    // The positions from the first row to the last, which is the whole order of the table as one
    // comparable value.
    const auto ordem = [&] {
        std::vector<int> v;
        for (int r = 1; r < j.grade().RowCount(); ++r) v.push_back(j.janela->PosicaoDaLinha(r));
        return v;
    };
    j.janela->OrdenaColuna(c, 1);
    const auto crescente = ordem();
    EXPECT_EQ(j.janela->MarcaDaColuna(c), 1);
    // Mode 1 sets a direction, so repeating it changes nothing. Mode 3 inverts the present order,
    // so the mark goes from 1 to -1 and a second call brings back the very first order.
    j.janela->OrdenaColuna(c, 1);
    EXPECT_EQ(ordem(), crescente);
    j.janela->OrdenaColuna(c, 3);
    EXPECT_EQ(j.janela->MarcaDaColuna(c), -1);
    j.janela->OrdenaColuna(c, 3);
    EXPECT_EQ(ordem(), crescente);
    // The current model follows the sort.
    j.janela->SelecionaLinha(10);
    // The position is what has to stay; the row that shows it may change with the sort.
    const int p = j.janela->PosicaoEscolhida();
    j.janela->OrdenaColuna(c, 2);
    EXPECT_EQ(j.janela->PosicaoEscolhida(), p);
}

TEST(JanelaMelhoresModelos, SelecionarFechaComUmEPassaAEstatistica) {
    Janela j;
    std::vector<int> estatisticas;
    // Starts from a copy of the services in force and replaces just the one being observed, so the
    // others keep working.
    relatorio::tServicosDeRelatorio servicos = relatorio::ServicosDeRelatorio();
    servicos.DefineEstimativaNosItens = [&](uint8_t e) { estatisticas.push_back(e); };
    // The result needs a name to live to the end of the test; as a temporary it would be destroyed
    // at the end of this line.
    const auto ligacao = relatorio::DefineServicosDeRelatorio(servicos);
    j.janela->OrdenaColuna(j.coluna(QStringLiteral("Precisão")), 1);
    j.janela->SelecionaLinha(4);
    const int p = j.janela->PosicaoEscolhida();
    j.janela->Controles().ActSelecionaModelo->trigger();
    EXPECT_EQ(j.janela->result(), 1);
    EXPECT_EQ(j.janela->PosicaoEscolhida(), p);
    // One notice only, with 0, the statistic the box has from the start.
    EXPECT_EQ(estatisticas, std::vector<int>{0});
    // The layout is kept on the way out.
    EXPECT_EQ(j.ini.ReadInteger(QStringLiteral("MMods"), QStringLiteral("CCPC"), -1), j.coluna("Precisão"));
}

TEST(JanelaMelhoresModelos, OutraEstatisticaDetalhaDeNovoNaOrdemDosRegistros) {
    Janela j;
    // Puts the table in another order first, so that the check below can show the new details
    // dropping it.
    j.janela->OrdenaColuna(j.coluna(QStringLiteral("Correlação")), 1);
    j.janela->Controles().ComboModoValoresEstimados->setCurrentIndex(1);
    const int valor = j.coluna(QStringLiteral("Valor Avaliado"));
    for (int r = 1; r < j.grade().RowCount(); ++r) EXPECT_EQ(j.janela->PosicaoDaLinha(r), r);
    // The last argument is the statistic, the same number as the entry picked in the box. With 1
    // the system holds the estimate by the mean, the value the first row has to show.
    ASSERT_TRUE(SelecionaModelo(*j.busca.pesquisa, *j.busca.sistema, 1, false, 0, 0, 1));
    EXPECT_EQ(j.grade().Cells(valor, 1), RealParaTextoGeral(j.busca.sistema->ValorEstimadoMedia(PosicaoDoAvaliando)));
    EXPECT_TRUE(j.janela->Controles().LabelModeloAjustado->isVisible());
    EXPECT_EQ(j.janela->Controles().LabelModeloAjustado->text(), QStringLiteral("(ajustado pela média): "));
}

TEST(JanelaMelhoresModelos, RetirarModelosMantemOsVinculosENaoApagaTodos) {
    Janela j;
    // One answer for each confirmation expected: one per call of RetiraModelosSelecionados.
    TGravadorMensagens gravador({mrYes, mrYes});
    const int terceira = j.janela->PosicaoDaLinha(3), quarta = j.janela->PosicaoDaLinha(4);
    // The selection is left, top, right, bottom: column 1, rows 2 to 3. Once they are gone, the
    // model of row 4 stands in row 2.
    j.grade().SetSelection({1, 2, 1, 3});
    j.janela->RetiraModelosSelecionados();
    // From 51 rows with the header, two go and 49 remain, which is the 48 models of the label.
    ASSERT_EQ(j.grade().RowCount(), MaximoDeModelos - 1);
    EXPECT_EQ(j.janela->PosicaoDaLinha(2), quarta);
    EXPECT_NE(j.janela->PosicaoDaLinha(2), terceira);
    EXPECT_EQ(j.grade().Row(), 1);
    for (int r = 1; r < j.grade().RowCount(); ++r) j.confereLinha(r);
    EXPECT_EQ(j.janela->Controles().LblNumMod->text(), QStringLiteral("Há 48 modelos selecionados nesta tabela"));
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_EQ(gravador.Mensagens[0].Texto,
              QStringLiteral("Deseja eliminar estes 2 modelos da lista de melhores modelos?\r\n"));

    // Now every model is selected. The call adds two messages to the first one and the last is the
    // refusal, so the row count stays the same.
    j.grade().SetSelection({1, 1, 3, j.grade().RowCount() - 1});
    j.janela->RetiraModelosSelecionados();
    EXPECT_EQ(j.grade().RowCount(), MaximoDeModelos - 1);
    ASSERT_EQ(gravador.Mensagens.size(), 3);
    EXPECT_TRUE(gravador.Mensagens[2].Texto.startsWith(QStringLiteral("Todos os modelos estão selecionados")));
}

TEST(JanelaMelhoresModelos, ModelosInvalidosContadosEExcluidos) {
    Janela j;
    TGradeDeDetalhesDaPesquisa& g = *GradeDeDetalhesDe(*j.busca.pesquisa);
    // Two different models are spoiled, each in another column, so the count has to look at both
    // columns. Linhas counts from 0: entry 4 is row 5 of the table.
    g.Linhas[4].Celulas[cdValorAvaliado] = QStringLiteral("Impossível calcular");
    g.Linhas[9].Celulas[cdPrecisao] = QStringLiteral("Impossível calcular");
    // Entry 5 starts in row 6. Only entry 4 goes from above it, entry 9 being further down, so it
    // ends in row 5.
    const int p = g.Linhas[5].Posicao;
    // The window was prepared before the cells were changed, so it has to be prepared again to see
    // them.
    j.janela->Prepara(1);
    EXPECT_EQ(j.janela->ModelosInvalidos(), 2);
    EXPECT_EQ(j.janela->Controles().LblModInvalidos->text(),
              QStringLiteral("2 dos modelos selecionados são inválidos (não podem ser usados com os dados do imóvel "
                             "avaliando)"));
    EXPECT_TRUE(j.janela->Controles().ActExcluiInvalidas->isEnabled());
    // The column has to be wide enough for the message that takes the place of the number.
    EXPECT_GE(j.grade().Dados().ColWidths(j.coluna(QStringLiteral("Precisão"))), 140);
    j.janela->ExcluiInvalidos();
    EXPECT_EQ(j.janela->ModelosInvalidos(), 0);
    EXPECT_EQ(j.grade().RowCount(), MaximoDeModelos - 1);
    EXPECT_EQ(j.janela->PosicaoDaLinha(5), p);
    EXPECT_FALSE(j.janela->Controles().ActExcluiInvalidas->isEnabled());
}

TEST(JanelaMelhoresModelos, AjudaDosRegressoresUsaOModeloDaPrimeiraLinhaVisivel) {
    Janela j;
    j.janela->OrdenaColuna(j.coluna(QStringLiteral("F Calculado")), 1);
    // After the sort, the model in row 1 need not be the first record; the help must quote the one
    // the user sees on top.
    const RegistroDeModelo& m = j.busca.pesquisa->Modelos[size_t(j.janela->PosicaoDaLinha(1) - 1)];
    // The answer 315 closes the window with 5, a result apart from the 1 of a chosen model.
    TGravadorMensagens gravador({315});
    j.janela->AjudaRegressores();
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_EQ(gravador.Mensagens[0].Titulo, QStringLiteral(" O que são os \"regressores \""));
    EXPECT_TRUE(gravador.Mensagens[0].TextoSimples.contains(QString::number(m.RegressoresAprovados)))
        << gravador.Mensagens[0].TextoSimples.toStdString();
    EXPECT_EQ(gravador.Mensagens[0].Legendas,
              QStringList({QStringLiteral(" Ok. Compreendido "),
                           QStringLiteral(" Quero alterar as configurações de pesquisa ")}));
    EXPECT_FALSE(j.janela->Controles().TimerBlink->isActive());
    EXPECT_EQ(j.janela->result(), 5);
}

TEST(JanelaMelhoresModelos, LayoutGuardadoERestaurado) {
    Janela j;
    // CCPC and CR2a give the places of two columns, and the keys with a W before them their
    // widths. They are written after the window was first prepared, so the Prepara below is what
    // applies them.
    j.ini.WriteInteger(QStringLiteral("MMods"), QStringLiteral("CCPC"), 1);
    j.ini.WriteInteger(QStringLiteral("MMods"), QStringLiteral("WCCPC"), 77);
    j.ini.WriteInteger(QStringLiteral("MMods"), QStringLiteral("CR2a"), 11);
    j.ini.WriteInteger(QStringLiteral("MMods"), QStringLiteral("WCR2a"), 55);
    j.janela->Prepara(1);
    EXPECT_EQ(j.grade().Cells(1, 0), QStringLiteral("Precisão"));
    EXPECT_EQ(j.grade().Dados().ColWidths(1), 77);
    EXPECT_EQ(j.grade().Cells(11, 0), QStringLiteral("r² ajustado"));
    for (int r = 1; r < j.grade().RowCount(); ++r) j.confereLinha(r);
    // With R² shown the adjusted column's saved place is not applied.
    j.janela->Controles().RBMostrarR2->setChecked(true);
    // The choice is written at once, without closing the window. The default is true, so a key
    // never written would fail here.
    EXPECT_FALSE(j.ini.ReadBool(QStringLiteral("MMods"), QStringLiteral("MMQR2"), true));
    EXPECT_EQ(j.coluna(QStringLiteral("r² ajustado")), -1);
    const int r2 = j.coluna(QStringLiteral("r²"));
    ASSERT_GE(r2, 1);
    EXPECT_NE(j.grade().Dados().ColWidths(r2), 55);
    EXPECT_EQ(j.grade().Cells(1, 0), QStringLiteral("Precisão"));
}

TEST(JanelaMelhoresModelos, MostrarResultadosAbreAJanelaESelecionaOEscolhido) {
    Janela j;
    j.janela->hide();
    // The function given takes the place of running the window: it receives the row to prepare,
    // leaves the chosen position in p and returns the window's result, here 1 for a model chosen.
    const int r = MostraResultados(*j.busca.pesquisa, *j.busca.sistema, false, 0, 0, {}, [&](int linha, int& p) {
        j.janela->Prepara(linha);
        j.janela->show();
        j.janela->OrdenaColuna(j.coluna(QStringLiteral("Normalidade")), 2);
        j.janela->SelecionaLinha(20);
        // What goes back is the position of the record. Returning the row, 20, would pick another
        // model whenever the sort had moved it.
        p = j.janela->PosicaoEscolhida();
        return 1;
    });
    EXPECT_EQ(r, 1);
    // MostraResultados itself notes the position and loads the model into the system, so both must
    // agree with row 20 of the sorted table.
    EXPECT_EQ(j.busca.estado.ModeloSelecionado, j.janela->PosicaoDaLinha(20));
    EXPECT_EQ(j.busca.sistema->R, j.busca.pesquisa->Modelos[size_t(j.busca.estado.ModeloSelecionado - 1)].R);
}

} // namespace

TEST(JanelaMelhoresModelos, ImprimeOsItensQueExistemNoModoI) {
    // Only the model item exists: the searched-models print is off; the model prints in mode I.
    std::vector<std::pair<int, int>> pedidos;
    // These services are set before the window is built, so that it finds them when it enables its
    // print actions. pedidos is declared earlier still, as the first function writes to it by
    // reference.
    const auto ligacao =
        relatorio::DefineServicosDeItensDoRelatorio({[&](int Tipo, uint8_t Modo) { pedidos.emplace_back(Tipo, Modo); },
                                                     [](int Tipo) { return Tipo == relatorio::ItemModelo; },
                                                     {}});
    Janela j;
    EXPECT_FALSE(j.janela->Controles().ActimprimeMelhoresModelos->isEnabled());
    ASSERT_TRUE(j.janela->Controles().AcrImprimeModelo->isEnabled());
    j.janela->Controles().AcrImprimeModelo->trigger();
    EXPECT_EQ(pedidos, (std::vector<std::pair<int, int>>{{relatorio::ItemModelo, 0}}));
}

// The window as the search opens it: the title's sentences whole and the table showing a good part of the fifty
// models, at 100 % and at 150 %.
TEST(JanelaMelhoresModelos, TextosInteirosETabelaComLinhas) {
    Janela j;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(j.janela.get()));
    // Lets pending layout and paint events run, so that the texts are measured at their final
    // sizes.
    QCoreApplication::processEvents();
    ajuda_de_teste::GuardaCaptura(*j.janela, QStringLiteral("melhores-%1").arg(ajuda_de_teste::EscalaDaTela()));
    const QStringList cortados = ajuda_de_teste::TextosCortados(*j.janela);
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(QLatin1Char('\n')).toStdString();
    TEditGrid& g = j.grade();
    // Whole rows that fit below the header: a viewport of 200 with a header of 24 and rows of 22
    // gives 176 / 22 = 8. The max keeps a row height of zero from dividing.
    const int linhas = (g.viewport()->height() - g.Dados().RowHeights(0)) / std::max(1, g.Dados().DefaultRowHeight());
    // At the window's first size (600 pixels high) the equation keeps its stored height and the table the rest.
    EXPECT_GE(linhas, 8) << "rows of the table shown";
    ajuda_de_teste::RepeteA150PorCento();
}

// With automatic sanitation on, the warning about the coefficients shares its row with the two buttons.
TEST(JanelaMelhoresModelos, AvisoDeSaneamentoInteiro) {
    // Declared before the window, which receives its address, so that it outlives it.
    tModalidadeDoOrvan modalidade;
    modalidade.ModalidadeEstatistica.Modalidade = ModalidadeInferencial;
    modalidade.SaneamentoAutomaticoI = modalidade.SaneamentoAutomaticoD = 1;
    Janela j(&modalidade);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(j.janela.get()));
    QCoreApplication::processEvents();
    const QStringList cortados = ajuda_de_teste::TextosCortados(*j.janela);
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(QLatin1Char('\n')).toStdString();
}

namespace {

// Enter in the statistic box's open list only picks the entry: the window stays open, chooses no model and
// writes no report. Enter once the list is closed is the window's Enter again.
TEST(JanelaMelhoresModelos, EnterNaListaAbertaDaEstatisticaSoEscolheAEntrada) {
    // Qt gives the main Enter and the keypad's two different key codes, so both are tried, each on
    // a new window.
    for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(tecla == Qt::Key_Return ? "Enter" : "Enter do teclado numérico");
        Janela j;
        std::vector<int> estatisticas;
        relatorio::tServicosDeRelatorio servicos = relatorio::ServicosDeRelatorio();
        servicos.DefineEstimativaNosItens = [&](uint8_t e) { estatisticas.push_back(e); };
        const auto ligacao = relatorio::DefineServicosDeRelatorio(servicos);
        j.janela->activateWindow();
        // A window that is not active does not get the keyboard focus, and the keys below would
        // prove nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(j.janela.get()));
        QComboBox* combo = j.janela->Controles().ComboModoValoresEstimados;
        ASSERT_EQ(combo->currentIndex(), 0);
        combo->setFocus();
        QTest::mouseClick(combo, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }));
        // The open list is a widget of its own, and the keys go to it as they would from a user
        // while it is open.
        QWidget* lista = combo->view();
        QTest::keyClick(lista, Qt::Key_Down);
        QTest::keyClick(lista, tecla);
        // The list may take some turns of the event loop to close, so the test waits instead of
        // checking at once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !combo->view()->isVisible(); }));
        EXPECT_EQ(combo->currentIndex(), 1);
        EXPECT_TRUE(j.janela->isVisible());
        EXPECT_EQ(j.janela->result(), 0);
        // Only the change of statistic told the report items.
        EXPECT_EQ(estatisticas, std::vector<int>{1});
        // The list closed, Enter chooses the model with the statistic picked.
        QTest::keyClick(combo, Qt::Key_Return);
        EXPECT_EQ(j.janela->result(), 1);
        // The first 1 came from the change in the box, the second from choosing the model, which
        // passes the statistic on again.
        EXPECT_EQ(estatisticas, (std::vector<int>{1, 1}));
    }
}

} // namespace

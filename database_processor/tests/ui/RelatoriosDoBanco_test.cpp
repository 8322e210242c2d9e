// The record reports written into a document: the table report's sub-tables, numbering, borders and banding,
// the sample, the empty and the interrupted reports, the cards, the report page's flag and the configuration's
// preview hook. Fonts are measured, so these run under the application.
#include "database_processor/core/ZqRelatorios.h"

#include "base/core/Cores.h"
#include "base/core/GravadorMensagens.h"
#include "base/ui/QvImagens.h"
#include "database_processor/core/ArquivoOrvanBD.h"
#include "database_model/core/ZqFontesPadrao.h"
#include "database_processor/tests/core/VisaoDeTeste.h"
#include "database_processor/tests/ui/DocumentoDeTeste.h"
#include "platform/richtext/DocumentoRico.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/core/LayoutRelatorioBD.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "tests/tools/AjudaDeTeste.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// The constant exists for its initialiser: the call runs while the program starts, so the reset of
// the conversions is registered before a test body begins.
const bool reinicio = ajuda_de_teste::RegistraReinicio([] { ReiniciaConversoes(); });

// Row and column count from zero and include the title row and the number column, so with
// numbering on, record 1's first field is cell (1, 1). The format comes back as a copy: changing
// it would not change the table.
QTextTableCellFormat Formato(QTextTable* t, int l, int c) { return t->cellAt(l, c).format().toTableCellFormat(); }

// Left, top, right, bottom lines of a cell, as "1" or "0".
std::string Linhas(QTextTable* t, int l, int c) {
    const QTextTableCellFormat f = Formato(t, l, c);
    std::string s;
    // The order of this list fixes the order of the digits that the tests compare: "1110" is a
    // cell with left, top and right lines and none below. A line counts as drawn when its width is
    // above zero; its style and colour are not looked at.
    for (double w : {f.leftBorder(), f.topBorder(), f.rightBorder(), f.bottomBorder()}) s += w > 0 ? '1' : '0';
    return s;
}

// Fixture that joins a small database view, a report configuration and a layout to one report
// writer and one document. The tests change the view or the layout after the writer is built and
// expect the next report to follow. Writing again replaces what the document held, so table
// pointers have to be fetched again with TabelasDe after every report.
class RelatoriosDoBancoDoc : public ::testing::Test {
protected:
    // Stands in for the screen: the tests read from it the messages and the progress bars a report
    // asked for, and give it beforehand the answers to questions and the request to interrupt.
    TGravadorMensagens gravador;
    // As built it has three records and nine fields, which the expected row and table counts below
    // rely on.
    TBancoDeTeste banco;
    // The processor's report configuration and record-report layout, the test's own.
    TConfiguracaoRelatorio configuracao;
    TLayoutRelatorioBD layout;
    // Declared after configuracao and layout because members are built in declaration order and
    // the writer receives both.
    TRelatorioDeRegistros relatorio{configuracao, layout};
    DocumentoRico documento;
    void SetUp() override {
        // The writer keeps a pointer to the view, so a test may change records, columns or fonts
        // between two reports without setting it again.
        relatorio.Visao = &banco.visao;
        relatorio.ModoDaPagina = VistaTabela;
    }
    // Sets the column widths and also cuts the view to that many fields: {50, 50} leaves a report
    // of the first two fields. The tests use this to decide how many sub-tables the page needs.
    void larguras(std::initializer_list<int> pixels) {
        banco.visao.Colunas.resize(pixels.size());
        int i = 0;
        for (int p : pixels) banco.visao.Colunas[size_t(i++)].Largura = p;
    }
};

// Two fields of 300 pixels (4500 twips) fit side by side with the number column, and one of 700
// pixels (10500 twips) goes to a second table. The number column is repeated there, so that a row
// can still be matched to its record: hence 3 and 2 columns.
TEST_F(RelatoriosDoBancoDoc, TabelaDivididaComNumeracaoEBordas) {
    // At 96 pixels per inch a pixel is 15 twips.
    larguras({300, 300, 700});
    ASSERT_TRUE(relatorio.GeraRelatorioTipoPlanilha(documento, false, false, false, false, false));
    const ConfiguracaoPagina& p = configuracao.Pagina;
    EXPECT_EQ(relatorio.UltimaLarguraUtil, p.larguraEfetiva() - p.margemEsquerda - p.margemDireita);
    const QList<QTextTable*> t = TabelasDe(documento);
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0]->columns(), 3); // number, field 1, field 2; field 3 (10500 twips) only alone
    EXPECT_EQ(t[1]->columns(), 2);
    EXPECT_EQ(t[0]->rows(), 4);
    EXPECT_EQ(TextoDe(t[0], 0, 0), "");
    EXPECT_EQ(TextoDe(t[1], 2, 0), "2");
    // The title's break stays inside one paragraph as a line separator, so the title is still a
    // single block in its cell.
    EXPECT_EQ(TextoDe(t[0], 0, 1), QString("Área") + QChar::LineSeparator + "total");
    EXPECT_EQ(TextoDe(t[0], 2, 1), "1.500");
    EXPECT_EQ(Linhas(t[0], 0, 0), "0000"); // the corner above the numbers
    // A cell draws its left and top lines; only the last column adds the right one and only the
    // last row the bottom one. Neighbours therefore do not draw a shared edge twice: an inner cell
    // gives "1100", the end of a row "1110", the final corner "1111".
    EXPECT_EQ(Linhas(t[0], 1, 1), "1100");
    EXPECT_EQ(Linhas(t[0], 1, 2), "1110");
    EXPECT_EQ(Linhas(t[0], 3, 2), "1111");
    // The number column is as wide as "_" and the digits of 4 in the number font, plus the spacing.
    const auto w = t[0]->format().columnWidthConstraints();
    const int numero = relatorio.LarguraDoTextoEmTwips("_0", layout.Tabela.FonteNumeracao) + 100;
    EXPECT_NEAR(w[0].rawValue(), TwipsParaPixels(numero), 0.01);
    // 300 pixels times 15 is 4500 twips, and the cell spacing adds 100. The comparison is made in
    // pixels, where 4600 twips is a fraction, hence the tolerance.
    EXPECT_NEAR(w[1].rawValue(), TwipsParaPixels(4500 + 100), 0.01);
    EXPECT_EQ(gravador.ProgressosIniciados, QStringList{"Gerando relatório tipo planilha  ..."});
    // Two sub-tables of three records each make the six steps.
    EXPECT_EQ(gravador.MaximoDoProgresso, 6);
    EXPECT_TRUE(gravador.Mensagens.isEmpty());
    // The report as the Word export saves it reads back with its tables.
    DocumentoRico copia;
    ASSERT_TRUE(copia.defineRtf(documento.rtf()));
    EXPECT_EQ(TabelasDe(copia).size(), 2);
}

// The width reserved for numbers when columns are shared out among sub-tables follows the view's
// whole record count, even in a sample: 120 records need three digits, measured as "_000_" in the
// view's FonteIndices. With numbering off nothing is reserved.
TEST_F(RelatoriosDoBancoDoc, ReservaDaNumeracaoPelosDigitosDosRegistros) {
    banco.visao.Registros.assign(120, banco.visao.Registros.front());
    ASSERT_TRUE(relatorio.GeraRelatorioTipoPlanilha(documento, true, false, false, false, false));
    EXPECT_EQ(relatorio.UltimaReserva, relatorio.LarguraDoTextoEmTwips("_000_", banco.visao.FonteIndices) + 100);
    layout.Tabela.NumerarRegistros = false;
    ASSERT_TRUE(relatorio.GeraRelatorioTipoPlanilha(documento, true, false, false, false, false));
    EXPECT_EQ(relatorio.UltimaReserva, 0);
    // Entry 0 in a sub-table's column list stands for the number column, so without numbering the
    // list has to start with a field.
    EXPECT_NE(ColunasDaSubTabela(relatorio.UltimasSubTabelas[0]).front(), 0);
}

TEST_F(RelatoriosDoBancoDoc, ZebradoNasLinhasImparesSoComContraste) {
    larguras({50, 50});
    // Field 0 of the view is column 1 of the table, because the number column comes first.
    banco.visao.Colunas[0].FonteDados.CorDeFundo = 0x00C0FFC0;
    for (int contraste : {80, 100}) {
        SCOPED_TRACE(contraste);
        banco.visao.ContrasteZebrado = contraste;
        relatorio.GeraRelatorioTipoPlanilha(documento, true, false, false, false, false);
        QTextTable* t = TabelasDe(documento).front();
        // A contrast of 100 leaves the colour as it is, so odd and even rows match; at 80 only odd
        // rows change. Row 0 holds the titles, so the first record is an odd row.
        const TCor impar = contraste == 100 ? 0x00C0FFC0 : AjustaLuminosidade(0x00C0FFC0, 80);
        EXPECT_EQ(Formato(t, 1, 1).background().color(), CorParaQColor(impar));
        EXPECT_EQ(Formato(t, 2, 1).background().color(), CorParaQColor(0x00C0FFC0));
        EXPECT_EQ(Formato(t, 3, 1).background().color(), CorParaQColor(impar));
    }
    // Without background colours the cell is white even though the field still has its own colour.
    layout.Tabela.CoresFundoPlanilha = false;
    relatorio.GeraRelatorioTipoPlanilha(documento, true, false, false, false, false);
    EXPECT_EQ(Formato(TabelasDe(documento).front(), 1, 1).background().color(), QColor(Qt::white));
}

// Each 700-pixel field needs a table to itself, so the full report would have four. The sample
// stops at two tables and at 15 of the 40 records, which with the title row makes 16 rows, and it
// shows neither progress nor message.
TEST_F(RelatoriosDoBancoDoc, AmostraQuinzeRegistrosEmDuasSubTabelas) {
    banco.visao.Registros.assign(40, banco.visao.Registros.front());
    larguras({700, 700, 700, 700});
    ASSERT_TRUE(relatorio.GeraRelatorioTipoPlanilha(documento, true, false, false, false, false));
    const QList<QTextTable*> t = TabelasDe(documento);
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0]->rows(), 16);
    EXPECT_TRUE(gravador.ProgressosIniciados.isEmpty());
    EXPECT_TRUE(gravador.Mensagens.isEmpty());
}

TEST_F(RelatoriosDoBancoDoc, CaixasComMarcasENaFonteDeSimbolos) {
    larguras({50, 50, 50, 50, 50, 50, 80});
    relatorio.GeraRelatorioTipoPlanilha(documento, true, false, false, false, false);
    QTextTable* t = TabelasDe(documento).front();
    EXPECT_EQ(TextoDe(t, 1, 7), "[  ] tem");
    EXPECT_EQ(TextoDe(t, 2, 7), "[x] tem");
    relatorio.Marcas = MarcasDasCaixas(true);
    relatorio.GeraRelatorioTipoPlanilha(documento, true, false, false, false, false);
    t = TabelasDe(documento).front();
    EXPECT_EQ(TextoDe(t, 2, 7), QString(QChar(0xFE)) + " tem");
    QTextCursor c = t->cellAt(2, 7).firstCursorPosition();
    // A cursor reports the format of the character before it, so one step forward reads the mark
    // itself. The mark needs its own font: in the text's font the same code would show as an
    // ordinary letter.
    c.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(c.charFormat().fontFamilies().toStringList(), QStringList{"WingDings"});
}

// An empty selection is not a failure: both kinds of report return true, write the page header and
// the database name, make no table and show one message. That message names, in brackets, the
// command caption given in LegendaMostraTodos.
TEST_F(RelatoriosDoBancoDoc, SelecaoVaziaMostraMensagemEEscreveCabecalhos) {
    banco.visao.Registros.clear();
    banco.visao.NomeDoBanco = "Casas";
    relatorio.LegendaMostraTodos = "Mostrar todos";
    configuracao.CabecalhoERodape.cabecalho()->setPlainText("Topo da página");
    for (bool fichas : {false, true}) {
        SCOPED_TRACE(fichas);
        // Cleared in each pass so that the count of one message below belongs to this kind of
        // report alone.
        gravador.Mensagens.clear();
        const bool r = fichas ? relatorio.GeraRelatorioDeFichas(documento, false, false, true, true, false)
                              : relatorio.GeraRelatorioTipoPlanilha(documento, false, false, true, true, false);
        EXPECT_TRUE(r);
        EXPECT_TRUE(TabelasDe(documento).isEmpty());
        EXPECT_EQ(documento.cabecalho()->toPlainText(), "Topo da página");
        EXPECT_TRUE(documento.textoPlano().contains("Banco de dados: Casas "));
        ASSERT_EQ(gravador.Mensagens.size(), 1);
        EXPECT_EQ(gravador.Mensagens[0].Titulo, " Não há dados selecionados para mostrar no relatório ");
        EXPECT_TRUE(gravador.Mensagens[0].TextoSimples.contains("[Mostrar todos]"));
    }
}

// The pictures the processor's questions give their buttons are found in the list they name: a picture asked
// past the list's end leaves its button with an empty gap where the picture should be.
TEST_F(RelatoriosDoBancoDoc, FigurasDosBotoesDasPerguntasExistem) {
    banco.visao.Registros.clear();
    relatorio.GeraRelatorioTipoPlanilha(documento, false, false, true, true, false);
    PerguntaAtivacaoDoOrvan();
    ASSERT_EQ(gravador.Mensagens.size(), 2);
    for (const tPedidoMensagem& p : gravador.Mensagens) {
        SCOPED_TRACE(p.Titulo.toStdString());
        ASSERT_NE(p.GlifosDoPrograma, gpNenhum);
        const QList<QPixmap>& lista = p.GlifosDoPrograma == gpBotoes ? FImagens()->ImageButtons() : FImagens()->bmps();
        EXPECT_EQ(p.Imagens.size(), p.Legendas.size());
        // Reading a list past its end with value() gives a null picture instead of stopping the
        // program, so a wrong index shows up here as a failed check with its number.
        for (int i : p.Imagens) EXPECT_FALSE(lista.value(i).isNull()) << i;
    }
}

// Three fields of 700 pixels make three tables. Stopping after the first one leaves a closing mark
// in the document and reports 1 of 3, or 33,3%. The cards count whole cards instead of a
// percentage.
TEST_F(RelatoriosDoBancoDoc, InterrupcaoConfirmadaParaSoNaoContinua) {
    larguras({700, 700, 700});
    gravador.Interromper = true;
    gravador.Respostas = {mrYes};
    relatorio.GeraRelatorioTipoPlanilha(documento, false, false, false, false, false);
    EXPECT_EQ(TabelasDe(documento).size(), 1);
    EXPECT_TRUE(documento.textoPlano().contains("- - - - - - - Interrompido pelo usuário  - - - - - -"));
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_TRUE(gravador.Mensagens[0].TextoSimples.contains("Foram incluídas no relatório 33,3% do total"));

    gravador.Mensagens.clear();
    gravador.Respostas = {mrNo};
    relatorio.GeraRelatorioTipoPlanilha(documento, false, false, false, false, false);
    // Three tables and not four: the second run started from an emptied document, which also
    // removed the interruption mark of the first.
    EXPECT_EQ(TabelasDe(documento).size(), 3);
    EXPECT_FALSE(documento.textoPlano().contains("Interrompido"));

    gravador.Mensagens.clear();
    gravador.Interromper = true;
    gravador.Respostas = {mrYes};
    relatorio.GeraRelatorioDeFichas(documento, false, false, false, false, false);
    EXPECT_EQ(TabelasDe(documento).size(), 1);
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_TRUE(gravador.Mensagens[0].TextoSimples.contains("Foram incluídas no relatório 1 fichas de um total de 3"));
}

// The third argument says that the report is already in the document. Both writers then return
// true at once and leave the body, the messages and the progress alone.
TEST_F(RelatoriosDoBancoDoc, JaEscritoNaoTocaODocumento) {
    documento.corpo()->setPlainText("anterior");
    EXPECT_TRUE(relatorio.GeraRelatorioTipoPlanilha(documento, false, true, true, true, true));
    EXPECT_TRUE(relatorio.GeraRelatorioDeFichas(documento, false, true, true, true, true));
    EXPECT_EQ(documento.corpo()->toPlainText(), "anterior");
    EXPECT_TRUE(gravador.Mensagens.isEmpty() && gravador.ProgressosIniciados.isEmpty());
}

TEST_F(RelatoriosDoBancoDoc, FichasComLargurasMinimasENumeroADireita) {
    layout.Fichas.NumeroADireita = true;
    relatorio.GeraRelatorioDeFichas(documento, false, false, false, false, false);
    const QList<QTextTable*> t = TabelasDe(documento);
    ASSERT_EQ(t.size(), 3);
    ASSERT_EQ(t[0]->rows(), 10); // the number row and nine fields
    EXPECT_EQ(TextoDe(t[1], 0, 1), "2");
    EXPECT_EQ(TextoDe(t[1], 0, 0), "");
    // With the number on the right, its cell closes the top of the value column and the cell
    // beside it stays without lines or colour.
    EXPECT_EQ(Linhas(t[1], 0, 1), "1110");
    EXPECT_EQ(Linhas(t[1], 0, 0), "0000");
    EXPECT_EQ(Linhas(t[1], 9, 1), "1111");
    EXPECT_EQ(Formato(t[1], 0, 0).background().color(), QColor(Qt::white));
    // On a card the title takes one line: the break that the table report keeps becomes " ··· ".
    EXPECT_EQ(TextoDe(t[0], 1, 0), QString::fromUtf8("Área ··· total"));
    EXPECT_EQ(TextoDe(t[0], 4, 1), "a;b\tc");
    const auto w = t[0]->format().columnWidthConstraints();
    // Short contents do not narrow a card below 1700 twips for titles and 2840 for values; the
    // 0.01 only allows for the conversion to pixels.
    EXPECT_GE(w[0].rawValue(), TwipsParaPixels(1700) - 0.01);
    EXPECT_GE(w[1].rawValue(), TwipsParaPixels(2840) - 0.01);
    EXPECT_EQ(gravador.ProgressosIniciados, QStringList{"Gerando relatório de fichas com os dados selecionados ..."});
}

// The sample has two cards even with a single record, which is then repeated, and stops at 20 of
// the 25 fields: with the number row, 21 rows.
TEST_F(RelatoriosDoBancoDoc, AmostraDeFichasDuasComAteVinteCampos) {
    while (banco.visao.Colunas.size() < 25) banco.visao.Colunas.push_back(banco.visao.Colunas[2]);
    banco.visao.Registros.resize(1);
    relatorio.GeraRelatorioDeFichas(documento, true, false, false, false, false);
    const QList<QTextTable*> t = TabelasDe(documento);
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0]->rows(), 21);
    EXPECT_EQ(TextoDe(t[1], 2, 1), TextoDe(t[0], 2, 1)); // the only record twice
}

TEST_F(RelatoriosDoBancoDoc, PaginaReescreveSoQuandoObsoletaEObsoletaContinuaObsoleta) {
    TPaginaDoRelatorio pagina;
    pagina.Relatorio = &relatorio;
    pagina.Documento = &documento;
    pagina.InvalidaRelatorio(); // not showing: nothing written
    EXPECT_FALSE(pagina.RelatorioAtualizado);
    EXPECT_TRUE(gravador.ProgressosIniciados.isEmpty());
    // An edit that ends with false must not mark an obsolete report as current. The number of
    // progress bars started tells below how often the report was really written.
    pagina.EdicaoEncerrada(false);
    EXPECT_FALSE(pagina.RelatorioAtualizado);
    pagina.PaginaAtiva = true;
    pagina.AtualizaRelatorio();
    EXPECT_TRUE(pagina.RelatorioAtualizado);
    EXPECT_EQ(gravador.ProgressosIniciados.size(), 1);
    pagina.AtualizaRelatorio(); // current: not written again
    EXPECT_EQ(gravador.ProgressosIniciados.size(), 1);
    // With true the report becomes obsolete, and since the page is active it is written again at
    // once, without a call to AtualizaRelatorio.
    pagina.EdicaoEncerrada(true);
    EXPECT_EQ(gravador.ProgressosIniciados.size(), 2);
}

TEST_F(RelatoriosDoBancoDoc, ExemploDaConfiguracaoPeloGancho) {
    TRelatoriosDoProcessador gancho(&relatorio);
    auto antes = InstalaRelatoriosDeRegistros(&gancho);
    relatorio.ModoDaPagina = VistaFichas;
    EXPECT_EQ(RelatoriosDeRegistros()->VistaAtual(), VistaFichas);
    EXPECT_TRUE(MontaExemploBD(layout, VistaFichas, documento));
    EXPECT_EQ(TabelasDe(documento).size(), 2);
    EXPECT_TRUE(MontaExemploBD(layout, VistaTabela, documento));
    EXPECT_FALSE(TabelasDe(documento).isEmpty());
    EXPECT_TRUE(gravador.ProgressosIniciados.isEmpty());
    // The hook installed is a local object, so the previous one has to be put back before this
    // test returns. The checks above are EXPECTs, which do not leave the test when they fail, so
    // this line is still reached.
    antes.Restaura();
}

} // namespace

namespace {

TEST_F(RelatoriosDoBancoDoc, LinhasTemAAlturaDaGradeTambemNoRtf) {
    // The title row takes the grid's title height, the records its row height; 15 twips a pixel at 96 per inch.
    banco.visao.AlturaDoTitulo = 30;
    banco.visao.AlturaDaLinha = 20;
    larguras({100, 100});
    ASSERT_TRUE(relatorio.GeraRelatorioTipoPlanilha(documento, false, false, false, false, false));
    const QList<QTextTable*> tabelas = TabelasDe(documento);
    // The title height is written once per table, so the count of one "\trrh450" below holds only
    // while both fields fit in a single table.
    ASSERT_EQ(tabelas.size(), 1);
    EXPECT_EQ(DocumentoRico::alturaMinimaDaLinha(tabelas[0], 0), 450);
    EXPECT_EQ(DocumentoRico::alturaMinimaDaLinha(tabelas[0], 1), 300);
    const QByteArray rtf = documento.rtf();
    EXPECT_EQ(rtf.count("\\trrh450"), 1);
    EXPECT_EQ(rtf.count("\\trrh300"), banco.visao.NumeroDeRegistros());

    // Cards: titles take the title height on their rows, the values the row height; the row the larger.
    DocumentoRico fichas;
    relatorio.ModoDaPagina = VistaFichas;
    ASSERT_TRUE(relatorio.GeraRelatorioDeFichas(fichas, false, false, false, false, false));
    ASSERT_FALSE(TabelasDe(fichas).isEmpty());
    // Row 0 is the card's number, so row 1 is the first field: its title asks for 450 twips and
    // its value for 300, and the row takes 450.
    EXPECT_EQ(DocumentoRico::alturaMinimaDaLinha(TabelasDe(fichas)[0], 1), 450);
}

} // namespace

/*
 * Checks the page setup of a report: the paper list, what is read from a printer, whether margins
 * fit the paper, and how margins, header and footer pass between the setup and a document. The
 * inputs are plain values built by paginaCom and impressoraA4; the functions change the
 * ConfiguracaoPagina or ListaDePapeis handed to them, and the results are compared as exact
 * numbers. Page lengths are in twips, 1440 to the inch, so sizes that come from dots or
 * millimetres are rounded. The last test builds the sample report and looks at its text and table.
 */
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/core/PaginaRelatorio.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

// The order is top, bottom, left, right, then the header and footer distances. All six are int, so
// a swapped pair still compiles. Paper size and orientation keep their defaults.
ConfiguracaoPagina paginaCom(int sup, int inf, int esq, int dir, int cab, int rod) {
    ConfiguracaoPagina p;
    p.margemSuperior = sup;
    p.margemInferior = inf;
    p.margemEsquerda = esq;
    p.margemDireita = dir;
    p.distanciaCabecalho = cab;
    p.distanciaRodape = rod;
    return p;
}

// A 600 dpi printer on A4 whose unprintable border is 0,5 cm on every side.
DadosImpressora impressoraA4() {
    // temContexto and legivel keep their defaults, which the margin test relies on: this printer
    // counts as readable and has a device context, so its border takes effect.
    DadosImpressora d;
    d.nome = QStringLiteral("Teste");
    d.codigoPapel = 9;
    d.pontosPorPolegadaX = d.pontosPorPolegadaY = 600;
    d.deslocamentoX = d.deslocamentoY = 118; // 0,5 cm at 600 dpi
    // 4960 × 7016 dots at 600 dpi are 209,97 × 297,01 mm, which is A4 in whole dots.
    d.larguraFisica = 4960;
    d.alturaFisica = 7016;
    return d;
}

} // namespace

TEST(ListaDePapeis, NomesDosCodigosETextosExatos) {
    EXPECT_EQ(NomeDoPapel(1), QStringLiteral("Papel \"letter\""));
    EXPECT_EQ(NomeDoPapel(9), QStringLiteral("Papel A4"));
    EXPECT_EQ(NomeDoPapel(16), QStringLiteral("Papel 10×14 pol."));
    EXPECT_EQ(NomeDoPapel(24), QStringLiteral("Folha C ")); // the trailing blank is part of the name
    EXPECT_EQ(NomeDoPapel(38), QStringLiteral("Envelope 6-¾"));
    EXPECT_EQ(NomeDoPapel(41), QStringLiteral("Papel \"Fanfold\" Legal Alemão"));
    EXPECT_TRUE(NomeDoPapel(0).isEmpty());
    EXPECT_TRUE(NomeDoPapel(42).isEmpty());
    EXPECT_TRUE(NomeDoPapel(CodigoPapelPersonalizado).isEmpty());
}

// Sizes are those of the upright sheet: 210 mm × 1440 / 25,4 = 11905,5 becomes 11906, and 297 mm
// gives 16837,8, so 16838.
TEST(ListaDePapeis, DefinicoesEmTwipsDosTamanhosConhecidos) {
    struct Caso {
        int codigo, largura, altura;
    } casos[] = {{9, 11906, 16838}, {1, 12240, 15840}, {5, 12240, 20160}, {8, 16838, 23811}, {11, 8391, 11906}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        const DefinicaoPapel* d = DefinicaoPorCodigo(c.codigo);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->largura, c.largura);
        EXPECT_EQ(d->altura, c.altura);
    }
    // The custom code has no fixed size, so the lookup gives null and the size has to come from
    // the printer's own data.
    EXPECT_EQ(DefinicaoPorCodigo(CodigoPapelPersonalizado), nullptr);
    // Every definition has a name in the box.
    const ListaDePapeis l = MontaListaDePapeis(DefinicoesDePapel(), 0, 0);
    EXPECT_EQ(l.entradas.size(), DefinicoesDePapel().size());
    EXPECT_GE(l.entradas.size(), 30);
    // Size 0 × 0 asks for no selection, which is -1; a size that is given but unknown picks entry
    // 0 instead.
    EXPECT_EQ(l.selecionada, -1);
}

// A known code decides the name even when the definition brings its own, as the 9 with "ignorado"
// shows; the definition's name serves for code 0.
TEST(ListaDePapeis, MontaComNomesPropriosESelecaoPorTamanho) {
    const QList<DefinicaoPapel> defs = {{0, QString(), 100, 100}, // neither code nor name: no entry
                                        {0, QStringLiteral("Meu papel"), 5000, 7000},
                                        {9, QStringLiteral("ignorado"), 11906, 16838}};
    ListaDePapeis l = MontaListaDePapeis(defs, 11906, 16838);
    ASSERT_EQ(l.entradas.size(), 2);
    EXPECT_EQ(l.entradas[0].texto, QStringLiteral("Meu papel"));
    EXPECT_EQ(l.entradas[1].texto, QStringLiteral("Papel A4"));
    // The index counts entries, not definitions: A4 is the third definition but, with the first
    // left out, entry 1.
    EXPECT_EQ(l.selecionada, 1);
    EXPECT_EQ(MontaListaDePapeis(defs, 1, 2).selecionada, 0);      // unknown size: the first entry
    EXPECT_EQ(MontaListaDePapeis(defs, 11906, 0).selecionada, -1); // no size asked: nothing selected
}

// With the custom code the size comes from the tenths of a millimetre: 2100 is 210 mm, or 11905,5
// twips, rounded to 11906.
TEST(ImpressoraDoRelatorio, PapelPersonalizadoEmDecimosDeMilimetro) {
    ConfiguracaoPagina p;
    ListaDePapeis l = MontaListaDePapeis(DefinicoesDePapel(), 0, 0);
    DadosImpressora d = impressoraA4();
    d.codigoPapel = CodigoPapelPersonalizado;
    d.larguraPapelDecimosMm = 2100;
    d.alturaPapelDecimosMm = 2970;
    LeConfiguracaoDaImpressora(p, l, d);
    EXPECT_EQ(p.larguraPapel, 11906);
    EXPECT_EQ(p.alturaPapel, 16838);
    // The list had no selection (-1) before the call; reading the custom paper moves it to entry
    // 0.
    EXPECT_EQ(l.selecionada, 0);
}

TEST(ImpressoraDoRelatorio, OrientacaoECodigoConhecido) {
    ConfiguracaoPagina p;
    ListaDePapeis l = MontaListaDePapeis(DefinicoesDePapel(), 0, 0);
    DadosImpressora d = impressoraA4();
    d.codigoPapel = 5; // legal
    d.paisagem = true;
    LeConfiguracaoDaImpressora(p, l, d);
    EXPECT_TRUE(p.paisagem);
    // Landscape is kept as a flag: the width stays the shorter side and is not swapped with the
    // height.
    EXPECT_EQ(p.larguraPapel, 12240);
    EXPECT_EQ(p.alturaPapel, 20160);
    EXPECT_EQ(l.textoSelecionado(), QStringLiteral("Papel \"Legal\""));

    // A code the editor does not know leaves the paper as it was.
    d.codigoPapel = 200;
    d.paisagem = false;
    // p still holds legal in landscape here. The unknown code leaves the 12240 in place, yet the
    // orientation is still taken from the printer.
    LeConfiguracaoDaImpressora(p, l, d);
    EXPECT_EQ(p.larguraPapel, 12240);
    EXPECT_FALSE(p.paisagem);
}

// A margin becomes the larger of its own value and the printer's border: max(100, 283) = 283 at
// the top, max(2000, 283) = 2000 at the bottom.
TEST(ImpressoraDoRelatorio, MargensSobemAteABordaNaoImprimivel) {
    ConfiguracaoPagina p = paginaCom(100, 2000, 100, 2000, 50, 50);
    ListaDePapeis l;
    LeConfiguracaoDaImpressora(p, l, impressoraA4());
    EXPECT_EQ(p.margemSuperior, 283); // 118 × 1440 / 600
    EXPECT_EQ(p.margemEsquerda, 283);
    EXPECT_EQ(p.margemInferior, 2000); // already larger
    EXPECT_EQ(p.margemDireita, 2000);
    EXPECT_EQ(p.distanciaCabecalho, 50); // header and footer distances are not margins of the printer
    EXPECT_EQ(p.distanciaRodape, 50);

    // Without a device context, or with a printer that cannot be read, the margins stay.
    for (bool legivel : {true, false}) {
        ConfiguracaoPagina q = paginaCom(100, 100, 100, 100, 0, 0);
        DadosImpressora d = impressoraA4();
        d.temContexto = false;
        d.legivel = legivel;
        d.paisagem = true;
        LeConfiguracaoDaImpressora(q, l, d);
        EXPECT_EQ(q.margemSuperior, 100);
        // A readable printer without a context still gives its orientation; an unreadable one
        // gives nothing, so paisagem stays false.
        EXPECT_EQ(q.paisagem, legivel);
    }
}

// Across, left and right are added up; down, top, bottom and both distances. In "cabe exatamente"
// 11906 - 10772 and 16838 - 15704 both leave 1134 twips and pass, while "horizontal em A4" leaves
// 906 and is reset. A direction that fails goes back to 1134 and 567 across, or to margins of 567
// and distances of 285 down.
TEST(VerificaMargens, RestauraSoADirecaoQueNaoCabe) {
    struct Caso {
        const char* nome;
        ConfiguracaoPagina antes;
        // Without a sheet size the check measures against A4; with one, that size counts, so 3000
        // + 3000 fails on a width of 5000.
        std::optional<QSize> papel;
        bool avisa;
        ConfiguracaoPagina depois;
    } casos[] = {
        {"horizontal em A4", paginaCom(567, 567, 10000, 1000, 285, 285), std::nullopt, true,
         paginaCom(567, 567, 1134, 567, 285, 285)},
        {"vertical em A4", paginaCom(5000, 5000, 1134, 567, 3000, 3000), std::nullopt, true,
         paginaCom(567, 567, 1134, 567, 285, 285)},
        {"cabe exatamente", paginaCom(4000, 4000, 5386, 5386, 4000, 3704), std::nullopt, false,
         paginaCom(4000, 4000, 5386, 5386, 4000, 3704)},
        {"as duas", paginaCom(9000, 9000, 9000, 9000, 0, 0), std::nullopt, true,
         paginaCom(567, 567, 1134, 567, 285, 285)},
        {"papel fisico da impressora", paginaCom(567, 567, 3000, 3000, 285, 285), QSize(5000, 20000), true,
         paginaCom(567, 567, 1134, 567, 285, 285)},
        {"valores enormes nao transbordam", paginaCom(2000000000, 2000000000, 1134, 567, 2000000000, 0), std::nullopt,
         true, paginaCom(567, 567, 1134, 567, 285, 285)},
    };
    for (Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // c.antes is changed in place, hence the non-const loop. In the case with huge values the
        // vertical sum is 6000000000, beyond a 32-bit int, and must still be found too large.
        EXPECT_EQ(VerificaMargensDoPapel(c.antes, c.papel), c.avisa);
        EXPECT_EQ(LeMargens(c.antes), LeMargens(c.depois));
    }
    EXPECT_TRUE(MensagemMargensIncompativeis().startsWith(
        QStringLiteral("       Margens do relatório estão incompatíveis com papel selecionado.       \r\n\r\n")));
}

TEST(VerificaMargens, PaginaFisicaETextoDoPapel) {
    DadosImpressora d = impressoraA4();
    // Dots become twips by 1440 / 600: 4960 gives 11904, slightly under the nominal 11906 because
    // the width is a whole number of dots, and 7016 gives 16838,4.
    EXPECT_EQ(PaginaFisicaEmTwips(d), QSize(11904, 16838));
    EXPECT_EQ(TextoDimensoesPapel(QStringLiteral("Papel A4"), d), QStringLiteral("Papel A4: 210 × 297 mm"));
    d.larguraFisica = 0; // not reported: the test takes A4, the label the printable page
    d.larguraImprimivel = 4724;
    d.alturaImprimivel = 6780;
    EXPECT_FALSE(PaginaFisicaEmTwips(d).has_value());
    // 4724 dots are 199,98 mm and 6780 are 287,02 mm, shown as whole millimetres.
    EXPECT_EQ(TextoDimensoesPapel(QStringLiteral("X"), d), QStringLiteral("X: 200 × 287 mm"));
}

TEST(MargensDoDocumento, RegistroIdaEVolta) {
    // The six values all differ, so two fields exchanged on the way would show.
    ConfiguracaoPagina p = paginaCom(1, 2, 3, 4, 5, 6);
    p.paisagem = true;
    const tRecMargens m = LeMargens(p);
    // Retrato is the opposite of paisagem: 0 stands for landscape.
    EXPECT_EQ(m.Retrato, 0);
    ConfiguracaoPagina q;
    DefineMargens(q, m);
    EXPECT_EQ(LeMargens(q), m);
    EXPECT_TRUE(q.paisagem);
}

TEST(MargensDoDocumento, LeEAplicaSemTrocarOPapel) {
    DocumentoRico doc;
    doc.pagina = paginaCom(700, 800, 900, 1000, 300, 400);
    doc.pagina.larguraPapel = 12240; // letter
    doc.pagina.alturaPapel = 15840;
    ConfiguracaoPagina p;
    // Starts on A4, so ending on letter proves that the reading moved the selection.
    ListaDePapeis l = MontaListaDePapeis(DefinicoesDePapel(), 11906, 16838);
    LeMargensDoDocumento(p, l, &doc);
    EXPECT_EQ(LeMargens(p), LeMargens(doc.pagina));
    EXPECT_EQ(l.textoSelecionado(), QStringLiteral("Papel \"letter\""));
    doc.pagina.larguraPapel = 1234; // matches no paper: the first entry
    LeMargensDoDocumento(p, l, &doc);
    EXPECT_EQ(l.selecionada, 0);
    LeMargensDoDocumento(p, l, nullptr); // nothing without a document

    ConfiguracaoPagina nova = paginaCom(11, 12, 13, 14, 15, 16);
    nova.paisagem = true;
    // Differs from the document's 1234, so a paper size copied along with the margins would be
    // noticed.
    nova.larguraPapel = 1;
    AplicaMargensAoDocumento(nova, &doc);
    // The record carries the orientation as well, so this also shows that landscape reached the
    // document.
    EXPECT_EQ(LeMargens(doc.pagina), LeMargens(nova));
    EXPECT_EQ(doc.pagina.larguraPapel, 1234);
    AplicaMargensAoDocumento(nova, nullptr);
}

// Texts pass through cfg, which has its own CabecalhoERodape: out of doc first, then into alvo.
// The flags choose header and footer in that order, and a layer whose flag is false keeps its old
// text.
TEST(CabecalhoERodape, TransferenciaPorCamada) {
    TConfiguracaoRelatorio cfg;
    DocumentoRico doc;
    QTextCursor(doc.cabecalho()).insertText(QStringLiteral("cabeçalho do laudo"));
    QTextCursor(doc.rodape()).insertText(QStringLiteral("rodapé do laudo"));
    QTextCursor(doc.corpo()).insertText(QStringLiteral("corpo"));
    cfg.LeCabecalhoERodapeDoDocumento(&doc);
    EXPECT_EQ(cfg.CabecalhoERodape.cabecalho()->toPlainText(), QStringLiteral("cabeçalho do laudo"));
    EXPECT_EQ(cfg.CabecalhoERodape.rodape()->toPlainText(), QStringLiteral("rodapé do laudo"));
    // A null document must leave the texts in cfg alone, since the copies below still expect them.
    cfg.LeCabecalhoERodapeDoDocumento(nullptr);

    DocumentoRico alvo;
    QTextCursor(alvo.cabecalho()).insertText(QStringLiteral("antigo"));
    QTextCursor(alvo.rodape()).insertText(QStringLiteral("rodapé antigo"));
    cfg.CopiaCabecalhoERodapeParaDocumento(alvo, false, false);
    EXPECT_EQ(alvo.cabecalho()->toPlainText(), QStringLiteral("antigo"));
    cfg.CopiaCabecalhoERodapeParaDocumento(alvo, true, false);
    EXPECT_EQ(alvo.cabecalho()->toPlainText(), QStringLiteral("cabeçalho do laudo"));
    EXPECT_EQ(alvo.rodape()->toPlainText(), QStringLiteral("rodapé antigo"));
}

// The text is searched for phrases, so other text may stand around them; the table is held to an
// exact size, captions and colours.
TEST(ExemploDoRelatorio, TextosETabelaDaAmostra) {
    DocumentoRico doc;
    MontaExemploDoRelatorio(doc);
    const QString texto = doc.corpo()->toPlainText();
    for (const char* t : {"Informações do Usuário", "Orvan Vivo - Modo de Estatística Inferencial.",
                          "Data: 28/Out/2022", "Autor: c:\\Orvan Vivo\\Estudo inferencial.qv3",
                          "Nome do arquivo: c:\\Orvan Vivo\\Estudo inferencial.qv3", "Tabela de elementos amostrais"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    QTextCursor c(doc.corpo());
    QTextTable* tabela = nullptr;
    while (!tabela && !c.atEnd()) {
        c.movePosition(QTextCursor::NextBlock);
        tabela = c.currentTable();
    }
    ASSERT_NE(tabela, nullptr);
    EXPECT_EQ(tabela->rows(), 10);
    EXPECT_EQ(tabela->columns(), 5);
    // The blank after "Valor" belongs to the caption.
    EXPECT_EQ(tabela->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("Valor "));
    EXPECT_EQ(tabela->cellAt(0, 4).firstCursorPosition().block().text(), QStringLiteral("Localização"));
    // Within one row the background changes by column: blue in column 0, pale yellow in column 2.
    EXPECT_EQ(tabela->cellAt(3, 0).format().background().color(), QColor(117, 192, 239));
    EXPECT_EQ(tabela->cellAt(3, 2).format().background().color(), QColor(240, 240, 200));
}

/*
 * Drives a table item through a small subclass whose cell texts, hidden rows and requested widths
 * are plain fields, then inspects the QTextTable it leaves in the report. A typical test builds
 * the item, calls Inicializa, changes fields, and only then writes, because the fields are read
 * while writing. The fixture's Escreve starts the report, writes the item and finds the table
 * again through its bookmark. Other tests call the cell markup routine directly, round-trip the
 * cell settings through the ini, or rewrite one item lying between two others.
 */
#include "AmbienteItens.h"
#include "base/core/Conversoes.h"
#include "report_items/core/ItemTabela.h"

#include <QTextTable>

namespace {

// A table of Linhas rows (row 0 the header) whose cells read "c,r" unless given.
class TabelaDeTeste : public tItemTabela {
public:
    // Type number 14 goes with the "LANV~" bookmarks that the tests look up; the neighbours built
    // further down with 15 and 16 own "LCOR~" and "LCRP~".
    explicit TabelaDeTeste(tContextoDosItens& contexto)
        : tItemTabela(contexto, QStringLiteral("Tabela de teste"), 14, CategoriaTabela, ModosID) {}
    void TextoCelula(int c, int r, QString& t) override {
        // The default text puts the column first: the cell at row 2, column 0 reads "0,2", the
        // reverse of the (row, column) order of QTextTable::cellAt.
        t = textos.value(qMakePair(c, r), QString::number(c) + QLatin1Char(',') + QString::number(r));
    }
    bool LinhaVisivel(int r) override { return !ocultas.contains(r); }
    void EscreveConteudo(int a) override {
        tItemTabela::EscreveConteudo(a);
        // Copied in on each write, because the writer leaves the fitted widths in LargurasColunas;
        // larguras keeps what the test asked for.
        LargurasColunas = larguras;
        // Both writers get the index of the last row, not a count: linhas = 6 passes 5, row 0
        // being the header. The visible-rows writer takes its columns as a list closed by -1.
        if (visiveis)
            EscreveTabelaVisivel(QStringLiteral("T"), {0, 1, 2, -1}, linhas - 1, 0);
        else
            EscreveTabela(QStringLiteral("T"), nullptr, nullptr, linhas - 1, 0, int(larguras.size()));
        // Text written after the table shows that the content bookmark still reaches past the
        // table and that the editor can go on from there.
        Editor->VaiParaMarcador(Codigo + SufixoConteudo);
        Editor->Escreve(QStringLiteral("depois da tabela\r"));
    }
    QMap<QPair<int, int>, QString> textos;
    QList<int> ocultas;
    std::vector<int32_t> larguras{1000, 1000, 1000};
    int linhas = 3;
    bool visiveis = false;
};

class ItemTabela : public AmbienteItens {
protected:
    // Returns null when the bookmark does not lead into a table, so callers assert on the result
    // before using it.
    QTextTable* Escreve(TabelaDeTeste& t) {
        IniciaLaudo();
        EscreveItem(t, 1, 0);
        QTextCursor c = doc.selecionaMarcador(QStringLiteral("LANV~TB"));
        // currentTable() answers only for a cursor inside a table, and the bookmark starts just
        // before the first cell; one position further is inside it.
        c.setPosition(c.selectionStart() + 1);
        return c.currentTable();
    }
};

// The requested widths add up to 20003 twips against 10000 usable (11906 - 2 x 953). The results
// are 6000f = 2999.55 -> 3000, 4000f = 1999.70 -> 2000 and 10000f = 4999.25 -> 4999, so the sum of
// 9999 stays within the page.
TEST_F(ItemTabela, LargurasQueNaoCabemEncolhemPeloMesmoFator) {
    TabelaDeTeste t{contexto};
    t.Inicializa();
    doc.pagina.larguraPapel = 11906;
    doc.pagina.margemEsquerda = doc.pagina.margemDireita = 953; // 10000 twips of usable width
    t.larguras = {6001, 4001, 10001};
    QTextTable* tab = Escreve(t);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(t.LarguraUtil, 10000);
    // round(f x (w - 1)) with f = 10000 / 20003
    EXPECT_EQ(t.LargurasColunas, (std::vector<int32_t>{3000, 2000, 4999}));
    const auto restricoes = tab->format().columnWidthConstraints();
    ASSERT_EQ(restricoes.size(), 3);
    // The table format holds its widths in pixels, so the value is converted back to twips before
    // it is compared.
    EXPECT_EQ(PixelsParaTwips(restricoes[0].rawValue()), 3000);
    // Seventeen characters are the sixteen of the sentence plus its closing \r; the leading \r of
    // the expected literal is cut off by the same right(17).
    EXPECT_EQ(TextoDe(QStringLiteral("LANV~CT")).right(17), QStringLiteral("\rdepois da tabela\r").right(17));
}

TEST_F(ItemTabela, TabelaEstreitaCentradaOuNaMargemEsquerda) {
    doc.pagina.margemEsquerda = doc.pagina.margemDireita = 953;
    for (uint8_t alinhamento : {uint8_t(2), uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(alinhamento);
        doc.limpa();
        // The document is emptied and given a new editor on each pass, so that the table measured
        // is not one left by the previous alignment.
        editor = std::make_unique<TEditorLaudo>(&doc);
        TabelaDeTeste t{contexto};
        t.Inicializa();
        t.AlinhamentoTabela = alinhamento;
        QTextTable* tab = Escreve(t);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(t.LargurasColunas, (std::vector<int32_t>{1000, 1000, 1000}));
        const int esquerda = PixelsParaTwips(tab->format().leftMargin());
        // The table takes 3000 of 10000 twips, which leaves 7000: alignment 2 puts half of it
        // (3500) on the left, 0 none, and 1 all of it.
        EXPECT_EQ(esquerda, alinhamento == 2 ? 3500 : alinhamento == 0 ? 0 : 7000);
    }
}

TEST_F(ItemTabela, FormatosPelaPosicaoDaCelula) {
    TabelaDeTeste t{contexto};
    t.Inicializa();
    t.linhas = 6;
    // LinhaMarcada counts from 1, and 5 keeps the marked row (index 4) off the last row (index 5),
    // so the marked fill and the bottom border are checked on different rows.
    t.LinhaMarcada = 5;
    QTextTable* tab = Escreve(t);
    ASSERT_NE(tab, nullptr);
    auto fundo = [tab](int r, int c) { return tab->cellAt(r, c).format().background().color(); };
    auto alinhamento = [tab](int r, int c) {
        return tab->cellAt(r, c).firstCursorPosition().blockFormat().alignment();
    };
    EXPECT_EQ(fundo(0, 1), CorParaQColor(15326426)); // header
    EXPECT_EQ(fundo(4, 1), CorParaQColor(15658703)); // row index 4 is the marked row 5
    EXPECT_EQ(fundo(2, 0), CorParaQColor(15658703)); // first column
    EXPECT_EQ(fundo(2, 2), CorParaQColor(15658703)); // last column
    // An inner cell of an unmarked row must have no brush at all, which proves that the fills
    // above come from the cell's position and not from a table-wide default.
    EXPECT_EQ(tab->cellAt(2, 1).format().background().style(), Qt::NoBrush);
    EXPECT_EQ(alinhamento(0, 0) & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(alinhamento(2, 0) & Qt::AlignLeft, Qt::AlignLeft);
    EXPECT_EQ(alinhamento(2, 1) & Qt::AlignRight, Qt::AlignRight);
    // Borders: the last row carries the bottom line, the last column the right one.
    EXPECT_GT(tab->cellAt(5, 1).format().toTableCellFormat().bottomBorder(), 0);
    // Each border is also checked on the neighbouring cell, since a line drawn on every cell would
    // pass the positive checks alone.
    EXPECT_EQ(tab->cellAt(4, 1).format().toTableCellFormat().bottomBorder(), 0);
    EXPECT_GT(tab->cellAt(1, 2).format().toTableCellFormat().rightBorder(), 0);
    EXPECT_EQ(tab->cellAt(1, 1).format().toTableCellFormat().rightBorder(), 0);
}

TEST_F(ItemTabela, MarcacaoDaCelula) {
    const QString infinito = TextoInfinito();
    struct Caso {
        const char* nome;
        QString texto;
        // Passed to MarcacaoDeCelula in this order. With simbolo off, infinity is spelled out as a
        // word; aparado reduces "  ∞ " to one blank on each side; soEntreMarcas leaves "1,5×103"
        // flat, where otherwise the final 3 becomes a superscript run of its own.
        bool simbolo, aparado, soEntreMarcas;
        QString esperado; // runs joined by "|", superscript in [ ], Symbol in { }
        bool centralizar;
    } casos[] = {
        {"infinito com brancos", QStringLiteral("  ") + infinito + QStringLiteral(" "), true, true, false,
         QStringLiteral("{ }|{\u00A5}|{ }"), true},
        {"infinito sem a fonte", infinito, false, true, false, QStringLiteral(" infinito "), true},
        {"brancos contam no escritor de linhas visíveis", QStringLiteral(" ") + infinito, true, false, true,
         QStringLiteral(" ") + infinito, false},
        {"sobrescrito", QStringLiteral("m\u00AF\u00A82\u00ACx"), false, true, false, QStringLiteral("m|[2]|x"), false},
        {"expoente ganha um branco", QStringLiteral("1,5\u00D7103"), false, true, false,
         QStringLiteral("1,5\u00D710|[3 ]"), false},
        {"expoente não sobe nas linhas visíveis", QStringLiteral("1,5\u00D7103"), false, false, true,
         QStringLiteral("1,5\u00D7103"), false},
        {"sinais", QStringLiteral("a<>b<=c\u00DF"), true, true, false, QStringLiteral("a|{\u00B9}|b|{\u00A3}|c|{b}"),
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const tCelulaMarcada m = MarcacaoDeCelula(c.texto, c.simbolo, c.aparado, c.soEntreMarcas);
        QStringList partes;
        for (const tTrechoCelula& t : m.Trechos) {
            QString p = t.Texto;
            if (t.Sobrescrito) p = QLatin1Char('[') + p + QLatin1Char(']');
            // Applied after the superscript brackets, so a run that is both would read "{[...]}".
            if (t.Simbolo) p = QLatin1Char('{') + p + QLatin1Char('}');
            partes << p;
        }
        EXPECT_EQ(partes.join(QLatin1Char('|')), c.esperado);
        EXPECT_EQ(m.Centralizar, c.centralizar);
    }
    // A text of 120 characters without marks comes back as one run cut to 100.
    const tCelulaMarcada longo = MarcacaoDeCelula(QString(120, QLatin1Char('x')), false, true, false);
    ASSERT_EQ(longo.Trechos.size(), 1);
    EXPECT_EQ(longo.Trechos[0].Texto.size(), 100);
}

TEST_F(ItemTabela, TituloPresoAsSeisPrimeirasLinhas) {
    TabelaDeTeste t{contexto};
    t.Inicializa();
    t.linhas = 12;
    QTextTable* tab = Escreve(t);
    ASSERT_NE(tab, nullptr);
    for (int r = 0; r < 12; ++r) {
        const QTextBlockFormat f = tab->cellAt(r, 1).firstCursorPosition().blockFormat();
        // Rows 0 to 5 carry the flag, and row 5 is thereby tied to row 6; from row 6 on the table
        // may break across pages. The row number is printed on failure.
        EXPECT_EQ(f.boolProperty(PropManterComProximo), r <= 5) << r;
    }
}

TEST_F(ItemTabela, LinhasVisiveisDaoABordaAUltimaVisivel) {
    TabelaDeTeste t{contexto};
    t.Inicializa();
    t.visiveis = true;
    t.linhas = 5;
    // Five rows less the two hidden ones leave three. The bottom line must then fall on table row
    // 2, although the last index handed to the writer is 4.
    t.ocultas = {3, 4};
    QTextTable* tab = Escreve(t);
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->rows(), 3);
    EXPECT_GT(tab->cellAt(2, 0).format().toTableCellFormat().bottomBorder(), 0);
    EXPECT_EQ(tab->cellAt(1, 0).format().toTableCellFormat().bottomBorder(), 0);
    EXPECT_EQ(tab->cellAt(2, 0).firstCursorPosition().block().text(), QStringLiteral("0,2"));
}

TEST_F(ItemTabela, ValorInvalidoEmVermelho) {
    TabelaDeTeste t{contexto};
    t.Inicializa();
    t.textos[qMakePair(1, 1)] = TextoValorInvalido;
    QTextTable* tab = Escreve(t);
    ASSERT_NE(tab, nullptr);
    QTextCursor c = tab->cellAt(1, 1).firstCursorPosition();
    // QTextCursor::charFormat() describes the character before the cursor, so the cursor has to
    // step over the first character of the cell to read its colour.
    c.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(255, 0, 0));
}

TEST_F(ItemTabela, ConfiguracoesDasCelulas) {
    TabelaDeTeste t{contexto};
    t.Inicializa();
    t.LeConfiguracoes();
    EXPECT_EQ(t.FormatoCelulaMarcada.CorDeFundo, 15326426u); // a missing key gives the header's colour
    EXPECT_EQ(t.FormatoCelulaCorpo.Opcao, 2);
    EXPECT_EQ(t.FormatoCelulaCabecalho.Opcao, 1);
    EXPECT_EQ(t.FormatoCelulaCabecalho.Tipo, 11);
    EXPECT_EQ(t.AlinhamentoTabela, 2);
    t.AlinhamentoTabela = 0;
    t.FormatoCelulaCorpo.Estilo = 2;
    t.GravaConfiguracoes();
    // The file holds 3 for alignment 0, so the stored number is not the field's value; the second
    // item below checks that reading turns it back into 0.
    EXPECT_EQ(ini->ReadInteger(QStringLiteral("LANV~I"), QStringLiteral("TGATA"), 0), 3);
    const QStringList chaves = ini->ReadSection(QStringLiteral("LANV~I"));
    // Fixes the order in which the keys are written as well as their names: seven in a row from
    // TGF1N, with TGATA closing the section.
    EXPECT_EQ(chaves.mid(chaves.indexOf(QStringLiteral("TGF1N")), 7).join(QLatin1Char(' ')),
              QStringLiteral("TGF1N TGF1C TGF1S TGF1Z TGF1B TGF1A TGFUN"));
    EXPECT_EQ(chaves.last(), QStringLiteral("TGATA"));
    // A second item reads the same ini, so the values compared can only have come through the file
    // and not from the fields of the first.
    TabelaDeTeste lida{contexto};
    lida.Inicializa();
    lida.LeConfiguracoes();
    EXPECT_EQ(lida.AlinhamentoTabela, 0);
    EXPECT_EQ(lida.FormatoCelulaCorpo.Estilo, 2);
}

// The rewrite is composed aside and replaces only the item's block.
TEST_F(ItemTabela, ReescritaPeloDocumentoOculto) {
    IniciaLaudo();
    ItemDeTeste antes(contexto, 15, 0, QStringLiteral("antes\r")), depois(contexto, 16, 0, QStringLiteral("depois\r"));
    antes.Inicializa();
    depois.Inicializa();
    TabelaDeTeste t{contexto};
    t.Inicializa();
    EscreveItem(antes, 1, 1);
    EscreveItem(t, 2, 1);
    EscreveItem(depois, 3, 0);
    const QString textoAntes = TextoDe(QStringLiteral("LCOR~")), textoDepois = TextoDe(QStringLiteral("LCRP~"));
    auto alinhamento = [this](const QString& m) {
        return doc.corpo()->findBlock(doc.selecionaMarcador(m).selectionStart()).blockFormat().alignment();
    };
    // Changed in memory but not written. If rewriting the table also rewrote its neighbour, the
    // neighbour's title alignment would move and the later comparison would fail.
    depois.FormatoTitulo.Opcao = 2;
    const Qt::Alignment tituloDepois = alinhamento(QStringLiteral("LCRP~TT"));
    t.textos[qMakePair(1, 1)] = QStringLiteral("novo");
    t.FormatoTitulo.Opcao = 0;
    t.Escreve();
    EXPECT_EQ(alinhamento(QStringLiteral("LANV~TT")) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(alinhamento(QStringLiteral("LCRP~TT")), tituloDepois);
    EXPECT_EQ(TextoDe(QStringLiteral("LCOR~")), textoAntes);
    EXPECT_EQ(TextoDe(QStringLiteral("LCRP~")), textoDepois);
    EXPECT_TRUE(TextoDe(QStringLiteral("LANV~TB")).contains(QStringLiteral("novo")));
    // The bookmarks must keep their document order, with the rewritten item's block still between
    // the two neighbours and no name lost or doubled.
    QStringList ordem;
    for (const Marcador& m : doc.marcadores()) ordem << m.nome;
    EXPECT_EQ(ordem.join(QLatin1Char(',')),
              QStringLiteral("LDIP,LCOR~,LCOR~TT,LCOR~ST,LCOR~CT,LCOR~CC,LCOR~FX,LANV~,LANV~TT,LANV~ST,LANV~CT,"
                             "LANV~TB,LANV~CC,LANV~FX,LCRP~,LCRP~TT,LCRP~ST,LCRP~CT,LCRP~CC,LCRP~FX"));
    // Once the rewrite is done, the item must point again at the fixture's editor and not at the
    // one used aside.
    EXPECT_EQ(t.Editor, editor.get());
}

} // namespace

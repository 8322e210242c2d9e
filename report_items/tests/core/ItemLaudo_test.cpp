/*
 * Checks what report items share, whatever they calculate: the table of item types, titles and
 * settings for each mode, and the bookmarked block an item writes into the document. Most tests
 * put a test item with fixed content through the real writing path and then look at the document's
 * text, formats and bookmarks. A block is made of a title, an error notice, the content, the
 * comments and the spacing, each under its own bookmark inside the item's. Rewriting and moving
 * rely on those bookmarks, so several tests compare what lies around a block before and after. An
 * item has to be initialised before it is written, and the report started before its first item.
 */
#include "AmbienteItens.h"
#include "base/core/Conversoes.h"
#include "platform/richtext/Rtf.h"
#include "regression/core/QVSistema.h"

#include <QRegularExpression>

namespace {

// A code matches whole, with its tilde and in capitals. Types count from 1, so 0 and the number
// past the table have no record, and an unknown code gives -1.
TEST(TiposDeItem, CodigoExatoDaTabela) {
    EXPECT_EQ(NumeroDoTipoDeItem(QStringLiteral("LANV~")), 14);
    EXPECT_EQ(NumeroDoTipoDeItem(QStringLiteral("lanv~")), -1);
    EXPECT_EQ(NumeroDoTipoDeItem(QStringLiteral("LXYA~")), 39);
    EXPECT_EQ(NumeroDoTipoDeItem(QStringLiteral("LANV")), -1);
    QStringList codigos;
    for (int t = 1; t <= NumeroDeTiposDeItem; ++t) {
        ASSERT_NE(RegistroDoTipo(t), nullptr);
        EXPECT_EQ(RegistroDoTipo(t)->Tipo, t);
        EXPECT_EQ(NumeroDoTipoDeItem(QLatin1String(RegistroDoTipo(t)->Codigo)), t);
        codigos << QLatin1String(RegistroDoTipo(t)->Codigo);
    }
    // Duplicates are dropped before counting: two types with the same code would leave fewer codes
    // than types.
    codigos.removeDuplicates();
    EXPECT_EQ(codigos.size(), NumeroDeTiposDeItem);
    EXPECT_EQ(RegistroDoTipo(0), nullptr);
    EXPECT_EQ(RegistroDoTipo(63), nullptr);
}

// Both kinds of chart count as one family. Tables match tables, but neither text nor a chart goes
// with a table.
TEST(TiposDeItem, CategoriasCompativeis) {
    EXPECT_TRUE(CategoriasCompativeis(CategoriaTabela, CategoriaTabela));
    EXPECT_TRUE(CategoriasCompativeis(CategoriaGrafico, CategoriaMultiGrafico));
    EXPECT_FALSE(CategoriasCompativeis(CategoriaTexto, CategoriaTabela));
    EXPECT_FALSE(CategoriasCompativeis(CategoriaTabela, CategoriaGrafico));
}

using ItemLaudo = AmbienteItens;

// The items read a sheet without variables as none, so that a program without a spreadsheet writes what it wrote
// with no sheet: a sheet counts from the first variable in any of its columns, whatever its rows hold, and no more
// once it is started anew.
TEST_F(ItemLaudo, PlanilhaSemVariaveisContaComoNenhuma) {
    EXPECT_EQ(contexto.PlanilhaComVariaveis(), nullptr);
    planilha.DefineCelula(1, 1, QStringLiteral("12"));
    planilha.AtualizaUltimaLinhaUsada();
    EXPECT_EQ(contexto.PlanilhaComVariaveis(), nullptr) << "cells without a variable";
    // The last column is the hardest to reach: a search that stopped early, or looked only at
    // columns with cells in use, would miss a variable here.
    const int ultima = planilha.ColCount() - 1;
    planilha.AtribuiObjetoColuna(ultima, std::make_unique<TVariavel>());
    EXPECT_EQ(contexto.PlanilhaComVariaveis(), &planilha);
    planilha.Reinicia();
    EXPECT_EQ(contexto.PlanilhaComVariaveis(), nullptr);
}

// Mode 0 and mode 1 each have a title of their own and 2 stands for no mode. Without a mode the
// title and its default are both empty, yet the title counts as altered and the item stays out of
// the report.
TEST_F(ItemLaudo, ModoIndefinidoNaoTemTituloNemInclusao) {
    ItemDeTeste item{contexto};
    item.Inicializa();
    item.Modo = 2;
    EXPECT_TRUE(item.Titulo().isEmpty());
    EXPECT_TRUE(item.TituloPadrao().isEmpty());
    EXPECT_TRUE(item.TituloAlterado());
    EXPECT_FALSE(item.IncluidoNoRelatorio());
    // Defined while there is no mode, this title must go nowhere; mode 0 still has its default
    // afterwards.
    item.DefineTitulo(QStringLiteral("x"));
    item.Modo = 0;
    EXPECT_EQ(item.Titulo(), QStringLiteral("Título de teste"));
    EXPECT_FALSE(item.TituloAlterado());
    item.Modo = 1;
    item.DefineTitulo(QStringLiteral("Outro"));
    EXPECT_TRUE(item.TituloAlterado());
    // The title changed in mode 1 has no effect on mode 0, which still compares equal to its
    // default.
    item.Modo = 0;
    EXPECT_FALSE(item.TituloAlterado());
}

// An item has two sets of defaults: those of a new item and those used for keys absent from the
// settings. Reading from settings that hold nothing moves it from the first set to the second.
TEST_F(ItemLaudo, ConfiguracoesAusentesDaoOsPadroesDoArquivo) {
    ItemDeTeste item{contexto};
    item.Inicializa();
    EXPECT_FALSE(item.TituloNumerado);
    EXPECT_EQ(item.FormatoSubtitulo.Estilo, 1);
    item.LeConfiguracoes();
    // A missing key numbers the title and gives the subtitle bold and underline, unlike a new item.
    EXPECT_TRUE(item.TituloNumerado);
    EXPECT_EQ(item.FormatoSubtitulo.Estilo, 1 | 512);
    EXPECT_EQ(item.FormatoTitulo.Opcao, 1);
    EXPECT_EQ(item.FormatoDoCorpo.Opcao, 3);
    EXPECT_EQ(item.FormatoComentarios.Cor, 8388608u);
    EXPECT_EQ(NomeDoRegistro(item.FormatoDoCorpo), QStringLiteral("Arial"));
}

// Changes settings of several kinds, saves them and reads them into a second item, so that what
// comes back can come only from the settings.
TEST_F(ItemLaudo, ConfiguracoesGravadasVoltamIguaisPorModo) {
    ItemDeTeste item{contexto};
    item.Inicializa();
    item.DefineTitulo(QStringLiteral("Análise no modo I"));
    item.TituloNumerado = false;
    item.FormatoDoCorpo.Opcao = 2;
    item.FormatoTitulo.Estilo = 2 | 1024;
    DefineNomeDoRegistro(item.FormatoComentarios, QStringLiteral("Courier"));
    item.IncluirI = false;
    item.Destaque2 = false;
    item.EntrelinhaComentarios = 360;
    item.GravaConfiguracoes();
    // The style bits are translated on the way to the settings: 2 | 1024, which is 1026 in memory,
    // is stored as 2 | 8 = 10. The item read below must have 1026 again.
    EXPECT_EQ(ini->ReadInteger(QStringLiteral("LANV~I"), QStringLiteral("XTTS"), 0), 2 | 8);
    EXPECT_EQ(ini->ReadInteger(QStringLiteral("LANV~I"), QStringLiteral("XCCAL"), 0), 3);
    const QStringList chaves = ini->ReadSection(QStringLiteral("LANV~I"));
    // Fixes both the set of keys and the order in which they are stored, so a new setting must be
    // added here at the place where it is written.
    const QStringList ordem =
        QStringLiteral("XTPI XTPF XISD XISI RGDVC RGDVR RGDNA XTNN XTAL XTFN XTPC XTPBC XTTS XTTZ XSTFN "
                       "XSTFC XSTBC XTSTS XTSTZ XSTAL XCCFN XCCFC XCCFBC XCCTS XCCTZ XCCAL XCCSP XCDFN "
                       "XCDFC XCDFBC XCDS XCDZ XOFN XOFC XOFBC XOTS XOTZ XOAL XOINC XOIAI XOSP")
            .split(QLatin1Char(' '));
    EXPECT_EQ(chaves, ordem);

    ItemDeTeste lido{contexto};
    lido.Inicializa();
    lido.LeConfiguracoes();
    EXPECT_EQ(lido.TituloI, QStringLiteral("Análise no modo I"));
    EXPECT_FALSE(lido.TituloNumerado);
    EXPECT_EQ(lido.FormatoDoCorpo.Opcao, 2);
    EXPECT_EQ(lido.FormatoTitulo.Estilo, 2 | 1024);
    EXPECT_EQ(NomeDoRegistro(lido.FormatoComentarios), QStringLiteral("Courier"));
    EXPECT_FALSE(lido.IncluirI);
    EXPECT_FALSE(lido.Destaque2);
    EXPECT_EQ(lido.EntrelinhaComentarios, 360);

    // The other mode keeps its own section.
    modalidade.Modalidade = 1;
    // Finds no section for its mode and so takes the defaults for absent keys, with the title
    // numbered, although the other mode has just stored it as not numbered.
    ItemDeTeste outroModo{contexto};
    outroModo.Inicializa();
    outroModo.LeConfiguracoes();
    EXPECT_TRUE(outroModo.TituloNumerado);
    EXPECT_EQ(outroModo.FormatoDoCorpo.Opcao, 3);
    // Without a mode nothing is read.
    modalidade.Modalidade = 2;
    // Keeps the values of a new item: the title is not numbered, whereas reading an empty section
    // would have numbered it.
    ItemDeTeste semModo{contexto};
    semModo.Inicializa();
    semModo.LeConfiguracoes();
    EXPECT_FALSE(semModo.TituloNumerado);
}

// Writes two items, one followed by two blank paragraphs and the other by none, and checks the
// bookmarks, their nesting and the text under each.
TEST_F(ItemLaudo, BlocoTemAsMarcasNaOrdemEOConteudoNoLugar) {
    IniciaLaudo();
    ItemDeTeste a(contexto, 14), b(contexto, 15);
    a.Inicializa();
    b.Inicializa();
    EscreveItem(a, 1, 2);
    EscreveItem(b, 2, 0);
    QStringList nomes;
    // Each entry is the bookmark and its parent, so the comparison covers the nesting as well as
    // the order. The report's own bookmark has no parent and leaves nothing after the sign.
    for (const Marcador& m : doc.marcadores()) nomes << m.nome + QLatin1Char('<') + m.pai;
    EXPECT_EQ(nomes, QStringLiteral("LDIP<,LANV~<LDIP,LANV~TT<LANV~,LANV~ST<LANV~,LANV~CT<LANV~,LANV~CC<LANV~,"
                                    "LANV~FX<LANV~,LCOR~<LDIP,LCOR~TT<LCOR~,LCOR~ST<LCOR~,LCOR~CT<LCOR~,"
                                    "LCOR~CC<LCOR~,LCOR~FX<LCOR~")
                         .split(QLatin1Char(',')));
    EXPECT_EQ(TextoDe(QStringLiteral("LANV~TT")), QStringLiteral("Título de teste  \r"));
    EXPECT_EQ(TextoDe(QStringLiteral("LANV~CT")), QStringLiteral("conteúdo\r"));
    EXPECT_EQ(TextoDe(QStringLiteral("LANV~FX")), QStringLiteral("\r\r"));
    EXPECT_EQ(TextoDe(QStringLiteral("LCOR~FX")), QString());
    EXPECT_EQ(TextoDe(QStringLiteral("LCOR~")), QStringLiteral("Título de teste  \rconteúdo\r"));
    // The report's bookmark holds the two blocks back to back, with no text between them that
    // belongs to neither.
    EXPECT_EQ(TextoDe(MarcadorDoLaudo), TextoDe(QStringLiteral("LANV~")) + TextoDe(QStringLiteral("LCOR~")));
    QStringList itens;
    // Only the bookmarks of whole items are listed, in document order, without those of their
    // parts.
    ListaMarcadoresDeItens(doc, itens);
    EXPECT_EQ(itens, (QStringList{QStringLiteral("LANV~"), QStringLiteral("LCOR~")}));
}

// The number, the title and the two blanks after it must be separate runs: all would be underlined
// if the number or the blanks were inserted with the title's format.
TEST_F(ItemLaudo, TituloNumeradoSemSublinharONumero) {
    IniciaLaudo();
    ItemDeTeste item{contexto};
    item.Inicializa();
    item.TituloNumerado = true;
    EscreveItem(item, 3, 0);
    const QList<Trecho> t = TrechosDe(QStringLiteral("LANV~TT"));
    ASSERT_GE(t.size(), 3);
    EXPECT_EQ(t[0].texto, QStringLiteral("3  "));
    EXPECT_FALSE(t[0].formato.fontUnderline());
    EXPECT_TRUE(t[0].formato.fontWeight() >= QFont::Bold);
    EXPECT_EQ(t[1].texto, QStringLiteral("Título de teste"));
    EXPECT_TRUE(t[1].formato.fontUnderline());
    EXPECT_EQ(t[2].texto, QStringLiteral("  "));
    EXPECT_FALSE(t[2].formato.fontUnderline());
}

// The break before an item is a property of its title's paragraph, not an extra paragraph, so the
// block's text does not change.
TEST_F(ItemLaudo, QuebraDePaginaAntesDoTitulo) {
    IniciaLaudo();
    ItemDeTeste a(contexto, 14), b(contexto, 15);
    a.Inicializa();
    b.Inicializa();
    b.QuebraPaginaAntes = true;
    EscreveItem(a, 1, 0);
    EscreveItem(b, 2, 0);
    auto politica = [this](const QString& m) {
        return doc.corpo()->findBlock(doc.selecionaMarcador(m).selectionStart()).blockFormat().pageBreakPolicy();
    };
    EXPECT_EQ(politica(QStringLiteral("LANV~TT")), QTextFormat::PageBreak_Auto);
    EXPECT_EQ(politica(QStringLiteral("LCOR~TT")), QTextFormat::PageBreak_AlwaysBefore);
    // In Qt a new paragraph takes over the format of the one before unless it is given another.
    // The content must not inherit the break, or it would start a page of its own.
    EXPECT_EQ(politica(QStringLiteral("LCOR~CT")), QTextFormat::PageBreak_Auto);
}

struct CasoAviso {
    const char* nome;
    // A set of bits, one for each possible cause of failure, from which the sentence about the
    // likely causes is built.
    uint16_t causas;
    uint8_t modo;
    int erros;
    const char* esperado;
};

TEST_F(ItemLaudo, AvisoDeErrosListaAsCausas) {
    const char* fim = ". \rOs resultados deste teste não podem ser considerados válidos.\r";
    // 27 is 1 + 2 + 8 + 16 and 87 is 1 + 2 + 4 + 16 + 64. The 8 brings the phrase about the model
    // and the 64 the one about the property, while the 4 adds nothing to the list in mode 0. The
    // phrases are joined by commas, with "ou" before the last in the first case; an empty set
    // leaves the sentence without a list.
    const CasoAviso casos[] = {
        {"um erro, causas 27 no modo I", 27, 0, 1,
         "\rOcorreu um erro durante a escrita deste item. \rNormalmente este tipo de falha é consequência de "
         "amostra com valores inválidos ou inconsistentes, erros em equações de variáveis calculadas (se houver), "
         "variáveis com transformações incompatíveis com os valores da amostra, modelo com transformações que "
         "resultam em resultados inválidos ou excessivamente grandes ou pequenos ou significâncias/confianças "
         "excessivamente rigorosas"},
        {"três erros, causas 6 no modo D", 6, 1, 3,
         "\rOcorreram 3 erros durante a escrita deste item. \rNormalmente este tipo de falha é consequência de "
         "variáveis ou fatores de homogeneização com valores inválidos"},
        {"causas 87: o bit 2 fica na cópia", 87, 0, 1,
         "\rOcorreu um erro durante a escrita deste item. \rNormalmente este tipo de falha é consequência de "
         "amostra com valores inválidos ou inconsistentes, erros em equações de variáveis calculadas (se houver), "
         "variáveis com transformações incompatíveis com os valores da amostra, significâncias/confianças "
         "excessivamente rigorosas, valores do objeto sob avaliação incompatíveis com as transformações do "
         "modelo"},
        {"sem causas", 0, 0, 1,
         "\rOcorreu um erro durante a escrita deste item. \rNormalmente este tipo de falha é consequência de "},
    };
    for (const CasoAviso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each pass starts from an empty document, as the new blocks would otherwise land among
        // those of the previous case.
        doc.limpa();
        editor = std::make_unique<TEditorLaudo>(&doc);
        IniciaLaudo();
        ItemDeTeste item(contexto, 14, c.causas);
        item.Inicializa();
        item.erros = c.erros;
        EscreveItem(item, 1, 0, c.modo);
        EXPECT_EQ(TextoDe(QStringLiteral("LANV~ST")), QString::fromUtf8(c.esperado) + QString::fromUtf8(fim));
        // The item's own flags stay as they were.
        EXPECT_EQ(item.Causas, c.causas);
        // Written again, the same causes come out.
        doc.limpa();
        editor = std::make_unique<TEditorLaudo>(&doc);
        IniciaLaudo();
        EscreveItem(item, 1, 0, c.modo);
        EXPECT_EQ(TextoDe(QStringLiteral("LANV~ST")), QString::fromUtf8(c.esperado) + QString::fromUtf8(fim));
    }
}

// The notice lies between title and content and has a paragraph format of its own. Neither its
// justification nor its margins may reach the content, which is aligned to the right here by
// option 2.
TEST_F(ItemLaudo, AvisoNaoMudaOParagrafoDoConteudo) {
    IniciaLaudo();
    ItemDeTeste item(contexto, 14, CausaAmostra);
    item.Inicializa();
    item.FormatoDoCorpo.Opcao = 2;
    item.erros = 1;
    EscreveItem(item, 1, 0);
    const int ct = doc.selecionaMarcador(QStringLiteral("LANV~CT")).selectionStart();
    const QTextBlock b = doc.corpo()->findBlock(ct);
    EXPECT_EQ(b.text(), QStringLiteral("conteúdo"));
    EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(PixelsParaTwips(b.blockFormat().topMargin()), 0);
    const int st = doc.selecionaMarcador(QStringLiteral("LANV~ST")).selectionStart();
    // The notice opens with an empty paragraph, so one position further on is the paragraph with
    // its first sentence.
    EXPECT_EQ(doc.corpo()->findBlock(st + 1).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
}

// These two causes replace the usual list by a request to the user. The first set also has the
// sample's bit, which must not bring the list back.
TEST_F(ItemLaudo, AvisoDoResumoEDoUsuarioSubstituemALista) {
    for (uint16_t causas : {uint16_t(CausaResumoTecnico | CausaAmostra), uint16_t(CausaUsuarioOuDisco)}) {
        doc.limpa();
        editor = std::make_unique<TEditorLaudo>(&doc);
        IniciaLaudo();
        ItemDeTeste item(contexto, 14, causas);
        item.Inicializa();
        item.erros = 1;
        EscreveItem(item, 1, 0);
        const QString aviso = TextoDe(QStringLiteral("LANV~ST"));
        EXPECT_FALSE(aviso.contains(QStringLiteral("Normalmente")));
        EXPECT_TRUE(aviso.startsWith(QStringLiteral("\rOcorreu um erro durante a escrita deste item. \rFavor ")));
    }
}

// The item has no text of its own, only two invalid values. Each must come out in red and be
// counted, which gives the plural in the notice.
TEST_F(ItemLaudo, ValorInvalidoEmVermelhoEContado) {
    IniciaLaudo();
    ItemDeTeste item(contexto, 14, 0, QString());
    item.Inicializa();
    item.erros = 2;
    EscreveItem(item, 1, 0);
    const QList<Trecho> t = TrechosDe(QStringLiteral("LANV~CT"));
    ASSERT_FALSE(t.isEmpty());
    // Both values share one format, so the document keeps them as a single run.
    EXPECT_EQ(t[0].texto, TextoValorInvalido + TextoValorInvalido);
    EXPECT_EQ(t[0].formato.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(t[0].formato.fontPointSize(), 11);
    EXPECT_TRUE(TextoDe(QStringLiteral("LANV~ST")).startsWith(QStringLiteral("\rOcorreram 2 erros")));
}

// A rewrite changes its own block and nothing else: the text and the RTF of the rest of the report stay the
// same to the byte, and every bookmark survives the trip through RTF and back.
TEST_F(ItemLaudo, ReescritaTrocaSoOProprioBloco) {
    IniciaLaudo();
    ItemDeTeste a(contexto, 14), b(contexto, 15, 0, QStringLiteral("meio\rcom duas linhas\r")), c(contexto, 16);
    for (ItemDeTeste* i : {&a, &b, &c}) i->Inicializa();
    b.erros = 1;
    EscreveItem(a, 1, 2);
    EscreveItem(b, 2, 2);
    EscreveItem(c, 3, 0);
    doc.removeParagrafosVaziosNoFim();

    // Read back from RTF: every bookmark is there with the same text.
    DocumentoRico lido;
    ASSERT_TRUE(lido.defineRtf(doc.rtf()));
    QStringList antes, depois;
    for (const Marcador& m : doc.marcadores()) antes << m.nome + QLatin1Char('=') + TextoDe(m.nome);
    for (const Marcador& m : lido.marcadores()) {
        QTextCursor s = lido.selecionaMarcador(m.nome);
        // Qt separates the paragraphs of a selection with its own character; it is turned into the
        // one TextoDe gives, or the two lists would differ in each block.
        depois << m.nome + QLatin1Char('=') + s.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
    }
    EXPECT_EQ(depois, antes);

    // Rewritten in the document read back, with other content and no errors.
    auto semBloco = [](DocumentoRico& d, const QString& nome) {
        DocumentoRico copia;
        copia.defineRtf(d.rtf());
        copia.reescreveMarcador(nome, QString());
        return copia.rtf();
    };
    TEditorLaudo editorLido(&lido);
    // From here on the item writes into the document read back, not into the one it was first
    // written to.
    b.Editor = &editorLido;
    // Taken before the rewrite; the comparison after it would mean nothing with a later copy.
    const QByteArray restoAntes = semBloco(lido, QStringLiteral("LCOR~"));
    b.texto = QStringLiteral("novo texto\r");
    b.erros = 0;
    b.Escreve();
    EXPECT_EQ(semBloco(lido, QStringLiteral("LCOR~")), restoAntes);
    QTextCursor bloco = lido.selecionaMarcador(QStringLiteral("LCOR~"));
    // The last two marks are the spacing of two paragraphs from the first write: a rewrite keeps
    // it without being told the number again.
    EXPECT_EQ(bloco.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\r')),
              QStringLiteral("Título de teste  \rnovo texto\r\r\r"));
    // No notice is left from the write before.
    EXPECT_TRUE(lido.selecionaMarcador(QStringLiteral("LCOR~ST")).selectedText().isEmpty());
    QStringList ordem;
    for (const Marcador& m : lido.marcadores()) ordem << m.nome;
    EXPECT_EQ(ordem.join(QLatin1Char(',')),
              QStringLiteral("LDIP,LANV~,LANV~TT,LANV~ST,LANV~CT,LANV~CC,LANV~FX,LCOR~,LCOR~TT,LCOR~ST,LCOR~CT,"
                             "LCOR~CC,LCOR~FX,LCRP~,LCRP~TT,LCRP~ST,LCRP~CT,LCRP~CC,LCRP~FX"));
    // And once more after another trip through RTF.
    DocumentoRico deNovo;
    ASSERT_TRUE(deNovo.defineRtf(lido.rtf()));
    QStringList ordem2;
    for (const Marcador& m : deNovo.marcadores()) ordem2 << m.nome;
    EXPECT_EQ(ordem2, ordem);
}

// The title's bookmark includes its paragraph mark. If the rewrite lost that mark, the title would
// merge with the content's first paragraph and one would take the other's alignment.
TEST_F(ItemLaudo, ReescreveTituloMantemOParagrafoSeguinte) {
    IniciaLaudo();
    ItemDeTeste item{contexto};
    item.Inicializa();
    EscreveItem(item, 1, 0);
    item.DefineTitulo(QStringLiteral("Novo título"));
    item.ReescreveTitulo();
    EXPECT_EQ(TextoDe(QStringLiteral("LANV~TT")), QStringLiteral("Novo título  \r"));
    EXPECT_EQ(TextoDe(QStringLiteral("LANV~CT")), QStringLiteral("conteúdo\r"));
    const int ct = doc.selecionaMarcador(QStringLiteral("LANV~CT")).selectionStart();
    EXPECT_EQ(doc.corpo()->findBlock(ct).blockFormat().alignment() & Qt::AlignJustify, Qt::AlignJustify);
}

// Moves a block first to a place before another item and then to the end. Its text, its bookmarks
// and the paragraph formats on both sides of the cut must come along unchanged.
TEST_F(ItemLaudo, MoveItemLevaOBlocoComAsMarcas) {
    IniciaLaudo();
    ItemDeTeste a(contexto, 14, 0, QStringLiteral("A\r")), b(contexto, 15, 0, QStringLiteral("B\r")),
        c(contexto, 16, 0, QStringLiteral("C\r"));
    for (ItemDeTeste* i : {&a, &b, &c}) i->Inicializa();
    // Gives this title an alignment different from the others; with equal ones a format that
    // leaked from one block into the next would go unnoticed.
    c.FormatoTitulo.Opcao = 2;
    EscreveItem(a, 1, 1);
    EscreveItem(b, 2, 1);
    EscreveItem(c, 3, 0);
    const QString textoA = TextoDe(QStringLiteral("LANV~"));
    auto alinhamento = [this](const QString& m) {
        return doc.corpo()->findBlock(doc.selecionaMarcador(m).selectionStart()).blockFormat().alignment() &
               Qt::AlignHorizontal_Mask;
    };
    const Qt::Alignment tituloA = alinhamento(QStringLiteral("LANV~TT")),
                        tituloC = alinhamento(QStringLiteral("LCRP~TT")),
                        conteudoA = alinhamento(QStringLiteral("LANV~CT"));
    ASSERT_NE(tituloA, tituloC);
    // The second argument is the item before which the block goes, which turns A, B, C into B, A,
    // C.
    MoveItemNoDocumento(&a, &c, editor.get());
    EXPECT_EQ(alinhamento(QStringLiteral("LCRP~TT")), tituloC);
    EXPECT_EQ(alinhamento(QStringLiteral("LANV~TT")), tituloA);
    EXPECT_EQ(alinhamento(QStringLiteral("LANV~CT")), conteudoA);
    QStringList itens;
    ListaMarcadoresDeItens(doc, itens);
    EXPECT_EQ(itens, (QStringList{QStringLiteral("LCOR~"), QStringLiteral("LANV~"), QStringLiteral("LCRP~")}));
    EXPECT_EQ(TextoDe(QStringLiteral("LANV~")), textoA);
    EXPECT_EQ(TextoDe(QStringLiteral("LANV~CT")), QStringLiteral("A\r"));
    // With no item to stand before, the block goes to the end: B, A, C becomes A, C, B.
    MoveItemNoDocumento(&b, nullptr, editor.get());
    ListaMarcadoresDeItens(doc, itens);
    EXPECT_EQ(itens, (QStringList{QStringLiteral("LANV~"), QStringLiteral("LCRP~"), QStringLiteral("LCOR~")}));
    // The report's bookmark must still span the whole document, the block moved to the end
    // included. Qt counts the final paragraph mark among the characters, hence the 1 taken off.
    EXPECT_EQ(TextoDe(MarcadorDoLaudo).size(), doc.corpo()->characterCount() - 1);
}

// Takes the steps of a write by hand, beginning, notice and end, since the notice takes the place
// of the content. The call returns true when it has written the notice.
TEST_F(ItemLaudo, SemModeloEscreveOAvisoDoModo) {
    IniciaLaudo();
    ItemDeTeste item{contexto};
    item.Inicializa();
    // The value returned is a guard that has to live until the writing ends, so it is kept
    // although nothing reads it.
    const auto marcas = item.IniciaEscrita(editor.get(), 1);
    EXPECT_TRUE(item.AvisaDadosNaoProcessados(true));
    item.FinalizaEscrita(0);
    EXPECT_EQ(TextoDe(QStringLiteral("LANV~CT")),
              QStringLiteral("\rEste item de relatório requer que os dados da planilha estejam processados. \rPor "
                             "favor, processe os dados (botão com calculadora) antes de configurar este item do "
                             "laudo. \r\r"));
}

// An item formats its numbers with the text's exponent marks ("×10" and a blank) while an item of its context
// writes, and with the plain ones otherwise. A writing its writer left when it raised (no FinalizaEscrita) gives
// the marks back when the guard of its beginning goes; the items of another context and the formatter's other callers
// never see them.
TEST_F(ItemLaudo, MarcasDeExpoenteSoNaEscritaDoProprioContexto) {
    IniciaLaudo();
    // Formats a number too large for five digits, so that its exponent of 12 has to appear; the
    // characters before the 12 tell which marks are in force.
    const auto formatado = [](const tItemLaudo& item) {
        QString t;
        item.FormataNumeroComOpcoes(1.5e12L, 5, 2, false, false, false, false, t);
        return t;
    };
    ItemDeTeste leitor{contexto};
    leitor.Inicializa();
    tEstadoDoOrvan outroEstado;
    tAvaliando outroAvaliando;
    tModalidadeDoOrvan outroModo;
    tEstadoDaJanelaDoOrvan outraJanela;
    TGridOrvanDados outraPlanilha;
    // A complete second context, with state, property, mode, window and sheet of its own, all
    // declared before it and so destroyed after it.
    tContextoDosItens outro{outroEstado, outroAvaliando, outroModo, outraJanela, outraPlanilha};
    ItemDeTeste deOutroContexto{outro};
    deOutroContexto.Inicializa();
    const QString simples = QStringLiteral("###12"), doTexto = TextoExpoente() + QStringLiteral("12");
    {
        // The inner block sets the moment the guard goes: at its closing brace, without
        // FinalizaEscrita having been called.
        ItemDeTeste item{contexto};
        item.Inicializa();
        item.falha = true;
        const auto marcas = item.IniciaEscrita(editor.get(), 0);
        // The exception is caught here, inside the block, so the guard is still alive in the next
        // lines and the text's marks still apply to the items of this context.
        EXPECT_THROW(item.EscreveConteudo(2), std::runtime_error);
        EXPECT_TRUE(formatado(leitor).endsWith(doTexto)) << formatado(leitor).toStdString();
        EXPECT_TRUE(formatado(deOutroContexto).endsWith(simples)) << formatado(deOutroContexto).toStdString();
        // A direct call to the formatter gets the plain marks even during the write: 123456789 to
        // three digits is 1,23 with exponent 8.
        EXPECT_EQ(FormataSignificativos(3, 123456789.0L).toStdString(), "1,23###8%");
    }
    EXPECT_TRUE(formatado(leitor).endsWith(simples)) << formatado(leitor).toStdString();
}

} // namespace

namespace {

// Items whose figures follow the estimate take it and store it; the others are left alone.
TEST_F(ItemLaudo, EstimativaChegaAosItensQueATem) {
    // An item that has an estimate says so by returning true. It takes 1 and 2 as they are and
    // turns other values into 0.
    struct ItemComEstimativa : ItemDeTeste {
        using ItemDeTeste::ItemDeTeste;
        bool DefineEstimativaDoItem(int e) override {
            estimativa = e == 1 || e == 2 ? e : 0;
            return true;
        }
        // Stores the estimate beside the common settings, so the test can tell that the item was
        // saved after the change and not just changed in memory.
        void GravaConfiguracoes() override {
            ItemDeTeste::GravaConfiguracoes();
            IniRelatorio->WriteInteger(Secao(), QStringLiteral("EST"), estimativa);
        }
        int estimativa = -1;
    } comEstimativa(contexto, 11);
    ItemDeTeste semEstimativa(contexto, 14);
    comEstimativa.Inicializa();
    semEstimativa.Inicializa();
    contexto.TodosOsItens = {&comEstimativa, &semEstimativa};
    DefineEstimativaNosItens(contexto, 7);
    EXPECT_EQ(comEstimativa.estimativa, 0);
    DefineEstimativaNosItens(contexto, 2);
    EXPECT_EQ(comEstimativa.estimativa, 2);
    EXPECT_EQ(ini->ReadInteger(QStringLiteral("LMOD~I"), QStringLiteral("EST"), -1), 2);
    // No section at all: an item that does not take the estimate is not even saved.
    EXPECT_FALSE(ini->SectionExists(QStringLiteral("LANV~I")));
}

// The wording follows the property's name and gender: with no name a general phrase, with gender 1
// "da" and with 0 "do" before the name.
TEST_F(ItemLaudo, AvisoDeCaracteristicasNaoInformadas) {
    struct ItemAviso : ItemDeTeste {
        using ItemDeTeste::ItemDeTeste;
        // Calls the text item's method and passes over the test item's, whose fixed "conteúdo"
        // would otherwise come before the notice.
        void EscreveConteudo(int a) override {
            tItemTexto::EscreveConteudo(a);
            EscreveAvisoCaracteristicasNaoInformadas(QStringLiteral("o valor estimado"));
        }
    };
    const struct {
        QString nome;
        int genero;
        const char* esperado;
    } casos[] = {
        {QString(), 0, "Não foram informadas algumas características do objeto sob avaliação. \r"},
        {QStringLiteral("casa"), 1, "Não foram informadas algumas características da casa sob avaliação. \r"},
        {QStringLiteral("terreno"), 0, "Não foram informadas algumas características do terreno sob avaliação. \r"},
    };
    for (const auto& c : casos) {
        doc.limpa();
        editor = std::make_unique<TEditorLaudo>(&doc);
        // Both functions refer to the case of this pass and are set before the write that calls
        // them; they are good only as long as the list of cases exists.
        contexto.NomeDoObjetoAvaliado = [&c] { return c.nome; };
        contexto.GeneroDoObjetoAvaliado = [&c] { return c.genero; };
        IniciaLaudo();
        ItemAviso item{contexto};
        item.Inicializa();
        EscreveItem(item, 1, 0);
        EXPECT_EQ(TextoDe(QStringLiteral("LANV~CT")).toStdString(),
                  std::string(c.esperado) + "Não é possível calcular o valor estimado. \r");
    }
}

} // namespace

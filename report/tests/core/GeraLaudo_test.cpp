/*
 * Runs GeraLaudo on an in-memory document and checks what it leaves behind: bookmarks, text, page
 * breaks, item numbers, messages and progress calls. The fixture gives the system coefficients and
 * puts four small items in the configuration; a test then changes item flags, options or scripted
 * answers, generates, and reads the result from doc and from servicos. The recorder accumulates
 * over a whole test, so one that generates twice sees the messages of both runs. The last test
 * goes further: it sends the report through RTF and has each item rewrite its own block in the
 * copy.
 */
#include "regression/core/Matrizes.h"
#include "regression/core/QVSistema.h"
#include "regression/tests/GradeMemoria.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/core/QVGeraLaudo.h"
#include "base/core/GravadorMensagens.h"
#include "report/core/ServicosRelatorio.h"
#include "report_items/tests/core/AmbienteItens.h"
#include "tests/tools/DataDeHojeFixa.h"

namespace {

// The message recorder, with the progress calls in order and an interrupt after a given number of steps. An
// item that fails is passed over unless the script says otherwise.
class ServicosGravados : public TGravadorMensagens {
public:
    ServicosGravados() : TGravadorMensagens({}, rgProsseguir) {}
    // The bool is recorded as 1 or 0, so a title "Gerando laudo...", a maximum of 4 and true
    // become "inicia Gerando laudo... 4 1".
    void IniciaProgresso(const QString& m, qint64 mx, bool i) override {
        TGravadorMensagens::IniciaProgresso(m, mx, i);
        registro << QStringLiteral("inicia %1 %2 %3").arg(m).arg(mx).arg(i);
    }
    void InformaProgresso(const QString& t) override { registro << t; }
    // Steps are counted but not put in registro, which keeps that list to openings, texts and
    // closings. The equality raises Interromper on exactly one call, and an interromperApos of 0
    // turns this off.
    void AtualizaProgresso(qint64 p) override {
        TGravadorMensagens::AtualizaProgresso(p);
        ++atualizacoes;
        if (interromperApos > 0 && atualizacoes == interromperApos) Interromper = true;
    }
    void FinalizaProgresso() override {
        TGravadorMensagens::FinalizaProgresso();
        registro << QStringLiteral("fecha");
    }
    // The item each question about a failed item named, and the texts of the other messages.
    QStringList perguntas() const {
        QStringList r;
        // The first section() keeps what follows the fixed phrase and the second cuts at the first
        // " .", so "... escrever o item Título de teste ." yields "Título de teste". A message
        // with this title but without the phrase would add an empty string, so the count of
        // questions stays right.
        for (const tPedidoMensagem& m : Mensagens)
            if (m.Titulo == QStringLiteral("Erro durante geração do relatório"))
                r << m.TextoSimples.section(QStringLiteral("Não foi possível escrever o item "), 1)
                         .section(QStringLiteral(" ."), 0, 0);
        return r;
    }
    QStringList informacoes() const {
        QStringList r;
        for (const tPedidoMensagem& m : Mensagens)
            if (m.Simples) r << m.TextoSimples;
        return r;
    }
    QStringList registro;
    int atualizacoes = 0;
    // Compared with atualizacoes, which runs on from one generation to the next: a test that
    // generates again must reset both.
    int interromperApos = 0;
};

class GeraLaudoTeste : public AmbienteItens {
protected:
    void SetUp() override {
        AmbienteItens::SetUp();
        // The coefficients are what sets this system apart from semModelo in the first test, for
        // which GeraLaudo refuses to write.
        CriaVetor(2, sistema.Modelo.Coeficientes);
        estado.UsaSistemaEPesquisa(&sistema);
        for (int i = 0; i < 4; ++i) {
            // The texts run from "item 1\r" to "item 4\r", one more than the index. The final
            // return matters to the test that expects the report to end without a trailing blank.
            itens.push_back(std::make_unique<ItemDeTeste>(contexto, 14 + i, 0, QStringLiteral("item %1\r").arg(i + 1)));
            itens.back()->Inicializa();
            itens.back()->TituloNumerado = true;
            // The configuration gets a raw pointer; itens keeps the ownership and must hold the
            // item for as long as a generation may use it.
            estado.ConfiguracaoRelatorio.Itens.push_back(itens.back().get());
        }
    }
    QStringList ItensNoDocumento() const {
        QStringList l;
        ListaMarcadoresDeItens(doc, l);
        return l;
    }
    GradeMemoria grade;
    // Members are built in the order they are declared, so grade has to stand above sistema, which
    // takes its address. The criteria come from the base class, already built by then.
    TSistema sistema{&grade, &modalidade, estado.CriteriosAtivos};
    ServicosGravados servicos;
    std::vector<std::unique_ptr<ItemDeTeste>> itens;
};

TEST_F(GeraLaudoTeste, SemModeloNaoEscreveNada) {
    TSistema semModelo(&grade, &modalidade, estado.CriteriosAtivos);
    estado.UsaSistemaEPesquisa(&semModelo);
    QTextCursor(doc.corpo()).insertText(QStringLiteral("relatório anterior"));
    // A refusal must come before the document is touched: the earlier report text is still there
    // afterwards, and registro stays empty because no progress was opened. Arguments 0 and 1 lead
    // to different messages.
    EXPECT_FALSE(GeraLaudo(contexto, editor.get(), 0));
    EXPECT_EQ(doc.textoPlano(), QStringLiteral("relatório anterior"));
    ASSERT_EQ(servicos.informacoes().size(), 1);
    EXPECT_TRUE(servicos.informacoes()[0].startsWith(QStringLiteral("Para que seja gerado um laudo")));
    EXPECT_FALSE(GeraLaudo(contexto, editor.get(), 1));
    EXPECT_TRUE(servicos.informacoes()[1].startsWith(QStringLiteral("Para gerar o relatório é necessário")));
    EXPECT_TRUE(servicos.registro.isEmpty());
}

TEST_F(GeraLaudoTeste, SemItensFicamCabecalhoRodapePaginaEOMarcador) {
    // With no item included the generation still succeeds, taking header, footer and page setup
    // from the configuration and leaving one bookmark around no text.
    for (auto& i : itens) i->IncluirI = false;
    QTextCursor(estado.ConfiguracaoRelatorio.CabecalhoERodape.cabecalho()).insertText(QStringLiteral("Cabeçalho"));
    QTextCursor(estado.ConfiguracaoRelatorio.CabecalhoERodape.rodape()).insertText(QStringLiteral("Rodapé"));
    estado.ConfiguracaoRelatorio.Pagina.paisagem = true;
    EXPECT_TRUE(GeraLaudo(contexto, editor.get(), 0));
    EXPECT_EQ(doc.cabecalho()->toPlainText(), QStringLiteral("Cabeçalho"));
    EXPECT_EQ(doc.rodape()->toPlainText(), QStringLiteral("Rodapé"));
    EXPECT_TRUE(doc.pagina.paisagem);
    ASSERT_EQ(doc.marcadores().size(), 1);
    EXPECT_EQ(doc.marcadores()[0].nome, MarcadorDoLaudo);
    EXPECT_TRUE(doc.textoPlano().isEmpty());
    // The maximum is 1 here, not 0, although there is no item to write.
    EXPECT_EQ(servicos.registro, (QStringList{QStringLiteral("inicia Gerando laudo... 1 1"), QStringLiteral("fecha")}));
    // The suspension count must be back at zero, or the editor would stay with its updates held
    // after the report is done.
    EXPECT_EQ(editor->AtualizacaoSuspensa, 0);
    EXPECT_FALSE(editor->MostraMarcadores);
}

TEST_F(GeraLaudoTeste, QuebrasDePaginaELinhasEntreItens) {
    itens[3]->Modos = ModosD; // included, but not offered in this mode
    estado.OpcoesRelatorio.NumLinhasEntreItens = 3;
    EXPECT_TRUE(GeraLaudo(contexto, editor.get(), 0));
    EXPECT_EQ(ItensNoDocumento(),
              (QStringList{QStringLiteral("LANV~"), QStringLiteral("LCOR~"), QStringLiteral("LCRP~")}));
    // Three lines between items become three returns in the first item's FX. The third item has
    // none, although a fourth follows it in the list: the last item is the last one written, not
    // the last one configured.
    EXPECT_EQ(TextoDe(QStringLiteral("LANV~FX")), QStringLiteral("\r\r\r"));
    EXPECT_EQ(TextoDe(QStringLiteral("LCRP~FX")), QString());
    EXPECT_FALSE(itens[0]->QuebraPaginaAntes);
    EXPECT_FALSE(itens[1]->QuebraPaginaAntes);
    EXPECT_TRUE(TextoDe(QStringLiteral("LCOR~TT")).startsWith(QStringLiteral("2  ")));
    EXPECT_TRUE(servicos.registro.contains(QStringLiteral("Escrevendo item Título de teste")));
    // The maximum is 4 although three items are written: the item left out by its mode is still
    // counted.
    EXPECT_EQ(servicos.registro.first(), QStringLiteral("inicia Gerando laudo... 4 1"));

    // The second run replaces the first report in the same document. Page breaks now take the
    // place of the blank lines, so FX is empty even with NumLinhasEntreItens still at 3, and the
    // first item gets no break because nothing precedes it.
    estado.OpcoesRelatorio.NovoItemNovaPagina = true;
    EXPECT_TRUE(GeraLaudo(contexto, editor.get(), 0));
    EXPECT_FALSE(itens[0]->QuebraPaginaAntes);
    EXPECT_TRUE(itens[1]->QuebraPaginaAntes);
    EXPECT_TRUE(itens[2]->QuebraPaginaAntes);
    EXPECT_EQ(TextoDe(QStringLiteral("LANV~FX")), QString());
    // The text ends with the last item's content: no blank paragraph or trailing blank is left.
    EXPECT_TRUE(doc.textoPlano().endsWith(QStringLiteral("item 3")));
    EXPECT_FALSE(doc.corpo()->isUndoAvailable());
}

TEST_F(GeraLaudoTeste, FalhaDoPrimeiroItemNaoReiniciaANumeracao) {
    estado.OpcoesRelatorio.NovoItemNovaPagina = true;
    itens[0]->falha = true;
    EXPECT_TRUE(GeraLaudo(contexto, editor.get(), 0));
    EXPECT_EQ(servicos.perguntas(), QStringList{QStringLiteral("Título de teste")});
    // The failed item uses up number 1. If it did not, the second item would be taken for the
    // first, numbered 1 again and left without its page break.
    EXPECT_EQ(itens[0]->NumeroDoItem, 1);
    EXPECT_EQ(itens[1]->NumeroDoItem, 2);
    EXPECT_TRUE(itens[1]->QuebraPaginaAntes);
    // The failed item keeps its bookmarks and what it wrote.
    EXPECT_EQ(TextoDe(QStringLiteral("LANV~CT")), QStringLiteral("item 1\r"));
    EXPECT_EQ(ItensNoDocumento().size(), 4);
}

TEST_F(GeraLaudoTeste, ProsseguirSemMostrarErros) {
    itens[1]->falha = true;
    itens[2]->falha = true;
    itens[3]->falha = true;
    // One scripted answer is enough for three failures: after it the second and third are passed
    // over without a question, yet their bookmarks are still in the document.
    servicos.Respostas = {rgProsseguirSemMostrar};
    EXPECT_FALSE(GeraLaudo(contexto, editor.get(), 0));
    EXPECT_EQ(servicos.perguntas().size(), 1);
    EXPECT_EQ(ItensNoDocumento().size(), 4);
    // The result follows the last item handled, not the whole run: items 2 and 3 still fail here,
    // but with item 4 succeeding the call returns true.
    itens[3]->falha = false;
    EXPECT_TRUE(GeraLaudo(contexto, editor.get(), 0));
}

TEST_F(GeraLaudoTeste, InterrupcaoDeixaOsItensEscritosEOAviso) {
    // Two progress steps let two items through; the notice is then added after them, and the call
    // still returns true because neither item failed.
    servicos.interromperApos = 2;
    EXPECT_TRUE(GeraLaudo(contexto, editor.get(), 0));
    EXPECT_EQ(ItensNoDocumento(), (QStringList{QStringLiteral("LANV~"), QStringLiteral("LCOR~")}));
    EXPECT_TRUE(doc.textoPlano().endsWith(QStringLiteral("******* interrompido pelo usuário *******")));
    // Empty paragraphs may follow the notice, so the search goes backwards to the last block with
    // text before its format is read.
    QTextBlock b = doc.corpo()->lastBlock();
    while (b.isValid() && b.text().isEmpty()) b = b.previous();
    ASSERT_TRUE(b.isValid());
    // The mask leaves out other alignment bits, such as vertical ones, that the block may carry.
    EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(b.begin().fragment().charFormat().foreground().color(), QColor(255, 0, 0));

    // "Cancelar geração do laudo" interrupts the same way.
    servicos.interromperApos = 0;
    servicos.atualizacoes = 0;
    // The recorder's own code raises this flag but never lowers it, so it is cleared by hand along
    // with the count.
    servicos.Interromper = false;
    itens[0]->falha = true;
    servicos.Respostas = {rgCancelar};
    EXPECT_FALSE(GeraLaudo(contexto, editor.get(), 0));
    // The item whose failure was answered with rgCancelar keeps its bookmark, and the three after
    // it are not started.
    EXPECT_EQ(ItensNoDocumento(), QStringList{QStringLiteral("LANV~")});
}

TEST_F(GeraLaudoTeste, PreparacaoSoAbreEFechaSemItens) {
    for (auto& i : itens) i->IncluirI = false;
    PreparaItensDoRelatorio(estado.ConfiguracaoRelatorio, 0);
    // The maximum here is the length of the whole list, 4, even with no item included, unlike in
    // GeraLaudo, which gives 1 for the same items.
    EXPECT_EQ(servicos.registro,
              (QStringList{QStringLiteral("inicia Preparando itens de relatório... 4 0"), QStringLiteral("fecha")}));
}

} // namespace

namespace {

// A report of the opening items, read back from its RTF and rewritten item by item, keeps every bookmark,
// every block and the text around each block.
TEST_F(GeraLaudoTeste, LaudoLidoDoRtfEReescritoGuardaOsBlocos) {
    estado.ConfiguracaoRelatorio.Itens.clear();
    QTextCursor(estado.ConfiguracaoRelatorio.ResumoTecnico.corpo()).insertText(QStringLiteral("Imóvel residencial."));
    // The day is held fixed so that text depending on today's date cannot differ between the
    // generation and the rewrite below.
    const TDataDeHojeFixa hoje(QDate(2026, 3, 2));
    auto info = CriaItem(1, contexto);
    auto resumo = CriaItem(2, contexto);
    estado.ConfiguracaoRelatorio.Itens = {info.get(), itens[0].get(), resumo.get(), itens[1].get()};
    ASSERT_TRUE(GeraLaudo(contexto, editor.get(), 0));

    DocumentoRico lido;
    ASSERT_TRUE(lido.defineRtf(doc.rtf()));
    // Every bookmark with its enclosing one and its text, but the report's own and those of one item.
    auto estrutura = [](const DocumentoRico& d, const QString& fora = QString()) {
        // Gives one line per bookmark, as name<parent=text, with paragraph ends shown as "|". As a
        // single string, two documents compare in one step and a failure prints both structures.
        QStringList r;
        for (const Marcador& m : d.marcadores()) {
            if (!fora.isEmpty() && (m.nome == MarcadorDoLaudo || m.nome.startsWith(fora))) continue;
            r << m.nome + QLatin1Char('<') + m.pai + QLatin1Char('=') +
                     d.selecionaMarcador(m.nome).selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('|'));
        }
        return r.join(QLatin1Char('\n')).toStdString();
    };
    const std::string original = estrutura(doc);
    EXPECT_EQ(estrutura(lido), original);
    QStringList blocos;
    ListaMarcadoresDeItens(lido, blocos);
    // The blocks stand in the order of the configuration list, not of the item numbers: item 2
    // comes after the one created with 14.
    EXPECT_EQ(blocos, (QStringList{QStringLiteral("LDTA~"), QStringLiteral("LANV~"), QStringLiteral("LTRT~"),
                                   QStringLiteral("LCOR~")}));

    TEditorLaudo editorLido(&lido);
    for (tItemLaudo* item : estado.ConfiguracaoRelatorio.Itens) {
        SCOPED_TRACE(item->Codigo.toStdString());
        // The items still point to the editor of the generated document; without this the rewrite
        // would go there and lido would not change.
        item->Editor = &editorLido;
        // Taken again for each item, leaving that item out, so the comparison after Escreve()
        // shows whether its neighbours moved or lost text.
        const std::string antes = estrutura(lido, item->Codigo);
        item->Escreve();
        EXPECT_EQ(estrutura(lido, item->Codigo), antes);
        QStringList nomes;
        for (const Marcador& m : lido.marcadores())
            if (m.nome.startsWith(item->Codigo)) nomes << m.nome.mid(item->Codigo.size()) + QLatin1Char('<') + m.pai;
        // The user information keeps its data file lines in a bookmark of their own, inside its content.
        const QString arquivo = item->Tipo == TipoInfoUsuario ? QStringLiteral(",AD<%1CT") : QString();
        // The code is cut from each name, so the item's own bookmark appears as an empty name
        // inside LDIP. For "LANV~" the list is
        // "<LDIP,TT<LANV~,ST<LANV~,CT<LANV~,CC<LANV~,FX<LANV~", which also fixes the order.
        EXPECT_EQ(
            nomes.join(QLatin1Char(',')),
            (QStringLiteral("<LDIP,TT<%1,ST<%1,CT<%1") + arquivo + QStringLiteral(",CC<%1,FX<%1")).arg(item->Codigo));
    }
    DocumentoRico deNovo;
    ASSERT_TRUE(deNovo.defineRtf(lido.rtf()));
    // A second trip through RTF is compared with the rewritten copy, to show that the blocks
    // written by the items survive it as well.
    EXPECT_EQ(estrutura(deNovo), estrutura(lido));
}

} // namespace

// An item configured on a report that the fit in memory did not write: the report of a project saved and opened
// again, with no model chosen (or data not processed), and a report of another model of the same search. Its
// settings are kept and its title follows them, its figures stay the report's, the user is told why, and the
// project counts the report's change. The report of the model in memory is rewritten with its new settings.
#include "base/core/Bloqueio.h"
#include "base/core/QvBase.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/ui/EditorRico.h"
#include "regression/tests/RelatorioDeTeste.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/Qv_Laudo.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/core/TArquivoOrvan.h"
#include "statistics_app/core/EstadoDeAlteracao.h"
#include "statistics_app/core/RespostasDoOrvan.h"
#include "statistics_app/ui/ArquivoDoOrvan.h"
#include "statistics_app/tests/ContextoDeTesteDoOrvan.h"
#include "statistics_app/tests/ui/EstradaDeTeste.h"
#include "statistics_app/tests/ui/ImpressaoDeTeste.h"
#include "tests/tools/DataDeHojeFixa.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString TituloDaPerguntaDeGravar = QStringLiteral(" Dados foram alterados e não foram salvos");

// The road's sample written as Arquivo in the statistical mode Modo.
void gravaAmostraNoModo(const QString& Arquivo, uint8_t Modo) {
    TProjetoLido p;
    ASSERT_TRUE(p.le(AmostraDaEstrada()));
    p.modalidade.Modalidade = Modo;
    TArquivoOrvan a;
    a.DefineObjetoDaModalidade(&p.modalidade);
    const auto* pesquisa = Modo == 0 ? reinterpret_cast<const uint8_t*>(p.bloco.constData()) : nullptr;
    ASSERT_TRUE(a.GravaArquivo(Arquivo, &p.grade, 0, nullptr, p.notas, &p.resumo, &p.rodape, &p.cabecalho, pesquisa,
                               p.avaliando));
}

class ItemDoLaudoReaberto : public ::testing::Test {
protected:
    RelatorioDeTeste ganchosDoRelatorio;
    const TDataDeHojeFixa hoje{QDate(2026, 3, 2)};
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(dir.filePath(QStringLiteral("Programas")));
        DefinePastaDoPrograma(dir.filePath(QStringLiteral("Programas/")));
        DefinePastaDeConfiguracaoDoUsuario(dir.filePath(QStringLiteral("Programas/")));
        InicializaUnidadeBase();
        impressao.Instala(contexto, false);
        janela = std::make_unique<TFOrvan>(contexto, QStringList{});
        janela->DefinePrimeiraAtivacao(false);
        janela->show();
    }
    void TearDown() override {
        janela.reset();
        contexto.Estado.LiberaSistemaEPesquisa();
        RemoveArquivoDeBloqueio();
        FinalizaUnidadeBase(ModuloDoOrvan);
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
    TFOrvan& j() { return *janela; }
    TFormLaudo* laudo() { return qobject_cast<TFormLaudo*>(j().LaudoEmVista()); }

    // The road's sample in mode Modo, a report written from its first model, saved, and the file opened again:
    // its report is in view, locked as a file brings it, and then unlocked by the user.
    QString reabreProjetoComLaudo(uint8_t Modo) {
        const QString f = dir.filePath(QStringLiteral("Projeto%1.Qv3").arg(Modo));
        gravaAmostraNoModo(f, Modo);
        j().Arquivo().Novo();
        EXPECT_EQ(j().Arquivo().Abre(f), rjFeito);
        {
            TGravadorDaEstrada g;
            // The descriptive mode asks what to do with the sample's variables that are not factors: as they are.
            if (Modo == 1) g.Respostas << -204;
            EscolheOPrimeiroModelo(j(), g);
            EXPECT_NE(laudo(), nullptr) << "a report was written";
            j().Acao(tComandoOrvan::ActionGravar)->trigger();
            EXPECT_EQ(j().EstadoDeAlteracao().Estado(), 0);
        }
        TGravadorDaEstrada g;
        j().Arquivo().Novo();
        EXPECT_EQ(j().Arquivo().Abre(f), rjFeito);
        EXPECT_EQ(j().EstadoDeAlteracao().Estado(), 0);
        TFormLaudo* l = laudo();
        if (!l) return f;
        mostra(l);
        EXPECT_TRUE(l->Bloqueado());
        j().Acao(tComandoOrvan::ActDesbloquearLaudo)->trigger();
        EXPECT_FALSE(l->Bloqueado());
        return f;
    }
    // The report's tab clicked: its page is in view and it is the current report.
    void mostra(TFormLaudo* Laudo) {
        QTabBar* barra = j().Controles().TabSetOrvan;
        const int aba = j().Abas().AbaDoLaudo(Laudo);
        ASSERT_GE(aba, 1);
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(aba).center());
        ASSERT_EQ(barra->currentIndex(), aba);
        ASSERT_EQ(laudo(), Laudo);
    }
    // The row of the item of kind Tipo double-clicked in the report's item list; Roteiro runs on the item's dialog,
    // shown, and applies it.
    void configuraPelaLista(TGravadorJanelas& g, int Tipo,
                            const std::function<void(TFConfiguraItemRelatorio&)>& Roteiro) {
        QTableWidget* lista = j().Controles().GridItensLaudo;
        QTableWidgetItem* linha = nullptr;
        for (int r = 0; r < lista->rowCount() && !linha; ++r)
            if (lista->item(r, 0) && lista->item(r, 0)->data(Qt::UserRole).toInt() == Tipo) linha = lista->item(r, 0);
        ASSERT_NE(linha, nullptr) << "the item list has no row of kind " << Tipo;
        lista->scrollToItem(linha);
        bool aberto = false;
        g.Roteiros << RoteiroDe<TFConfiguraItemRelatorio>([&](TFConfiguraItemRelatorio& d) {
            aberto = true;
            d.show();
            Roteiro(d);
            d.hide();
        });
        const QPoint ponto = lista->visualItemRect(linha).center();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, ponto);
        EXPECT_TRUE(aberto) << "the dialog of kind " << Tipo << " did not open";
    }
    // A new title typed over the dialog's title and Enter, then "Aplicar configuração a este item" clicked.
    static void novoTituloEAplica(TFConfiguraItemRelatorio& d, const QString& Titulo) {
        QApplication::setActiveWindow(&d);
        QLineEdit* e = d.Controles().EditTituloAlternativo;
        QTest::mouseClick(e, Qt::LeftButton);
        e->selectAll();
        QTest::keyClicks(e, Titulo);
        QTest::keyClick(e, Qt::Key_Return);
        QTest::mouseClick(d.Controles().BtnAplicaraoItem, Qt::LeftButton);
    }
    // The report's text of an item's block, its title left out.
    QString conteudo(const QString& Codigo) {
        const DocumentoRico& d = laudo()->Documento();
        const QTextCursor item = d.selecionaMarcador(Codigo);
        if (item.isNull()) return QString();
        return item.selectedText().mid(titulo(Codigo).size());
    }
    QString titulo(const QString& Codigo) {
        const QTextCursor c = laudo()->Documento().selecionaMarcador(Codigo + QStringLiteral("TT"));
        return c.isNull() ? QString() : c.selectedText();
    }
    static int mensagensCom(const TGravadorMensagens& g, const QString& Trecho) {
        int n = 0;
        for (const tPedidoMensagem& m : g.Mensagens) n += m.TextoSimples.contains(Trecho);
        return n;
    }
    static int perguntasDeGravar(const TGravadorMensagens& g) {
        int n = 0;
        for (const tPedidoMensagem& m : g.Mensagens) n += m.Titulo == TituloDaPerguntaDeGravar;
        return n;
    }

    QTemporaryDir dir;
    TContextoDoOrvanDeTeste contexto;
    TImpressaoDeTeste impressao;
    std::unique_ptr<TFOrvan> janela;
};

// A reopened project with no model chosen (mode I) or its data not processed (mode D): "Estatísticas básicas"
// given a new title keeps its table and figures, takes the title, the user is told why the figures stayed, the
// project asks to be saved before "Ler planilha" opens another file, and nothing of the notice of an item without
// data reaches the report.
TEST_F(ItemDoLaudoReaberto, SemDadosCarregadosOItemGuardaSeusValores) {
    const struct {
        uint8_t modo;
        const char* porque;
    } casos[] = {{0, "não há um modelo selecionado"}, {1, "os dados da planilha não estão processados"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.modo));
        const QString arquivo = reabreProjetoComLaudo(c.modo);
        ASSERT_NE(laudo(), nullptr);
        tItemLaudo* item = FormConfiguraRelatorio()->LocalizaItem(TipoEstatisticasBasicas);
        const QString antes = conteudo(item->Codigo);
        ASSERT_FALSE(antes.isEmpty());
        const QString texto = laudo()->Documento().textoPlano();

        TGravadorDaEstrada g;
        configuraPelaLista(g, TipoEstatisticasBasicas, [](TFConfiguraItemRelatorio& d) {
            // The preview already tells that the item has no data to show.
            EXPECT_TRUE(d.Controles().WPExemplo->documento()->textoPlano().contains(QStringLiteral("Este item")));
            novoTituloEAplica(d, QStringLiteral("Resumo da amostra"));
        });
        EXPECT_EQ(conteudo(item->Codigo), antes) << "the report keeps its figures";
        EXPECT_TRUE(titulo(item->Codigo).contains(QStringLiteral("Resumo da amostra")))
            << titulo(item->Codigo).toStdString();
        const QString depois = laudo()->Documento().textoPlano();
        EXPECT_FALSE(depois.contains(QStringLiteral("Este item de relatório")));
        EXPECT_EQ(QString(depois).replace(QStringLiteral("Resumo da amostra"), QStringLiteral("Estatísticas básicas")),
                  texto);
        EXPECT_EQ(mensagensCom(g, QStringLiteral("não foram reescritos")), 1);
        EXPECT_EQ(mensagensCom(g, QString::fromUtf8(c.porque)), 1);
        EXPECT_EQ(j().EstadoDeAlteracao().Estado() & alLaudos, alLaudos);

        // "Ler planilha" asks first; cancelled, the project and its report stay.
        g.Respostas << rjCancelado;
        j().Acao(tComandoOrvan::ActionLerArquivo)->trigger();
        EXPECT_EQ(perguntasDeGravar(g), 1);
        EXPECT_EQ(contexto.Estado.NomeDoArquivoAtual, arquivo);
        ASSERT_NE(laudo(), nullptr);
        EXPECT_EQ(conteudo(item->Codigo), antes);
    }
}

// One search, three reports of its models 1, 2 and 3, the third's model in memory. On the first report the item
// keeps model 1's figures, told why; "Aplicar a todos os itens" rewrites no figure of it either. On the third
// report the same settings rewrite the item from the model in memory, with no notice.
TEST_F(ItemDoLaudoReaberto, LaudoDeOutroModeloGuardaSeusValores) {
    const QString f = dir.filePath(QStringLiteral("Modelos.Qv3"));
    gravaAmostraNoModo(f, 0);
    j().Arquivo().Novo();
    ASSERT_EQ(j().Arquivo().Abre(f), rjFeito);
    QList<TFormLaudo*> laudos;
    for (int modelo = 1; modelo <= 3; ++modelo) {
        TGravadorDaEstrada g;
        // A written report in view asks whether to rewrite it: each model gets a report of its own.
        if (modelo > 1) g.Respostas << rjNovoLaudo;
        EscolheOModeloDaLinha(j(), g, modelo);
        laudos << laudo();
    }
    ASSERT_EQ(laudos.size(), 3);
    ASSERT_TRUE(laudos[0] && laudos[1] && laudos[2] && laudos[0] != laudos[2] && laudos[1] != laudos[2]);

    for (const int tipo : {TipoEstatisticasBasicas, TipoMulticolinearidade}) {
        SCOPED_TRACE(tipo);
        mostra(laudos[0]);
        const QString codigo = FormConfiguraRelatorio()->LocalizaItem(tipo)->Codigo;
        const QString antes = conteudo(codigo);
        ASSERT_FALSE(antes.isEmpty());
        TGravadorDaEstrada g;
        configuraPelaLista(g, tipo,
                           [](TFConfiguraItemRelatorio& d) { novoTituloEAplica(d, QStringLiteral("Titulo novo")); });
        EXPECT_EQ(conteudo(codigo), antes) << "model 1's figures stay";
        EXPECT_TRUE(titulo(codigo).contains(QStringLiteral("Titulo novo")));
        EXPECT_EQ(mensagensCom(g, QStringLiteral("foi elaborado com outro modelo")), 1);
        EXPECT_EQ(j().EstadoDeAlteracao().Estado() & alLaudos, alLaudos);
    }
    // Every item at once: the first report keeps every figure.
    {
        mostra(laudos[0]);
        const QString codigo = FormConfiguraRelatorio()->LocalizaItem(TipoEstatisticasBasicas)->Codigo;
        const QString antes = conteudo(codigo);
        TGravadorDaEstrada g;
        configuraPelaLista(g, TipoEstatisticasBasicas, [](TFConfiguraItemRelatorio& d) {
            QTest::mouseClick(d.Controles().BtnAplicarATodos, Qt::LeftButton);
        });
        EXPECT_EQ(conteudo(codigo), antes);
        EXPECT_EQ(mensagensCom(g, QStringLiteral("foi elaborado com outro modelo")), 1);
    }
    // The third report is the model in memory's: its item is rewritten with the new title, nobody is told, and the
    // project saved just before counts the change.
    mostra(laudos[2]);
    TGravadorDaEstrada g;
    j().Acao(tComandoOrvan::ActionGravar)->trigger();
    ASSERT_EQ(j().EstadoDeAlteracao().Estado(), 0);
    configuraPelaLista(g, TipoEstatisticasBasicas,
                       [](TFConfiguraItemRelatorio& d) { novoTituloEAplica(d, QStringLiteral("Do modelo tres")); });
    EXPECT_TRUE(titulo(QStringLiteral("LEBC~")).contains(QStringLiteral("Do modelo tres")));
    EXPECT_FALSE(conteudo(QStringLiteral("LEBC~")).isEmpty());
    EXPECT_EQ(mensagensCom(g, QStringLiteral("não foram reescritos")), 0);
    EXPECT_EQ(j().EstadoDeAlteracao().Estado() & alLaudos, alLaudos);
}

} // namespace

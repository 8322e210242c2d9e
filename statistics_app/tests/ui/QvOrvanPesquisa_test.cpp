#include "base/core/Bloqueio.h"
#include "base/core/Conversoes.h"
#include "base/core/GravadorMensagens.h"
#include "base/core/QvBase.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/arquivos/Arquivos.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/ui/QVConfiguraPesquisa.h"
#include "regression/ui/QVObjetoAvaliando.h"
#include "regression/ui/QVShowMelhoresModelos.h"
#include "base/ui/ZunoDialogs.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/QVConfiguraRelatorioPagina.h"
#include "report/ui/Qv_Laudo.h"
#include "spreadsheet/ui/QvGrid.h"
#include "spreadsheet/core/EditorDocumentoRico.h"
#include "statistics_app/core/ElaboracaoDoLaudo.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/ui/LaudoDaJanela.h"
#include "statistics_app/tests/ui/EstradaDeTeste.h"
#include "statistics_app/tests/ui/ImpressaoDeTeste.h"
#include "statistics_app/ui/ArquivoDoOrvan.h"
#include "statistics_app/ui/PesquisaDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "regression/tests/RelatorioDeTeste.h"
#include "statistics_app/tests/ContextoDeTesteDoOrvan.h"
#include "tests/tools/DataDeHojeFixa.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The text of a PDF file as pdftotext reads it, ligatures undone ("ﬁ") and blanks and line ends made single
// blanks. A run that does not end, or ends in failure, fails the test.
QString textoDoPdf(const QString& Pdftotext, const QString& Pdf) {
    QProcess p;
    p.start(Pdftotext, {Pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000)) {
        ADD_FAILURE() << "pdftotext did not end: " << p.errorString().toStdString();
        p.kill();
        p.waitForFinished();
        return {};
    }
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC).simplified();
}

class EstradaDaJanela : public ::testing::Test {
protected:
    RelatorioDeTeste ganchosDoRelatorio;
    // The reports carry the day they were written.
    const TDataDeHojeFixa hoje{QDate(2026, 3, 2)};
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(dir.filePath(QStringLiteral("Programas")));
        DefinePastaDoPrograma(dir.filePath(QStringLiteral("Programas/")));
        DefinePastaDeConfiguracaoDoUsuario(dir.filePath(QStringLiteral("Programas/")));
        InicializaUnidadeBase();
        arquivo = dir.filePath(QStringLiteral("amostra.Qv3"));
        ASSERT_TRUE(QFile::copy(AmostraDaEstrada(), arquivo));
    }
    void TearDown() override {
        janela.reset();
        contexto.Estado.LiberaSistemaEPesquisa();
        RemoveArquivoDeBloqueio();
        FinalizaUnidadeBase(ModuloDoOrvan);
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
    TFOrvan& cria() {
        janela.reset();
        impressao = TImpressaoDeTeste();
        impressao.Instala(contexto, false);
        janela = std::make_unique<TFOrvan>(contexto, QStringList{});
        janela->DefinePrimeiraAtivacao(false);
        janela->show();
        return *janela;
    }
    QTemporaryDir dir;
    QString arquivo;
    TContextoDoOrvanDeTeste contexto;
    TImpressaoDeTeste impressao;
    std::unique_ptr<TFOrvan> janela;
};

QString depura(const TGravadorMensagens& g) {
    QString t;
    for (const tPedidoMensagem& m : g.Mensagens) t += m.Titulo + " / " + m.Texto.left(80) + "\n";
    return t;
}

} // namespace

// Open a sample, choose a model with no search yet (the options run the search), sort the best list and take
// its first row, confirm the property, and get "Laudo 1" written; saved and reopened, the report and the
// search come back as they were.
TEST_F(EstradaDaJanela, DaAmostraAoLaudoGravadoEReaberto) {
    TFOrvan& j = cria();
    TGravadorDaEstrada g;
    ASSERT_EQ(j.Arquivo().Abre(arquivo), rjFeito) << depura(g).toStdString();
    ASSERT_TRUE(contexto.Estado.Pesquisa() && contexto.Estado.Sistema());
    contexto.Estado.Pesquisa()->NumeroDeModelos = 0;
    EXPECT_TRUE(j.Acao(tComandoOrvan::ActionSelecionaModelo)->isEnabled());
    const TEscolhaNaEstrada escolha = EscolheOPrimeiroModelo(j, g);
    const int escolhida = escolha.Escolhida;
    EXPECT_EQ(escolha.Opcoes, 1);
    EXPECT_EQ(escolha.Avaliando, 1);
    EXPECT_EQ(escolha.Melhores, 1);
    EXPECT_GT(contexto.Estado.Pesquisa()->NumeroDeModelos, 0);
    EXPECT_GE(escolhida, 1);

    ASSERT_EQ(j.Controles().TabSetOrvan->count(), 2) << depura(g).toStdString();
    EXPECT_EQ(j.Controles().TabSetOrvan->tabText(1), QStringLiteral("Laudo 1"));
    EXPECT_EQ(j.Controles().TabSetOrvan->currentIndex(), 1);
    auto* laudo = qobject_cast<TFormLaudo*>(j.LaudoEmVista());
    ASSERT_NE(laudo, nullptr);
    EXPECT_TRUE(laudo->Gerado());
    const QList<int> itens = TiposDosItensEscritos(laudo->Documento());
    EXPECT_TRUE(itens.contains(33)) << "the value formation";
    // The first choice of the session prepares the multi-chart items for the chosen model: their charts are in it.
    int regressao2D = 0;
    for (const DocumentoRico::ObjetoImagem& im : laudo->Documento().imagens()) regressao2D += im.tag == 60;
    if (itens.contains(60)) {
        EXPECT_EQ(regressao2D, 2);
    }
    EXPECT_FALSE(j.InterfaceEmBloqueio());
    EXPECT_TRUE(j.Controles().MenuOrvan->isEnabled());
    EXPECT_TRUE(j.EstadoDeAlteracao().Estado() & alLaudos);
    // The item list shows the written items, not the notice of the empty report the tab first showed.
    EXPECT_EQ(j.Controles().GridItensLaudo->rowCount(), itens.size());
    EXPECT_FALSE(j.Controles().GridItensLaudo->isHidden());
    EXPECT_TRUE(j.Controles().LabelSemItens->isHidden());
    const QString texto = laudo->Documento().textoPlano();
    // The user information names the file the sample came from and the criteria table chosen in the window.
    EXPECT_TRUE(texto.contains(QStringLiteral("Laudo elaborado segunda-feira, 2/3/2026")))
        << texto.left(600).toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Arquivo de dados: ") + arquivo)) << texto.left(600).toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("segundo os critérios definidos em \"") +
                               j.Controles().ComboNormaSelecionada->currentText() + QLatin1Char('"')));
    EXPECT_FALSE(j.Controles().ComboNormaSelecionada->currentText().isEmpty());
    const RegistroDeModelo modelo = contexto.Estado.Pesquisa()->Modelos[size_t(escolhida - 1)];
    const int modelos = contexto.Estado.Pesquisa()->NumeroDeModelos;

    // Exported under a name typed with ".rtf": written as ".doc".
    g.Roteiros << RoteiroDe<TDialogAbrirArquivo>([&](TDialogAbrirArquivo& d) {
        d.selectFile(dir.filePath(QStringLiteral("Laudo 1.rtf")));
        static_cast<QDialog&>(d).accept();
    });
    // The command states follow the window at its idle update, which a busy machine may not have reached yet.
    j.ActionListUpdate();
    EXPECT_TRUE(j.Acao(tComandoOrvan::ActExportarRelatorio)->isEnabled());
    EXPECT_TRUE(j.ExportaLaudo(j.LaudoEmVista())) << depura(g).toStdString();
    QFile exportado(dir.filePath(QStringLiteral("Laudo 1.doc")));
    ASSERT_TRUE(exportado.open(QIODevice::ReadOnly));
    EXPECT_TRUE(exportado.readAll().startsWith("{\\rtf1"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Laudo 1.rtf"))));

    // A header and a footer through the report page's command; Ctrl+P on the report's tab prints the shown
    // report, and its items, header and footer reach the PDF.
    g.Roteiros << RoteiroDe<TFormConfiguraRelatorio>([](TFormConfiguraRelatorio& d) {
        d.PaginaPapel().Controles().WPCabecalho->textCursor().insertText(QStringLiteral("Cabeçalho da avaliação"));
        d.PaginaPapel().Controles().WPRodape->textCursor().insertText(QStringLiteral("Rodapé da avaliação"));
        QTest::mouseClick(d.Controles().SBConfirma, Qt::LeftButton);
    });
    j.Acao(tComandoOrvan::ActAlterarCabecalhoRodape)->trigger();
    EXPECT_TRUE(laudo->Documento().cabecalho()->toPlainText().contains(QStringLiteral("Cabeçalho da avaliação")));
    EXPECT_TRUE(laudo->Documento().rodape()->toPlainText().contains(QStringLiteral("Rodapé da avaliação")));
    impressao.Pdf = dir.filePath(QStringLiteral("Laudo 1.pdf"));
    ASSERT_EQ(j.Controles().TabSetOrvan->currentIndex(), 1);
    j.Acao(tComandoOrvan::ActShortCutImprimir)->trigger();
    ASSERT_TRUE(QFile::exists(impressao.Pdf));
    // Without the reader the PDF's text is not checked, and the test says so at its end, once the rest has run.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (!pdftotext.isEmpty()) {
        const QString pdf = textoDoPdf(pdftotext, impressao.Pdf);
        EXPECT_FALSE(pdf.isEmpty()) << "the printed report has no text";
        EXPECT_TRUE(pdf.contains(QStringLiteral("Cabeçalho da avaliação")));
        EXPECT_TRUE(pdf.contains(QStringLiteral("Rodapé da avaliação")));
        int titulos = 0;
        for (const Marcador& m : laudo->Documento().marcadores()) {
            if (!m.nome.endsWith(QStringLiteral("~") + SufixoTitulo)) continue;
            const QString titulo = laudo->Documento().selecionaMarcador(m.nome).selectedText().simplified();
            EXPECT_FALSE(titulo.isEmpty()) << m.nome.toStdString();
            EXPECT_TRUE(pdf.contains(titulo)) << titulo.toStdString();
            ++titulos;
        }
        EXPECT_EQ(titulos, itens.size()) << "every item written has its title in the PDF";
    }
    impressao.Pdf.clear();

    // A cancelled configuration changes nothing; a confirmed page change rewrites the written report.
    const uint8_t estado = j.EstadoDeAlteracao().Estado();
    g.Roteiros << RoteiroDe<TFormConfiguraRelatorio>(
        [](TFormConfiguraRelatorio& d) { QTest::mouseClick(d.Controles().SBCancela, Qt::LeftButton); });
    j.Acao(tComandoOrvan::ActionConfigurarRelatorio)->trigger();
    EXPECT_EQ(j.EstadoDeAlteracao().Estado(), estado);
    EXPECT_EQ(laudo->Documento().textoPlano(), texto);
    EXPECT_FALSE(laudo->Documento().pagina.paisagem);
    g.Roteiros << RoteiroDe<TFormConfiguraRelatorio>([](TFormConfiguraRelatorio& d) {
        QTest::mouseClick(d.PaginaPapel().Controles().SBPaisagem, Qt::LeftButton);
        QTest::mouseClick(d.Controles().SBConfirma, Qt::LeftButton);
    });
    j.Acao(tComandoOrvan::ActionConfigurarRelatorio)->trigger();
    EXPECT_TRUE(laudo->Documento().pagina.paisagem);
    EXPECT_TRUE(laudo->Gerado());
    EXPECT_EQ(j.Controles().TabSetOrvan->count(), 2) << "rewritten, not a new report";
    EXPECT_EQ(TiposDosItensEscritos(laudo->Documento()), itens);

    // The report of a new choice with a written report shown: "Cancelar" keeps it as it is, "Manter laudo atual e
    // criar novo" adds the next one.
    g.Respostas = {rjCancelado};
    EXPECT_EQ(j.PesquisaDoOrvan().ElaboraLaudoDoModelo(false), rjCancelado);
    EXPECT_EQ(j.Controles().TabSetOrvan->count(), 2);
    EXPECT_EQ(laudo->Documento().textoPlano(), texto);
    g.Respostas = {rjNovoLaudo};
    EXPECT_EQ(j.PesquisaDoOrvan().ElaboraLaudoDoModelo(false), rjNovoLaudo);
    ASSERT_EQ(j.Controles().TabSetOrvan->count(), 3);
    EXPECT_EQ(j.Controles().TabSetOrvan->tabText(2), QStringLiteral("Laudo 2"));
    EXPECT_EQ(j.LaudoEmVista(), j.Abas().Laudo(2));

    ASSERT_TRUE(j.Arquivo().GravaArquivo(arquivo)) << depura(g).toStdString();
    TFOrvan& k = cria();
    ASSERT_EQ(k.Arquivo().Abre(arquivo), rjFeito) << depura(g).toStdString();
    ASSERT_EQ(k.Controles().TabSetOrvan->count(), 3);
    EXPECT_EQ(k.Controles().TabSetOrvan->tabText(1), QStringLiteral("Laudo 1"));
    EXPECT_EQ(k.Controles().TabSetOrvan->tabText(2), QStringLiteral("Laudo 2"));
    auto* lido = dynamic_cast<TLaudoDoArquivo*>(k.Abas().Laudo(1));
    ASSERT_NE(lido, nullptr);
    EXPECT_EQ(lido->Atualizado(), 1);
    DocumentoRico relido;
    TEditorDocumentoRico(&relido).CarregaDocumento(lido->Editor()->SalvaDocumento());
    EXPECT_EQ(relido.textoPlano(), texto);
    EXPECT_EQ(TiposDosItensEscritos(relido), itens);
    // The report read back is a report window: its tab shows it on the report page, locked as read.
    auto* janelaLida = qobject_cast<TFormLaudo*>(k.Abas().Laudo(1));
    ASSERT_NE(janelaLida, nullptr);
    EXPECT_EQ(janelaLida->Bloqueado(), 1);
    k.Controles().TabSetOrvan->setCurrentIndex(1);
    EXPECT_EQ(k.LaudoEmVista(), janelaLida);
    EXPECT_EQ(k.Controles().NBAreaDeTrabalho->currentIndex(), 1);
    ASSERT_EQ(contexto.Estado.Pesquisa()->NumeroDeModelos, modelos);
    EXPECT_EQ(contexto.Estado.Pesquisa()->Modelos[size_t(escolhida - 1)].Codigos, modelo.Codigos);
    EXPECT_EQ(contexto.Estado.Pesquisa()->Modelos[size_t(escolhida - 1)].R, modelo.R);
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext não instalado: o texto do laudo impresso não foi conferido";
}

namespace {
// A command run as the menus run it: through its action.
template <tComandoOrvan Comando> void dispara(TFOrvan& j) { j.Acao(Comando)->trigger(); }
} // namespace

// Every command of the road refuses a locked sheet with its own notice and changes nothing.
TEST_F(EstradaDaJanela, PlanilhaBloqueadaRecusaOsComandos) {
    TFOrvan& j = cria();
    TGravadorDaEstrada g;
    ASSERT_EQ(j.Arquivo().Abre(arquivo), rjFeito);
    j.Controles().GridAmostra->Dados().SetEditavel(false);
    const struct {
        void (*comando)(TFOrvan&);
        const char* titulo;
    } casos[] = {
        {dispara<tComandoOrvan::ActionConfiguraPesquisa>, "Alteração da configuração da pesquisa de modelos bloqueada"},
        {dispara<tComandoOrvan::ActionPesquisaModelos>, "Alteração da pesquisa de modelos bloqueada"},
        {dispara<tComandoOrvan::ActionSelecionaModelo>, "Alteração no modelo selecionado bloqueada"},
        {dispara<tComandoOrvan::ActReescreverRelatorio>, "Alteração no relatório bloqueada"},
        {dispara<tComandoOrvan::ActLimparRelatorio>, "Alteração no relatório bloqueada"},
        {dispara<tComandoOrvan::ActionConfigurarRelatorio>, "Alteração na configuração do relatório bloqueada"},
    };
    j.Acao(tComandoOrvan::ActConfirmarVarDependente)->setChecked(false);
    for (const auto& c : casos) {
        g.Mensagens.clear();
        c.comando(j);
        ASSERT_EQ(g.Mensagens.size(), 1) << c.titulo << depura(g).toStdString();
        EXPECT_EQ(g.Mensagens[0].Titulo.trimmed(), QString::fromUtf8(c.titulo));
    }
    EXPECT_EQ(j.Controles().TabSetOrvan->count(), 1);
}

// The lock disables the panels and the menu and detaches the handlers; the release gives all of them back,
// the report view's too.
TEST_F(EstradaDaJanela, BloqueioDaInterface) {
    TFOrvan& j = cria();
    TGravadorDaEstrada g;
    int vistas = 0;
    QAction* vista = j.Acao(tComandoOrvan::ActionVisualizarRelatorio);
    QObject::connect(vista, &QAction::triggered, [&] { ++vistas; });
    vista->setEnabled(true);
    j.BloqueiaInterface();
    EXPECT_TRUE(j.InterfaceEmBloqueio());
    EXPECT_FALSE(j.Controles().MenuOrvan->isEnabled());
    EXPECT_FALSE(j.Controles().TabSetOrvan->isEnabled());
    vista->trigger();
    EXPECT_EQ(vistas, 0);
    j.LiberaInterface();
    EXPECT_FALSE(j.InterfaceEmBloqueio());
    EXPECT_TRUE(j.Controles().MenuOrvan->isEnabled());
    EXPECT_TRUE(j.Controles().TabSetOrvan->isEnabled());
    vista->setEnabled(true);
    vista->trigger();
    EXPECT_EQ(vistas, 1);
}

// The dependent variable not marked: each answer of the question, with what it leaves behind.
TEST_F(EstradaDaJanela, ConfirmacaoDaVariavelDependente) {
    const struct {
        int resposta;
        bool segue, marcada, confirmar;
    } casos[] = {
        {rjSim, true, true, true},
        {rjNao, false, false, true},
        {rjGravarAntes, true, false, false},
        {rjCancelado, false, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        TFOrvan& j = cria();
        TGravadorDaEstrada g;
        ASSERT_EQ(j.Arquivo().Abre(arquivo), rjFeito);
        TGridOrvanDados& dados = j.Controles().GridAmostra->Dados();
        const int d = dados.ColunaDaVariavelDependente();
        dados.VariavelDaColuna(d)->Dependente = 0;
        const int coluna = dados.ColunaDaVariavelDependente();
        j.Acao(tComandoOrvan::ActConfirmarVarDependente)->setChecked(true);
        g.Mensagens.clear();
        g.Respostas = {c.resposta};
        EXPECT_EQ(j.PesquisaDoOrvan().ConfirmaVariavelDependente(), c.segue);
        ASSERT_EQ(g.Mensagens.size(), 1);
        EXPECT_EQ(g.Mensagens[0].Titulo, QStringLiteral("Variável dependente não definida "));
        EXPECT_EQ(bool(dados.VariavelDaColuna(coluna)->Dependente), c.marcada);
        EXPECT_EQ(j.Acao(tComandoOrvan::ActConfirmarVarDependente)->isChecked(), c.confirmar);
        if (!c.confirmar) {
            EXPECT_FALSE(IniPrincipal->ReadBool(QStringLiteral("OrvanVIZI"), QStringLiteral("CFVD"), true));
        }
    }
}

// The property's data: missing when the list is empty or a used regressor has a blank value (the dependent's
// own value never counts); the property form is asked for when missing or always when the option is on.
TEST_F(EstradaDaJanela, DadosDoAvaliando) {
    TFOrvan& j = cria();
    TGravadorDaEstrada g;
    ASSERT_EQ(j.Arquivo().Abre(arquivo), rjFeito);
    const QStringList cheia = j.Contexto().Avaliando.CaracteristicasDoAvaliando;
    const struct {
        const char* caso;
        QStringList lista;
        bool sempre, faltam;
    } casos[] = {
        {"preenchida", cheia, false, false},
        {"vazia", {}, false, true},
        {"X2 em branco", {QStringLiteral("X1¨130"), QStringLiteral("X2¨  ")}, false, true},
        {"dependente em branco",
         {QStringLiteral("X1¨130"), QStringLiteral("X2¨3"), QStringLiteral("Y¨")},
         false,
         false},
        {"sempre perguntar", cheia, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        j.Contexto().Avaliando.CaracteristicasDoAvaliando = c.lista;
        j.Acao(tComandoOrvan::ActSeprePedirDadosObjAval)->setChecked(c.sempre);
        EXPECT_EQ(j.PesquisaDoOrvan().FaltamDadosDoAvaliando(), c.faltam);
        EXPECT_EQ(j.PesquisaDoOrvan().PedeDadosDoAvaliando(), c.faltam || c.sempre);
    }
    EXPECT_EQ(j.PesquisaDoOrvan().NomeDaVariavelDependente(), QStringLiteral("Y"));
    EXPECT_EQ(j.PesquisaDoOrvan().NumeroDeVariaveisIndependentes(), 2);
}

// The value-formation rewrite asks for a chosen model first.
TEST_F(EstradaDaJanela, FormacaoDeValoresSemModelo) {
    TFOrvan& j = cria();
    TGravadorDaEstrada g;
    ASSERT_EQ(j.Arquivo().Abre(arquivo), rjFeito);
    EXPECT_FALSE(j.PesquisaDoOrvan().ReescreveFormacaoDeValores());
    ASSERT_EQ(g.Mensagens.size(), 1) << depura(g).toStdString();
    EXPECT_TRUE(g.Mensagens[0].Texto.startsWith(
        QStringLiteral("Para reescrever o laudo, é necessário que exista um modelo válido selecionado.")));
}

// A report rewritten with the sanitation refits the chosen model: when the sheet changed since the search so that
// the model's regressors are linearly dependent (X2 now 3 in every row) or its dependent never varies (Y), the
// user is told why and no report is written.
TEST_F(EstradaDaJanela, ModeloQueNaoPodeSerCalculadoNaoGeraLaudo) {
    const struct {
        int coluna; // X1, X2, Y
        const char* titulo;
    } casos[] = {{2, "As variáveis independentes do modelo selecionado são linearmente dependentes."},
                 {3, "A variável dependente é constante."}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        TFOrvan& j = cria();
        TGravadorDaEstrada g;
        ASSERT_EQ(j.Arquivo().Abre(arquivo), rjFeito) << depura(g).toStdString();
        j.Acao(tComandoOrvan::ActConfirmarVarDependente)->setChecked(false);
        ASSERT_TRUE(j.PesquisaDoOrvan().PesquisaModelos()) << depura(g).toStdString();
        int comX2 = 0;
        for (int p = 1; p <= contexto.Estado.Pesquisa()->NumeroDeModelos && comX2 == 0; ++p)
            if (contexto.Estado.Pesquisa()->Modelos[size_t(p - 1)].Codigos[1] != 0) comX2 = p;
        ASSERT_GT(comX2, 0);
        contexto.Estado.ModeloSelecionado = uint16_t(comX2);
        TGridOrvanDados& dados = j.Controles().GridAmostra->Dados();
        for (int r = 1; r <= dados.UltimaLinhaUsada(); ++r) dados.DefineCelula(c.coluna, r, QStringLiteral("3"));
        g.Mensagens.clear();
        EXPECT_EQ(j.PesquisaDoOrvan().ElaboraLaudoDoModelo(true), rjCancelado);
        ASSERT_EQ(g.Mensagens.size(), 1) << depura(g).toStdString();
        EXPECT_EQ(g.Mensagens[0].Titulo.trimmed(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(j.Controles().TabSetOrvan->count(), 1) << "no report";
    }
}

// A model chosen from the list that reproduces its dependent without residuals (here the price typed equal to the
// area after the search) is refused with a message, and no report is written of its R of 1.
TEST_F(EstradaDaJanela, ModeloSemResiduosNaoGeraLaudo) {
    TFOrvan& j = cria();
    TGravadorDaEstrada g;
    ASSERT_EQ(j.Arquivo().Abre(arquivo), rjFeito) << depura(g).toStdString();
    j.Acao(tComandoOrvan::ActConfirmarVarDependente)->setChecked(false);
    ASSERT_TRUE(j.PesquisaDoOrvan().PesquisaModelos()) << depura(g).toStdString();
    RegistroDeModelo m;
    m.Codigos[0] = 1; // X1 under x, X2 left out, Y under x
    m.Codigos[2] = 1;
    contexto.Estado.Pesquisa()->Modelos[0] = m;
    contexto.Estado.ModeloSelecionado = 1;
    TGridOrvanDados& dados = j.Controles().GridAmostra->Dados();
    for (int r = 1; r <= dados.UltimaLinhaUsada(); ++r) dados.DefineCelula(3, r, dados.Celula(1, r));
    g.Mensagens.clear();
    EXPECT_EQ(j.PesquisaDoOrvan().ElaboraLaudoDoModelo(true), rjCancelado);
    ASSERT_EQ(g.Mensagens.size(), 1) << depura(g).toStdString();
    EXPECT_EQ(g.Mensagens[0].Titulo.trimmed(), QStringLiteral("O modelo selecionado ajusta a amostra sem resíduos."));
    EXPECT_EQ(j.Controles().TabSetOrvan->count(), 1) << "no report";
}

// The sanitation notice counts the elements the sanitation removed, the rows the user left out aside: with one
// row out and nothing removed there is no notice; with elements removed it says how many.
TEST_F(EstradaDaJanela, AvisoDoSaneamentoContaOsElementosRetirados) {
    struct Caso {
        const char* nome;
        long double desvios; // the limit, in standard deviations
        int retirados;
    } casos[] = {{"nada retirado", 100, 0}, {"retirados", 0.8L, -1}};
    const tRegCriterios criterios = contexto.Estado.CriteriosAtivos;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFOrvan& j = cria();
        TGravadorDaEstrada g;
        ASSERT_EQ(j.Arquivo().Abre(arquivo), rjFeito) << depura(g).toStdString();
        j.Acao(tComandoOrvan::ActConfirmarVarDependente)->setChecked(false);
        ASSERT_TRUE(j.PesquisaDoOrvan().PesquisaModelos()) << depura(g).toStdString();
        j.Controles().GridAmostra->Dados().DesativaAmostragem(5);
        j.Contexto().Modalidade.SaneamentoAutomaticoI = 1;
        j.Contexto().Modalidade.InformaSaneamentoI = 1;
        contexto.Estado.CriteriosAtivos.critSan = 0;
        contexto.Estado.CriteriosAtivos.parmSanDPadrao = c.desvios;
        contexto.Estado.ModeloSelecionado = 1;
        g.Mensagens.clear();
        g.Respostas = {rjFeito, rjFeito, rjFeito};
        j.PesquisaDoOrvan().ElaboraLaudoDoModelo(true);
        const int antes = contexto.Estado.Sistema()->NumeroDeAmostragensAnterior,
                  depois = contexto.Estado.Sistema()->NumeroDeAmostragens;
        EXPECT_EQ(antes, 11) << "12 rows, one left out";
        int avisos = 0;
        for (const tPedidoMensagem& m : g.Mensagens) {
            if (!m.Titulo.contains(QStringLiteral("Saneamento amostral automático alterou"))) continue;
            ++avisos;
            const QString esperado = antes - depois == 1
                                         ? QStringLiteral("1 elemento da amostra")
                                         : QString::number(antes - depois) + QStringLiteral(" elementos da amostra");
            EXPECT_TRUE(m.TextoSimples.contains(QStringLiteral("retirou ") + esperado)) << m.TextoSimples.toStdString();
        }
        if (c.retirados == 0) {
            EXPECT_EQ(depois, antes);
            EXPECT_EQ(avisos, 0) << depura(g).toStdString();
        } else {
            EXPECT_LT(depois, antes);
            EXPECT_EQ(avisos, 1) << depura(g).toStdString();
        }
    }
    contexto.Estado.CriteriosAtivos = criterios;
}

// The sanitation notice speaks of what the best-models window showed. The property is typed in its window after the
// search (F9), the estimate is picked in the best-models window with the keys and the model chosen with the mouse:
// the notice's precision before the sanitation is the chosen row's "Precisão", and the correlation and regressors
// kept as they were before are the row's. The window writes the estimate as the sheet writes the dependent (Y: two
// decimals, no thousands points).
TEST_F(EstradaDaJanela, AvisoDoSaneamentoPartindoDoQueAJanelaMostrou) {
    const struct {
        const char* nome;
        int teclasParaBaixo; // in the estimate's combo: median, mean, mode
    } casos[] = {{"mediana", 0}, {"média", 1}, {"moda", 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TFOrvan& j = cria();
        TGravadorDaEstrada g;
        ASSERT_EQ(j.Arquivo().Abre(arquivo), rjFeito) << depura(g).toStdString();
        j.Contexto().Avaliando.CaracteristicasDoAvaliando.clear();
        j.Acao(tComandoOrvan::ActConfirmarVarDependente)->setChecked(false);
        j.Contexto().Modalidade.SaneamentoAutomaticoI = 1;
        j.Contexto().Modalidade.InformaSaneamentoI = 1;
        contexto.Estado.CriteriosAtivos.critSan = 0;
        // Elements whose residual passes 1.5 standard deviations are removed.
        contexto.Estado.CriteriosAtivos.parmSanDPadrao = 1.5L;

        int avaliando = 0;
        g.Roteiros << RoteiroDe<TFBemAvaliando>([&](TFBemAvaliando& f) {
            ++avaliando;
            f.show();
            f.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            TGridOrvanDados& d = f.Controles().GridAvaliando->Dados();
            d.MoveCelula(1, 1);
            f.Controles().GridAvaliando->setFocus();
            for (const char* tecla : {"1", "3", "0", "\t", "3", "\r"}) {
                if (*tecla == '\t')
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                else if (*tecla == '\r')
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                else
                    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(tecla));
            }
            EXPECT_EQ(d.Celula(1, 1), QStringLiteral("130"));
            EXPECT_EQ(d.Celula(2, 1), QStringLiteral("3"));
            QTest::mouseClick(f.Controles().SBConfirma, Qt::LeftButton);
        });
        // What the window shows for the row chosen, read as the user sees it.
        int vistas = 0;
        QString correlacao, regressores, precisao, valor, inferior, superior;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            TFMostraMelhoresModelos* m = j.PesquisaDoOrvan().JanelaDosMelhoresModelos();
            if (!m || !m->isVisible() || vistas > 0) return;
            ++vistas;
            QComboBox* combo = m->Controles().ComboModoValoresEstimados;
            combo->setFocus();
            for (int i = 0; i < c.teclasParaBaixo; ++i) QTest::keyClick(combo, Qt::Key_Down);
            EXPECT_EQ(combo->currentIndex(), c.teclasParaBaixo);
            const TEditGrid* t = m->Controles().SGMelhoresModelos;
            const auto celula = [&](const QString& cabecalho) {
                for (int col = 1; col < t->ColCount(); ++col)
                    if (t->Cells(col, 0) == cabecalho) return t->Cells(col, t->Row());
                return QString();
            };
            correlacao = celula(QStringLiteral("Correlação"));
            regressores = celula(QStringLiteral("Regressores"));
            precisao = celula(QStringLiteral("Precisão"));
            valor = celula(QStringLiteral("Valor Avaliado"));
            inferior = celula(QStringLiteral("Limite inferior"));
            superior = celula(QStringLiteral("Limite superior"));
            QTest::mouseClick(m->Controles().SBSelecionar, Qt::LeftButton);
        });
        QApplication::setActiveWindow(&j);
        j.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
        j.Controles().GridAmostra->setFocus();
        vigia.start(20);
        QTest::keyClick(j.Controles().GridAmostra, Qt::Key_F9);
        vigia.stop();
        ASSERT_EQ(avaliando, 1) << depura(g).toStdString();
        ASSERT_EQ(vistas, 1) << depura(g).toStdString();

        const QRegularExpression doisDecimais(QStringLiteral(R"(^-?\d+,\d{2}$)"));
        for (const QString& v : {valor, inferior, superior})
            EXPECT_TRUE(doisDecimais.match(v).hasMatch()) << v.toStdString();
        const tPedidoMensagem* aviso = nullptr;
        for (const tPedidoMensagem& m : g.Mensagens)
            if (m.Titulo.contains(QStringLiteral("Saneamento amostral automático alterou"))) aviso = &m;
        ASSERT_NE(aviso, nullptr) << depura(g).toStdString();
        const QRegularExpressionMatch passou =
            QRegularExpression(QStringLiteral(R"(precisão da estimativa passasse de ([\d.,]+)% para ([\d.,]+)%)"))
                .match(aviso->TextoSimples);
        ASSERT_TRUE(passou.hasMatch()) << aviso->TextoSimples.toStdString();
        ASSERT_TRUE(precisao.endsWith(QStringLiteral(" %"))) << precisao.toStdString();
        // The window cuts the figure to four decimals, the notice rounds it (to four below 10 %).
        EXPECT_NEAR(double(TextoParaReal(passou.captured(1))), double(TextoParaReal(precisao.chopped(2))), 1e-3)
            << aviso->TextoSimples.toStdString() << " / " << precisao.toStdString();
        EXPECT_EQ(RealParaTextoFixo(4, contexto.Estado.Sistema()->RAnterior), correlacao);
        EXPECT_EQ(QString::number(contexto.Estado.Sistema()->RegressoresAprovadosAnterior),
                  regressores.section(QStringLiteral(" em "), 0, 0));
        EXPECT_EQ(contexto.Estado.Sistema()->EstatisticaAnterior, c.teclasParaBaixo);
    }
}

// A value typed, then "Pesquisar modelos" › the property window's Confirmar › the best-models window's Cancelar: the
// window and its sheet take the keys again, as they were before, so Ctrl+Z takes back the value without a click.
TEST_F(EstradaDaJanela, CancelarOsMelhoresModelosDevolveAsTeclasAPlanilha) {
    TGravadorDaEstrada g({}, mrYes);
    TFOrvan& j = cria();
    ASSERT_EQ(j.Arquivo().Abre(arquivo), rjFeito);
    j.Acao(tComandoOrvan::ActSeprePedirDadosObjAval)->setChecked(true);
    j.Acao(tComandoOrvan::ActConfirmarVarDependente)->setChecked(false);
    j.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    TGridOrvan& grade = *j.Controles().GridAmostra;
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, grade.CellRect(2, 1).center());
    const QString antes = grade.Dados().Celula(2, 1);
    for (const QChar c : QStringLiteral("7")) QTest::keyClicks(QApplication::focusWidget(), QString(c));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_NE(grade.Dados().Celula(2, 1), antes);

    g.Roteiros << RoteiroDe<TFBemAvaliando>([](TFBemAvaliando& d) { d.Controles().SBConfirma->click(); });
    int melhores = 0;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        TFMostraMelhoresModelos* m = j.PesquisaDoOrvan().JanelaDosMelhoresModelos();
        if (!m || !m->isVisible() || melhores > 0) return;
        ++melhores;
        QTest::mouseClick(m->Controles().SBCancelar, Qt::LeftButton);
    });
    vigia.start(20);
    j.ActionListUpdate();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    vigia.stop();
    ASSERT_EQ(melhores, 1) << depura(g).toStdString();
    // Activation reaches the window through the window system's events.
    EXPECT_TRUE(QTest::qWaitFor([&j] { return QApplication::activeWindow() == &j; }, 2000)) << "the window is active";
    ASSERT_EQ(QApplication::focusWidget(), &grade);
    j.ActionListUpdate();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(grade.Dados().Celula(2, 1), antes) << "Ctrl+Z without a click";
}

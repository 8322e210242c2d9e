// What each project keeps as its own in the main window: its technical summary rewritten where it stands in the
// report, its summary, header and footer read from its own file and never taken from the project before it, a
// report's rewrite that an open waits for, its property under appraisal through a rename of a variable or a
// deleted column, the user's last change as the first one undone after a model choice, and its reports' figures,
// which an item configured on a report never replaces with figures of another fit.
#include "base/core/Bloqueio.h"
#include "base/core/QvBase.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/ServicosJanelas.h"
#include "base/ui/ZunoDialogs.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/ui/EditorRico.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/ui/QVObjetoAvaliando.h"
#include "regression/ui/QVShowMelhoresModelos.h"
#include "regression/tests/RelatorioDeTeste.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/QVConfiguraRelatorioPagina.h"
#include "report/ui/QVConfiguraRelatorioResumo.h"
#include "report/ui/Qv_Laudo.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/core/DocumentosEmMemoria.h"
#include "spreadsheet/core/TArquivoOrvan.h"
#include "spreadsheet/core/TGridOrvanDados.h"
#include "spreadsheet/ui/QvDefineVariavel.h"
#include "spreadsheet/ui/QvDialogArquivos.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/core/EstadoDeAlteracao.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/core/RespostasDoOrvan.h"
#include "statistics_app/ui/ArquivoDoOrvan.h"
#include "statistics_app/tests/ContextoDeTesteDoOrvan.h"
#include "statistics_app/tests/ui/BytesDoProjeto.h"
#include "statistics_app/tests/ui/EstradaDeTeste.h"
#include "statistics_app/tests/ui/ImpressaoDeTeste.h"
#include "tests/tools/DataDeHojeFixa.h"

#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QLineEdit>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

std::function<void(QDialog&)> escolhe(const QString& Nome) {
    return RoteiroDe<TDialogAbrirArquivo>([=](TDialogAbrirArquivo& d) {
        d.selectFile(Nome);
        static_cast<QDialog&>(d).accept();
    });
}

// The summary a file keeps, read back by the file's own reader, as plain text.
QString resumoDoArquivo(const QString& Arquivo) {
    TProjetoLido p;
    if (!p.le(Arquivo)) return QStringLiteral("(não lido)");
    DocumentoRico d;
    d.defineRtf(p.resumo.documento);
    return d.textoPlano();
}

// The road's sample written as Arquivo in the statistical mode Modo, with a summary of its own.
void gravaAmostraComResumo(const QString& Arquivo, const QString& Resumo, uint8_t Modo) {
    TProjetoLido p;
    ASSERT_TRUE(p.le(AmostraDaEstrada()));
    DocumentoRico d;
    d.corpo()->setPlainText(Resumo);
    p.resumo.documento = d.rtf();
    p.modalidade.Modalidade = Modo;
    TArquivoOrvan a;
    a.DefineObjetoDaModalidade(&p.modalidade);
    // The search goes with it in the inferential mode, where a file keeps one.
    const auto* pesquisa = Modo == 0 ? reinterpret_cast<const uint8_t*>(p.bloco.constData()) : nullptr;
    ASSERT_TRUE(a.GravaArquivo(Arquivo, &p.grade, 0, nullptr, p.notas, &p.resumo, &p.rodape, &p.cabecalho, pesquisa,
                               p.avaliando));
}

class ProjetosDaJanela : public ::testing::Test {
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
    // The road's sample under Nome with a summary of its own, opened.
    QString abreCopia(const QString& Nome) {
        const QString f = dir.filePath(Nome);
        gravaAmostraComResumo(f, QStringLiteral("Resumo de ") + Nome, 0);
        j().Arquivo().Novo();
        EXPECT_EQ(j().Arquivo().Abre(f), rjFeito);
        return f;
    }
    // Two projects: B saved in ModoDeB with a summary of its own, and A open with a report written.
    void doisProjetos(TGravadorJanelas& g, uint8_t ModoDeB, QString& A, QString& B) {
        B = dir.filePath(QStringLiteral("B%1.Qv3").arg(ModoDeB));
        gravaAmostraComResumo(B, QStringLiteral("Resumo do projeto B."), ModoDeB);
        A = abreCopia(QStringLiteral("A.Qv3"));
        ASSERT_NE(laudoEscrito(g), nullptr);
    }
    // A report of the first model, as the user has it written.
    TFormLaudo* laudoEscrito(TGravadorJanelas& g) {
        EscolheOPrimeiroModelo(j(), g);
        return qobject_cast<TFormLaudo*>(j().LaudoEmVista());
    }
    // "Alterar resumo técnico": Texto typed at the start of the summary, then Confirmar (or Cancelar) clicked. What
    // the editor showed on opening is kept in Mostrado. Depois: the scripts of the windows that follow.
    void alteraResumo(TGravadorJanelas& g, const QString& Texto, bool Confirma = true,
                      const QList<std::function<void(QDialog&)>>& Depois = {}) {
        g.Roteiros << RoteiroDe<TFormConfiguraRelatorio>([this, Texto, Confirma](TFormConfiguraRelatorio& d) {
            EditorRico* e = d.PaginaResumoTecnico().Controles().WPResumoTecnico;
            Mostrado = e->document()->toPlainText();
            e->setFocus();
            QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClicks(e, Texto);
            QTest::mouseClick(Confirma ? d.Controles().SBConfirma : d.Controles().SBCancela, Qt::LeftButton);
        });
        g.Roteiros << Depois;
        j().Acao(tComandoOrvan::ActAlterarResumoTecnico)->trigger();
    }
    QString resumo() const { return contexto.Estado.ConfiguracaoRelatorio.ResumoTecnico.textoPlano(); }
    // The rows of the report's item list of the kind.
    int linhasDoTipo(int Tipo) {
        int n = 0;
        QTableWidget* l = j().Controles().GridItensLaudo;
        for (int r = 0; r < l->rowCount(); ++r) n += l->item(r, 0)->data(Qt::UserRole).toInt() == Tipo;
        return n;
    }

    QTemporaryDir dir;
    TContextoDoOrvanDeTeste contexto;
    TImpressaoDeTeste impressao;
    std::unique_ptr<TFOrvan> janela;
    QString Mostrado;
};

int ocorrencias(const QString& Texto, const QString& Trecho) { return int(Texto.count(Trecho)); }

} // namespace

// Two windows side by side, each on a context of its own with a project of its own: each has its own report
// configuration, item dialog and file dialogs; the summary each configuration shows is its own project's; saving
// hooks reach only their own window; and a context that goes takes its windows with it, the other's staying.
TEST_F(ProjetosDaJanela, DuasJanelasLadoALadoTemAsSuasJanelasDoRelatorio) {
    abreCopia(QStringLiteral("A.Qv3"));
    auto outro = std::make_unique<TContextoDoOrvanDeTeste>();
    TImpressaoDeTeste outraImpressao;
    outraImpressao.Instala(*outro, false);
    std::unique_ptr<TFOrvan> outra;
    const QString b = dir.filePath(QStringLiteral("B.Qv3"));
    gravaAmostraComResumo(b, QStringLiteral("Resumo de B.Qv3"), 0);
    {
        TGravadorJanelas semJanelas;
        outra = std::make_unique<TFOrvan>(*outro, QStringList{});
        outra->DefinePrimeiraAtivacao(false);
        outra->Arquivo().Novo();
        ASSERT_EQ(outra->Arquivo().Abre(b), rjFeito);
    }

    TJanelasDoRelatorio& deA = JanelasDoRelatorio(contexto);
    TJanelasDoRelatorio& deB = JanelasDoRelatorio(*outro);
    ASSERT_NE(&deA, &deB);
    EXPECT_NE(&deA.Formulario(), &deB.Formulario());
    EXPECT_NE(&deA.DialogoDoItem(), &deB.DialogoDoItem());
    EXPECT_NE(&deA.Arquivos(), &deB.Arquivos());

    // What each window's summary command shows, its configuration cancelled.
    const auto resumoMostrado = [](TFOrvan& Janela) {
        TGravadorJanelas g;
        QString mostrado;
        g.Roteiros << RoteiroDe<TFormConfiguraRelatorio>([&mostrado](TFormConfiguraRelatorio& d) {
            mostrado = d.PaginaResumoTecnico().Controles().WPResumoTecnico->document()->toPlainText();
            QTest::mouseClick(d.Controles().SBCancela, Qt::LeftButton);
        });
        Janela.Acao(tComandoOrvan::ActAlterarResumoTecnico)->trigger();
        return mostrado;
    };
    EXPECT_EQ(resumoMostrado(j()), QStringLiteral("Resumo de A.Qv3"));
    EXPECT_EQ(resumoMostrado(*outra), QStringLiteral("Resumo de B.Qv3"));

    // Saving under a new name in B's dialogs names B's file, never A's.
    const QString nomeDeA = contexto.Estado.NomeDoArquivoAtual;
    const QString novo = dir.filePath(QStringLiteral("B novo.Qv3"));
    ASSERT_TRUE(deB.Arquivos().DefineArquivoAtual);
    deB.Arquivos().DefineArquivoAtual(novo);
    EXPECT_EQ(outro->Estado.NomeDoArquivoAtual, novo);
    EXPECT_EQ(contexto.Estado.NomeDoArquivoAtual, nomeDeA);

    const QPointer<TFormConfiguraRelatorio> formDeB = &deB.Formulario();
    const QPointer<TFConfiguraItemRelatorio> dialogoDeB = &deB.DialogoDoItem();
    const QPointer<TFArquivos> arquivosDeB = &deB.Arquivos();
    TFormConfiguraRelatorio* formDeA = &deA.Formulario();
    outra.reset();
    outro->Estado.LiberaSistemaEPesquisa();
    outro.reset();
    EXPECT_TRUE(formDeB.isNull());
    EXPECT_TRUE(dialogoDeB.isNull());
    EXPECT_TRUE(arquivosDeB.isNull());
    EXPECT_EQ(JanelasDoRelatorio(contexto).FormularioExistente(), formDeA);
    EXPECT_EQ(resumoMostrado(j()), QStringLiteral("Resumo de A.Qv3"));
}

// Confirming the summary rewrites its item inside its own block, each time: the report holds one summary, in its
// place after the user information, with the typed word once, and the item list keeps its row.
TEST_F(ProjetosDaJanela, ResumoConfirmadoEReescritoNoSeuLugar) {
    TGravadorDaEstrada g;
    abreCopia(QStringLiteral("A.Qv3"));
    TFormLaudo* laudo = laudoEscrito(g);
    ASSERT_NE(laudo, nullptr);
    tItemLaudo* item = JanelasDoRelatorio(contexto).Formulario().ListaDeItens().LocalizaItem(TipoResumoTecnico);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(laudo->Documento().existeMarcador(item->Codigo)) << "the report holds the summary";
    ASSERT_EQ(linhasDoTipo(TipoResumoTecnico), 1);
    const QString antes = laudo->Documento().textoPlano();
    const int titulos = ocorrencias(antes, QStringLiteral("Resumo técnico"));
    const int posicaoDoUsuario = int(antes.indexOf(QStringLiteral("Informações do usuário")));

    for (const QString& palavra : {QStringLiteral("Primeira "), QStringLiteral("Segunda ")}) {
        SCOPED_TRACE(palavra.toStdString());
        alteraResumo(g, palavra);
        EXPECT_TRUE(g.Roteiros.isEmpty());
        const QString texto = laudo->Documento().textoPlano();
        EXPECT_EQ(ocorrencias(texto, QStringLiteral("Resumo técnico")), titulos) << texto.left(800).toStdString();
        EXPECT_EQ(ocorrencias(texto, palavra.trimmed()), 1);
        int marcadores = 0;
        for (const Marcador& m : laudo->Documento().marcadores()) marcadores += m.nome == item->Codigo;
        EXPECT_EQ(marcadores, 1);
        EXPECT_EQ(int(texto.indexOf(QStringLiteral("Informações do usuário"))), posicaoDoUsuario);
        EXPECT_GT(texto.indexOf(palavra.trimmed()), posicaoDoUsuario);
        EXPECT_EQ(linhasDoTipo(TipoResumoTecnico), 1) << "the summary's row stays in the item list";
        EXPECT_FALSE(j().InterfaceEmBloqueio());
    }
    EXPECT_TRUE(resumo().startsWith(QStringLiteral("Segunda Primeira ")));
}

// A report read from its file comes locked, and a locked report stays as it was made: the summary confirmed with it
// current changes the project's summary, not the report.
TEST_F(ProjetosDaJanela, ResumoConfirmadoNaoMudaOLaudoBloqueado) {
    TGravadorDaEstrada g;
    const QString arquivo = abreCopia(QStringLiteral("A.Qv3"));
    ASSERT_NE(laudoEscrito(g), nullptr);
    j().Acao(tComandoOrvan::ActionGravar)->trigger();
    j().Arquivo().Novo();
    ASSERT_EQ(j().Arquivo().Abre(arquivo), rjFeito);
    auto* laudo = qobject_cast<TFormLaudo*>(j().LaudoEmVista());
    ASSERT_NE(laudo, nullptr) << "the file's active report is the current one";
    ASSERT_TRUE(laudo->Bloqueado());
    const QString antes = laudo->Documento().textoPlano();
    const qsizetype mensagens = g.Mensagens.size();
    alteraResumo(g, QStringLiteral("Palavra nova "));
    EXPECT_TRUE(g.Roteiros.isEmpty());
    const QString depois = laudo->Documento().textoPlano();
    EXPECT_EQ(ocorrencias(depois, QStringLiteral("Palavra nova")), 0);
    EXPECT_TRUE(depois == antes) << "the locked report changed";
    EXPECT_TRUE(resumo().startsWith(QStringLiteral("Palavra nova ")));
    // And the user is told so, with the report's name.
    ASSERT_EQ(g.Mensagens.size(), mensagens + 1) << "the locked report keeps its summary without a word";
    const QString dito = g.Mensagens.back().TextoSimples;
    EXPECT_TRUE(dito.contains(laudo->Nome()) && dito.contains(QStringLiteral("mantém o resumo técnico")))
        << dito.toStdString();
}

// A project's summary comes from its own file. A's summary confirmed (it becomes the template of new projects), then
// "Ler planilha", "Gravar dados atuais e ler o arquivo", B, which keeps a summary of its own, in A's mode or in the
// other: B's summary is the one shown, written into B's report after a model choice, and saved from B.
TEST_F(ProjetosDaJanela, ResumoDeUmProjetoNaoPassaAoSeguinte) {
    for (const uint8_t modoDeB : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE("modo de B " + std::to_string(modoDeB));
        TGravadorDaEstrada g;
        QString a, b;
        ASSERT_NO_FATAL_FAILURE(doisProjetos(g, modoDeB, a, b));
        alteraResumo(g, QStringLiteral("Resumo do projeto A. "));
        ASSERT_TRUE(resumo().startsWith(QStringLiteral("Resumo do projeto A.")));

        g.Respostas << rjGravarAntes << rjSim;
        g.Roteiros << escolhe(b);
        j().Acao(tComandoOrvan::ActionLerArquivo)->trigger();
        ASSERT_EQ(contexto.Estado.NomeDoArquivoAtual, b);
        EXPECT_EQ(resumo(), QStringLiteral("Resumo do projeto B."));
        alteraResumo(g, QStringLiteral("x"), false);
        EXPECT_EQ(Mostrado, QStringLiteral("Resumo do projeto B."));
        if (modoDeB == 0) {
            TFormLaudo* l = laudoEscrito(g);
            ASSERT_NE(l, nullptr);
            EXPECT_TRUE(l->Documento().textoPlano().contains(QStringLiteral("Resumo do projeto B.")));
            EXPECT_FALSE(l->Documento().textoPlano().contains(QStringLiteral("projeto A")));
        }
        EXPECT_EQ(resumo(), QStringLiteral("Resumo do projeto B."));
        const QString copia = dir.filePath(QStringLiteral("B%1 copia.Qv3").arg(modoDeB));
        g.Respostas << rjSim;
        g.Roteiros << escolhe(copia);
        j().Arquivo().GravaComo();
        EXPECT_EQ(resumoDoArquivo(copia), QStringLiteral("Resumo do projeto B."));
        // A kept what it was saved with.
        EXPECT_TRUE(
            resumoDoArquivo(dir.filePath(QStringLiteral("A.Qv3"))).startsWith(QStringLiteral("Resumo do projeto A.")));
        EXPECT_TRUE(g.Roteiros.isEmpty());
    }
}

// What A's windows showed never reaches B, in either of B's modes, and coming back to A shows A's own: A's header
// and footer typed in "Alterar cabeçalho e rodapé", its summary, its property, its search in the best-models window,
// an item shown in the item dialog and its report tab. Once B is open the windows that live as long as the program
// hold nothing of A, and what they show in B is B's.
TEST_F(ProjetosDaJanela, JanelasDoProgramaNaoLevamOProjetoAnterior) {
    for (const uint8_t modoDeB : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE("modo de B " + std::to_string(modoDeB));
        TGravadorDaEstrada g;
        QString a, b;
        ASSERT_NO_FATAL_FAILURE(doisProjetos(g, modoDeB, a, b));
        ASSERT_NE(j().PesquisaDoOrvan().JanelaDosMelhoresModelos(), nullptr);
        ASSERT_NE(j().PesquisaDoOrvan().JanelaDosMelhoresModelos()->PesquisaMostrada(), nullptr);
        // A's header and footer, typed at their start.
        QString cabecalho, rodape;
        const auto textosDaPagina = [&](const QString& Cabecalho, const QString& Rodape, bool Confirma) {
            g.Roteiros << RoteiroDe<TFormConfiguraRelatorio>(
                [&, Cabecalho, Rodape, Confirma](TFormConfiguraRelatorio& d) {
                    EditorRico* ec = d.PaginaPapel().Controles().WPCabecalho;
                    EditorRico* er = d.PaginaPapel().Controles().WPRodape;
                    for (auto [e, t] : {std::pair{ec, Cabecalho}, std::pair{er, Rodape}}) {
                        e->setFocus();
                        QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
                        QTest::keyClicks(e, t);
                    }
                    cabecalho = ec->document()->toPlainText();
                    rodape = er->document()->toPlainText();
                    QTest::mouseClick(Confirma ? d.Controles().SBConfirma : d.Controles().SBCancela, Qt::LeftButton);
                });
            j().Acao(tComandoOrvan::ActAlterarCabecalhoRodape)->trigger();
        };
        textosDaPagina(QStringLiteral("Cabecalho de A "), QStringLiteral("Rodape de A "), true);
        alteraResumo(g, QStringLiteral("Resumo de A "));
        // An item of A's report shown in the item dialog, then cancelled.
        g.Roteiros << RoteiroDe<TFConfiguraItemRelatorio>(
            [](TFConfiguraItemRelatorio& d) { QTest::mouseClick(d.Controles().BtnCancelar, Qt::LeftButton); });
        ConfiguraCaracteristicasDoItem(
            JanelasDoRelatorio(contexto).DialogoDoItem(),
            JanelasDoRelatorio(contexto).Formulario().ListaDeItens().LocalizaItem(TipoResumoTecnico), 0, {}, false);
        ASSERT_NE(JanelasDoRelatorio(contexto).DialogoDoItem().Original(), nullptr);
        QString avaliandoDeA;
        ValorDaLista(&contexto.Avaliando.CaracteristicasDoAvaliando, QStringLiteral("X1"), avaliandoDeA);
        AtribuiValorNaLista(&contexto.Avaliando.CaracteristicasDoAvaliando, QStringLiteral("X1"),
                            QStringLiteral("999"));
        ASSERT_EQ(j().Controles().TabSetOrvan->count(), 2);

        g.Respostas << rjGravarAntes;
        g.Roteiros << escolhe(b);
        j().Acao(tComandoOrvan::ActionLerArquivo)->trigger();
        ASSERT_EQ(contexto.Estado.NomeDoArquivoAtual, b);
        EXPECT_EQ(j().PesquisaDoOrvan().JanelaDosMelhoresModelos()->PesquisaMostrada(), nullptr)
            << "A's search stays in the window";
        EXPECT_EQ(j().PesquisaDoOrvan().JanelaDosMelhoresModelos()->Controles().SGMelhoresModelos->Cells(1, 1),
                  QString());
        EXPECT_EQ(JanelasDoRelatorio(contexto).DialogoDoItem().Original(), nullptr)
            << "A's item stays in the item dialog";
        EXPECT_TRUE(JanelasDoRelatorio(contexto).DialogoDoItem().Controles().WPExemplo->document()->isEmpty());
        EXPECT_TRUE(JanelasDoRelatorio(contexto).Formulario().Dados().CabecalhoGuardado.isEmpty());
        EXPECT_EQ(j().Controles().TabSetOrvan->count(), 1) << "A's report tab in B";
        textosDaPagina(QString(), QString(), false);
        EXPECT_FALSE(cabecalho.contains(QStringLiteral("de A"))) << cabecalho.toStdString();
        EXPECT_FALSE(rodape.contains(QStringLiteral("de A"))) << rodape.toStdString();
        EXPECT_EQ(resumo(), QStringLiteral("Resumo do projeto B."));
        QString x1;
        ValorDaLista(&contexto.Avaliando.CaracteristicasDoAvaliando, QStringLiteral("X1"), x1);
        EXPECT_EQ(x1, avaliandoDeA);
        if (modoDeB == 0) {
            TFormLaudo* l = laudoEscrito(g);
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(j().PesquisaDoOrvan().JanelaDosMelhoresModelos()->PesquisaMostrada(), contexto.Estado.Pesquisa());
            EXPECT_FALSE(l->Documento().textoPlano().contains(QStringLiteral("de A")));
        }

        // Back to A, B left unsaved: A's own texts and property.
        g.Respostas << rjSim;
        g.Roteiros << escolhe(a);
        j().Acao(tComandoOrvan::ActionLerArquivo)->trigger();
        ASSERT_EQ(contexto.Estado.NomeDoArquivoAtual, a);
        EXPECT_TRUE(resumo().startsWith(QStringLiteral("Resumo de A "))) << resumo().toStdString();
        textosDaPagina(QString(), QString(), false);
        EXPECT_TRUE(cabecalho.startsWith(QStringLiteral("Cabecalho de A "))) << cabecalho.toStdString();
        EXPECT_TRUE(rodape.startsWith(QStringLiteral("Rodape de A "))) << rodape.toStdString();
        ValorDaLista(&contexto.Avaliando.CaracteristicasDoAvaliando, QStringLiteral("X1"), x1);
        EXPECT_EQ(x1, QStringLiteral("999"));
        EXPECT_EQ(j().Controles().TabSetOrvan->count(), 2) << "A's report";
        EXPECT_TRUE(g.Roteiros.isEmpty());
    }
}

// An open asked for while the confirmed summary is being written into the report (the titles that quote it go with
// the progress in the status line, and the user's clicks get through) waits until the writing ends; then the file
// opens with its own summary.
TEST_F(ProjetosDaJanela, AberturaDuranteAReescritaEsperaPorEla) {
    TGravadorDaEstrada g;
    const QString b = dir.filePath(QStringLiteral("B.Qv3"));
    gravaAmostraComResumo(b, QStringLiteral("Resumo do projeto B."), 0);
    abreCopia(QStringLiteral("A.Qv3"));
    ASSERT_NE(laudoEscrito(g), nullptr);
    QAction* ler = j().Acao(tComandoOrvan::ActionLerArquivo);
    QWidget* botao = j().Controles().ToolBarPrincipal->widgetForAction(ler);
    ASSERT_NE(botao, nullptr);
    bool clicou = false, escrevendo = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (clicou || j().Controles().StatusBar->LarguraDoPainel(1) == 0) return;
        clicou = true;
        escrevendo = j().InterfaceEmBloqueio();
        QTest::mouseClick(botao, Qt::LeftButton);
    });
    vigia.start(0);
    // Not saving A; then B in the open dialog.
    g.Respostas << rjSim;
    alteraResumo(g, QStringLiteral("Palavra "), true, {escolhe(b)});
    vigia.stop();
    ASSERT_TRUE(clicou) << "the rewrite showed no progress";
    EXPECT_TRUE(escrevendo) << "the interface was not locked while the report was written";
    EXPECT_TRUE(QTest::qWaitFor([&] { return contexto.Estado.NomeDoArquivoAtual == b; }, 10000));
    EXPECT_EQ(resumo(), QStringLiteral("Resumo do projeto B."));
    EXPECT_FALSE(j().InterfaceEmBloqueio());
}

// "Alterar variável" on a variable of the chosen model, after a report: a new name keeps the property's value under
// the new name, the search, the chosen model and the report; a variable no longer used voids the search.
TEST_F(ProjetosDaJanela, RenomearVariavelMantemOValorDoAvaliandoEOModelo) {
    struct Caso {
        const char* nome;
        bool desmarcaUso;
        bool mantemModelo;
    } casos[] = {{"renomeada", false, true}, {"renomeada e fora do uso", true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TGravadorDaEstrada g;
        const QString arquivo = abreCopia(QStringLiteral("A.Qv3"));
        TFormLaudo* laudo = laudoEscrito(g);
        ASSERT_NE(laudo, nullptr);
        ASSERT_TRUE(laudo->Gerado());
        const int modelos = contexto.Estado.Pesquisa()->NumeroDeModelos;
        const int selecionado = contexto.Estado.ModeloSelecionado;
        ASSERT_GT(modelos, 0);
        // The first regressor of the chosen model.
        TGridOrvanDados& d = j().Controles().GridAmostra->Dados();
        const int coluna = contexto.Estado.Sistema()->Modelo.Colunas[2];
        ASSERT_GT(coluna, 0);
        const QString nome = d.Celula(coluna, 0);
        QString valor;
        ValorDaLista(&contexto.Avaliando.CaracteristicasDoAvaliando, nome, valor);
        ASSERT_FALSE(valor.isEmpty());
        j().Controles().TabSetOrvan->setCurrentIndex(0);
        QTest::mouseClick(j().Controles().GridAmostra->viewport(), Qt::LeftButton, {},
                          j().Controles().GridAmostra->CellRect(coluna, 1).center());
        ASSERT_EQ(j().Controles().GridAmostra->Col(), coluna);
        g.Roteiros << RoteiroDe<TFConfiguraVariaveis>([&](TFConfiguraVariaveis& v) {
            QLineEdit* e = v.Controles().EditNomeVar;
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, QStringLiteral("Area total"));
            if (c.desmarcaUso) QTest::mouseClick(v.Controles().CB_UsarComo_Variavel, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseClick(v.Controles().BtnConfirmar, Qt::LeftButton);
        });
        j().Acao(tComandoOrvan::ActionDefinirVariavelAtual)->trigger();
        EXPECT_TRUE(g.Roteiros.isEmpty());
        ASSERT_EQ(d.Celula(coluna, 0), QStringLiteral("Area total"));
        QString depois;
        ValorDaLista(&contexto.Avaliando.CaracteristicasDoAvaliando, QStringLiteral("Area total"), depois);
        EXPECT_EQ(depois, valor);
        EXPECT_TRUE(j().EstadoDeAlteracao().Estado() & alDadosDaPlanilha);
        EXPECT_EQ(contexto.Estado.Pesquisa()->NumeroDeModelos, c.mantemModelo ? modelos : 0);
        EXPECT_EQ(laudo->Gerado() != 0, c.mantemModelo);
        if (c.mantemModelo) {
            EXPECT_EQ(contexto.Estado.ModeloSelecionado, selecionado);
            EXPECT_TRUE(j().Acao(tComandoOrvan::ActionPesquisaModelos)->isVisible());
        }
        // Saved, the property holds the value under the new name alone.
        j().Acao(tComandoOrvan::ActionGravar)->trigger();
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const orvanteste::TProjetoDosBytes p = orvanteste::LeBytesDoProjeto(f.readAll());
        ASSERT_TRUE(p.Erro.isEmpty()) << p.Erro.toStdString();
        EXPECT_EQ(p.ValorDoAvaliando(QStringLiteral("Area total")), std::optional(valor));
        EXPECT_FALSE(p.ValorDoAvaliando(nome).has_value()) << p.ListaDoAvaliando.join(QLatin1Char('|')).toStdString();
    }
}

// "Alterar variável" after a report on a sheet that also holds a column out of use ("Idade"): what the search does not
// read (that column's kind, decimals or description; a regressor's description or decimals shown) keeps the search,
// the chosen model and the report; a column brought into use or made the dependent, or a regressor given another
// kind, voids them. The sheet is changed either way.
TEST_F(ProjetosDaJanela, DefinicaoForaDoQueAPesquisaLeMantemOModelo) {
    using tRoteiro = std::function<void(TFConfiguraVariaveis&)>;
    const auto pagina = [](int Indice) {
        return tRoteiro([Indice](TFConfiguraVariaveis& v) {
            QTabBar* abas = v.Controles().PageControlVariaveis->tabBar();
            QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(Indice).center());
            ASSERT_EQ(v.Controles().PageControlVariaveis->currentIndex(), Indice);
        });
    };
    const auto marca = [](QCheckBox* (*Caixa)(TFConfiguraVariaveis&)) {
        return tRoteiro([Caixa](TFConfiguraVariaveis& v) {
            QCheckBox* c = Caixa(v);
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, c->height() / 2));
        });
    };
    const auto descricao = [](TFConfiguraVariaveis& v) {
        v.Controles().MemoDescricao->setFocus();
        QTest::keyClicks(v.Controles().MemoDescricao, QStringLiteral("em anos"));
    };
    const auto casas = [](TFConfiguraVariaveis& v) {
        v.Controles().EditNdec->setFocus();
        v.Controles().EditNdec->selectAll();
        QTest::keyClicks(v.Controles().EditNdec, QStringLiteral("3"));
    };
    struct Caso {
        const char* nome;
        bool naColunaForaDeUso;
        tRoteiro roteiro;
        bool mantemModelo;
    } casos[] = {
        {"fora de uso, feita texto", true, pagina(5), true},
        {"fora de uso, outras casas decimais", true, casas, true},
        {"fora de uso, outra descrição", true, descricao, true},
        {"regressor, outra descrição", false, descricao, true},
        {"fora de uso, posta em uso", true,
         marca([](TFConfiguraVariaveis& v) { return v.Controles().CB_UsarComo_Variavel; }), false},
        {"fora de uso, feita dependente", true,
         marca([](TFConfiguraVariaveis& v) { return v.Controles().CB_E_VariavelDependente; }), false},
        {"regressor, outras casas decimais", false, casas, true},
        {"regressor feito texto", false, pagina(5), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TGravadorDaEstrada g;
        abreCopia(QStringLiteral("A.Qv3"));
        TGridOrvanDados& d = j().Controles().GridAmostra->Dados();
        const int fora = d.UltimaColunaUsada() + 1;
        d.CriaVariavelNumerica(fora);
        d.DefineCelula(fora, 0, QStringLiteral("Idade"));
        d.VariavelDaColuna(fora)->Nome = QStringLiteral("Idade");
        for (int r = 1; r <= d.UltimaLinhaUsada(); ++r) d.DefineCelula(fora, r, QString::number(r + 4));
        d.DesusaVariavel(fora);
        ASSERT_FALSE(d.VariavelUsada(fora));
        TFormLaudo* laudo = laudoEscrito(g);
        ASSERT_NE(laudo, nullptr);
        ASSERT_TRUE(laudo->Gerado());
        const int modelos = contexto.Estado.Pesquisa()->NumeroDeModelos;
        const int selecionado = contexto.Estado.ModeloSelecionado;
        ASSERT_GT(modelos, 0);
        const int coluna = c.naColunaForaDeUso ? fora : contexto.Estado.Sistema()->Modelo.Colunas[2];
        j().Controles().TabSetOrvan->setCurrentIndex(0);
        QTest::mouseClick(j().Controles().GridAmostra->viewport(), Qt::LeftButton, {},
                          j().Controles().GridAmostra->CellRect(coluna, 1).center());
        ASSERT_EQ(j().Controles().GridAmostra->Col(), coluna);
        const auto roteiro = c.roteiro;
        g.Roteiros << RoteiroDe<TFConfiguraVariaveis>([roteiro](TFConfiguraVariaveis& v) {
            roteiro(v);
            QTest::mouseClick(v.Controles().BtnConfirmar, Qt::LeftButton);
        });
        j().Acao(tComandoOrvan::ActionDefinirVariavelAtual)->trigger();
        EXPECT_TRUE(g.Roteiros.isEmpty());
        EXPECT_TRUE(j().EstadoDeAlteracao().Estado() & alDadosDaPlanilha);
        EXPECT_EQ(contexto.Estado.Pesquisa()->NumeroDeModelos, c.mantemModelo ? modelos : 0);
        EXPECT_EQ(laudo->Gerado() != 0, c.mantemModelo);
        if (c.mantemModelo) {
            EXPECT_EQ(contexto.Estado.ModeloSelecionado, selecionado);
        }
    }
}

namespace {

// Gives the sample column the decimals and thousands points of a case, as its variable dialog would.
void DefineFormaDaColuna(TGridOrvanDados& d, int Coluna, int Casas, bool Milhar) {
    TVariavel* v = d.VariavelDaColuna(Coluna);
    ASSERT_NE(v, nullptr);
    v->CasasDecimais = quint8(Casas);
    v->PontosDeMilhar = Milhar;
    d.ConfiguraEditorDaColuna(Coluna, *v);
}

// Types Teclas into the property window's cell of the variable Nome, clicked with the mouse and emptied first: the
// first key opens the cell's editor, which takes the others. Gives the cell's column, 0 when it could not type.
int DigitaNoAvaliando(TGridOrvan& grade, const QString& Nome, const QString& Teclas) {
    int destino = 0;
    for (int k = 1; k <= grade.Dados().UltimaColunaUsada(); ++k)
        if (grade.Dados().Celula(k, 0) == Nome) destino = k;
    if (destino == 0) return 0;
    grade.setFocus();
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, grade.CellRect(destino, 1).center());
    QTest::keyClick(&grade, Qt::Key_Delete);
    QTest::keyClicks(&grade, Teclas.left(1));
    if (!grade.EditorAtivo()) return 0;
    QTest::keyClicks(grade.EditorAtivo(), Teclas.mid(1));
    return destino;
}

} // namespace

// Values typed into the property window's cells, in columns of 0 and 2 decimals, as the sheet shows numbers: a value
// is rounded to its column's decimals, halves away from zero, as the sheet stores it, and never stored as a broken
// text; the list takes it as the cell shows it once the window is confirmed with the mouse.
TEST_F(ProjetosDaJanela, ValoresDoAvaliandoDigitadosComoAPlanilhaOsMostra) {
    TGravadorDaEstrada g;
    abreCopia(QStringLiteral("A.Qv3"));
    TGridOrvanDados& d = j().Controles().GridAmostra->Dados();
    const int coluna = d.ColunaDaVariavelDependente() == 1 ? 2 : 1;
    const QString nome = d.Celula(coluna, 0);
    struct Caso {
        int casas;
        bool milhar;
        const char* teclas;
        const char* guardado;
    } casos[] = {
        {0, false, "85,456", "85"},  {2, true, "1291,668", "1.291,67"},
        {0, false, "85,", "85"},     {2, false, "0,125", "0,13"},
        {0, false, "2,5", "3"},      {2, true, "1.234,56", "1.234,56"},
        {0, true, "1.250", "1.250"}, {2, false, "1.250", "1.250"},
        {2, false, "1.5", "1,5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.teclas);
        DefineFormaDaColuna(d, coluna, c.casas, c.milhar);
        g.Roteiros << RoteiroDe<TFBemAvaliando>([&](TFBemAvaliando& f) {
            ASSERT_GT(DigitaNoAvaliando(*f.Controles().GridAvaliando, nome, QString::fromUtf8(c.teclas)), 0);
            QTest::mouseClick(f.Controles().SBConfirma, Qt::LeftButton);
        });
        j().Acao(tComandoOrvan::ActionDefinirObjetoSobAvaliacao)->trigger();
        EXPECT_TRUE(g.Roteiros.isEmpty());
        QString valor;
        ValorDaLista(&contexto.Avaliando.CaracteristicasDoAvaliando, nome, valor);
        EXPECT_EQ(valor, QString::fromUtf8(c.guardado));
    }
}

// A value typed into the property window and left with Tab is drawn with the decimals its sample column shows,
// rounded to them, and the list keeps that value.
TEST_F(ProjetosDaJanela, ValorDoAvaliandoDeixadoComTabMostraAsCasasDaColuna) {
    TGravadorDaEstrada g;
    abreCopia(QStringLiteral("A.Qv3"));
    TGridOrvanDados& d = j().Controles().GridAmostra->Dados();
    const int coluna = d.ColunaDaVariavelDependente() == 1 ? 2 : 1;
    const QString nome = d.Celula(coluna, 0);
    const struct {
        int casas;
        const char* teclas;
        const char* mostrado;
        const char* guardado;
    } casos[] = {
        {0, "400", "400", "400"},     {2, "400", "400,00", "400"},  {0, "85,456", "85", "85"},
        {2, "0,125", "0,13", "0,13"}, {2, "12,5", "12,50", "12,5"}, {1, "3,1400", "3,1", "3,1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.teclas);
        DefineFormaDaColuna(d, coluna, c.casas, false);
        QString naCelula;
        g.Roteiros << RoteiroDe<TFBemAvaliando>([&](TFBemAvaliando& f) {
            TGridOrvan* grade = f.Controles().GridAvaliando;
            const int destino = DigitaNoAvaliando(*grade, nome, QString::fromUtf8(c.teclas));
            ASSERT_GT(destino, 0);
            QTest::keyClick(grade->EditorAtivo(), Qt::Key_Tab);
            naCelula = grade->TextoDesenhado(destino, 1);
            QTest::mouseClick(f.Controles().SBConfirma, Qt::LeftButton);
        });
        j().Acao(tComandoOrvan::ActionDefinirObjetoSobAvaliacao)->trigger();
        EXPECT_TRUE(g.Roteiros.isEmpty());
        EXPECT_EQ(naCelula, QString::fromUtf8(c.mostrado));
        QString valor;
        ValorDaLista(&contexto.Avaliando.CaracteristicasDoAvaliando, nome, valor);
        EXPECT_EQ(valor, QString::fromUtf8(c.guardado));
    }
}

// Columns of the sample deleted (a cell clicked, Planilha › Excluir Coluna(s), Sim), then "Definir objeto sob
// avaliação": the window shows the variables it can take and a value is typed into the first, Confirmar clicked.
// Every value the user typed before stays with its variable, also for the one the window now takes as the dependent
// and does not show. With no variable left to fill, a message says so.
TEST_F(ProjetosDaJanela, ColunasExcluidasNaoApagamValoresDoAvaliando) {
    const struct {
        const char* nome;
        QStringList excluidas;
        QStringList mostradas;
        const char* aviso; // the title of the message shown before the window, or instead of it
        std::map<QString, QString> valores;
    } casos[] = {
        {"a dependente", {"Y"}, {"X2"}, " Variável dependente não foi especificada ", {{"X1", "130"}, {"X2", "55"}}},
        {"a dependente e X2", {"Y", "X2"}, {}, " Não há variáveis independentes definidas ", {{"X1", "130"}}},
        {"X2", {"X2"}, {"X1"}, nullptr, {{"X1", "55"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TGravadorDaEstrada g;
        abreCopia(QStringLiteral("A.Qv3"));
        TGridOrvan* grade = j().Controles().GridAmostra;
        for (const QString& nome : c.excluidas) {
            const int coluna = IndiceDaVariavelPeloNome(grade->Dados(), nome);
            ASSERT_GE(coluna, 1) << nome.toStdString();
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->CellRect(coluna, 1).center());
            g.Respostas << mrYes;
            j().ActionListUpdate();
            j().Acao(tComandoOrvan::ActionExcluirVariavelAtual)->trigger();
            ASSERT_EQ(IndiceDaVariavelPeloNome(grade->Dados(), nome), -1) << nome.toStdString();
        }
        g.Mensagens.clear();
        QStringList mostradas;
        g.Roteiros << RoteiroDe<TFBemAvaliando>([&](TFBemAvaliando& f) {
            TGridOrvanDados& av = f.Controles().GridAvaliando->Dados();
            for (int k = 1; k <= av.UltimaColunaUsada(); ++k) mostradas << av.Celula(k, 0);
            if (!mostradas.isEmpty()) {
                EXPECT_GT(DigitaNoAvaliando(*f.Controles().GridAvaliando, mostradas.first(), QStringLiteral("55")), 0);
            }
            QTest::mouseClick(f.Controles().SBConfirma, Qt::LeftButton);
        });
        j().Acao(tComandoOrvan::ActionDefinirObjetoSobAvaliacao)->trigger();
        EXPECT_EQ(g.Roteiros.isEmpty(), !c.mostradas.isEmpty()) << "the window opened, or did not";
        g.Roteiros.clear();
        EXPECT_EQ(mostradas, c.mostradas);
        QStringList titulos;
        for (const tPedidoMensagem& m : g.Mensagens) titulos << m.Titulo;
        EXPECT_EQ(titulos, c.aviso ? QStringList{QString::fromUtf8(c.aviso)} : QStringList{});
        for (const auto& [nome, esperado] : c.valores) {
            QString valor;
            ValorDaLista(&contexto.Avaliando.CaracteristicasDoAvaliando, nome, valor);
            EXPECT_EQ(valor, esperado) << nome.toStdString();
        }
    }
}

// A model choice writes the sanitation's marks on the rows (and clears the last ones) as the chosen model's state,
// not as a change of the user's: back on the sheet after the report, Ctrl+Z takes back the user's last change,
// typed or pasted before the choice, and the undo hint names it as before.
TEST_F(ProjetosDaJanela, DesfazerDepoisDaEscolhaDoModeloVoltaAUltimaAlteracaoDoUsuario) {
    const struct {
        const char* nome;
        // The change, made with the sheet active; the cells it changed (column 1, rows from 2).
        void (*altera)(TFOrvan& Janela, TGridOrvan& Grade);
        int linhas;
    } casos[] = {
        {"um número digitado",
         [](TFOrvan&, TGridOrvan& g) {
             QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(1, 2).center());
             QTest::keyClicks(&g, QStringLiteral("7"));
             ASSERT_NE(g.EditorAtivo(), nullptr);
             QTest::keyClicks(g.EditorAtivo(), QStringLiteral("77"));
             QTest::keyClick(g.EditorAtivo(), Qt::Key_Return);
         },
         1},
        {"um bloco colado",
         [](TFOrvan& j, TGridOrvan& g) {
             QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(2, 5).center());
             QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::ShiftModifier, g.CellRect(2, 6).center());
             // The commands as the window's idle time leaves them after the selection.
             j.ActionListUpdate();
             QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
             QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(1, 2).center());
             j.ActionListUpdate();
             QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
         },
         2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TGravadorDaEstrada g({}, mrYes);
        abreCopia(QStringLiteral("A.Qv3"));
        TGridOrvan* grade = j().Controles().GridAmostra;
        TGridOrvanDados& d = grade->Dados();
        j().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&j()));
        grade->setFocus();
        QStringList antes, depois;
        for (int r = 2; r < 2 + c.linhas; ++r) antes << d.Celula(1, r);
        c.altera(j(), *grade);
        for (int r = 2; r < 2 + c.linhas; ++r) depois << d.Celula(1, r);
        ASSERT_NE(depois, antes) << "the change made";
        const QString dica = d.TextoDesfazer();

        ASSERT_NE(laudoEscrito(g), nullptr);
        EXPECT_EQ(d.TextoDesfazer().toStdString(), dica.toStdString()) << "the undo hint after the model choice";
        QTabBar* abas = j().Controles().TabSetOrvan;
        QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(0).center());
        j().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&j()));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->CellRect(3, 9).center());
        j().ActionListUpdate();
        QTest::keyClick(grade, Qt::Key_Z, Qt::ControlModifier);
        QStringList desfeito;
        for (int r = 2; r < 2 + c.linhas; ++r) desfeito << d.Celula(1, r);
        EXPECT_EQ(desfeito, antes) << "Ctrl+Z takes the change back";
    }
}

// An item configured on a report that the fit in memory did not write: the report of a project saved and opened
// again, with no model chosen (or data not processed), and a report of another model of the same search. Its
// settings are kept and its title follows them, its figures stay the report's, the user is told why, and the
// project counts the report's change. The report of the model in memory is rewritten with its new settings.
namespace {

class ItemDoLaudoReaberto : public ProjetosDaJanela {
protected:
    // The messages shown whose title or text holds Trecho.
    static int mensagensCom(const TGravadorMensagens& g, const QString& Trecho) {
        int n = 0;
        for (const tPedidoMensagem& m : g.Mensagens) n += m.Titulo.contains(Trecho) || m.TextoSimples.contains(Trecho);
        return n;
    }
    TFormLaudo* laudo() { return qobject_cast<TFormLaudo*>(j().LaudoEmVista()); }

    // The road's sample in mode Modo, a report written from its first model, saved, and the file opened again:
    // its report is in view, locked as a file brings it, and then unlocked by the user.
    QString reabreProjetoComLaudo(uint8_t Modo) {
        const QString f = dir.filePath(QStringLiteral("Projeto%1.Qv3").arg(Modo));
        gravaAmostraComResumo(f, QString(), Modo);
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
};

} // namespace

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
        tItemLaudo* item =
            JanelasDoRelatorio(contexto).Formulario().ListaDeItens().LocalizaItem(TipoEstatisticasBasicas);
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
        EXPECT_EQ(mensagensCom(g, QStringLiteral("Dados foram alterados e não foram salvos")), 1);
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
    gravaAmostraComResumo(f, QString(), 0);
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
        const QString codigo = JanelasDoRelatorio(contexto).Formulario().ListaDeItens().LocalizaItem(tipo)->Codigo;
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
        const QString codigo =
            JanelasDoRelatorio(contexto).Formulario().ListaDeItens().LocalizaItem(TipoEstatisticasBasicas)->Codigo;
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

// A report written from the best-models window's choice is shown, and Ctrl+S saves at once, with no click: the window
// takes the keys back when the choice's windows close, and its save shortcut answers on the report page.
TEST_F(ProjetosDaJanela, CtrlSNaPaginaDoLaudoGrava) {
    TGravadorDaEstrada g;
    const QString arquivo = abreCopia(QStringLiteral("A.Qv3"));
    j().show();
    j().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j()));
    TFormLaudo* laudo = laudoEscrito(g);
    ASSERT_NE(laudo, nullptr);
    ASSERT_NE(j().EstadoDeAlteracao().Estado(), 0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &j(); }, 2000))
        << "the window is not active again";
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    j().ActionListUpdate();
    QTest::keyClick(foco, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(j().EstadoDeAlteracao().Estado(), 0) << "the project is saved";
    EXPECT_TRUE(QFile::exists(arquivo));
}

// Two reports of models 1 and 2 of one search, model 2 in memory. A new area typed into the property window and
// "Atualizar laudo" answered, on the first report: its value formation keeps model 1's figures and the user is told
// why. On the second report the same road rewrites its value formation with the new area, and the project counts
// the report's change.
TEST_F(ItemDoLaudoReaberto, AvaliandoAlteradoSoAtualizaOLaudoDoModeloEmMemoria) {
    const QString f = dir.filePath(QStringLiteral("Avaliando.Qv3"));
    gravaAmostraComResumo(f, QString(), 0);
    j().Arquivo().Novo();
    ASSERT_EQ(j().Arquivo().Abre(f), rjFeito);
    QList<TFormLaudo*> laudos;
    for (int modelo = 1; modelo <= 2; ++modelo) {
        TGravadorDaEstrada g;
        if (modelo > 1) g.Respostas << rjNovoLaudo;
        EscolheOModeloDaLinha(j(), g, modelo);
        laudos << laudo();
    }
    ASSERT_EQ(laudos.size(), 2);
    ASSERT_TRUE(laudos[0] && laudos[1] && laudos[0] != laudos[1]);
    const QString codigo =
        JanelasDoRelatorio(contexto).Formulario().ListaDeItens().LocalizaItem(TipoFormacaoValores)->Codigo;
    mostra(laudos[1]);
    const QString doModelo2 = conteudo(codigo);
    mostra(laudos[0]);
    const QString doModelo1 = conteudo(codigo);
    ASSERT_FALSE(doModelo1.isEmpty());
    ASSERT_NE(doModelo1, doModelo2) << "the two models value the property differently";

    // "Definir objeto sob avaliação": the area typed, Confirmar clicked, then "Atualizar laudo".
    auto novaArea = [this](TGravadorDaEstrada& g, const QString& Area) {
        g.Roteiros << RoteiroDe<TFBemAvaliando>([Area](TFBemAvaliando& d) {
            EXPECT_GT(DigitaNoAvaliando(*d.Controles().GridAvaliando, QStringLiteral("X1"), Area), 0);
            QTest::mouseClick(d.Controles().SBConfirma, Qt::LeftButton);
        });
        g.Respostas << rjSim;
        j().Acao(tComandoOrvan::ActionDefinirObjetoSobAvaliacao)->trigger();
        EXPECT_TRUE(g.Roteiros.isEmpty()) << "the property window opened";
        EXPECT_EQ(mensagensCom(g, QStringLiteral("Dados do objeto sob avaliação alterados")), 1);
    };
    {
        TGravadorDaEstrada g;
        novaArea(g, QStringLiteral("151"));
        ASSERT_EQ(laudo(), laudos[0]);
        EXPECT_EQ(conteudo(codigo), doModelo1) << "model 1's figures stay";
        EXPECT_EQ(mensagensCom(g, QStringLiteral("foi elaborado com outro modelo")), 1);
    }
    {
        mostra(laudos[1]);
        TGravadorDaEstrada g;
        j().Acao(tComandoOrvan::ActionGravar)->trigger();
        ASSERT_EQ(j().EstadoDeAlteracao().Estado(), 0);
        novaArea(g, QStringLiteral("152"));
        ASSERT_EQ(laudo(), laudos[1]);
        const QString depois = conteudo(codigo);
        EXPECT_NE(depois, doModelo2);
        EXPECT_TRUE(depois.contains(QStringLiteral("152"))) << depois.toStdString();
        EXPECT_EQ(mensagensCom(g, QStringLiteral("não foi atualizada")), 0);
        EXPECT_EQ(j().EstadoDeAlteracao().Estado() & alLaudos, alLaudos);
    }
    mostra(laudos[0]);
    EXPECT_EQ(conteudo(codigo), doModelo1);

    // A value typed into the sheet: the fit in memory no longer stands for it, and neither report is updated.
    {
        j().Controles().TabSetOrvan->setCurrentIndex(0);
        TGridOrvan& grade = *j().Controles().GridAmostra;
        QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, grade.CellRect(1, 2).center());
        QTest::keyClicks(&grade, QStringLiteral("7"));
        ASSERT_NE(grade.EditorAtivo(), nullptr);
        QTest::keyClicks(grade.EditorAtivo(), QStringLiteral("77"));
        QTest::keyClick(grade.EditorAtivo(), Qt::Key_Return);
        ASSERT_TRUE(j().EstadoDeAlteracao().Estado() & alDadosDaPlanilha);
        mostra(laudos[1]);
        const QString antes = conteudo(codigo);
        TGravadorDaEstrada g;
        novaArea(g, QStringLiteral("153"));
        EXPECT_EQ(conteudo(codigo), antes);
        EXPECT_EQ(mensagensCom(g, QStringLiteral("com outros dados da planilha")), 1);
    }
}

// Every text of the statistics program's dialogs is shown whole, at 100 % and at 150 % screen scale, and its
// window, menus and dialogs are spelt right: the main window with a sheet, and each dialog its commands open.
#include "base/core/Bloqueio.h"
#include "base/core/QvBase.h"
#include "base/ui/ServicosJanelas.h"
#include "base/ui/QVSelecionaCor.h"
#include "base/ui/Qv_PedeSenha.h"
#include "base/ui/Qv_PedeValor.h"
#include "regression/ui/QVNovaTabelaSignficancias.h"
#include "report/ui/QVDefTabelaWPTools.h"
#include "report/ui/QVSelecionaMultiGraficos.h"
#include "report/ui/Qv_ExcluiLaudos.h"
#include "spreadsheet/ui/Qv_ImportaArquivoTXT_CSV.h"
#include "statistics_app/ui/QvSelPlanilha.h"
#include "statistics_app/ui/Qv_ExitProc.h"
#include "statistics_app/ui/Qv_ExitProcAlternativa.h"
#include "platform/arquivos/Arquivos.h"
#include "regression/core/Qv_Pesquisa.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/ui/QvOrvan.h"
#include "tests/tools/TextosCortados.h"
#include "tests/tools/TextosVisiveis.h"
#include "statistics_app/tests/ContextoDeTesteDoOrvan.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using ajuda_de_teste::EscalaDaTela;
using ajuda_de_teste::GuardaCaptura;
using ajuda_de_teste::RepeteA150PorCento;
using ajuda_de_teste::TextosComErros;
using ajuda_de_teste::TextosCortados;

namespace {

// The misspellings and slips found in the program's texts, each of which must stay gone.
const QStringList ErrosDeGrafia = {
    "automaticamene", "simbolicos",     "céluas",       "click",       "Click",     "NÂO",         "VIzi",
    "OrvanVizi",      "indefiida",      "Confirma da",  "COnfianças",  "dá página", "variavel",    "estatistica",
    "compreeendido",  "probrema",       "colunass",     "Exluir",      "enre",      "incluidas",   "proximos",
    "para para",      "maúsculas",      "colque",       "rápidamente", "pocessar",  "Aajustado",   "max.",
    "significancias", "Significancias", "cidados",      "excluisâo",   "intevalo",  "Mostar",      "lagura",
    "resíduios",      "verificacao",    "significânca", "grágico",     "posicção",  "Váriáveis",   "rodape",
    "firarão",        "resíduuo",       "seráo",        "Prossegir",   "ATENÇÂO",   "Altear",      "pagina inteira",
    "  variável",     "Tendencia",      "linhaas",      "excluido",    "concluido", "Informaçoes",
};

void confere(QWidget& w, const QString& nome) {
    SCOPED_TRACE(nome.toStdString());
    // Nested layouts settle one level per turn of the event loop.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    GuardaCaptura(w, nome + QStringLiteral("-") + QString::fromLatin1(EscalaDaTela()));
    const QStringList falhas = TextosCortados(w);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
    const QStringList erros = TextosComErros(w, ErrosDeGrafia);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

class TextosDasJanelasDoOrvan : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        DefinePastaDoPrograma(dir.path() + QLatin1Char('/'));
        DefinePastaDeConfiguracaoDoUsuario(dir.path() + QLatin1Char('/'));
        InicializaUnidadeBase();
        janela = std::make_unique<TFOrvan>(contexto, QStringList{});
        janela->DefinePrimeiraAtivacao(false);
        janela->MostraPlanilha(true);
        janela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
        // The size of a common screen: the first activation maximises the window on the test's small screen.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        janela->showNormal();
        janela->resize(1280, 800);
        contexto.Modalidade.ModalidadeEstatistica.DefineModalidade(0);
        digita();
        janela->DefineEstadoDeAlteracao(0);
        janela->ActionListUpdate();
    }
    void TearDown() override {
        janela.reset();
        contexto.Estado.LiberaSistemaEPesquisa();
        RemoveArquivoDeBloqueio();
        FinalizaUnidadeBase(ModuloDoOrvan);
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
    // A sheet of three numeric variables, the last one dependent, and six rows.
    void digita() {
        TGridOrvanDados& d = janela->Controles().GridAmostra->Dados();
        const QString nomes[] = {QStringLiteral("Área privativa (m²)"), QStringLiteral("Dormitórios"),
                                 QStringLiteral("Valor total (R$)")};
        for (int c = 1; c <= 3; ++c) {
            auto v = std::make_unique<TVariavel>();
            v->Nome = nomes[c - 1];
            v->Usada = 1;
            v->Tipo = tvNumerica;
            v->Dependente = c == 3;
            d.DefineCelula(c, 0, nomes[c - 1]);
            d.AtribuiObjetoColuna(c, std::move(v));
        }
        for (int r = 1; r <= 6; ++r) {
            d.DefineCelula(1, r, QString::number(50 + 10 * r));
            d.DefineCelula(2, r, QString::number(1 + r % 3));
            d.DefineCelula(3, r, QString::number(200000 + 55000 * r + 7000 * (r % 3)));
        }
        d.AjustaUltimaColunaComVariavel();
        d.AtualizaUltimaLinhaUsada();
        janela->Controles().GridAmostra->Dados().MoveCelula(1, 1);
    }
    QTemporaryDir dir;
    TContextoDoOrvanDeTeste contexto;
    std::unique_ptr<TFOrvan> janela;
};

// The main window's menus, tool bars and hints, in both statistical modes.
TEST_F(TextosDasJanelasDoOrvan, JanelaEMenusSemErrosDeGrafia) {
    for (int modo : {0, 1}) {
        SCOPED_TRACE(modo);
        contexto.Modalidade.ModalidadeEstatistica.DefineModalidade(uint8_t(modo));
        janela->ActionListUpdate();
        const QStringList erros = TextosComErros(*janela, ErrosDeGrafia);
        EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
        for (const QString& t : ajuda_de_teste::TextosVisiveis(*janela))
            EXPECT_EQ(t.count(QLatin1Char('(')), t.count(QLatin1Char(')'))) << t.toStdString();
    }
}

// The sample grid's title "Área privativa (m²)" in a column narrower than it: centred, it ran into the row
// numbers on its left. It stays inside its column, and the title of the next column is untouched.
TEST_F(TextosDasJanelasDoOrvan, TituloLargoFicaNaSuaColunaDaAmostra) {
    TGridOrvan* g = janela->Controles().GridAmostra;
    TGridOrvanDados& d = g->Dados();
    d.MoveCelula(2, 3);
    const QFontMetrics fm(d.FonteTitulo(0).ParaQFont(), g->viewport());
    d.SetColWidths(1, fm.horizontalAdvance(QStringLiteral("Área privativa (m²)")) / 2);
    const auto imagem = [&] {
        g->viewport()->repaint();
        return g->viewport()->grab().toImage();
    };
    const QImage longo = imagem();
    d.DefineCelula(1, 0, QStringLiteral("Á"));
    const QImage curto = imagem();
    for (int vizinha : {0, 2}) {
        const QRect r = g->CellRect(vizinha, 0);
        ASSERT_FALSE(r.isEmpty());
        EXPECT_EQ(longo.copy(r), curto.copy(r)) << "the title cell of column " << vizinha;
    }
}

// Each dialog as its command opens it on a sheet of three variables, looked at and cancelled.
TEST_F(TextosDasJanelasDoOrvan, DialogosDosComandos) {
    TGravadorJanelas g({}, mrCancel);
    const tComandoOrvan comandos[] = {
        tComandoOrvan::ActionDefinirVariavelAtual,
        tComandoOrvan::ActEditaTabelas,
        tComandoOrvan::ActionConfiguraPesquisa,
        tComandoOrvan::ActionSignificancias,
        tComandoOrvan::ActCriterios,
        tComandoOrvan::ActExtrapolacoes,
        tComandoOrvan::ActionDefinirObjetoSobAvaliacao,
        tComandoOrvan::ActionCoresPlanilha,
        tComandoOrvan::ActCopiarEspecializado,
        tComandoOrvan::ActColarEspecializado,
        tComandoOrvan::ActionOrdenarLinhas,
        tComandoOrvan::ActLocalizaTexto,
    };
    for (tComandoOrvan id : comandos) {
        const char* comando = NomeDoComando(id);
        SCOPED_TRACE(comando);
        janela->ActionListUpdate();
        QAction* a = janela->Acao(id);
        ASSERT_TRUE(a);
        bool visto = false;
        g.Roteiros = {[&](QDialog& d) {
            visto = true;
            d.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
            confere(d, QStringLiteral("orvan-") + QLatin1String(comando));
            // The pages of a dialog of many pages, each looked at.
            for (QTabWidget* abas : d.findChildren<QTabWidget*>()) {
                if (!abas->isVisibleTo(&d)) continue;
                for (int i = 0; i < abas->count(); ++i) {
                    abas->setCurrentIndex(i);
                    confere(
                        d, QStringLiteral("orvan-%1-%2-%3").arg(QLatin1String(comando)).arg(abas->objectName()).arg(i));
                }
            }
            d.reject();
        }};
        a->setEnabled(true);
        a->trigger();
        EXPECT_TRUE(visto);
        g.Roteiros.clear();
        g.Mensagens.clear();
    }
    RepeteA150PorCento();
}

// The program's other windows, made as the program makes them: the recent-sheet list, the two error windows,
// the import wizard on a CSV file, the new criteria table, the report deletion list, the chart choice, the table
// of the report editor, the password and value prompts and the colour choice.
TEST_F(TextosDasJanelasDoOrvan, OutrasJanelas) {
    const QString csv = dir.filePath(QStringLiteral("amostra.csv"));
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Área;Valor\r\n60;250000\r\n70;290000\r\n");
    }
    std::vector<std::pair<QString, std::unique_ptr<QWidget>>> janelas;
    janelas.emplace_back(QStringLiteral("recentes"), std::make_unique<TFSelecionaPlanilhaRecente>());
    janelas.emplace_back(QStringLiteral("erro"), std::make_unique<TFExitProc>());
    janelas.emplace_back(QStringLiteral("erro-alternativo"), std::make_unique<TFExitProcAlternativa>());
    janelas.emplace_back(QStringLiteral("importa"), std::make_unique<TF_ImportaArquivoTexto>(csv, true));
    janelas.emplace_back(QStringLiteral("nova-tabela"), std::make_unique<TFNovaTabelaSignificancias>());
    auto exclui = std::make_unique<TfExcluiLaudos>();
    exclui->PreencheLista({QStringLiteral("Laudo 1"), QStringLiteral("Laudo com nome mais longo")});
    janelas.emplace_back(QStringLiteral("exclui-laudos"), std::move(exclui));
    janelas.emplace_back(QStringLiteral("graficos"), std::make_unique<TFSelecionaMultiGraficos>());
    janelas.emplace_back(QStringLiteral("tabela"), std::make_unique<TFDefTabela>());
    auto senha = std::make_unique<TFormPedeSenha>();
    senha->Monta(QIcon(), QStringLiteral(" senha para modificações na planilha"), QStringLiteral("Senha:"), true);
    janelas.emplace_back(QStringLiteral("senha"), std::move(senha));
    auto valor = std::make_unique<TFPedeValor>();
    valor->Monta(QStringLiteral("Definir largura das colunas selecionadas"),
                 QStringLiteral("Informe a largura desejada (cm)"), 100, 100, QIcon(), true, 2);
    janelas.emplace_back(QStringLiteral("valor"), std::move(valor));
    janelas.emplace_back(QStringLiteral("cor"), std::make_unique<TFSelecionaCor>());
    for (auto& [nome, janela] : janelas) {
        janela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get())) << nome.toStdString();
        confere(*janela, QStringLiteral("orvan-") + nome);
        janela->hide();
    }
    RepeteA150PorCento();
}

} // namespace

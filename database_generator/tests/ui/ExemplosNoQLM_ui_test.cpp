// The example databases as the installation brings them, opened in the generator's window: a field added with
// the tool bar's button joins the stack with the look of the others, and every other panel keeps its place, its
// width and its title, underline, frame and edit where they were, also after the titles were aligned; saved and
// opened again, the sheet is the same.
#include "base/core/GravadorMensagens.h"
#include "base/ui/Edits.h"
#include "base/ui/ServicosJanelas.h"
#include "database_generator/ui/ComandosDoQLM.h"
#include "database_generator/tests/ui/CliqueDoSistema.h"
#include "database_generator/ui/QLM_Main.h"
#include "database_generator/ui/ZQ_EntraCampoSimples.h"
#include "database_generator/ui/ZqTelaProjeto.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/ZqFontesPadrao.h"
#include "database_model/ui/ZqTela.h"
#include "database_model/ui/Zq_ctrl.h"
#include "platform/ini/TIniFile.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A panel as the user sees it: its bounds on the surface and those of its parts inside it.
struct TAspecto {
    QString Titulo;
    QRect Painel, RotuloDoTitulo, Sublinhado, Moldura, Entrada;
    bool operator==(const TAspecto&) const = default;
};

std::ostream& operator<<(std::ostream& o, const QRect& r) {
    return o << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
std::ostream& operator<<(std::ostream& o, const TAspecto& a) {
    return o << a.Titulo.toStdString() << ": painel " << a.Painel << " título " << a.RotuloDoTitulo << " sublinhado "
             << a.Sublinhado << " moldura " << a.Moldura << " entrada " << a.Entrada;
}

struct ExemplosNoQLM : ::testing::Test {
    std::unique_ptr<QTemporaryDir> pasta;
    QTemporaryDir programa;
    std::unique_ptr<TIniFile> registro, configuracao;
    TContextoDoQLM contexto;
    std::unique_ptr<TFormQLM> janela;
    TGravadorJanelas gravador{{}, mrYes};

    // A program without a window and a new, empty data folder.
    void reinicia() {
        if (janela) janela->Tela().Modificado = false;
        janela.reset();
        // A new start of the program starts from a context of its own.
        contexto = TContextoDoQLM();
        pasta = std::make_unique<QTemporaryDir>();
        registro = std::make_unique<TIniFile>(pasta->filePath(QStringLiteral("BDADOS.INI")));
        configuracao = std::make_unique<TIniFile>(programa.filePath(QStringLiteral("c.cnf")));
    }
    void SetUp() override { reinicia(); }
    void TearDown() override {
        if (janela) janela->Tela().Modificado = false;
        janela.reset();
    }
    TAmbienteQLM ambiente() const {
        TAmbienteQLM a;
        a.Configuracao = configuracao.get();
        a.Registro = registro.get();
        a.PastaDoPrograma = programa.path() + QLatin1Char('/');
        a.DiretorioDeDados = pasta->path() + QLatin1Char('/');
        a.ArquivoDeTabelas = programa.filePath(QStringLiteral("Tabela_Variaveis.QvT"));
        return a;
    }
    // The example's files as the installation leaves them in the data folder, registered under its name, and
    // the window on screen with it open.
    void abreExemplo(const QString& nome) {
        for (const char* ext : {".db", ".PX", ".Tab", ".XG0", ".YG0"}) {
            const QString origem = QString::fromUtf8(ORVAN_BANCOS_EXEMPLO) + nome + QLatin1String(ext);
            ASSERT_TRUE(QFile::copy(origem, pasta->filePath(nome + QLatin1String(ext)))) << origem.toStdString();
        }
        registro->WriteString(SecaoNomesDosBancos, nome, QStringLiteral("1"));
        registro->WriteString(nome, ChaveArquivoDeDados, nome + QStringLiteral(".db"));
        janela = std::make_unique<TFormQLM>(ambiente(), contexto);
        janela->resize(1000, 700);
        ASSERT_TRUE(janela->AbreBancoDeDados(nome));
        janela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
        QApplication::processEvents();
        gravador.Mensagens.clear();
    }
    TPainel* painel(int ordem) { return janela->Superficie().PainelNaOrdem(ordem); }
    QList<TAspecto> folha() {
        QList<TAspecto> r;
        for (int i = 0; TPainel* p = painel(i); ++i) {
            auto* e = qobject_cast<TPainelEdit*>(p);
            r << TAspecto{p->Titulo()->text(),      p->geometry(),
                          p->Titulo()->geometry(),  p->Sublinhado()->geometry(),
                          p->Moldura()->geometry(), e ? e->Entrada()->Edit->geometry() : QRect()};
        }
        return r;
    }
    // A command's tool button clicked with the mouse, once the window has enabled it.
    void clicaNoBotao(tComandoQLM comando) {
        janela->AtualizaComandos();
        QAction* a = janela->Acao(comando);
        const std::string acao = a ? a->objectName().toStdString() : std::string();
        ASSERT_TRUE(a) << static_cast<int>(comando);
        QWidget* botao = nullptr;
        for (QToolBar* barra : janela->findChildren<QToolBar*>())
            if (QWidget* w = barra->widgetForAction(a)) botao = w;
        ASSERT_TRUE(botao) << acao;
        ASSERT_TRUE(botao->isEnabled()) << acao;
        clique::Clica(botao);
    }
};

// One stack from the top of the surface, with the spacing between panels, and every panel at the ruler's left
// position and width.
void ConfereAPilha(const TSuperficieBD& sup, int espacamento, const QList<TAspecto>& folha) {
    int topo = TSuperficie::TopoDaPilha;
    for (const TAspecto& a : folha) {
        SCOPED_TRACE(a.Titulo.toStdString());
        EXPECT_EQ(a.Painel.x(), sup.EsquerdaDosPaineis);
        EXPECT_EQ(a.Painel.width(), sup.LarguraDosPaineis);
        EXPECT_EQ(a.Painel.y(), topo);
        topo = a.Painel.y() + a.Painel.height() + espacamento;
    }
}

TEST_F(ExemplosNoQLM, CampoNovoPeloBotaoNaoMexeNosOutrosPaineis) {
    struct Caso {
        const char* exemplo;
        bool alinhaTitulos;  // the frames lined up by "Alinhar títulos dos painéis" on the first panel
        bool cancelaSelecao; // Esc before the new field
    };
    const Caso casos[] = {
        {"Casas", false, false},    {"Imóveis", false, false},      {"Escritórios", false, false},
        {"Lojas", false, false},    {"Apartamentos", false, false}, {"Armazém", false, false},
        {"Terrenos", false, false}, {"Casas", true, false},         {"Casas", true, true},
    };
    for (const Caso& c : casos) {
        const QString nome = QString::fromUtf8(c.exemplo);
        SCOPED_TRACE(std::string(c.exemplo) + (c.alinhaTitulos ? ", títulos alinhados" : "") +
                     (c.cancelaSelecao ? ", sem seleção" : ""));
        reinicia();
        abreExemplo(nome);
        if (HasFatalFailure()) return;
        ConfereAPilha(janela->Superficie(), contexto.Bancos.EspacamentoEntrePaineis, folha());
        if (c.alinhaTitulos) {
            clique::Clica(painel(0)->Titulo(), QPoint(3, 3));
            clicaNoBotao(tComandoQLM::ActAlinhaTitulos);
            const QList<TAspecto> alinhada = folha();
            for (const TAspecto& a : alinhada) EXPECT_EQ(a.Moldura.x(), alinhada[0].Moldura.x()) << a;
        }
        if (c.cancelaSelecao) QTest::keyClick(janela.get(), Qt::Key_Escape);
        const QList<TAspecto> antes = folha();

        gravador.Roteiros << RoteiroDe<TDialogEntraDadosInput>([](TDialogEntraDadosInput& d) {
            d.Controles().EditNomeCampo->setText(QStringLiteral("Banheiros"));
            clique::Clica(d.Controles().BtnConfirmar);
        });
        clicaNoBotao(tComandoQLM::ActIncluiCampoInteiro);
        const QList<TAspecto> depois = folha();
        ASSERT_EQ(depois.size(), antes.size() + 1);
        for (int i = 0; i < antes.size(); ++i) EXPECT_EQ(depois[i], antes[i]);
        // The new field last, laid out as the others were when the generator made them.
        const TAspecto& novo = depois.back();
        EXPECT_EQ(novo.Titulo, QStringLiteral("Banheiros"));
        EXPECT_EQ(novo.RotuloDoTitulo.topLeft(), antes[0].RotuloDoTitulo.topLeft());
        EXPECT_EQ(novo.Moldura.y(), antes[0].Moldura.y());
        EXPECT_EQ(novo.Entrada.height(), antes[0].Entrada.height());
        EXPECT_EQ(novo.Painel.height(), antes[0].Painel.height());
        EXPECT_GE(novo.Moldura.x(), novo.RotuloDoTitulo.right());
        ConfereAPilha(janela->Superficie(), contexto.Bancos.EspacamentoEntrePaineis, depois);

        // Saved, closed and opened again: the same sheet.
        clicaNoBotao(tComandoQLM::ActGravarBD);
        EXPECT_FALSE(janela->Tela().Modificado);
        ASSERT_TRUE(janela->FechaBancoDeDados());
        ASSERT_TRUE(janela->AbreBancoDeDados(nome));
        QApplication::processEvents();
        EXPECT_EQ(folha(), depois);
    }
}

} // namespace

// The main window's record commands on the database "Ficha": the delete confirmation by page (answered no, the
// record stays), the cut that asks nothing, the clipboard round trip through the window, the record-number box
// and its warning, the typed cell editors (a text limited to its column, Esc discards, leaving stores) and the
// memo panel's buttons losing their captions on a narrow panel.
#include "../core/BancoDeTeste.h"
#include "../core/CasasDeTeste.h"
#include "base/core/MarcasDeReinicio.h"
#include "base/core/QvBase.h"
#include "base/ui/Edits.h"
#include "base/ui/ServicosJanelas.h"
#include "database_processor/core/AreaDeTransferenciaDoKRQ.h"
#include "database_processor/core/EdicaoDeRegistros.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/tests/ui/JanelaNaFicha.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/tests/ui/ComandosNaJanela.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/processos/AreaDeTransferencia.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QTest>
#include <QTabWidget>
#include <QToolButton>

using namespace krqteste;

namespace {

struct Janela {
    Pasta pasta;
    QTemporaryDir usuario;
    TContextoDoKRQ contexto;
    std::unique_ptr<TFormKRQ> j;
    Janela() {
        pasta.gravaLojaCompleta();
        pasta.gravaRegistros(3);
        DefinePastaDoPrograma(pasta.programa);
        DefinePastaDeConfiguracaoDoUsuario(usuario.path());
    }
    TFormKRQ& abre() {
        j = std::make_unique<TFormKRQ>(contexto, QStringList{QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
        j->FormActivate();
        EXPECT_TRUE(j->TabelaAberta());
        return *j;
    }
    ~Janela() {
        j.reset();
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
    // The records as the files hold them: REG_NUM -> ALFA0000.
    std::map<int, QString> gravados() {
        Executa(*j, tComandoKRQ::ActFecharBandoDeDados);
        TTabelaParadox t;
        QString erro;
        EXPECT_TRUE(t.Abre(pasta.dados + "FICHA.DB", TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
        std::map<int, QString> r;
        const int texto = t.IndiceDoCampo("ALFA0000");
        for (int i = 0; i < t.NumeroDeRegistros(); ++i)
            r[t.Registro(i)[0].toInt()] = t.Registro(i)[size_t(texto)].toString();
        return r;
    }
};

} // namespace

TEST(EdicaoDeRegistros, JanelaPerguntaAExclusaoPorPagina) {
    Janela w;
    struct Caso {
        int pagina;
        int resposta;
        int perguntas;
        const char* onde;
        int restantes;
    } casos[] = {{pgPlanilha, mrNo, 1, "em destaque na planilha de dados", 3},
                 {pgFichas, mrCancel, 1, "mostrado nesta tela", 3},
                 {pgFichas, mrYes, 1, "mostrado nesta tela", 2}};
    TFormKRQ& j = w.abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.onde);
        TGravadorJanelas g({c.resposta});
        MostraPagina(j, c.pagina);
        ASSERT_TRUE(LocalizaNumero(j.Dados(), 2));
        Executa(j, tComandoKRQ::ActExcluiRegistro);
        ASSERT_EQ(g.Mensagens.size(), c.perguntas);
        EXPECT_TRUE(g.Mensagens[0].TextoSimples.contains(QString::fromUtf8(c.onde)));
        EXPECT_EQ(j.Dados().NumeroDeRegistros(), c.restantes);
    }
    EXPECT_EQ(w.gravados(), (std::map<int, QString>{{1, "Rua 0"}, {3, "Rua 2"}}));
}

TEST(AreaDeTransferenciaDoKRQ, JanelaRecortaSemPerguntarEColaComoNovo) {
    Janela w;
    TFormKRQ& j = w.abre();
    MostraPagina(j, pgFichas);
    ASSERT_TRUE(LocalizaNumero(j.Dados(), 1));
    TGravadorJanelas g({mrNo});
    Executa(j, tComandoKRQ::ActCortarRegistro);
    EXPECT_TRUE(g.Mensagens.isEmpty());
    EXPECT_FALSE(j.Registros().Cortando());
    EXPECT_EQ(j.Dados().NumeroDeRegistros(), 2);
    EXPECT_TRUE(j.Registros().RegistroNaAreaDeTransferencia());
    QByteArray privado;
    LeDaAreaDeTransferencia(FormatoDeRegistrosDoKRQ(), privado);
    EXPECT_TRUE(privado.startsWith("[REG_NUM]=1\r\n[SELECIONADO]=True\r\n"));
    EXPECT_FALSE(privado.contains('\0'));
    Executa(j, tComandoKRQ::ActColarNovoRegistro);
    EXPECT_TRUE(g.Mensagens.isEmpty());
    EXPECT_EQ(j.Dados().Estado(), TConjuntoDeDados::Insercao);
    // Pasting over a filled record asks; No leaves it as it was.
    ASSERT_TRUE(j.Dados().Grava());
    ASSERT_TRUE(LocalizaNumero(j.Dados(), 2));
    MostraPagina(j, pgPlanilha);
    Executa(j, tComandoKRQ::ActColarRegistroSelecionado);
    ASSERT_EQ(g.Mensagens.size(), 1);
    EXPECT_EQ(j.Dados().Estado(), TConjuntoDeDados::Navegacao);
    EXPECT_EQ(w.gravados(), (std::map<int, QString>{{2, "Rua 1"}, {3, "Rua 2"}, {4, "Rua 0"}}));
}

// A record of "Casas" pasted as new into "Ficha" with the keys: the field codes match in part ("Terreno (m²)" and
// "Área" are both REAL0002 of their databases) but only the field whose title and kind agree takes a value; the
// fields left are named first, No pastes nothing, Yes pastes the rest.
TEST(AreaDeTransferenciaDoKRQ, ColarEmOutraEstruturaSoPeloTituloEPeloTipo) {
    JanelaNaFicha w(3, [](Pasta& p) { GravaCasasRepetidas(*p.registro, p.dados, 1); });
    w.abre(QStringLiteral("Casas"));
    TFormKRQ& j = *w.j;
    TDBPlanilha* grade = w.c().GridDados;
    // The first record's address cell clicked, then Alt+C.
    const auto clicaNoEndereco = [&] {
        // The window active again, as it is once the selection dialog has closed.
        j.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
        const QModelIndex celula = grade->model()->index(0, grade->Dados().IndiceDoCampo("ALFA0000"));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(celula).center());
    };
    clicaNoEndereco();
    QTest::keyClick(grade, Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return j.Registros().RegistroNaAreaDeTransferencia(); }, 5000));
    w.abre(QStringLiteral("Ficha"));
    clicaNoEndereco();
    w.ocioso();
    const int antes = j.Dados().NumeroDeRegistros();

    w.g.Respostas = {mrNo};
    QTest::keyClick(grade, Qt::Key_V, Qt::AltModifier | Qt::ShiftModifier);
    w.ocioso();
    ASSERT_EQ(w.g.Mensagens.size(), 1) << w.g.Textos().join('|').toStdString();
    const QString pergunta = w.g.Mensagens[0].TextoSimples;
    for (const char* deixado : {"Bairro", "Terreno (m²)", "Construção (m²)", "Dormitórios", "Padrão", "Valor (R$)"})
        EXPECT_TRUE(pergunta.contains(QStringLiteral("     ") + QString::fromUtf8(deixado) + QStringLiteral("\r\n")))
            << deixado;
    EXPECT_FALSE(pergunta.contains(QStringLiteral("Endereço")));
    EXPECT_EQ(j.Dados().NumeroDeRegistros(), antes);
    EXPECT_EQ(j.Dados().Estado(), TConjuntoDeDados::Navegacao);

    w.g.Respostas = {mrYes};
    QTest::keyClick(grade, Qt::Key_V, Qt::AltModifier | Qt::ShiftModifier);
    w.ocioso();
    ASSERT_EQ(w.g.Mensagens.size(), 2);
    ASSERT_EQ(j.Dados().Estado(), TConjuntoDeDados::Insercao);
    ASSERT_TRUE(j.Dados().Grava());
    const int novo = j.Dados().RegistroAtual();
    EXPECT_EQ(j.Dados().NumeroDeRegistros(), antes + 1);
    EXPECT_EQ(j.Dados().Valor(novo, "ALFA0000").toString(), QStringLiteral("Rua das Hortênsias, 85"));
    for (const char* vazio : {"REAL0002", "INTG0001", "TAB_0006"})
        EXPECT_FALSE(j.Dados().Valor(novo, QLatin1String(vazio)).isValid()) << vazio;
}

TEST(EdicaoDeRegistros, JanelaNumeroDoRegistroEOcultar) {
    Janela w;
    TFormKRQ& j = w.abre();
    TGravadorJanelas g;
    DigitaNoNumeroDoRegistro(j, "3");
    EXPECT_EQ(NumeroDoRegistroAtual(j.Dados()), 3);
    EXPECT_TRUE(g.Mensagens.isEmpty());
    // Hiding the last record goes to the one before; its number is then not found.
    Executa(j, tComandoKRQ::ActOcultaRegistro);
    EXPECT_EQ(NumeroDoRegistroAtual(j.Dados()), 2);
    EXPECT_EQ(j.Controles().EditINumControle->text(), "2");
    EXPECT_EQ(j.Controles().LQuantosRegistros->text(), "2 registros selecionados");
    DigitaNoNumeroDoRegistro(j, "3");
    ASSERT_EQ(g.Mensagens.size(), 1);
    EXPECT_EQ(g.Mensagens[0].TextoSimples, "O registro com índice 3 não foi encontrado.");
    EXPECT_EQ(NumeroDoRegistroAtual(j.Dados()), 2);
    Executa(j, tComandoKRQ::ActMostraTodosRegistros);
    EXPECT_EQ(j.Dados().NumeroDeRegistros(), 3);
    EXPECT_EQ(NumeroDoRegistroAtual(j.Dados()), 2);
}

TEST(EdicaoDeRegistros, JanelaEditoresDaCelula) {
    Janela w;
    TFormKRQ& j = w.abre();
    j.show();
    TGravadorJanelas g;
    TDBPlanilhaDados& d = j.Controles().GridDados->Dados();
    ASSERT_TRUE(LocalizaNumero(j.Dados(), 1));
    // An integer: "7" opens its editor with the 7 typed; Esc leaves the field as it was.
    d.DefineColunaAtual(d.IndiceDoCampo("INTG0001"));
    j.Controles().GridDados->SincronizaCursor();
    QTest::keyClick(j.Controles().GridDados, '7');
    ASSERT_TRUE(j.Controles().EditInteiro->isVisible());
    EXPECT_EQ(j.Controles().EditInteiro->text(), "7");
    EXPECT_EQ(j.Controles().EditInteiro->cursorPosition(), 1);
    QTest::keyClick(j.Controles().EditInteiro, Qt::Key_Escape);
    EXPECT_FALSE(j.Controles().EditInteiro->isVisible());
    EXPECT_FALSE(j.Dados().Valor(0, "INTG0001").isValid());
    EXPECT_EQ(j.Dados().Estado(), TConjuntoDeDados::Navegacao);
    // Leaving it (F2) stores 7 and puts the record in edit.
    QTest::keyClick(j.Controles().GridDados, '7');
    ASSERT_TRUE(j.Controles().EditInteiro->isVisible());
    QTest::keyClick(j.Controles().EditInteiro, Qt::Key_F2);
    EXPECT_FALSE(j.Controles().EditInteiro->isVisible());
    EXPECT_EQ(j.Dados().Valor(0, "INTG0001").toInt(), 7);
    EXPECT_EQ(j.Dados().Estado(), TConjuntoDeDados::Edicao);
    // A date under the mask of its field's form (here day and month): the typed digits fill it in order.
    d.DefineColunaAtual(d.IndiceDoCampo("DATA0004"));
    j.Controles().GridDados->SincronizaCursor();
    ASSERT_EQ(d.FormatoDataDoCampo("DATA0004"), 1);
    QTest::keyClick(j.Controles().GridDados, '0');
    ASSERT_TRUE(j.Controles().EditData->isVisible());
    EXPECT_EQ(j.Controles().EditData->inputMask(), "00/99");
    QTest::keyClicks(j.Controles().EditData, "903");
    EXPECT_EQ(j.Controles().EditData->text(), "09/03");
    QTest::keyClick(j.Controles().EditData, Qt::Key_F2);
    const QDate data = j.Dados().Valor(0, "DATA0004").toDate();
    EXPECT_EQ(data.day(), 9);
    EXPECT_EQ(data.month(), 3);
    // A text stops at its column's width.
    d.DefineColunaAtual(d.IndiceDoCampo("ALFA0000"));
    j.Controles().GridDados->SincronizaCursor();
    QTest::keyClick(j.Controles().GridDados, 'x');
    ASSERT_TRUE(j.Controles().EditTexto->isVisible());
    EXPECT_EQ(j.Controles().EditTexto->LimiteDeCaracteres(), j.Dados().Campo("ALFA0000")->Tamanho);
    QTest::keyClick(j.Controles().EditTexto, Qt::Key_F2);
    Executa(j, tComandoKRQ::AcGravarDados);
    EXPECT_TRUE(g.Mensagens.isEmpty()) << g.Textos().join('|').toStdString();
    EXPECT_EQ(w.gravados().at(1), "x");
}

TEST(EdicaoDeRegistros, PainelDoMemoEncolheOsBotoes) {
    Janela w;
    TFormKRQ& j = w.abre();
    struct Caso {
        int largura;
        const char *restaurar, *cancelar, *confirmar;
    } casos[] = {{300, "Restaurar", "Cancelar", "Confirmar"},
                 {240, "Restaurar", "Cancelar", "Confirmar"},
                 {200, "", "Cancelar", "Confirmar"}, // 22 + 75 + 85 fit
                 {170, "", "", "Confirmar"},
                 {120, "", "", ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.largura);
        // The panel's buttons follow its size as it is resized, shown or not.
        j.Controles().PanelMemo->resize(c.largura, 120);
        QResizeEvent redimensionado(j.Controles().PanelMemo->size(), QSize());
        QApplication::sendEvent(j.Controles().PanelMemo, &redimensionado);
        EXPECT_EQ(j.Controles().SBMemoRestaurar->text(), c.restaurar);
        EXPECT_EQ(j.Controles().SBMemoCancelar->text(), c.cancelar);
        EXPECT_EQ(j.Controles().SBMemoConfirmar->text(), c.confirmar);
        EXPECT_EQ(j.Controles().SBMemoConfirmar->geometry().right(), c.largura - 1);
        EXPECT_EQ(j.Controles().SBMemoCancelar->geometry().right(), j.Controles().SBMemoConfirmar->x() - 2);
    }
}

TEST(EdicaoDeRegistros, CampoTabeladoSemTabelaPerguntaAoDigitar) {
    Pasta pasta;
    pasta.gravaLoja(QString());
    pasta.gravaRegistros(1);
    QTemporaryDir usuario;
    DefinePastaDoPrograma(pasta.programa);
    DefinePastaDeConfiguracaoDoUsuario(usuario.path());
    {
        // The opening's questions, and the one asked on typing, are answered no.
        TGravadorJanelas g({}, mrNo);
        TContextoDoKRQ contexto;
        TFormKRQ j(contexto, {QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
        j.FormActivate();
        ASSERT_TRUE(j.TabelaAberta());
        TDBPlanilhaDados& d = j.Controles().GridDados->Dados();
        int coluna = -1;
        for (int c = 0; c < d.NumeroDeColunas() && coluna < 0; ++c)
            if (d.TipoDoCampo(d.CampoDaColuna(c)) == teTabelaDeOpcoes) coluna = c;
        ASSERT_GE(coluna, 0);
        // A list whose table and block gave it no options.
        ASSERT_TRUE(d.DefineOpcoesDoCampo(d.CampoDaColuna(coluna), {}));
        d.DefineColunaAtual(coluna);
        g.Mensagens.clear();
        QTest::keyClick(j.Controles().GridDados, 'a');
        ASSERT_EQ(g.Mensagens.size(), 1);
        EXPECT_EQ(g.Mensagens[0].Titulo, " Campo tabelado usa uma tabela não encontrada");
        EXPECT_EQ(g.Mensagens[0].Largura, 760);
        EXPECT_TRUE(g.Mensagens[0].TextoSimples.contains("não existe ou não foi encontrada"));
        EXPECT_EQ(g.JanelasModais, 0);
        EXPECT_EQ(j.Dados().Estado(), TConjuntoDeDados::Navegacao);
    }
    DefinePastaDoPrograma(QString());
    DefinePastaDeConfiguracaoDoUsuario(QString());
}

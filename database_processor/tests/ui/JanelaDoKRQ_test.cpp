// The processor's main window: started again by the restarter it reopens the database in its grid; started
// without a database it offers the selection dialog; opening another database stores the pending record; the
// command rules leave a command that is not there disabled; and its start-up installs every interface.
#include "../core/BancoDeTeste.h"
#include "base/core/MarcasDeReinicio.h"
#include "base/core/QvBase.h"
#include "base/ui/ServicosJanelas.h"
#include "database_processor/core/ConfiguracoesDoKRQ.h"
#include "database_model/core/BancosRecentes.h"
#include "database_model/tests/ui/ReinicioAposFalha.h"
#include "database_model/ui/ZQSelecionaBancoDeDados.h"
#include "database_model/ui/Zq_ctrl.h"
#include "database_processor/tests/ui/JanelaNaFicha.h"
#include "database_processor/tests/ui/LigacoesDoKRQ.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/ui/InicioDoKRQ.h"
#include "database_processor/ui/TFKRQSplash.h"
#include "database_processor/ui/BancosRecentesDoKRQ.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/tests/ui/ComandosNaJanela.h"
#include "report/ui/JanelasDoRelatorio.h"
#include "database_processor/core/ZqRelatorios.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "platform/arquivos/Arquivos.h"
#include "base/core/ConfiguracaoDaInstalacao.h"
#include "platform/ini/TIniFile.h"
#include "spreadsheet/core/ConfiguracaoBancos.h"
#include "spreadsheet/ui/QvPaginaDeTabelas.h"
#include "spreadsheet/ui/ZQ_EditorTabelas.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

using namespace krqteste;

namespace {

// A program folder with the database "Ficha" (three records, the second hidden) and a user folder of its own.
struct Instalacao {
    Pasta pasta;
    QTemporaryDir usuario;
    Instalacao() {
        pasta.gravaLojaCompleta();
        pasta.gravaRegistros(3, {1});
        DefinePastaDoPrograma(pasta.programa);
        DefinePastaDeConfiguracaoDoUsuario(usuario.path());
    }
    ~Instalacao() {
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
};

} // namespace

TEST(JanelaDoKRQ, ReinicioReabreOBancoNaGrade) {
    Instalacao inst;
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
    j.FormActivate();
    EXPECT_TRUE(g.Mensagens.isEmpty()) << g.Textos().join('|').toStdString();
    EXPECT_EQ(g.JanelasModais, 0);
    EXPECT_TRUE(j.windowTitle().endsWith(QStringLiteral(" -  [Ficha]"))) << j.windowTitle().toStdString();
    EXPECT_EQ(j.Controles().LNomebancoDeDados->text(), QStringLiteral("Ficha"));
    ASSERT_TRUE(j.TabelaAberta());
    EXPECT_FALSE(j.Controles().GridDados->isHidden());
    EXPECT_FALSE(j.Controles().PageControlPrincipal->isHidden());
    // The hidden record is shown again; REG_NUM's column is titled "# Reg." and SELECIONADO has none.
    EXPECT_EQ(j.Controles().GridDados->model()->rowCount(), 3);
    EXPECT_EQ(j.Controles().GridDados->Dados().TituloPorIndice(0), QStringLiteral("# Reg."));
    EXPECT_EQ(j.Controles().GridDados->Dados().IndiceDoCampo(QStringLiteral("SELECIONADO")), -1);
    EXPECT_EQ(j.Controles().GridDados->Dados().TipoDoCampo(QStringLiteral("MEMO0005")), int(teMemo));
    EXPECT_EQ(j.Controles().LQuantosRegistros->text(), QStringLiteral("3 registros selecionados"));
    EXPECT_EQ(LeBancosRecentes(*IniPrincipal, SecaoRecentesKRQ).value(0), QStringLiteral("Ficha"));
    // The record sheets hold the structure's panels.
    EXPECT_FALSE(PaineisDaArea(j.Controles().AreaDasFichas).isEmpty());
    j.ActionListMainBDUpdate();
    EXPECT_TRUE(AcaoDoComando(j, tComandoKRQ::ActFecharBandoDeDados)->isEnabled());
    // The rules would allow the read-only switch here, but the command is not there.
    EXPECT_TRUE(AcaoDoComando(j, tComandoKRQ::ActNovoRegistro)->isEnabled());
    EXPECT_FALSE(AcaoDoComando(j, tComandoKRQ::ActReadonly)->isEnabled());

    Executa(j, tComandoKRQ::ActFecharBandoDeDados);
    j.ActionListMainBDUpdate();
    EXPECT_FALSE(j.TabelaAberta());
    EXPECT_TRUE(j.Controles().PageControlPrincipal->isHidden());
    EXPECT_EQ(j.windowTitle(), QStringLiteral("   K.R.Q. Vivo -  Processador e Banco de Dados"));
    EXPECT_FALSE(AcaoDoComando(j, tComandoKRQ::ActFecharBandoDeDados)->isEnabled());
    EXPECT_TRUE(AcaoDoComando(j, tComandoKRQ::ActAbrirBD)->isEnabled());
    EXPECT_TRUE(PaineisDaArea(j.Controles().AreaDasFichas).isEmpty());
}

// A field title typed on two lines (the generator allows it) is stored with its break inside the quotes; the
// window opens such a database, with the title whole on the record sheet and over the grid's column.
TEST(JanelaDoKRQ, TituloEmDuasLinhasAbreOBanco) {
    for (const char* quebra : {"\r\n", "\n"}) {
        SCOPED_TRACE(quebra);
        QTemporaryDir d;
        QFile original(fichaDeTodosOsTipos());
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        QByteArray texto = original.readAll();
        const QByteArray antes = ParaWindows1252(QStringLiteral("TITULO  «Data»"));
        ASSERT_TRUE(texto.contains(antes));
        texto.replace(antes, ParaWindows1252(QStringLiteral("TITULO  «Data da") + QLatin1String(quebra) + "oferta»"));
        const QString estrutura = d.filePath(QStringLiteral("FICHA.TAB"));
        QFile copia(estrutura);
        ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
        copia.write(texto);
        copia.close();

        Pasta pasta(estrutura);
        pasta.gravaLojaCompleta();
        pasta.gravaRegistros(2);
        QTemporaryDir usuario;
        DefinePastaDoPrograma(pasta.programa);
        DefinePastaDeConfiguracaoDoUsuario(usuario.path());
        {
            TGravadorJanelas g;
            TContextoDoKRQ contexto;
            TFormKRQ j(contexto, {QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
            j.FormActivate();
            EXPECT_TRUE(g.Mensagens.isEmpty()) << g.Textos().join('|').toStdString();
            ASSERT_TRUE(j.TabelaAberta());
            const QString titulo = QStringLiteral("Data da\noferta");
            QString coluna;
            for (const TCampoDoPainel& c : pasta.Campos)
                if (c.Titulo == titulo) coluna = c.Nome;
            ASSERT_FALSE(coluna.isEmpty());
            EXPECT_EQ(j.Controles().GridDados->Dados().TituloDoCampo(coluna), titulo);
            int comOTitulo = 0;
            for (TPainel* p : PaineisDaArea(j.Controles().AreaDasFichas)) comOTitulo += p->Titulo()->text() == titulo;
            EXPECT_EQ(comOTitulo, 1);
            EXPECT_EQ(j.Controles().GridDados->model()->rowCount(), 2);
        }
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
}

// Without a database, the first and every later activation offer the selection dialog; a restart naming no
// database, or a command line that is no restart, opens nothing.
TEST(JanelaDoKRQ, SemBancoOfereceASelecao) {
    const QStringList linhas[] = {{},
                                  {QStringLiteral("Nenhum banco de dados"), MarcaDeReinicioProcessador},
                                  {QStringLiteral("Ficha"), QStringLiteral("/outra")},
                                  {QStringLiteral("Ficha"), MarcaDeReinicioProcessador, QStringLiteral("x")}};
    for (const QStringList& args : linhas) {
        SCOPED_TRACE(args.join(' ').toStdString());
        Instalacao inst;
        TGravadorJanelas g;
        QString titulo;
        g.Roteiros << [&](QDialog& d) {
            titulo = d.windowTitle();
            d.reject();
        };
        TContextoDoKRQ contexto;
        TFormKRQ j(contexto, args);
        j.FormActivate();
        EXPECT_EQ(g.JanelasModais, 1);
        EXPECT_EQ(titulo, QStringLiteral("Selecionar Banco de dados"));
        EXPECT_FALSE(j.TabelaAberta());
        EXPECT_EQ(j.Controles().LNomebancoDeDados->text(), QStringLiteral("Nenhum banco de dados"));
        j.FormActivate();
        EXPECT_EQ(g.JanelasModais, 2);
    }
}

// Choosing a database in the dialog opens it; choosing a recent entry no longer registered does nothing.
TEST(JanelaDoKRQ, AbrepelaSelecaoEPelosRecentes) {
    Instalacao inst;
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {});
    AbrePelaSelecao(j, g, QStringLiteral("Ficha"));
    ASSERT_TRUE(j.TabelaAberta());
    Executa(j, tComandoKRQ::ActFecharBandoDeDados);
    // The recent list names a database that left the registry and, in other capitals, one that is there; the
    // entries of the open button's drop-down are chosen.
    GravaBancosRecentes(*IniPrincipal, SecaoRecentesKRQ, {QStringLiteral("Apagado"), QStringLiteral("FICHA")});
    j.BancosRecentes().Monta();
    const auto recente = [&j](const QString& Texto) {
        for (QAction* a : j.Controles().PopBancosRecentes->actions())
            if (a->isVisible() && a->text() == Texto) {
                a->trigger();
                return true;
            }
        return false;
    };
    ASSERT_TRUE(recente(QStringLiteral("Apagado")));
    EXPECT_FALSE(j.TabelaAberta());
    ASSERT_TRUE(recente(QStringLiteral("FICHA")));
    EXPECT_TRUE(j.TabelaAberta());
    EXPECT_EQ(j.Controles().LNomebancoDeDados->text(), QStringLiteral("Ficha"));
}

// The record being edited is stored before the next database is opened.
TEST(JanelaDoKRQ, RegistroPendenteGravadoAoAbrirOutro) {
    Instalacao inst;
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
    j.FormActivate();
    ASSERT_TRUE(j.TabelaAberta());
    ASSERT_TRUE(j.Dados().DefineTexto(QStringLiteral("ALFA0000"), QStringLiteral("Rua nova")));
    AbrePelaSelecao(j, g, QStringLiteral("Ficha"));
    ASSERT_TRUE(j.TabelaAberta());
    EXPECT_EQ(j.Dados().Valor(0, QStringLiteral("ALFA0000")).toString(), QStringLiteral("Rua nova"));
}

TEST(JanelaDoKRQ, PartidaInstalaTodasAsLigacoes) {
    Instalacao inst;
    // The report configuration form's header clashes with the processor's grid names: its windows are told by
    // their class.
    const auto formularios = [] {
        int n = 0;
        for (const QWidget* w : QApplication::topLevelWidgets())
            n += qstrcmp(w->metaObject()->className(), "TFormConfiguraRelatorio") == 0;
        return n;
    };
    const int antes = formularios();
    {
        TInicioDoKRQ inicio;
        TGravadorJanelas g;
        TContextoDoKRQ contexto;
        TFormKRQ j(contexto, {});
        TLigacoesDaJanelaKRQ ligacoes(j);
        EXPECT_EQ(LigacoesAusentes(LigacoesDoKRQ(j)), QStringList{});
        ASSERT_TRUE(contexto.Janelas);
        EXPECT_NE(contexto.Janelas->FormularioExistente(), nullptr);
        EXPECT_EQ(formularios(), antes + 1);
    }
    // The report configuration form made for the window goes with its context: its file dialog reads folders on a
    // thread of its own, which must not outlive the program's end.
    EXPECT_EQ(formularios(), antes);
}

// The window's report reads the configuration of the window's own context: the form made for the window gives
// that configuration the letter page, and the record reports take their page, header and footer from it.
TEST(JanelaDoKRQ, RelatorioLeAConfiguracaoDoProprioContexto) {
    Instalacao inst;
    {
        TInicioDoKRQ inicio;
        TGravadorJanelas g;
        TContextoDoKRQ contexto;
        contexto.Relatorio.ConfiguracaoRelatorio.Pagina.larguraPapel = 11906;
        TFormKRQ j(contexto, {});
        TLigacoesDaJanelaKRQ ligacoes(j);
        const ConfiguracaoPagina& p = contexto.Relatorio.ConfiguracaoRelatorio.Pagina;
        EXPECT_EQ(p.larguraPapel, LarguraDaPaginaCarta);
        EXPECT_EQ(p.alturaPapel, AlturaDaPaginaCarta);
        EXPECT_EQ(&j.RelatorioDeRegistros().Configuracao(), &contexto.Relatorio.ConfiguracaoRelatorio);
    }
}

// The record reports' layout is the window's context's: the form made for the window loads it there from the
// database settings file, and the window's record reports are written with it.
TEST(JanelaDoKRQ, LayoutDosRelatoriosNoProprioContexto) {
    Instalacao inst;
    {
        TIniFile bancos(ArquivoDeConfiguracaoComAInstalacao(QStringLiteral("Vododo di Zuvav Erez.cnf")));
        bancos.WriteInteger(SecaoLayoutBD, QStringLiteral("TDATB"), AlinhamentoParaIni(AlinhaDireita));
        bancos.WriteInteger(SecaoLayoutBD, QStringLiteral("TDCB"), 255);
        bancos.WriteBool(SecaoLayoutBD, QStringLiteral("FDNR"), false);
    }
    {
        TInicioDoKRQ inicio;
        TGravadorJanelas g;
        TContextoDoKRQ contexto;
        TFormKRQ j(contexto, {});
        TLigacoesDaJanelaKRQ ligacoes(j);
        const TLayoutRelatorioBD& layout = contexto.LayoutDosRelatorios;
        EXPECT_EQ(layout.Tabela.Alinhamento, AlinhaDireita);
        EXPECT_EQ(layout.Tabela.CorLinhas, TCor(255));
        EXPECT_FALSE(layout.Fichas.NumerarFichas);
        EXPECT_EQ(&j.RelatorioDeRegistros().Layout(), &layout);
        EXPECT_EQ(j.RelatorioDeRegistros().AtributosCelulaTabela(1, 1).CorDaBorda, TCor(255));
    }
}

// A missing option table: "Sim, criar tabela" opens the value-table editor on the field's table and kind; the
// editor cancelled leaves the table missing, and the database still opens. (The list's block carries no option
// pairs here, so reading the sheet stores no table of its own.)
TEST(JanelaDoKRQ, TabelaAusenteAbreOEditor) {
    Instalacao inst;
    QFile f(inst.pasta.dados + "FICHA.TAB");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> linhas = f.readAll().split('\n');
    f.close();
    QByteArray semPares;
    for (const QByteArray& l : linhas)
        if (!l.trimmed().startsWith("OP\xc7\xc3O") && !l.trimmed().startsWith("VALOROP\xc7\xc3O")) semPares += l + '\n';
    semPares.chop(1);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(semPares);
    f.close();
    inst.pasta.gravaLoja(tabelaDaLoja("Garagem", 'D', {"Sim", "Não"}) + "\r\n");
    TGravadorJanelas g({mrYes});
    QString nome;
    int pagina = -1;
    g.Roteiros << [&](QDialog& d) {
        auto* e = dynamic_cast<TFTabelasParaVariaveis*>(&d);
        ASSERT_TRUE(e);
        pagina = e->Controles().PageControlTabelas->currentIndex();
        nome = e->Controles().TabQualitativa->Controles().PanelNome->text();
        d.reject();
    };
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
    j.FormActivate();
    ASSERT_EQ(g.Mensagens.size(), 1) << g.Textos().join('|').toStdString();
    EXPECT_EQ(g.Mensagens[0].Titulo, QStringLiteral(" Campo tabelado usa uma tabela não encontrada"));
    EXPECT_EQ(g.JanelasModais, 1);
    EXPECT_EQ(pagina, 0);
    EXPECT_EQ(nome, QStringLiteral("Padrão"));
    EXPECT_TRUE(j.TabelaAberta());
}

// The about box closes on Enter, Esc or Space; the start-up splash ignores every key.
TEST(JanelaDoKRQ, SplashIgnoraTeclasESobreFechaComElas) {
    for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_A}) {
        TFKRQSplash splash;
        splash.show();
        QTest::keyClick(&splash, tecla);
        EXPECT_TRUE(splash.isVisible()) << tecla;
        TFKRQSplash sobre;
        sobre.DefineTeclasFecham(true);
        sobre.show();
        QTest::keyClick(&sobre, tecla);
        EXPECT_EQ(sobre.isVisible(), tecla == Qt::Key_A) << tecla;
    }
    EXPECT_EQ(TFKRQSplash().windowTitle(), QStringLiteral("Sistema  ORVAN Vivo   //  K.R.Q."));
}

// An unexpected error names the processor and restarts the processor, whatever the base unit left for the process
// after the window was made (here put back to its start, as a test binary does between tests): the user asks for a
// restart, and with no restarter in the program folder the screen says so until a key is pressed.
TEST(JanelaDoKRQ, ErroEReinicioSaoDoProcessador) {
    Instalacao inst;
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {});
    ReiniciaUnidadeBase();
    ajuda_de_teste::ConfereReinicioAposFalha(g, QStringLiteral("K.R.Q. Vivo"), rfReiniciarProcessador);
}

// A structure file whose block of the memo field was damaged no longer describes the memo column: the window says so
// when it opens the database, and the column stays in the grid under its own name.
TEST(JanelaDoKRQ, EstruturaQueNaoDescreveUmaColunaEDita) {
    JanelaNaFicha jn(3, [](Pasta& p) {
        QFile f(p.dados + "FICHA.TAB");
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray tab = f.readAll();
        const qsizetype i = tab.indexOf("CAMPO  MEMO");
        ASSERT_GE(i, 0);
        tab[i + 10] = 'X';
        f.seek(0);
        f.write(tab);
    });
    const QStringList textos = jn.g.Textos();
    EXPECT_TRUE(textos.join('|').contains("não descreve a coluna MEMO0005")) << textos.join('|').toStdString();
    EXPECT_GE(jn.c().GridDados->Dados().IndiceDoCampo("MEMO0005"), 0);
}

#include "base/core/QvBase.h"
#include "base/ui/RTFDialogs.h"
#include "base/ui/ServicosJanelas.h"
#include "base/ui/Regua.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TGridOrvanDados.h"
#include "spreadsheet/ui/Qv_ImportaArquivoTXT_CSV.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextDocument>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QString escreve(const QTemporaryDir& dir, const QString& nome, const QByteArray& conteudo) {
    const QString caminho = dir.filePath(nome);
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
    return caminho;
}

// A script that presses one of the wizard's commands on the real form.
std::function<void(QDialog&)> escolheNoAssistente(QAction* TControlesDaImportacao::*acao) {
    return RoteiroDe<TF_ImportaArquivoTexto>([acao](TF_ImportaArquivoTexto& f) { (f.Controles().*acao)->trigger(); });
}

} // namespace

TEST(Regua, PassosMarcasELimites) {
    TRegua r;
    r.resize(600, 26);
    struct Caso {
        ctUnidade unidade;
        long double passo;
    };
    // At 96 pixels per inch: 37.8 pixels per centimetre steps 2 mm; an inch of 96 pixels steps 1/16; a millimetre
    // of 3.8 pixels steps 4 mm.
    ASSERT_EQ(r.logicalDpiX(), 96);
    for (const Caso& c : {Caso{UnCm, 0.2L}, Caso{UnPol, 1.0L / 16}, Caso{Unmm, 4}}) {
        r.SetUnidade(c.unidade);
        EXPECT_NEAR(double(r.PassoDosTracos()), double(c.passo), 1e-12) << c.unidade;
    }
    r.SetUnidade(UnCm);
    EXPECT_NEAR(double(r.PixelsPorUnidade()), 96 / 2.54, 1e-9);
    EXPECT_EQ(r.UnidadesParaPixels(1), 38);
    EXPECT_NEAR(double(r.PixelsParaUnidades(378)), 10, 1e-12);

    // The same spot three times: added, removed, added.
    const QPoint p(100, 13);
    r.AlternaMarca(p);
    EXPECT_EQ(r.QuantidadeMarcas(), 1);
    EXPECT_EQ(r.MarcaNoPonto(p), 1);
    r.AlternaMarca(p + QPoint(1, 0));
    EXPECT_EQ(r.QuantidadeMarcas(), 0);
    r.AlternaMarca(p);
    EXPECT_EQ(r.QuantidadeMarcas(), 1);
    const long double posicao = r.Marca(1).Posicao;
    r.LimpaMarcas();
    EXPECT_EQ(r.QuantidadeMarcas(), 0);
    EXPECT_EQ(r.Marca(1).Posicao, posicao);

    for (int i = 0; i < 1001; ++i) r.AlternaMarca(QPoint(10 * i, 13));
    EXPECT_EQ(r.QuantidadeMarcas(), 1000);

    r.SetFimEscala(50);
    r.SetInicioEscala(60);
    EXPECT_EQ(r.InicioEscala(), 0);
    EXPECT_EQ(r.FimEscala(), 60);
}

TEST(Regua, ZoomZeroSoDesenhaOFundo) {
    TRegua r;
    r.resize(300, 26);
    r.SetFatorEscala(0);
    EXPECT_EQ(r.PixelsPorUnidade(), 0);
    r.AlternaMarca(QPoint(50, 10));
    EXPECT_EQ(r.QuantidadeMarcas(), 0);
    EXPECT_EQ(r.PixelsParaUnidades(100), 0);
    const QImage img = r.grab().toImage();
    EXPECT_FALSE(img.isNull());
}

TEST(AssistenteDeImportacao, PreviaDelimitadaMarcaOFimDeCadaColuna) {
    QTemporaryDir dir;
    const QString a = escreve(dir, "a.csv", "nome;area;valor\ncasa;120;350000\napto;80;290000\n");
    TF_ImportaArquivoTexto f(a, true);
    f.AtualizaPrevia();
    EXPECT_TRUE(f.Controles().RBColunasDelimitadas->isChecked());
    EXPECT_EQ(f.Previa().Linhas.size(), 3);
    EXPECT_EQ(f.Controles().Regua->QuantidadeMarcas(), 2);
    EXPECT_EQ(f.TextoDoStatus().toStdString(), "  Número de linhas: 3  Linhas a ler: 2  Número de Colunas: 3");
    EXPECT_TRUE(f.Controles().MTexto->document()->toRawText().startsWith(QStringLiteral("nome\u00A0area\u00A0valor")));
    // The marks fall at the end of each column, on the padding after "nome" and after "area".
    const tOpcoesImportacao o = f.Opcoes();
    EXPECT_EQ(o.Separador, QLatin1Char(';'));
    EXPECT_EQ(o.InicioDasColunas, (QList<int>{5, 11}));
}

TEST(AssistenteDeImportacao, LarguraFixaPelasMarcasDaRegua) {
    QTemporaryDir dir;
    const QString a = escreve(dir, "a.txt", "abcdefghijklmn\n\tx\n");
    TF_ImportaArquivoTexto f(a, false);
    f.Controles().RBLarguraFixa->setChecked(true);
    f.AtualizaPrevia();
    EXPECT_EQ(f.Controles().MTexto->toPlainText(), QStringLiteral("abcdefghijklmn\n\u00ACx"));
    // Marks at the 4th and 11th characters' ends.
    for (int coluna : {4, 11}) {
        tMarcaRegua m = f.Controles().Regua->Marca(coluna);
        m.Posicao = coluna * f.LarguraDoCaractere();
        m.Ativa = true;
        f.Controles().Regua->DefineMarca(coluna, m);
    }
    EXPECT_EQ(f.Opcoes().InicioDasColunas, (QList<int>{5, 12}));
    EXPECT_EQ(CamposDaLinha("abcdefghijklmn", f.Opcoes(), LayoutFixo(f.Opcoes().InicioDasColunas)),
              (QStringList{"abcd", "efghijk", "lmn"}));
    f.AtualizaPrevia();
    EXPECT_TRUE(f.TextoDoStatus().endsWith(QStringLiteral("Número de Colunas: 3"))) << f.TextoDoStatus().toStdString();
    // Switching to fixed width again clears the marks.
    f.Controles().RBColunasDelimitadas->setChecked(true);
    f.Controles().RBLarguraFixa->setChecked(true);
    EXPECT_EQ(f.Controles().Regua->QuantidadeMarcas(), 0);
    // Without a mark the whole line is one column.
    EXPECT_TRUE(f.TextoDoStatus().endsWith(QStringLiteral("Número de Colunas: 1"))) << f.TextoDoStatus().toStdString();
}

TEST(AssistenteDeImportacao, ConfiguracoesLidasEGravadas) {
    QTemporaryDir dir;
    const QString a = escreve(dir, "a.txt", "x\n");
    TMemIniFile ini(dir.filePath("c.cnf"));
    {
        TF_ImportaArquivoTexto f(a, false);
        f.LeConfiguracoes(ini);
        // Both layout defaults are on; the delimited one is read last and holds.
        EXPECT_TRUE(f.Controles().RBColunasDelimitadas->isChecked());
        EXPECT_TRUE(f.Controles().CBLinhaCabecalho->isChecked());
        EXPECT_TRUE(f.Controles().CBImportarLinhasEmBranco->isChecked());
        f.Controles().CBLinhaCabecalho->setChecked(false);
        f.Controles().CBIgnorarPrimeirasLinhas->setChecked(true);
        f.Controles().SEdtNumLinhasAIgnorar->setValue(3);
        f.Controles().CBEliminarEspacosEsq->setChecked(true);
        f.Controles().RBLarguraFixa->setChecked(true);
        f.GravaConfiguracoes(ini);
    }
    TF_ImportaArquivoTexto g(a, false);
    g.LeConfiguracoes(ini);
    EXPECT_FALSE(g.Controles().CBLinhaCabecalho->isChecked());
    EXPECT_TRUE(g.Controles().CBIgnorarPrimeirasLinhas->isChecked());
    EXPECT_EQ(g.Controles().SEdtNumLinhasAIgnorar->value(), 3);
    EXPECT_TRUE(g.Controles().CBEliminarEspacosEsq->isChecked());
    EXPECT_FALSE(g.Controles().CBEliminarEspacosDir->isChecked());
    EXPECT_TRUE(g.Controles().RBLarguraFixa->isChecked());
    EXPECT_EQ(ini.ReadBool("CNF_Import", "CJID", true), false);
}

TEST(AssistenteDeImportacao, ImportaCsvPeloAssistente) {
    QTemporaryDir dir;
    const QString a = escreve(dir, "a.csv", "nome;area;valor\ncasa;120;350000\n");
    TGravadorJanelas gravador({mrOk});
    gravador.Roteiros = {escolheNoAssistente(&TControlesDaImportacao::Actimportar),
                         escolheNoAssistente(&TControlesDaImportacao::ActSelecionarOutroArq),
                         escolheNoAssistente(&TControlesDaImportacao::ActCancelar)};
    TGridOrvanDados g;
    EXPECT_EQ(ImportaArquivoCSV(a, g), riConcluida);
    ASSERT_NE(g.VariavelDaColuna(3), nullptr);
    EXPECT_EQ(g.VariavelDaColuna(3)->Nome, QStringLiteral("valor"));
    EXPECT_EQ(g.Celula(3, 1), QStringLiteral("350000"));
    ASSERT_FALSE(gravador.Mensagens.isEmpty());
    EXPECT_TRUE(
        gravador.Mensagens.last().Texto.contains(QStringLiteral("Importação dos dados concluída com sucesso.")));

    EXPECT_EQ(ImportaArquivoCSV(a, g), riOutroArquivo);
    EXPECT_EQ(ImportaArquivoTexto(a, g), riCancelada);
}

TEST(AssistenteDeImportacao, ArquivoVazioOuAusenteFalha) {
    QTemporaryDir dir;
    for (const QString& a : {escreve(dir, "vazio.txt", ""), dir.filePath("nao-existe.txt")}) {
        SCOPED_TRACE(a.toStdString());
        TGravadorJanelas gravador({mrOk, mrOk, mrOk});
        gravador.Roteiros = {escolheNoAssistente(&TControlesDaImportacao::Actimportar)};
        TGridOrvanDados g;
        EXPECT_EQ(ImportaArquivoTexto(a, g), riFalhou);
        ASSERT_GE(gravador.Mensagens.size(), 2);
        EXPECT_TRUE(gravador.Mensagens.last().Texto.contains(
            QStringLiteral("Ocorreu um problema durante a importação dos dados do arquivo.")));
        EXPECT_EQ(g.VariavelDaColuna(1), nullptr);
    }
}

// A file wider than the sheet is imported up to its 200 columns, and the notice says so instead of a success.
TEST(AssistenteDeImportacao, ColunasDeixadasDeForaSaoDitas) {
    QTemporaryDir dir;
    QByteArrayList nomes, valores;
    for (int i = 1; i <= 230; ++i) {
        nomes << "v" + QByteArray::number(i);
        valores << QByteArray::number(i);
    }
    const QString a = escreve(dir, "largo.csv", nomes.join(';') + "\n" + valores.join(';') + "\n");
    TGravadorJanelas gravador({mrOk});
    gravador.Roteiros = {escolheNoAssistente(&TControlesDaImportacao::Actimportar)};
    TGridOrvanDados g;
    EXPECT_EQ(ImportaArquivoCSV(a, g), riInterrompida);
    EXPECT_EQ(g.Celula(200, 1), QStringLiteral("200"));
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    const QString texto = gravador.Mensagens.last().Texto;
    EXPECT_FALSE(texto.contains(QStringLiteral("sucesso"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("30 colunas"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("200"))) << texto.toStdString();
}

// A line of a million one-character fields: the wizard shows the 200 columns the sheet can hold, and its status
// says how many more the file has and that they will not be imported; the preview's text is that of 200 columns.
TEST(AssistenteDeImportacao, PreviaDeUmaLinhaDeUmMilhaoDeCampos) {
    QTemporaryDir dir;
    QByteArray linha;
    linha.reserve(2000000);
    for (int i = 0; i < 999999; ++i) linha += "a;";
    const QString a = escreve(dir, "uma-linha.csv", linha + "a\n");
    TF_ImportaArquivoTexto f(a, true);
    f.Controles().CBLinhaCabecalho->setChecked(false);
    f.AtualizaPrevia();
    EXPECT_EQ(f.TextoDoStatus().toStdString(),
              "  Número de linhas: 1  Linhas a ler: 1  Número de Colunas: 200 (+999800 não importadas)");
    EXPECT_EQ(f.Controles().MTexto->document()->toRawText(), QStringList(200, QStringLiteral("a")).join(QChar(0xA0)));
    EXPECT_EQ(f.Controles().Regua->QuantidadeMarcas(), 199);
}

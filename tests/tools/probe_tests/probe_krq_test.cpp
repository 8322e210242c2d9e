// The processor's probe commands from the shell: the rules' lines and the recent list written to a file.
#include "RodaProbe.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ProbeKrq, RegrasPorChaves) {
    const QString fechado = RodaProbe({"krq-regras"});
    EXPECT_TRUE(fechado.contains("\nActFecharBandoDeDados=0,1,0\n"));
    EXPECT_TRUE(fechado.contains("\nPanelNavegacao=1,0,0\n"));
    const QString relatorio = RodaProbe({"krq-regras", "aberta=1", "pagina=2", "modo=1", "avanco=2"});
    EXPECT_TRUE(relatorio.contains("\nImprimir &Fichas de dados=1,1,0\n"));
    EXPECT_TRUE(relatorio.contains("\nImprimir &Tabela de dados=1,0,0\n"));
    EXPECT_TRUE(relatorio.contains("\nActSemAvanco=1,1,1\n"));
    const QString edicao = RodaProbe({"krq-regras", "aberta=1", "estado=edicao"});
    EXPECT_TRUE(edicao.contains("\nActCancelaAlteracoes=1,1,0\n"));
    // A value being typed in a record that is not being edited yet: it can be saved and cancelled.
    const QString digitando = RodaProbe({"krq-regras", "aberta=1", "digitando=1"});
    EXPECT_TRUE(digitando.contains("\nAcGravarDados=1,1,0\n"));
    EXPECT_TRUE(digitando.contains("\nActCancelaAlteracoes=1,1,0\n"));
    for (const char* ruim : {"pagina=3", "estado=x", "memo=2", "desconhecida=1", "aberta"}) {
        int codigo = 0;
        RodaProbe({"krq-regras", ruim}, &codigo);
        EXPECT_NE(codigo, 0) << ruim;
    }
}

TEST(ProbeKrq, RecentesNoArquivo) {
    QTemporaryDir d;
    const QString arquivo = d.filePath("Vododo di Zuvav Erez.cnf");
    RodaProbe({"krq-recentes", arquivo, "A", "B", "C"});
    const QString saida = RodaProbe({"krq-recentes", arquivo, "b"});
    EXPECT_TRUE(saida.startsWith("BD1=b\nBD2=C\nBD3=A\nBD4=\n")) << saida.toStdString();
    EXPECT_TRUE(saida.endsWith("BD10=\n"));
}

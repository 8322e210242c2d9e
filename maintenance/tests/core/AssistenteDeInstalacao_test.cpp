// The wizard's rules: log marks and error count, the progress bar, the components page's
// enabled boxes, the end page's texts and the exported log's name.
#include "maintenance/core/AssistenteDeInstalacao.h"

#include <gtest/gtest.h>

namespace {

// Each mark goes to the line added last, and the count is kept apart from the text: after
// ZeraErros the first line still shows its error mark. The text therefore ends with three error
// marks while Erros() gives 2.
TEST(AssistenteDeInstalacao, RegistroComMarcasEErros) {
    TRegistroDeOcorrencias r;
    r.AdicionaLinha(QStringLiteral("Criando pasta para os programas"));
    r.MarcaLinhaComErro(); // a folder: marked, then the count starts again
    r.ZeraErros();
    r.AdicionaLinhaComDestaque(QStringLiteral("Obtendo arquivo "), QStringLiteral("Orvan Vivo"));
    // The replacement takes the place of the "Obtendo" line instead of adding one, so the expected
    // text has only the "Instalando" line for this program, and the [ok] mark lands on it.
    r.TrocaUltimaLinha(QStringLiteral("Instalando arquivo "), QStringLiteral("Orvan Vivo"));
    r.MarcaLinhaConcluida();
    r.AdicionaLinhaRecuada(QStringLiteral("Planilhas de exemplo serão gravadas na pasta "), QStringLiteral("/x"));
    // A warning brings its own "(!)" mark and leaves the error count alone.
    r.AdicionaAviso(QStringLiteral("Não serão gravadas planilhas de exemplo"));
    r.AdicionaLinhaComDestaque(QStringLiteral("Obtendo arquivo "), QStringLiteral("Q.L.M. Vivo"));
    r.MarcaLinhaComErro();
    r.AdicionaLinha(QStringLiteral("Registrando"));
    r.MarcaLinhaComErro();
    EXPECT_EQ(r.Erros(), 2);
    EXPECT_EQ(r.TextoSimples(), QStringLiteral("** ERRO ** Criando pasta para os programas\n"
                                               "[ok] Instalando arquivo Orvan Vivo\n"
                                               "    \u2022 Planilhas de exemplo serão gravadas na pasta /x\n"
                                               "(!) Não serão gravadas planilhas de exemplo\n"
                                               "** ERRO ** Obtendo arquivo Q.L.M. Vivo\n"
                                               "** ERRO ** Registrando"));
}

TEST(AssistenteDeInstalacao, Progresso) {
    TProgressoDaInstalacao p;
    // 582 is the total that the steps are measured against: after 0.1 and 290 the share is about
    // 290.1 / 582 = 0.498, shown as "49,8%" with a decimal comma.
    p.Inicia(582);
    EXPECT_EQ(p.Rotulo(), QStringLiteral("0,0%"));
    EXPECT_FALSE(p.Avanca(0.1)); // less than a pixel of the bar
    EXPECT_TRUE(p.Avanca(290));
    EXPECT_EQ(p.Rotulo(), QStringLiteral("49,8%"));
    // A step far beyond the total must stop at a fraction of exactly 1, so the label can't pass
    // "100,0%".
    p.Avanca(10000);
    EXPECT_DOUBLE_EQ(p.Fracao(), 1.0);
    EXPECT_EQ(p.Rotulo(), QStringLiteral("100,0%"));
}

TEST(AssistenteDeInstalacao, CaixasDosComponentes) {
    struct Caso {
        tEscolhaDoPrograma e;
        tEstadoDoPrograma s;
    };
    // Each row pairs a choice with the state expected from it. Rows one and two differ only in the
    // third choice flag, and only the third state value follows it. In row three the first flag is
    // false, which turns off all three values although the second and third flags are still true.
    const Caso casos[] = {
        {{true, true, true, false}, {true, true, true}},
        {{true, true, false, false}, {true, true, false}},
        {{false, true, true, false}, {false, false, false}},
        {{false, false, false, false}, {false, false, false}},
    };
    for (const Caso& c : casos) {
        const tEstadoDoPrograma s = EstadoDoPrograma(c.e);
        EXPECT_EQ(s.ExtraHabilitado, c.s.ExtraHabilitado);
        EXPECT_EQ(s.AtalhoHabilitado, c.s.AtalhoHabilitado);
        EXPECT_EQ(s.RadiosHabilitados, c.s.RadiosHabilitados);
    }
    // The first argument picks the affirmative or the negative, the second singular or plural; the
    // trailing space belongs to the result, so a caller can append the next word directly.
    EXPECT_EQ(TextoSeraNaoSera(true, false), QStringLiteral("será "));
    EXPECT_EQ(TextoSeraNaoSera(false, true), QStringLiteral("não serão "));
}

TEST(AssistenteDeInstalacao, TextosDoFim) {
    // One error has its own singular sentence without a number; from the plural on, the count is
    // written out. With no errors the result is just two line breaks and the closing text passed
    // in.
    EXPECT_TRUE(MensagemDeConclusao(1, {}).startsWith(QStringLiteral("Ocorreu um erro durante o processo")));
    EXPECT_TRUE(MensagemDeConclusao(3, {}).startsWith(QStringLiteral("Ocorreram 3 erros durante o processo")));
    EXPECT_TRUE(MensagemDeConclusao(3, {}).endsWith(QStringLiteral("É recomendável que seja feita uma nova "
                                                                   "instalação.")));
    EXPECT_EQ(MensagemDeConclusao(0, QStringLiteral("Obrigado.")), QStringLiteral("\r\n\r\nObrigado."));
    EXPECT_EQ(TextoDeErrosDaInstalacao(1), QStringLiteral("Ocorreu um erro durante instalação"));
    EXPECT_EQ(TextoDeErrosDaInstalacao(12), QStringLiteral("Ocorreram 12 erros durante instalação"));
    // Day, month, hour, minute and second carry no leading zeros: 5 March 2025 at 09:07:03 gives
    // "5-3-2025 (9·7·3)". Hyphens and middle dots stand where slashes and colons would be, as a
    // slash would split the path.
    EXPECT_EQ(NomeDoRelatorioExportado(QDateTime(QDate(2025, 3, 5), QTime(9, 7, 3))),
              QStringLiteral("Relatório instalação Orvan Vivo 5-3-2025 (9\u00b77\u00b73).txt"));
    EXPECT_EQ(NomeDoRelatorioExportado(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))),
              QStringLiteral("Relatório instalação Orvan Vivo 31-12-2026 (23\u00b759\u00b759).txt"));
}

TEST(AssistenteDeInstalacao, SetasSoParaBotoesVisiveis) {
    // Buttons are numbered from 1 but the array starts at 0, so sem1[0] = false hides button 1.
    const bool todos[3] = {true, true, true};
    const bool sem1[3] = {false, true, true};
    // With false the highlight moves to a lower number, with true to a higher one. It stays put at
    // either end, and also when the only button on that side is hidden: from 2 backwards gives 1
    // with all visible, but 2 with button 1 hidden.
    EXPECT_EQ(ProximoDestaque(2, false, todos), 1);
    EXPECT_EQ(ProximoDestaque(1, false, todos), 1);
    EXPECT_EQ(ProximoDestaque(3, true, todos), 3);
    EXPECT_EQ(ProximoDestaque(2, false, sem1), 2);
    EXPECT_EQ(ProximoDestaque(2, true, sem1), 3);
}

} // namespace

#include "regression/core/LayoutMelhoresModelos.h"
#include "regression/core/Qv_DetalhesModelos.h"

#include "platform/ini/TIniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TGradeDeDetalhesDaPesquisa grade(bool ajustado) {
    TGradeDeDetalhesDaPesquisa g;
    for (int c = 1; c < ColunasDeDetalhe; ++c) g.Cabecalhos[size_t(c)] = detalhes::Cabecalho(c, ajustado);
    g.Linhas.resize(2);
    g.Linhas[1].Celulas[cdLimiteSuperior] = detalhes::ImpossivelCalcular;
    return g;
}

TEST(LayoutDosMelhoresModelos, SemConfiguracaoOsValoresIniciaisDaJanela) {
    const tLayoutDosMelhoresModelos l = LayoutGuardadoDosMelhoresModelos(grade(true), nullptr);
    ASSERT_EQ(l.Colunas.size(), size_t(ColunasDeDetalhe));
    for (int c = 0; c < ColunasDeDetalhe; ++c) EXPECT_EQ(l.Colunas[size_t(c)], c);
    EXPECT_EQ(l.Larguras[cdNumero], LarguraDoNumeroDosMelhoresModelos);
    EXPECT_EQ(l.Larguras[cdRegressores], LarguraDosRegressoresDosMelhoresModelos);
    EXPECT_EQ(l.Larguras[cdCorrelacao], LarguraPadraoDosMelhoresModelos);
    // An estimate that could not be computed widens its column to show the words.
    EXPECT_EQ(l.Larguras[cdLimiteSuperior], LarguraDeImpossivelCalcular);
    ASSERT_EQ(l.Alturas.size(), 3u);
    EXPECT_EQ(l.Alturas[0], AlturaDoCabecalhoDosMelhoresModelos);
}

TEST(LayoutDosMelhoresModelos, LugaresELargurasGuardados) {
    QTemporaryDir pasta;
    TMemIniFile ini(pasta.filePath(QStringLiteral("Orvan.ini")));
    // Precision first, regressors third; the plain coefficient has no key and keeps a free place.
    ini.WriteInteger(SecaoDosMelhoresModelos, QStringLiteral("CCPC"), 1);
    ini.WriteInteger(SecaoDosMelhoresModelos, QStringLiteral("WCCPC"), 77);
    ini.WriteInteger(SecaoDosMelhoresModelos, QStringLiteral("CCRb"), 3);
    ini.WriteInteger(SecaoDosMelhoresModelos, QStringLiteral("CR2a"), 2);
    for (const bool ajustado : {true, false}) {
        SCOPED_TRACE(ajustado);
        const tLayoutDosMelhoresModelos l = LayoutGuardadoDosMelhoresModelos(grade(ajustado), &ini);
        EXPECT_EQ(l.Colunas[1], cdPrecisao);
        EXPECT_EQ(l.Larguras[1], 77);
        EXPECT_EQ(l.Colunas[3], cdRegressores);
        if (ajustado) {
            EXPECT_EQ(l.Colunas[2], cdR2);
            EXPECT_EQ(l.Colunas[4], cdCorrelacao);
        } else {
            EXPECT_EQ(l.Colunas[2], cdCorrelacao);
            EXPECT_EQ(l.Colunas[4], cdR2);
        }
        std::vector<int> ordenadas = l.Colunas;
        std::sort(ordenadas.begin(), ordenadas.end());
        for (int c = 0; c < ColunasDeDetalhe; ++c) EXPECT_EQ(ordenadas[size_t(c)], c);
    }
}

} // namespace

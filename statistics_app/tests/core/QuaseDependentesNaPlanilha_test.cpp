// The sample of nearly dependent regressors (regression/tests/data/QuaseDependentes.csv) as the window makes it: the
// CSV imported into the sheet, every column made numeric through the variable dialog's definition, preco the
// dependent, and the fits made on the program's own view of the sheet. Checked against R's lm as the probe's road
// is (regression/tests/AjustesDoLm.h).
#include "regression/core/Qv_Significancias.h"
#include "regression/tests/AjustesDoLm.h"
#include "spreadsheet/core/DefinicaoDeVariavel.h"
#include "spreadsheet/core/ImportacaoTexto.h"
#include "spreadsheet/core/TGridOrvanDados.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

QString dados(const char* nome) {
    return QDir::cleanPath(QStringLiteral(ORVAN_DADOS_TESTE "/../../../regression/tests/data/") +
                           QString::fromLatin1(nome));
}

// Made numeric at the decimals the dialog proposes, the columns keep the file's digits (area_pes its 4 decimals) and
// the window refuses every model lm refuses on the file ("4casas"). A user who lowers area_pes to 2 decimals has
// the conversion write every value at 2: area_pes then stands apart from area by its rounding, about 1e-6 of its
// length, which lm does not find aliased; the sheet holds another sample and is fitted as lm fits that one ("2casas").
TEST(QuaseDependentesNaPlanilha, ComoOLmDoRComAsCasasDaPlanilha) {
    for (bool propostas : {false, true}) {
        SCOPED_TRACE(propostas ? "propostas" : "2 casas");
        TGridOrvanDados g;
        tOpcoesImportacao csv;
        csv.Separador = QLatin1Char(';');
        ASSERT_EQ(ImportaTexto(dados("QuaseDependentes.csv"), csv, g).Resultado, riConcluida);
        EXPECT_EQ(CasasDecimaisPropostas(g, 6), 4);
        for (int c = 1; c <= 6; ++c) {
            TRecVariavel v = *g.VariavelDaColuna(c);
            v.Tipo = tvNumerica;
            v.Usada = 1;
            v.Dependente = c == 1;
            v.CasasDecimais = uint8_t(propostas ? CasasDecimaisPropostas(g, c) : 2);
            AplicaDefinicaoDeVariavel(g, c, v, tOpcoesDaDefinicao{});
        }
        ASSERT_EQ(g.VariavelDaColuna(6)->Nome, QStringLiteral("area_pes"));
        TGradeSistemaDaPlanilha grade(g);
        const tRegCriterios criterios = CriteriosIniciais();
        TSistema s(&grade, nullptr, criterios);
        ASSERT_TRUE(s.LeDadosDaPlanilha());
        ASSERT_EQ(s.NumeroDeAmostragens, 45);
        ajustesDoLm::Confere(s,
                             ajustesDoLm::Referencias(dados("QuaseDependentes-lm.csv"),
                                                      propostas ? QStringLiteral("4casas") : QStringLiteral("2casas")));
    }
}

} // namespace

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

// The dialog proposes the decimals of the imported (text) column, 2, and the conversion writes every value with
// the decimals confirmed: with 2, area_pes loses its third and fourth decimals and stands apart from area by
// its rounding, about 1e-6 of its length, which lm does not find aliased. The sheet then holds another sample,
// and it is fitted as lm fits that one ("2casas"); with the file's 4 decimals kept, the window refuses every model
// lm refuses on the file ("4casas").
TEST(QuaseDependentesNaPlanilha, ComoOLmDoRComAsCasasDaPlanilha) {
    for (int casas : {2, 4}) {
        SCOPED_TRACE(casas);
        TGridOrvanDados g;
        tOpcoesImportacao csv;
        csv.Separador = QLatin1Char(';');
        ASSERT_EQ(ImportaTexto(dados("QuaseDependentes.csv"), csv, g).Resultado, riConcluida);
        for (int c = 1; c <= 6; ++c) {
            TRecVariavel v = *g.VariavelDaColuna(c);
            v.Tipo = tvNumerica;
            v.Usada = 1;
            v.Dependente = c == 1;
            v.CasasDecimais = uint8_t(casas);
            AplicaDefinicaoDeVariavel(g, c, v, tOpcoesDaDefinicao{});
        }
        ASSERT_EQ(g.VariavelDaColuna(6)->Nome, QStringLiteral("area_pes"));
        TGradeSistemaDaPlanilha grade(g);
        const tRegCriterios criterios = CriteriosIniciais();
        TSistema s(&grade, nullptr, criterios);
        ASSERT_TRUE(s.LeDadosDaPlanilha());
        ASSERT_EQ(s.NumeroDeAmostragens, 45);
        ajustesDoLm::Confere(
            s, ajustesDoLm::Referencias(dados("QuaseDependentes-lm.csv"),
                                        casas == 2 ? QStringLiteral("2casas") : QStringLiteral("4casas")));
    }
}

} // namespace

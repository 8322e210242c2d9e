#pragma once
// A sample with a numeric, a qualitative and a dichotomic regressor, two rows left out of the calculations
// (one marked not used, one sanitised) whose values lie beyond the others, a dichotomic cell that is neither
// "TRUE" nor "FALSE", and a property under appraisal beyond the sample's range; with the independent
// least-squares fit of the model Ln(Valor) = b0 + b1 Area + b2 Padrao + b3 Esquina.
#include "AmbienteValor.h"
#include "spreadsheet/core/Qv_Variaveis.h"

#include <cmath>

namespace amostra_mista {

// The fourteen rows in use; rows 15 and 16 follow.
inline const std::vector<long double> Area{120, 135, 150, 160, 175, 180, 190, 200, 140, 155, 165, 185, 130, 170};
inline const std::vector<long double> Padrao{1, 1, 2, 2, 2, 3, 3, 1, 2, 1, 2, 3, 1, 2};
// Row 14 holds "talvez": the regression reads it as 0, the micronumerosity check counts it invalid.
inline const std::vector<long double> Esquina{1, 0, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0};
inline const std::vector<long double> Valor{150200, 148700, 198800, 200800, 221900, 265700, 279300,
                                            242800, 171100, 183500, 211100, 276500, 161100, 209000};

} // namespace amostra_mista

class AmostraMista : public AmbienteValor {
protected:
    void MontaAmostra() {
        using namespace amostra_mista;
        QStringList valor, area, padrao, esquina;
        static const char* nomes[] = {"", "Baixo", "Médio", "Alto"};
        for (size_t i = 0; i < Valor.size(); ++i) {
            valor << Texto(Valor[i]);
            area << Texto(Area[i]);
            padrao << QString::fromUtf8(nomes[int(Padrao[i])]);
            esquina << (i == 13      ? QStringLiteral("talvez")
                        : Esquina[i] ? QStringLiteral("TRUE")
                                     : QStringLiteral("FALSE"));
        }
        // Rows 15 (not used) and 16 (sanitised) would stretch every range and every count.
        valor << QStringLiteral("5000000") << QStringLiteral("10");
        area << QStringLiteral("400") << QStringLiteral("90");
        padrao << QStringLiteral("Alto") << QStringLiteral("Baixo");
        esquina << QStringLiteral("FALSE") << QStringLiteral("FALSE");
        Coluna(1, QStringLiteral("Valor"), valor)->CasasDecimais = 6;
        Coluna(2, QStringLiteral("Area"), area);
        TVariavel* q = Coluna(3, QStringLiteral("Padrao"), padrao, tvQualitativa);
        q->Opcoes = {{QStringLiteral("Baixo"), 1},
                     {QStringLiteral("Médio"), 2},
                     {QStringLiteral("Alto"), 3},
                     {QStringLiteral("Luxo"), 4}};
        TVariavel* d = Coluna(4, QStringLiteral("Esquina"), esquina, tvDicotomica);
        d->Opcoes = {{QStringLiteral("Sim"), 1}, {QStringLiteral("Não"), 0}};
        auto naoUsada = std::make_unique<TAmostragem>();
        naoUsada->NaoUsada = 1;
        planilha.AtribuiObjetoLinha(15, std::move(naoUsada));
        auto saneada = std::make_unique<TAmostragem>();
        saneada->Saneada = 1;
        planilha.AtribuiObjetoLinha(16, std::move(saneada));
    }
    void AvaliandoPadrao() {
        Avaliando(QStringLiteral("Area"), QStringLiteral("260"));
        Avaliando(QStringLiteral("Padrao"), QStringLiteral("Médio"));
        Avaliando(QStringLiteral("Esquina"), QStringLiteral("TRUE"));
    }
    bool AjustaModelo() { return Ajusta({{1, 2}, {2, 1}, {3, 1}, {4, 1}}); }
    // The dependent alone leaves no statistics to test (the fit says so), but a model whose estimate is the mean.
    bool AjustaSoDependente() {
        Ajusta({{1, 2}});
        return sistema.NumeroDeVariaveis == 1 && sistema.Modelo.Coeficientes.Tamanho == 1;
    }

    // Ln(Valor) on the three regressors, fitted by QR without the normal equations.
    static AjusteIndependente Referencia() {
        using namespace amostra_mista;
        std::vector<long double> y;
        for (long double v : Valor) y.push_back(std::log(v));
        return AjusteIndependente({Area, Padrao, Esquina}, y);
    }
    // The shift of the statistic in the log scale: 0 median, s²/2 mean, -s² mode.
    static long double Deslocamento(const AjusteIndependente& r, int estatistica) {
        return estatistica == 1 ? r.s2 / 2 : estatistica == 2 ? -r.s2 : 0;
    }
    // Digits of agreement are what counts: a relative error below 1e-9, or an absolute one for a zero.
    static void Confere(long double obtido, long double esperado, const char* nome) {
        const long double e = esperado == 0 ? std::fabs(obtido) : std::fabs(obtido - esperado) / std::fabs(esperado);
        EXPECT_LT(e, 1e-9L) << nome << ": " << double(obtido) << " esperado " << double(esperado);
    }
    static std::map<QString, long double> Mapa(const tItemLaudo& item) {
        tFigurasDoItem f;
        item.Figuras(f);
        std::map<QString, long double> m;
        for (const tFiguraDoItem& x : f) m[x.Nome] = x.Campos.empty() ? NAN : x.Campos[0];
        return m;
    }
    static std::map<QString, QString> Nomes(const tItemLaudo& item) {
        tFigurasDoItem f;
        item.Figuras(f);
        std::map<QString, QString> m;
        for (const tFiguraDoItem& x : f)
            if (x.Campos.empty()) m[x.Nome] = x.Textos.value(0);
        return m;
    }
    void EscreveNoLaudo(tItemLaudo& item) {
        doc.limpa();
        editor = std::make_unique<TEditorLaudo>(&doc);
        IniciaLaudo();
        estado.NumeroDeErros = 0;
        EscreveItem(item, 1, 0);
    }
};

#pragma once
// The sample grid's data object as the regression system sees it: the working state makes the system and the
// search on it (tEstadoDoOrvan::CriaSistemaEPesquisa) when the main window starts and whenever a spreadsheet is
// created or opened.
#include "regression/core/GradeSistema.h"

class TGridOrvanDados;

// The sample grid seen by the regression system.
class TGradeSistemaDaPlanilha : public TGradeSistema {
public:
    explicit TGradeSistemaDaPlanilha(TGridOrvanDados& Grade) : grade_(Grade) {}
    TGridOrvanDados& Dados() const { return grade_; }
    int UltimaLinhaUsada() const override;
    int UltimaColunaUsada() const override;
    QString TextoDaCelula(int coluna, int linha) const override;
    long double ValorDaCelula(int coluna, int linha) const override;
    long double ValorDoTexto(const QString& texto, int coluna) const override;
    bool TemVariavel(int coluna) const override;
    QString NomeDaVariavel(int coluna) const override;
    bool VariavelUsada(int coluna) const override;
    bool VariavelDependente(int coluna) const override;
    bool FatorDeHomogeneizacao(int coluna) const override;
    int TipoDaVariavel(int coluna) const override;
    QString EquacaoDaVariavel(int coluna) const override;
    int CasasDecimaisDaVariavel(int coluna) const override;
    void MarcaVariavelNaoUsada(int coluna) override;
    int CelulasVazias(int coluna) const override;
    void DefineCelulasVazias(int coluna, int valor) override;
    int CelulasInvalidas(int coluna) const override;
    void DefineCelulasInvalidas(int coluna, int valor) override;
    int ColunaDaVariavelDependente() const override;
    bool TemEstadoDaLinha(int linha) const override;
    bool LinhaNaoUsada(int linha) const override;
    bool LinhaSaneada(int linha) const override;
    void DesativaAmostragem(int linha) override;
    void MarcaAmostragemSaneada(int linha) override;
    void LimpaSaneamentoDaLinha(int linha) override;

protected:
    TGridOrvanDados& grade_;
};

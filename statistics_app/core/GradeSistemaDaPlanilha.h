#pragma once
// The regression system and the model search of the open spreadsheet, bound to the sample grid's data
// object. The main window makes them when it starts and whenever a spreadsheet is created or opened; every
// other part reads them through the two references below.
#include "regression/core/GradeSistema.h"

#include <memory>

struct tAvaliando;
struct tContextoDosItens;

class TGridOrvanDados;
class TPesquisa;
class TSistema;
class tObjModalidadeEstatistica;

// The sample grid seen by the regression system.
class TGradeSistemaDaPlanilha : public TGradeSistema {
public:
    explicit TGradeSistemaDaPlanilha(TGridOrvanDados& Grade) : grade_(Grade) {}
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

// Frees the previous pair and makes a new one on the grid; Grade is owned by the pair from now on. The new
// search starts empty. Modalidade: the program's mode object, which both read and the search switches.
// ComUsuario: the system asks its questions through the program's services. The system reads the characteristics
// of Avaliando, which must outlive the pair. The pair is made in the working state of Itens (the report items'
// context).
void CriaSistemaEPesquisa(tContextoDosItens& Itens, TGridOrvanDados& Dados, std::unique_ptr<TGradeSistema> Grade,
                          tObjModalidadeEstatistica* Modalidade, bool ComUsuario, const tAvaliando& Avaliando);
void LiberaSistemaEPesquisa(tContextoDosItens& Itens);

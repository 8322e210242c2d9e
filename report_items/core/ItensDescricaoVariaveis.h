#pragma once
// The variables of the sheet in the report: which one is the dependent (or the value to appraise), which take
// part in the model or in the homogenisation and which do not, each with its kind, options or equation, its
// description and, in the inferential mode, whether it behaves in the model as the user expected.
#include "report_items/core/Qv_ItensLaudo.h"

#include <vector>

class TVariavel;
struct tStatusVar;

class TIL_DescricaoVariaveis : public tItemTexto {
public:
    TIL_DescricaoVariaveis(tContextoDosItens& Contexto, const QString& Titulo, int32_t Tipo, uint8_t Categoria,
                           uint8_t Modos);
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    void Figuras(tFigurasDoItem& Lista) const override { Lista = figuras_; }
    // The description of one variable by its kind, in the comment format.
    void DescreveTipoDaVariavel(const TVariavel* Variavel, int Coluna);

    bool NomesNaEquacao = true;    // MVNDE
    bool NomesNasListas = true;    // MVNDV
    bool IncluiNaoUsadas = true;   // MVNU
    bool DescreveAvaliar = true;   // MDVA
    bool DescreveVariaveis = true; // MDVV
    bool NaoUsadasAntes = false;   // MDMVD
    bool Comportamentos = true;    // MDMTV

protected:
    const TVariavel* Variavel(int Coluna) const;
    void Nome(const QString& Texto);
    tFigurasDoItem figuras_;
};

class TIL_DescricaoVariaveisD : public TIL_DescricaoVariaveis {
public:
    explicit TIL_DescricaoVariaveisD(tContextoDosItens& Contexto);
    void EscreveConteudo(int Argumento) override;

private:
    void escreveEntrada(const tStatusVar& Status);
    void escreveEmUso();
    void escreveNaoUsadas();
};

class TIL_DescricaoVariaveisI : public TIL_DescricaoVariaveis {
public:
    explicit TIL_DescricaoVariaveisI(tContextoDosItens& Contexto);
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;

    // Per model position (1 the dependent): 0 not determined, 1 proportional, 2 inverse.
    std::vector<uint8_t> Comportamento;

private:
    void escreveEntrada(const tStatusVar& Status, bool ComComportamento);
    void escreveLista(bool Independentes, int Quantos);
};

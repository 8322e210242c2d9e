#pragma once
// Table items over the fitted model's sample: the residual classes and the share of normalised residuals
// within one, 1,64 and 1,96 deviations, the per-element tables (residuals), the estimated against the observed
// values, the sums of the normal equations and the property under appraisal against the sample's limits.
#include "report_items/core/ItemTabelaCalculada.h"

#include <vector>

class TIL_IntervalosClasse : public tItemTabelaCalculada {
public:
    explicit TIL_IntervalosClasse(tContextoDosItens& Contexto);
    void DefineOpcoesPadrao() override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;
    int32_t AlturaLinha(int Linha) override;
    void FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;

    bool ColunasIguais = true; // TACML
};

class TIL_DistrResiduos : public tItemTabelaCalculada {
public:
    explicit TIL_DistrResiduos(tContextoDosItens& Contexto);
    void EscreveConteudo(int Argumento) override;
    int32_t AlturaLinha(int Linha) override;
    void FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;
    // Percent of the elements whose normalised residual lies in [-x, x].
    long double PercentualNoIntervalo(long double x) const;
};

// The base of the tables of one row per sample element in use.
class tItemTabelaElementosAmostra : public tItemTabelaCalculada {
public:
    tItemTabelaElementosAmostra(tContextoDosItens& Contexto, const QString& Titulo, int32_t Tipo, uint8_t Categoria,
                                uint8_t Modos);
    int32_t AlturaLinha(int Linha) override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;

    bool AnaliseIncluida = true; // TAIAN
    bool ColunasIguais = true;   // TACML
};

class TIL_TabResiduos : public tItemTabelaElementosAmostra {
public:
    explicit TIL_TabResiduos(tContextoDosItens& Contexto);
    void DefineOpcoesPadrao() override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;
    void FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;

    bool Normalizado = true;  // TRMRN
    bool Studentizado = true; // TRMRS
    bool Quadratico = true;   // TRMRQ

private:
    void ajustaColuna(int32_t Largura, int Coluna);
    long double valor(int Coluna, int Linha) const;
    int32_t minima_ = 0, maior_ = 0;
};

class TIl_TabValorEstimado : public tItemTabelaCalculada {
public:
    explicit TIl_TabValorEstimado(tContextoDosItens& Contexto);
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;
    int32_t AlturaLinha(int Linha) override;
    void FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;

private:
    long double variacao(long double y, long double e) const { return y > 0 ? (e - y) * 100 / y : 0; }
    QString formaDependente(long double v) const;
};

class TIL_Somatorios : public tItemTabelaCalculada {
public:
    explicit TIL_Somatorios(tContextoDosItens& Contexto);
    void DefineOpcoesPadrao() override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;
    int32_t AlturaLinha(int Linha) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;

    bool ColunasIguais = true; // TACML
    // Column numbers of each table the sums are split into, each beginning with the names' column.
    std::vector<std::vector<int>> Blocos;

private:
    long double soma(int Coluna, int Linha) const;
};

class TIL_Avaliando_x_Amostra : public tItemTabelaCalculada {
public:
    explicit TIL_Avaliando_x_Amostra(tContextoDosItens& Contexto);
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;
    int32_t AlturaLinha(int Linha) override;
    void FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;

    bool VerificaLimites = true; // IVLO
    int ForaDosLimites = 0;

private:
    struct Limites {
        int coluna = 0;
        long double minimo = 0, maximo = 0, valor = 0;
        bool acima = false, abaixo = false;
    };
    Limites limites(int Linha) const;
    void escreveComentario();
};

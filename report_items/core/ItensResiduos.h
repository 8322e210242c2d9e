#pragma once
// Text items that state the fitted model's figures in aligned lines and read them: the correlation with its
// class and t test, the statistics of the residuals (in the descriptive mode, of the values), the runs and
// signs tests and the Durbin-Watson test. Each keeps the figures of its last write.
#include "report_items/core/Qv_ItensLaudo.h"
#include "report_items/core/estatisticas/EstatisticasSequencias.h"

// Class of a correlation by |r|, upper bounds exclusive ("Correlação fraca ", ...).
QString ClasseDaCorrelacao(long double r);
// Class of a sample by its coefficient of variation in percent ("ótima. ", ...); 1e308 (no mean) is "razoável. ".
QString ClasseDoCoeficienteDeVariacao(long double cv);
// Reading of the Durbin-Watson statistic: 1 positive autocorrelation, -1 negative, 0 none, 2 inconclusive.
int ConclusaoDurbinWatson(long double DW, long double DL, long double DU);

// What the text items of this unit share: the figures kept for checks and the figure that fails.
class tItemTextoCalculado : public tItemTexto {
public:
    using tItemTexto::tItemTexto;
    void Figuras(tFigurasDoItem& Lista) const override { Lista = figuras_; }

protected:
    // Forma(v) for a finite v or the infinity mark (1e308); «valor inválido» with one error recorded otherwise.
    QString Texto(long double v, const std::function<QString(long double)>& Forma);
    QString NoRelatorio(long double v);
    void Anota(const QString& Nome, long double v) { figuras_.push_back({Nome, {v}}); }
    // A dotted label line: the label completed with dots to Largura, a tab, then what follows.
    void Rotulo(const QString& Rotulo, int Largura);
    tFigurasDoItem figuras_;
};

class TIL_Correlacao : public tItemTextoCalculado {
public:
    explicit TIL_Correlacao(tContextoDosItens& Contexto);
    void EscreveConteudo(int Argumento) override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;

    bool Determinacao = true; // MICD
    bool EstatisticaT = true; // MIET
    bool Classe = true;       // MICC

private:
    void escreveComentarios(long double R2a);
};

class TIL_EstatResiduos : public tItemTextoCalculado {
public:
    explicit TIL_EstatResiduos(tContextoDosItens& Contexto);
    void EscreveConteudo(int Argumento) override;
};

class TIL_TesteSequencias : public tItemTextoCalculado {
public:
    explicit TIL_TesteSequencias(tContextoDosItens& Contexto);
    uint8_t SituacaoNaNorma() override;
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;

    bool Sequencias = true;        // TSSS
    bool Sinais = true;            // TSSN
    bool ExplicaSequencias = true; // TSOS
    bool ExplicaSinais = true;     // TSON
    // The signs of the last layout, which the write tests.
    tSinaisDosResiduos SinaisContados;

private:
    void linha(const QString& Rotulo, int Largura, const QString& Valor, bool SoTab = false);
    void escreveSequencias(const tTesteSequencias& Teste, long double alfa, const QString& Palavra);
    void escreveSinais(const tTesteSequencias& Teste, long double alfa, const QString& Palavra);
};

class TIL_AutoCorrelacao : public tItemTextoCalculado {
public:
    explicit TIL_AutoCorrelacao(tContextoDosItens& Contexto);
    uint8_t SituacaoNaNorma() override;
    void EscreveConteudo(int Argumento) override;

private:
    void escreveComentarios();
};

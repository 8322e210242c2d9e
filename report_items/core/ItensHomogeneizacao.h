#pragma once
// The descriptive mode's items on the homogenisation of the value to appraise: the extremes of each
// homogenisation factor and of the product of the factors of each sample element against the criteria
// table's admissible intervals, and the text of how the value to appraise is computed from the variables.
#include "report_items/core/EstimativasDoAvaliando.h"

#include <vector>

// One homogenisation factor of the sample.
struct tVariaveisFatores {
    QString Nome;
    int32_t Coluna = 0;
    bool Usado = false;
    long double MaiorValor = -1e308L;
    long double MenorValor = 1e308L;
    int32_t AbaixoDoLimite = 0;
    int32_t AcimaDoLimite = 0;
};

// One data row of the sample grid: its state and the product of its used factors.
struct tElementoFatores {
    bool EmUso = false;
    bool Saneado = false;
    bool NaoUsado = false;
    // The product of no factor is 1: an element counts against the set interval by what was multiplied in.
    long double Produto = 1;
};

class TIL_ExtrapolacaoFatores : public tItemTabelaNoTexto {
public:
    explicit TIL_ExtrapolacaoFatores(tContextoDosItens& Contexto);
    uint8_t SituacaoNaNorma() override;
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    int32_t AlturaLinha(int Linha) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;
    void FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato) override;
    void Figuras(tFigurasDoItem& Lista) const override;

    // The row filter of the per-element table: the header and the elements in use.
    bool ElementoEmUso(int Linha) const;

    bool DescricaoDoTeste = true;     // ECEF
    bool Individuais = true;          // EFI
    bool IndividuaisNaoUsados = true; // EFIN
    bool Conjunto = true;             // EFG
    bool ConjuntoNaoUsados = true;    // EFGN
    bool ApenasExtremos = true;       // EFGL
    bool TodosOsElementos = false;    // EFGA
    bool ElementosNaoUsados = false;  // EFGU
    bool ComentaIndividuais = true;   // EFOI
    bool ComentaConjunto = true;      // EFOG
    bool ComentaFatores = true;       // EFOF
    bool ComentaElementos = true;     // EFOA

    // Working state of the last layout.
    uint8_t Tabela = 0; // 0 per element, 2 individual factors, 3 set extremes
    int32_t NumeroDeFatores = 0;
    int32_t NumeroDeFatoresUsados = 0;
    std::vector<tVariaveisFatores> Fatores;
    std::vector<tElementoFatores> Elementos; // data row r at index r - 1
    long double MenorProduto = 1e308L;
    long double MaiorProduto = -1e308L;
    int32_t AbaixoDoConjunto = 0;
    int32_t AcimaDoConjunto = 0;
    // Elements in use whose product entered the set extremes; without any the set tables show no figure.
    int32_t ElementosNoConjunto = 0;

private:
    void escreveTabelaElementos();
    void escreveTabelaConjunto();
    void escreveTabelaIndividuais();
    void escreveBlocoConjunto();
    void escreveBlocoIndividuais();
    void escreveLimitesIndividuais();
    void escreveLimitesConjunto();
    void escreveLimites(bool ComParagrafo, bool Normatizado, const QString& Quais, long double Minimo,
                        long double Maximo);
    void comentaConjunto();
    void comentaIndividuais();
    void escreveComentarioDosFatores();
    void escreveComentarioDosElementos();
    QString textoFatoresNaoUsados() const;
    QString textoElementosNaoUsados() const;
    QString noRelatorio(long double Valor);
    void escreveLimite(const QString& Rotulo, long double Valor);
    void textoElementos(int Coluna, int Linha, QString& Texto);
    void textoConjunto(int Coluna, int Linha, QString& Texto);
    void textoIndividuais(int Coluna, int Linha, QString& Texto);
    int32_t largura(const QString& Texto, const tRegistroFonte& Formato) const {
        return LarguraTextoTwips(Texto, Formato);
    }
};

class TIL_EquacaoHomog : public tItemTexto {
public:
    explicit TIL_EquacaoHomog(tContextoDosItens& Contexto);
    void DefineOpcoesPadrao() override;
    void EscreveConteudo(int Argumento) override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    void Figuras(tFigurasDoItem& Lista) const override;

    void EscreveDescricaoVariavel(const QString& Descricao);
    void EscreveItemVariavel(int Coluna, bool Destaque, bool MostraDescricao, bool MarcaFator);

    bool DestacaAvaliar = true;        // EHVAD
    bool DestacaAvaliarEquacao = true; // EHVDE
    bool DestacaAvaliarTexto = true;   // EHVDL
    bool DestacaOutras = true;         // EHOOD
    bool DestacaOutrasEquacao = true;  // EHOVE
    bool DestacaOutrasTexto = true;    // EHOVL
    bool DescreveAvaliar = true;       // EHDVA
    bool DescreveOutras = true;        // EHDVF
    bool ListaNaoUsadas = true;        // EHVNH
    bool DescreveNaoUsadas = true;     // EHVNE

    // Variables left out of the computation of the value to appraise in the last write.
    int32_t Excluidas = 0;

private:
    int32_t recuoMarcador_ = 0;
};

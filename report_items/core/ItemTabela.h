#pragma once
// The base of the table items: column widths, five cell formats chosen by a cell's place in the table, the
// table's horizontal placement, and the writers that turn a kind's cells into a table at the item's TB
// bookmark, with the formula markup inside cells.
#include "report_items/core/Qv_ItensLaudo.h"

#include <functional>
#include <vector>

// What one cell is written with.
struct tFormatoCelula {
    uint8_t Classe = 2;              // 0 first column, 1 header or marked row, 2 last column or body: its alignment
    uint8_t AlinhamentoVertical = 1; // 1 centre, 2 bottom, other top
    int32_t Largura = 0;             // twips
    int32_t Altura = 0;              // twips
    int32_t Espacamento[3] = {};
    QString Fonte;
    int32_t Tamanho = 10;
    TCor Cor = 0;
    int32_t Estilo = 0;
    TCor CorDeFundo = SemCorDeFundo;
};

// The font, size, colours and style of one cell format.
struct tAtributosCelula {
    QString Fonte;
    int32_t Tamanho = 10;
    TCor Cor = 0;
    TCor CorDeFundo = SemCorDeFundo;
    int32_t Estilo = 0;
};

// One run of a cell's text after its markup is read.
struct tTrechoCelula {
    QString Texto;
    bool Simbolo = false; // in the Symbol font
    int MaisPontos = 0;   // points above the cell's size
    bool Sobrescrito = false;
};
// A cell's text as runs. ComparaAparado: the infinity mark counts also with blanks around it (the writer of
// whole tables); SobrescritoSoEntreMarcas: superscript only between "¯¨" and "¬" (the writer of visible
// rows). Centralizar tells that the cell is to be centred (the infinity sign alone).
struct tCelulaMarcada {
    QList<tTrechoCelula> Trechos;
    bool Centralizar = false;
};
tCelulaMarcada MarcacaoDeCelula(const QString& Texto, bool Simbolo, bool ComparaAparado, bool SobrescritoSoEntreMarcas);

// Cell flags of the table writer: every cell 21; the bottom row adds the table's bottom border, the last
// column its right border.
enum : int {
    BordaCelula = 21,
    BordaInferior = 8,
    BordaDireita = 32,
};

class tItemTabela : public tItemLaudo {
public:
    tItemTabela(tContextoDosItens& Contexto, const QString& Titulo, int32_t Tipo, uint8_t Categoria, uint8_t Modos);

    // --- slots after those of the base
    virtual int32_t LarguraColuna(int Coluna);
    virtual int32_t AlturaLinha(int Linha);
    virtual void TextoCelula(int Coluna, int Linha, QString& Texto);
    virtual void FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato);
    virtual bool LinhaVisivel(int Linha);
    virtual bool ColunaVisivel(int Coluna);
    virtual TCor CorCelula(const tFormatoCelula& Formato, TCor Cor);

    // --- overrides
    void CriaMarcadores() override;
    void DefineFormatosPadrao() override;
    void Escreve() override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;

    using FiltroDeLinha = std::function<bool(int Linha)>;
    void EscreveTabela(const QString& Nome, const std::vector<int>* Mapa, const FiltroDeLinha& Filtro, int Ultima,
                       int Primeira, int Colunas);
    // Colunas ends at its first -1.
    void EscreveTabelaVisivel(const QString& Nome, const std::vector<int>& Colunas, int Ultima, int Primeira);
    void AjustaLargurasColunas(std::vector<int32_t>& Larguras, const std::vector<int>* Mapa, int Quantidade);

    void FormatoCabecalho(tAtributosCelula& A) const;
    void FormatoLinhaMarcada(tAtributosCelula& A) const;
    void FormatoColunaInicial(tAtributosCelula& A) const;
    void FormatoColunaFinal(tAtributosCelula& A) const;
    void FormatoCorpo(tAtributosCelula& A) const;

    // --- fields
    int32_t LinhaMarcada = 0;
    int32_t UltimaColuna = 0;
    int32_t Espacamento[3] = {71, 50, 50};
    std::vector<int> MapaColunas;
    std::vector<int32_t> LargurasColunas;
    bool UsaFormatoCabecalho = true;
    bool UsaFormatoLinhaMarcada = true;
    bool UsaFormatoColunaInicial = true;
    bool UsaFormatoColunaFinal = true;
    bool QuintaOpcao = true;
    tRegistroFonte FormatoCelulaCabecalho{};
    tRegistroFonte FormatoCelulaMarcada{};
    tRegistroFonte FormatoCelulaInicial{};
    tRegistroFonte FormatoCelulaFinal{};
    tRegistroFonte FormatoCelulaCorpo{};
    uint8_t AlinhamentoTabela = 2; // 0 left, 1 right, 2 centre

private:
    struct LinhaEscrita {
        int Linha;
        std::vector<int> Colunas;
    };
    void escreveLinhas(const std::vector<LinhaEscrita>& Linhas, int LinhaDaBorda, bool MarcaColunaFinal,
                       bool ComparaAparado, bool SobrescritoSoEntreMarcas, bool Ajusta);
};

// Items of text kinds are the base with nothing added; items of table kinds stand on tItemTabela.

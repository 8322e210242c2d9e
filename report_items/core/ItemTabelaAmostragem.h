#pragma once
// The sample spreadsheet copied into the report: every element and variable as one or more tables (as many as
// the page width needs), then sentences naming the dependent variable (or the value to appraise), what was not
// used in the calculations and why, and the criterion of the automatic sanitation.
#include "report_items/core/ItemTabela.h"

#include <vector>

class TGridOrvanDados;
class TSistema;
struct tStatusVar;

class TIL_TabelaAmostragem : public tItemTabela {
public:
    explicit TIL_TabelaAmostragem(tContextoDosItens& Contexto);

    // --- slots
    void CalculaLayout() override;
    void DefineFormatosPadrao() override;
    void DefineOpcoesPadrao() override;
    // True when the tables in the report no longer match the column blocks the sheet gives now.
    bool EstaDesatualizado() override;
    void EscreveConteudo(int Argumento) override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    int32_t LarguraColuna(int Coluna) override;
    int32_t AlturaLinha(int Linha) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;
    void FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato) override;
    bool LinhaVisivel(int Linha) override;
    bool ColunaVisivel(int Coluna) override;

    // --- what the item dialog asks to enable its options
    bool PodeMostrarEquacao() const;
    int ContaAmostragensDesativadas() const;
    int ContaAmostragensSaneadas() const;

    // --- parts of the writing
    void DivideColunasEmBlocos();
    void EscreveTabelas();
    void EscreveDescricaoInferencial();
    void EscreveDescricaoDescritiva();
    void EscreveCriterioDeSaneamento();
    void EscreveComentarios();

    // --- options, each kept per statistical mode under its key
    int32_t EstiloDasCelulas = 2;         // TTAQC: 1 the grid's look, 2 the item's formats, 3 white and black
    bool IncluiColunaIndice = true;       // TTACI
    bool IncluiVariaveisNaoUsadas = true; // TTAVN
    bool IncluiDesativadas = true;        // RFIANU
    bool IncluiSaneadas = true;           // TTAAS
    bool DestacaNomesNaEquacao = true;    // TTADV
    bool EscreveCriterio = true;          // TTACS
    bool ListaVariaveisNaoUsadas = true;  // TTVNU
    bool ListaDesativadas = true;         // TTANU
    bool ListaSaneadas = true;            // TTANS
    bool ColoreDependente = true;         // TTACD
    bool ColoreNaoUsadas = true;          // TTACN
    bool ColoreDesativadas = true;        // TTAAD
    bool ColoreSaneadas = true;           // TTACAS
    bool EscreveEquacaoDependente = true; // TTADE
    bool FraseVariaveisNaoUsadas = true;  // TTAINU
    bool FraseDesativadas = true;         // TTAIAD
    bool FraseSaneadas = true;            // TTAIAS
    tRegistroFonte FormatoDependente{};   // TGFDN, TGFDC, TGFDS, TGFDZ, TGFDB, TGFDA
    tRegistroFonte FormatoNaoUsada{};     // TGFNN, TGFNC, TGFSN, TGFNZ, TGFNB, TGFNA

    // The most columns one table takes, the index column included.
    static constexpr int MaximoDeColunasPorBloco = 51;

    // --- working state of the layout, valid while the item writes
    int NumeroDeLinhas = 0;  // the grid's last used row
    int NumeroDeColunas = 0; // the grid's last used column
    int Desativadas = 0;     // rows marked not to be used
    int Saneadas = 0;        // rows marked sanitised
    int NaoUsadas = 0;       // variables neither used nor referenced by a used equation
    // One list of grid columns per table.
    std::vector<std::vector<int>> Blocos;

private:
    TGridOrvanDados* planilha() const;
    TSistema* sistema() const;
    bool modoI() const { return Modo == ModalidadeInferencial; }
    int colunaDependente() const;
    // The status the regression system keeps of a column's variable (nullptr when it keeps none).
    const tStatusVar* status(int Coluna) const;
    // The variable is neither used nor named by the equation of a used one.
    bool variavelNaoUsada(int Coluna) const;
    // The column counts as used for its header marks and colours.
    bool colunaUsada(int Coluna) const;
    int estadoDaLinha(int Linha) const;
    bool modeloCalculado() const;
    int estiloDasCelulas() const;
    QString nomeDaColuna(int Coluna) const;
    QString nomeDoElemento(int Linha) const;
    void preparaEstado();
    void esqueceEstado();
    void escreveDestaque(const QString& Texto, TCor Fundo);
    void escreveFraseDeNaoUsadas(const QString& Uma, const QString& Varias);
    void escreveFraseDeDesativadas();
    void escreveFraseDeSaneadas(bool TodosQuandoNenhum);
    void escreveListaDeElementos(bool DeSaneadas);
    void escreveListaDeVariaveis(bool Futuro);
    QString valorCalculado(long double Valor, const std::function<QString(long double)>& Forma);

    // Row states and column flags worked out once per write, so that the cells of a long table do not ask the
    // grid and the system again.
    std::vector<uint8_t> estados_;
    std::vector<uint8_t> usadas_;    // colunaUsada
    std::vector<uint8_t> naoUsadas_; // variavelNaoUsada
    // Per column, the width its widest number needs in its cell's format, with the cell's margins (0 for a column
    // of texts): a column is never narrower, so that a figure written in a larger font is not broken over two lines.
    std::vector<int32_t> largurasDosNumeros_;
    void medeNumeros();
    bool preparado_ = false;
};

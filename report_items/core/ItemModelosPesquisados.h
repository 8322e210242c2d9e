#pragma once
// The best-model search in the report: its kind, criterion and acceptance filters, the statistics table as
// the best-models window shows it (split into blocks that repeat the number column when the page is too
// narrow) and the equations of the listed models.
#include "regression/core/LayoutMelhoresModelos.h"
#include "report_items/core/EstimativasDoAvaliando.h"

#include <array>
#include <vector>

class TPesquisa;
class TGradeDeDetalhesDaPesquisa;

class TIL_ModelosPesquisados : public tItemTabelaNoTexto {
public:
    explicit TIL_ModelosPesquisados(tContextoDosItens& Contexto);
    void DefineOpcoesPadrao() override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;
    int32_t LarguraColuna(int Coluna) override;
    int32_t AlturaLinha(int Linha) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;
    void FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato) override;
    void Figuras(tFigurasDoItem& Lista) const override;

    // Whether the table column at that place is printed: the option of its header.
    bool ColunaMostrada(int Coluna) const;
    void EscreveVariaveisUsadas();
    void EscreveTabelas();

    // Markers of the model list, by MarcadorDaLista.
    static const std::array<const char*, 7> MarcadoresDeFechamento;
    static const std::array<const char*, 7> MarcadoresDeAbertura;
    // The label of model p in the list (number, markers and the tab).
    QString RotuloDoModelo(const QString& Numero) const;

    int32_t Numeracao = 3;                 // MMNM: 0 number, 1 number and marker, 2 or more between markers
    bool TabelaAntes = true;               // MMTA
    int32_t MarcadorDaLista = 4;           // MIMMM
    bool NumeracaoSequencial = true;       // MMNS
    bool DestacaVariaveis = true;          // CBDV
    bool DestacaCoeficientes = true;       // CBDC
    bool DestacaFuncoes = false;           // MMDFT
    bool CoeficientesSimbolicos = false;   // RBCS
    bool VariaveisSimbolicas = false;      // MMVS
    bool DependenteNaoTransformada = true; // MMVDT
    // MMCGP, MMCGC, MMCGN, MMCGA, MMCGR, MMCGF, MMCGT, MMCGB, MMCGO, MMCGV, MMCGM, MMCGX.
    std::array<bool, 12> ColunasMostradas{true, true, true, true, true, true, true, true, true, true, true, true};

    // Working state of the last layout.
    int32_t NumeroDeLinhas = 0; // the table's last row
    int32_t NumeroDeColunas = 0;
    std::vector<std::vector<int>> Blocos; // places of each block, 51 entries, -1 for empty ones

private:
    TGradeDeDetalhesDaPesquisa* grade() const;
    int colunaDeDetalhe(int Coluna) const;
    void escreveComentarios();
    tLayoutDosMelhoresModelos layout_;
    TPesquisa* pesquisa_ = nullptr;
    int modelosEscritos_ = 0;
    int blocosEscritos_ = 0;
};

#pragma once
// Which parts of the open project have unsaved changes: one byte of bits that every command reports through
// the main window, read back by the caption, the status panels, the save questions and the tab hints.
#include <QString>
#include <cstdint>

enum : uint8_t {
    alDadosDaPlanilha = 1,
    alAvaliando = 2,
    alCabecalho = 4,
    alRodape = 8,
    alResumoTecnico = 16,
    alPesquisa = 32, // counted only in the inferential mode
    alLaudos = 64,
};

// What a reported change does to the rest of the window, besides the new change state.
struct tEfeitosDaAlteracao {
    bool Registrada = false;           // the state was updated (caption and panels to refresh)
    bool LaudosDesatualizados = false; // every report tab is out of date
    bool PesquisaAnulada = false;      // the search results are void and the sheet counts as modified
};

class TEstadoDeAlteracao {
public:
    uint8_t Estado() const { return estado_; }
    void Define(uint8_t Bits) { estado_ = Bits; }
    // Changes reported while a file is read are ignored, so opening a file never marks it changed.
    bool Lendo = false;
    // The bits are added; in the descriptive mode (1) the search bit is dropped first, since no search is
    // kept there.
    tEfeitosDaAlteracao Registra(uint8_t Bits, uint8_t Modalidade);

private:
    uint8_t estado_ = 0;
};

// The bits that count in the mode: the search bit only in the inferential mode.
uint8_t AlteracoesDaModalidade(uint8_t Estado, uint8_t Modalidade);
// Counts the changed parts that have a line and appends one line per part ("\r\n  • Dados da planilha" ...).
// The header and footer bits have no line.
void ListaAlteracoes(uint8_t Estado, uint8_t Modalidade, int& Contagem, QString& Texto);
// The phrase of the sheet tab's hint: the changed parts joined with ", " and " e "; the reports' phrase
// depends on how many tabs the tab set holds (the sheet's own included).
QString FraseDeAlteracoes(uint8_t Estado, uint8_t Modalidade, int NumeroDeAbas);
// The whole hint of the sheet tab.
QString DicaDaAbaDaPlanilha(uint8_t Estado, uint8_t Modalidade, int NumeroDeAbas);
// The hint of a report tab.
QString DicaDaAbaDeLaudo(const QString& NomeDoLaudo, bool Atualizado, bool Bloqueado);

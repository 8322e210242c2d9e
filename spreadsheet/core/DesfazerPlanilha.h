#pragma once
// The undo and redo records of the sample sheet: what each kind of change keeps of the sheet and how it puts
// it back. The sheet's recording hooks make them; Desfaz and Refaz run them.
#include "base/core/TEditGridDados.h"
#include "spreadsheet/core/Qv_Variaveis.h"

#include <memory>
#include <vector>

class TGridOrvanDados;

// Copies of parts of the sheet held by a record: a block of texts, the variables of some columns, the state
// objects of some rows, and the columns' widths and rows' heights.
struct tFotoPlanilha {
    int C1 = -1, C2 = -1, R1 = -1, R2 = -1;
    std::vector<QString> Textos;
    int VC1 = -1, VC2 = -1;
    std::vector<std::unique_ptr<TVariavel>> Variaveis;
    std::vector<uint8_t> Alinhamentos;
    int AR1 = -1, AR2 = -1;
    std::vector<std::unique_ptr<TAmostragem>> Amostragens;
    std::vector<int> Medidas; // widths or heights

    void GuardaTextos(TGridOrvanDados& g, int c1, int c2, int r1, int r2);
    void RestauraTextos(TGridOrvanDados& g) const;
    void GuardaVariaveis(TGridOrvanDados& g, int c1, int c2);
    void RestauraVariaveis(TGridOrvanDados& g) const;
    void GuardaAmostragens(TGridOrvanDados& g, int r1, int r2);
    void RestauraAmostragens(TGridOrvanDados& g) const;
    void Libera();
};

// A variable put back into a column: a copy of the held one (editor and alignment set) or, without one, the
// column's variable freed.
void RestauraVariavel(TGridOrvanDados& g, int col, const TVariavel* copia);
void RestauraAmostragem(TGridOrvanDados& g, int row, const TAmostragem* copia);

// Every record of the sheet: its parameters (a column, a row, a first and last, a from and to) and its copies.
class tRegistroPlanilha : public tObjectUndo {
public:
    tRegistroPlanilha(const QString& Descricao, int32_t Tipo, int a, int b)
        : tObjectUndo(Descricao, Tipo), A(a), B(b) {}
    void LiberaEstado() override;
    int A, B;
    int ColCountGuardado = 0, RowCountGuardado = 0;
    TGridRect Area;
    tFotoPlanilha Foto;
    std::vector<tFotoPlanilha> Fotos; // per column or row of the multiple deletions
    std::vector<uint8_t> Estados;
    std::unique_ptr<TDataFormat> Formato;
};

#define ORVAN_REGISTRO(Nome)                                                                                           \
    class Nome : public tRegistroPlanilha {                                                                            \
    public:                                                                                                            \
        using tRegistroPlanilha::tRegistroPlanilha;                                                                    \
        void GuardaEstado(TEditGridDados& Grade) override;                                                             \
        void RestauraEstado(TEditGridDados& Grade) override;                                                           \
    };
ORVAN_REGISTRO(tObjectUndoCelula)
ORVAN_REGISTRO(tObjectUndoCelulas)
ORVAN_REGISTRO(tObjectUndoAmostragem)
ORVAN_REGISTRO(tObjectUndoAmostragens)
ORVAN_REGISTRO(tObjectUndoVariavel)
ORVAN_REGISTRO(tObjectUndoCelulasComCreateLinhasColunas)
ORVAN_REGISTRO(tObjectUndoColuna)
ORVAN_REGISTRO(tObjectUndoLinha)
ORVAN_REGISTRO(tObjectUndoLinhas)
ORVAN_REGISTRO(tObjectUndoColunas)
ORVAN_REGISTRO(tObjectUndoPlanilha)
ORVAN_REGISTRO(tObjectUndoLarguraColuna)
ORVAN_REGISTRO(tObjectUndoLarguraColunas)
ORVAN_REGISTRO(tObjectUndoAlturaLinha)
ORVAN_REGISTRO(tObjectUndoAlturaLinhas)
ORVAN_REGISTRO(tObjectUndoDataFormat)
ORVAN_REGISTRO(tObjectUndoMoveRow)
ORVAN_REGISTRO(tObjectUndoMoveCol)
ORVAN_REGISTRO(tObjectUndoUsoVariaveis)
ORVAN_REGISTRO(tObjectUndoUsoAmostragens)
ORVAN_REGISTRO(tObjectUndoDelColuna)
ORVAN_REGISTRO(tObjectUndoInsColuna)
ORVAN_REGISTRO(tObjectUndoDelLinha)
ORVAN_REGISTRO(tObjectUndoInsLinha)
ORVAN_REGISTRO(tObjectUndoDelColunas)
ORVAN_REGISTRO(tObjectUndoInsColunas)
ORVAN_REGISTRO(tObjectUndoDelLinhas)
ORVAN_REGISTRO(tObjectUndoInsLinhas)
ORVAN_REGISTRO(tObjectRedoDelColuna)
ORVAN_REGISTRO(tObjectRedoInsColuna)
ORVAN_REGISTRO(tObjectRedoDelLinha)
ORVAN_REGISTRO(tObjectRedoInsLinha)
ORVAN_REGISTRO(tObjectRedoDelColunas)
ORVAN_REGISTRO(tObjectRedoInsColunas)
ORVAN_REGISTRO(tObjectRedoDelLinhas)
ORVAN_REGISTRO(tObjectRedoInsLinhas)
#undef ORVAN_REGISTRO

// Kinds of the sheet's undo records. From tdDelColuna on a kind changes the sheet's structure: its inverse is a
// redo record of the same kind.
enum TTipoDesfazer : int {
    tdCelula = 0,
    tdCelulas = 1,
    tdAmostragem = 2,
    tdAmostragens = 3,
    tdVariavel = 4,
    tdCelulasComCreate = 5,
    tdColuna = 6,
    tdLinha = 7,
    tdLinhas = 8,
    tdColunas = 9,
    tdPlanilha = 10,
    tdLarguraColuna = 11,
    tdLarguraColunas = 12,
    tdAlturaLinha = 13,
    tdAlturaLinhas = 14,
    tdDataFormat = 15,
    tdMoveRow = 16,
    tdMoveCol = 17,
    tdUsoVariaveis = 18,
    tdUsoAmostragens = 19,
    tdDelColuna = 20,
    tdInsColuna = 21,
    tdDelLinha = 22,
    tdInsLinha = 23,
    tdDelColunas = 24,
    tdInsColunas = 25,
    tdDelLinhas = 26,
    tdInsLinhas = 27,
};

// Makes a record of a kind (0 .. 27) over its parameters and keeps the sheet's state in it; Redo makes the
// redo class of kinds 20 .. 27 (parameters only).
tRegistroUndo CriaRegistroPlanilha(TGridOrvanDados& g, int Tipo, int A, int B, const TGridRect& Area, bool Redo);

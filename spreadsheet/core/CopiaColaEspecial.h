#pragma once
// The conversions of the sample sheet's special copy and paste, per kind of variable, and the options that
// choose them (kept in section "LayOut" of the program's configuration file).
#include <QString>
#include <QtGlobal>

class TCustomIniFile;
class TGridOrvanDados;
struct TRecVariavel;

struct tOpcoesCopiaEspecial {
    bool QualitativasParaNumero = false;
    bool DicotomicasParaNumero = false;
    bool DatasFormatoOrvan = false;
    bool DatasFormatoExcel = false;
    bool BrancoValeZero = false;
    bool IncluiNomesDasVariaveis = false;
    bool IncluiIndicesDasLinhas = false;
    bool OmiteAmostragensNaoUsadas = false;
    bool OmiteVariaveisNaoUsadas = false;

    void Le(const TCustomIniFile& ini);
    void Grava(TCustomIniFile& ini) const;
    // The grid's copy option bits for these choices (cells always pass through the special conversion).
    quint8 BitsDeCopia() const;
};

// Choice of a paste conversion for tabled variables; 0 when no button of the group is chosen.
enum tMetodoConversao : int {
    mcNenhum = 0,
    mcExato = 1,
    mcMaisProximo = 2,
    mcIgualOuSuperior = 3,
    mcIgualOuInferior = 4,
};

enum tFormatoNumeroData : int {
    fdNenhum = 0,
    fdOrvan = 1,
    fdExcel = 2,
};

struct tOpcoesColaEspecial {
    int Dicotomicas = mcExato;
    int Qualitativas = mcExato;
    int Datas = fdExcel;
    bool BrancoValeZero = true;

    void Le(const TCustomIniFile& ini);
    void Grava(TCustomIniFile& ini) const;
};

// Text a pasted field stands for under a qualitative variable: an option's text, or empty when none fits.
QString ConverteQualitativa(const TRecVariavel& variavel, const QString& colado, int metodo);
// "TRUE", "FALSE" or empty for a pasted field under a dichotomic variable.
QString ConverteDicotomica(const TRecVariavel& variavel, const QString& colado, int metodo);

// What the special copy puts on the clipboard for one cell.
QString TextoParaCopiaEspecial(TGridOrvanDados& grade, const tOpcoesCopiaEspecial& opcoes, int col, int row);
// Writes one pasted field into a cell under the special paste's conversions.
void ColaCelulaEspecial(TGridOrvanDados& grade, const tOpcoesColaEspecial& opcoes, int col, int row,
                        const QString& colado);

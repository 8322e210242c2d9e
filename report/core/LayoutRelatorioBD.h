#pragma once
// The layout of the database processor's record reports: a data table (one row per record) or record cards (one
// card per record), each with its alignment on the page, four fonts with background, a line colour and its
// switches, and whether the page header and footer go into the reports. The report configuration edits it on its
// database page and the processor's reports read it through the same object, so both always agree. Headless:
// kept in section "Layout" of the database programs' settings file.
#include "base/core/RegistroFonte.h"

#include <QString>
#include <QStringList>
#include <array>

class TCustomIniFile;
class DocumentoRico;

// Alignment of a table or of the cards on the page (the platform's order).
enum : int {
    AlinhaEsquerda = 0,
    AlinhaDireita = 1,
    AlinhaCentro = 2,
};

// Which of the processor's views, and so which report style, is in force.
enum : int {
    VistaTabela = 0,
    VistaFichas = 1,
};

struct tLayoutTabelaBD {
    int Alinhamento = AlinhaCentro;
    tFonteComFundo FonteCabecalho;  // "TDFC"
    tFonteComFundo FonteDestaques;  // "TDFD"
    tFonteComFundo FonteNumeracao;  // "TDFI"
    tFonteComFundo FonteTitulos;    // "TDTD"
    TCor CorLinhas = 0;             // "TDCB"
    bool IncluirCabecalho = true;   // "TDIC" the header block
    bool NomeBD = true;             // "TDND"
    bool NumeroRegistros = false;   // "TDTR"
    bool DataHora = true;           // "TDDH"
    bool ApenasData = true;         // "TDAD"
    bool NomeUsuario = false;       // "TDNU"
    bool TextoEmPreto = false;      // "TDTP"
    bool CoresFundoPlanilha = true; // "TDCFP"
    bool NovaPagina = false;        // "TDINP"
    bool NumerarRegistros = true;   // "TDNR"
    bool Bordas = true;             // "TDBR"
};

struct tLayoutFichasBD {
    int Alinhamento = AlinhaCentro;
    tFonteComFundo FonteCabecalho; // "FDFC"
    tFonteComFundo FonteDestaques; // "FDFD"
    tFonteComFundo FonteNumeracao; // "FDFI"
    tFonteComFundo FonteNomes;     // "FDTI" the field names
    TCor CorLinhas = 8421504;      // "FDCB"
    bool IncluirCabecalho = true;  // "FDIC"
    bool NomeBD = true;            // "FDND"
    bool NumeroRegistros = false;  // "FDNU"
    bool DataHora = true;          // "FDDH"
    bool ApenasData = true;        // "FDAD"
    bool NomeUsuario = false;      // "FDTR"
    bool TextoEmPreto = false;     // "FDTP"
    bool CoresPlanilha = true;     // "FDCFP"
    bool NovaPagina = false;       // "FDINP"
    bool Bordas = true;            // "FDBR"
    bool NumerarFichas = true;     // "FDNR"
    bool NumeroADireita = false;   // "FDATD"
};

// A switch of the layout with the key it is stored under, for the tables of both styles.
template <class T> struct tChaveBD {
    const char* Chave;
    bool T::*Campo;
    bool Padrao;
};
const std::array<tChaveBD<tLayoutTabelaBD>, 11>& ChavesDaTabelaBD();
const std::array<tChaveBD<tLayoutFichasBD>, 12>& ChavesDasFichasBD();

class TLayoutRelatorioBD {
public:
    TLayoutRelatorioBD();

    tLayoutTabelaBD Tabela;
    tLayoutFichasBD Fichas;
    bool IncluirCabecalho = true; // "OGRIC"
    bool IncluirRodape = true;    // "OGRIR"

    // The five default font names: first to fifth.
    std::array<QString, 5> FontesPadrao;
    // The names as the database programs choose them from the installed fonts: the first is "Tahoma" when
    // installed, else "Arial" when installed, else FonteDoPainel; the third follows the first when "Arial" is
    // installed (so that the numbering matches the header).
    void EscolheFontesPadrao(const QStringList& Instaladas, const QString& FonteDoPainel);

    // Reads every key of section "Layout" with its default; stored values outside their range are normalised.
    void Le(const TCustomIniFile& Arquivo);
    // Writes every key; false when the file could not be written.
    bool Grava(TCustomIniFile& Arquivo) const;
    void TabelaPadrao();
    void FichasPadrao();

    // The font record of tab Aba (0 to 3) of the view's tab set.
    tFonteComFundo* FonteDaAba(int Vista, int Aba);
    int& AlinhamentoDaVista(int Vista) { return Vista == VistaFichas ? Fichas.Alinhamento : Tabela.Alinhamento; }
    TCor& CorLinhasDaVista(int Vista) { return Vista == VistaFichas ? Fichas.CorLinhas : Tabela.CorLinhas; }
    bool BlocoDeCabecalhoDaVista(int Vista) const {
        return Vista == VistaFichas ? Fichas.IncluirCabecalho : Tabela.IncluirCabecalho;
    }
};

// The section of the settings file that holds the layout.
inline const QString SecaoLayoutBD = QStringLiteral("Layout");

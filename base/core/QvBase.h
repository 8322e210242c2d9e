#pragma once
// The base unit of every program of the suite: configuration files by module kind, fonts kept in them, the
// statistical mode's class, small shared classes and routines.
#include "base/core/Fonte.h"
#include "base/core/Modalidade.h"
#include "platform/ini/TIniFile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>

// ---- statistical mode

class tObjModalidadeEstatistica {
public:
    uint8_t ModalidadeAnterior = ModalidadeIndefinida;
    uint8_t Modalidade = ModalidadeIndefinida;
    // Installed by the statistics main window; called with the new mode when DefineModalidade changes it.
    std::function<void(uint8_t Modo)> AoMudarModalidade;

    // With a handler: a different mode becomes current (the previous one is kept) and the handler runs; the
    // same mode does nothing. Without one: TrocaModalidade.
    void DefineModalidade(uint8_t Modo);
    // Previous := current; current := Modo, also when equal.
    void TrocaModalidade(uint8_t Modo);
};

// ---- small classes

class TObject {
public:
    virtual ~TObject() = default;
};

// Carries the value of a value-table option beside its text in a list.
class TObjetoValor : public TObject {
public:
    explicit TObjetoValor(long double v = 0) : Valor(v) {}
    long double Valor = 0;
};

// The page object of each variable tab of the search options dialog.
class tFormaPesqPagina : public TObject {
public:
    uint32_t Mascara = 0; // transformations allowed for the variable, bit c for code c
    uint8_t Dicotomica = 0;
    uint8_t Dependente = 0;
};

// ---- globals of the base unit

// Columns of the sample that the statistics take in: the property's values, the model's columns and the search's
// masks and codes all have this many places, and files store them so.
constexpr int MaximoDeColunas = 200;

// The module kinds of the programs, by which the routines they share tell them apart (the configuration files,
// the name a form shows, the version an update compares). Each program's window knows its own and hands it to
// what it makes, so a form serves the program that made it, whatever else runs in the process.
constexpr uint8_t ModuloDoOrvan = 0;
constexpr uint8_t ModuloDoProcessador = 1;
constexpr uint8_t ModuloDoGerador = 2;
constexpr uint8_t ModuloIndefinido = 4;

extern QString CaminhoDoPrograma;
extern TCustomIniFile* IniPrincipal;
extern TCustomIniFile* IniRelatorio;
extern TCustomIniFile* IniBancosDeDados;

// Separator of name and value in the lines of the property under appraisal's characteristics and similar lists
// ("¨", 0xA8).
inline const QChar SeparadorNomeValor = QChar(0xA8);

inline const QString TextoAlteracoesBloqueadas = QStringLiteral(" >> ALTERAÇÕES BLOQUEADAS <<");
inline const QString NomeValorHomogeneizado = QStringLiteral("Valor Homogeneizado");
inline const QString FormulaValorHomogeneizadoPadrao = QStringLiteral("[Valor Homogeneizado]");
// Code 0xA5: the infinity sign in the "Symbol" font.
inline const QString SimboloInfinito = QString(QChar(0xA5));

struct tFiltroArquivo {
    QString Mascara;
    QString Descricao;
};
extern const QList<tFiltroArquivo> FiltrosDeModelos;
extern const QList<tFiltroArquivo> FiltrosDePlanilhas;
extern const QList<tFiltroArquivo> FiltrosDeTexto;

// ---- start-up and end

// Runs once before any window: separators, the run-lock text, the module version texts, the Symbol font check.
void InicializaUnidadeBase();
// Frees the configuration files that AbreArquivosConfiguracao opened for the program of that module kind (none
// for a kind it does not know).
void FinalizaUnidadeBase(uint8_t Programa);
// Puts every global of this unit back to its value at start, so that what one caller left cannot reach the next
// (tests call it before each test). The configuration files stay with whoever opened them.
void ReiniciaUnidadeBase();

// ---- configuration

// CaminhoDoPrograma := the program's folder; opens the configuration files of the program of that module kind.
// An undefined kind throws EIniFileException("Erro na criação de arquivo de configuração. Módulo não definido").
void AbreArquivosConfiguracao(uint8_t Programa);
// Font under Prefixo + "Nm", "Sz", "Cor", "Sty" (style: 2 bold + 4 italic + 8 underline + 16 strike-out).
void GravaFonteIni(TCustomIniFile& Ini, const QString& Secao, const QString& Prefixo, const TFonte& Fonte);
void LeFonteIni(TCustomIniFile& Ini, const QString& Secao, const QString& Prefixo, TFonte& Fonte);

// ---- mode

int ModoParaIni(uint8_t Modo);

// ---- small routines

// Whether the machine has a "Symbol" font (false without a graphical application): the report and the formulas
// draw the mathematical signs in it, or write them out in words. Asked once by whoever draws them.
bool FonteSymbolInstalada();

void ValorDaLista(const QStringList* Lista, const QString& Nome, QString& Valor);
bool AtribuiValorNaLista(QStringList* Lista, const QString& Nome, const QString& Valor);
void NomeDaLista(const QStringList* Lista, int Indice, QString& Nome);
QString EscolheTexto(bool Condicao, const QString& SeVerdadeiro, const QString& SeFalso);
long double EscolheReal(bool Condicao, long double SeVerdadeiro, long double SeFalso);
int MenorValor(std::initializer_list<int> Valores);
// Copies Origem over Destino through a temporary file and a rename: a failed copy, or a copy of a file onto
// itself, never leaves Destino truncated. False when the source does not exist or on any I/O error.
bool CopiaArquivo(const QString& Origem, const QString& Destino);

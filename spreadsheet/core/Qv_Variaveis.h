#pragma once
// Variables of the sample columns, the state of the sample rows and the option tables of qualitative and
// dichotomic variables.
#include <QString>
#include <QtGlobal>
#include <vector>

// Value of a cell whose text does not convert under its column's variable. The regression system counts
// cells holding it; compare with == against this constant only.
inline constexpr long double ValorInvalido = 1e-309L;

struct tItemTabelado {
    QString Texto;         // the option as shown in cells
    long double Valor = 0; // the number the option stands for

    bool operator==(const tItemTabelado&) const = default;
};

// Options in the order they are listed. A dichotomic table: item 0 the positive text (1.0), item 1 the
// negative text (0.0).
using tTabelaDeOpcoes = std::vector<tItemTabelado>;

// Kinds of variable (TRecVariavel::Tipo).
enum : quint8 {
    tvNumerica = 0,
    tvQualitativa = 1,
    tvDicotomica = 2,
    tvEquacao = 3,
    tvData = 4,
    tvTexto = 5,
};

// The whole description of one sample column. Copied whole (strings and table) by undo records; each copy
// owns its table.
struct TRecVariavel {
    QString Nome;
    QString Descricao;
    quint8 Usada = 0;
    quint8 Dependente = 0;
    quint8 FatorDeHomogeneizacao = 0;
    quint8 Comportamento = 0; // 0 indifferent, 1 proportional, 2 inverse
    quint8 Alinhamento = 0;   // 0 left, 1 right, 2 centre
    quint8 Tipo = tvNumerica;
    qint32 MascaraDeTransformacoes = 0;
    quint8 CasasDecimais = 0;
    quint8 PontosDeMilhar = 0;
    QString NomeDaTabela;
    tTabelaDeOpcoes Opcoes;
    QString Equacao;
    QString EquacaoAuxiliar;
    quint8 FormatoDaData = 0; // 0 day/month/year, 1 day/month, 2 month/year
    double DataDeReferencia = 0;
    qint32 CelulasVazias = 0;    // kept by the regression system's sheet read
    qint32 CelulasInvalidas = 0; // likewise

    bool operator==(const TRecVariavel&) const = default;
};

// The variable attached to one data column. Never shared between columns; the grid owns it.
class TVariavel : public TRecVariavel {
public:
    TVariavel() = default;
    explicit TVariavel(const TRecVariavel& r) : TRecVariavel(r) {}
    ~TVariavel() { Opcoes.clear(); }

    TRecVariavel& Registro() { return *this; }
    const TRecVariavel& Registro() const { return *this; }

    // Value of the first option whose text equals the argument exactly (letter case counts); 0 when none.
    long double ValorDaOpcao(const QString& texto) const;
    bool ExisteOpcao(const QString& texto) const;
};

// State marks of one sample row. A row without one behaves as one with both marks clear.
class TAmostragem {
public:
    TAmostragem() = default;
    quint8 NaoUsada = 0; // deactivated by the user
    quint8 Saneada = 0;  // eliminated by the automatic sanitation
};

// Positive text, "|", negative text (at most 255 characters). The table must have two items.
QString TabelaDicotomicaParaTexto(const tTabelaDeOpcoes& tabela);
// Two-item table from "positive|negative", or from a single text t as (t, "Não " + t).
tTabelaDeOpcoes TextoParaTabelaDicotomica(const QString& texto);
// A variable name made safe for storage and for formulas.
QString LimpaNomeParaGravacao(const QString& texto);
// Every character below code 32 replaced by "_".
QString TrocaCaracteresDeControle(const QString& texto);

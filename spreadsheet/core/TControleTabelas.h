#pragma once
// The store of named value tables ("Tabela_Variaveis.QvT") that qualitative and dichotomic variables take
// their options from. One text file shared by the programs of the suite.
#include "spreadsheet/core/Qv_Variaveis.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

class QIODevice;
class QStandardItemModel;

// The cells a table is loaded into and saved from: column 0 the option, column 1 its value, rows 1.. the
// options (row 0 holds titles).
class IGradeDeTabela {
public:
    virtual ~IGradeDeTabela() = default;
    virtual int RowCount() const = 0;
    virtual void DefineRowCount(int n) = 0;
    virtual QString Celula(int col, int row) const = 0;
    virtual void DefineCelula(int col, int row, const QString& texto) = 0;
};

// Told to the user where table names and option texts are typed: the file uses these characters as
// separators, so a text holding them would break the store.
inline const QString MensagemCaracteresReservadosNaTabela = QStringLiteral(
    "Os caracteres \"²\" e \"±\" são usados internamente pelo arquivo de tabelas e não podem fazer parte de "
    "nomes de tabelas nem de textos de opções.");

// The value of an option that the store does not have: far below any value a table can hold.
constexpr long double ValorDeOpcaoAusente = -1e308L;

class TControleTabelas {
public:
    explicit TControleTabelas(const QString& arquivo);

    QString ArquivoDasTabelas;
    quint8 TabelasRenomeadas = 0;
    // How long a change waits for another program that is rewriting the file.
    int EsperaPelaTravaMs = 10000;

    // True when the text can be stored (no "±", no "²", no line break).
    static bool TextoAceitoNaTabela(const QString& texto);

    void ListaTabelas(QStringList& lista, QChar tipo);
    void ListaTabelasQualitativas(QStringList& lista) { ListaTabelas(lista, QLatin1Char('Q')); }
    void ListaTabelasDicotomicas(QStringList& lista) { ListaTabelas(lista, QLatin1Char('D')); }
    void ListaTabelasQualitativasNaArvore(QStandardItemModel* arvore);
    void ListaTabelasDicotomicasNaArvore(QStandardItemModel* arvore);

    // tipo 2: dichotomic; any other: qualitative. Letter case ignored.
    bool ExisteTabela(const QString& nome, int tipo);
    tTabelaDeOpcoes LeTabelaQualitativa(const QString& nome);
    tTabelaDeOpcoes LeTabelaDicotomica(const QString& nome);
    // ValorDeOpcaoAusente when the table or the option is not there.
    long double ValorDaOpcao(const QString& tabela, const QString& opcao);

    void CarregaTabelaNoGrid(const QString& nome, IGradeDeTabela& grid, QChar tipo);
    // False when nothing was written (a text the file cannot hold, the store busy, an I/O error).
    bool GravaTabela(const QString& nomeAntigo, const QString& nomeNovo, QChar tipo, IGradeDeTabela& grid);
    bool AdicionaTabela(const QString& nome, const tTabelaDeOpcoes& tabela, int tipo);
    bool ExcluiTabela(const QString& nome, QChar tipo);
    // Stores a table that came with a data file under a free name (or finds it already stored); `nome`
    // takes the final name.
    void GravaTabelaComNomeUnico(QString& nome, const tTabelaDeOpcoes& tabela, int tipo);

private:
    void garanteArquivo();
    QStringList leLinhas(bool* lido = nullptr);
    bool regrava(const std::function<QStringList(const QStringList&)>& altera);
    void listaNaArvore(QStandardItemModel* arvore, QChar tipo);
};

bool TabelasIguais(const tTabelaDeOpcoes& a, const tTabelaDeOpcoes& b);

// The lines of the table file, without their line ends. `completo` is false when a read error ended the reading;
// the lines read before it are returned.
QStringList LeLinhasDasTabelas(QIODevice& arquivo, bool& completo);

class TObject;
// A text list whose items may carry an object, as option lists carry each option's value (TObjetoValor).
struct TItemDeLista {
    QString Texto;
    TObject* Objeto = nullptr;
};
using TListaDeTextos = QList<TItemDeLista>;
// Frees every TObjetoValor attached to the list's items (other objects are not the list's) and empties it.
void LiberaObjetosValor(TListaDeTextos& lista);

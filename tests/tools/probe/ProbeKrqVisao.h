#pragma once
// The processor's view of a database as the krq-* sub-commands share it: a database opened as the main window
// opens it, its records in view held by the data set the window's grid walks, and the steps run over it in the
// order given, through the routines the window runs: the view steps of krq-visao (filters, locates, sorts,
// hidden columns, widths, alignments) and the record steps of krq-registros (move, add, store typed values,
// hide, delete, show all, copy and paste whole records, recompute equations). The records in view, with the
// grid's columns, are what the exports and reports read.
#include "database_processor/core/AberturaDoBanco.h"
#include "database_processor/core/ConjuntoDeDados.h"
#include "database_processor/core/TDBPlanilhaDados.h"
#include "database_processor/core/VisaoDoBanco.h"
#include "database_processor/core/VisaoDosRegistros.h"
#include "database_processor/core/Vz_ord.h"
#include "database_processor/core/ZQ_Filtrar_E_Localizar.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TControleTabelas;
class TEstrutBancoDeDados;
class TGravadorMensagens;
class TIniFile;
class T_DBF;

namespace probe::krq {

// What a step prints besides its result: "sufixo" = value lines.
using tSaidas = std::vector<std::pair<std::string, QString>>;

struct Visao {
    TTabelaParadox tabela;
    TBancoAbertoKRQ banco;
    // The records in view, one of them current, as the window's grid and record sheets walk them.
    TConjuntoDeDados dados;
    // The grid's columns and titles, as the window's grid has them (the copy of the visible fields reads them).
    TDBPlanilhaDados grade;
    std::vector<TColunaDaPlanilha> colunas;
    QStringList ocultos;
    TOrdemDosRegistros ordem;
    QString arquivoDaVisao;
    bool semCaixa = true;
    TLocalizadorDeRegistros localizador;
    QStringList titulos, nomes; // offered to conditions, as the window offers them (memo fields left out)

    // A column name or a field title.
    QString nomeDoCampo(const QString& s) const;
    // The grid's columns built again: every field not hidden, at the grid's first width and alignment.
    std::vector<TColunaDaPlanilha> colunasNovas() const;
    // The REG_NUMs in view, in the view's order, separated by commas; "*" for a record being inserted.
    QString vista() const;
    void imprimeColunas() const;
};

// A record step of krq-registros (probe_krq_registros.cpp); `conhecido` false when the option is none of them.
bool PassoDeRegistro(Visao& v, const QString& opcao, const QStringList& args, qsizetype& i, tSaidas& saidas,
                     QString& erro, bool& conhecido);

// One step over the view: its result (a view step's text, the view for a record step), the lines it adds, or
// false and the reason. An unknown option is refused.
bool Passo(Visao& v, const QString& opcao, const QStringList& args, qsizetype& i, QString& resultado, tSaidas& saidas,
           QString& erro);

class Sessao {
public:
    Sessao();
    ~Sessao();
    // Opens BANCO registered under PASTA; false with "erro=" printed. The questions of the steps that follow
    // (a delete, a paste over a record) are answered yes.
    bool Abre(const QString& Pasta, const QString& Nome);
    // The steps from args[Inicio] on, each printed as "passo.N=" (its result), "passo.N.SUFIXO=" (its other
    // lines) or "passo.N.erro=".
    void Passos(const QStringList& Args, qsizetype Inicio);
    // The records in view, in the order the view holds them, with the columns not hidden, after the record being
    // typed is stored, as the window's writers read them.
    TVisaoDosRegistros VisaoDosRegistros() const;

    // Messages are kept; the opening's questions are answered "No".
    std::unique_ptr<TGravadorMensagens> mensagens;
    std::unique_ptr<TIniFile> registro;
    std::unique_ptr<TEstrutBancoDeDados> estrutura;
    std::unique_ptr<TControleTabelas> tabelas;
    std::unique_ptr<T_DBF> dbf;
    std::unique_ptr<Visao> v;
    TAspectoDaVisao aspecto;
};

} // namespace probe::krq

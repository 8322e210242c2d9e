#pragma once
// The processor's view of a database as the krq-* sub-commands share it: a database opened as the main window
// opens it, the steps of krq-visao (filters, locates, sorts, hidden columns, widths, alignments) run over it,
// and the records in view with the grid's columns as the exports and reports read them.
#include "database_processor/core/VisaoDoBanco.h"
#include "database_processor/core/VisaoDosRegistros.h"

#include <QString>
#include <QStringList>
#include <memory>

class TControleTabelas;
class TEstrutBancoDeDados;
class TGravadorMensagens;
class TIniFile;
class T_DBF;

namespace probe::krq {

struct Visao;

class Sessao {
public:
    Sessao();
    ~Sessao();
    // Opens BANCO registered under PASTA; false with "erro=" printed.
    bool Abre(const QString& Pasta, const QString& Nome);
    // The steps from args[Inicio] on, each printed as "passo.N=" or "passo.N.erro=".
    void Passos(const QStringList& Args, qsizetype Inicio);
    // The records in view, in the order in force, with the columns not hidden.
    TVisaoDosRegistros VisaoDosRegistros() const;

    // Messages are kept; a question is answered "No" unless a command scripts otherwise.
    std::unique_ptr<TGravadorMensagens> mensagens;
    std::unique_ptr<TIniFile> registro;
    std::unique_ptr<TEstrutBancoDeDados> estrutura;
    std::unique_ptr<TControleTabelas> tabelas;
    std::unique_ptr<T_DBF> dbf;
    std::unique_ptr<Visao> v;
    TAspectoDaVisao aspecto;
};

} // namespace probe::krq

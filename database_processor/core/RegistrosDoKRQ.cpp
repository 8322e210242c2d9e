/*
 * Carries out the record commands on a table, the data set over it and the view object, all three
 * held by reference. A command first checks that there is a table, or a current record, to work
 * on. Without one most of them report success, so a false result from a save or a move means a
 * refused step. Showing all records and deleting also pass on the order kept in the view.
 */
#include "database_processor/core/RegistrosDoKRQ.h"

#include "database_processor/core/EdicaoDeRegistros.h"
#include "database_processor/core/VisaoDoBanco.h"
#include "database_processor/core/VisaoDoKRQ.h"

bool TRegistrosDoKRQ::Move(TMovimento movimento, QString* erro) {
    if (!tabela_.Aberta()) return true;
    switch (movimento) {
    case TMovimento::Primeiro: return dados_.Vai(0, erro);
    // On the first record the test ends the expression with true before Vai is reached, so nothing
    // is posted.
    case TMovimento::Anterior: return dados_.NoInicio() || dados_.Vai(dados_.RegistroAtual() - 1, erro);
    case TMovimento::Proximo: return dados_.NoFim() || dados_.Vai(dados_.RegistroAtual() + 1, erro);
    case TMovimento::Ultimo: return dados_.Vai(dados_.NumeroDeRegistros() - 1, erro);
    }
    return true;
}

TRegistrosDoKRQ::TIdaAoNumero TRegistrosDoKRQ::VaiParaONumero(int numero, QString* erro) {
    // Tested before the search, so asking for the current number moves nothing and posts nothing.
    if (numero == NumeroDoRegistroAtual(dados_)) return TIdaAoNumero::JaAtual;
    const int linha = LinhaDoNumero(dados_, numero);
    if (linha < 0) return TIdaAoNumero::NaoEncontrado;
    return dados_.Vai(linha, erro) ? TIdaAoNumero::Foi : TIdaAoNumero::Recusada;
}

void TRegistrosDoKRQ::VoltaAoRegistro(int numero) {
    if (!tabela_.Aberta()) return;
    const int linha = LinhaDoRegistro(tabela_, dados_.Posicoes(), numero);
    // A negative row means no place was found, and the current record then stays.
    if (linha >= 0) dados_.Vai(linha);
}

// No table and no pending change both count as saved; only a refused post gives false.
bool TRegistrosDoKRQ::Grava(QString* erro) { return !tabela_.Aberta() || !dados_.Alterando() || dados_.Grava(erro); }

bool TRegistrosDoKRQ::Cancela() {
    if (!tabela_.Aberta() || !dados_.Alterando()) return false;
    dados_.Cancela();
    return true;
}

bool TRegistrosDoKRQ::Novo(QString* erro) { return !tabela_.Aberta() || InsereRegistroNovo(dados_, erro); }

bool TRegistrosDoKRQ::Oculta(QString* erro) { return !TemRegistro() || OcultaRegistroAtual(tabela_, dados_, erro); }

bool TRegistrosDoKRQ::MostraTodos(QString* erro) {
    if (!tabela_.Aberta()) return true;
    return MostraTodosOsRegistros(tabela_, dados_, visao_.ordem_, erro);
}

bool TRegistrosDoKRQ::ExclusaoPedeConfirmacao() const {
    return TemRegistro() && !cortando_ && dados_.Estado() != TConjuntoDeDados::Insercao;
}

bool TRegistrosDoKRQ::Exclui(QString* erro) {
    if (!TemRegistro()) return true;
    return ExcluiRegistroAtual(tabela_, dados_, visao_.ordem_, erro);
}

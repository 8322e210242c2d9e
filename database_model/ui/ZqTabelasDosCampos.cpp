#include "database_model/ui/ZqTabelasDosCampos.h"

#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "database_model/core/CamposDosPaineis.h"
#include "database_model/ui/Zq_ctrl.h"

namespace {

QString chaveDaTabela(const TPainelSelecaoTabela& p) {
    return (p.Dicotomica() ? QStringLiteral("D") : QStringLiteral("Q")) + p.NomeTabela();
}

tTabelaDeOpcoes tabelaDaLoja(TControleTabelas& tabelas, const TPainelSelecaoTabela& p) {
    return p.Dicotomica() ? tabelas.LeTabelaDicotomica(p.NomeTabela()) : tabelas.LeTabelaQualitativa(p.NomeTabela());
}

// The options and values the field has now.
tTabelaDeOpcoes opcoesDoCampo(const TPainelSelecaoTabela& p) {
    std::vector<TCampoDoPainel> campos;
    p.ListaCampos(campos);
    return campos.empty() ? tTabelaDeOpcoes() : campos.front().Opcoes;
}

QList<TPainelSelecaoTabela*> camposDeOpcoes(const QList<TPainel*>& paineis) {
    QList<TPainelSelecaoTabela*> r;
    for (TPainel* p : paineis)
        if (auto* t = qobject_cast<TPainelSelecaoTabela*>(p); t && !t->NomeTabela().isEmpty()) r << t;
    return r;
}

QString listaDeTitulos(const TTabelaEditada& t) {
    QString lista;
    for (const TPainelSelecaoTabela* p : t.Campos)
        lista += QStringLiteral("     ") + p->Titulo()->text() + QStringLiteral("\r\n");
    return lista;
}

QString tabelaNomeada(const TTabelaEditada& t) {
    return (t.Dicotomica ? QStringLiteral("A tabela dicotômica [") : QStringLiteral("A tabela qualitativa [")) +
           t.Nome + QLatin1Char(']');
}

void aplicaTabela(TPainelSelecaoTabela& p, const tTabelaDeOpcoes& tabela) {
    TListaDeTextos lista;
    for (const tItemTabelado& o : tabela) lista.append({o.Texto, new TObjetoValor(o.Valor)});
    p.DefineOpcoes(lista);
    LiberaObjetosValor(lista);
    // An option button found under its text keeps its button, and the value goes with the table too (a value
    // changed in the table is the change being applied).
    if (auto* b = qobject_cast<TPainelSelectButton*>(&p))
        for (const auto& botao : b->Botoes())
            for (const tItemTabelado& o : tabela)
                if (o.Texto == botao.Nome) botao.Controle->DefineValor(o.Valor);
    p.AjustaComponentes();
}

} // namespace

TTabelasDosCampos TabelasDosCampos(const QList<TPainel*>& paineis, TControleTabelas& tabelas) {
    TTabelasDosCampos r;
    for (TPainelSelecaoTabela* p : camposDeOpcoes(paineis)) {
        const QString chave = chaveDaTabela(*p);
        if (!r.count(chave)) r[chave] = tabelaDaLoja(tabelas, *p);
    }
    return r;
}

std::vector<TTabelaEditada> TabelasEditadas(const QList<TPainel*>& paineis, TControleTabelas& tabelas,
                                            const TTabelasDosCampos& antes) {
    std::vector<TTabelaEditada> r;
    const QList<TPainelSelecaoTabela*> campos = camposDeOpcoes(paineis);
    for (const auto& [chave, anterior] : antes) {
        QList<TPainelSelecaoTabela*> usam;
        for (TPainelSelecaoTabela* p : campos)
            if (chaveDaTabela(*p) == chave) usam << p;
        if (usam.isEmpty()) continue;
        TTabelaEditada t;
        t.Nome = usam.front()->NomeTabela();
        t.Dicotomica = usam.front()->Dicotomica();
        t.Tabela = tabelaDaLoja(tabelas, *usam.front());
        if (t.Tabela.empty() || TabelasIguais(t.Tabela, anterior)) continue;
        for (TPainelSelecaoTabela* p : usam)
            if (!TabelasIguais(opcoesDoCampo(*p), t.Tabela)) t.Campos << p;
        if (!t.Campos.isEmpty()) r.push_back(std::move(t));
    }
    return r;
}

QList<TPainelSelecaoTabela*> AplicaTabelasEditadas(const std::vector<TTabelaEditada>& editadas,
                                                   const QString& nomeDoBanco) {
    QList<TPainelSelecaoTabela*> aplicados;
    for (const TTabelaEditada& t : editadas) {
        const int r = Servicos().MensagemDlg(
            tabelaNomeada(t) + QStringLiteral(" foi alterada. Estes campos do banco de dados [") + nomeDoBanco +
                QStringLiteral("] usam essa tabela:\r\n\r\n") + listaDeTitulos(t) +
                QStringLiteral("\r\nDeseja aplicar as alterações da tabela a esses campos?\r\n\r\nSe não, os campos "
                               "continuam com a tabela como ela era, que o banco de dados guarda consigo."),
            mtConfirmation, mbYes | mbNo);
        if (r != mrYes) continue;
        for (TPainelSelecaoTabela* p : t.Campos) {
            aplicaTabela(*p, t.Tabela);
            aplicados << p;
        }
    }
    return aplicados;
}

void AvisaTabelasEditadas(const std::vector<TTabelaEditada>& editadas, const QString& nomeDoBanco) {
    for (const TTabelaEditada& t : editadas)
        Servicos().MensagemDlg(
            tabelaNomeada(t) +
                QStringLiteral(" foi alterada na lista de tabelas do programa.\r\n\r\nO banco de "
                               "dados [") +
                nomeDoBanco +
                QStringLiteral("] guarda consigo a tabela de cada campo e não muda: estes campos continuam com a "
                               "tabela como ela era:\r\n\r\n") +
                listaDeTitulos(t) +
                QStringLiteral("\r\nPara levar a alteração a esses campos, altere-os no Q.L.M. Vivo. Enquanto isso, "
                               "ao abrir o banco de dados, a tabela que ele guarda volta à lista de tabelas com outro "
                               "nome."),
            mtInformation, mbOK);
}

/*
 * Names date formats, loads option lists from the value-table store and raises the number at a
 * name's end. The four public loaders end in carrega, which reads the store's file anew at each
 * call, finds a header by name and kind letter and turns the lines up to the next empty one into
 * items. Each item's TObjetoValor is allocated here and held by a raw pointer, so the old ones are
 * released through LiberaObjetosValor before a list is refilled.
 */
#include "database_model/core/ZqRotinasBancos.h"

#include "base/core/Conversoes.h"
#include "base/core/QvBase.h"

#include <QFile>
#include <cmath>

QString NomeDoFormatoDeData(int tipoData) {
    switch (tipoData) {
    case 0: return QStringLiteral("dia/mês/ano");
    case 1: return QStringLiteral("dia/mês");
    case 2: return QStringLiteral("mês/ano");
    default: return QStringLiteral(" (desconhecido)");
    }
}

void CopiaListaDeOpcoes(const TListaDeTextos& origem, TListaDeTextos& destino) {
    // The source may be the destination's own items: copy before freeing.
    TListaDeTextos nova;
    for (const TItemDeLista& item : origem) {
        // The cast also gives null for an object of another class; such an item is copied without
        // a value.
        auto* valor = dynamic_cast<TObjetoValor*>(item.Objeto);
        nova.append({item.Texto, valor ? new TObjetoValor(valor->Valor) : nullptr});
    }
    LiberaObjetosValor(destino);
    destino = nova;
}

namespace {

const QChar marcaDeTabela(0xB1); // ±
const QChar separador(0xB2);     // ²

QStringList linhasDoArquivo(TControleTabelas& tabelas) {
    QFile f(tabelas.ArquivoDasTabelas);
    // A store that cannot be opened counts as one without lines, so the loaders return an empty
    // list.
    if (!f.open(QIODevice::ReadOnly)) return {};
    bool completo = false;
    return LeLinhasDasTabelas(f, completo);
}

bool cabecalhoDe(const QString& linha, const QString& nome, QChar tipo) {
    if (!linha.startsWith(marcaDeTabela)) return false;
    const qsizetype s = linha.indexOf(separador, 1);
    // In "±Cor²Q" s is 4, the name is the 3 characters from 1 and the kind letter stands at 5; a
    // line ending at ² has no letter and is no header.
    if (s < 0 || s + 1 >= linha.size()) return false;
    return linha.mid(1, s - 1) == nome && linha[s + 1] == tipo;
}

void carrega(TControleTabelas& tabelas, const QString& nome, TListaDeTextos& opcoes, QString& maisLarga, QChar tipo) {
    LiberaObjetosValor(opcoes);
    maisLarga.clear();
    const QStringList linhas = linhasDoArquivo(tabelas);
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (!cabecalhoDe(linhas[i], nome, tipo)) continue;
        qsizetype j = i + 1;
        for (; j < linhas.size() && !linhas[j].isEmpty(); ++j) {
            const QString& l = linhas[j];
            if (tipo == QLatin1Char('Q')) {
                const qsizetype s = l.indexOf(separador);
                // "Casa²3" gives the text "Casa" and the value 3; a line without ² is all text,
                // worth 0.
                const QString texto = s < 0 ? l : l.left(s);
                const long double valor = s < 0 ? 0 : TextoParaReal(l.mid(s + 1));
                opcoes.append({texto, new TObjetoValor(std::isfinite(valor) ? valor : 0)});
            } else {
                // The list is tested before the append, so only the first option finds it empty
                // and gets 1.
                opcoes.append({l, new TObjetoValor(opcoes.isEmpty() ? 1 : 0)});
            }
            if (l.size() > maisLarga.size()) maisLarga = l;
        }
        if (!opcoes.isEmpty()) return;
        // This table had no options: j is at the empty line or the end, and the loop's ++i resumes
        // the search there.
        i = j - 1;
    }
}

} // namespace

void CarregaOpcoesQualitativas(TControleTabelas& tabelas, const QString& nome, TListaDeTextos& opcoes,
                               QString& maisLarga) {
    carrega(tabelas, nome, opcoes, maisLarga, QLatin1Char('Q'));
}

void ListaOpcoesQualitativas(TControleTabelas& tabelas, const QString& nome, TListaDeTextos& opcoes) {
    QString l;
    CarregaOpcoesQualitativas(tabelas, nome, opcoes, l);
}

void CarregaOpcoesDicotomicas(TControleTabelas& tabelas, const QString& nome, TListaDeTextos& opcoes,
                              QString& maisLarga) {
    carrega(tabelas, nome, opcoes, maisLarga, QLatin1Char('D'));
}

void ListaOpcoesDicotomicas(TControleTabelas& tabelas, const QString& nome, TListaDeTextos& opcoes) {
    QString l;
    CarregaOpcoesDicotomicas(tabelas, nome, opcoes, l);
}

QString IncrementaNumeroFinal(const QString& nome) {
    int inicio = nome.size();
    while (inicio > 0 && nome[inicio - 1] >= QLatin1Char('0') && nome[inicio - 1] <= QLatin1Char('9')) --inicio;
    if (inicio == nome.size()) return nome + QLatin1Char('1');
    // The digits are added by hand: a long run of digits must not overflow an integer.
    QString numero = nome.mid(inicio);
    int i = numero.size() - 1;
    while (i >= 0 && numero[i] == QLatin1Char('9')) numero[i--] = QLatin1Char('0');
    // Here every digit was a nine: "99" has become "00" and gains a 1, giving "100".
    if (i < 0)
        numero.prepend(QLatin1Char('1'));
    else
        numero[i] = QChar(numero[i].unicode() + 1);
    while (numero.size() > 1 && numero[0] == QLatin1Char('0')) numero.remove(0, 1);
    // Leading zeros are not kept: "Casa007" becomes "Casa8".
    return nome.left(inicio) + numero;
}

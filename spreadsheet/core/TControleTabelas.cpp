#include "spreadsheet/core/TControleTabelas.h"

#include "base/core/QvBase.h"
#include "platform/texto/Linhas.h"
#include "spreadsheet/core/ConversoesPlanilha.h"

#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardItemModel>
#include <cmath>
#include <functional>

namespace {

const QChar kInicio(0xB1);    // "±"
const QChar kSeparador(0xB2); // "²"

// The name of a header line of the given kind, or a null string when the line is no such header.
QString nomeDoCabecalho(const QString& linha, QChar tipo) {
    const qsizetype inicio = linha.indexOf(kInicio);
    const qsizetype separador = linha.indexOf(kSeparador);
    if (inicio < 0 || separador < 0 || separador + 1 >= linha.size() || linha[separador + 1] != tipo) return QString();
    if (separador <= inicio) return QStringLiteral("");
    return linha.mid(inicio + 1, separador - inicio - 1);
}

bool ehCabecalho(const QString& linha, QChar tipo, const QString& nome) {
    const QString n = nomeDoCabecalho(linha, tipo);
    return !n.isNull() && n == nome;
}

QString cabecalho(const QString& nome, QChar tipo) { return kInicio + nome + kSeparador + tipo; }

QString linhaQualitativa(const tItemTabelado& item) {
    return item.Texto + kSeparador + planilha::TextoGeralDoReal(item.Valor);
}

// Texts of a dichotomic table as written: an empty text would end the block, so it takes the default.
QStringList linhasDicotomicas(const QString& positivo, const QString& negativo) {
    return {positivo.isEmpty() ? QStringLiteral("Positivo") : positivo,
            negativo.isEmpty() ? QStringLiteral("Negativo") : negativo};
}

// A block ends at its first empty line; a store written by hand may lack the last one, and a block appended right
// after it would be read as more options of the table above.
QStringList comBlocoAoFim(QStringList linhas, const QStringList& bloco) {
    if (!linhas.isEmpty() && !linhas.last().isEmpty()) linhas << QString();
    return linhas + bloco;
}

} // namespace

bool TabelasIguais(const tTabelaDeOpcoes& a, const tTabelaDeOpcoes& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].Texto != b[i].Texto || std::fabs(a[i].Valor - b[i].Valor) >= 0.001L) return false;
    return true;
}

TControleTabelas::TControleTabelas(const QString& arquivo) : ArquivoDasTabelas(arquivo) { garanteArquivo(); }

bool TControleTabelas::TextoAceitoNaTabela(const QString& texto) {
    return !texto.contains(kInicio) && !texto.contains(kSeparador) && !texto.contains(QLatin1Char('\r')) &&
           !texto.contains(QLatin1Char('\n'));
}

void TControleTabelas::garanteArquivo() {
    if (QFile::exists(ArquivoDasTabelas)) return;
    QFile f(ArquivoDasTabelas);
    if (f.open(QIODevice::WriteOnly)) f.close();
}

QStringList LeLinhasDasTabelas(QIODevice& arquivo, bool& completo) {
    completo = false;
    // Lines are read whole, whatever their length.
    QByteArray bytes;
    char bloco[16384];
    for (;;) {
        const qint64 n = arquivo.read(bloco, qint64(sizeof bloco));
        if (n < 0) {
            // A read error ends the read: the lines before it stay, a line it cut short does not.
            bytes.truncate(std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r')) + 1);
            break;
        }
        if (n == 0) {
            completo = true;
            break;
        }
        bytes.append(bloco, n);
    }
    // A store edited elsewhere may end its lines in CR alone: read as one line, its tables would all be lost.
    return SeparaLinhas(planilha::DeWindows1252(bytes));
}

QStringList TControleTabelas::leLinhas(bool* lido) {
    if (lido) *lido = false;
    QFile f(ArquivoDasTabelas);
    if (!f.open(QIODevice::ReadOnly)) return {};
    bool completo = false;
    QStringList linhas = LeLinhasDasTabelas(f, completo);
    if (lido) *lido = completo;
    return linhas;
}

// Every change rewrites the whole file under a lock: the lines are read, changed and written to a unique
// temporary file beside the store, which then replaces it in one rename. Two programs never interleave
// their changes, and a failed write leaves the old file as it was.
bool TControleTabelas::regrava(const std::function<QStringList(const QStringList&)>& altera) {
    QLockFile trava(ArquivoDasTabelas + QStringLiteral(".lck"));
    trava.setStaleLockTime(30000);
    if (!trava.tryLock(EsperaPelaTravaMs)) return false;
    // A store that cannot be read is not rewritten: its tables would be lost.
    bool lido = false;
    QStringList atuais = leLinhas(&lido);
    if (!lido && QFile::exists(ArquivoDasTabelas)) return false;
    const QStringList linhas = altera(atuais);
    QSaveFile saida(ArquivoDasTabelas);
    if (!saida.open(QIODevice::WriteOnly)) return false;
    QString texto;
    for (const QString& l : linhas) texto += l + QStringLiteral("\r\n");
    if (saida.write(planilha::ParaWindows1252(texto)) < 0) {
        saida.cancelWriting();
        return false;
    }
    return saida.commit();
}

void TControleTabelas::ListaTabelas(QStringList& lista, QChar tipo) {
    garanteArquivo();
    for (const QString& l : leLinhas()) {
        const QString nome = nomeDoCabecalho(l, tipo);
        if (!nome.isNull()) lista.append(nome);
    }
}

void TControleTabelas::listaNaArvore(QStandardItemModel* arvore, QChar tipo) {
    if (!arvore) return;
    arvore->clear();
    QStringList nomes;
    ListaTabelas(nomes, tipo);
    for (const QString& n : nomes) arvore->appendRow(new QStandardItem(n));
}

void TControleTabelas::ListaTabelasQualitativasNaArvore(QStandardItemModel* arvore) {
    listaNaArvore(arvore, QLatin1Char('Q'));
}

void TControleTabelas::ListaTabelasDicotomicasNaArvore(QStandardItemModel* arvore) {
    listaNaArvore(arvore, QLatin1Char('D'));
}

bool TControleTabelas::ExisteTabela(const QString& nome, int tipo) {
    QStringList nomes;
    ListaTabelas(nomes, tipo == 2 ? QLatin1Char('D') : QLatin1Char('Q'));
    return nomes.contains(nome, Qt::CaseInsensitive);
}

tTabelaDeOpcoes TControleTabelas::LeTabelaQualitativa(const QString& nome) {
    const QStringList linhas = leLinhas();
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (!ehCabecalho(linhas[i], QLatin1Char('Q'), nome)) continue;
        tTabelaDeOpcoes tabela;
        for (qsizetype j = i + 1; j < linhas.size() && !linhas[j].isEmpty(); ++j) {
            const QString& l = linhas[j];
            const qsizetype s = l.indexOf(kSeparador);
            tItemTabelado item;
            if (s >= 0) {
                item.Texto = l.left(s);
                item.Valor = planilha::TextoParaReal(l.mid(s + 1));
            } else {
                item.Valor = planilha::TextoParaReal(l);
            }
            tabela.push_back(item);
        }
        if (!tabela.empty()) return tabela;
    }
    return {};
}

tTabelaDeOpcoes TControleTabelas::LeTabelaDicotomica(const QString& nome) {
    tTabelaDeOpcoes tabela(2);
    const QStringList linhas = leLinhas();
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (!ehCabecalho(linhas[i], QLatin1Char('D'), nome)) continue;
        tabela[0] = {i + 1 < linhas.size() ? linhas[i + 1] : QString(), 1.0L};
        tabela[1] = {i + 2 < linhas.size() ? linhas[i + 2] : QString(), 0.0L};
    }
    return tabela;
}

long double TControleTabelas::ValorDaOpcao(const QString& tabela, const QString& opcao) {
    for (const auto& item : LeTabelaQualitativa(tabela))
        if (item.Texto == opcao) return item.Valor;
    return ValorDeOpcaoAusente;
}

void TControleTabelas::CarregaTabelaNoGrid(const QString& nome, IGradeDeTabela& grid, QChar tipo) {
    const QStringList linhas = leLinhas();
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (!ehCabecalho(linhas[i], tipo, nome)) continue;
        // The block's closing empty line is no option: it ends the table without taking a row.
        int row = 1;
        for (qsizetype j = i + 1; j < linhas.size() && !linhas[j].isEmpty(); ++j, ++row) {
            if (grid.RowCount() < row + 1) grid.DefineRowCount(row + 1);
            const QString& l = linhas[j];
            if (tipo == QLatin1Char('Q')) {
                const qsizetype s = l.indexOf(kSeparador);
                grid.DefineCelula(0, row, s >= 0 ? l.left(s) : QString());
                grid.DefineCelula(1, row, l.mid(s + 1));
            } else {
                grid.DefineCelula(0, row, l);
            }
            grid.DefineRowCount(row + 1);
        }
        if (row == 1) {
            grid.DefineRowCount(2);
            grid.DefineCelula(0, 1, QString());
            grid.DefineCelula(1, 1, QString());
        }
        return;
    }
}

bool TControleTabelas::GravaTabela(const QString& nomeAntigo, const QString& nomeNovo, QChar tipo,
                                   IGradeDeTabela& grid) {
    if (tipo == QLatin1Char('D')) {
        grid.DefineRowCount(3);
        if (grid.Celula(0, 1).isEmpty()) grid.DefineCelula(0, 1, QStringLiteral("Positivo"));
        if (grid.Celula(0, 2).isEmpty()) grid.DefineCelula(0, 2, QStringLiteral("Negativo"));
    }
    QStringList bloco{cabecalho(nomeNovo, tipo)};
    for (int r = 1; r < grid.RowCount(); ++r)
        bloco << (tipo == QLatin1Char('Q') ? grid.Celula(0, r) + kSeparador + grid.Celula(1, r) : grid.Celula(0, r));
    if (!TextoAceitoNaTabela(nomeNovo)) return false;
    for (qsizetype i = 1; i < bloco.size(); ++i)
        if (!TextoAceitoNaTabela(tipo == QLatin1Char('Q') ? grid.Celula(0, int(i)) + grid.Celula(1, int(i)) : bloco[i]))
            return false;
    bloco << QString();

    return regrava([&](const QStringList& linhas) {
        QStringList saida;
        bool substituido = false;
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            if (!substituido && ehCabecalho(linhas[i], tipo, nomeAntigo)) {
                saida << bloco;
                substituido = true;
                while (i + 1 < linhas.size() && !linhas[i + 1].isEmpty()) ++i;
                if (i + 1 < linhas.size()) ++i; // its empty line
                continue;
            }
            saida << linhas[i];
        }
        return substituido ? saida : comBlocoAoFim(saida, bloco);
    });
}

bool TControleTabelas::AdicionaTabela(const QString& nome, const tTabelaDeOpcoes& tabela, int tipo) {
    const QChar letra = tipo == 2 ? QLatin1Char('D') : QLatin1Char('Q');
    QStringList bloco{cabecalho(nome, letra)};
    if (tipo == 2)
        bloco << linhasDicotomicas(tabela.size() > 0 ? tabela[0].Texto : QString(),
                                   tabela.size() > 1 ? tabela[1].Texto : QString());
    else
        for (const auto& item : tabela) bloco << linhaQualitativa(item);
    if (!TextoAceitoNaTabela(nome)) return false;
    for (const auto& item : tabela)
        if (!TextoAceitoNaTabela(item.Texto)) return false;
    bloco << QString();
    return regrava([&](const QStringList& linhas) { return comBlocoAoFim(linhas, bloco); });
}

bool TControleTabelas::ExcluiTabela(const QString& nome, QChar tipo) {
    return regrava([&](const QStringList& linhas) {
        QStringList saida;
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            if (ehCabecalho(linhas[i], tipo, nome)) {
                while (i + 1 < linhas.size() && !linhas[i + 1].isEmpty()) ++i;
                if (i + 1 < linhas.size()) ++i;
                continue;
            }
            saida << linhas[i];
        }
        return saida;
    });
}

void TControleTabelas::GravaTabelaComNomeUnico(QString& nome, const tTabelaDeOpcoes& tabela, int tipo) {
    QString base = nome;
    while (!base.isEmpty() && base.back() >= QLatin1Char('0') && base.back() <= QLatin1Char('9')) base.chop(1);
    // The candidates after the name itself always carry a number: "Sim ou não d4" goes on as "Sim ou não d1",
    // never as the bare "Sim ou não d", a name of its own that a user may well have for another table.
    for (int numero = 1;; ++numero) {
        if (!ExisteTabela(nome, tipo)) {
            AdicionaTabela(nome, tabela, tipo);
            return;
        }
        const tTabelaDeOpcoes guardada = tipo == 2 ? LeTabelaDicotomica(nome) : LeTabelaQualitativa(nome);
        if (TabelasIguais(tabela, guardada)) return;
        TabelasRenomeadas = 1;
        nome = base + QString::number(numero);
    }
}

void LiberaObjetosValor(TListaDeTextos& lista) {
    for (TItemDeLista& item : lista)
        if (auto* valor = dynamic_cast<TObjetoValor*>(item.Objeto)) {
            delete valor;
            item.Objeto = nullptr;
        }
    lista.clear();
}

// The database generator's sizing handle seen from the shell: a script of attachments, pointer moves,
// drags and keys, with the handle's and the controls' bounds after every line.
#include "Probe.h"

#include "database_generator/core/HandlesDados.h"
#include "database_generator/core/ZqNomesMarcados.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <deque>

namespace {

// Prints width and height rather than the right and bottom edges, in the order "anexa" reads them:
// QRect(10, 20, 30, 40) gives "10 20 30 40", although its right() is 39.
QString retangulo(const QRect& r) {
    return QStringLiteral("%1 %2 %3 %4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

// Converts n fields starting at index de; field 0 is the operation, so callers pass 1. Fields
// beyond those are ignored. On false, v may be partly filled and must not be used.
bool inteiros(const QStringList& campos, int de, int n, std::vector<int>& v) {
    if (campos.size() < de + n) return false;
    v.clear();
    for (int i = de; i < de + n; ++i) {
        bool ok = false;
        v.push_back(campos[i].toInt(&ok));
        if (!ok) return false;
    }
    return true;
}

// Runs the script against a single handle, so each line acts on the state left by the ones before.
// The first invalid line ends the run with 1, after the earlier steps have been printed.
int alca(const QStringList& args) {
    if (args.size() != 1) {
        probe::saida("erro", QStringLiteral("uso: probe alca OPERACOES.txt"));
        return 2;
    }
    QFile f(args[0]);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        probe::saida("erro", QStringLiteral("não foi possível abrir ") + args[0]);
        return 1;
    }
    TStretchHandleDados h;
    // Controls and parents are only identities here; a deque keeps their addresses.
    std::deque<int> objetos;
    const void* paiPrincipal = &objetos.emplace_back(0);
    QTextStream entrada(&f);
    int passo = 0;
    while (!entrada.atEnd()) {
        const QString linha = entrada.readLine().trimmed();
        if (linha.isEmpty()) continue;
        const QStringList c = linha.split(QRegularExpression(QStringLiteral("\\s+")));
        const QString op = c[0];
        std::vector<int> v;
        bool mostraGrip = false;
        bool ok = true;
        // The assignment inside the condition runs only when the operation matches. A known
        // operation with bad numbers therefore falls through to the final else and is reported
        // like an unknown one.
        if (op == QLatin1String("pai") && (ok = inteiros(c, 1, 2, v))) {
            h.TamanhoDoPai = QSize(v[0], v[1]);
        } else if ((op == QLatin1String("anexa") || op == QLatin1String("anexa-outro")) &&
                   (ok = inteiros(c, 1, 4, v))) {
            // "anexa" reuses one parent through the whole script, while each "anexa-outro" creates
            // a new address, so its control never shares a parent with another.
            const void* pai = op == QLatin1String("anexa") ? paiPrincipal : &objetos.emplace_back(0);
            h.AnexaControle(&objetos.emplace_back(0), pai, QRect(v[0], v[1], v[2], v[3]), false);
        } else if (op == QLatin1String("libera")) {
            h.LiberaControles();
        } else if (op == QLatin1String("aponta") && (ok = inteiros(c, 1, 2, v))) {
            h.Move(QPoint(v[0], v[1]), false);
            mostraGrip = true;
        } else if (op == QLatin1String("arrasta") && (ok = inteiros(c, 1, 4, v))) {
            const QPoint de(v[0], v[1]), para(v[2], v[3]);
            // The pointer first reaches the starting point as it does in "aponta", before the
            // press, so the drag begins from a handle that has already seen that position.
            h.Move(de, false);
            h.Pressiona(de, true);
            h.Move(para, true);
            h.Solta(para, true);
            mostraGrip = true;
        } else if (op == QLatin1String("grade") && (ok = inteiros(c, 1, 1, v))) {
            // Out-of-range values are brought to the nearest limit instead of refused: 0 becomes 1
            // and 50 becomes 32, on both axes.
            h.GridX = h.GridY = std::clamp(v[0], 1, 32);
        } else if (op == QLatin1String("tecla") && c.size() >= 2) {
            static const QStringList nomes = {QStringLiteral("esquerda"), QStringLiteral("cima"),
                                              QStringLiteral("direita"), QStringLiteral("baixo")};
            // The position in nomes is cast to TTeclaDaAlca, so the list must keep the order of
            // that enumeration. An unknown name gives -1 and is refused before the cast.
            const int tecla = nomes.indexOf(c[1]);
            ok = tecla >= 0;
            if (ok)
                h.Tecla(static_cast<TTeclaDaAlca>(tecla), c.contains(QStringLiteral("shift")),
                        c.contains(QStringLiteral("ctrl")));
        } else if (op == QLatin1String("trava") && (ok = inteiros(c, 1, 1, v))) {
            h.Locked = v[0] != 0;
        } else {
            ok = false;
        }
        if (!ok) {
            probe::saida("erro", QStringLiteral("linha inválida: ") + linha);
            return 1;
        }
        // Blank lines are skipped before this point, so the step number counts accepted
        // operations, not lines of the script.
        probe::saida("passo", QString::number(++passo));
        probe::saida("alca", h.TemControles() ? retangulo(h.Limites()) : QStringLiteral("-"));
        for (const auto& a : h.Controles()) probe::saida("controle", retangulo(a.Limites));
        if (mostraGrip) probe::saida("grip", QString::number(h.Grip()));
    }
    return 0;
}

} // namespace

PROBE_COMANDO("alca", "OPERACOES.txt: the sizing handle driven by a script", alca);

namespace {

// A file that yields no names prints nothing and still returns 0; only a wrong argument count
// gives 2.
int nomesMarcados(const QStringList& args) {
    if (args.size() != 1) {
        probe::saida("erro", QStringLiteral("uso: probe nomes-marcados ARQUIVO"));
        return 2;
    }
    QStringList nomes;
    LeNomesMarcados(args[0], nomes);
    for (const QString& n : nomes) probe::saida("nome", n);
    return 0;
}

} // namespace

PROBE_COMANDO("nomes-marcados", "ARQUIVO: the marked names of an indexer file", nomesMarcados);

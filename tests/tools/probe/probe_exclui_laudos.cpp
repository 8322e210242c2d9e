// probe exclui-laudos N [--cursor X,Y] [--tela LARGURA,ALTURA] [--marca I,...]
//                     [--acoes todos,desmarcar,inverter,confirmar,cancelar]
//   The report deletion dialog with N reports ("Laudo 1" ...), its top-left corner asked at the cursor on a
//   screen of that size, entries I (from 0) checked, then the buttons clicked in order. Prints "altura=",
//   "largura=", "esquerda=", "topo=", "marcados=" (the checked indices, joined by ",") and "resultado=" (6
//   confirmed, 2 cancelled, 0 open).
#include "Probe.h"

#include "report/ui/Qv_ExcluiLaudos.h"

#include <QListWidget>
#include <QPushButton>

namespace {

// Both flags start false, so a text without exactly two parts fails before any conversion. A
// half-good pair still writes its outputs: "100,x" sets A to 100 and B to 0 and returns false. The
// callers stop on that result, so they never use the values.
bool par(const QString& Texto, int& A, int& B) {
    const QStringList p = Texto.split(QLatin1Char(','));
    bool ok1 = false, ok2 = false;
    if (p.size() == 2) {
        A = p[0].toInt(&ok1);
        B = p[1].toInt(&ok2);
    }
    return ok1 && ok2;
}

int excluiLaudos(const QStringList& args) {
    bool ok = false;
    const int n = args.value(0).toInt(&ok);
    if (!ok || n < 0) {
        probe::saida("erro", QStringLiteral("uso: exclui-laudos N [--cursor X,Y] [--tela L,A] [--marca I,...] "
                                            "[--acoes ...]"));
        return 2;
    }
    int x = 0, y = 0, largura = 1024, altura = 768;
    QList<int> marcar;
    QStringList acoes;
    // Starts at 1 because args[0] is N. args.value(i + 1) gives an empty text past the end, which
    // par refuses; --marca and --acoes test the size themselves, since an empty text would split
    // into an empty list and pass unnoticed. The extra ++i skips the value just consumed.
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const QString v = args.value(i + 1);
        if (a == QLatin1String("--cursor") && par(v, x, y)) {
            ++i;
        } else if (a == QLatin1String("--tela") && par(v, largura, altura)) {
            ++i;
        } else if (a == QLatin1String("--marca") && i + 1 < args.size()) {
            for (const QString& m : v.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const int k = m.toInt(&ok);
                // The bound is checked here because item(k) is dereferenced later without a test.
                // With N = 3, only 0, 1 and 2 pass.
                if (!ok || k < 0 || k >= n) {
                    probe::saida("erro", QStringLiteral("entrada inexistente: ") + m);
                    return 2;
                }
                marcar << k;
            }
            ++i;
        } else if (a == QLatin1String("--acoes") && i + 1 < args.size()) {
            acoes = v.split(QLatin1Char(','), Qt::SkipEmptyParts);
            ++i;
        } else {
            probe::saida("erro", QStringLiteral("opção desconhecida: ") + a);
            return 2;
        }
    }
    TfExcluiLaudos dlg;
    QStringList nomes;
    for (int i = 1; i <= n; ++i) nomes << QStringLiteral("Laudo %1").arg(i);
    dlg.PreencheLista(nomes);
    dlg.move(x, y);
    // Comes after the list is filled and the corner is set, since the call itself receives only
    // the screen size.
    dlg.AjustaTamanhoEPosicao(QSize(largura, altura));
    for (int k : marcar) dlg.Controles().ListaTabs->item(k)->setCheckState(Qt::Checked);
    int resultado = 0;
    // Connected before the first click so that no closing is missed. It stays 0 while nothing
    // finishes the dialog, and a later finish overwrites an earlier one.
    QObject::connect(&dlg, &QDialog::finished, [&resultado](int r) { resultado = r; });
    for (const QString& a : acoes) {
        QPushButton* b = a == QLatin1String("todos")       ? dlg.Controles().btnSelecionarTodos
                         : a == QLatin1String("desmarcar") ? dlg.Controles().BtnDesmarcarTodos
                         : a == QLatin1String("inverter")  ? dlg.Controles().BtnInverterMarcacao
                         : a == QLatin1String("confirmar") ? dlg.Controles().BtnConfirmaExclusao
                         : a == QLatin1String("cancelar")  ? dlg.Controles().btnCancelar
                                                           : nullptr;
        if (!b) {
            probe::saida("erro", QStringLiteral("ação desconhecida: ") + a);
            return 2;
        }
        // click() does nothing on a disabled button, so confirming while that button is disabled
        // leaves "resultado=0".
        b->click();
    }
    // Everything printed is read after the last click; an unknown action returns earlier and
    // prints none of it.
    probe::saida("altura", QString::number(dlg.height()));
    probe::saida("largura", QString::number(dlg.width()));
    probe::saida("esquerda", QString::number(dlg.x()));
    probe::saida("topo", QString::number(dlg.y()));
    QStringList m;
    for (int k : dlg.Marcados()) m << QString::number(k);
    probe::saida("marcados", m.join(QLatin1Char(',')));
    probe::saida("resultado", QString::number(resultado));
    return 0;
}

} // namespace

PROBE_COMANDO_JANELAS("exclui-laudos", "N [--cursor X,Y] [--tela L,A] [--marca I,...] [--acoes ...]", excluiLaudos);

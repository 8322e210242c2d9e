// The editable grid's paste and copy: a block of text pasted on an area of an empty grid, the grid printed.
#include "Probe.h"

#include "base/core/TEditGridDados.h"

namespace {

bool LeArea(const QString& texto, TGridRect& area) {
    const QStringList p = texto.split(',');
    if (p.size() != 4) return false;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = p[i].toInt(&ok);
        if (!ok) return false;
    }
    area = RetanguloGrade(v[0], v[1], v[2], v[3]);
    return true;
}

QString Area(const TGridRect& a) {
    return QStringLiteral("%1,%2,%3,%4").arg(a.Left).arg(a.Top).arg(a.Right).arg(a.Bottom);
}

// grade-cola COLUNAS LINHAS ESQ,TOPO,DIR,BASE TEXTO: "\t" and "\n" in TEXTO stand for a tab and a line end.
int GradeCola(const QStringList& args) {
    if (args.size() != 4) return 2;
    bool ok1 = false, ok2 = false;
    const int colunas = args[0].toInt(&ok1), linhas = args[1].toInt(&ok2);
    TGridRect area;
    if (!ok1 || !ok2 || colunas < 2 || linhas < 2 || !LeArea(args[2], area)) return 2;
    QString texto = args[3];
    texto.replace(QStringLiteral("\\t"), QStringLiteral("\t")).replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));

    TEditGridDados g;
    g.SetColCount(colunas);
    g.SetRowCount(linhas);
    int erro = 0;
    g.OnErroClipBoard = [&](QObject*, int codigo) { erro = codigo; };
    const QByteArray fluxo = texto.toUtf8();
    g.ColaTexto(&fluxo, QLatin1Char('\t'), area);
    probe::saida("erro", std::to_string(erro));
    probe::saida("colunas", std::to_string(g.ColCount()));
    probe::saida("linhas", std::to_string(g.RowCount()));
    probe::saida("selecao", Area(g.Selection()));
    for (int r = 1; r < g.RowCount(); ++r) {
        QStringList celulas;
        for (int c = 1; c < g.ColCount(); ++c) celulas << g.Cells(c, r);
        probe::saida(("linha" + std::to_string(r)).c_str(), celulas.join('|'));
    }
    g.SetSelection(g.Selection());
    probe::saida("texto", QString::fromUtf8(g.SelecaoComoTexto(nullptr, QLatin1Char(';'), g.Selection()))
                              .replace(QStringLiteral("\r\n"), QStringLiteral("/")));
    return 0;
}

} // namespace

PROBE_COMANDO("grade-cola", "COLUNAS LINHAS ESQ,TOPO,DIR,BASE TEXTO", GradeCola);

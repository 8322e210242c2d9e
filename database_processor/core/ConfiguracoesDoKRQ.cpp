/*
 * Loads the main window's settings from an ini file into a plain struct and keeps the list of
 * recent databases there. Reading changes nothing in the file; the two writing functions report
 * failure through their result. A recent entry is only a name, so it is matched against the
 * registered databases before use.
 */
#include "database_processor/core/ConfiguracoesDoKRQ.h"

#include "platform/ini/TIniFile.h"

namespace {
const QString Geral = QStringLiteral("Geral");
// Keys count from 1 while the list counts from 0: entry r[0] is stored under "BD1".
QString chaveRecente(int i) { return QStringLiteral("BD") + QString::number(i); }
} // namespace

TConfiguracoesDoKRQ LeConfiguracoesDoKRQ(const TCustomIniFile& ini) {
    TConfiguracoesDoKRQ c;
    // Each read passes the member's initial value as the default, so a missing key keeps what the
    // struct declares.
    c.LargurasAutomaticas = ini.ReadBool(QStringLiteral("Layout"), QStringLiteral("VDACW"), c.LargurasAutomaticas);
    c.MargemFichas = ini.ReadInteger(Geral, QStringLiteral("MGRF"), c.MargemFichas);
    c.MargemEsquerdaPlanilha = ini.ReadInteger(Geral, QStringLiteral("MGEP"), c.MargemEsquerdaPlanilha);
    c.MargemTopoPlanilha = ini.ReadInteger(Geral, QStringLiteral("MGTP"), c.MargemTopoPlanilha);
    c.MargemRelatorio = ini.ReadInteger(Geral, QStringLiteral("MGER"), c.MargemRelatorio);
    c.ReguaRelatorio = ini.ReadBool(Geral, QStringLiteral("MORL"), c.ReguaRelatorio);
    c.MovimentoAutomatico = ini.ReadInteger(Geral, QStringLiteral("Movimento automático"), c.MovimentoAutomatico);
    // A mode the grid does not know would leave Enter doing nothing while no advance button is down.
    if (c.MovimentoAutomatico < 0 || c.MovimentoAutomatico > 2) c.MovimentoAutomatico = 0;
    c.ContrastePlanilha = ini.ReadInteger(Geral, QStringLiteral("Contraste_Planilha"), c.ContrastePlanilha);
    c.CinzaRodapeCabecalho = ini.ReadBool(Geral, QStringLiteral("RACC"), c.CinzaRodapeCabecalho);
    return c;
}

bool GravaMovimentoAutomatico(TCustomIniFile& ini, int modo) {
    return ini.WriteInteger(Geral, QStringLiteral("Movimento automático"), modo);
}

bool RegistraBancoRecente(TCustomIniFile& ini, const QString& nome, const QString& secao) {
    const QStringList r = ComBancoRecente(LeBancosRecentes(ini, secao), nome);
    bool ok = true;
    // The write stands left of `&& ok`, so one failed key does not stop the later ones from being
    // written.
    for (int i = 0; i < MaximoDeRecentes; ++i) ok = ini.WriteString(secao, chaveRecente(i + 1), r[i]) && ok;
    return ok;
}

QString BancoRegistradoDoRecente(const QStringList& registrados, const QString& recente) {
    // Unused slots of the list are empty and must match nothing.
    if (recente.isEmpty()) return {};
    for (const QString& b : registrados)
        if (b.compare(recente, Qt::CaseInsensitive) == 0) return b;
    return {};
}

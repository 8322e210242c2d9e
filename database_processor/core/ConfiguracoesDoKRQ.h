#pragma once
// The processor's settings in "Vododo di Zuvav Erez.cnf" as its main window reads them when it is created, and
// the list of recently opened databases kept there.
#include "database_model/core/BancosRecentes.h"

#include <QString>
#include <QStringList>

class TCustomIniFile;

inline const QString SecaoRecentesKRQ = QStringLiteral("KRQ_recentes");
constexpr int MaximoDeRecentes = NumeroDeBancosRecentes;

struct TConfiguracoesDoKRQ {
    bool LargurasAutomaticas = false;  // "Layout"/"VDACW"
    int MargemFichas = 2;              // "Geral"/"MGRF"
    int MargemEsquerdaPlanilha = 5;    // "Geral"/"MGEP"
    int MargemTopoPlanilha = 5;        // "Geral"/"MGTP"
    int MargemRelatorio = 5;           // "Geral"/"MGER"
    bool ReguaRelatorio = true;        // "Geral"/"MORL"
    int MovimentoAutomatico = 0;       // "Geral"/"Movimento automático": 0 right, 1 down, 2 stay
    int ContrastePlanilha = 100;       // "Geral"/"Contraste_Planilha"
    bool CinzaRodapeCabecalho = false; // "Geral"/"RACC"
};

TConfiguracoesDoKRQ LeConfiguracoesDoKRQ(const TCustomIniFile& ini);
// Writes the Enter-advance mode as the three advance commands do.
bool GravaMovimentoAutomatico(TCustomIniFile& ini, int modo);

// Reads the list, puts the name first and writes all ten keys back, empty ones included. False when the file
// could not be written.
bool RegistraBancoRecente(TCustomIniFile& ini, const QString& nome, const QString& secao = SecaoRecentesKRQ);
// The registered database a recent entry names (letter case ignored); empty when it is no longer registered.
QString BancoRegistradoDoRecente(const QStringList& registrados, const QString& recente);

#pragma once
// Notices that a change is refused because the spreadsheet or the report is locked.
#include <QString>

// Rich text for the notices: characters beyond ASCII escaped as the RTF reader expects.
QString TextoRtf(const QString& Texto);

int MostraAlteracaoBloqueada(const QString& Artigo, const QString& Objeto);
int MostraBloqueadaParaAlteracoes(const QString& Prefixo, const QString& Objeto);
int MostraLaudoBloqueado();

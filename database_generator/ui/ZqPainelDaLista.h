#pragma once
// A field of a field list made a panel of the design surface, as the field dialogs leave a new field: the
// kind's panel with its title, comment and options, the default fonts of new fields, placed by the surface at
// the insertion mode and prepared for design.
#include <QMap>
#include <QString>

class IDonoDosPaineis;
class QMenu;
class TPainel;
class TSuperficieBD;
struct TCampoDaLista;

// Null with the reason in erro when the title is taken by another panel (comments are not checked).
TPainel* InserePainelDaLista(TSuperficieBD& superficie, const TCampoDaLista& campo, IDonoDosPaineis* dono, QMenu* menu,
                             int modo, QString* erro);
// The options of a field list applied to a panel; an option table named by "tabela" with "itens" is stored when
// the store lacks it.
void AplicaOpcoesDaLista(TPainel* painel, const QMap<QString, QString>& opcoes);
// The default fonts of new fields given to the panel's controls by their element, the title's last.
void AplicaFontesPadraoAoPainel(TPainel* painel);

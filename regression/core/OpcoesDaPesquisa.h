#pragma once
// What the search options dialog keeps between runs and what it hands to the search: the options of section
// "CNF_Pesquisa", the filters, and the masks of the variable tabs turned into the masks of the variables.
#include "base/core/QvBase.h"
#include "regression/core/Qv_Pesquisa.h"

#include <QString>
#include <cstdint>
#include <vector>

class TCustomIniFile;

inline const QString SecaoOpcoesDaPesquisa = QStringLiteral("CNF_Pesquisa");

// Kinds of search, in the order of the kind buttons.
enum : uint8_t {
    PesquisaManual = 0,
    PesquisaPadrao = 1,
    PesquisaCompleta = 2,
    PesquisaUsuario = 3,
    PesquisaDirigida = 4,
};

struct tOpcoesDaPesquisa {
    uint8_t Tipo = PesquisaPadrao;
    bool PesquisaRapida = false;
    // Criterion whose radio button is checked, 0..4; -1 when none is.
    int Criterio = -1;
    bool AceitarTodos = true;
    bool ExigirRMinimo = false;
    bool LimitarOutliers = false;
    bool ExigirNormalidade = false;
    bool ExigirRegressao = false;
    bool ExigirRegressores = false;
    long double RMinimoPercentual = 70;
    int MaximoDeOutliers = 10;
};

tOpcoesDaPesquisa LeOpcoesDaPesquisa(const TCustomIniFile& ini);
// False when the file could not be saved.
bool GravaOpcoesDaPesquisa(TCustomIniFile& ini, const tOpcoesDaPesquisa& opcoes);

// The filters as the search uses them: the minimum R as a fraction, and no outlier limit to speak of (6500)
// when the box is not ticked.
void PassaFiltros(const tOpcoesDaPesquisa& opcoes, TPesquisa& pesquisa);

// The minimum-R text is usable when empty or between 0 and 100.
bool MinimoDeRValido(const QString& texto);

// One variable tab of the dialog: its page object and the variable's name, by which the answer finds the column.
class tAbaDaPesquisa : public tFormaPesqPagina {
public:
    QString Nome;
};

// The one transformation that the manual kind keeps of a mask: the preferred one it allows, x when it allows
// none but "not used".
uint32_t MascaraManual(uint32_t mascara);
// A tab's mask as it reaches the variable: a dichotomic variable keeps at most "not used" and x, and a variable
// left with nothing gets x.
uint32_t MascaraFinal(uint32_t mascara, bool dicotomica);

// The tabs of the used variables of the grid, with the search's masks.
std::vector<tAbaDaPesquisa> AbasDaPesquisa(TPesquisa& pesquisa);

// Stores the confirmed answer in the search and in the variables. The manual and guided kinds take each tab's
// own mask; the others take the first tab's mask for every variable.
void AplicaConfiguracao(TPesquisa& pesquisa, const std::vector<tAbaDaPesquisa>& abas, uint8_t tipo, int criterio,
                        bool rapida, int nivel);

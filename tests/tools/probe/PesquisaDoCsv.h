#pragma once
// A model search run over a CSV sample as the probe's "pesquisa" does it; other sub-commands start from it.
#include "regression/core/EstadoDaRegressao.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/SistemaDaPesquisa.h"
#include "regression/tests/GradeMemoriaDaPesquisa.h"

#include <QStringList>
#include <memory>

namespace probe {

struct PesquisaDoCsv {
    // The criteria the system and the search read and where the search notes the chosen model: the run's own.
    tEstadoDaRegressao estado;
    // The property under appraisal given with --avaliando, which the system estimates at.
    QStringList caracteristicasDoAvaliando;
    GradeMemoria memoria;
    std::unique_ptr<TSistema> sistema;
    std::unique_ptr<TSistemaDaPesquisa> adaptador;
    std::unique_ptr<GradeMemoriaDaPesquisa> grade;
    std::unique_ptr<TPesquisa> pesquisa;
};

// ARQUIVO.csv and the options of "pesquisa"; runs the search. 0, or the exit code after the error line.
int ExecutaPesquisaDoCsv(const QStringList& args, PesquisaDoCsv& b);

} // namespace probe

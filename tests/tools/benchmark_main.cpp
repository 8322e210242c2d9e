// Benchmarks run as the programs and the tests do: under an application (offscreen unless another platform is
// asked for), with the plain services installed, and a critical message of ours (a link left unset on a measured
// path) fails the run. The application lives in main's frame: one that outlived main would be destroyed after
// Qt's own statics and crash the program on exit.
#include "tests/tools/MensagemCritica.h"
#ifdef ORVAN_TESTE_COM_SERVICOS
#include "base/core/Servicos.h"
#endif

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    InstalaContagemDeMensagensCriticas();
#ifdef ORVAN_TESTE_COM_SERVICOS
    // What a measured path shows or asks goes nowhere and every question is cancelled; a benchmark that answers
    // them installs a recorder over these.
    TServicos servicos;
    const auto instalados = InstalaServicos(&servicos);
#endif
    {
        QApplication aplicacao(argc, argv);
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    return CodigoDeSaidaComMensagensCriticas("benchmarks", 0);
}

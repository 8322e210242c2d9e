#pragma once
// The maintenance programs that open a window (the installer's wizard, the removal window, the updater), started
// where there is no display: a remote shell, a script, a service. Qt cannot start its platform there and ends the
// process with an abort (status 134) and a message in English; these programs say instead, in Portuguese, that
// they need a window and how to run without one, and end with SaidaSemTela, before anything was done.
#include <QString>

#include <memory>

// The status of a program that could not open its window: nothing was done, as for a refused command line.
inline constexpr int SaidaSemTela = 2;

// Whether the environment names a display: DISPLAY, WAYLAND_DISPLAY, or a platform chosen by QT_QPA_PLATFORM.
bool AmbienteComTela();

// The text said on the error output: what needs a window (Programa, "O programa de remoção do Orvan Vivo") and,
// where the program has it, the line that tells how to run it without one.
QString MensagemSemTela(const QString& Programa, const QString& LinhaSemJanela);
void EscreveMensagemSemTela(const QString& Mensagem);

// While it lives, a fatal message of Qt (its platform could not be started: a display is named but out of reach)
// writes Mensagem on the error output and ends the program with SaidaSemTela instead of Qt's abort. Only the
// creation of the application is guarded: a fatal message later on is no missing display.
class TGuardaDaTela {
public:
    explicit TGuardaDaTela(const QString& Mensagem);
    ~TGuardaDaTela();
    TGuardaDaTela(const TGuardaDaTela&) = delete;
    TGuardaDaTela& operator=(const TGuardaDaTela&) = delete;
};

// The application of a program with a window, or nothing (with Mensagem written) where no window can be opened; the
// caller then ends with SaidaSemTela. A template so that this headless layer names no widget class.
template <class Aplicacao>
std::unique_ptr<Aplicacao> CriaAplicacaoComTela(int& argc, char** argv, const QString& Mensagem) {
    if (!AmbienteComTela()) {
        EscreveMensagemSemTela(Mensagem);
        return nullptr;
    }
    TGuardaDaTela guarda(Mensagem);
    return std::make_unique<Aplicacao>(argc, argv);
}

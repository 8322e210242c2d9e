#pragma once
// Sub-commands of the probe register themselves here; output is one "name=value" per line.
#include <QString>
#include <QStringList>
#include <string>

namespace probe {

using FuncaoComando = int (*)(const QStringList& args);

// What a command needs of the application: commands that draw text need the fonts of a GUI application, those
// that build a program's windows (never shown) need a widget application; the others run without either.
enum class Aplicacao {
    Nenhuma,
    Grafica,
    Janelas
};

struct Registro {
    Registro(const char* nome, const char* uso, FuncaoComando funcao, Aplicacao aplicacao = Aplicacao::Nenhuma);
};

// Numbers print with "." and 17 significant digits whatever the locale.
std::string numero(long double valor);
void saida(const char* nome, const std::string& valor);
void saida(const char* nome, long double valor);
void saida(const char* nome, const QString& valor);
// Parses a number given on the command line ("." decimal); false if it is not one.
bool leNumero(const QString& texto, long double& valor);

} // namespace probe

#define PROBE_COMANDO(nome, uso, funcao) static const ::probe::Registro probe_registro_##funcao(nome, uso, funcao)
#define PROBE_COMANDO_GRAFICO(nome, uso, funcao)                                                                       \
    static const ::probe::Registro probe_registro_##funcao(nome, uso, funcao, ::probe::Aplicacao::Grafica)
#define PROBE_COMANDO_JANELAS(nome, uso, funcao)                                                                       \
    static const ::probe::Registro probe_registro_##funcao(nome, uso, funcao, ::probe::Aplicacao::Janelas)

#include "Probe.h"

#include "tests/tools/MensagemCritica.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

namespace probe {
namespace {
struct Comando {
    std::string uso;
    FuncaoComando funcao;
    Aplicacao aplicacao = Aplicacao::Nenhuma;
};
std::map<std::string, Comando>& comandos() {
    static std::map<std::string, Comando> mapa;
    return mapa;
}
} // namespace

Registro::Registro(const char* nome, const char* uso, FuncaoComando funcao, Aplicacao aplicacao) {
    comandos()[nome] = {uso, funcao, aplicacao};
}

std::string numero(long double valor) {
    const double d = static_cast<double>(valor);
    if (std::isnan(d)) return "nan";
    if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 17);
    return std::string(buf, r.ptr);
}

void saida(const char* nome, const std::string& valor) { std::printf("%s=%s\n", nome, valor.c_str()); }
void saida(const char* nome, long double valor) { saida(nome, numero(valor)); }
void saida(const char* nome, const QString& valor) { saida(nome, valor.toStdString()); }

bool leNumero(const QString& texto, long double& valor) {
    const std::string s = texto.trimmed().toStdString();
    double d = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    valor = d;
    return true;
}

} // namespace probe

int main(int argc, char* argv[]) {
    // A link left unset on a command's path fails the run, as it fails a test: the message on the error channel
    // and an exit code of its own, so neither a probe test nor a shell run takes the output for sound.
    InstalaContagemDeMensagensCriticas();
    auto& mapa = probe::comandos();
    const auto escolhido = argc > 1 ? mapa.find(argv[1]) : mapa.end();
    std::unique_ptr<QCoreApplication> app;
    const probe::Aplicacao tipo = escolhido != mapa.end() ? escolhido->second.aplicacao : probe::Aplicacao::Nenhuma;
    // No display is needed to draw into an image, nor to build windows that are never shown.
    if (tipo != probe::Aplicacao::Nenhuma && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (tipo == probe::Aplicacao::Janelas)
        app = std::make_unique<QApplication>(argc, argv);
    else if (tipo == probe::Aplicacao::Grafica)
        app = std::make_unique<QGuiApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    QStringList args = app->arguments().mid(1);
    if (args.isEmpty() || !mapa.count(args.first().toStdString())) {
        std::fprintf(stderr, "uso: probe COMANDO ...\n");
        for (auto& [nome, c] : mapa) std::fprintf(stderr, "  %s %s\n", nome.c_str(), c.uso.c_str());
        return 2;
    }
    const auto& c = mapa[args.first().toStdString()];
    const int codigo = c.funcao(args.mid(1));
    app.reset();
    return CodigoDeSaidaComMensagensCriticas("probe", codigo);
}

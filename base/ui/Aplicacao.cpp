#include "base/ui/Aplicacao.h"

#include "base/core/Excecoes.h"
#include "base/core/Servicos.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace {

TTratadorDeExcecao& tratador() {
    static TTratadorDeExcecao t;
    return t;
}

} // namespace

TTroca<TTratadorDeExcecao> DefineTratadorDeExcecao(TTratadorDeExcecao Tratador) {
    return Troca(tratador(), std::move(Tratador));
}
bool TratadorDeExcecaoDefinido() { return bool(tratador()); }

void EntregaExcecao(std::exception_ptr Excecao) {
    // A copy: the handler may rebind the event while it runs (the main window closing).
    const TTratadorDeExcecao t = tratador();
    QString texto;
    MensagemDaExcecao(Excecao, texto);
    if (t) {
        // An exception out of the handler itself would end the program: its text is shown instead.
        try {
            t(Excecao);
            return;
        } catch (...) {
            MensagemDaExcecao(std::current_exception(), texto);
        }
    }
    Servicos().MostraErro(texto);
}

bool CarregaTraducaoDoQt() {
    auto* app = QCoreApplication::instance();
    if (!app) return false;
    // A file name, not a locale: loading by locale walks the system's language list first.
    auto* traducao = new QTranslator(app);
    if (!traducao->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducao;
        return false;
    }
    return QCoreApplication::installTranslator(traducao);
}

TAplicacao::TAplicacao(int& argc, char** argv) : QApplication(argc, argv) { CarregaTraducaoDoQt(); }

bool TAplicacao::notify(QObject* Receptor, QEvent* Evento) {
    return EntregaProtegida([&] { return QApplication::notify(Receptor, Evento); });
}

#include "base/ui/Aplicacao.h"

#include "base/core/Excecoes.h"
#include "base/core/Servicos.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

TTratadorDeExcecao& tratador() {
    static TTratadorDeExcecao t;
    return t;
}

} // namespace

void DefineTratadorDeExcecao(TTratadorDeExcecao Tratador) { tratador() = std::move(Tratador); }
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

TAplicacao::TAplicacao(int& argc, char** argv) : QApplication(argc, argv) {
    // Qt's own texts (file dialogs, standard buttons, context menus) in the programs' language.
    auto* traducao = new QTranslator(this);
    if (traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(traducao);
}

bool TAplicacao::notify(QObject* Receptor, QEvent* Evento) {
    return EntregaProtegida([&] { return QApplication::notify(Receptor, Evento); });
}

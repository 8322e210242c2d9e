#pragma once
// The application object of the programs. Qt gives no event for an exception that leaves an event handler: it
// unwinds through the event loop and ends the program. Every event is delivered here inside a guard, so such an
// exception reaches the handler that the main window binds (the application's exception event) and the loop
// goes on.
#include "base/core/Troca.h"

#include <QApplication>
#include <exception>
#include <functional>

using TTratadorDeExcecao = std::function<void(std::exception_ptr Excecao)>;

// Binds the application's exception event until the returned guard goes, which binds again the handler it found
// (a window that goes leaves no handler calling into it); an empty handler unbinds it. Unbound, the exception's
// text is shown as an error message.
TTroca<TTratadorDeExcecao> DefineTratadorDeExcecao(TTratadorDeExcecao Tratador);
bool TratadorDeExcecaoDefinido();

// Hands an exception that left an event handler to the bound handler.
void EntregaExcecao(std::exception_ptr Excecao);

// Runs one delivery; an exception it raises goes to the bound handler and the delivery counts as not handled.
// A template, so that the delivery of every event costs no allocation.
template <class F> bool EntregaProtegida(F&& Entrega) {
    try {
        return Entrega();
    } catch (...) {
        EntregaExcecao(std::current_exception());
        return false;
    }
}

// Installs Qt's Brazilian Portuguese translation (file dialogs, standard buttons, context menus) in the running
// application, whatever the system's language: the programs speak Portuguese on a machine set to English or C.
// False when the translation is not installed on the machine.
bool CarregaTraducaoDoQt();

// The application of the programs: the guarded delivery below, and Qt's own texts in Portuguese.
class TAplicacao : public QApplication {
public:
    TAplicacao(int& argc, char** argv);
    bool notify(QObject* Receptor, QEvent* Evento) override;
};

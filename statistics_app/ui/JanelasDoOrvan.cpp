/*
 * Creates the context's report windows on the first call and returns the same set afterwards;
 * their form factory holds the context by reference, so the context must outlive them.
 */
#include "statistics_app/ui/JanelasDoOrvan.h"

#include "report/ui/JanelasDoRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "statistics_app/core/ContextoDoOrvan.h"

TJanelasDoRelatorio& JanelasDoRelatorio(TContextoDoOrvan& Contexto) {
    if (!Contexto.Janelas)
        Contexto.Janelas = std::make_shared<TJanelasDoRelatorio>([&Contexto](const std::function<void()>& Passo) {
            return new TFormConfiguraRelatorio(Contexto.Itens, nullptr, {}, Passo);
        });
    return *Contexto.Janelas;
}

#include "platform/processos/Janelas.h"

#include <QGuiApplication>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* conexao() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t raiz(xcb_connection_t* c) {
    const xcb_screen_iterator_t telas = xcb_setup_roots_iterator(xcb_get_setup(c));
    return telas.rem > 0 ? telas.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

xcb_atom_t atomo(xcb_connection_t* c, const char* nome) {
    const auto pedido = xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(nome)), nome);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> r(xcb_intern_atom_reply(c, pedido, nullptr), &free);
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

using Resposta = std::unique_ptr<xcb_get_property_reply_t, decltype(&free)>;

Resposta propriedade(xcb_connection_t* c, xcb_window_t w, xcb_atom_t nome, xcb_atom_t tipo, uint32_t tamanho) {
    return Resposta(xcb_get_property_reply(c, xcb_get_property(c, 0, w, nome, tipo, 0, tamanho), nullptr), &free);
}

} // namespace

uint32_t JanelaDoProcesso(int64_t pid) {
    if (pid <= 0) return 0;
    xcb_connection_t* c = conexao();
    if (!c) return 0;
    const xcb_window_t r = raiz(c);
    const xcb_atom_t lista = atomo(c, "_NET_CLIENT_LIST"), pidDaJanela = atomo(c, "_NET_WM_PID");
    if (r == XCB_WINDOW_NONE || lista == XCB_ATOM_NONE || pidDaJanela == XCB_ATOM_NONE) return 0;
    const Resposta janelas = propriedade(c, r, lista, XCB_ATOM_WINDOW, 1u << 16);
    if (!janelas || janelas->format != 32) return 0;
    const auto* w = static_cast<const xcb_window_t*>(xcb_get_property_value(janelas.get()));
    const int n = xcb_get_property_value_length(janelas.get()) / 4;
    for (int i = 0; i < n; ++i) {
        const Resposta p = propriedade(c, w[i], pidDaJanela, XCB_ATOM_CARDINAL, 1);
        if (p && p->format == 32 && xcb_get_property_value_length(p.get()) == 4 &&
            *static_cast<const uint32_t*>(xcb_get_property_value(p.get())) == static_cast<uint32_t>(pid))
            return w[i];
    }
    return 0;
}

bool TrazJanelaParaFrente(uint32_t janela) {
    xcb_connection_t* c = conexao();
    if (!c || janela == 0) return false;
    const xcb_window_t r = raiz(c);
    const xcb_atom_t ativa = atomo(c, "_NET_ACTIVE_WINDOW");
    if (r == XCB_WINDOW_NONE || ativa == XCB_ATOM_NONE) return false;
    // Sent as a pager would (source 2): window managers refuse focus stealing from plain applications.
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = janela;
    e.type = ativa;
    e.data.data32[0] = 2;
    e.data.data32[1] = XCB_CURRENT_TIME;
    const auto pedido =
        xcb_send_event_checked(c, 0, r, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                               reinterpret_cast<const char*>(&e));
    std::unique_ptr<xcb_generic_error_t, decltype(&free)> erro(xcb_request_check(c, pedido), &free);
    return !erro;
}

#pragma once
// A window's controls are its own: its code names them as members, and other code asks the window through its
// methods. Only its tests reach them from outside, through Controles(), a template on TChaveDosTestes. The key is
// complete in test code alone (tests/tools/ChaveDosTestes.h, which the build gives every test file), so product
// code that reaches into another window's controls does not compile.
#include <type_traits>

struct TChaveDosTestes;

template <class Chave, class T> constexpr const T& SoParaTestes(const T& Controles) {
    static_assert(
        std::is_same_v<Chave, TChaveDosTestes> && requires { sizeof(Chave); },
        "a window's controls are for the window itself and its tests: ask the window through a method");
    return Controles;
}

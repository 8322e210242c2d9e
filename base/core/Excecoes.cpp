#include "base/core/Excecoes.h"

#include <ios>
#include <new>
#include <typeinfo>

namespace {
template <typename T> bool eh(const std::exception& e) { return dynamic_cast<const T*>(&e) != nullptr; }
} // namespace

void MensagemDaExcecao(const std::exception& e, QString& Texto) {
    // The order decides: an out-of-memory error is also a heap error, and must give its own text.
    if (eh<EOutOfMemory>(e) || eh<std::bad_alloc>(e))
        Texto = QStringLiteral("Não há memória suficiente para processar a operação solicitada");
    else if (eh<EInvalidPointer>(e))
        Texto = QStringLiteral("Erro de endereçamento de ponteiro");
    else if (eh<EHeapException>(e))
        Texto = QStringLiteral("Erro genérico de acesso à memória");
    else if (eh<EInOutError>(e) || eh<std::ios_base::failure>(e))
        Texto = QStringLiteral("Falha no acesso a dispositivos (disco, rede, impressora, etc.)");
    else if (eh<EInvalidOp>(e))
        Texto = QStringLiteral("Tentativa de fazer uma operação inválida");
    else if (eh<EZeroDivide>(e))
        Texto = QStringLiteral("Tentativa de fazer divisão por zero");
    else if (eh<EOverflow>(e) || eh<std::overflow_error>(e))
        Texto = QStringLiteral("Resultado excede capacidade da variável");
    else if (eh<EUnderflow>(e) || eh<std::underflow_error>(e))
        Texto = QStringLiteral("Resultado inferior ao mínimo da variável");
    else if (eh<EDivByZero>(e))
        Texto = QStringLiteral("Tentativa de fazer divisão de inteiro por zero");
    else if (eh<ERangeError>(e) || eh<std::out_of_range>(e) || eh<std::range_error>(e))
        Texto = QStringLiteral("Atribuição de valor fora de faixa");
    else if (eh<EIntOverflow>(e))
        Texto = QStringLiteral("Resultado excede capacidade da variável inteira");
    else if (eh<EMathError>(e))
        Texto = QStringLiteral("Erro de operação matemática não especificada");
    else if (eh<EIntError>(e))
        Texto = QStringLiteral("Erro de atribuição de número inteiro");
    else if (eh<EExternal>(e))
        Texto = QStringLiteral("Erro genérico de operação com números inteiros");
    else if (eh<EInvalidCast>(e) || eh<std::bad_cast>(e))
        Texto = QStringLiteral("Erro de sobreposição de variáveis");
    else if (eh<EConvertError>(e) || eh<std::invalid_argument>(e))
        Texto = QStringLiteral("Erro de conversão de valor ");
    else if (eh<EVariantError>(e))
        Texto = QStringLiteral("Erro de mutação de variável");
    else if (eh<EAssertionFailed>(e))
        Texto = QStringLiteral("Falha na atribuição de valores");
    else if (eh<EIntfCastError>(e))
        Texto = QStringLiteral("Erro de sobreposição de variável inteira");
    else if (eh<EOSError>(e))
        Texto = QStringLiteral("Erro na comunicação com sistema operacional");
    else
        Texto = QStringLiteral("Erro sem informações");
}

void MensagemDaExcecao(std::exception_ptr Excecao, QString& Texto) {
    try {
        if (Excecao) std::rethrow_exception(Excecao);
    } catch (const std::exception& e) {
        MensagemDaExcecao(e, Texto);
        return;
    } catch (...) {
    }
    Texto = QStringLiteral("Erro sem informações");
}

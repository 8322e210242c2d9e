#pragma once
// Run-time exception kinds of the programs, under the names that the error logs and the support texts use, and
// the Portuguese text that the error dialogs show for each.
#include <QString>
#include <exception>
#include <stdexcept>

class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& mensagem = {})
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}
    QString Mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

#define ORVAN_EXCECAO(nome, base)                                                                                      \
    class nome : public base {                                                                                         \
    public:                                                                                                            \
        using base::base;                                                                                              \
    };

ORVAN_EXCECAO(EHeapException, Exception)
ORVAN_EXCECAO(EOutOfMemory, EHeapException)
ORVAN_EXCECAO(EInvalidPointer, EHeapException)
ORVAN_EXCECAO(EInOutError, Exception)
ORVAN_EXCECAO(EExternal, Exception)
ORVAN_EXCECAO(EAccessViolation, EExternal)
ORVAN_EXCECAO(EMathError, EExternal)
ORVAN_EXCECAO(EInvalidOp, EMathError)
ORVAN_EXCECAO(EZeroDivide, EMathError)
ORVAN_EXCECAO(EOverflow, EMathError)
ORVAN_EXCECAO(EUnderflow, EMathError)
ORVAN_EXCECAO(EIntError, EExternal)
ORVAN_EXCECAO(EDivByZero, EIntError)
ORVAN_EXCECAO(ERangeError, EIntError)
ORVAN_EXCECAO(EIntOverflow, EIntError)
ORVAN_EXCECAO(EInvalidCast, Exception)
ORVAN_EXCECAO(EConvertError, Exception)
ORVAN_EXCECAO(EVariantError, Exception)
ORVAN_EXCECAO(EAssertionFailed, Exception)
ORVAN_EXCECAO(EIntfCastError, Exception)
ORVAN_EXCECAO(EOSError, Exception)
#undef ORVAN_EXCECAO

// The text for an exception, by the first kind (in a fixed order) that it is or derives from. The standard
// library's own kinds count as their nearest run-time kind: bad_alloc as out of memory, ios failures as
// device access, overflow, underflow and range errors as such, invalid_argument as a conversion error.
void MensagemDaExcecao(const std::exception& Excecao, QString& Texto);
void MensagemDaExcecao(std::exception_ptr Excecao, QString& Texto);

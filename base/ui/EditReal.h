#pragma once
// A real-number editor on a rich edit: the power of ten is kept in the text as "×10" and the exponent that
// follows it is shown smaller and raised.
#include "base/core/Conversoes.h"

#include <QTextEdit>
#include <functional>

class tEditReal : public QTextEdit {
    Q_OBJECT
public:
    explicit tEditReal(QWidget* parent = nullptr);

    static const QString Marcador; // "×10"

    // How the value is formatted when the edit is left.
    bool UsarSeparadorDeMilhar() const { return op_UsarSeparadordeMilhar; }
    void DefineUsarSeparadorDeMilhar(bool v) { op_UsarSeparadordeMilhar = v; }
    tmNotacaoCientifica ModoCientifico() const { return op_ModoCientifico; }
    void DefineModoCientifico(tmNotacaoCientifica v) { op_ModoCientifico = v; }
    bool ExpoenteDeEngenharia() const { return op_ExpoenteDeEngenharia; }
    void DefineExpoenteDeEngenharia(bool v) { op_ExpoenteDeEngenharia = v; }
    bool CompletarDecimais() const { return op_Completardecimais; }
    void DefineCompletarDecimais(bool v) { op_Completardecimais = v; }
    bool RemoveZerosDecimaisADireita() const { return op_RemoveZerosDecimais_A_Direita; }
    void DefineRemoveZerosDecimaisADireita(bool v) { op_RemoveZerosDecimais_A_Direita = v; }
    tmLimitarDecimais LimitarDecimais() const { return op_LimitarDecimais; }
    void DefineLimitarDecimais(tmLimitarDecimais v) { op_LimitarDecimais = v; }

    int DigitosMantissa() const { return digitosMantissa_; }
    void DefineDigitosMantissa(int n) { digitosMantissa_ = std::clamp(n, 1, 20); }
    int DigitosDecimais() const { return digitosDecimais_; }
    void DefineDigitosDecimais(int n) { digitosDecimais_ = std::clamp(n, 0, 20); }
    // A separator equal to the other one is refused (false).
    bool DefineSeparadorDecimal(QChar c);
    bool DefineSeparadorMilhares(QChar c);

    QString Texto() const { return toPlainText(); }
    void DefineTexto(const QString& t);
    long double Mantissa() const;
    int Expoente() const;
    long double ValorReal() const;
    void AtribuiValorReal(long double Valor);

    // Applies one typed character; false when the key is refused.
    bool InsereCaractere(QChar Tecla);
    void FormataExibicao();
    void CopiaValor();
    void ColaValor();

    using TEventoTecla = std::function<void(QWidget*, QChar& Tecla)>;
    using TEvento = std::function<void(QWidget*)>;
    // The events the forms assign; an empty one is not called.
    TEventoTecla& OnKeyPress() { return onKeyPress_; }
    TEvento& OnChange() { return onChange_; }
    TEvento& OnEnter() { return onEnter_; }
    TEvento& OnExit() { return onExit_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void insertFromMimeData(const QMimeData* fonte) override;

private:
    int cursor() const { return textCursor().position(); }
    void poeCursor(int p);
    void trocaTexto(const QString& t, int cursor);
    void AlternaSinal(QChar Sinal);
    void InsereNoCursor(QChar c);
    QChar CSeparadormilhares;
    QChar CSeparadorDecimal;
    bool op_UsarSeparadordeMilhar = true;
    tmNotacaoCientifica op_ModoCientifico = tncConverterValoresGrandes_e_Pequenos;
    bool op_ExpoenteDeEngenharia = false;
    bool op_Completardecimais = true;
    bool op_RemoveZerosDecimais_A_Direita = true;
    tmLimitarDecimais op_LimitarDecimais = tmArredondarCasasDecimais;
    // Typing inserts (true) or overwrites; the Insert key switches it.
    bool InsertMode = true;
    TEventoTecla onKeyPress_;
    TEvento onChange_, onEnter_, onExit_;
    int digitosMantissa_ = 20;
    int digitosDecimais_ = 4;
    bool mudando_ = false;
};

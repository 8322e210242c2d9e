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

    QChar CSeparadormilhares;
    QChar CSeparadorDecimal;
    bool op_UsarSeparadordeMilhar = true;
    tmNotacaoCientifica op_ModoCientifico = tncConverterValoresGrandes_e_Pequenos;
    bool op_ExpoenteDeEngenharia = false;
    bool op_Completardecimais = true;
    bool op_RemoveZerosDecimais_A_Direita = true;
    tmLimitarDecimais op_LimitarDecimais = tmArredondarCasasDecimais;
    bool InsertMode = true;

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

    std::function<void(QWidget*, QChar& Tecla)> OnKeyPress;
    std::function<void(QWidget*)> OnChange, OnEnter, OnExit;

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
    int digitosMantissa_ = 20;
    int digitosDecimais_ = 4;
    bool mudando_ = false;
};

#pragma once
// Single-line edits for typed input: text, integer, real number (with an optional power of ten) and date.
// Each filters the keys it accepts, keeps its text formatted while it is typed, gives its value through a
// property and normalises its text when it loses the focus.
#include "base/core/Conversoes.h"

#include <QLineEdit>

#include <algorithm>
#include <functional>

class QKeyEvent;

// Events as the forms assign them: the sender is the edit.
using TEventoEdit = std::function<void(QWidget* Sender)>;
using TEventoTeclaEdit = std::function<void(QWidget* Sender, int& Tecla, Qt::KeyboardModifiers Shift)>;

// Base of the typed edits: events, the character limit of typing (a text set by the program is never cut,
// as QLineEdit's own maximum length would do) and the dispatch of a key to KeyDown and KeyPress.
class TEditBase : public QLineEdit {
    Q_OBJECT
public:
    explicit TEditBase(QWidget* parent = nullptr);

    // The events the forms assign; an empty one is not called.
    TEventoEdit& OnEnter() { return onEnter_; }
    TEventoEdit& OnChange() { return onChange_; }
    TEventoEdit& OnExit() { return onExit_; }
    TEventoTeclaEdit& OnKeyDown() { return onKeyDown_; }

    int LimiteDeCaracteres() const { return limite_; }
    void DefineLimiteDeCaracteres(int n) { limite_ = n; }
    QString AsString() const { return text(); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

    // Keys without a character (arrows, Delete, Home...) and with one; true when handled here (not passed on).
    virtual bool KeyDown(QKeyEvent* e) { return false; }
    // Character keys: Backspace '\b', Enter '\r', Esc '\x1b', Ctrl+letters their control codes. False refuses
    // the key; true passes it on (with Caractere possibly changed).
    virtual bool KeyPress(QChar& Caractere) { return true; }
    virtual void Entrou() {}
    virtual void Saiu() {}
    virtual void Mudou() {}
    bool PodeReceberFoco() const;
    // Inserts a typed character at the caret (replacing the selection), honouring the character limit.
    void Digita(QChar c);
    // Writes the edit's own new form of its text: no change is told for it.
    void Reformata(const QString& Texto);
    // A printable key refused: the user hears it (a key dropped without a word reads as a fault of the keyboard).
    // False, for the key handlers to return.
    bool Recusa();
    bool Reformatando() const { return reformatando_; }
    // A key is being applied by the edit's own handlers (KeyDown, KeyPress and the typing that follows); what the
    // form's key handler does before them (Esc writing back the field's value) is no typing.
    bool Teclando() const { return teclando_; }

private:
    void aoMudar();
    bool reformatando_ = false;
    bool teclando_ = false;
    int limite_ = 32767;
    TEventoEdit onEnter_, onChange_, onExit_;
    TEventoTeclaEdit onKeyDown_;
};

class TEditTexto : public TEditBase {
    Q_OBJECT
public:
    explicit TEditTexto(QWidget* parent = nullptr);
    bool PressionouEnter() const { return pressionouEnter_; }
    QString AsString() const { return text().left(255); }

protected:
    bool KeyPress(QChar& c) override;

private:
    bool pressionouEnter_ = false;
};

class TEditInteiro : public TEditBase {
    Q_OBJECT
public:
    explicit TEditInteiro(QWidget* parent = nullptr);
    bool PressionouEnter() const { return pressionouEnter_; }
    int Valor() const;
    void DefineValor(int v);
    bool PontosDeMilhar() const { return pontosDeMilhar_; }
    void DefinePontosDeMilhar(bool p);
    void FormataMilhar();

protected:
    bool KeyPress(QChar& c) override;
    void Mudou() override { FormataMilhar(); }
    void Saiu() override;

private:
    bool pressionouEnter_ = false;
    bool pontosDeMilhar_ = false;
};

// A number typed as the program writes it: "1.234,56" is typed with its points. A "." that may still be a thousands
// point stays one until the keys after it tell ("1.5" then Enter is 1,5; "1.234" is 1234; a fourth digit after it
// makes it the decimal comma), and the value is read by the program's one rule of typed numbers (LeNumeroDigitado).
// Digits beyond CasasDecimais are taken and rounded, halves away from zero, when the value is read or the edit left.
class tEdit_Real : public TEditBase {
    Q_OBJECT
public:
    explicit tEdit_Real(QWidget* parent = nullptr);
    // The number the edit holds, rounded to CasasDecimais (a power of ten aside); 0 when it holds none.
    long double Valor() const;
    // The same, false when the edit holds no number (empty, a sign alone, a text pasted that is none).
    bool LeValor(long double& Valor) const;
    void DefineValor(long double v);
    bool PontosDeMilhar() const { return pontosDeMilhar_; }
    void DefinePontosDeMilhar(bool p);
    int CasasDecimais() const { return casasDecimais_; }
    void DefineCasasDecimais(int c);
    // The decimals always shown; those beyond them, up to CasasDecimais, only when the value has them (-1: all of
    // CasasDecimais, zeros included). An edit that takes many decimals but shows a column's few uses it.
    int CasasMostradas() const {
        return casasMostradas_ < 0 ? casasDecimais_ : std::min(casasMostradas_, casasDecimais_);
    }
    void DefineCasasMostradas(int c) { casasMostradas_ = c; }
    // A value as this edit shows it once left.
    QString TextoDoValor(long double v) const;
    bool NotacaoCientifica() const { return notacaoCientifica_; }
    void DefineNotacaoCientifica(bool n) { notacaoCientifica_ = n; }
    // An edit of a field that may be empty: an empty text stays empty when the edit is left, instead of
    // becoming the zero that the field would then store.
    bool MantemVazio() const { return mantemVazio_; }
    void DefineMantemVazio(bool m) { mantemVazio_ = m; }
    void FormataReal();

    static const QString Marcador; // "###"

protected:
    bool KeyDown(QKeyEvent* e) override;
    bool KeyPress(QChar& c) override;
    void Entrou() override {
        pontoPendente_ = false;
        update();
    }
    void Saiu() override;
    void Mudou() override { FormataReal(); }
    void paintEvent(QPaintEvent* e) override;

private:
    void DesenhaExpoente();
    void ajustaLimite() { DefineLimiteDeCaracteres(pontosDeMilhar_ ? 26 : 21); }
    bool pontosDeMilhar_ = false;
    int casasDecimais_ = 10;
    int casasMostradas_ = -1;
    bool notacaoCientifica_ = false;
    bool mantemVazio_ = false;
    // The last point of the integer part was typed and may still be the decimal point; set by KeyPress alone, and
    // dropped by any change of the text that is no typing.
    bool pontoPendente_ = false;
};

class TEditData : public TEditBase {
    Q_OBJECT
public:
    explicit TEditData(QWidget* parent = nullptr);
    tTipoData TipoData() const { return tipoData_; }
    void DefineTipoData(tTipoData t);
    TDateTime Data() const;
    void DefineData(TDateTime d);
    QString AsString() const { return DataParaTexto(tipoData_, Data()); }

protected:
    bool KeyPress(QChar& c) override;
    void Entrou() override;
    void Saiu() override;

private:
    tTipoData tipoData_ = tdDiaMesAno;
    tsModoVarData OpcoesData;
};

#pragma once
// The slider control: a scale of positions with a thumb and a label of the position.
#include "spreadsheet/core/TGraduadorDados.h"

#include <QColor>
#include <QTimer>
#include <QWidget>

class TGraduador : public QWidget {
    Q_OBJECT
public:
    explicit TGraduador(QWidget* pai = nullptr);

    TGraduadorDados& Dados() { return dados_; }
    QColor CorFundo() const { return corFundo_; }
    void DefineCorFundo(const QColor& c);
    int ValorMinimo() const { return dados_.ValorMinimo(); }
    void DefineValorMinimo(int v);
    int ValorMaximo() const { return dados_.ValorMaximo(); }
    void DefineValorMaximo(int v);
    int Posicao() const { return dados_.Posicao(); }
    void DefinePosicao(int v);
    tIndicacao Indicacao() const { return dados_.Indicacao; }
    void DefineIndicacao(tIndicacao i);
    bool PorcentoBaseZero() const { return dados_.PorcentoBaseZero; }
    void DefinePorcentoBaseZero(bool v);
    std::function<void()>& OnChange() { return dados_.OnChange; }

    // Room of the label, as the last painting measured it.
    int LarguraDoRotulo() const { return m_; }
    int MedeRotulo() const;
    QTimer& Pisca() { return pisca_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void arrastaPara(int x);

    TGraduadorDados dados_;
    QColor corFundo_;
    QTimer pisca_;
    int m_ = 0;
    int lembrada_ = 0;
    bool arrastando_ = false;
    bool acesa_ = false;
};

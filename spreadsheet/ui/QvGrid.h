#pragma once
// The sample sheet control: the editable grid showing a TGridOrvanDados, with the marks of variables and
// rows drawn over its cells and new columns typed into.
#include "base/ui/EdtGrid.h"
#include "spreadsheet/core/OrdenacaoAmostragens.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QPixmap>

class TGridOrvan : public TEditGrid {
    Q_OBJECT
public:
    explicit TGridOrvan(QWidget* Owner = nullptr);
    // On the sheet of another owner, which outlives the grid (the statistics program's, in its context).
    TGridOrvan(QWidget* Owner, TGridOrvanDados& Dados);
    ~TGridOrvan() override;

    TGridOrvanDados& Dados() { return static_cast<TGridOrvanDados&>(TEditGrid::Dados()); }
    const TGridOrvanDados& Dados() const { return static_cast<const TGridOrvanDados&>(TEditGrid::Dados()); }

    // Published properties.
    int DefaultRowHeight() const { return Dados().DefaultRowHeight(); }
    void SetDefaultRowHeight(int h) { Dados().SetDefaultRowHeight(h); }
    bool Protegido() const { return Dados().Protegido; }
    void SetProtegido(bool v) { Dados().Protegido = v; }
    bool DestacarVariaveisNaoUsadas() const { return Dados().DestacarVariaveisNaoUsadas(); }
    void SetDestacarVariaveisNaoUsadas(bool v) { Dados().DefineDestacarVariaveisNaoUsadas(v); }
    bool DestacarAmostragensNaoUsadas() const { return Dados().DestacarAmostragensNaoUsadas(); }
    void SetDestacarAmostragensNaoUsadas(bool v) { Dados().DefineDestacarAmostragensNaoUsadas(v); }
    std::function<void(bool& pode)>& AoLimparGrid() { return Dados().AoLimparGrid; }
    std::function<void()>& OnGridModificado() { return Dados().OnGridModificado; }

    // The marks drawn over the cells (transparent images of the roles the sheet needs).
    static QPixmap ImagemMarca(const char* nome);
    // The sort of the rows lives in the core; a window that sorts a grid on screen hands it this, which reports
    // through the shared progress window.
    static tProgressoOrdenacao ProgressoDaOrdenacao();

protected:
    void DrawCell(QPainter& p, int ACol, int ARow, const QRect& Rect, TGridDrawState State) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    // Typing into a column without a variable makes it numeric (a digit) or text (another printable key).
    void KeyPress(QChar Key);

private:
    void carregaMarcas();

    QPixmap xred3_, patRed_, esquerda_, direita_, centro_, bolaVerde_;
};

/*
 * Adds to the base grid the marks of variables and rows, painted over cells it has already drawn,
 * and lets a key typed into an empty column create its variable. The marks are small pixmaps built
 * once by the constructors and reused in DrawCell, which reads the state of variables and rows
 * from the sheet at each repaint. Keys pass through KeyDown first and reach KeyPress only as
 * single characters. The sheet, owned or borrowed, holds the data, the undo record and the last
 * mouse position.
 */
#include "spreadsheet/ui/QvGrid.h"

#include "base/ui/QV_Progressao.h"
#include "spreadsheet/core/OrdenacaoAmostragens.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

QPixmap transparente(int l, int a) {
    QPixmap p(l, a);
    // A new pixmap has undefined content, so it must be filled before it is drawn on.
    p.fill(Qt::transparent);
    return p;
}

// A mark of the alignment: three lines set left, right or centred.
QPixmap marcaAlinhamento(int alinhamento) {
    QPixmap img = transparente(11, 11);
    QPainter p(&img);
    p.setPen(QPen(QColor(0, 0, 128), 1));
    // Strokes lie at y = 1, 4, 7 and 10. The long ones span x 1 to 9 in every case; the short ones
    // show the alignment: 1 to 5 left, 5 to 9 right, 3 to 7 centred.
    const int larguras[4] = {9, 5, 9, 5};
    for (int i = 0; i < 4; ++i) {
        const int w = larguras[i];
        const int x = alinhamento == 0 ? 1 : alinhamento == 1 ? 10 - w : (11 - w) / 2;
        p.drawLine(x, 1 + i * 3, x + w - 1, 1 + i * 3);
    }
    return img;
}

} // namespace

QPixmap TGridOrvan::ImagemMarca(const char* nome) {
    const QByteArray n(nome);
    // Names match exactly, capitals included; an unknown one gives a null pixmap at the end.
    if (n == "XRED3") {
        QPixmap img = transparente(12, 12);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(220, 0, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2, 2), QPointF(10, 10));
        p.drawLine(QPointF(10, 2), QPointF(2, 10));
        return img;
    }
    if (n == "PAT_RED") {
        // The strokes meet at the edges when tiles are set 8 pixels apart: the one ending at (7,4)
        // goes on at (0,3) of the next tile. DrawCell steps by 8 for this reason.
        QPixmap img = transparente(8, 8);
        QPainter p(&img);
        p.setPen(QColor(255, 0, 0));
        p.drawLine(0, 3, 3, 0);
        p.drawLine(4, 7, 7, 4);
        p.drawLine(0, 7, 7, 0);
        return img;
    }
    if (n == "ESQUERDA") return marcaAlinhamento(0);
    if (n == "DIREITA") return marcaAlinhamento(1);
    if (n == "CENTRO") return marcaAlinhamento(2);
    if (n == "BOLAVERDE") {
        QPixmap img = transparente(10, 10);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient g(QPointF(3.5, 3.5), 6);
        g.setColorAt(0, QColor(170, 255, 170));
        g.setColorAt(1, QColor(0, 140, 0));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(0.5, 0.5, 9, 9));
        return img;
    }
    return {};
}

// The sheet must really be a TGridOrvanDados, because Dados() casts to it without a check.
TGridOrvan::TGridOrvan(QWidget* Owner) : TEditGrid(Owner, std::make_unique<TGridOrvanDados>()) { carregaMarcas(); }

TGridOrvan::TGridOrvan(QWidget* Owner, TGridOrvanDados& Dados) : TEditGrid(Owner, Dados) { carregaMarcas(); }

void TGridOrvan::carregaMarcas() {
    xred3_ = ImagemMarca("XRED3");
    patRed_ = ImagemMarca("PAT_RED");
    esquerda_ = ImagemMarca("ESQUERDA");
    direita_ = ImagemMarca("DIREITA");
    centro_ = ImagemMarca("CENTRO");
    bolaVerde_ = ImagemMarca("BOLAVERDE");
}

TGridOrvan::~TGridOrvan() = default;

tProgressoOrdenacao TGridOrvan::ProgressoDaOrdenacao() {
    // The callbacks capture nothing, so the result does not depend on the life of any grid.
    tProgressoOrdenacao p;
    p.Inicia = [](const QString& Mensagem, int Passos) { IniciaProgresso(Mensagem, 0, Passos, false); };
    p.Avanca = [](int Incremento) { AvancaProgresso(Incremento); };
    p.Finaliza = [] { FinalizaProgresso(); };
    return p;
}

void TGridOrvan::DrawCell(QPainter& p, int ACol, int ARow, const QRect& Rect, TGridDrawState State) {
    TEditGrid::DrawCell(p, ACol, ARow, Rect, State);
    TGridOrvanDados& d = Dados();
    const int left = Rect.left(), top = Rect.top();
    // One past the last pixel, unlike QRect::right() and bottom(), so the offsets below count from
    // the outer edge.
    const int right = Rect.left() + Rect.width(), bottom = Rect.top() + Rect.height();
    const TVariavel* v = d.VariavelDaColuna(ACol);

    if (ACol >= 1 && ARow >= 1 && v) {
        const TAmostragem* a = d.ObjetoLinha(ARow);
        if (d.DestacarAmostragensNaoUsadas() && a && a->NaoUsada) {
            // Centres the 8-pixel strip: a row 20 high has it from 6 to 13. An unused row is
            // struck across, an unused variable down its right side, and a cell may carry both.
            const int y = top + (bottom - top) / 2 - 4;
            for (int x = left; x < right; x += 8) p.drawPixmap(x, y, patRed_);
        }
        if (d.DestacarVariaveisNaoUsadas() && !v->Usada) {
            for (int y = top; y < bottom; y += 8) p.drawPixmap(right - 12, y, patRed_);
        }
        return;
    }

    if (ARow == 0 && ACol >= 1 && v) {
        // The marks keep their places under the title whatever the data rows' height.
        const int H = TGridOrvanDados::AlturaPadraoDasLinhas;
        // Pen, brush and font change below, and restore() keeps them from reaching the next cell
        // drawn.
        p.save();
        const QColor cor = v->Dependente ? QColor(255, 255, 0) : QColor(0, 128, 0);
        p.setPen(cor);
        if (v->Dependente) {
            p.setBrush(cor);
            // A QRect made of two points includes both, and its outline falls one pixel further,
            // so right - 2 draws on right - 1, the last column of the cell.
            p.drawRect(QRect(QPoint(left + 1, top + H), QPoint(right - 2, bottom - 2)));
        } else {
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(QPoint(left + 1, top + H), QPoint(right - 2, bottom - 2)));
        }
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(QPoint(left + 1, top + 1), QPoint(right - 2, bottom - 2)));

        QString amostra;
        switch (v->Tipo) {
        case tvNumerica:
            amostra =
                v->PontosDeMilhar ? (v->CasasDecimais ? "1.234,56" : "1.234") : (v->CasasDecimais ? "1234,56" : "1234");
            break;
        case tvQualitativa: amostra = "a|b|c|d"; break;
        case tvDicotomica: amostra = "A / B"; break;
        case tvEquacao: amostra = "Z=X+Y"; break;
        case tvData:
            amostra = v->FormatoDaData == 0 ? QString::fromUtf8("• / • / •") : QString::fromUtf8("• / •");
            break;
        default: amostra = "Texto"; break;
        }
        const int yTexto = top + H + (v->Tipo == tvTexto ? 1 : 2);
        // The text takes its size from the space left under the title: a band of 18 pixels below
        // top + H gives 14. With none left the sample is skipped, as a font needs a positive pixel
        // size.
        const int altura = bottom - 2 - (top + H + 1) - 1;
        if (altura > 0) {
            QFont f(QStringLiteral("Arial"));
            f.setPixelSize(altura);
            p.setFont(f);
            p.setPen(Qt::black);
            const int largura = p.fontMetrics().horizontalAdvance(amostra);
            const int x = left + (right - left) / 2 + 2 - largura / 2;
            p.drawText(QRect(x, yTexto, largura + 1, altura + 2), Qt::AlignLeft | Qt::AlignTop, amostra);
        }
        if (v->Usada)
            p.drawPixmap(right - 12, top + H + 2, bolaVerde_);
        else
            p.drawPixmap(right - 14, top + H + 1, xred3_);
        // 0 is left, 1 is right and any other value shows as centred.
        const QPixmap& alinhamento = v->Alinhamento == 0 ? esquerda_ : v->Alinhamento == 1 ? direita_ : centro_;
        p.drawPixmap(left + 3, top + H + 2, alinhamento);
        p.restore();
        return;
    }

    if (ACol == 0 && ARow >= 1) {
        const TAmostragem* a = d.ObjetoLinha(ARow);
        if (a && a->NaoUsada) p.drawPixmap(right - 14, top + (bottom - top) / 2 - 6, xred3_);
    }
}

void TGridOrvan::KeyPress(QChar Key) {
    TGridOrvanDados& d = Dados();
    const int col = d.Col();
    // Existing variables and the row header column keep the base behaviour.
    if (d.ColunaTemVariavel(col) || col < 1) {
        TEditGrid::KeyPress(Key);
        return;
    }
    const char16_t u = Key.unicode();
    const bool digito = u >= u'0' && u <= u'9';
    // In an empty column, keys outside ASCII 32 to 126, accented letters among them, are dropped
    // and create nothing.
    if (!digito && (u < 32 || u > 126)) return;
    // The column is recorded while still empty and recording is suspended until the end, so
    // creating the variable and typing its first character undo as one step. A way out added
    // before RetomaDesfazer would leave undo suspended.
    d.LimpaRefazer();
    d.RegistraUndoColuna(col);
    d.SuspendeDesfazer();
    if (digito)
        d.CriaVariavelNumerica(col);
    else
        d.CriaVariavelTexto(col);
    // The variable must exist by now, since the key goes into its column.
    TEditGrid::KeyPress(Key);
    MarcaEdicaoComMudanca();
    d.RetomaDesfazer();
}

void TGridOrvan::keyPressEvent(QKeyEvent* e) {
    if (KeyDown(e->key(), e->modifiers())) return;
    const QString t = e->text();
    // Keys without text, and texts of more than one character, are ignored.
    if (t.size() == 1 && !(e->modifiers() & Qt::ControlModifier)) KeyPress(t[0]);
}

void TGridOrvan::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    // Stored before the base handles the click, so code it calls already finds the new position.
    Dados().MouseX = p.x();
    Dados().MouseY = p.y();
    TEditGrid::mousePressEvent(e);
}

void TGridOrvan::focusInEvent(QFocusEvent* e) {
    TEditGrid::focusInEvent(e);
    // Restores the title row's height at each focus; the variable marks need the space below the
    // title.
    Dados().SetRowHeights(0, TGridOrvanDados::AlturaDaLinhaDeTitulos);
}

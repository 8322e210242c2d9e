#pragma once
// Finds the texts a window does not show whole: every shown label and button whose text is wider than the room
// it has (its own contents rectangle, cut further by the parents that hold it), every button that another
// control covers, so that part of it takes no clicks, and every status bar panel cut by the bar's edge or
// narrower than its text. Widget tests render a window, at the screen scale the
// test binary runs with, and expect an empty list.
#include "base/ui/BarraDeStatus.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace ajuda_de_teste {

inline QString nomeDoControle(const QWidget* w) {
    QString n = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) n += QLatin1Char(' ') + w->objectName();
    return n;
}

// The part of the control that its parents let be seen, in its own coordinates.
inline QRect parteVisivel(const QWidget* w, const QWidget* Janela) {
    QRect vis = w->rect();
    for (const QWidget* f = w; f != Janela && f->parentWidget(); f = f->parentWidget()) {
        const QWidget* pai = f->parentWidget();
        vis = vis.intersected(pai->rect().translated(-w->mapTo(pai, QPoint(0, 0))));
    }
    return vis;
}

// The room the visible part leaves inside the contents rectangle.
inline QRect espacoDoTexto(const QWidget* w, const QWidget* Janela) {
    return parteVisivel(w, Janela).intersected(w->contentsRect());
}

inline int larguraDoRotulo(const QLabel* l, QString& Texto) {
    const QFontMetrics fm = l->fontMetrics();
    const bool rico =
        l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (rico) {
        QTextDocument d;
        d.setDefaultFont(l->font());
        d.setDocumentMargin(0);
        d.setHtml(l->text());
        Texto = d.toPlainText();
        return int(std::ceil(d.idealWidth()));
    }
    Texto = l->text();
    int maior = 0;
    for (const QString& linha : l->text().split(QLatin1Char('\n')))
        maior = std::max(maior, fm.horizontalAdvance(linha));
    return maior + 2 * l->margin() + std::max(0, l->indent());
}

inline int larguraDoBotao(const QAbstractButton* b) {
    QString t = b->text();
    t.remove(QLatin1Char('&'));
    const QStyle* s = b->style();
    int w = 0;
    for (const QString& linha : t.split(QLatin1Char('\n'))) w = std::max(w, b->fontMetrics().horizontalAdvance(linha));
    if (!b->icon().isNull()) w += b->iconSize().width() + 4;
    if (qobject_cast<const QCheckBox*>(b))
        w += s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
             s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
    else if (qobject_cast<const QRadioButton*>(b))
        w += s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
             s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
    else if (qobject_cast<const QPushButton*>(b))
        w += 2 * (s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) / 2 +
                  s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b));
    return w;
}

// The width a combo box needs to show its current entry whole, arrow and frame included. The check below leaves
// combo boxes out (many show a path or a font name that may be cut): tests name the ones that must be whole.
inline int LarguraDaCaixa(const QComboBox& c) {
    QStyleOptionComboBox o;
    o.initFrom(&c);
    o.editable = c.isEditable();
    o.currentText = c.currentText();
    const QSize conteudo(c.fontMetrics().horizontalAdvance(c.currentText()), c.fontMetrics().height());
    return c.style()->sizeFromContents(QStyle::CT_ComboBox, &o, conteudo, &c).width();
}

// One line per fault: the control, its text and the widths.
inline QStringList TextosCortados(QWidget& Janela) {
    QStringList falhas;
    const auto mostrado = [&Janela](const QWidget* w) { return w->isVisibleTo(&Janela) && !w->size().isEmpty(); };
    for (const QLabel* l : Janela.findChildren<QLabel*>()) {
        if (!mostrado(l) || l->text().trimmed().isEmpty()) continue;
        const QRect espaco = espacoDoTexto(l, &Janela);
        QString texto;
        if (l->wordWrap()) {
            // A wrapped text needs the height its width gives it.
            const int altura = l->heightForWidth(l->width());
            if (altura > parteVisivel(l, &Janela).height() + 1)
                falhas << QStringLiteral("%1 «%2»: %3 de altura em %4")
                              .arg(nomeDoControle(l), l->text().left(60))
                              .arg(altura)
                              .arg(espaco.height());
            continue;
        }
        const int largura = larguraDoRotulo(l, texto);
        if (largura > espaco.width())
            falhas << QStringLiteral("%1 «%2»: %3 de largura em %4")
                          .arg(nomeDoControle(l), texto.left(60))
                          .arg(largura)
                          .arg(espaco.width());
        else if (l->fontMetrics().height() > espaco.height() + 1)
            falhas << QStringLiteral("%1 «%2»: %3 de altura em %4")
                          .arg(nomeDoControle(l), texto.left(60))
                          .arg(l->fontMetrics().height())
                          .arg(espaco.height());
    }
    for (QAbstractButton* b : Janela.findChildren<QAbstractButton*>()) {
        if (!mostrado(b) || b->text().trimmed().isEmpty()) continue;
        if (auto* t = qobject_cast<QToolButton*>(b); t && t->toolButtonStyle() == Qt::ToolButtonIconOnly) continue;
        const QRect espaco = espacoDoTexto(b, &Janela);
        const int largura = larguraDoBotao(b);
        const int altura = int(b->text().count(QLatin1Char('\n')) + 1) * b->fontMetrics().height();
        if (largura > espaco.width() || altura > espaco.height())
            falhas << QStringLiteral("%1 «%2»: %3×%4 em %5×%6")
                          .arg(nomeDoControle(b), b->text())
                          .arg(largura)
                          .arg(altura)
                          .arg(espaco.width())
                          .arg(espaco.height());
        // Another control over the button takes the clicks meant for it.
        const QRect r = espaco.adjusted(2, 2, -2, -2);
        for (const QPoint p : {r.center(), QPoint(r.left(), r.center().y()), QPoint(r.right(), r.center().y()),
                               QPoint(r.center().x(), r.bottom())}) {
            QWidget* alvo = Janela.childAt(b->mapTo(&Janela, p));
            if (alvo && alvo != b && !b->isAncestorOf(alvo)) {
                falhas << QStringLiteral("%1 «%2»: coberto por %3")
                              .arg(nomeDoControle(b), b->text(), nomeDoControle(alvo));
                break;
            }
        }
    }
    // A status bar's panel that shows something (a text, or what its owner draws, as a picture) ends inside the
    // bar, and its text fits it. An empty panel shows nothing to cut.
    for (const TStatusBar* barra : Janela.findChildren<TStatusBar*>()) {
        if (!mostrado(barra)) continue;
        const QRect vis = parteVisivel(barra, &Janela);
        for (int i = 0; i < barra->NumeroDePaineis(); ++i) {
            const QRect r = barra->RetanguloDoPainel(i);
            const QString texto = barra->TextoDoPainel(i);
            const bool temTexto = !texto.trimmed().isEmpty();
            if (!temTexto && !barra->OnDrawPanel()) continue;
            if (r.right() > vis.right()) {
                falhas << QStringLiteral("%1 painel %2: termina em %3, a barra em %4")
                              .arg(nomeDoControle(barra))
                              .arg(i)
                              .arg(r.right())
                              .arg(vis.right());
                continue;
            }
            const int largura = barra->fontMetrics().horizontalAdvance(texto) + 6;
            if (temTexto && largura > r.width())
                falhas << QStringLiteral("%1 painel %2 «%3»: %4 de largura em %5")
                              .arg(nomeDoControle(barra))
                              .arg(i)
                              .arg(texto)
                              .arg(largura)
                              .arg(r.width());
        }
    }
    return falhas;
}

// Where the test runs with ORVAN_CAPTURAS set to a folder, the window's picture is kept there under Nome, so
// that a layout can be looked at before and after a change.
inline void GuardaCaptura(QWidget& Janela, const QString& Nome) {
    const QString pasta = qEnvironmentVariable("ORVAN_CAPTURAS");
    if (pasta.isEmpty()) return;
    Janela.grab().save(QDir(pasta).filePath(Nome + QStringLiteral(".png")));
}

// The screen scale of this run: 1 unless the binary runs as the child below.
inline const char* EscalaDaTela() { return qEnvironmentVariableIsSet("ORVAN_TESTE_150") ? "150" : "100"; }

// The screen scale is fixed when the application starts, so the current test runs again in a child process of
// this binary with the screen at 150 %; its failures fail this test. Does nothing in the child itself.
inline void RepeteA150PorCento() {
    if (qEnvironmentVariableIsSet("ORVAN_TESTE_150")) return;
    const ::testing::TestInfo* teste = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1.5"));
    ambiente.insert(QStringLiteral("ORVAN_TESTE_150"), QStringLiteral("1"));
    QProcess filho;
    filho.setProcessEnvironment(ambiente);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    // An earlier test may have left this process in a folder that is gone: the child starts where the binary is.
    filho.setWorkingDirectory(QCoreApplication::applicationDirPath());
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2")
                     .arg(QString::fromLatin1(teste->test_suite_name()), QString::fromLatin1(teste->name()))});
    ASSERT_TRUE(filho.waitForFinished(240000));
    EXPECT_EQ(filho.exitCode(), 0) << "a 150 %:\n" << filho.readAll().toStdString();
}

} // namespace ajuda_de_teste

#pragma once
// The wait window: a non-modal message panel shown while the program works.
#include <QDialog>
#include <QPixmap>
#include <QStringList>

class EditorRico;
class QLabel;
class QProgressBar;

class TFAguarde : public QDialog {
    Q_OBJECT
public:
    explicit TFAguarde(QWidget* pai = nullptr);
    QLabel* ImagemMensagem = nullptr;
    EditorRico* RichMessage = nullptr;
    QLabel* LblAguarde = nullptr;
    QLabel* LblProcessando = nullptr;
    QProgressBar* BarraProgresso = nullptr;
};

// The one window, made on first use and kept until the program ends.
TFAguarde* FAguarde();

// The fields replace each "[xx_CAMPO_xx]" (letter case ignored) in turn, every backslash doubled.
QString PreencheCamposAguarde(const QString& Texto, const QStringList& Campos);
void MostraAguardeComMensagem(const QString& TextoRico, const QStringList& Campos, int Altura, int Largura,
                              const QPixmap& Figura);
void FechaAguarde();

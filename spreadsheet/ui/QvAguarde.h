#pragma once
// The wait window: a non-modal message panel shown while the program works.
#include <QDialog>
#include <QPixmap>
#include <QStringList>
#include "base/ui/SoParaTestes.h"

class EditorRico;
class QLabel;
class QProgressBar;

// The window's controls, owned by Qt's tree of widgets. The window's code names them as its own (a private
// base); its tests reach them through Controles().
struct TControlesDoAguarde {
    QLabel* ImagemMensagem = nullptr;
    EditorRico* RichMessage = nullptr;
    QLabel* LblAguarde = nullptr;
    QLabel* LblProcessando = nullptr;
    QProgressBar* BarraProgresso = nullptr;
};

class TFAguarde : public QDialog, private TControlesDoAguarde {
    Q_OBJECT
public:
    explicit TFAguarde(QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoAguarde& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    // Shows the message (rich text with its fields filled in) beside the picture, at the window's size, without
    // the wait labels and bar.
    void MostraMensagem(const QString& TextoRico, const QStringList& Campos, int Altura, int Largura,
                        const QPixmap& Figura);
};

// The one window, made on first use and kept until the program ends.
TFAguarde* FAguarde();

// The fields replace each "[xx_CAMPO_xx]" (letter case ignored) in turn, every backslash doubled.
QString PreencheCamposAguarde(const QString& Texto, const QStringList& Campos);
void MostraAguardeComMensagem(const QString& TextoRico, const QStringList& Campos, int Altura, int Largura,
                              const QPixmap& Figura);
void FechaAguarde();

#pragma once
// The image holder: a form that is never shown and keeps the program's pictures and glyph lists for every
// other window. The pictures are drawn here by the program itself.
#include "base/core/Atalhos.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QWidget>

class QPainter;
class QFontMetrics;

// clang-format off
#define ORVAN_IMAGENS(X)                                                                                          \
    X(ImageTransparente) X(ImageDestaque) X(ImageCheck) X(ImageDadosNaoSalvos) X(ImgDecrescente) X(ImgCrescente)   \
    X(IconeSenhaArquivos) X(IconeSenhaDados) X(IconeConfiguraRelatorio) X(IconeCabecalhoRodape)                    \
    X(IconeResumotecnico) X(IconeTabela) X(IconeGrafico) X(IconeTexto) X(IconeExportaItem) X(IconeImprimeItem)     \
    X(IconeExportaRelatorio) X(IconeTabelaCriterios) X(IconeNovaTabelaCriterios) X(IconeRenomeaTabelaCriterios)    \
    X(IconeVarDep) X(IconeVarIndep) X(IconeVarIndepNUSada) X(IconeImprimeTabelaAmostragem) X(ImageLaudoOutdate)     \
    X(ImageLaudoLock) X(ImageLaudoOutdateLock) X(IconeFunil) X(IconeLupa) X(ImageIconeLarguraColuna)               \
    X(ImageIconeAlturaLinha) X(fMiniLogo) X(IconeRefCirc) X(ImgRefCirc) X(ImgCelInvalida) X(ImgCelDepInvalida)     \
    X(ImgVarExcessoDescr) X(ImgMiniLogotipo) X(IconRename) X(BitmapRename) X(ImgConvPaFatores) X(ImgConvPInferencia) \
    X(bmpInfoBalao) X(IconeInfoBalao) X(ImgOrvanVizi64x64) X(ImgKRQVizi64x64) X(ImgQLMVizi64x64)                  \
    X(ImgProcEstatistico) X(ImageCopiaConfig) X(ImgNormaInativa16x16) X(ImgNormaAtiva16x16) X(ImgNormaAtiva10x10)  \
    X(ImgNormaInativa10x10) X(Image1)
// clang-format on

// The pictures themselves, drawn once by the holder; every other window reads them through the holder's
// accessors of the same names.
struct TFigurasDasImagens {
#define ORVAN_CAMPO(nome) QPixmap nome;
    ORVAN_IMAGENS(ORVAN_CAMPO)
#undef ORVAN_CAMPO

    QList<QPixmap> bmps;          // 575 glyphs of 16 x 16; dialogs and grids name them by index
    QList<QPixmap> ImageButtons;  // 32 images of 24 x 24
    QList<QPixmap> ImageListMenu; // 6 images of 16 x 16
};

class TFImagens : public QWidget, private TFigurasDasImagens {
    Q_OBJECT
public:
    explicit TFImagens(QWidget* parent = nullptr);

#define ORVAN_LEITOR(nome)                                                                                             \
    const QPixmap& nome() const { return TFigurasDasImagens::nome; }
    ORVAN_IMAGENS(ORVAN_LEITOR)
#undef ORVAN_LEITOR

    const QList<QPixmap>& bmps() const { return TFigurasDasImagens::bmps; }
    const QList<QPixmap>& ImageButtons() const { return TFigurasDasImagens::ImageButtons; }
    const QList<QPixmap>& ImageListMenu() const { return TFigurasDasImagens::ImageListMenu; }

    // A picture by its name; a null pixmap for an unknown name.
    QPixmap Imagem(const QString& Nome) const;

private:
    QHash<QString, QPixmap*> porNome_;
};

// The one instance; made on first use.
TFImagens* FImagens();

// A square tile of Lado pixels in a colour of its own name, with a few letters on it: the picture of a command
// that has no drawing of its own.
QPixmap EmblemaDeLetras(const QString& Nome, int Lado, const QString& Letras);
// The same emblem as an icon, sharp at the larger sizes of a scaled screen.
QIcon IconeDeLetras(const QString& Nome, const QString& Letras);

// Draws the maker's small logo and a short text of the maker in blue at the rectangle's top-left corner.
void DesenhaLogotipo(QPainter& Canvas, const QRect& Rect);
// The width a panel needs to show the whole of what DesenhaLogotipo draws in the given font.
int LarguraDoLogotipo(const QFontMetrics& Fonte);

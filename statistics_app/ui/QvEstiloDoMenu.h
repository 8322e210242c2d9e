#pragma once
// The main menu drawn by the program: larger top-level captions, a coloured strip for the item images, a
// rounded highlight, the program and maker names in bold blue, and the recent files as folder and name.
#include <QList>
#include <QPixmap>
#include <QString>

class QMenuBar;

// Tag of the recent-file items (caption "&n full-file-name").
inline constexpr int TagItemRecente = 254;

// The first of the highlighted words found in a caption (the program's, the maker's and the database
// programs' names, in that order of preference); empty when none is there.
QString PalavraDestacada(const QString& Legenda);

// Draws every menu of the bar (and the menus opened from it) this way; without images nothing changes.
void InstalaMenuDesenhado(QMenuBar* Barra, const QList<QPixmap>* Imagens);

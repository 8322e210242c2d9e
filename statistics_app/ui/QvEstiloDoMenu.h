#pragma once
// The main menu drawn by the program: larger top-level captions, a coloured strip for the item images, a
// rounded highlight, the program and maker names in bold blue, and the recent files as folder and name.
#include <QList>
#include <QPixmap>
#include <QString>

class QMenuBar;
class QWidget;

// Tag of the recent-file items (caption "&n full-file-name").
inline constexpr int TagItemRecente = 254;

// The first of the highlighted words found in a caption (the program's, the maker's and the database
// programs' names, in that order of preference); empty when none is there.
QString PalavraDestacada(const QString& Legenda);

// Draws every menu of the bar (and the menus opened from it) this way; without images nothing changes.
void InstalaMenuDesenhado(QMenuBar* Barra, const QList<QPixmap>* Imagens);

// Keeps an Alt accelerator on every top-level menu and every shown item of the bar's menus, one letter per
// menu: a caption that brings its own keeps it unless an earlier item of the same menu holds that letter;
// the others take the first free letter before any highlighted word. Captions change while the program
// runs (the rules' captions, the recent files), so the menus are watched and mended at every change.
void InstalaAceleradores(QMenuBar* Barra);

// The accelerator letter of a caption, lower-cased; a null character when it has none ("&&" is a plain "&").
QChar LetraDoAcelerador(const QString& Legenda);

// The caption as shown, without its accelerator mark.
QString SemAcelerador(const QString& Legenda);

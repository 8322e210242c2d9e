#pragma once
// The main menu drawn by the programs: larger top-level captions, a coloured strip for the item images, a
// rounded highlight, the suite's program and maker names in bold blue, the recent files as folder and name, and
// the re-opening of a menu after one of its options was toggled. The statistics program and both database
// programs draw their menus this way; each gives the names it highlights.
#include <QList>
#include <QPixmap>
#include <QString>

class QAction;
class QFontMetrics;
class QMenu;
class QMenuBar;
class QWidget;

// Tag of the recent-file items (caption "&n full-file-name").
inline constexpr int TagItemRecente = 254;
// Tag of an item whose caption is written plainly even when it names a program.
inline constexpr int TagSemDestaque = -250;

// Indexes of the marks in the menus' image list.
inline constexpr int ImagemMarcaRadio = 0;
inline constexpr int ImagemMarca = 2;
inline constexpr int ImagemMarcaInativa = 3;

// A highlighted name, or the shorter one looked for in a caption that lacks it.
struct TNomeDestacado {
    QString Nome;
    QString NaFalta;
};
using TNomesDestacados = QList<TNomeDestacado>;

// The names each program highlights, in order of preference.
const TNomesDestacados& NomesDestacadosDoOrvan();
const TNomesDestacados& NomesDestacadosDoKRQ();
const TNomesDestacados& NomesDestacadosDoQLM();

// The first of the highlighted names found in a caption; empty when none is there.
QString PalavraDestacada(const QString& Legenda, const TNomesDestacados& Nomes = NomesDestacadosDoOrvan());

// Draws every menu of the bar (and the menus opened from it) this way, the ticks taken from Imagens (radio,
// tick and greyed tick at the indexes above); without images nothing changes.
void InstalaMenuDesenhado(QMenuBar* Barra, const QList<QPixmap>* Imagens,
                          const TNomesDestacados& Nomes = NomesDestacadosDoOrvan());

// The width of the column of shortcut texts of a menu: its widest shortcut, 16 more for an item that opens a
// menu of its own; 0 when no item has a shortcut.
int LarguraDosAtalhos(const QMenu& Menu, const QFontMetrics& Fonte);

// True when the action is an entry of the menu bar itself.
bool ItemDoMenuPrincipal(const QMenuBar& Barra, const QAction* Item);

// Opens the menu of a bar entry again under its entry, once the menu that ran the command has closed. Nothing
// happens while the bar's window is hidden or when the menu is not one of the bar's entries.
void AbreMenuPrincipal(QMenuBar* Barra, QMenu* Item);

// An option chosen from the bar's menus opens its menu again, so that the user sees the new mark and may go on
// choosing; the same command given by a tool button or a key does not.
void ReabreAposComandos(QMenuBar* Barra, const QList<QAction*>& Comandos);

// Keeps an Alt accelerator on every top-level menu and every shown item of the bar's menus, one letter per
// menu: a caption that brings its own keeps it unless an earlier item of the same menu holds that letter;
// the others take the first free letter before any highlighted word. Captions change while the program
// runs (the rules' captions, the recent files), so the menus are watched and mended at every change.
void InstalaAceleradores(QMenuBar* Barra);

// The accelerator letter of a caption, lower-cased; a null character when it has none ("&&" is a plain "&").
QChar LetraDoAcelerador(const QString& Legenda);

// The caption as shown, without its accelerator mark.
QString SemAcelerador(const QString& Legenda);

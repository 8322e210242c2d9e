#pragma once
// What an installation writes into the settings files it ships, and how it reaches each user's copy of them.
//
// Every program works on the user's own copy of those files (ArquivoDeConfiguracaoDoUsuario), taken from the
// program folder the first time. A later installation into that folder rewrites the shipped files only, so the
// installation marks each file it adjusts with a text of its own (section "Instalação", key "Marca"), and at each
// start a program brings the user's copy up to date with the installation it was started from, once per mark:
//  - the recent lists become the installation's, which it cleared;
//  - a folder the installation sets is taken where the user's no longer exists, and stays the user's otherwise;
//    the registry's data and backup folders are the installation's whose program runs, at every start, unless the
//    user chose folders of his own (see the registry's rule below);
//  - each database the installation registered is registered in the copy as well when its table is in the copy's
//    data folder (under the next free name when the user has that name for another table);
//  - every other key, and every database the user registered, stays as the user left it.
// The marks taken are kept in the copy by installation (the program folder's identity), so that a user who runs
// the programs of two installations takes each one's changes once, not at every switch.
// The registry's data folder follows the installation whose program runs (new databases go to its folder); the
// list of databases is the user's, shared by every installation: a database of the user's made in another data
// folder keeps that folder in its registration (ChaveDaPastaDoBanco) and is still listed and opened, also after
// that installation's removal. An installation's examples are looked for in the data folder in use, so each
// installation's programs open its own. The databases registered
// this way are noted in the copy: one whose table is no longer in the data folder (a removal deleted the example)
// leaves the copy's registry at the next start; the user's own registrations are never taken away.
#include <QString>

class TCustomIniFile;

inline const QString SecaoDaMarcaDaInstalacao = QStringLiteral("Instalação");
inline const QString ChaveDaMarcaDaInstalacao = QStringLiteral("Marca");
// In a database's section of the registry: the folder of its files, when they are not in the data folder in use
// (a database made while another installation's data folder was in use).
inline const QString ChaveDaPastaDoBanco = QStringLiteral("PASTA_DE_DADOS");

// A text no other installation has: the moment and a random part.
QString NovaMarcaDeInstalacao();
// Writes the mark into a settings file the installation adjusts.
bool GravaMarcaDaInstalacao(TCustomIniFile& Ini, const QString& Marca);

// The user's copy of a settings file of the program folder (ArquivoDeConfiguracaoDoUsuario), with what an
// installation changed in it since the copy last took that installation's changes.
QString ArquivoDeConfiguracaoComAInstalacao(const QString& Nome);

// The same between two given files. Nome: the file's name in the program folder, which chooses its rules;
// Instalacao: the program folder's identity (IdentidadeDaInstalacao). True when the copy was changed.
bool TrazInstalacaoParaACopia(const QString& Nome, const QString& Instalado, const QString& Copia,
                              const QString& Instalacao);
// A short text naming the program folder, the same for every path that leads to it.
QString IdentidadeDaInstalacao(const QString& PastaDosProgramas);
// After the removal of the installation Instalacao (its identity): the copy of the registry forgets the data and
// backup folders that installation gave its programs, where the removal took them away. One still there (it holds
// the user's databases or backups) stays known as that installation's. True when the copy was changed.
bool EsqueceInstalacaoRemovida(const QString& Copia, const QString& Instalacao);

#pragma once
// Small services of the operating system that every program of the suite shares: temporary names, user and
// machine, file dates, recursive delete (the recycle bin is in platform/arquivos), the version data of our own
// executables, the mouse buttons and the data resources compiled into a program.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

// Temporary folder as the system gives it, without a trailing delimiter.
void CaminhoTemporario(QString& Caminho);
// Temporary folder, always with a trailing "/".
void DiretorioTemporario(QString& Caminho);
// Creates a new empty file with an unpredictable name that begins with Prefixo in the temporary folder and
// gives its full path; when the file cannot be created, Prefixo followed by a random number 0..65534.
void NomeArquivoTemporario(const QString& Prefixo, QString& Nome);

void NomeDoComputador(QString& Nome); // at most 254 characters; empty on error
void NomeDoUsuario(QString& Nome);
// Root, or a member of the administrators' groups ("sudo", "wheel", "admin").
bool EhAdministrador();
// The same rule for a given user id and group names (EhAdministrador gives it this process's).
bool EhAdministradorPor(unsigned Uid, const QList<QByteArray>& Grupos);
// Whether this process may manage the system's services (only root may).
bool PodeGerenciarServicos();
bool PodeGerenciarServicosPor(unsigned Uid);

// Last-write date and time as a day count from 30 Dec 1899 with the time as fraction; 0 when the file does
// not exist.
double DataDoArquivo(const QString& NomeArquivo);
// Deletes the files of Pasta (ending with "/") that match Mascara ("*.*" is every file), read-only ones
// included; with Subpastas also in every subfolder, removing the subfolders left empty. Symbolic links are
// deleted as links and never followed.
void ApagaArquivosDaPasta(const QString& Pasta, const QString& Mascara, bool Subpastas);

// Version data of our own executables. A program declares its version once, in its main source file:
//     ORVAN_VERSAO_DO_PROGRAMA(1, 1, 12, 0)
// which embeds a tagged text into the executable file; the readers below find it in the file itself, so the
// version is that of the file on disk, as a version resource is.
#define ORVAN_VERSAO_DO_PROGRAMA(maior, menor, revisao, compilacao)                                                    \
    extern "C" __attribute__((used)) const char orvan_versao_do_programa[] =                                           \
        "\x01ORVAN-VERSAO-DO-ARQUIVO:" #maior "." #menor "." #revisao "." #compilacao "\x01";
// The four parts of the running program's file version; False, with zeros, when the file carries none.
bool VersaoDoPrograma(uint16_t& Maior, uint16_t& Menor, uint16_t& Revisao, uint16_t& Compilacao);
// The same for any executable of the suite.
bool VersaoDoArquivo(const QString& Arquivo, uint16_t& Maior, uint16_t& Menor, uint16_t& Revisao, uint16_t& Compilacao);

// Mouse: Botao 0 the primary button, 1 the secondary one; other values give False.
bool BotaoMousePressionado(int Botao);
bool MouseComBotaoPressionado();

// Data resources of the program: files compiled in (Qt resources) under ":/rcdata/", reached by name
// without regard to letter case.
bool ListaRecursos(QStringList& Lista);
bool ExisteRecurso(const QString& Nome);
bool CarregaRecurso(QByteArray& Fluxo, const QString& Nome);

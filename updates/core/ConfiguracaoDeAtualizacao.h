#pragma once
// What the update client and the updater share: the update settings, the caller token, the update markers,
// the module names, and the download of a package that is kept only when its digest checks.
//
// The update server's address and the caller token are settings of the installation ("Atualizacao.cnf" in
// the program folder, section "Atualizacao"), never texts built into the programs. A package is run as
// program code once installed, so it is taken only over HTTPS with the server's certificate checked, and kept
// only when its SHA-256 digest equals the one the same server lists in "SHA256SUMS" beside the packages.
#include "base/core/Troca.h"
#include "updates/core/MarcasDeAtualizacao.h"

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <optional>
#include <type_traits>

class TObjDownload;
struct TChaveDosTestes;

inline const QString ArquivoDeConfiguracaoDeAtualizacao = QStringLiteral("Atualizacao.cnf");
inline const QString SecaoDeAtualizacao = QStringLiteral("Atualizacao");
// The digest list the server publishes beside the packages.
inline const QString ListaDeResumos = QStringLiteral("SHA256SUMS");

// The updater's file name in the program folder.
inline const QString NomeDoAtualizador = QStringLiteral("AtualizarOrvanVizi");

// What the shipped settings hold until the installation writes the update server's address: a name under
// ".invalid", which never resolves, so that nothing is ever asked of a server that is not ours.
inline const QString EnderecoAConfigurar = QStringLiteral("https://endereco-de-atualizacao.invalid/");
// Said instead of a download failure while the installation has no update address.
inline const QString MensagemSemEnderecoDeAtualizacao =
    QStringLiteral("\r\n   Não foi possível obter a atualização: endereço de atualização não configurado.    \r\n"
                   "   Por favor, instale o Orvan Vivo novamente ou consulte o suporte.    \r\n");

struct tConfiguracaoDeAtualizacao {
    QString Endereco; // base address of the packages, ending with "/"
    QString Ficha;    // the caller token, in clear
    QList<QSslCertificate> CertificadosCA;
};

// Reads the settings from the program folder (keys "Endereco", "Ficha", "CertificadoCA": a PEM file, relative to
// the program folder or absolute, of an authority trusted beside the system's).
tConfiguracaoDeAtualizacao LeConfiguracaoDeAtualizacao();
// Whether the address names a server: not empty, and not the placeholder or another name under ".invalid".
bool EnderecoDeAtualizacaoConfigurado(const tConfiguracaoDeAtualizacao& Configuracao);
// The settings a test puts in place of the file's. Only the test key reaches them (tests/tools/ChaveDosTestes.h is
// complete in test code alone), so no product code can turn the installation's settings aside.
class tConfiguracaoDosTestes {
public:
    // Configuracao is read instead of the file until the returned guard goes.
    template <class Chave = TChaveDosTestes>
    [[nodiscard]] static TTroca<std::optional<tConfiguracaoDeAtualizacao>>
    Substitui(tConfiguracaoDeAtualizacao Configuracao) {
        static_assert(
            std::is_same_v<Chave, TChaveDosTestes> && requires { sizeof(Chave); },
            "the update settings are the installation's: only a test puts others in their place");
        return Troca(substituta(), std::optional(std::move(Configuracao)));
    }

private:
    static std::optional<tConfiguracaoDeAtualizacao>& substituta();
};

// The caller token scrambled, without a double quote so that it can stand quoted on a command line; empty when
// the installation has no token.
QString FichaDoChamadorCodificada();

// Module kinds: 0 statistics program, 1 database processor, 2 database generator.
// The executable's file name as installed ("Orvan Vivo"...), its display name, the abbreviation used in
// messages ("ORVAN", "K.R.Q.", "Q.L.M.") and its update marker; empty for another kind.
QString ExecutavelDoModulo(int Tipo);
QString NomeDeExibicaoDoModulo(int Tipo);
QString AbreviaturaDoModulo(int Tipo);
QString MarcaDeAtualizacao(int Tipo);
// The module kind of an executable file name (folder ignored), or -1.
int TipoDoExecutavel(const QString& Caminho);

// The version an update run set out to install ("1.2.0") and whether the run replaced the module's files, kept by
// the updater for the module it starts again with its marker: the module tells the user whether the update took,
// and names the version either way. The version alone cannot tell: a run asked for the version the module already
// has replaces nothing when no package is to be had. Kept in the user's configuration folder, which the updater and
// the programs share; taken away as it is read (an empty version when none was kept). Atualizado, when given,
// receives the run's word; a record without it (from an updater that did not write it) counts as replaced, and the
// version decides.
inline const QString ArquivoDaVersaoDaAtualizacao = QStringLiteral("UltimaAtualizacao.cnf");
void GuardaVersaoDaAtualizacao(int Tipo, const QString& Versao, bool Atualizado);
QString RetiraVersaoDaAtualizacao(int Tipo, bool* Atualizado = nullptr);

// The newest available version of each module (scrambled version text) and its note, given by the outside
// service that learns them; empty until it does. Indexed by module kind. Each program's main window keeps what it
// was told.
struct tVersoesDisponiveis {
    QString Versoes[3];
    QString Notas[3];
};
// The running module's version, scrambled (the version held in the program); empty for another kind.
QString VersaoDoModulo(int Tipo);

// Downloads the named package into Arquivo over HTTPS and keeps it only when its digest is the one listed by
// the server; otherwise no file is left. False when the package was not obtained.
bool BaixaPacoteVerificado(TObjDownload& Download, const tConfiguracaoDeAtualizacao& Configuracao,
                           const QString& NomeDoPacote, const QString& Arquivo);

/*
 * Reads the installation's update settings, keeps the module names and markers, hands the outcome
 * of an update run to the restarted module, and fetches packages checked by digest. Names and
 * markers come from one table indexed by module kind, and an unknown kind gives an empty text. The
 * settings are read from disk on each call unless a test has put others in place. A record saved
 * by GuardaVersaoDaAtualizacao is consumed by RetiraVersaoDaAtualizacao, so both must use the same
 * two keys.
 */
#include "updates/core/ConfiguracaoDeAtualizacao.h"

#include "base/core/Embaralhador.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "updates/core/ObjDownload.h"
#include "updates/core/QVI_UpdateFileControl.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <optional>

namespace {

std::optional<tConfiguracaoDeAtualizacao> configuracaoDeTeste;

struct tModulo {
    const char* executavel;
    const char* exibicao;
    const char* abreviatura;
    const QString* marca;
};
// The position is the module kind, so the order must match the switch in VersaoDoModulo. The
// marker is held by address, which is fixed before any start-up code runs; its text is read only
// when asked for.
const tModulo kModulos[] = {
    {"Orvan Vivo", "Orvan Vivo", "ORVAN", &MarcaDeAtualizacaoEstatistica},
    {"K.R.Q. Vivo", "K.R.Q. Vivo", "K.R.Q.", &MarcaDeAtualizacaoProcessador},
    {"Q.L.M. Vivo", "Q.L.M. Vivo", "Q.L.M.", &MarcaDeAtualizacaoGerador},
};

const tModulo* modulo(int tipo) { return tipo >= 0 && tipo < 3 ? &kModulos[tipo] : nullptr; }

// The key of a module's outcome beside the key of its version.
QString chaveDoResultado(const tModulo& m) { return QString::fromUtf8(m.executavel) + QStringLiteral(" atualizado"); }

// A digest list is a few lines per package; anything larger is not one.
constexpr int64_t TamanhoMaximoDaLista = 1 << 20;

} // namespace


QString VersaoDoModulo(int Tipo) {
    switch (Tipo) {
    case 0: return VersaoOrvan;
    case 1: return VersaoKRQ;
    case 2: return VersaoQLM;
    default: return {};
    }
}

std::optional<tConfiguracaoDeAtualizacao>& tConfiguracaoDosTestes::substituta() { return configuracaoDeTeste; }

tConfiguracaoDeAtualizacao LeConfiguracaoDeAtualizacao() {
    if (configuracaoDeTeste) return *configuracaoDeTeste;
    tConfiguracaoDeAtualizacao c;
    const QString arquivo = LocalizaArquivo(PastaDoPrograma() + ArquivoDeConfiguracaoDeAtualizacao);
    if (!QFileInfo::exists(arquivo)) return c;
    try {
        TMemIniFile ini(arquivo);
        c.Endereco = ini.ReadString(SecaoDeAtualizacao, QStringLiteral("Endereco"), QString()).trimmed();
        // Package and list names are appended directly to the address, so x/pacotes becomes
        // x/pacotes/; an empty address stays empty and still counts as not configured.
        if (!c.Endereco.isEmpty() && !c.Endereco.endsWith(QLatin1Char('/'))) c.Endereco += QLatin1Char('/');
        c.Ficha = ini.ReadString(SecaoDeAtualizacao, QStringLiteral("Ficha"), QString());
        QString ca = ini.ReadString(SecaoDeAtualizacao, QStringLiteral("CertificadoCA"), QString()).trimmed();
        if (!ca.isEmpty()) {
            if (QFileInfo(ca).isRelative()) ca = PastaDoPrograma() + ca;
            c.CertificadosCA = QSslCertificate::fromPath(LocalizaArquivo(ca), QSsl::Pem);
        }
    } catch (...) {
        // Drops whatever was read before the failure, so no caller gets half the settings.
        return {};
    }
    return c;
}

bool EnderecoDeAtualizacaoConfigurado(const tConfiguracaoDeAtualizacao& Configuracao) {
    const QUrl url(Configuracao.Endereco);
    const QString servidor = url.host().toLower();
    // The dot in the suffix keeps a host such as meuinvalid acceptable while a.invalid is refused.
    return url.isValid() && !servidor.isEmpty() && servidor != QLatin1String("invalid") &&
           !servidor.endsWith(QLatin1String(".invalid"));
}

QString FichaDoChamadorCodificada() {
    const QString ficha = LeConfiguracaoDeAtualizacao().Ficha;
    // A token holding a double quote is treated like a missing one, before any scrambling is
    // tried.
    if (ficha.isEmpty() || ficha.contains(QLatin1Char('"'))) return {};
    // The scrambler adds random filler, which may bring a double quote: scramble again until none.
    for (;;) {
        const QString c = CodificaTexto(ficha);
        if (!c.contains(QLatin1Char('"'))) return c;
    }
}

QString ExecutavelDoModulo(int Tipo) {
    const tModulo* m = modulo(Tipo);
    return m ? QString::fromUtf8(m->executavel) : QString();
}

QString NomeDeExibicaoDoModulo(int Tipo) {
    const tModulo* m = modulo(Tipo);
    return m ? QString::fromUtf8(m->exibicao) : QString();
}

QString AbreviaturaDoModulo(int Tipo) {
    const tModulo* m = modulo(Tipo);
    return m ? QString::fromUtf8(m->abreviatura) : QString();
}

QString MarcaDeAtualizacao(int Tipo) {
    const tModulo* m = modulo(Tipo);
    return m ? *m->marca : QString();
}

void GuardaVersaoDaAtualizacao(int Tipo, const QString& Versao, bool Atualizado) {
    const tModulo* m = modulo(Tipo);
    if (!m) return;
    try {
        TIniFile ini(ArquivoDeConfiguracaoDoUsuario(ArquivoDaVersaoDaAtualizacao));
        // For kind 0 the keys are "Orvan Vivo" for the version and "Orvan Vivo atualizado" for the
        // outcome.
        ini.WriteString(SecaoDeAtualizacao, QString::fromUtf8(m->executavel), Versao);
        ini.WriteBool(SecaoDeAtualizacao, chaveDoResultado(*m), Atualizado);
        ini.UpdateFile();
    } catch (...) {
        // Without the record the module says it could not tell the version; the update itself stands.
    }
}

QString RetiraVersaoDaAtualizacao(int Tipo, bool* Atualizado) {
    // Set before any return, so an unknown kind or a missing record leaves the caller with true
    // and an empty version.
    if (Atualizado) *Atualizado = true;
    const tModulo* m = modulo(Tipo);
    const QString arquivo = ArquivoDeConfiguracaoDoUsuario(ArquivoDaVersaoDaAtualizacao);
    if (!m || !QFileInfo::exists(arquivo)) return {};
    try {
        TIniFile ini(arquivo);
        const QString chave = QString::fromUtf8(m->executavel);
        const QString versao = ini.ReadString(SecaoDeAtualizacao, chave, QString()).trimmed();
        if (Atualizado) *Atualizado = ini.ReadBool(SecaoDeAtualizacao, chaveDoResultado(*m), true);
        // Taken once: a later start with the marker typed by hand must not report an old run.
        ini.DeleteKey(SecaoDeAtualizacao, chave);
        ini.DeleteKey(SecaoDeAtualizacao, chaveDoResultado(*m));
        ini.UpdateFile();
        return versao;
    } catch (...) {
        return {};
    }
}

int TipoDoExecutavel(const QString& Caminho) {
    const QString nome = QFileInfo(Caminho).fileName();
    // The comparison is exact, case included: a path ending in /K.R.Q. Vivo gives 1, while k.r.q.
    // vivo gives -1.
    for (int t = 0; t < 3; ++t)
        if (nome == ExecutavelDoModulo(t)) return t;
    return -1;
}

bool BaixaPacoteVerificado(TObjDownload& Download, const tConfiguracaoDeAtualizacao& Configuracao,
                           const QString& NomeDoPacote, const QString& Arquivo) {
    // The old file must go first: further down, the existence of Arquivo is taken as the sign that
    // the download succeeded, and with nothing there Baixa asks for no confirmation.
    QFile::remove(Arquivo);
    const QUrl base(Configuracao.Endereco);
    if (NomeDoPacote.isEmpty() || !base.isValid() || base.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive))
        return false;
    Download.CertificadosCA = Configuracao.CertificadosCA;
    QByteArray lista;
    if (!Download.BaixaParaMemoria(Configuracao.Endereco + ListaDeResumos, lista, TamanhoMaximoDaLista)) return false;
    const QString esperado = ResumoDaLista(lista, NomeDoPacote);
    // Empty when the name is not listed, or is listed with two different digests; the package is
    // then not fetched.
    if (esperado.isEmpty()) return false;
    Download.Baixa(Configuracao.Endereco + NomeDoPacote, Arquivo);
    if (!QFileInfo::exists(Arquivo)) return false;
    // Both digests are lowercase hex; a file that cannot be read gives an empty one, which never
    // equals the non-empty expected value.
    if (ResumoSHA256DoArquivo(Arquivo) != esperado) {
        QFile::remove(Arquivo);
        return false;
    }
    return true;
}

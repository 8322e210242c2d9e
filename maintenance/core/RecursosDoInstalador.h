#pragma once
// What the installer launcher and the installation share: the installation medium, the version text of their
// windows, and the unpacking of the gzip members the medium carries.
//
// On Linux a program carries no resources: the medium is the folder that holds the launcher, and each resource
// is a file of its name there ("I001.PL" ... one gzip member per installed file, "PIOP" the wizard). Nothing is
// ever unpacked into the shared temporary folder under a fixed name: the launcher uses the private temporary
// folder of its own run (PastaTemporaria).
#include <QByteArray>
#include <QString>
#include <stdexcept>

// The folder of the medium, ending with "/": the launcher's own folder unless set (the wizard is told it).
QString PastaDaMidia();
void DefinePastaDaMidia(const QString& pasta);

// The prefix followed by the version with every "." taken out ("RMV", "1.1.4.1" gives "RMV1141").
QString TextoDeVersaoComPrefixo(const QString& Prefixo, const QString& Versao);

// The bytes of the resource of that name: one built into the running program, else the file of that name in the
// medium; false when it is missing or unreadable.
bool CarregaRecursoDaMidia(const QString& Nome, QByteArray& Bytes);

// Inflates one gzip member (RFC 1952). False for anything that is not one whole, sound member (a cut or
// damaged stream, trailing bytes) or that inflates beyond the limit.
inline constexpr qint64 LimiteDeDescompactacao = qint64(1) << 30;
bool DescompactaGZip(const QByteArray& Compactado, QByteArray& Descompactado, qint64 Limite = LimiteDeDescompactacao);

// The resource written to the file (inflated first when Descompacta is set). The file is written beside its
// target and renamed over it, so a failure leaves an existing file as it was. False when the resource is
// missing, does not inflate or the file cannot be written; no message.
bool SalvaRecursoEmArquivo(const QString& NomeDoRecurso, const QString& NomeDoArquivo, bool Descompacta);

class EDescompactacao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// Inflates the gzip member of Origem into Destino (written beside and renamed); raises EDescompactacao.
void DescompactaArquivoGZip(const QString& Origem, const QString& Destino);

#pragma once
// Update packages (".OPA"): the reader of a package's header and index, the extraction of its entries into
// the program folder, and the package names on the update server.
//
// A package comes from the network, so nothing in it is trusted: every count, length and offset is checked
// against the file's size before it is used, the entries must fill the package after its index exactly, entry names may
// only name files below the destination folder and are never written through a symbolic link, and an entry's inflated
// size is capped. Extraction is all or nothing: every entry is read, inflated and written beside its target before the
// first target is replaced, and a failure while replacing puts every replaced file back, so that the modules of a
// program are never left half old and half new.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// Error codes; a result is (code << 16) + item, item being the entry's number from 1, or 0.
enum : int {
    epPacoteInexistente = 1,
    epAbertura = 11,
    epLeituraAssinatura = 12,
    epAssinatura = 13,
    epNomeDoPacote = 14,
    epLeituraMaior = 15,
    epLeituraCompilacao = 16,
    epLeituraQuarto = 17,
    epLeituraMenor = 18,
    epLeituraTamanhoDoNome = 19,
    epLeituraNome = 20,
    epLeituraNumeroDeEntradas = 21,
    epLeituraNomeDaEntrada = 22, // also a name that would leave the destination folder, or a repeated name
    epLeituraTamanhoDoNomeDaEntrada = 23,
    epLeituraDeslocamentos = 24,
    epLeituraCabecalho = 25,
    epLeituraTamanho = 27,
    epLeituraDados = 29,
    epSalvaCopia = 30,
    epExpansao = 31,
    epSemEntradas = 35,
    epInterrompido = 1000,
    epGravacao = 1015,
};

// Stages reported by OnProgresso for each entry.
enum : int {
    etLendo = 0,
    etConvertendo = 2,
    etGravando = 3,
    etCompletado = 5,
};

inline int32_t ErroComposto(int Codigo, int Item) { return int32_t(uint32_t(Codigo) << 16 | uint32_t(Item & 0xFFFF)); }
inline int CodigoDoErro(int32_t Erro) { return int(uint32_t(Erro) >> 16); }
inline int ItemDoErro(int32_t Erro) { return int(uint32_t(Erro) & 0xFFFF); }

constexpr int TamanhoDaAssinaturaDoPacote = 40;
constexpr int TamanhoDoCabecalhoDaEntrada = 1024;
constexpr int PosicaoDoIndicadorDeCompressao = 16;
// Non-zero: the entry is a program and is written with its execute bits (a program the suite does not know
// by name, such as a new tool).
constexpr int PosicaoDoIndicadorDeExecutavel = 17;
// The suite's programs as installed; an entry that writes one of them is always made executable.
inline const QStringList ProgramasDaSuite{
    QStringLiteral("Orvan Vivo"),         QStringLiteral("K.R.Q. Vivo"),        QStringLiteral("Q.L.M. Vivo"),
    QStringLiteral("AtualizarOrvanVizi"), QStringLiteral("ReiniciarOrvanVizi"),
};
// Added to the name of a file the user changed, for the new version an update writes beside it: no program takes a
// file of that name for one of its own.
inline const QString SufixoDaNovaVersao = QStringLiteral(".novo");
// The 40 bytes that open every package.
QByteArray AssinaturaDoPacote();

// Prefixes of the package names on the update server.
inline const QString PrefixoNormas = QStringLiteral("AtualizaNRMs_");
inline const QString PrefixoOrvan = QStringLiteral("AtualizaOrvan_");
inline const QString PrefixoKRQ = QStringLiteral("AtualizaKRQ_");
inline const QString PrefixoQLM = QStringLiteral("AtualizaQLM_");
inline const QString PrefixoProgramas = QStringLiteral("AtualizaEXEs_");

// The entry name as a path below the destination ("\" made "/"), or empty when it is not one: empty, absolute,
// with a drive letter, with a "." or ".." component, or with a control character.
QString NomeDeEntradaSeguro(const QString& Nome);

class tUpdateFileSystem {
public:
    tUpdateFileSystem();

    // Set by the owner (its stop button); tested between the steps of an extraction.
    bool Parar = false;
    // Selects the package-name prefix: a program file name, or a package name or prefix.
    QString NomeDoModulo;
    // Raised with every error before the operation returns it; an exception from the handler is swallowed.
    std::function<void(int32_t Erro)> OnErro;
    // Raised at each stage of each entry (Indice from 0).
    std::function<void(const QStringList& Nomes, int Indice, int Etapa)> OnProgresso;

    // Files replaced, and the names their previous versions were kept under while the package was written.
    QStringList ArquivosSubstituidos;
    QStringList CopiasSalvas;
    // The templates and examples of an installation that the user changed since they were written, which the last
    // extraction kept as a reinstallation keeps them, and where it wrote each one's new version instead: beside it,
    // under its name and SufixoDaNovaVersao (in the same order).
    QStringList ArquivosMantidos;
    QStringList NovasVersoes;

    int32_t Maior = 0, Menor = 0, Compilacao = 0, Quarto = 0;

    // Largest inflated entry accepted; an entry that inflates beyond it is refused.
    int64_t LimiteDeExpansao = int64_t(1) << 30;

    void Reinicia();
    int32_t LeIndiceDoPacote(const QString& Arquivo);
    // Destino is a folder; it is created when missing. When it is an installation's program folder, the
    // installation's manifest lists each file written with its new digest.
    int32_t ExtraiPacote(const QString& Arquivo, const QString& Destino);
    void RestauraArquivosSalvos();
    void ApagaArquivosSalvos();

    static QString NomeDoPacote(const QString& Nome, int Maior, int Menor, int Compilacao);

    int NumeroDeEntradas() const { return int(nomes_.size()); }
    const QStringList& NomesDasEntradas() const { return nomes_; }
    bool EntradaComprimida(int Indice) const;
    // A program: marked so in its header, or named as one of the suite's programs.
    bool EntradaExecutavel(int Indice) const;
    // Absolute offset of the entry in the package.
    int64_t DeslocamentoDaEntrada(int Indice) const { return deslocamentos_.value(Indice, -1); }
    int32_t UltimoErro() const { return erro_; }
    // The last I/O result, or 1000 while the stop flag is set.
    int ResultadoES() const { return Parar ? epInterrompido : resultadoES_; }

private:
    struct Falha {
        int32_t Erro;
    };
    [[noreturn]] void GeraErro(int Codigo, int Item);
    void avisaProgresso(int Indice, int Etapa);
    void leIndice(class QFile& f);
    void confereEntradas(QFile& f, int64_t fimDoIndice, const QList<int64_t>& deslocamentos,
                         const QList<QByteArray>& cabecalhos);
    QByteArray leDados(QFile& f, int Indice);
    QByteArray expande(const QByteArray& dados, int Item);

    int resultadoES_ = 0;
    int32_t erro_ = 0;
    QList<int64_t> deslocamentos_;
    QStringList nomes_;
    QList<QByteArray> cabecalhos_;
};

// Hexadecimal SHA-256 of a file (lower case); empty when it cannot be read.
QString ResumoSHA256DoArquivo(const QString& Arquivo);
// The digest given for Nome in a list of lines "<64 hex digits> <blanks> [*]<name>" (the form sha256sum writes);
// empty when the list has none, or more than one that differ.
QString ResumoDaLista(const QByteArray& Lista, const QString& Nome);

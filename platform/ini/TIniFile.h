#pragma once
// INI-form configuration files, read and written as the Windows programs of the suite do:
// sections and keys without regard to letter case, order of sections and keys kept, lines that are not keys
// (comments, blank lines) kept, Windows-1252 on disk, CRLF line ends (LF or CR alone is read too, and a file that
// starts with a UTF-8 byte-order mark is read as UTF-8), and every save a rewrite of the whole file through a
// temporary file in the same folder and a rename, so that a failed save leaves the previous file as it was.
//
// TMemIniFile keeps the file in memory and writes it on UpdateFile. TIniFile goes to the disk on every call,
// so a key written by one program is read by the next access of another.
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <vector>

class EIniFileException : public std::runtime_error {
public:
    explicit EIniFileException(const QString& mensagem);
    QString Mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

class TCustomIniFile {
public:
    explicit TCustomIniFile(const QString& nomeArquivo) : nomeArquivo_(nomeArquivo) {}
    virtual ~TCustomIniFile() = default;
    TCustomIniFile(const TCustomIniFile&) = delete;
    TCustomIniFile& operator=(const TCustomIniFile&) = delete;

    const QString& FileName() const { return nomeArquivo_; }

    virtual QString ReadString(const QString& secao, const QString& chave, const QString& padrao) const = 0;
    // Writes return false when the file could not be saved; the file on disk is then unchanged.
    virtual bool WriteString(const QString& secao, const QString& chave, const QString& valor) = 0;

    // Decimal, or hexadecimal after "$" or "0x"; the default when the text is not a 32-bit integer.
    int ReadInteger(const QString& secao, const QString& chave, int padrao) const;
    bool WriteInteger(const QString& secao, const QString& chave, int valor);
    // Reals are written in the short general form with the decimal comma; "." is read as well.
    long double ReadFloat(const QString& secao, const QString& chave, long double padrao) const;
    bool WriteFloat(const QString& secao, const QString& chave, long double valor);
    // A boolean is an integer: 0 false, any other true; written "1" or "0".
    bool ReadBool(const QString& secao, const QString& chave, bool padrao) const;
    bool WriteBool(const QString& secao, const QString& chave, bool valor);

    virtual QStringList ReadSections() const = 0;
    // Key names of the section, in file order.
    virtual QStringList ReadSection(const QString& secao) const = 0;
    // "key=value" lines of the section, in file order.
    virtual QStringList ReadSectionValues(const QString& secao) const = 0;
    void ReadSections(QStringList& lista) const { lista = ReadSections(); }
    void ReadSection(const QString& secao, QStringList& lista) const { lista = ReadSection(secao); }
    void ReadSectionValues(const QString& secao, QStringList& lista) const { lista = ReadSectionValues(secao); }

    virtual bool SectionExists(const QString& secao) const = 0;
    virtual bool ValueExists(const QString& secao, const QString& chave) const = 0;
    virtual bool EraseSection(const QString& secao) = 0;
    virtual bool DeleteKey(const QString& secao, const QString& chave) = 0;
    // Saves pending changes; false when the file could not be written.
    virtual bool UpdateFile() = 0;

private:
    QString nomeArquivo_;
};

// The contents of one INI file in memory.
class ConteudoIni {
public:
    struct Linha {
        bool ehChave = false;
        QString chave; // key name, or the whole line when it is not a key
        QString valor;
    };
    struct Secao {
        QString nome;
        std::vector<Linha> linhas;
    };

    void Carrega(const QByteArray& bytes);
    QByteArray Bytes() const;
    void Limpa() { inicio_.clear(), secoes_.clear(); }

    const Secao* AchaSecao(const QString& nome) const;
    Secao* AchaSecao(const QString& nome);
    const Linha* AchaChave(const QString& secao, const QString& chave) const;
    // True when the content read again from its bytes is the content as it now stands: false when the written
    // line reads back otherwise (a value with spaces at its ends or a line break, a name with "=" or "]", a
    // character outside Windows-1252).
    bool Escreve(const QString& secao, const QString& chave, const QString& valor);
    bool ApagaSecao(const QString& secao);
    bool ApagaChave(const QString& secao, const QString& chave);
    QStringList Secoes() const;
    QStringList Chaves(const QString& secao) const;
    QStringList Valores(const QString& secao) const;

private:
    std::vector<QString> inicio_; // lines before the first section
    std::vector<Secao> secoes_;
};

class TMemIniFile : public TCustomIniFile {
public:
    // Reads the file at once; a missing or unreadable file reads as empty.
    explicit TMemIniFile(const QString& nomeArquivo);

    QString ReadString(const QString& secao, const QString& chave, const QString& padrao) const override;
    bool WriteString(const QString& secao, const QString& chave, const QString& valor) override;
    QStringList ReadSections() const override;
    QStringList ReadSection(const QString& secao) const override;
    QStringList ReadSectionValues(const QString& secao) const override;
    using TCustomIniFile::ReadSection;
    using TCustomIniFile::ReadSections;
    using TCustomIniFile::ReadSectionValues;
    bool SectionExists(const QString& secao) const override;
    bool ValueExists(const QString& secao, const QString& chave) const override;
    bool EraseSection(const QString& secao) override;
    bool DeleteKey(const QString& secao, const QString& chave) override;
    bool UpdateFile() override;
    // Forgets the changes not yet saved and reads the file again.
    void Recarrega();
    void Clear() { conteudo_.Limpa(), modificado_ = true; }

private:
    ConteudoIni conteudo_;
    bool modificado_ = false;
};

class TIniFile : public TCustomIniFile {
public:
    explicit TIniFile(const QString& nomeArquivo);
    ~TIniFile() override;

    QString ReadString(const QString& secao, const QString& chave, const QString& padrao) const override;
    bool WriteString(const QString& secao, const QString& chave, const QString& valor) override;
    QStringList ReadSections() const override;
    QStringList ReadSection(const QString& secao) const override;
    QStringList ReadSectionValues(const QString& secao) const override;
    using TCustomIniFile::ReadSection;
    using TCustomIniFile::ReadSections;
    using TCustomIniFile::ReadSectionValues;
    bool SectionExists(const QString& secao) const override;
    bool ValueExists(const QString& secao, const QString& chave) const override;
    bool EraseSection(const QString& secao) override;
    bool DeleteKey(const QString& secao, const QString& chave) override;
    // Every write already went to the disk.
    bool UpdateFile() override { return true; }

private:
    ConteudoIni Le() const;
    bool Grava(const ConteudoIni& c);
    // Every read reads the file as it is on the disk now; it is parsed again only when its bytes differ from the
    // last read's or write's, since settings are read and written key by key (a report's items read hundreds of
    // keys each time a model is chosen, and write as many when one is configured) and parsing the whole file for
    // each key cost more than anything else there.
    template <class F> auto comConteudo(F&& Consulta) const;
    struct tUltimaLeitura;
    std::unique_ptr<tUltimaLeitura> ultima_;
};

// Reads a whole file; an empty array when it is missing or unreadable.
QByteArray LeArquivoIni(const QString& nomeArquivo);
// Writes the bytes through a temporary file in the same folder and a rename.
bool GravaArquivoIni(const QString& nomeArquivo, const QByteArray& bytes);

#pragma once
// A second reading of a project file, written from the file layout alone and sharing nothing with the spreadsheet's
// reader: the header and its trailer, the rows, the variable blocks with their cells by kind, the property list,
// the short summary, the offsets record and the rich-text blocks, whose gzip members are opened here with zlib. The
// sequence tests compare it with what the user did, so that a fault the project's own writer and reader share (a
// value written and read back wrongly in the same way) is still seen.
#include "platform/texto/Windows1252.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>
#include <zlib.h>

namespace orvanteste {

struct TVariavelDosBytes {
    QString Nome, Descricao;
    int Usada = 0, Dependente = 0, Tipo = 0, CasasDecimais = 0, PontosDeMilhar = 0;
    // Numeric and qualitative cells: the value, none for a blank cell; text cells in Textos, dichotomic in Marcas.
    std::vector<std::optional<double>> Valores;
    QStringList Textos;
    std::vector<int> Marcas;
    // Qualitative options: text and value.
    std::vector<std::pair<QString, double>> Opcoes;
};

struct TBlocoDosBytes {
    QString Nome;         // a report's name; empty for the summary, footer and header
    QByteArray Documento; // the rich text, unpacked
    int Atualizado = 0, Travado = 0;
};

struct TProjetoDosBytes {
    QString Erro; // empty when the whole file was read
    QString Notas;
    int AlturaDaLinha = 0;
    std::vector<int> NumerosDasLinhas, LinhasNaoUsadas;
    std::vector<TVariavelDosBytes> Variaveis;
    QStringList ListaDoAvaliando; // as stored
    QString ResumoCurto;
    int Modo = 0;
    TBlocoDosBytes Resumo, Rodape, Cabecalho;
    std::vector<TBlocoDosBytes> Laudos;
    int LaudoAtivo = 0;
    bool TemPesquisa = false;

    std::optional<QString> ValorDoAvaliando(const QString& Nome) const;
};

// The property's value of a variable in a list of its lines (the file's or the window's); none when the list has no
// line for it. A line is the name, "¨" and the value; files of older programs have "=" in its place.
inline std::optional<QString> ValorNaListaDoAvaliando(const QStringList& Lista, const QString& Nome) {
    for (const QString& l : Lista) {
        qsizetype k = l.lastIndexOf(QChar(0xA8));
        if (k < 0) k = l.lastIndexOf(QLatin1Char('='));
        if (k >= 0 && l.left(k) == Nome) return l.mid(k + 1);
    }
    return std::nullopt;
}

inline std::optional<QString> TProjetoDosBytes::ValorDoAvaliando(const QString& Nome) const {
    return ValorNaListaDoAvaliando(ListaDoAvaliando, Nome);
}

namespace projeto_interno {

// The file's records one after the other, little-endian, with no alignment; the first read past the end stops the
// reading with the name of what was being read.
class TCursorDosBytes {
public:
    TCursorDosBytes(const QByteArray& Bytes, TProjetoDosBytes& P) : b_(Bytes), p_(P) {}
    qsizetype pos = 0;
    bool ok() const { return p_.Erro.isEmpty(); }
    bool falha(const QString& Onde) {
        if (ok()) p_.Erro = Onde + QStringLiteral(" (byte %1)").arg(pos);
        return false;
    }
    bool cabe(qsizetype n, const char* Onde) {
        if (!ok()) return false;
        return pos >= 0 && n >= 0 && pos + n <= b_.size() ? true : falha(QString::fromUtf8(Onde));
    }
    uint32_t sem_sinal(int n, const char* Onde) {
        if (!cabe(n, Onde)) return 0;
        uint32_t v = 0;
        for (int i = n - 1; i >= 0; --i) v = (v << 8) | uint8_t(b_[pos + i]);
        pos += n;
        return v;
    }
    int byte(const char* Onde) { return int(sem_sinal(1, Onde)); }
    int int16(const char* Onde) { return int(int16_t(uint16_t(sem_sinal(2, Onde)))); }
    int32_t int32(const char* Onde) { return int32_t(sem_sinal(4, Onde)); }
    QByteArray bytes(qsizetype n, const char* Onde) {
        if (!cabe(n, Onde)) return {};
        const QByteArray r = b_.mid(pos, n);
        pos += n;
        return r;
    }
    QString sstr(const char* Onde) {
        const int n = byte(Onde);
        return DeWindows1252(bytes(n, Onde));
    }
    // The 6-byte real: a biased exponent byte (0 for zero), 39 bits of fraction, the sign in the last byte's top bit.
    // A zero exponent with every other bit set is the mark of a blank cell.
    std::optional<double> real48(const char* Onde) {
        const QByteArray r = bytes(6, Onde);
        if (r.size() != 6) return std::nullopt;
        const auto u = [&r](int i) { return uint64_t(uint8_t(r[i])); };
        if (u(0) == 0) {
            const bool branco = u(1) == 0xFF && u(2) == 0xFF && u(3) == 0xFF && u(4) == 0xFF && u(5) == 0xFF;
            return branco ? std::nullopt : std::optional<double>(0.0);
        }
        const uint64_t fracao = u(1) | u(2) << 8 | u(3) << 16 | u(4) << 24 | (u(5) & 0x7F) << 32;
        const double v = std::ldexp(double((uint64_t(1) << 39) | fracao), int(u(0)) - 129 - 39);
        return (u(5) & 0x80) ? -v : v;
    }
    qsizetype tamanho() const { return b_.size(); }

private:
    const QByteArray& b_;
    TProjetoDosBytes& p_;
};

// One gzip member, opened by zlib alone.
inline bool abreGzip(const QByteArray& Membro, QByteArray& Saida) {
    Saida.clear();
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Membro.constData()));
    z.avail_in = uInt(Membro.size());
    char pedaco[16384];
    int r = Z_OK;
    while (r == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(pedaco);
        z.avail_out = sizeof pedaco;
        r = inflate(&z, Z_NO_FLUSH);
        Saida.append(pedaco, qsizetype(sizeof pedaco - z.avail_out));
    }
    inflateEnd(&z);
    return r == Z_STREAM_END;
}

// A rich-text block: the packed length, 64 bytes of page settings (the two flags at 24 and 25), the gzip member.
inline void leBloco(TCursorDosBytes& c, TBlocoDosBytes& Bloco, const char* Onde) {
    const int32_t n = c.int32(Onde);
    const QByteArray pagina = c.bytes(64, Onde);
    if (!c.ok()) return;
    Bloco.Atualizado = uint8_t(pagina[24]);
    Bloco.Travado = uint8_t(pagina[25]);
    if (n < 0) {
        c.falha(QString::fromUtf8(Onde) + QStringLiteral(": tamanho negativo"));
        return;
    }
    const QByteArray membro = c.bytes(n, Onde);
    if (n > 0 && c.ok() && !abreGzip(membro, Bloco.Documento))
        c.falha(QString::fromUtf8(Onde) + QStringLiteral(": gzip"));
}

inline void leVariavel(TCursorDosBytes& c, TVariavelDosBytes& v, int Linhas) {
    v.Nome = c.sstr("nome da variável");
    v.Descricao = c.sstr("descrição da variável");
    v.Usada = c.byte("variável usada");
    const int flags = c.byte("marcas da variável");
    v.Dependente = flags & 0x0F;
    (void)c.byte("alinhamento");
    v.Tipo = c.byte("tipo da variável");
    (void)c.int16("largura da coluna");
    switch (v.Tipo) {
    case 0:
    case 1:
        if (v.Tipo == 0) {
            v.CasasDecimais = c.byte("casas decimais");
            v.PontosDeMilhar = c.byte("pontos de milhar");
        } else {
            (void)c.sstr("tabela de valores");
            const int n = c.byte("número de opções");
            for (int i = 0; i < n && c.ok(); ++i) {
                const QString texto = c.sstr("texto da opção");
                v.Opcoes.emplace_back(texto, c.real48("valor da opção").value_or(0.0));
            }
        }
        for (int r = 0; r < Linhas && c.ok(); ++r) v.Valores.push_back(c.real48("célula"));
        break;
    case 2:
        for (const char* campo : {"tabela de valores", "tabela dicotômica", "primeiro item", "segundo item"})
            (void)c.sstr(campo);
        for (int r = 0; r < Linhas && c.ok(); ++r) v.Marcas.push_back(c.byte("célula dicotômica"));
        break;
    case 3:
        v.CasasDecimais = c.byte("casas decimais");
        v.PontosDeMilhar = c.byte("pontos de milhar");
        (void)c.sstr("equação");
        (void)c.sstr("equação auxiliar");
        break;
    case 4:
        (void)c.byte("formato da data");
        (void)c.bytes(8 * (1 + Linhas), "datas");
        break;
    default:
        for (int r = 0; r < Linhas && c.ok(); ++r) v.Textos << c.sstr("célula de texto");
    }
}

} // namespace projeto_interno

// The text of a rich-text block as a reader sees it, read from the RTF syntax alone: the characters of the body,
// "\\'hh" as a Windows-1252 byte and "\\uN" as a character with its stand-in skipped, paragraphs and line breaks
// as line ends, a tab as a tab; the groups that hold no body text (font, colour and list tables, the page's header
// and footer, pictures, bookmarks' names, a field's instruction and every "\\*" group) left out. The paragraph
// mark that ends the last paragraph ends no line.
inline QString TextoDoRtf(const QByteArray& Rtf) {
    static const QByteArrayList SemTexto = {
        "fonttbl",   "colortbl",          "stylesheet", "info",        "header", "footer",
        "headerl",   "headerr",           "footerl",    "footerr",     "pict",   "fldinst",
        "listtable", "listoverridetable", "leveltext",  "levelnumbers"};
    struct TGrupo {
        bool pula = false;
        int uc = 1;
    };
    std::vector<TGrupo> grupos{TGrupo{}};
    QString texto;
    QByteArray bytes; // Windows-1252 bytes waiting to be decoded with the text around them
    int pulaSubstitutos = 0;
    const auto poe = [&](const QString& t) {
        texto += DeWindows1252(bytes) + t;
        bytes.clear();
    };
    const auto quebraDeParagrafo = QStringLiteral("\n");
    qsizetype i = 0;
    const qsizetype n = Rtf.size();
    bool inicioDoGrupo = false;
    while (i < n) {
        const char c = Rtf[i];
        if (c == '{') {
            grupos.push_back(grupos.back());
            inicioDoGrupo = true;
            ++i;
            continue;
        }
        if (c == '}') {
            if (grupos.size() > 1) grupos.pop_back();
            inicioDoGrupo = false;
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        TGrupo& g = grupos.back();
        const bool primeiro = inicioDoGrupo;
        inicioDoGrupo = false;
        if (c != '\\') {
            if (pulaSubstitutos > 0) {
                --pulaSubstitutos;
            } else if (!g.pula) {
                bytes += c;
            }
            ++i;
            continue;
        }
        // A control symbol or a control word.
        if (i + 1 >= n) break;
        const char s = Rtf[i + 1];
        if (!std::isalpha(static_cast<unsigned char>(s))) {
            i += 2;
            if (s == '*') {
                g.pula = true;
            } else if (s == '\'') {
                const int v = Rtf.mid(i, 2).toInt(nullptr, 16);
                i += 2;
                if (pulaSubstitutos > 0)
                    --pulaSubstitutos;
                else if (!g.pula)
                    bytes += char(v);
            } else if (!g.pula && (s == '\\' || s == '{' || s == '}')) {
                bytes += s;
            } else if (!g.pula && s == '~') {
                poe(QStringLiteral(" "));
            } else if (!g.pula && (s == '\n' || s == '\r')) {
                poe(quebraDeParagrafo);
            }
            continue;
        }
        qsizetype k = i + 1;
        while (k < n && std::isalpha(static_cast<unsigned char>(Rtf[k]))) ++k;
        const QByteArray palavra = Rtf.mid(i + 1, k - i - 1);
        qsizetype d = k;
        if (d < n && (Rtf[d] == '-' || std::isdigit(static_cast<unsigned char>(Rtf[d])))) ++d;
        while (d < n && std::isdigit(static_cast<unsigned char>(Rtf[d]))) ++d;
        const std::optional<int> parametro =
            d > k ? std::optional<int>(Rtf.mid(k, d - k).toInt()) : std::optional<int>();
        if (d < n && Rtf[d] == ' ') ++d;
        i = d;
        if (primeiro && SemTexto.contains(palavra)) g.pula = true;
        if (g.pula) continue;
        pulaSubstitutos = 0;
        if (palavra == "par" || palavra == "line" || palavra == "row")
            poe(quebraDeParagrafo);
        else if (palavra == "tab" || palavra == "cell")
            poe(QStringLiteral("\t"));
        else if (palavra == "uc")
            g.uc = parametro.value_or(1);
        else if (palavra == "u" && parametro) {
            poe(QString(QChar(char16_t(uint16_t(int16_t(*parametro))))));
            pulaSubstitutos = g.uc;
        }
    }
    poe(QString());
    if (texto.endsWith(quebraDeParagrafo)) texto.chop(1);
    return texto;
}

// The project file of these bytes. Only an unprotected file of the current form is read (the sequences set no
// password): a masked header or a missing trailer is an error.
inline TProjetoDosBytes LeBytesDoProjeto(const QByteArray& Bytes) {
    using namespace projeto_interno;
    TProjetoDosBytes p;
    TCursorDosBytes c(Bytes, p);
    const QByteArray cabecalho =
        QByteArray("\n\r") + ParaWindows1252(QStringLiteral("Zuno Rovurivazur - ORVAN#3")) + QByteArray("\n\r");
    if (c.bytes(30, "cabeçalho") != cabecalho) return c.falha(QStringLiteral("cabeçalho")), p;
    p.Notas = c.sstr("notas");
    const int colunas = c.int16("colunas");
    const int linhas = c.int16("linhas");
    p.AlturaDaLinha = c.int16("altura da linha");
    for (int r = 0; r < linhas && c.ok(); ++r) {
        p.NumerosDasLinhas.push_back(c.int16("número da linha"));
        p.LinhasNaoUsadas.push_back(c.byte("linha não usada"));
    }
    for (int k = 0; k < colunas && c.ok(); ++k) leVariavel(c, p.Variaveis.emplace_back(), linhas);
    const int itens = c.int16("lista do avaliando");
    for (int i = 0; i < itens && c.ok(); ++i) p.ListaDoAvaliando << c.sstr("linha do avaliando");
    // The property's descriptor: four groups of two texts and two small integers, then the multiplier's value.
    for (int g = 0; g < 3 && c.ok(); ++g) {
        (void)c.sstr("descritor do avaliando");
        (void)c.sstr("descritor do avaliando");
        (void)c.int16("descritor do avaliando");
        (void)c.int16("descritor do avaliando");
    }
    (void)c.real48("multiplicador");
    const qsizetype posResumoCurto = c.pos;
    p.ResumoCurto = c.sstr("resumo curto");
    p.Modo = c.byte("modo");
    if (c.int32("posição do resumo curto") != posResumoCurto && c.ok()) c.falha(QStringLiteral("resumo curto"));
    if (!c.ok()) return p;

    // The trailer, from the end: the key, the passwords' offset, the mode and the short summary's offset.
    const qsizetype fim = Bytes.size();
    c.pos = fim - 15;
    const QByteArray chave = c.bytes(6, "fecho");
    const int32_t posSenhas = c.int32("fecho");
    if (c.byte("fecho") != p.Modo && c.ok()) c.falha(QStringLiteral("modo do fecho"));
    if (c.int32("fecho") != posResumoCurto && c.ok()) c.falha(QStringLiteral("resumo curto do fecho"));
    c.pos = posSenhas;
    if (c.byte("senha de leitura") != 0 || c.byte("senha de alteração") != 0) c.falha(QStringLiteral("senhas"));
    (void)c.byte("editável");
    if (c.pos != fim - 15) c.falha(QStringLiteral("bloco das senhas"));
    c.pos = posSenhas - 24;
    int32_t posicoes[5];
    for (int32_t& k : posicoes) k = c.int32("posições");
    const int laudos = c.int16("número de laudos");
    p.LaudoAtivo = c.int16("laudo ativo");
    if (!c.ok()) return p;
    const auto [posPesquisa, posResumo, posCabecalho, posRodape, posLaudos] = posicoes;
    // A file without a search gives its offset as none (-1) or as the offsets record itself.
    p.TemPesquisa = posPesquisa > 0 && posPesquisa != posSenhas - 24;
    if (p.TemPesquisa) {
        c.pos = posPesquisa;
        const int32_t n = c.int32("pesquisa");
        const QByteArray bloco = c.bytes(n, "pesquisa");
        // The block carries the file's key.
        if (c.ok() && (n != 122099 || bloco.mid(121085, 6) != chave)) c.falha(QStringLiteral("bloco da pesquisa"));
    }
    const std::pair<int32_t, TBlocoDosBytes*> blocos[] = {
        {posResumo, &p.Resumo}, {posRodape, &p.Rodape}, {posCabecalho, &p.Cabecalho}};
    for (const auto& [onde, bloco] : blocos) {
        if (onde <= 0) continue;
        c.pos = onde;
        leBloco(c, *bloco, "bloco de texto");
    }
    if (posLaudos > 0) {
        c.pos = posLaudos;
        for (int i = 0; i < laudos && c.ok(); ++i) {
            TBlocoDosBytes& l = p.Laudos.emplace_back();
            l.Nome = c.sstr("nome do laudo");
            leBloco(c, l, "laudo");
        }
    }
    return p;
}

} // namespace orvanteste

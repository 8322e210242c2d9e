// A database whose files were damaged, through the generator's repair and the processor's opening: whatever the
// files still hold is kept, what was lost is said, nothing is made up from damaged bytes, and a repair that lost or
// found damage never calls itself a success. The database is made as a user makes it (designed by the generator,
// records typed in), then damaged at stated offsets.
#include "BancosDoProbe.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <iostream>
#include <map>
#include <memory>

namespace {

QByteArray le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void grava(const QString& caminho, const QByteArray& bytes) {
    QFile::remove(caminho);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList valores(const QStringList& linhas, const QString& chave) {
    QStringList r;
    for (const QString& l : linhas)
        if (l.startsWith(chave + QLatin1Char('='))) r << l.mid(chave.size() + 1);
    return r;
}

// A "registro=" line of the table probe split at its separators, each value with its escapes undone ("\\0" stays as
// it is: a zero inside a text is told that way).
QStringList camposDaLinha(const QString& linha) {
    QStringList r{QString()};
    for (qsizetype i = 0; i < linha.size(); ++i) {
        const QChar c = linha[i];
        if (c == QLatin1Char('\\') && i + 1 < linha.size() && linha[i + 1] != QLatin1Char('0')) {
            const QChar e = linha[++i];
            r.last() += e == QLatin1Char('r') ? QChar('\r') : e == QLatin1Char('n') ? QChar('\n') : e;
        } else if (c == QLatin1Char(';')) {
            r << QString();
        } else {
            r.last() += c;
        }
    }
    return r;
}

// The record typed as number n (1 to 16): a name, a value and a memo of 0 to 9,000 characters, so that memos lie in
// the record, in blocks shared with others and in blocks of their own.
QString nome(int n) { return QStringLiteral("Casa %1").arg(n); }
QString valor(int n) { return QStringLiteral("%1.5").arg(n); }
QString memo(int n) { return QString((n - 1) * 600, QChar('a' + n - 1)); }
constexpr int Registros = 16;

// A record's fields told briefly, a memo by its first letter and length: "Casa 6|6.5|f×3000".
std::string resumo(const QStringList& campos) {
    QStringList r = campos.mid(0, 2);
    const QString m = campos.value(2);
    r << (m.isEmpty() ? QString() : m.left(1) + QStringLiteral("×") + QString::number(m.size()));
    return r.join('|').toStdString();
}

// "Casas": a text, a real and a memo field with 16 records, made once and copied for each case.
class BancoDanificado : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pronta_ = new BancosDoProbe;
        pronta_->cria("Casas", "TEXTO\tNome\nREAL\tValor\nMEMO\tObservações\n");
        for (int n = 1; n <= Registros; ++n)
            pronta_->insere("Casas", {"ALFA0000=" + nome(n), "REAL0001=" + valor(n), "MEMO0002=" + memo(n)});
    }
    static void TearDownTestSuite() {
        delete pronta_;
        pronta_ = nullptr;
    }
    void SetUp() override { novaCopia(); }
    void novaCopia() {
        b = std::make_unique<BancosDoProbe>();
        b->copiaDe(pronta_->raiz.path());
    }

    QString arquivo(const char* ext) const { return b->dados + "/Casas" + ext; }
    void estraga(const char* ext, const std::function<void(QByteArray&)>& dano) {
        QByteArray bytes = le(arquivo(ext));
        dano(bytes);
        grava(arquivo(ext), bytes);
    }
    // The records as the table probe reads them, by their number: name, value and memo.
    std::map<int, QStringList> registros() const {
        std::map<int, QStringList> r;
        for (const QString& l : valores(LinhasDoProbe({"tabela-le", arquivo(".DB")}), "registro")) {
            const QStringList c = camposDaLinha(l);
            r[c[0].toInt()] = c.mid(2);
        }
        return r;
    }
    QStringList repara(int* codigo) const { return LinhasDoProbe({"gerador-repara", b->programa, "Casas"}, codigo); }

    std::unique_ptr<BancosDoProbe> b;
    static BancosDoProbe* pronta_;
};

BancosDoProbe* BancoDanificado::pronta_ = nullptr;

void zera(QByteArray& b, qsizetype de, qsizetype n) { b.replace(de, n, QByteArray(n, '\0')); }

} // namespace

// The repair of a damaged records file keeps every record it can read with its own number and its memo, knows how
// many records the header declares and says how many it kept and lost, never turns zeroed bytes into an empty
// record, matches a column whose name was damaged by its position and kind, and keeps the damaged files.
TEST_F(BancoDanificado, ReparoDoArquivoDeRegistros) {
    struct Caso {
        const char* nome;
        std::function<void(QByteArray&)> dano;
        QList<int> perdidos;      // records that could not be read
        QList<int> memosPerdidos; // records kept whose memo could not be read
        QStringList ditos;
    };
    const Caso casos[] = {
        // Records 6 and 7 of the first block, the whole second block and the start of the third.
        {"4 KB zerados a partir de 3488",
         [](QByteArray& db) { zera(db, 3488, 4096); },
         {7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
         {6},
         {"A tabela declara 16 registros: 6 foram recuperados e 10 não puderam ser lidos",
          "1 memorando não pôde ser lido", "registro 6: Observações"}},
        {"fim do cabeçalho e início do primeiro bloco zerados",
         [](QByteArray& db) { zera(db, 0x700, 0x200); },
         {1},
         {},
         {"A tabela declara 16 registros: 15 foram recuperados e 1 não pôde ser lido"}},
        {"uma letra do nome de uma coluna",
         [](QByteArray& db) { db[db.indexOf("MEMO0002") + 2] = '\xDC'; },
         {},
         {},
         {"MEÜO0002", "Observações"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novaCopia();
        estraga(".DB", c.dano);
        const QByteArray danificado = le(arquivo(".DB"));
        int codigo = -1;
        const QStringList saida = repara(&codigo);
        ASSERT_EQ(codigo, 0) << saida.join('\n').toStdString();
        const QString mensagens = valores(saida, "mensagem").join('\n');
        EXPECT_FALSE(mensagens.contains("sucesso")) << mensagens.toStdString();
        for (const QString& d : c.ditos) EXPECT_TRUE(mensagens.contains(d)) << d.toStdString();
        EXPECT_EQ(valorDe(saida, "recuperados"), QString::number(Registros - c.perdidos.size()));
        EXPECT_EQ(valorDe(saida, "perdidos"), c.perdidos.isEmpty() ? "<ausente>" : QString::number(c.perdidos.size()));
        EXPECT_EQ(le(arquivo("_danificado.DB")), danificado);

        const std::map<int, QStringList> depois = registros();
        EXPECT_EQ(depois.size(), size_t(Registros - c.perdidos.size()));
        for (const auto& [n, campos] : depois) {
            EXPECT_TRUE(n >= 1 && n <= Registros && !c.perdidos.contains(n)) << "registro inventado: " << n;
            EXPECT_EQ(resumo(campos), resumo({nome(n), valor(n), c.memosPerdidos.contains(n) ? QString() : memo(n)}));
        }
    }
}

// A structure file whose block of the memo field was damaged no longer describes the memo column: the processor says
// so when it opens the database, and the repair keeps the column with every memo instead of rebuilding the table
// without it.
TEST_F(BancoDanificado, EstruturaQueNaoDescreveUmaColuna) {
    estraga(".TAB", [](QByteArray& tab) { tab[tab.indexOf("CAMPO  MEMO") + 10] = 'X'; });
    const QByteArray tab = le(arquivo(".TAB"));
    int codigo = -1;
    QStringList saida = LinhasDoProbe({"krq-abre", b->programa, "Casas"}, &codigo);
    ASSERT_EQ(codigo, 0) << saida.join('\n').toStdString();
    QString mensagens = valores(saida, "mensagem").join('\n');
    EXPECT_TRUE(mensagens.contains("não descreve a coluna MEMO0002")) << mensagens.toStdString();

    saida = repara(&codigo);
    ASSERT_EQ(codigo, 0) << saida.join('\n').toStdString();
    mensagens = valores(saida, "mensagem").join('\n');
    EXPECT_FALSE(mensagens.contains("sucesso")) << mensagens.toStdString();
    // The generator says it on opening too, since saving that structure would drop the column.
    EXPECT_TRUE(mensagens.contains("gravar esta estrutura os descartaria")) << mensagens.toStdString();
    EXPECT_TRUE(mensagens.contains("não descreve a coluna [MEMO0002] da tabela: a coluna foi mantida"))
        << mensagens.toStdString();
    EXPECT_EQ(le(arquivo("_danificado.TAB")), tab);
    EXPECT_TRUE(valorDe(LinhasDoProbe({"tabela-le", arquivo(".DB")}), "campos").contains("MEMO0002"));
    const std::map<int, QStringList> depois = registros();
    ASSERT_EQ(depois.size(), size_t(Registros));
    for (const auto& [n, campos] : depois) EXPECT_EQ(resumo(campos), resumo({nome(n), valor(n), memo(n)}));
}

// A structure whose text field's width was damaged to less than the table's: the repair keeps every text whole
// rather than cut it to the damaged width, says so, and writes the width it kept into the structure, so that the
// next plain save of the generator keeps the texts too.
TEST_F(BancoDanificado, ReparoNaoCortaOsTextos) {
    estraga(".TAB", [](QByteArray& tab) { tab.replace("TAM_MAXIMO 50", "TAM_MAXIMO 5"); });
    int codigo = -1;
    const QStringList saida = repara(&codigo);
    ASSERT_EQ(codigo, 0) << saida.join('\n').toStdString();
    const QString mensagens = valores(saida, "mensagem").join('\n');
    EXPECT_FALSE(mensagens.contains("sucesso")) << mensagens.toStdString();
    EXPECT_TRUE(mensagens.contains("dava ao campo [Nome] 5 caracteres, mas a tabela guardava textos de até 50"))
        << mensagens.toStdString();
    EXPECT_TRUE(le(arquivo(".TAB")).contains("TAM_MAXIMO 50"));
    const auto textosInteiros = [&] {
        const std::map<int, QStringList> depois = registros();
        ASSERT_EQ(depois.size(), size_t(Registros));
        for (const auto& [n, campos] : depois) EXPECT_EQ(resumo(campos), resumo({nome(n), valor(n), memo(n)}));
    };
    {
        SCOPED_TRACE("reparado");
        textosInteiros();
    }
    // A plain save, the database opened again from its files.
    QTemporaryDir pasta;
    const QString nada = pasta.filePath("nada.txt");
    grava(nada, {});
    const QStringList salvo = LinhasDoProbe({"gerador-altera", b->programa, "Casas", nada}, &codigo);
    ASSERT_EQ(codigo, 0) << salvo.join('\n').toStdString();
    {
        SCOPED_TRACE("gravado depois");
        textosInteiros();
    }
}

// A zero byte inside a memo's text is part of the text: the memo reads to the length it stores, and the repair
// keeps it so.
TEST_F(BancoDanificado, ZeroDentroDeUmMemorando) {
    estraga(".MB", [](QByteArray& mb) { mb[mb.indexOf(QByteArray(1200, 'c')) + 500] = '\0'; });
    QString esperado = memo(3);
    esperado.replace(500, 1, "\\0");
    EXPECT_EQ(registros()[3].value(2).toStdString(), esperado.toStdString());
    int codigo = -1;
    const QStringList saida = repara(&codigo);
    ASSERT_EQ(codigo, 0) << saida.join('\n').toStdString();
    EXPECT_EQ(registros()[3].value(2).toStdString(), esperado.toStdString());
}

namespace {

// What a fuzz case found: success told while records or memos were lost or made up.
struct Veredito {
    bool sucesso = false;
    QStringList faltas;
};

// The records the table probe reads now against the ones typed: a record is the one typed under its number or its
// name; one that is neither was made up; a memo shorter than the one typed (in any memo column of its record, a
// column kept under another name included) was lost or cut. Values changed in place by the damage are not told.
QStringList faltasNaTabela(const QString& tabela) {
    int codigo = -1;
    const QStringList linhas = LinhasDoProbe({"tabela-le", tabela}, &codigo);
    if (codigo != 0) return {QStringLiteral("a tabela não abre")};
    const QStringList colunas = camposDaLinha(valorDe(linhas, "campos"));
    const int regNum = colunas.indexOf("REG_NUM"), alfa = colunas.indexOf("ALFA0000");
    QStringList faltas;
    std::map<int, bool> achados;
    for (const QString& l : valores(linhas, "registro")) {
        const QStringList c = camposDaLinha(l);
        int n = c.value(regNum).toInt();
        if (n < 1 || n > Registros || achados[n]) {
            n = 0;
            for (int k = 1; k <= Registros; ++k)
                if (c.value(alfa) == nome(k) && !achados[k]) n = k;
        }
        if (n == 0) {
            faltas << QStringLiteral("inventado: ") + QString::fromStdString(resumo(c.mid(2)));
            continue;
        }
        achados[n] = true;
        qsizetype memoLido = 0;
        for (int k = 0; k < colunas.size(); ++k)
            if (colunas[k].startsWith("MEMO") || colunas[k].startsWith('#'))
                memoLido = std::max(memoLido, c.value(k).size());
        if (memoLido < memo(n).size())
            faltas << QStringLiteral("memorando %1: %2 de %3").arg(n).arg(memoLido).arg(memo(n).size());
    }
    for (int n = 1; n <= Registros; ++n)
        if (!achados[n]) faltas << QStringLiteral("perdido: %1").arg(n);
    return faltas;
}

} // namespace

// Run by hand: a few thousand damaged copies of the database (bytes zeroed, changed, inserted or cut, in each of its
// files) through the processor's opening and the generator's repair. A case fails when the program told success
// (the repair said "sucesso", the opening said nothing) while records or memos were lost or made up. The seeds are
// ORVAN_FUZZ_SEMENTE and the following ORVAN_FUZZ_CASOS - 1.
TEST_F(BancoDanificado, DISABLED_FuzzDoReparoEDaAbertura) {
    const quint32 primeira = qEnvironmentVariableIntValue("ORVAN_FUZZ_SEMENTE");
    const int n =
        qEnvironmentVariableIsSet("ORVAN_FUZZ_CASOS") ? qEnvironmentVariableIntValue("ORVAN_FUZZ_CASOS") : 1000;
    const char* const extensoes[] = {".DB", ".MB", ".PX", ".TAB"};
    std::map<QString, int> contagem;
    for (quint32 semente = primeira; semente < primeira + quint32(n); ++semente) {
        QRandomGenerator g(semente);
        const char* ext = extensoes[g.bounded(4)];
        QString dano;
        const auto danifica = [&](QByteArray& b) {
            const int tipo = int(g.bounded(5));
            // The headers hold the counts, offsets and names: hit them as often as the rest.
            const qsizetype limite = g.bounded(2) ? std::min<qsizetype>(b.size(), 0x900) : b.size();
            const qsizetype pos = limite > 0 ? g.bounded(limite) : 0;
            const qsizetype tam = 1 + g.bounded(tipo == 0 ? 4096 : 64);
            switch (tipo) {
            case 0: zera(b, pos, std::min(tam, b.size() - pos)); break;
            case 1:
                for (int k = 0; k < 1 + int(g.bounded(8)); ++k) b[g.bounded(limite)] = char(g.bounded(256));
                break;
            case 2: {
                QByteArray novos(tam, '\0');
                for (char& x : novos) x = char(g.bounded(256));
                b.insert(pos, novos);
                break;
            }
            case 3: b.truncate(pos); break;
            default: b.remove(pos, tam); break;
            }
            dano = QStringLiteral("%1 %2 em %3 (%4)").arg(QString::fromLatin1(ext)).arg(tipo).arg(pos).arg(tam);
        };
        for (const bool repara : {false, true}) {
            novaCopia();
            estraga(ext, danifica);
            Veredito v;
            int codigo = -1;
            QStringList saida;
            if (repara) {
                saida = LinhasDoProbe({"gerador-repara", b->programa, "Casas"}, &codigo);
                const QStringList m = valores(saida, "mensagem");
                v.sucesso = codigo == 0 && (m.join('\n').contains("sucesso") || m.size() <= 1);
            } else {
                saida = LinhasDoProbe({"krq-abre", b->programa, "Casas"}, &codigo);
                v.sucesso = codigo == 0 && valores(saida, "mensagem").isEmpty();
            }
            if (!v.sucesso) {
                ++contagem[repara ? "reparo avisou" : "abertura avisou"];
                continue;
            }
            ++contagem[repara ? "reparo sem aviso" : "abertura sem aviso"];
            v.faltas = faltasNaTabela(arquivo(".DB"));
            if (!v.faltas.isEmpty())
                ADD_FAILURE() << (repara ? "reparo" : "abertura") << " disse sucesso; semente " << semente << ", "
                              << dano.toStdString() << ": " << v.faltas.join("; ").toStdString();
        }
    }
    for (const auto& [o, k] : contagem) std::cout << o.toStdString() << ": " << k << "\n";
}

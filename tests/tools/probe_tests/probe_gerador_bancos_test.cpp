// The generator's database commands through the probe: records typed into a database made from a field list
// survive every kind of design change, the repair of damaged indexes and data blocks, and the deletion of
// another database; a repair that cannot finish changes nothing.
#include "RodaProbe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The program folder of a test installation, in a folder of its own: the data folder the generator finds beside
// it ("bancos de dados") is the test's alone, never one that happens to lie beside the temporary folder.
struct PastaDoPrograma {
    QTemporaryDir raiz;
    PastaDoPrograma() { QDir().mkpath(path()); }
    QString path() const { return raiz.filePath(QStringLiteral("Programas")); }
    QString filePath(const QString& nome) const { return path() + QLatin1Char('/') + nome; }
};

QString grava(const PastaDoPrograma& d, const QString& nome, const QString& texto) {
    QFile f(d.filePath(nome));
    f.open(QIODevice::WriteOnly);
    f.write(texto.toUtf8());
    return f.fileName();
}

QStringList valores(const QStringList& linhas, const QString& chave) {
    QStringList r;
    for (const QString& l : linhas)
        if (l.startsWith(chave + QLatin1Char('='))) r << l.mid(chave.size() + 1);
    return r;
}

QByteArray le(const QString& caminho) {
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A database of three fields with two records typed into it.
struct Banco {
    PastaDoPrograma pasta;
    QString dados;
    QStringList campos;
    Banco() {
        const QString lista = grava(pasta, QStringLiteral("campos.txt"),
                                    QStringLiteral("TEXTO\tNome\tDo proprietário\ttamanho=30\n"
                                                   "INTEIRO\tQuartos\n"
                                                   "GREAL\tÁreas\t\titens=Terreno,Construída\tdecimais=2\n"));
        int codigo = -1;
        const QStringList saida = LinhasDoProbe(
            {QStringLiteral("gerador-cria"), pasta.path(), QStringLiteral("Casas à venda"), lista}, &codigo);
        EXPECT_EQ(codigo, 0) << saida.join('\n').toStdString();
        campos = valores(saida, QStringLiteral("campo"));
        dados = pasta.filePath(valorDe(saida, QStringLiteral("arquivo")));
        insere({QStringLiteral("ALFA0000=Ana"), QStringLiteral("INTG0001=3"), QStringLiteral("REAL0002=450.5"),
                QStringLiteral("REAL0003=120.25")});
        insere({QStringLiteral("ALFA0000=Rui"), QStringLiteral("INTG0001=2"), QStringLiteral("REAL0002=300"),
                QStringLiteral("REAL0003=80")});
    }
    void insere(const QStringList& valores) {
        int codigo = -1;
        const QString s = RodaProbe(QStringList{QStringLiteral("tabela-insere"), dados} + valores, &codigo);
        EXPECT_EQ(codigo, 0) << s.toStdString();
    }
    QStringList registros(const QString& ordem = QStringLiteral("REG_NUM")) const {
        return valores(LinhasDoProbe({QStringLiteral("tabela-le"), dados, QStringLiteral("--ordem"), ordem}),
                       QStringLiteral("registro"));
    }
    QString colunas() const {
        return valorDe(LinhasDoProbe({QStringLiteral("tabela-le"), dados}), QStringLiteral("campos"));
    }
};

} // namespace

TEST(GeradorBancos, CriaDaListaDeCampos) {
    Banco b;
    EXPECT_EQ(b.campos, (QStringList{QStringLiteral("TEXTO|Nome|ALFA0000"), QStringLiteral("INTEIRO|Quartos|INTG0001"),
                                     QStringLiteral("GREAL|Áreas|REAL0002,REAL0003")}));
    EXPECT_EQ(b.colunas(), QStringLiteral("REG_NUM;SELECIONADO;ALFA0000;INTG0001;REAL0002;REAL0003"));
    EXPECT_TRUE(QFile::exists(b.dados.left(b.dados.size() - 3) + QStringLiteral(".TAB")));
    EXPECT_EQ(b.registros().size(), 2);

    // A name already registered is refused, and nothing changes on disk.
    const QByteArray registro = le(b.pasta.filePath(QStringLiteral("BDADOS.INI")));
    const QStringList antes = QDir(b.pasta.path()).entryList(QDir::Files);
    int codigo = 0;
    const QStringList saida = LinhasDoProbe({QStringLiteral("gerador-cria"), b.pasta.path(),
                                             QStringLiteral("Casas à venda"), b.pasta.filePath("campos.txt")},
                                            &codigo);
    EXPECT_NE(codigo, 0);
    EXPECT_TRUE(valores(saida, QStringLiteral("mensagem")).join('\n').contains(QStringLiteral("Já existe um banco")));
    EXPECT_EQ(le(b.pasta.filePath(QStringLiteral("BDADOS.INI"))), registro);
    EXPECT_EQ(QDir(b.pasta.path()).entryList(QDir::Files), antes);
}

TEST(GeradorBancos, RegistrosSobrevivemAsAlteracoes) {
    Banco b;
    const QString script =
        grava(b.pasta, QStringLiteral("alteracoes.txt"),
              QStringLiteral("renomeia\tNome\tProprietário\n"
                             "insere\tinicio\tDATA\tVisita\n"
                             "insere\tabaixo:Quartos\tMEMO\tNotas\t\tlinhas=3\n"
                             "move\tÁreas\tantes:Proprietário\n"
                             "opcoes\tProprietário\ttamanho=10\n"
                             // Terreno keeps its column as Lote; Construída goes with its data; Útil is new.
                             "itens\tÁreas\tLote,Útil\tLote=Terreno\n"
                             "insere\tfim\tEQUACAO\tTotal\t\tequacao=[Quartos]\\n*2\n"));
    int codigo = -1;
    const QStringList saida = LinhasDoProbe(
        {QStringLiteral("gerador-altera"), b.pasta.path(), QStringLiteral("Casas à venda"), script}, &codigo);
    ASSERT_EQ(codigo, 0) << saida.join('\n').toStdString();
    EXPECT_EQ(valores(saida, QStringLiteral("campo")),
              (QStringList{QStringLiteral("DATA|Visita|DATA0004"), QStringLiteral("GREAL|Áreas|REAL0002,REAL0006"),
                           QStringLiteral("TEXTO|Proprietário|ALFA0000"), QStringLiteral("INTEIRO|Quartos|INTG0001"),
                           QStringLiteral("MEMO|Notas|MEMO0005"), QStringLiteral("EQUACAO|Total|CALC0007")}));
    EXPECT_EQ(b.colunas(),
              QStringLiteral("REG_NUM;SELECIONADO;DATA0004;REAL0002;REAL0006;ALFA0000;INTG0001;MEMO0005;CALC0007"));
    // Texts are cut to the new width; the matched item keeps its data, the dropped one's data go.
    EXPECT_EQ(b.registros(),
              (QStringList{QStringLiteral("1;True;;450.5;;Ana;3;;"), QStringLiteral("2;True;;300;;Rui;2;;")}));
    const QString tab = QString::fromLatin1(le(b.dados.left(b.dados.size() - 3) + QStringLiteral(".TAB")));
    EXPECT_FALSE(tab.contains(QStringLiteral("[Quartos]\r\n"))) << "a line break inside an equation line";
}

TEST(GeradorBancos, ReparaIndicesEBlocosDanificados) {
    Banco b;
    const QString px = b.dados.left(b.dados.size() - 3) + QStringLiteral(".PX");
    const QString xg = b.dados.left(b.dados.size() - 3) + QStringLiteral(".XG0");
    QFile::remove(px);
    {
        QFile f(xg);
        f.open(QIODevice::ReadWrite);
        f.seek(20);
        f.write(QByteArray(40, '\xEE'));
    }
    int codigo = -1;
    QStringList saida =
        LinhasDoProbe({QStringLiteral("gerador-repara"), b.pasta.path(), QStringLiteral("Casas à venda")}, &codigo);
    ASSERT_EQ(codigo, 0) << saida.join('\n').toStdString();
    EXPECT_EQ(valorDe(saida, QStringLiteral("recuperados")), QStringLiteral("2"));
    EXPECT_TRUE(QFile::exists(px));
    EXPECT_EQ(b.registros().size(), 2);

    // One record of the data block damaged (its selection mark is no logical value): the other is kept, none is
    // invented and the user is never offered to erase the table.
    QByteArray db = le(b.dados);
    const int cabecalho = static_cast<uint8_t>(db[2]) | static_cast<uint8_t>(db[3]) << 8;
    const int tamanhoRegistro = static_cast<uint8_t>(db[0]) | static_cast<uint8_t>(db[1]) << 8;
    db[cabecalho + 6 + 4] = '\x42';
    {
        QFile f(b.dados);
        f.open(QIODevice::WriteOnly);
        f.write(db);
    }
    ASSERT_GT(tamanhoRegistro, 5);
    saida = LinhasDoProbe({QStringLiteral("gerador-repara"), b.pasta.path(), QStringLiteral("Casas à venda")}, &codigo);
    ASSERT_EQ(codigo, 0) << saida.join('\n').toStdString();
    EXPECT_EQ(valorDe(saida, QStringLiteral("recuperados")), QStringLiteral("1"));
    EXPECT_FALSE(saida.join('\n').contains(QStringLiteral("apagar o banco de dados")));
    const QStringList depois = b.registros();
    ASSERT_EQ(depois.size(), 1);
    EXPECT_TRUE(depois[0].endsWith(QStringLiteral(";Rui;2;300;80"))) << depois[0].toStdString();
}

// A memo file cut or overwritten in places costs the memos it can no longer give, never their records: the repair
// keeps every record with its number and its other fields, names the memos it lost, keeps the damaged files
// beside the table and does not call that a success.
TEST(GeradorBancos, ReparoDeMemorandosDanificadosGuardaOsRegistros) {
    struct Caso {
        const char* nome;
        std::function<void(QByteArray&)> estraga;
        QStringList perdidos; // REG_NUM of the records whose memo is lost
        const char* dito;
    };
    const Caso casos[] = {
        {"cortado à metade",
         [](QByteArray& mb) { mb.truncate(mb.size() / 2); },
         {"4", "5"},
         "2 memorandos não puderam ser lidos"},
        {"uma entrada do bloco compartilhado com 0xFF",
         [](QByteArray& mb) { mb.replace(4096 + 12 + 5, 5, QByteArray(5, '\xFF')); },
         {"3"},
         "1 memorando não pôde ser lido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaDoPrograma pasta;
        const QString lista =
            grava(pasta, QStringLiteral("campos.txt"), QStringLiteral("TEXTO\tNome\nREAL\tValor\nMEMO\tObservações\n"));
        int codigo = -1;
        const QStringList criado =
            LinhasDoProbe({QStringLiteral("gerador-cria"), pasta.path(), QStringLiteral("Casas"), lista}, &codigo);
        ASSERT_EQ(codigo, 0) << criado.join('\n').toStdString();
        const QString dados = pasta.filePath(valorDe(criado, QStringLiteral("arquivo")));
        // Two memos kept in the record itself, two sharing a block of the memo file, two in blocks of their own.
        const QList<int> tamanhos = {100, 300, 400, 2500, 3000, 150};
        for (int i = 0; i < tamanhos.size(); ++i) {
            const QString s =
                RodaProbe({QStringLiteral("tabela-insere"), dados, QStringLiteral("ALFA0000=Casa %1").arg(i),
                           QStringLiteral("REAL0001=%1.5").arg(i),
                           QStringLiteral("MEMO0002=") + QString(tamanhos[i], QChar('a' + i))},
                          &codigo);
            ASSERT_EQ(codigo, 0) << s.toStdString();
        }
        const QString arquivoMB = dados.left(dados.size() - 3) + QStringLiteral(".MB");
        QByteArray mb = le(arquivoMB);
        ASSERT_EQ(mb.size(), 4 * 4096);
        c.estraga(mb);
        {
            QFile f(arquivoMB);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(mb);
        }
        const QByteArray db = le(dados);
        const QStringList saida =
            LinhasDoProbe({QStringLiteral("gerador-repara"), pasta.path(), QStringLiteral("Casas")}, &codigo);
        ASSERT_EQ(codigo, 0) << saida.join('\n').toStdString();
        EXPECT_EQ(valorDe(saida, QStringLiteral("recuperados")), QStringLiteral("6"));
        const QString mensagens = valores(saida, QStringLiteral("mensagem")).join('\n');
        EXPECT_FALSE(mensagens.contains(QStringLiteral("sucesso"))) << mensagens.toStdString();
        EXPECT_TRUE(mensagens.contains(QString::fromUtf8(c.dito))) << mensagens.toStdString();
        for (const QString& n : c.perdidos)
            EXPECT_TRUE(mensagens.contains(QStringLiteral("registro %1: Observações").arg(n)))
                << mensagens.toStdString();
        // The damaged files as they were, beside the table.
        const QString copia = dados.left(dados.size() - 3) + QStringLiteral("_danificado");
        EXPECT_EQ(le(copia + QStringLiteral(".DB")), db);
        EXPECT_EQ(le(copia + QStringLiteral(".MB")), mb);
        const QStringList registros = valores(
            LinhasDoProbe({QStringLiteral("tabela-le"), dados, QStringLiteral("--ordem"), QStringLiteral("REG_NUM")}),
            QStringLiteral("registro"));
        ASSERT_EQ(registros.size(), 6);
        for (int i = 0; i < 6; ++i) {
            const QStringList campos = registros[i].split(QLatin1Char(';'));
            ASSERT_EQ(campos.size(), 5) << registros[i].toStdString();
            EXPECT_EQ(campos[0], QString::number(i + 1));
            EXPECT_EQ(campos[2], QStringLiteral("Casa %1").arg(i));
            EXPECT_EQ(campos[3], QStringLiteral("%1.5").arg(i));
            const bool perdido = c.perdidos.contains(QString::number(i + 1));
            EXPECT_EQ(campos[4], perdido ? QString() : QString(tamanhos[i], QChar('a' + i))) << i;
        }
    }
}

TEST(GeradorBancos, ReparoQueNaoTerminaNadaMuda) {
    Banco b;
    // A header the reader cannot take: no record can be read, so nothing may be replaced.
    QByteArray db = le(b.dados);
    db[0x21] = '\0';
    db[0x22] = '\0';
    {
        QFile f(b.dados);
        f.open(QIODevice::WriteOnly);
        f.write(db);
    }
    QDir pasta(b.pasta.path());
    std::map<QString, QByteArray> antes;
    for (const QString& n : pasta.entryList(QDir::Files)) antes[n] = le(pasta.filePath(n));
    int codigo = 0;
    LinhasDoProbe({QStringLiteral("gerador-repara"), b.pasta.path(), QStringLiteral("Casas à venda")}, &codigo);
    EXPECT_NE(codigo, 0);
    for (const auto& [nome, bytes] : antes) {
        if (nome.endsWith(QStringLiteral(".LCK"))) continue;
        EXPECT_EQ(le(pasta.filePath(nome)), bytes) << nome.toStdString();
    }
}

TEST(GeradorBancos, ApagaSoOBancoEscolhido) {
    Banco b;
    const QString lista = grava(b.pasta, QStringLiteral("outro.txt"), QStringLiteral("TEXTO\tRua\n"));
    int codigo = -1;
    const QStringList outro =
        LinhasDoProbe({QStringLiteral("gerador-cria"), b.pasta.path(), QStringLiteral("Terrenos"), lista}, &codigo);
    ASSERT_EQ(codigo, 0);
    const QString outroDados = b.pasta.filePath(valorDe(outro, QStringLiteral("arquivo")));
    const QStringList saida =
        LinhasDoProbe({QStringLiteral("gerador-apaga"), b.pasta.path(), QStringLiteral("Terrenos")}, &codigo);
    ASSERT_EQ(codigo, 0) << saida.join('\n').toStdString();
    EXPECT_FALSE(QFile::exists(outroDados));
    EXPECT_FALSE(QFile::exists(outroDados.left(outroDados.size() - 3) + QStringLiteral(".TAB")));
    EXPECT_EQ(b.registros().size(), 2);
    const QString registro = QString::fromLatin1(le(b.pasta.filePath(QStringLiteral("BDADOS.INI"))));
    EXPECT_FALSE(registro.contains(QStringLiteral("Terrenos")));
    // The remaining database still opens and saves.
    const QString nada = grava(b.pasta, QStringLiteral("nada.txt"), QString());
    LinhasDoProbe({QStringLiteral("gerador-altera"), b.pasta.path(), QStringLiteral("Casas à venda"), nada}, &codigo);
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(b.registros().size(), 2);
}

// The database goes to the data folder the generator itself would choose from the program folder (the registry's
// folder, else "bancos de dados" beside the program folder), and nothing of it, not even a lock file, is left
// in the program folder or in the data folder after the commands.
TEST(GeradorBancos, OBancoFicaNaPastaDeDados) {
    struct Caso {
        const char* nome;
        bool pastaNoRegistro;
    };
    for (const Caso& c : {Caso{"ao lado do programa", false}, Caso{"do registro", true}}) {
        SCOPED_TRACE(c.nome);
        PastaDoPrograma programa;
        const QString dados = c.pastaNoRegistro ? programa.raiz.filePath(QStringLiteral("Outra pasta/dados"))
                                                : programa.raiz.filePath(QStringLiteral("Bancos de dados"));
        ASSERT_TRUE(QDir().mkpath(dados));
        if (c.pastaNoRegistro)
            grava(programa, QStringLiteral("BDADOS.INI"),
                  QStringLiteral("[Diretorios]\r\nDados=") + dados + QStringLiteral("/\r\n"));
        const QString lista =
            grava(programa, QStringLiteral("campos.txt"), QStringLiteral("TEXTO\tRua\nINTEIRO\tVagas\n"));
        int codigo = -1;
        const QStringList saida = LinhasDoProbe(
            {QStringLiteral("gerador-cria"), programa.path(), QStringLiteral("Garagens"), lista}, &codigo);
        ASSERT_EQ(codigo, 0) << saida.join('\n').toStdString();
        const QString arquivo = valorDe(saida, QStringLiteral("arquivo"));
        const QString base = arquivo.left(arquivo.size() - 3);
        EXPECT_EQ(QDir(dados).entryList(QDir::Files),
                  (QStringList{base + ".DB", base + ".PX", base + ".TAB", base + ".XG0", base + ".YG0"}));
        // The program folder keeps only the registry beside what it held.
        EXPECT_EQ(QDir(programa.path()).entryList(QDir::Files),
                  (QStringList{QStringLiteral("BDADOS.INI"), QStringLiteral("campos.txt")}));
        EXPECT_TRUE(QString::fromLatin1(le(programa.filePath(QStringLiteral("BDADOS.INI")))).contains("Garagens=1"));
        EXPECT_EQ(
            valorDe(LinhasDoProbe({QStringLiteral("tabela-le"), dados + "/" + arquivo}), QStringLiteral("campos")),
            QStringLiteral("REG_NUM;SELECIONADO;ALFA0000;INTG0001"));

        // The generator's other commands find it there.
        LinhasDoProbe({QStringLiteral("gerador-repara"), programa.path(), QStringLiteral("Garagens")}, &codigo);
        EXPECT_EQ(codigo, 0);
        EXPECT_EQ(QDir(dados).entryList({QStringLiteral("*.LCK")}, QDir::Files), QStringList());
        LinhasDoProbe({QStringLiteral("gerador-apaga"), programa.path(), QStringLiteral("Garagens")}, &codigo);
        EXPECT_EQ(codigo, 0);
        EXPECT_EQ(QDir(dados).entryList(QDir::Files), QStringList());
    }
}

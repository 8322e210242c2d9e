#pragma once
// A small data folder for the database management tests: a registry, one database "Casas" with an integer, a
// text, a memo and a real column, five records, its structure file and its view settings.
#include "base/core/GravadorMensagens.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "platform/ini/TIniFile.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace gerencia {

inline QByteArray le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
inline bool grava(const QString& caminho, const QByteArray& b) {
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

// Every data file of a folder with its bytes: "the folder byte for byte". Printed as names and sizes.
struct Retrato {
    QMap<QString, QByteArray> arquivos;
    bool operator==(const Retrato&) const = default;
    QByteArray value(const QString& nome) const { return arquivos.value(nome); }
    bool contains(const QString& nome) const { return arquivos.contains(nome); }
    qsizetype size() const { return arquivos.size(); }
    QStringList keys() const { return arquivos.keys(); }
};
inline void PrintTo(const Retrato& r, std::ostream* os) {
    for (auto it = r.arquivos.begin(); it != r.arquivos.end(); ++it)
        *os << it.key().toStdString() << ":" << it.value().size() << ":" << qHash(it.value()) << " ";
}
inline Retrato retrato(const QString& pasta) {
    Retrato m;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        const QString f = it.next();
        // The table layer's lock files hold no data.
        if (f.endsWith(".LCK", Qt::CaseInsensitive)) continue;
        m.arquivos.insert(QFileInfo(f).fileName(), le(f));
    }
    return m;
}

inline QByteArray textoDaEstrutura(const QString& nome, const QStringList& comentarios) {
    QByteArray t = "BANCO_DE_DADOS \xab" + nome.toLatin1() + "\xbb\r\nCOMENTARIO_DBF\r\n";
    for (const QString& c : comentarios) t += ">>  \xab" + c.toLatin1() + "\xbb\r\n";
    t += "FIM_COMENTARIO_DBF\r\n";
    // The panels: integer, text (20 characters), memo and real, with the columns they keep.
    const char* blocos[][3] = {{"INTEIRO", "ENT.DADOS", "INTG0000"},
                               {"TEXTO", "ENT.DADOS", "ALFA0001"},
                               {"MEMO", "MEMO", "MEMO0002"},
                               {"REAL", "ENT.DADOS", "REAL0003"}};
    int posicao = 0;
    for (const auto& b : blocos)
        t += QByteArray("CAMPO  ") + b[0] + "\r\n TAB_POS:    " + QByteArray::number(posicao++) + "\r\n TITULO  \xab" +
             b[0] + "\xbb\r\n " + b[1] + "\r\n  TAM_MAXIMO 20\r\n  NOME_no_DBF  " + b[2] + "\r\nFIM_CAMPO  " + b[0] +
             "\r\n";
    t += "FIM_B._DADOS\r\n\r\n";
    return t;
}

class Pasta {
public:
    QTemporaryDir raiz;
    QString dados;
    std::unique_ptr<TIniFile> registro;
    TGravadorMensagens gravador{{}, mrYes};

    explicit Pasta(int registros = 5) {
        dados = raiz.path() + "/dados/";
        QDir().mkpath(dados);
        registro = std::make_unique<TIniFile>(raiz.path() + "/BDADOS.INI");
        RegistraNoRegistro(*registro, "Outro", "OUTRO.DB");
        RegistraNoRegistro(*registro, "Casas", "CASAS.DB");
        T_DBF t;
        QString erro;
        t.CriaTabela(dados + "CASAS.DB", {{"INTG0000", 0}, {"ALFA0001", 20}, {"MEMO0002", 0}, {"REAL0003", 0}}, &erro);
        TTabelaParadox tab;
        tab.Abre(dados + "CASAS.DB", TModoDeAbertura::Exclusivo, &erro, &IndiceDaSelecao);
        for (int i = 0; i < registros; ++i)
            tab.Insere({QVariant(), (i % 2 == 0), i * 10, QStringLiteral("casa %1").arg(i),
                        QString(300 + i, QChar(u'a' + i)), i * 1.5},
                       &erro);
        tab.Grava(&erro);
        tab.Fecha();
        grava(dados + "CASAS.TAB", textoDaEstrutura("Casas", {"linha um", "linha dois"}));
        grava(dados + "CASAS.INI", "[Grade]\r\nLargura=10\r\n");
        grava(dados + "OUTRO.TAB", textoDaEstrutura("Outro", {}));
    }

    std::unique_ptr<TEstrutBancoDeDados> estrutura() { return std::make_unique<TEstrutBancoDeDados>(*registro, dados); }
};

// The database "Casas" open as a program has it: its structure read, its table open for the grid.
struct Aberto {
    std::unique_ptr<TEstrutBancoDeDados> e;
    T_DBF dbf;
    TTabelaParadox tabela;
    TConjuntoDaGrade grade;
    explicit Aberto(Pasta& p) {
        e = p.estrutura();
        e->Tabela = &dbf;
        EXPECT_TRUE(e->AbreBancoDeDados("Casas"));
        EXPECT_TRUE(e->LeEstrutura());
        EXPECT_TRUE(tabela.Abre(p.dados + "CASAS.DB", TModoDeAbertura::Compartilhado, nullptr, &IndiceDaSelecao));
        grade.Tabela = &tabela;
    }
};

} // namespace gerencia

#pragma once
// A program folder and the data folder beside it, with databases the generator's probe designs from a list of
// fields and records the table probe puts in: what the processor's probes open.
#include "RodaProbe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

struct BancosDoProbe {
    QTemporaryDir raiz;
    QString programa, dados;

    BancosDoProbe() {
        programa = raiz.filePath("Programas");
        dados = raiz.filePath("Bancos de dados");
        QDir().mkpath(programa);
        QDir().mkpath(dados);
    }
    // The database Nome designed from Campos, one field a line as "gerador-cria" reads them.
    void cria(const QString& Nome, const QString& Campos) {
        QFile f(raiz.filePath("campos.txt"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Campos.toUtf8());
        f.close();
        int codigo = -1;
        const QStringList criado = LinhasDoProbe({"gerador-cria", programa, Nome, f.fileName()}, &codigo);
        EXPECT_EQ(codigo, 0) << criado.join('\n').toStdString();
    }
    // A selected record of Banco with the columns' values given as COLUNA=VALOR.
    void insere(const QString& Banco, const QStringList& Valores) {
        int codigo = -1;
        RodaProbe(QStringList{"tabela-insere", tabela(Banco), "SELECIONADO=TRUE"} + Valores, &codigo);
        EXPECT_EQ(codigo, 0);
    }
    // The program and data folders of a prepared folder, copied over these: databases a test only reads need no
    // probe run for each field and record.
    void copiaDe(const QString& Preparada) {
        for (const QString& destino : {programa, dados}) {
            const QDir origem(Preparada + "/" + QFileInfo(destino).fileName());
            const QStringList arquivos = origem.entryList(QDir::Files);
            EXPECT_FALSE(arquivos.isEmpty()) << origem.path().toStdString();
            for (const QString& f : arquivos)
                EXPECT_TRUE(QFile::copy(origem.filePath(f), destino + "/" + f)) << f.toStdString();
        }
    }
    // Banco's records as the table probe reads them.
    QStringList registros(const QString& Banco) const {
        QStringList r;
        for (const QString& l : LinhasDoProbe({"tabela-le", tabela(Banco)}))
            if (l.startsWith("registro=")) r << l.mid(9);
        return r;
    }
    QString tabela(const QString& Banco) const { return dados + "/" + Banco + ".DB"; }
};

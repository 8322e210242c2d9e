#pragma once
// The program folder of the processor's benchmarks: the registry, the value-table store the structure's option
// fields find ("Padrão" and "Garagem") and the database "Ficha" (a structure of every panel kind) with an empty
// table, for each benchmark to fill with the records it measures.
#include "database_model/core/CamposDosPaineis.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "platform/ini/TIniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

struct FichaDoBenchmark {
    QTemporaryDir raiz;
    QString programa, dados;

    FichaDoBenchmark() {
        programa = raiz.path() + "/Programas/";
        dados = raiz.path() + "/Bancos de dados/";
        QDir().mkpath(programa);
        QDir().mkpath(dados);
        TIniFile registro(programa + "BDADOS.INI");
        RegistraNoRegistro(registro, "Ficha", "FICHA.DB");
        const QString ficha = QStringLiteral(ORVAN_DADOS_TESTE "/../../../database_model/tests/data/FICHA.TAB");
        QFile::copy(ficha, dados + "FICHA.TAB");
        QFile loja(programa + "Tabela_Variaveis.QvT");
        loja.open(QIODevice::WriteOnly);
        loja.write("\xb1Padr\xe3o\xb2Q\r\nBaixo\xb2"
                   "1\r\nAlto\xb2"
                   "2,5\r\n\r\n\xb1Garagem\xb2"
                   "D\r\nSim\r\nN\xe3o\r\n\r\n");
        loja.close();
        TMemIniFile semRegistro(raiz.path() + "/nada.ini");
        TEstrutBancoDeDados e(semRegistro, dados);
        e.ArquivoEstrutura = dados + "FICHA.TAB";
        e.LeEstrutura();
        T_DBF t;
        t.CriaTabela(tabela(), ColunasDosCampos(CamposDosBlocos(e.Blocos)), nullptr);
    }
    QString tabela() const { return dados + "FICHA.DB"; }
};

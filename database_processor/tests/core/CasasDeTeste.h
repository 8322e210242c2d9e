#pragma once
// The example database "Casas" of the installation medium (seven fields: a table report of one sub-table, a card
// per record) registered in a program folder, its 18 records repeated to the number asked: the size at which the
// record reports are measured.
#include "database_model/core/CamposDosPaineis.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_processor/core/AreaDeTransferenciaDoKRQ.h"
#include "platform/ini/TIniFile.h"
#include "platform/tabelas/TabelaParadox.h"
#include "platform/texto/Windows1252.h"

#include <QFile>
#include <QStringList>

inline void GravaCasasRepetidas(TIniFile& registro, const QString& dados, int registros) {
    const QString exemplos = QStringLiteral(ORVAN_DADOS_TESTE "/../../../maintenance/instalacao/exemplos/");
    QFile fonte(exemplos + "Casas.TAB");
    fonte.open(QIODevice::ReadOnly);
    // The sources keep the structure in UTF-8; the programs read it in the code page.
    QFile estrutura(dados + "CASAS.TAB");
    estrutura.open(QIODevice::WriteOnly);
    estrutura.write(ParaWindows1252(QString::fromUtf8(fonte.readAll())));
    estrutura.close();
    RegistraNoRegistro(registro, "Casas", "CASAS.DB");
    TMemIniFile semRegistro(dados + "nada.ini");
    TEstrutBancoDeDados e(semRegistro, dados);
    e.ArquivoEstrutura = dados + "CASAS.TAB";
    e.LeEstrutura();
    T_DBF t;
    t.CriaTabela(dados + "CASAS.DB", ColunasDosCampos(CamposDosBlocos(e.Blocos)), nullptr);
    QFile csv(exemplos + "Casas.csv");
    csv.open(QIODevice::ReadOnly);
    QStringList linhas = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList nomes = linhas.takeFirst().trimmed().split(QLatin1Char(';'));
    TTabelaParadox tab;
    tab.Abre(dados + "CASAS.DB", TModoDeAbertura::Exclusivo, nullptr, &IndiceDaSelecao);
    for (int i = 0; i < registros; ++i) {
        const QStringList valores = linhas[i % linhas.size()].trimmed().split(QLatin1Char(';'));
        TRegistroParadox r(tab.Campos().size());
        r[1] = true;
        for (qsizetype k = 0; k < nomes.size() && k < valores.size(); ++k) {
            const int c = tab.IndiceDoCampo(nomes[k]);
            QString texto = valores[k];
            if (tab.Campos()[size_t(c)].Tipo != TTipoCampoParadox::Alfa)
                texto.replace(QLatin1Char(','), QLatin1Char('.'));
            ValorDeTexto(tab.Campos()[size_t(c)], texto, r[size_t(c)]);
        }
        tab.Insere(std::move(r), nullptr);
    }
    tab.Grava(nullptr);
}

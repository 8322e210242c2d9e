#pragma once
// A program folder for the processor's tests: the registry, the value-table store and a data folder with the
// database "Ficha" (a structure of every panel kind, its table and a few records).
#include "base/core/GravadorMensagens.h"
#include "database_model/core/CamposDosPaineis.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/tabelas/TabelaParadox.h"
#include "platform/texto/Windows1252.h"
#include "spreadsheet/core/TControleTabelas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace krqteste {

inline QString fichaDeTodosOsTipos() {
    return QStringLiteral(ORVAN_DADOS_TESTE "/../../../database_model/tests/data/FICHA.TAB");
}

inline const QString MarcaDeTabela = QString(QChar(0xB1)), SeparadorDeValor = QString(QChar(0xB2));

// The store's text of one table: its options with values, qualitative (Q) or dichotomic (D).
inline QString tabelaDaLoja(const QString& nome, QChar tipo, const QStringList& opcoes) {
    QString t = MarcaDeTabela + nome + SeparadorDeValor + tipo + QStringLiteral("\r\n");
    for (int i = 0; i < opcoes.size(); ++i)
        t += tipo == QLatin1Char('D') ? opcoes[i] + QStringLiteral("\r\n")
                                      : opcoes[i] + SeparadorDeValor + QString::number(i + 1) + QStringLiteral("\r\n");
    return t;
}

class Pasta {
public:
    QTemporaryDir raiz;
    QString programa, dados;
    std::unique_ptr<TIniFile> registro;

    explicit Pasta(const QString& estrutura = fichaDeTodosOsTipos()) {
        programa = raiz.path() + "/Programas/";
        dados = raiz.path() + "/Bancos de dados/";
        QDir().mkpath(programa);
        QDir().mkpath(dados);
        registro = std::make_unique<TIniFile>(programa + "BDADOS.INI");
        RegistraNoRegistro(*registro, "Ficha", "FICHA.DB");
        QFile::copy(estrutura, dados + "FICHA.TAB");
        // The data file's table, built under the columns the structure's panels take.
        TMemIniFile semRegistro(raiz.path() + "/nada.ini");
        TEstrutBancoDeDados e(semRegistro, dados);
        e.ArquivoEstrutura = dados + "FICHA.TAB";
        EXPECT_TRUE(e.LeEstrutura());
        Campos = CamposDosBlocos(e.Blocos);
        T_DBF t;
        QString erro;
        EXPECT_TRUE(t.CriaTabela(dados + "FICHA.DB", ColunasDosCampos(Campos), &erro)) << erro.toStdString();
    }

    std::vector<TCampoDoPainel> Campos;

    // Records with only the first text column filled, the given ones left unselected.
    void gravaRegistros(int n, const std::vector<int>& ocultos = {}) {
        TTabelaParadox tab;
        QString erro;
        ASSERT_TRUE(tab.Abre(dados + "FICHA.DB", TModoDeAbertura::Exclusivo, &erro, &IndiceDaSelecao));
        const int texto = tab.IndiceDoCampo("ALFA0000");
        for (int i = 0; i < n; ++i) {
            TRegistroParadox r(tab.Campos().size());
            r[1] = std::find(ocultos.begin(), ocultos.end(), i) == ocultos.end();
            r[size_t(texto)] = QStringLiteral("Rua %1").arg(i);
            ASSERT_TRUE(tab.Insere(r, &erro)) << erro.toStdString();
        }
        ASSERT_TRUE(tab.Grava(&erro)) << erro.toStdString();
    }

    // The value-table store of the program folder, written as given (no final line break added).
    void gravaLoja(const QString& texto) {
        QFile f(programa + "Tabela_Variaveis.QvT");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ParaWindows1252(texto));
    }
    // The store the structure's two option fields find as they are ("Padrão" and "Garagem"), ending with the
    // empty line the store writes after each table.
    void gravaLojaCompleta() {
        gravaLoja(tabelaDaLoja("Padrão", 'Q', {"Baixo", "Alto"}) + "\r\n" +
                  tabelaDaLoja("Garagem", 'D', {"Sim", "Não"}) + "\r\n");
    }

    std::unique_ptr<TEstrutBancoDeDados> estrutura() { return std::make_unique<TEstrutBancoDeDados>(*registro, dados); }

    // The records as the data file holds them (the table not held by a window): REG_NUM -> the column's text.
    std::map<int, QString> gravados(const char* coluna) const {
        TTabelaParadox t;
        QString erro;
        EXPECT_TRUE(t.Abre(dados + "FICHA.DB", TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
        std::map<int, QString> r;
        const int i = t.IndiceDoCampo(QLatin1String(coluna));
        for (int k = 0; k < t.NumeroDeRegistros(); ++k)
            r[t.Registro(k)[0].toInt()] = ValorComoTexto(t.Registro(k)[size_t(i)]);
        return r;
    }
};

// A program folder with the database "Ficha" of n records (all selected) and a user folder of its own, both
// in force while it lives: a main window started with "Ficha" opens it.
struct InstalacaoDoKRQ {
    Pasta pasta;
    QTemporaryDir usuario;
    explicit InstalacaoDoKRQ(int n = 3, const QString& estrutura = fichaDeTodosOsTipos()) : pasta(estrutura) {
        pasta.gravaLojaCompleta();
        pasta.gravaRegistros(n);
        DefinePastaDoPrograma(pasta.programa);
        DefinePastaDeConfiguracaoDoUsuario(usuario.path());
    }
    ~InstalacaoDoKRQ() {
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
};

} // namespace krqteste

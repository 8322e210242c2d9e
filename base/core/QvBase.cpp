#include "base/core/QvBase.h"

#include "base/core/Bloqueio.h"
#include "base/core/ConfiguracaoDaInstalacao.h"
#include "base/core/Embaralhador.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/texto/Regional.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <climits>

QString CaminhoDoPrograma;
TCustomIniFile* IniPrincipal = nullptr;
TCustomIniFile* IniRelatorio = nullptr;
TCustomIniFile* IniBancosDeDados = nullptr;

const QList<tFiltroArquivo> FiltrosDeModelos = {
    {QStringLiteral("*.orl"), QStringLiteral("Arquivos de cabeçalho/rodapé/Resumo técnico do Orvan Vivo")},
    {QStringLiteral("*.RTF"), QStringLiteral("Arquivos Rich Text")},
    {QStringLiteral("*.*"), QStringLiteral("Qualquer arquivo")},
};
const QList<tFiltroArquivo> FiltrosDePlanilhas = {
    {QStringLiteral("*.Qv3"), QStringLiteral("Arquivos do Orvan 3 Orvan 32 e Orvan Vivo")},
    {QStringLiteral("*.Qv3; *.INF; *.DCR"), QStringLiteral("Todos os arquivos do Orvan")},
    {QStringLiteral("*.QvB"), QStringLiteral("Arquivos de backup do Orvan Vivo")},
    {QStringLiteral("*.INF"), QStringLiteral("Arquivos do Orvan versão 2 - Regressão")},
    {QStringLiteral("*.DCR"), QStringLiteral("Arquivos do Orvan versão 2 - Fatores")},
};
const QList<tFiltroArquivo> FiltrosDeTexto = {
    {QStringLiteral("*.txt"), QStringLiteral("Arquivos texto")},
    {QStringLiteral("*.csv"), QStringLiteral("Arquivo csv (colunas separadas por ;")},
};

// ---------------------------------------------------------------- mode

void tObjModalidadeEstatistica::DefineModalidade(uint8_t Modo) {
    if (!AoMudarModalidade) {
        TrocaModalidade(Modo);
        return;
    }
    if (Modo == Modalidade) return;
    Modalidade = Modo;
    AoMudarModalidade(Modo);
}

void tObjModalidadeEstatistica::TrocaModalidade(uint8_t Modo) {
    ModalidadeAnterior = Modalidade;
    Modalidade = Modo;
}

int ModoParaIni(uint8_t Modo) { return Modo == ModalidadeInferencial ? 1 : Modo == ModalidadeDescritiva ? 2 : 0; }

bool FonteSymbolInstalada() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           QFontDatabase::families().contains(QStringLiteral("Symbol"), Qt::CaseInsensitive);
}

// ---------------------------------------------------------------- start-up

void InicializaUnidadeBase() {
    // The programs write and read numbers with these, whatever the user's locale says.
    FormatoRegional().SeparadorMilhar = QLatin1Char('.');
    FormatoRegional().SeparadorDecimal = QLatin1Char(',');
    PreparaTextoDeBloqueio(PastaGravavelDoPrograma());
    PreparaVersoesDosModulos();
}

void ReiniciaUnidadeBase() { CaminhoDoPrograma.clear(); }

namespace {
void libera(TCustomIniFile*& ini) {
    delete ini;
    ini = nullptr;
}
} // namespace

void FinalizaUnidadeBase(uint8_t Programa) {
    if (Programa == ModuloDoOrvan) {
        libera(IniPrincipal);
        libera(IniRelatorio);
    } else if (Programa == ModuloDoProcessador || Programa == ModuloDoGerador) {
        libera(IniPrincipal);
        libera(IniRelatorio);
        libera(IniBancosDeDados);
    }
}

// ---------------------------------------------------------------- configuration

void AbreArquivosConfiguracao(uint8_t Programa) {
    CaminhoDoPrograma = PastaDoPrograma();
    QString principal, relatorio, bancos;
    switch (Programa) {
    case ModuloDoOrvan:
        principal = QStringLiteral("OrvanVizi.cnf");
        relatorio = QStringLiteral("Relatorio Orvan.CNO");
        break;
    case ModuloDoProcessador:
    case ModuloDoGerador:
        principal = QStringLiteral("Vododo di Zuvav Erez.cnf");
        relatorio = QStringLiteral("Relatorio bancos de dados.CNO");
        bancos = QStringLiteral("BDADOS.INI");
        break;
    default: throw EIniFileException(QStringLiteral("Erro na criação de arquivo de configuração. Módulo não definido"));
    }
    // Opened again (tests, a second call) the previous objects go first.
    libera(IniPrincipal);
    libera(IniRelatorio);
    libera(IniBancosDeDados);
    // Each user keeps his own settings, first taken from what the installation ships, and takes what a later
    // installation changed in them.
    IniPrincipal = new TIniFile(ArquivoDeConfiguracaoComAInstalacao(principal));
    IniRelatorio = new TIniFile(ArquivoDeConfiguracaoComAInstalacao(relatorio));
    if (!bancos.isEmpty()) IniBancosDeDados = new TIniFile(ArquivoDeConfiguracaoComAInstalacao(bancos));
}

void GravaFonteIni(TCustomIniFile& Ini, const QString& Secao, const QString& Prefixo, const TFonte& Fonte) {
    Ini.WriteString(Secao, Prefixo + QStringLiteral("Nm"), Fonte.Nome);
    Ini.WriteInteger(Secao, Prefixo + QStringLiteral("Sz"), Fonte.Tamanho);
    Ini.WriteInteger(Secao, Prefixo + QStringLiteral("Cor"), int(Fonte.Cor));
    // Configuration files written by earlier versions store the style set one bit per style from bit 1; the code
    // keeps that layout so both read the same fonts.
    Ini.WriteInteger(Secao, Prefixo + QStringLiteral("Sty"), (Fonte.Estilo & 15) << 1);
}

void LeFonteIni(TCustomIniFile& Ini, const QString& Secao, const QString& Prefixo, TFonte& Fonte) {
    Fonte.Nome = Ini.ReadString(Secao, Prefixo + QStringLiteral("Nm"), Fonte.Nome);
    Fonte.Tamanho = Ini.ReadInteger(Secao, Prefixo + QStringLiteral("Sz"), Fonte.Tamanho);
    Fonte.Cor = TCor(Ini.ReadInteger(Secao, Prefixo + QStringLiteral("Cor"), int(Fonte.Cor)));
    const int estilo = Ini.ReadInteger(Secao, Prefixo + QStringLiteral("Sty"), (Fonte.Estilo & 15) << 1);
    Fonte.Estilo = uint8_t((estilo & 30) >> 1);
}

// ---------------------------------------------------------------- small routines

namespace {
QString parteNome(const QString& linha) {
    const qsizetype p = linha.indexOf(SeparadorNomeValor);
    return p < 0 ? linha : linha.left(p);
}
} // namespace

void ValorDaLista(const QStringList* Lista, const QString& Nome, QString& Valor) {
    Valor.clear();
    if (!Lista) return;
    for (const QString& linha : *Lista) {
        if (parteNome(linha).compare(Nome, Qt::CaseInsensitive) != 0) continue;
        const qsizetype p = linha.indexOf(SeparadorNomeValor);
        if (p >= 0) Valor = linha.mid(p + 1);
        return;
    }
}

bool AtribuiValorNaLista(QStringList* Lista, const QString& Nome, const QString& Valor) {
    if (!Lista) return false;
    bool trocou = false;
    for (QString& linha : *Lista) {
        if (parteNome(linha).compare(Nome, Qt::CaseInsensitive) == 0) {
            linha = Nome + SeparadorNomeValor + Valor;
            trocou = true;
        }
    }
    if (!trocou) Lista->append(Nome + SeparadorNomeValor + Valor);
    return trocou;
}

void NomeDaLista(const QStringList* Lista, int Indice, QString& Nome) {
    Nome.clear();
    if (!Lista || Indice < 0 || Indice >= Lista->size()) return;
    Nome = parteNome((*Lista)[Indice]);
}

QString EscolheTexto(bool Condicao, const QString& SeVerdadeiro, const QString& SeFalso) {
    return Condicao ? SeVerdadeiro : SeFalso;
}

long double EscolheReal(bool Condicao, long double SeVerdadeiro, long double SeFalso) {
    return Condicao ? SeVerdadeiro : SeFalso;
}

int MenorValor(std::initializer_list<int> Valores) {
    int menor = INT_MAX;
    for (int v : Valores) menor = std::min(menor, v);
    return menor;
}

bool CopiaArquivo(const QString& Origem, const QString& Destino) {
    if (!QFileInfo(Origem).isFile()) return false;
    return CopiaArquivo(Origem, Destino, false);
}

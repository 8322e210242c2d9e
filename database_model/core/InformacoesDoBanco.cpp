/*
 * Gathers the facts about one registered database from its files on disk and turns them into the
 * texts a dialog shows. ColetaInformacoesDoBanco goes from the structure header to the data file,
 * the memo file and then the table's columns, and returns early with a state when the header or
 * the data file is not found. LinhasDeContagem, TextoExtraDasInformacoes and TextoDoTamanho work
 * only on the record it returns, so they touch no file. Access times must be taken before a file
 * is opened and put back after it has been read.
 */
#include "database_model/core/InformacoesDoBanco.h"

#include "base/core/Conversoes.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QFileInfo>
#include <cmath>

namespace {

// Reads the file's entry and keeps its last-access time, to put it back after the reading.
struct TAcessoGuardado {
    QString caminho;
    QDateTime acesso;
    void restaura() const {
        // An empty path means there was no such file, and an invalid time means none was obtained;
        // neither leaves anything to put back.
        if (!caminho.isEmpty() && acesso.isValid()) RestauraDataDeAcesso(caminho, acesso);
    }
};

} // namespace

QString NumeroComMilhares(qint64 n) {
    const bool negativo = n < 0;
    QString d = QString::number(negativo ? -n : n);
    const QChar sep = SeparadorMilhar();
    // Going from right to left keeps the positions still to come valid: 1234567 gets a separator
    // at 4 and then at 1. Stopping above 0 keeps 123 from starting with one.
    for (qsizetype i = d.size() - 3; i > 0; i -= 3) d.insert(i, sep);
    return negativo ? QLatin1Char('-') + d : d;
}

QString Quantidade(qint64 n, const char* um, const char* varios) {
    // Only exactly 1 takes the singular, so 0 is worded like the larger counts.
    return NumeroComMilhares(n) + QString::fromUtf8(n == 1 ? um : varios);
}

QString TamanhoEmTexto(qint64 n) {
    QString t = NumeroComMilhares(n) + QStringLiteral(" bytes");
    if (n < 1024) return t;
    const bool mega = n >= 1048576;
    const long double v = static_cast<long double>(n) / (mega ? 1048576.0L : 1024.0L);
    // A remainder under a thousandth would show as three zeros, so the decimals are dropped: 2048
    // gives 2, while 1500000 / 1048576 keeps its three.
    const long double fracao = v - std::floor(v);
    t += QStringLiteral(" (") + RealParaTexto(true, fracao < 0.001L ? 0 : 3, v) +
         (mega ? QStringLiteral(" Mbytes)") : QStringLiteral(" kbytes)"));
    return t;
}

QString DataHoraPorExtenso(const QDateTime& dataHora) {
    static const char* const dias[] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                       "quinta-feira", "sexta-feira",   "sábado"};
    // The remainder moves Sunday from 7 to 0, the first name of the array, and leaves Monday to
    // Saturday at 1 to 6.
    const int dia = dataHora.date().dayOfWeek() % 7; // Qt: Monday 1 .. Sunday 7
    return QString::fromUtf8(dias[dia]) + QStringLiteral(", ") +
           dataHora.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(", às ") +
           dataHora.time().toString(QStringLiteral("hh:mm:ss"));
}

TInformacoesDoBanco ColetaInformacoesDoBanco(const TEstrutBancoDeDados& aberto, const QString& nome) {
    // A reader of its own: the header of the database the program has open stays as it is.
    TEstrutBancoDeDados e(aberto.Registro, aberto.PastaDosDados());
    TInformacoesDoBanco info;
    info.NomeDoBanco = nome;
    // Its own folder, which may be another than the data folder.
    e.DiretorioDeDados = e.PastaDoBanco(nome);
    info.Diretorio = e.DiretorioDeDados;
    const QString arquivo = e.ArquivoDeDadosDoBanco(nome);
    TAcessoGuardado tab;
    if (!arquivo.isEmpty()) {
        tab.caminho = LocalizaArquivo(e.DiretorioDeDados + TrocaExtensao(arquivo, QStringLiteral(".TAB")));
        // This comes before LeCabecalhoDoBanco, whose reading of the structure could change the
        // access time being saved.
        info.Estrutura = LeDadosDoArquivo(tab.caminho);
        tab.acesso = info.Estrutura.UltimoAcesso;
    }
    info.LeuCabecalho = e.LeCabecalhoDoBanco(nome);
    // Put back before the result is tested, so that a header that could not be read also leaves
    // the old time.
    tab.restaura();
    if (!info.LeuCabecalho) {
        info.Estado = eiSemEstrutura;
        return info;
    }
    info.ArquivoDeDados = e.Cabecalho.ArquivoDados;
    info.Comentarios = e.Cabecalho.Comentarios;

    TAcessoGuardado db, mb;
    db.caminho = LocalizaArquivo(e.DiretorioDeDados + info.ArquivoDeDados);
    if (!QFileInfo(db.caminho).isFile()) {
        // Campos and Registros stay at -1 here, which tells "not read" from a table with no
        // columns or records.
        info.Estado = eiSemArquivo;
        return info;
    }
    // The names the files really have: the lookup ignores letter case, the user reads them as they are.
    info.ArquivoDeDados = QFileInfo(db.caminho).fileName();
    info.Dados = LeDadosDoArquivo(db.caminho);
    db.acesso = info.Dados.UltimoAcesso;
    mb.caminho = LocalizaArquivo(e.DiretorioDeDados + TrocaExtensao(info.ArquivoDeDados, QStringLiteral(".MB")));
    info.TemMB = QFileInfo(mb.caminho).isFile();
    if (info.TemMB) {
        info.ArquivoDeMemos = QFileInfo(mb.caminho).fileName();
        info.Memos = LeDadosDoArquivo(mb.caminho);
        mb.acesso = info.Memos.UltimoAcesso;
    } else {
        // The empty path makes the later restaura of mb do nothing.
        mb.caminho.clear();
    }

    // The table this program holds open cannot be opened a second time (its hold keeps others out): it is read as
    // it stands.
    const TTabelaParadox* lida = TabelaAbertaDoArquivo(aberto.TabelaAberta, db.caminho);
    // Declared outside the branch because lida may point to it for the rest of the reading.
    TTabelaParadox propria;
    if (!lida && propria.Abre(db.caminho, TModoDeAbertura::Compartilhado, nullptr)) lida = &propria;
    if (!lida) {
        info.Estado = eiErroNaTabela;
    } else {
        const TTabelaParadox& t = *lida;
        // Leaves the -1 of "not read" now that there is a table to count.
        info.Campos = 0;
        info.Registros = t.NumeroDeRegistros();
        // A column counts under the first of these found in its name.
        const std::pair<const char*, int TInformacoesDoBanco::*> ordem[] = {
            {"REAL", &TInformacoesDoBanco::Reais},      {"BOOL", &TInformacoesDoBanco::Dicotomicos},
            {"TAB", &TInformacoesDoBanco::Tabelados},   {"INTG", &TInformacoesDoBanco::Inteiros},
            {"CALC", &TInformacoesDoBanco::Calculados}, {"ALFA", &TInformacoesDoBanco::Textos},
            {"MEMO", &TInformacoesDoBanco::Memos_},     {"DATA", &TInformacoesDoBanco::Datas}};
        // The two control columns are left out before the count. Each other column adds one to
        // Campos and one to either a single kind or NaoIdentificados, so the kinds and the
        // unidentified add up to Campos.
        for (const auto& c : t.Campos()) {
            if (c.Nome == ColunaRegNum) {
                info.CampoDeIndice = true;
                continue;
            }
            if (c.Nome == ColunaSelecionado) {
                info.CampoDeControle = true;
                continue;
            }
            ++info.Campos;
            bool achou = false;
            for (const auto& [texto, membro] : ordem)
                if (c.Nome.contains(QLatin1String(texto))) {
                    // The pointer to member picks the counter paired with the text. A name holding
                    // both "REAL" and "DATA" counts as real, because that entry comes first.
                    ++(info.*membro);
                    achou = true;
                    break;
                }
            if (!achou) ++info.NaoIdentificados;
        }
        // The table is closed before the times are put back, so that nothing done on closing comes
        // after them.
        propria.Fecha();
    }
    db.restaura();
    mb.restaura();
    return info;
}

std::vector<TLinhaDeContagem> LinhasDeContagem(const TInformacoesDoBanco& i) {
    const std::pair<const char*, int> linhas[] = {
        {"campos de dados de números inteiros", i.Inteiros},     {"campos de dados de números reais", i.Reais},
        {"campos de dados calculados (equações)", i.Calculados}, {"campos de dados tabelados", i.Tabelados},
        {"campos de dados dicotômicos", i.Dicotomicos},          {"campos de dados de data", i.Datas},
        {"campos de textos com limite de caracteres", i.Textos}, {"campos de texto sem limite de caracteres", i.Memos_},
    };
    std::vector<TLinhaDeContagem> r;
    for (const auto& [titulo, n] : linhas) {
        // A kind without columns gets no line, so the result may be empty.
        if (n <= 0) continue;
        QString t = QString::fromUtf8(titulo);
        // The titles are written in the plural and each holds "campos" once, so this replacement
        // is enough to make the singular.
        if (n == 1) t.replace(QStringLiteral("campos"), QStringLiteral("campo"));
        r.push_back({t, NumeroComMilhares(n)});
    }
    return r;
}

QString TextoExtraDasInformacoes(const TInformacoesDoBanco& i) {
    switch (i.Estado) {
    case eiSemEstrutura: return QStringLiteral("«Banco de dados» não foi encontrado.");
    case eiSemArquivo:
        return QStringLiteral("«") + i.ArquivoDeDados + QStringLiteral("» não foi encontrado no diretório de dados");
    case eiErroNaTabela:
        return QStringLiteral("Erro ao abrir o arquivo de banco de dados «") + i.ArquivoDeDados + QStringLiteral("»");
    default: break;
    }
    // Reached only when the table was read, since the failure states have returned their own
    // message above.
    if (i.NaoIdentificados > 0)
        return QStringLiteral("Há ") + NumeroComMilhares(i.NaoIdentificados) +
               (i.NaoIdentificados == 1 ? QStringLiteral(" campo não identificado")
                                        : QStringLiteral(" campos não identificados")) +
               QStringLiteral(" neste banco de dados");
    return {};
}

QString TextoDoTamanho(const TInformacoesDoBanco& i) {
    // A file whose data could not be read is shown with 0 bytes instead of dropping its part of
    // the text.
    QString t = QStringLiteral("DB:") + TamanhoEmTexto(i.Dados.Valido ? i.Dados.Tamanho : 0);
    if (i.TemMB) t += QStringLiteral("  /  MB:") + TamanhoEmTexto(i.Memos.Valido ? i.Memos.Tamanho : 0);
    return t;
}

#include "database_model/core/RenomeiaBanco.h"

#include "base/core/ConfiguracaoDaInstalacao.h"
#include "database_model/core/NomesDosBancos.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/ZqServicos.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <vector>

namespace {

bool renomeia(const QString& origem, const QString& destino) {
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(origem).toStdString(), QFile::encodeName(destino).toStdString(), ec);
    return !ec;
}

bool mesmoNome(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The moves made so far, undone in reverse order.
class TMudancas {
public:
    struct Movido {
        QString de, para;
    };
    std::vector<Movido> feitos;

    bool move(const QString& de, const QString& para) {
        if (!renomeia(de, para)) return false;
        feitos.push_back({de, para});
        return true;
    }
    bool desfaz() {
        bool ok = true;
        for (auto it = feitos.rbegin(); it != feitos.rend(); ++it)
            if (!renomeia(it->para, it->de)) ok = false;
        feitos.clear();
        return ok;
    }
};

// Moves the database's files to the new data-file name. A change of letter case only goes through a
// temporary name, because the two names are one file to the lookup.
bool moveArquivos(const QString& dir, const QString& antigo, const QString& novo, TMudancas& m) {
    TServicos& s = Servicos();
    int passo = 0;
    for (const QString& ext : ExtensoesDoBanco) {
        ++passo;
        const QString de = LocalizaArquivo(dir + TrocaExtensao(antigo, ext));
        const QString para = dir + TrocaExtensao(novo, ext);
        if (QFileInfo(de).isFile()) {
            if (mesmoNome(de, para)) {
                const QString meio = para + QStringLiteral(".REN~");
                if (QFileInfo::exists(meio) || !m.move(de, meio) || !m.move(meio, para)) return false;
            } else if (!m.move(de, para)) {
                return false;
            }
        }
        s.AtualizaProgresso(passo);
    }
    return true;
}

// The registry entries of one name, to put back.
struct TEntrada {
    QString nome;
    int valor = 1;
    QStringList secao; // "key=value" lines
};

TEntrada leEntrada(const TCustomIniFile& r, const QString& nome) {
    TEntrada e;
    for (const QString& n : r.ReadSection(SecaoNomesDosBancos))
        if (mesmoNome(n, nome)) {
            e.nome = n;
            e.valor = r.ReadInteger(SecaoNomesDosBancos, n, 1);
        }
    e.secao = r.ReadSectionValues(nome);
    return e;
}

void poeDeVolta(TCustomIniFile& r, const TEntrada& e, const QString& nomeNovo) {
    if (!nomeNovo.isEmpty()) {
        r.DeleteKey(SecaoNomesDosBancos, nomeNovo);
        r.EraseSection(nomeNovo);
    }
    r.EraseSection(e.nome);
    r.WriteInteger(SecaoNomesDosBancos, e.nome, e.valor);
    for (const QString& l : e.secao) {
        const qsizetype igual = l.indexOf(QLatin1Char('='));
        if (igual > 0) r.WriteString(e.nome, l.left(igual), l.mid(igual + 1));
    }
}

bool leBytes(const QString& caminho, QByteArray& b) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return false;
    b = f.readAll();
    return f.error() == QFileDevice::NoError;
}

} // namespace

QString ConfereRenomeacao(const TEstrutBancoDeDados& e, const TPedidoDeRenomeacao& p) {
    const QString problema = ProblemaNoNomeDoBanco(p.NomeNovo);
    if (!problema.isEmpty()) return problema;
    if (p.ArquivoAntigo.isEmpty() || !NomeRegistrado(e.Registro, p.NomeAntigo))
        return QStringLiteral("O banco de dados [") + p.NomeAntigo + QStringLiteral("] não está registrado");
    if (!mesmoNome(p.NomeNovo, p.NomeAntigo) && NomeRegistrado(e.Registro, p.NomeNovo))
        return QStringLiteral("Já existe outro banco de dados com o nome [") + p.NomeNovo + QStringLiteral("]");
    const TFaltaNoNomeDeArquivo falta = ConfereNomeDeArquivo(p.ArquivoNovo);
    if (falta != TFaltaNoNomeDeArquivo::Nenhuma)
        return TituloDaFalta(falta) + QStringLiteral("\r\n") + TextoDaFalta(falta);
    const QString novoDB = NomeComExtensaoDB(p.ArquivoNovo);
    const QString dir = e.PastaDoBanco(p.NomeAntigo);
    if (!mesmoNome(novoDB, NomeComExtensaoDB(p.ArquivoAntigo)) && ExisteArquivoDoBanco(dir, novoDB))
        return QStringLiteral("Já existe outro banco de dados usando o arquivo [") + novoDB + QStringLiteral("]");
    if (!QFileInfo(LocalizaArquivo(dir + TrocaExtensao(p.ArquivoAntigo, QStringLiteral(".TAB")))).isFile())
        return QStringLiteral("Não foi encontrado o arquivo de estrutura do banco de dados [") + p.NomeAntigo +
               QStringLiteral("]");
    return {};
}

bool RenomeiaBancoDeDados(TEstrutBancoDeDados& e, const TPedidoDeRenomeacao& p, QString* erro) {
    auto falha = [&](const QString& motivo) {
        if (erro) *erro = motivo;
        return false;
    };
    const QString motivo = ConfereRenomeacao(e, p);
    if (!motivo.isEmpty()) return falha(motivo);

    TServicos& s = Servicos();
    s.IniciaProgresso(QStringLiteral("Renomeando banco de dados"), 11, false);
    struct Fim {
        TServicos& s;
        ~Fim() { s.FinalizaProgresso(); }
    } fim{s};

    // The database's files are renamed where they lie: in the data folder, or in the folder its registration names.
    const QString dir = e.PastaDoBanco(p.NomeAntigo);
    const QString pastaPropria = e.Registro.ReadString(p.NomeAntigo, ChaveDaPastaDoBanco, QString());
    const QString antigoDB = NomeComExtensaoDB(p.ArquivoAntigo), novoDB = NomeComExtensaoDB(p.ArquivoNovo);
    const bool mudaNome = p.NomeNovo != p.NomeAntigo;
    const bool mudaArquivo = novoDB != antigoDB;
    TCustomIniFile& r = e.Registro;

    // A table another program has open is not moved under it: the lock is held until the rename is over.
    TTabelaParadox emUso;
    const QString dbAntigo = LocalizaArquivo(dir + antigoDB);
    if (mudaArquivo && QFileInfo(dbAntigo).isFile() && !emUso.Abre(dbAntigo, TModoDeAbertura::Exclusivo, nullptr) &&
        emUso.EmUso())
        return falha(QStringLiteral("O banco de dados [") + p.NomeAntigo +
                     QStringLiteral("] está em uso por outro programa"));

    // The structure file is rewritten first, in one whole-file write, and put back byte for byte if a later
    // step fails.
    const QString tabAntigo = LocalizaArquivo(dir + TrocaExtensao(antigoDB, QStringLiteral(".TAB")));
    QByteArray tabOriginal;
    if (!leBytes(tabAntigo, tabOriginal) || !GravaNomeEComentarios(tabAntigo, p.NomeNovo, p.Comentarios))
        return falha(QStringLiteral("Não foi possível gravar o arquivo de estrutura ") +
                     QFileInfo(tabAntigo).fileName());

    TMudancas mudancas;
    auto desfaz = [&](const QString& porque) {
        mudancas.desfaz();
        GravaArquivoInteiro(tabAntigo, tabOriginal);
        return falha(porque);
    };

    if (mudaNome || mudaArquivo) s.InformaProgresso(QStringLiteral("Copiando arquivos de dados"));
    if (mudaArquivo && !moveArquivos(dir, antigoDB, novoDB, mudancas))
        return desfaz(QStringLiteral("Não foi possível renomear os arquivos do banco de dados"));

    s.InformaProgresso(QStringLiteral("Registrando novo nome do banco de dados"));
    const TEntrada antes = leEntrada(r, p.NomeAntigo);
    PausaDoBanco(1000);
    s.AtualizaProgresso(10);
    s.InformaProgresso(QStringLiteral("Registrando arquivos de dados"));
    // The old entry goes first: a name that changes only in letter case is the same key, and writing the new one
    // before deleting the old would delete what was just written.
    bool ok = true;
    if (mudaNome) {
        ok = r.DeleteKey(SecaoNomesDosBancos, antes.nome) && r.EraseSection(p.NomeAntigo) &&
             r.WriteInteger(SecaoNomesDosBancos, p.NomeNovo, 1);
    }
    ok = ok && r.WriteString(p.NomeNovo, ChaveArquivoDeDados, novoDB) &&
         (pastaPropria.isEmpty() || r.WriteString(p.NomeNovo, ChaveDaPastaDoBanco, pastaPropria)) && r.UpdateFile();
    if (!ok) {
        poeDeVolta(r, antes, mudaNome ? p.NomeNovo : QString());
        return desfaz(QStringLiteral("Não foi possível registrar o novo nome do banco de dados"));
    }
    s.AtualizaProgresso(11);
    // The program's open database, when it is the one renamed, goes on under its new names.
    if (mesmoNome(e.Cabecalho.NomeBanco, p.NomeAntigo) &&
        mesmoNome(QFileInfo(e.ArquivoEstrutura).fileName(), TrocaExtensao(antigoDB, QStringLiteral(".TAB")))) {
        e.Cabecalho.NomeBanco = p.NomeNovo;
        e.Cabecalho.ArquivoDados = novoDB;
        e.Cabecalho.Comentarios = p.Comentarios;
        e.ArquivoEstrutura = LocalizaArquivo(dir + TrocaExtensao(novoDB, QStringLiteral(".TAB")));
        if (e.Tabela && mesmoNome(e.Tabela->ArquivoDaTabela(), antigoDB)) e.Tabela->RenomeiaArquivoDaTabela(novoDB);
    }
    // Closing the old name's table takes its lock file with it.
    if (mudaArquivo) emUso.Fecha();
    return true;
}

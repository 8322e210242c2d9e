#include "database_model/core/RestauraBackup.h"

#include "database_model/core/InformacoesDoBanco.h"
#include "database_model/core/Lzhuf.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/ZqServicos.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/tabelas/TabelaParadox.h"
#include "platform/texto/Regional.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QList<TObjectCabecalho> ListaDeBackups(const QString& pasta) {
    QList<TObjectCabecalho> lista;
    const QDir d(pasta);
    for (const char* padrao : {"*.bak", "*.bck"}) {
        const QStringList nomes =
            d.entryList({QLatin1String(padrao)}, QDir::Files | QDir::CaseSensitive, QDir::Name | QDir::IgnoreCase);
        for (const QString& n : nomes) {
            TObjectCabecalho e;
            e.Arquivo = d.absoluteFilePath(n);
            e.Cabecalho = LeCabecalhoDoBackup(e.Arquivo);
            if (e.Cabecalho.Tipo != TipoDeBackup::Nenhum) lista << e;
        }
    }
    return lista;
}

bool NomeDeArquivoDeDadosValido(const QString& nome) {
    if (nome.size() < 4 || !nome.endsWith(QLatin1String(".DB"), Qt::CaseInsensitive)) return false;
    const QString base = nome.left(nome.size() - 3);
    if (base.isEmpty() || base.startsWith(QLatin1Char('.')) || base.trimmed() != base) return false;
    for (const QChar c : nome)
        if (c < QChar(0x20) || c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('"') || c == QLatin1Char('<') ||
            c == QLatin1Char('>') || c == QLatin1Char('|'))
            return false;
    return true;
}

// The name is a key and a section of the registry: it must not break the INI lines.
static bool nomeDeBancoValido(const QString& nome) {
    if (nome.trimmed().isEmpty()) return false;
    for (const QChar c : nome)
        if (c < QChar(0x20) || c == QLatin1Char('[') || c == QLatin1Char(']') || c == QLatin1Char('=')) return false;
    return true;
}

bool RestauracaoAtingeOBanco(const QString& nome, const QString& arquivoDeDados, const QString& nomeAberto,
                             const QString& arquivoAberto) {
    if (nomeAberto.isEmpty()) return false;
    if (nome.compare(nomeAberto, Qt::CaseInsensitive) == 0) return true;
    const QString a = TrocaExtensao(arquivoDeDados, QString()), b = TrocaExtensao(arquivoAberto, QString());
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

QString SufixoDaCopiaAnterior(const QDateTime& momento) {
    const QDate d = momento.date();
    const QTime t = momento.time();
    const QStringList& meses = FormatoRegional().NomesMesesCurtos;
    const QString mes = meses.size() == 12 ? meses[d.month() - 1] : QString::number(d.month());
    return QStringLiteral(" Cópia(%1-%2-%3~%4_%5_%6,%7)")
        .arg(d.day())
        .arg(mes)
        .arg(d.year())
        .arg(t.hour())
        .arg(t.minute())
        .arg(t.second())
        .arg(t.msec());
}

namespace {

constexpr int IndiceDaTabela = 0;    // ".DB"
constexpr int IndiceDaEstrutura = 5; // ".TAB"

// What each stored file is to the user, for the sentence that says it was lost.
QString parteDoBackup(int i) {
    static const std::array<const char*, NumeroDeArquivosDoBackup> oQueGuarda = {"registros",
                                                                                 "memorandos",
                                                                                 "índice primário",
                                                                                 "índice secundário",
                                                                                 "índice secundário",
                                                                                 "estrutura",
                                                                                 "configurações de visualização"};
    return QStringLiteral("A parte ") + ExtensoesDoBackup[size_t(i)] + QStringLiteral(" da cópia (") +
           QString::fromUtf8(oQueGuarda[size_t(i)]) + QStringLiteral(") está danificada e não foi restaurada.");
}

} // namespace

// The current kind: the stored files lie back to back from the end of the header to the end of the file, each
// where the header says. A position or size that breaks the run was damaged and would take other files' bytes (or
// the header's own, in a backup interrupted while written) for a file: the backup is refused. A compressed file that
// does not expand is lost alone, unless it is the table or its structure, without which there is no database.
bool TRestauradorDeBackup::extraiAtual(QFile& f, TArquivosDoBackup& arq, TDanosDoBackup& danos) {
    const TCabecalhoBackup lido = LeCabecalhoDoBackup(f.fileName());
    if (lido.Tipo != TipoDeBackup::Atual) return false;
    qint64 fim = TamanhoDoCabecalhoDoBackup;
    for (int i = 0; i < NumeroDeArquivosDoBackup; ++i) {
        const qint64 n = lido.Tamanhos[i];
        if (n < 0 || (n > 0 && lido.Posicoes[i] != fim)) return false;
        fim += n;
    }
    if (fim != f.size()) return false;
    progresso(12);
    for (int i = 0; i < NumeroDeArquivosDoBackup; ++i) {
        const qint64 n = lido.Tamanhos[i];
        if (n == 0) continue;
        if (!f.seek(lido.Posicoes[i])) return false;
        arq[i] = f.read(n);
        if (arq[i].size() != n) return false;
        if (lido.Compactado) {
            QByteArray expandido;
            const ResultadoLzhuf r = DescompactaBytes(arq[i], expandido, {}, &CompactacaoInterrompida);
            // No file is stored empty: a stream that gives nothing is as damaged as one that does not expand.
            if (r == ResultadoLzhuf::Interrompido ||
                ((r != ResultadoLzhuf::Ok || expandido.isEmpty()) && (i == IndiceDaTabela || i == IndiceDaEstrutura))) {
                Falha = QStringLiteral("Falha na restauração do backup compactado.");
                return false;
            }
            if (r != ResultadoLzhuf::Ok || expandido.isEmpty()) danos[size_t(i)] = parteDoBackup(i);
            arq[i] = expandido;
        }
        progresso((i + 1) * 100 / 8);
    }
    return true;
}

bool TRestauradorDeBackup::extrai(const TObjectCabecalho& e, TArquivosDoBackup& arq, TDanosDoBackup& danos) {
    const TCabecalhoBackup& c = e.Cabecalho;
    QFile f(e.Arquivo);
    if (!f.open(QIODevice::ReadOnly)) return false;
    if (c.Tipo == TipoDeBackup::Atual) return extraiAtual(f, arq, danos);
    QByteArray todo = f.readAll();
    if (f.error() != QFileDevice::NoError) return false;
    if (c.Compactado) {
        status(QStringLiteral("Descompactando..."));
        QByteArray expandido;
        if (DescompactaBytes(todo, expandido, {}, &CompactacaoInterrompida) != ResultadoLzhuf::Ok) {
            Falha = QStringLiteral("Falha na restauração do backup compactado.");
            return false;
        }
        todo = expandido;
    }
    status(QStringLiteral("Restaurando dados..."));
    if (todo.size() < TamanhoDoCabecalhoAntigo) return false;
    QByteArray cab = todo.left(TamanhoDoCabecalhoAntigo);
    cab[5] = c.Compactado ? 1 : 0;
    const TCabecalhoBackup lido = CabecalhoAntigo(cab);
    if (lido.Tipo == TipoDeBackup::Nenhum) return false;
    progresso(12);
    qint64 pos = TamanhoDoCabecalhoAntigo;
    for (int i = 0; i < NumeroDeArquivosDoBackup; ++i) {
        const qint64 n = lido.Tamanhos[i];
        if (n < 0 || pos + n > todo.size()) return false;
        arq[i] = todo.mid(pos, n);
        pos += n;
        progresso((i + 1) * 100 / 8);
    }
    // The files fill the backup to its end; bytes after them mean a size that lost part of its file.
    return pos == todo.size();
}

namespace {

QString mensagemDeBancoEmUso(const QString& nome) {
    return QStringLiteral("Ocorreu um erro durante a restauração da cópia de segurança de [") + nome +
           QStringLiteral("].\r\nVerifique se há algum computador usando este banco de dados.\r\nPara restaurar os "
                          "dados da cópia de segurança, é necessário que o banco de dados não esteja sendo usado.");
}

// The table read as the programs read it when they open the database, memos included: one they cannot open is no
// database, and whatever the reader finds damaged and leaves out or empties is lost, whatever the backup's header
// promised: records whose bytes were zeroed, numbers the table cannot have given, memos it cannot read (named by their
// records' numbers) and memos no record points to any more.
bool leTabelaRestaurada(const QString& arquivoDB, QString& motivo, QStringList& perdas) {
    TTabelaParadox tabela;
    if (!tabela.Abre(arquivoDB, TModoDeAbertura::Exclusivo, &motivo)) return false;
    if (const int n = tabela.RegistrosDanificados(); n > 0)
        perdas << Quantidade(n,
                             " registro não pôde ser lido (todos os seus bytes estavam zerados) e não foi restaurado.",
                             " registros não puderam ser lidos (todos os seus bytes estavam zerados) e não foram "
                             "restaurados.");
    if (const int n = tabela.NumerosDanificados(); n > 0)
        perdas << Quantidade(n, " registro tem o número danificado (vazio ou fora da numeração da tabela).",
                             " registros têm o número danificado (vazio ou fora da numeração da tabela).");
    const std::vector<TMemoPerdido>& perdidos = tabela.MemosPerdidos();
    if (!perdidos.empty()) {
        const int regNum = tabela.IndiceDoCampo(ColunaRegNum);
        constexpr size_t Mostrados = 20;
        QStringList registros;
        for (size_t i = 0; i < perdidos.size() && i < Mostrados; ++i) {
            const int r = perdidos[i].Registro;
            registros << QString::number(regNum >= 0 ? tabela.Registro(r)[size_t(regNum)].toInt() : r + 1);
        }
        QString quais = registros.join(QStringLiteral(", "));
        if (perdidos.size() > Mostrados) quais += QStringLiteral(" e mais %1").arg(perdidos.size() - Mostrados);
        perdas << (perdidos.size() == 1
                       ? QStringLiteral("1 memorando não pôde ser lido e ficou vazio (registro %1).").arg(quais)
                       : QStringLiteral("%1 memorandos não puderam ser lidos e ficaram vazios (registros %2).")
                             .arg(perdidos.size())
                             .arg(quais));
    }
    if (const int n = tabela.MemosSemRegistro(); n > 0)
        perdas << Quantidade(n,
                             " memorando da cópia não pertence a nenhum registro: é de um registro que não pôde ser "
                             "lido ou que perdeu o seu memorando.",
                             " memorandos da cópia não pertencem a nenhum registro: são de registros que não puderam "
                             "ser lidos ou que perderam o seu memorando.");
    return true;
}

} // namespace

struct TRestauradorDeBackup::TDestino {
    QString Nome;
    QString ArquivoDeDados;
    QString Registrado; // the name as the registry spells it; empty for a new database
    QString Pasta;
    std::array<QString, NumeroDeArquivosDoBackup> Alvos, Separados;
    bool AlgumSeparado = false;
    std::array<bool, NumeroDeArquivosDoBackup> Gravados{};
    bool Danificado = false; // written whole, but the table does not read
    QString Dano;
    QStringList Perdas; // parts of the backup and memos that could not be restored

    // Puts every set-aside file back in its place, over whatever the restore wrote there.
    bool DevolveSeparados() {
        bool ok = true;
        for (int i = 0; i < NumeroDeArquivosDoBackup; ++i) {
            if (Separados[i].isEmpty()) continue;
            if (QFile::exists(Alvos[i]) && !QFile::remove(Alvos[i])) ok = false;
            if (!QFile::rename(Separados[i], Alvos[i]))
                ok = false;
            else
                Separados[i].clear();
        }
        return ok;
    }
};

ResultadoRestauracao TRestauradorDeBackup::falhaSemSeparar(const QString& motivo) {
    if (Falha.isEmpty()) Falha = motivo;
    status(Falha);
    PausaDoBanco(PausaEntreEtapas);
    return ResultadoRestauracao::FalhouSemSeparar;
}

std::optional<ResultadoRestauracao> TRestauradorDeBackup::escolheDestino(TEstrutBancoDeDados& estrutura, TDestino& d) {
    const QStringList registrados = estrutura.ListaBancosDeDados();
    for (const QString& n : registrados)
        if (n.compare(d.Nome, Qt::CaseInsensitive) == 0) d.Registrado = n;
    if (d.Registrado.isEmpty()) {
        // The files of another registered database are never written over by a backup of another name.
        for (const QString& n : registrados)
            if (TrocaExtensao(estrutura.ArquivoDeDadosDoBanco(n), QStringLiteral(".DB"))
                    .compare(TrocaExtensao(d.ArquivoDeDados, QStringLiteral(".DB")), Qt::CaseInsensitive) == 0) {
                Falha = QStringLiteral("Já existe outro banco de dados usando o arquivo [") + d.ArquivoDeDados +
                        QStringLiteral("]: [") + n + QStringLiteral("]");
                MensagemDoBanco(Falha, mtError);
                return falhaSemSeparar(Falha);
            }
        return std::nullopt;
    }
    const int r = MensagemDoBanco(
        QStringLiteral(
            "               ATENÇÃO\r\n          ¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯   \r\nJá existe um banco de dados de nome ") +
            d.Nome +
            QStringLiteral(" registrado no KRQ.\r\n\r\nDeseja gravar os dados da cópia de segurança SOBRE OS DADOS "
                           "deste banco de dados ?"),
        mtConfirmation, mbYes | mbNo | mbCancel);
    if (r != mrYes) return ResultadoRestauracao::Recusado;
    // Written over the data of the registered database means over its own files: its entry keeps naming
    // them, and no file it names is left without an entry.
    d.Nome = d.Registrado;
    const QString doRegistro = estrutura.ArquivoDeDadosDoBanco(d.Registrado);
    if (NomeDeArquivoDeDadosValido(TrocaExtensao(doRegistro, QStringLiteral(".DB")))) d.ArquivoDeDados = doRegistro;
    return std::nullopt;
}

// Every existing target goes aside first, the table before the others; a target that cannot be moved means the
// database is in use, and whatever was moved goes back.
bool TRestauradorDeBackup::separaAnteriores(TDestino& d, const QDateTime& momento) {
    const QString sufixo = SufixoDaCopiaAnterior(momento);
    for (int i = 0; i < NumeroDeArquivosDoBackup; ++i) {
        if (!QFileInfo::exists(d.Alvos[i])) continue;
        const QString s =
            d.Pasta + TrocaExtensao(QFileInfo(d.Alvos[i]).fileName(), QString()) + sufixo + ExtensoesDoBackup[i];
        if (!QFile::rename(d.Alvos[i], s)) {
            d.DevolveSeparados();
            MensagemDoBanco(mensagemDeBancoEmUso(d.Nome), mtError);
            return false;
        }
        d.Separados[i] = s;
        d.AlgumSeparado = true;
    }
    return true;
}

// Writes the backup's files and registers the database; false when anything of it failed.
bool TRestauradorDeBackup::gravaRestaurados(TDestino& d, const TArquivosDoBackup& arquivos) {
    status(QStringLiteral("Restaurando dados..."));
    bool ok = true;
    for (int i = 0; i < NumeroDeArquivosDoBackup && ok; ++i) {
        if (!arquivos[i].isEmpty()) {
            ok = GravaArquivo ? GravaArquivo(d.Alvos[i], arquivos[i]) : GravaArquivoInteiro(d.Alvos[i], arquivos[i]);
            d.Gravados[i] = ok;
        }
        progresso((i + 1) * 100 / 8);
        PausaDoBanco(PausaEntreEtapas);
    }
    // A backup can hold a table that no longer reads, or memos that no longer read (a disk that damaged it, a copy
    // cut short): the table is read back before the restore is called done, never found out later by the user.
    d.Danificado = ok && !leTabelaRestaurada(d.Alvos[0], d.Dano, d.Perdas);
    return ok && !d.Danificado;
}

bool TRestauradorDeBackup::registra(const TDestino& d) {
    return RegistraNoRegistro(registro_, d.Nome, TrocaExtensao(d.ArquivoDeDados, QStringLiteral(".DB")),
                              d.Pasta == diretorio_ ? QString() : d.Pasta);
}

ResultadoRestauracao TRestauradorDeBackup::conclui(const TDestino& d) {
    NomeRestaurado = d.Nome;
    ArquivoRestaurado = d.ArquivoDeDados;
    Perdas = d.Perdas;
    progresso(100);
    if (!d.Perdas.isEmpty()) {
        MensagemDoBanco(QStringLiteral("A cópia de segurança do banco de dados [") + d.Nome +
                            QStringLiteral("] está danificada e foi restaurada incompleta:\r\n") +
                            d.Perdas.join(QStringLiteral("\r\n")) +
                            QStringLiteral("\r\n\r\nO banco de dados está disponível com o que a cópia ainda "
                                           "guardava. O que se perdeu pode estar numa cópia de segurança anterior."),
                        mtWarning);
        return ResultadoRestauracao::Restaurado;
    }
    MensagemDoBanco(QStringLiteral("Cópia de segurança do banco de dados [") + d.Nome +
                        QStringLiteral("] restaurada com sucesso.\r\n\r\nO banco de dados está disponível para uso"),
                    mtInformation);
    return ResultadoRestauracao::Restaurado;
}

// Undoes only what this restore did: its own files go, the previous ones come back.
ResultadoRestauracao TRestauradorDeBackup::desfaz(TDestino& d) {
    Falha = d.Danificado          ? QStringLiteral("A cópia de segurança está danificada: ") + d.Dano
            : !d.Perdas.isEmpty() ? QStringLiteral("A cópia de segurança está danificada: ") + d.Perdas.join(' ')
                                  : QStringLiteral("Falha na restauração do backup.");
    for (int i = 0; i < NumeroDeArquivosDoBackup; ++i)
        if (d.Gravados[i] && d.Separados[i].isEmpty()) QFile::remove(d.Alvos[i]);
    if (!d.AlgumSeparado) return falhaSemSeparar(Falha);
    status(QStringLiteral("Restaurando dados originais ..."));
    const bool devolvidos = d.DevolveSeparados();
    progresso(100);
    if (devolvidos && (d.Danificado || !d.Perdas.isEmpty())) {
        MensagemDoBanco(QStringLiteral("A cópia de segurança do banco de dados [") + d.Nome +
                            (d.Danificado ? QStringLiteral("] está danificada e não foi restaurada: os dados que ela "
                                                           "guarda não podem ser lidos.\r\n") +
                                                d.Dano
                                          : QStringLiteral("] está danificada e não foi restaurada sobre o banco de "
                                                           "dados existente:\r\n") +
                                                d.Perdas.join(QStringLiteral("\r\n"))) +
                            QStringLiteral("\r\n\r\nOs dados existentes antes da tentativa de restaurar a cópia de "
                                           "segurança não foram alterados."),
                        mtError);
        return ResultadoRestauracao::Desfeito;
    }
    if (devolvidos) {
        MensagemDoBanco(
            QStringLiteral("Não foi possível fazer a restauração dos dados da cópia de segurança do banco de dados [") +
                d.Nome +
                QStringLiteral("].\r\nVerifique se não há alguém usando este banco de dados e tente novamente.\r\nO "
                               "banco de dados não deve estar em uso durante a restauração de cópia de "
                               "segurança\r\n\r\nOs dados existentes antes da tentativa de restaurar a cópia de "
                               "segurança não foram alterados."),
            mtInformation);
        return ResultadoRestauracao::Desfeito;
    }
    MensagemDoBanco(
        QStringLiteral("Não foi possível fazer a restauração dos dados da cópia de segurança do banco de dados [") +
            d.Nome +
            QStringLiteral(
                "].\r\nVerifique se há alguém usando este banco de dados e tente novamente.\r\nOs dados deste "
                "banco de dados podem estar comprometidos ou inválidos.\r\nÉ importante fazer uma nova "
                "tentativa de restauração da cópia de segurança."),
        mtInformation);
    return ResultadoRestauracao::DesfazerFalhou;
}

ResultadoRestauracao TRestauradorDeBackup::RestauraBackupSelecionado(const TObjectCabecalho& e,
                                                                     const QDateTime& momento) {
    NomeRestaurado.clear();
    ArquivoRestaurado.clear();
    Perdas.clear();
    Falha.clear();
    progresso(0);
    status(QStringLiteral("Verificando..."));
    TDestino d;
    d.Nome = e.Cabecalho.NomeBanco;
    d.ArquivoDeDados = e.Cabecalho.ArquivoDados;
    if (!NomeDeArquivoDeDadosValido(d.ArquivoDeDados) || !nomeDeBancoValido(d.Nome))
        return falhaSemSeparar(QStringLiteral("A cópia de segurança está danificada: o nome do banco de dados ou do "
                                              "arquivo de dados não é válido."));
    if (!QDir().mkpath(diretorio_))
        return falhaSemSeparar(QStringLiteral("Não foi possível criar a pasta de dados ") + diretorio_);
    TEstrutBancoDeDados estrutura(registro_, diretorio_);
    if (const auto fim = escolheDestino(estrutura, d)) return *fim;

    // Everything is read, checked and expanded before the data folder is touched.
    TArquivosDoBackup arquivos;
    TDanosDoBackup danos;
    status(QStringLiteral("Restaurando dados..."));
    if (!extrai(e, arquivos, danos)) return falhaSemSeparar(QStringLiteral("Falha na restauração do backup."));
    for (const QString& dano : danos)
        if (!dano.isEmpty()) d.Perdas << dano;
    if (LiberaBanco && !LiberaBanco(d.Nome, d.ArquivoDeDados)) return ResultadoRestauracao::Recusado;

    // A registered database is written over where its files lie (the folder its registration names, when it was
    // made in another data folder); a new one goes to the data folder.
    d.Pasta = d.Registrado.isEmpty() ? diretorio_ : estrutura.PastaDoBanco(d.Registrado);
    for (int i = 0; i < NumeroDeArquivosDoBackup; ++i)
        d.Alvos[i] = LocalizaArquivo(d.Pasta + TrocaExtensao(d.ArquivoDeDados, ExtensoesDoBackup[i]));

    // Files are renamed even while another program has them open, and that program would go on and write its
    // own records over the restored ones: the table is held for the whole restore, and one that any program
    // has open is left alone.
    TTravaDeTabela trava;
    if (!trava.Trava(d.Alvos[0], nullptr)) {
        MensagemDoBanco(mensagemDeBancoEmUso(d.Nome), mtError);
        return ResultadoRestauracao::NaoSeparado;
    }
    if (!separaAnteriores(d, momento)) return ResultadoRestauracao::NaoSeparado;
    if (!gravaRestaurados(d, arquivos)) return desfaz(d);
    // Files it replaced are never swapped for a copy that lost part of them: they come back, and the backup stays
    // as it is.
    if (!d.Perdas.isEmpty() && d.AlgumSeparado) return desfaz(d);
    if (registra(d)) return conclui(d);
    d.Perdas.clear(); // what failed is the registry, not the backup
    return desfaz(d);
}

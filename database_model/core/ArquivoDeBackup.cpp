/*
 * Builds and parses the header of a database backup and writes the backup itself. PreparaBackup
 * reads the database's own header and fixes the source names, the expected total and the target
 * name; GravaArquivoDeBackup depends on all of these, so it must run second. ExecutaBackup runs
 * the two in that order and turns their outcome into a closing message and a result code. Reading
 * starts from the signature, which chooses between the current layout and the older one, and is
 * tried again on expanded bytes when the plain ones show none.
 */
#include "database_model/core/ArquivoDeBackup.h"

#include "database_model/core/Lzhuf.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/ZqServicos.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/texto/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace {

// Offsets of the current header.
constexpr int OfsCompactado = 5, OfsVersao = 6, OfsData = 8, OfsNome = 16, OfsArquivo = 272, OfsDiretorio = 528,
              OfsPosicoes = 784, OfsTamanhos = 812;
// A name field takes one length byte plus 255 characters, which is why the offsets step by 256:
// 16, 272, 528, 784. The seven 4-byte positions then fill 784 to 811, right up to the sizes at
// 812.
constexpr int CapacidadeCurta = CapacidadeDosNomesDoBackup;
// Offsets of the older header.
constexpr int OfsAntigoData = 5, OfsAntigoNome = 13, OfsAntigoArquivo = 54, OfsAntigoDiretorio = 75,
              OfsAntigoTamanhos = 156;

// Stores a length byte and then the characters, with no terminator. The cut is made on the encoded
// bytes, and capacidade must not exceed 255 or the length would not fit its byte. Bytes after the
// text keep what the buffer held.
void gravaCurta(QByteArray& b, int ofs, const QString& texto, int capacidade) {
    const QByteArray t = ParaWindows1252(texto).left(capacidade);
    b[ofs] = static_cast<char>(t.size());
    std::memcpy(b.data() + ofs + 1, t.constData(), static_cast<size_t>(t.size()));
}

// A length byte beyond the field's capacity is damage: the text stops at the field's end.
QString leCurta(const QByteArray& b, int ofs, int capacidade) {
    // The cast goes through uint8_t because char may be signed: a stored length of 200 would
    // otherwise come out as -56.
    const int n = qMin(static_cast<int>(static_cast<uint8_t>(b[ofs])), capacidade);
    return DeWindows1252(b.constData() + ofs + 1, n);
}

// Integers are little-endian in the file whatever the machine. Neither helper checks bounds, so
// the caller must have made sure that the buffer reaches ofs plus the size of T.
template <typename T> void gravaLE(QByteArray& b, int ofs, T v) { qToLittleEndian<T>(v, b.data() + ofs); }
template <typename T> T leLE(const QByteArray& b, int ofs) { return qFromLittleEndian<T>(b.constData() + ofs); }

// The bits of the double travel as a 64-bit integer, so they get the same byte order as the other
// numbers; memcpy moves them without breaking the aliasing rules.
void gravaDouble(QByteArray& b, int ofs, double d) {
    uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    gravaLE<uint64_t>(b, ofs, u);
}
double leDouble(const QByteArray& b, int ofs) {
    const uint64_t u = leLE<uint64_t>(b, ofs);
    double d;
    std::memcpy(&d, &u, sizeof d);
    return d;
}

// The signature is itself a short string: byte 0 holds its length, 4, and bytes 1 to 4 its
// characters. Fewer than 5 bytes give Nenhum before anything is indexed.
TipoDeBackup tipoDaAssinatura(const QByteArray& b) {
    if (b.size() < 5 || b[0] != 4) return TipoDeBackup::Nenhum;
    const QByteArray s = b.mid(1, 4);
    if (s == "QLM3") return TipoDeBackup::Atual;
    if (s == "QLMI") return TipoDeBackup::QLMI;
    if (s == "QLM2") return TipoDeBackup::QLM2;
    return TipoDeBackup::Nenhum;
}

// The standard rename replaces an existing destination, which QFile::rename refuses to do. The
// error_code overload reports a failure as false instead of throwing.
bool substitui(const QString& origem, const QString& destino) {
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(origem).toStdString(), QFile::encodeName(destino).toStdString(), ec);
    return !ec;
}

} // namespace

// The buffer starts zeroed, so the room after each name and the tail behind the sizes are zeros in
// the file. c.Tipo is not consulted: the signature written is the current one.
QByteArray BytesDoCabecalho(const TCabecalhoBackup& c) {
    QByteArray b(TamanhoDoCabecalhoDoBackup, '\0');
    gravaCurta(b, 0, QStringLiteral("QLM3"), 4);
    b[OfsCompactado] = c.Compactado ? 1 : 0;
    gravaLE<uint16_t>(b, OfsVersao, c.Versao);
    gravaDouble(b, OfsData, c.Data);
    gravaCurta(b, OfsNome, c.NomeBanco, CapacidadeCurta);
    gravaCurta(b, OfsArquivo, c.ArquivoDados, CapacidadeCurta);
    gravaCurta(b, OfsDiretorio, c.Diretorio, CapacidadeCurta);
    for (int i = 0; i < NumeroDeArquivosDoBackup; ++i) {
        gravaLE<int32_t>(b, OfsPosicoes + 4 * i, c.Posicoes[i]);
        gravaLE<int32_t>(b, OfsTamanhos + 4 * i, c.Tamanhos[i]);
    }
    return b;
}

// Expects expanded bytes whose byte 5 already holds the compressed mark, as LeCabecalhoDoBackup
// prepares it. Short input or another signature gives Nenhum. Posicoes stays at zero, because this
// layout stores sizes alone. The offsets follow from the capacities: 13 + 41 = 54, 54 + 21 = 75,
// 75 + 81 = 156.
TCabecalhoBackup CabecalhoAntigo(const QByteArray& b) {
    TCabecalhoBackup c;
    if (b.size() < TamanhoDoCabecalhoAntigo) return c;
    c.Tipo = tipoDaAssinatura(b);
    if (c.Tipo != TipoDeBackup::QLMI && c.Tipo != TipoDeBackup::QLM2) {
        c.Tipo = TipoDeBackup::Nenhum;
        return c;
    }
    c.Compactado = b[5] != 0;
    c.Versao = 0;
    // The date begins at byte 5, the byte that was overwritten with the mark. That is the lowest
    // byte of the fraction: around day 45000 it shifts the moment by at most about 0.16 ms.
    c.Data = leDouble(b, OfsAntigoData);
    c.NomeBanco = leCurta(b, OfsAntigoNome, 40);
    c.ArquivoDados = leCurta(b, OfsAntigoArquivo, 20);
    c.Diretorio = leCurta(b, OfsAntigoDiretorio, 80);
    for (int i = 0; i < NumeroDeArquivosDoBackup; ++i) c.Tamanhos[i] = leLE<int32_t>(b, OfsAntigoTamanhos + 4 * i);
    return c;
}

TCabecalhoBackup LeCabecalhoDoBackup(const QString& arquivo) {
    TCabecalhoBackup c;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return c;
    QByteArray b = f.read(TamanhoDoCabecalhoDoBackup);
    f.close();
    switch (tipoDaAssinatura(b)) {
    case TipoDeBackup::Atual:
        // A file cut inside its header is reported as Nenhum although its signature matched,
        // because c.Tipo is set after this test.
        if (b.size() < TamanhoDoCabecalhoDoBackup) return c;
        c.Tipo = TipoDeBackup::Atual;
        c.Compactado = b[OfsCompactado] != 0;
        c.Versao = leLE<uint16_t>(b, OfsVersao);
        c.Data = leDouble(b, OfsData);
        c.NomeBanco = leCurta(b, OfsNome, CapacidadeCurta);
        c.ArquivoDados = leCurta(b, OfsArquivo, CapacidadeCurta);
        c.Diretorio = leCurta(b, OfsDiretorio, CapacidadeCurta);
        for (int i = 0; i < NumeroDeArquivosDoBackup; ++i) {
            c.Posicoes[i] = leLE<int32_t>(b, OfsPosicoes + 4 * i);
            c.Tamanhos[i] = leLE<int32_t>(b, OfsTamanhos + 4 * i);
        }
        return c;
    case TipoDeBackup::QLMI:
    case TipoDeBackup::QLM2:
        if (b.size() < TamanhoDoCabecalhoAntigo) return c;
        // Byte 5 is the date's lowest byte; it carries the compressed mark from here on.
        b[5] = 0;
        return CabecalhoAntigo(b);
    case TipoDeBackup::Nenhum: break;
    }
    QByteArray inicio;
    // No plain signature was found, so the file may be an older backup compressed as a whole. Only
    // its first 190 bytes are asked for, enough for the header.
    if (DescompactaInicioDoArquivo(TamanhoDoCabecalhoAntigo, arquivo, inicio) != ResultadoLzhuf::Ok) return c;
    const TipoDeBackup t = tipoDaAssinatura(inicio);
    if ((t != TipoDeBackup::QLMI && t != TipoDeBackup::QLM2) || inicio.size() < TamanhoDoCabecalhoAntigo) return c;
    // Makes CabecalhoAntigo report the backup as compressed, the counterpart of the 0 stored in
    // the plain case.
    inicio[5] = 1;
    return CabecalhoAntigo(inicio);
}

// The time is added forward from midnight even before the base date: 31 December 1899 at 18:00
// gives 1.75, and 29 December 1899 at 06:00 gives -1 + 0.25 = -0.75.
double DataHoraParaDias(const QDateTime& momento) {
    static const QDate base(1899, 12, 30);
    return static_cast<double>(base.daysTo(momento.date())) + momento.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime DiasParaDataHora(double dias) {
    // 1 January 0100 to 31 December 9999, the range of the stored dates.
    if (!std::isfinite(dias) || dias < -657434.0 || dias >= 2958466.0) return {};
    static const QDate base(1899, 12, 30);
    // Rounding down, not towards zero, undoes that sum for negative values: -0.75 gives day -1 and
    // a fraction of 0.25, which is 06:00 again.
    const double dia = std::floor(dias);
    const auto ms = static_cast<int>(std::llround((dias - dia) * 86400000.0));
    // A fraction just below 1 can round to 86400000 ms; the cap keeps the result within the same
    // day.
    return QDateTime(base.addDays(static_cast<qint64>(dia)), QTime(0, 0)).addMSecs(qMin(ms, 86399999));
}

// The parts of the moment are not padded with zeros, so sorting these names as text does not sort
// them by time. The milliseconds keep two backups made within the same second apart.
QString NomeDoArquivoDeBackup(const QString& pasta, const QString& arquivoDeDados, const QDateTime& momento,
                              bool compactado) {
    QString p = pasta;
    if (!p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    const QDate d = momento.date();
    const QTime t = momento.time();
    return p + TrocaExtensao(arquivoDeDados, QString()) +
           QStringLiteral("(%1-%2-%3~%4_%5_%6_%7)")
               .arg(d.year())
               .arg(d.month())
               .arg(d.day())
               .arg(t.hour())
               .arg(t.minute())
               .arg(t.second())
               .arg(t.msec()) +
           (compactado ? QStringLiteral(".bck") : QStringLiteral(".bak"));
}

qint64 TamanhoDoArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return f.size();
}

// ---- writing

bool TGravadorDeBackup::PreparaBackup(const QString& nomeBanco, const QString& pasta, bool compactar,
                                      const QDateTime& momento) {
    Erro.clear();
    if (Mensagem) Mensagem(QStringLiteral("Reunindo informações . . ."));
    // A model of its own: the database open in the program keeps its header and structure file.
    TEstrutBancoDeDados consulta(estrutura_.Registro, estrutura_.PastaDosDados());
    if (!consulta.LeCabecalhoDoBanco(nomeBanco) || consulta.Cabecalho.ArquivoDados.isEmpty()) {
        Erro = QStringLiteral("Não foi possível ler as informações do banco de dados [") + nomeBanco + "].";
        return false;
    }
    const QString arquivoDeDados = consulta.Cabecalho.ArquivoDados;
    const QString diretorio = consulta.DiretorioDeDados;
    // The header has fixed room for these names in its code page; a name cut or changed there would give a
    // backup that restores other files, or under another name. The data folder is only shown by the restore:
    // it is kept as far as it fits.
    const auto cabe = [](const QString& nome) {
        // Capacity is measured on encoded bytes, and decoding them again exposes a character that
        // the code page replaced.
        const QByteArray b = ParaWindows1252(nome);
        return b.size() <= CapacidadeCurta && DeWindows1252(b) == nome;
    };
    if (!cabe(arquivoDeDados) || !cabe(nomeBanco)) {
        Erro = QStringLiteral("O nome do banco de dados [") + nomeBanco +
               QStringLiteral("] ou do seu arquivo de dados não cabe no cabeçalho da cópia de segurança (mais de "
                              "255 caracteres, ou caracteres que o cabeçalho não guarda).");
        return false;
    }
    compactar_ = compactar;
    arquivo_ = NomeDoArquivoDeBackup(pasta, arquivoDeDados, momento, compactar);
    cabecalho_ = TCabecalhoBackup{};
    cabecalho_.Tipo = TipoDeBackup::Atual;
    cabecalho_.Compactado = compactar;
    cabecalho_.Versao = 1;
    cabecalho_.Data = DataHoraParaDias(momento);
    cabecalho_.NomeBanco = nomeBanco;
    cabecalho_.ArquivoDados = arquivoDeDados;
    cabecalho_.Diretorio = diretorio;
    // The total counts the header too, since the copy starts its own count from the header's size.
    total_ = TamanhoDoCabecalhoDoBackup;
    for (int i = 0; i < NumeroDeArquivosDoBackup; ++i) {
        nomes_[i] = LocalizaArquivo(diretorio + TrocaExtensao(arquivoDeDados, ExtensoesDoBackup[i]));
        const qint64 t = TamanhoDoArquivo(nomes_[i]);
        // These are the sizes before compression, capped to fit the field, while total_ adds the
        // uncapped value. GravaArquivoDeBackup replaces them with the sizes really stored.
        cabecalho_.Tamanhos[i] = static_cast<int32_t>(qMin<qint64>(t, INT32_MAX));
        total_ += t;
    }
    PausaDoBanco(PausaEntreEtapas);
    return true;
}

qint64 TGravadorDeBackup::GravaArquivoDeBackup() {
    auto msg = [this](const QString& t) {
        if (Mensagem) Mensagem(t);
    };
    msg(QStringLiteral("Preparando arquivo de cópia de segurança . . ."));
    // The temporary file sits in the same folder as the final one, so the last step is a plain
    // rename within one volume.
    const QString temporario = arquivo_ + QStringLiteral(".parcial");
    QFile f(temporario);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return -1;
    // Closes before removing, because Windows does not delete a file that is still open, and hands
    // back the caller's result code.
    auto desiste = [&](qint64 r) {
        f.close();
        QFile::remove(temporario);
        return r;
    };
    TCabecalhoBackup c = cabecalho_;
    c.Posicoes.fill(0);
    // This first header only reserves the room. Positions and stored sizes are known after the
    // copy, when the header is written again over it.
    if (f.write(BytesDoCabecalho(c)) != TamanhoDoCabecalhoDoBackup) return desiste(-1);
    PausaDoBanco(PausaEntreEtapas);
    qint64 copiados = TamanhoDoCabecalhoDoBackup;
    int ultimoPercentual = -1;
    auto avanca = [&](qint64 bytes) {
        copiados += bytes;
        // total_ was measured before compression, so a compressed run stops short: 6000 bytes
        // stored out of 10000 show 60. A source that grew since PreparaBackup could pass 100,
        // hence the cap on the value reported.
        const int p = total_ > 0 ? static_cast<int>(std::lround(copiados * 100.0 / total_)) : 100;
        if (p != ultimoPercentual && Progresso) Progresso(qMin(p, 100));
        ultimoPercentual = p;
    };
    for (int i = 0; i < NumeroDeArquivosDoBackup; ++i) {
        QByteArray dados;
        QFile origem(nomes_[i]);
        if (origem.open(QIODevice::ReadOnly)) {
            dados = origem.readAll();
            // readAll returns whatever it got when reading breaks off, so the error state is what
            // tells a partial file from a whole one.
            if (origem.error() != QFileDevice::NoError) return desiste(-(i + 1));
        }
        if (compactar_ && !dados.isEmpty()) {
            msg(QStringLiteral("Compactando ") + nomes_[i] + QStringLiteral(" ..."));
            ResultadoLzhuf r = ResultadoLzhuf::Ok;
            dados = CompactaBytes(dados, &r, {}, &CompactacaoInterrompida);
            // An aborted compression is turned into a cancellation, so that ExecutaBackup reports
            // an interruption and not a failure.
            if (r == ResultadoLzhuf::Interrompido)
                Cancelado = true;
            else if (r != ResultadoLzhuf::Ok)
                return desiste(-(i + 1));
            PausaDoBanco(PausaEntreEtapas);
        }
        if (Cancelado) return desiste(-(i + 1));
        msg(QStringLiteral("Copiando ") + nomes_[i] + QStringLiteral(" ..."));
        const qint64 posicao = f.pos();
        // Positions and sizes are 32-bit in the header: a larger backup could not be restored.
        if (posicao + dados.size() > INT32_MAX) return desiste(-(i + 1));
        c.Posicoes[i] = static_cast<int32_t>(posicao);
        c.Tamanhos[i] = static_cast<int32_t>(dados.size());
        // Copies in blocks so that progress moves and a cancellation is noticed in between: 150000
        // bytes go out as 64000, 64000 and 22000. An empty file skips the loop and is recorded
        // with size 0.
        for (qint64 feito = 0; feito < dados.size() && !Cancelado;) {
            const qint64 n = qMin<qint64>(TamanhoDoBlocoDeCopia, dados.size() - feito);
            if (f.write(dados.constData() + feito, n) != n) return desiste(-(i + 1));
            feito += n;
            avanca(n);
        }
        if (Cancelado) return desiste(-(i + 1));
        PausaDoBanco(PausaEntreEtapas);
    }
    msg(QStringLiteral("Finalizando ") + QFileInfo(arquivo_).fileName() + QStringLiteral(" ..."));
    PausaDoBanco(PausaEntreEtapas);
    cabecalho_ = c;
    // The flush brings out a failure to write buffered data, such as a full disk, while the backup
    // can still be dropped.
    if (!f.seek(0) || f.write(BytesDoCabecalho(c)) != TamanhoDoCabecalhoDoBackup || !f.flush()) {
        msg(QStringLiteral("FALHA no processo de cópia de segurança."));
        return desiste(-1);
    }
    const qint64 tamanho = f.size();
    f.close();
    // Closing can fail as well, so the error is checked before the final name is given. If the
    // rename fails, the temporary file is removed.
    if (f.error() != QFileDevice::NoError || !substitui(temporario, arquivo_)) {
        QFile::remove(temporario);
        msg(QStringLiteral("FALHA no processo de cópia de segurança."));
        return -1;
    }
    msg(QStringLiteral("Cópia de segurança concluída."));
    return tamanho;
}

int TGravadorDeBackup::ExecutaBackup(const QString& nomeBanco, const QString& pasta, bool compactar) {
    Cancelado = false;
    const QString problemas = QStringLiteral(
        "ATENÇÃO\r\nOcorreram problemas durante a execução do back-up.\r\nProvavelmente a cópia de segurança não é "
        "confiável.\r\nRecomendamos que novo back-up seja feito");
    if (!PreparaBackup(nomeBanco, pasta, compactar)) {
        MensagemDoBanco(Erro + QStringLiteral("\r\n\r\n") + problemas, mtWarning);
        return rbComProblemas;
    }
    const qint64 r = GravaArquivoDeBackup();
    // Tested before the sign of r, because a cancelled copy also returns a negative number and
    // would be announced as a failure.
    if (Cancelado) {
        MensagemDoBanco(QStringLiteral("Cópia de segurança interrompida pelo operador. Cópia não completada."),
                        mtInformation);
        return rbInterrompido;
    }
    if (Progresso) Progresso(100);
    if (r < 0) {
        MensagemDoBanco(problemas, mtWarning);
        return rbComProblemas;
    }
    const QFileInfo info(arquivo_);
    MensagemDoBanco(QStringLiteral("Cópia de segurança do Banco de dados [") + nomeBanco +
                        QStringLiteral("] realizada com sucesso.\r\n\r\nOs dados estão gravados no arquivo [") +
                        info.fileName() + QStringLiteral("]     \r\nNa pasta [") + info.absolutePath() +
                        QStringLiteral("]     "),
                    mtInformation);
    return rbConcluido;
}

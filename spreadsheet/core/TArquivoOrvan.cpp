#include "spreadsheet/core/TArquivoOrvan.h"

#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"

#include <QFile>
#include <QFileInfo>

#include <zlib.h>

#include <cstring>
#include <utility>

namespace {

// A decompressed document larger than this is not one of ours: refuse it before allocating.
constexpr qint64 MaiorDocumento = qint64(512) * 1024 * 1024;
// Deflate cannot expand by more than about 1032 to 1.
constexpr qint64 MaiorTaxaDeCompactacao = 1100;

constexpr qint64 TamanhoDoBlocoDePagina = 64;

// What the compressed blocks of one file may take once decompressed, all together: in proportion to the file
// (reports of text and tables compress well, but not a hundredfold on the whole) and never beyond a fixed cap, so
// a small file cannot make the reader take gigabytes block after block.
constexpr qint64 PisoDescompactado = qint64(32) * 1024 * 1024;
constexpr qint64 TaxaDescompactadaPorArquivo = 128;
constexpr qint64 MaiorTotalDescompactado = qint64(128) * 1024 * 1024;

QString semPasta(const QString& nome) { return QFileInfo(nome).fileName(); }

// Marks that only the current form writes, and that no form without a trailer ever held: a blank numeric,
// qualitative or dichotomic cell, and a property line "name¨value" (the older forms kept "name=value"). A sheet
// that carries one and ends as an older form is a current file that lost what followed its sheet.
bool temMarcasDaFormaAtual(const TPlanilhaDoArquivo& p, const QStringList& listaComoGravada) {
    for (const QString& linha : listaComoGravada)
        if (linha.contains(QChar(0xA8)) && !linha.contains(QLatin1Char('='))) return true;
    for (const TVariavelDoArquivo& v : p.variaveis) {
        for (uint8_t emBranco : v.ValoresEmBranco)
            if (emBranco) return true;
        if (v.Tipo == 2)
            for (uint8_t marca : v.Marcas)
                if (marca == MarcaDicotomicaEmBranco) return true;
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// gzip

QByteArray CompactaGzip(const QByteArray& dados) {
    if (dados.isEmpty()) return QByteArray();
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    QByteArray saida;
    saida.resize(qsizetype(deflateBound(&z, uLong(dados.size()))) + 32);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = uInt(dados.size());
    z.next_out = reinterpret_cast<Bytef*>(saida.data());
    z.avail_out = uInt(saida.size());
    int r = deflate(&z, Z_FINISH);
    qsizetype total = qsizetype(z.total_out);
    deflateEnd(&z);
    if (r != Z_STREAM_END) return QByteArray();
    saida.resize(total);
    return saida;
}

bool DescompactaGzip(const QByteArray& membro, QByteArray& dados) {
    dados.clear();
    // Header (10) and trailer (8) at least, the gzip magic and deflate as the method.
    if (membro.size() < 18) return false;
    const auto* b = reinterpret_cast<const uint8_t*>(membro.constData());
    if (b[0] != 0x1F || b[1] != 0x8B || b[2] != 8) return false;
    const qsizetype n = membro.size();
    const qint64 tamanho =
        qint64(uint32_t(b[n - 4]) | uint32_t(b[n - 3]) << 8 | uint32_t(b[n - 2]) << 16 | uint32_t(b[n - 1]) << 24);
    if (tamanho > MaiorDocumento || tamanho > qint64(n) * MaiorTaxaDeCompactacao) return false;
    if (tamanho == 0) {
        // Still has to be a sound member.
        char lixo[1];
        z_stream z{};
        if (inflateInit2(&z, 15 + 16) != Z_OK) return false;
        z.next_in = const_cast<Bytef*>(b);
        z.avail_in = uInt(n);
        z.next_out = reinterpret_cast<Bytef*>(lixo);
        z.avail_out = 1;
        int r = inflate(&z, Z_FINISH);
        bool ok = r == Z_STREAM_END && z.total_out == 0 && z.avail_in == 0;
        inflateEnd(&z);
        return ok;
    }
    dados.resize(qsizetype(tamanho));
    z_stream z{};
    if (inflateInit2(&z, 15 + 16) != Z_OK) {
        dados.clear();
        return false;
    }
    z.next_in = const_cast<Bytef*>(b);
    z.avail_in = uInt(n);
    z.next_out = reinterpret_cast<Bytef*>(dados.data());
    z.avail_out = uInt(tamanho);
    int r = inflate(&z, Z_FINISH);
    // One member exactly: it ends where the bytes end and produces the size it records (inflate checks the CRC).
    bool ok = r == Z_STREAM_END && z.avail_in == 0 && qint64(z.total_out) == tamanho;
    inflateEnd(&z);
    if (!ok) dados.clear();
    return ok;
}

// ---------------------------------------------------------------------------------------------------------------

TArquivoOrvan::TArquivoOrvan() = default;

void TArquivoOrvan::ReportaErro(int codigo, int operacao) {
    if (FLendoPlanilhaInteira && codigo == erroLeitura) codigo = erroEstrutura;
    const bool primeiro = FErroES == 0;
    FErroES = codigo;
    if (operacao == 2)
        AbandonaGravacao();
    else
        FechaArquivo();
    if (FSilencioso || !primeiro) return;
    TServicos& s = Servicos();
    s.CursorOcupado(false);
    MostraErroDeArquivo(codigo);
    if (FProgressoAberto) s.FinalizaProgresso();
    FProgressoAberto = false;
}

QString TArquivoOrvan::LimiteExcedido(int colunas, int linhas) {
    if (colunas > MaximoDeColunasNoArquivo)
        return QStringLiteral("A planilha tem %1 variáveis; o arquivo de dados guarda no máximo %2.\r\n"
                              "A planilha não foi gravada.")
            .arg(colunas)
            .arg(MaximoDeColunasNoArquivo);
    if (linhas > MaximoDeLinhasNoArquivo)
        return QStringLiteral("A planilha tem %1 amostragens; o arquivo de dados guarda no máximo %2.\r\n"
                              "A planilha não foi gravada.")
            .arg(linhas)
            .arg(MaximoDeLinhasNoArquivo);
    return QString();
}

bool TArquivoOrvan::GravaCabecalho(bool mascarado) {
    QByteArray c = CabecalhoNativo();
    if (mascarado) MascaraTexto(c);
    return GravaBytes(c.constData(), c.size());
}

bool TArquivoOrvan::ArquivoValido(const QString& nomeDoArquivo) {
    const bool silencioso = FSilencioso;
    FSilencioso = true;
    bool valido = false;
    if (AbreArquivo(nomeDoArquivo, 0)) {
        QByteArray c;
        if (TamanhoDoArquivo() >= 32 && LeCabecalho(c)) {
            QByteArray d = c;
            MascaraTexto(d);
            const QByteArray nativo = CabecalhoNativo();
            valido = c == nativo || d == nativo;
        }
        FechaArquivo();
    }
    FErroES = 0;
    FSilencioso = silencioso;
    return valido;
}

QString TArquivoOrvan::DescricaoDoArquivo(const QString& nomeDoArquivo) {
    if (!ArquivoValido(nomeDoArquivo)) return QString();
    const bool silencioso = FSilencioso;
    FSilencioso = true;
    QString notas;
    if (AbreArquivo(nomeDoArquivo, 0)) {
        if (!(Posiciona(30) && LeString(notas))) notas.clear();
        FechaArquivo();
    }
    FErroES = 0;
    FSilencioso = silencioso;
    return notas;
}

QString TArquivoOrvan::LeResumoTecnico(const QString& nomeDoArquivo) {
    if (!ArquivoValido(nomeDoArquivo)) return QString();
    const bool silencioso = FSilencioso;
    FSilencioso = true;
    QString texto;
    if (AbreArquivo(nomeDoArquivo, 0)) {
        int32_t pos = 0;
        bool ok = Posiciona(TamanhoDoArquivo() - 4) && LeInteiro(pos) && Posiciona(pos) && LeString(texto);
        if (!ok) texto.clear();
        FechaArquivo();
    }
    FErroES = 0;
    FSilencioso = silencioso;
    // A carriage return without its line feed means we did not land on the excerpt.
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (texto[i] == QLatin1Char('\r') && (i + 1 >= texto.size() || texto[i + 1] != QLatin1Char('\n')))
            return QString();
    return texto;
}

void TArquivoOrvan::Passo(const QString& texto) {
    TServicos& s = Servicos();
    if (!FProgressoAberto) return;
    s.InformaProgresso(FNomeDoArquivo + QStringLiteral("\r\n• ") + texto);
    if (FGravacao == nullptr) s.AtualizaProgresso(FPosicao);
}

// ---------------------------------------------------------------------------------------------------------------
// Rich-text blocks

bool TArquivoOrvan::LeBlocoRico(TBlocoRico& bloco) {
    bloco = TBlocoRico();
    int32_t l = 0;
    uint8_t pagina[TamanhoDoBlocoDePagina];
    if (!LeInteiro(l) || !LeBytes(pagina, TamanhoDoBlocoDePagina)) return false;
    for (int i = 0; i < 6; ++i)
        bloco.pagina.valores[size_t(i)] =
            int32_t(uint32_t(pagina[4 * i]) | uint32_t(pagina[4 * i + 1]) << 8 | uint32_t(pagina[4 * i + 2]) << 16 |
                    uint32_t(pagina[4 * i + 3]) << 24);
    bloco.pagina.atualizado = pagina[24];
    bloco.pagina.travado = pagina[25];
    bloco.pagina.reservado = QByteArray(reinterpret_cast<const char*>(pagina + 26), 38);
    FBlocoDePagina = bloco.pagina;
    if (l < 0 || l > Restante()) {
        ReportaErro(erroEstrutura, 1);
        return false;
    }
    if (l == 0) return true;
    QByteArray membro;
    membro.resize(l);
    if (!LeBytes(membro.data(), l)) return false;
    // the size the member declares (its last four bytes) is checked before anything is allocated for it
    const qint64 orcamento =
        std::min(MaiorTotalDescompactado, PisoDescompactado + TaxaDescompactadaPorArquivo * TamanhoDoArquivo());
    const auto* fim = reinterpret_cast<const uint8_t*>(membro.constData()) + l;
    const qint64 declarado =
        l < 4 ? 0
              : qint64(uint32_t(fim[-4]) | uint32_t(fim[-3]) << 8 | uint32_t(fim[-2]) << 16 | uint32_t(fim[-1]) << 24);
    if (FDescompactado + declarado > orcamento || !DescompactaGzip(membro, bloco.documento)) {
        ReportaErro(erroCompactacao, 1);
        return false;
    }
    FDescompactado += bloco.documento.size();
    return true;
}

bool TArquivoOrvan::GravaBlocoRico(const TBlocoRico& bloco) {
    FBlocoDePagina = bloco.pagina;
    QByteArray membro = CompactaGzip(bloco.documento);
    uint8_t pagina[TamanhoDoBlocoDePagina] = {};
    for (int i = 0; i < 6; ++i) {
        uint32_t u = uint32_t(bloco.pagina.valores[size_t(i)]);
        for (int k = 0; k < 4; ++k) pagina[4 * i + k] = uint8_t(u >> (8 * k));
    }
    pagina[24] = bloco.pagina.atualizado;
    pagina[25] = bloco.pagina.travado;
    return GravaInteiro(int32_t(membro.size())) && GravaBytes(pagina, TamanhoDoBlocoDePagina) &&
           GravaBytes(membro.constData(), membro.size());
}

// ---------------------------------------------------------------------------------------------------------------
// Variable blocks

bool TArquivoOrvan::LeVariavel(TVariavelDoArquivo& v, int linhas) {
    // The name is read by the caller, which shows it before the rest of the block is read.
    uint8_t flags = 0;
    if (!LeString(v.Descricao) || !LeByte(v.Usada) || !LeByte(flags) || !LeByte(v.Alinhamento) || !LeByte(v.Tipo) ||
        !LeSmallInt(v.Largura))
        return false;
    v.Dependente = flags & 0x0F;
    v.FatorDeHomogeneizacao = (flags & 0x10) ? 0 : 1;
    v.Comportamento = uint8_t(flags >> 5);
    // Every cell needs at least this many bytes: a row count the rest of the file cannot hold is damage.
    qint64 minimoPorCelula = 0;
    switch (v.Tipo) {
    case 0:
        if (!LeByte(v.CasasDecimais) || !LeByte(v.PontosDeMilhar)) return false;
        minimoPorCelula = 6;
        break;
    case 1: {
        uint8_t n = 0;
        if (!LeString(v.NomeDaTabela) || !LeByte(n)) return false;
        for (int i = 0; i < n; ++i) {
            TOpcaoDoArquivo o;
            if (!LeString(o.texto) || !LeReal48(o.valor)) return false;
            v.Opcoes.append(o);
        }
        minimoPorCelula = 6;
        break;
    }
    case 2:
        if (!LeString(v.NomeDaTabela) || !LeString(v.TextoDicotomico) || !LeString(v.Item1) || !LeString(v.Item2))
            return false;
        minimoPorCelula = 1;
        break;
    case 3:
        if (!LeByte(v.CasasDecimais) || !LeByte(v.PontosDeMilhar) || !LeString(v.Equacao) ||
            !LeString(v.EquacaoAuxiliar))
            return false;
        break;
    case 4:
        if (!LeByte(v.FormatoDaData) || !LeData(v.DataDeReferencia)) return false;
        minimoPorCelula = 8;
        break;
    default: minimoPorCelula = 1; break;
    }
    if (minimoPorCelula * linhas > Restante()) {
        ReportaErro(erroEstrutura, 1);
        return false;
    }
    switch (v.Tipo) {
    case 0:
    case 1:
        v.Valores.resize(size_t(linhas));
        v.ValoresEmBranco.assign(size_t(linhas), 0);
        for (int i = 0; i < linhas; ++i) {
            uint8_t b[6];
            if (!LeBytes(b, 6)) return false;
            v.ValoresEmBranco[size_t(i)] = std::memcmp(b, Real48EmBranco, 6) == 0 ? 1 : 0;
            v.Valores[size_t(i)] = Real48ParaExtended(b);
        }
        break;
    case 2:
        v.Marcas.resize(size_t(linhas));
        if (!LeBytes(v.Marcas.data(), linhas)) return false;
        break;
    case 3: break;
    case 4:
        v.Datas.resize(size_t(linhas));
        for (int i = 0; i < linhas; ++i)
            if (!LeData(v.Datas[size_t(i)])) return false;
        break;
    default:
        v.Textos.reserve(linhas);
        for (int i = 0; i < linhas; ++i) {
            QString t;
            // A text cell's length byte at the very end of the file is not an empty cell but a cut file.
            if (Restante() <= 0) {
                ReportaErro(erroLeitura, 1);
                return false;
            }
            if (!LeString(t)) return false;
            v.Textos.append(t);
        }
        break;
    }
    return true;
}

bool TArquivoOrvan::GravaVariavel(const TVariavelDoArquivo& v, int linhas) {
    uint8_t flags = uint8_t((v.Dependente & 0x0F) + (v.FatorDeHomogeneizacao ? 0 : 16));
    if (v.Comportamento == 1) flags += 32;
    if (v.Comportamento == 2) flags += 64;
    if (!GravaString(v.Nome) || !GravaString(v.Descricao) || !GravaByte(v.Usada) || !GravaByte(flags) ||
        !GravaByte(v.Alinhamento) || !GravaByte(v.Tipo) || !GravaSmallInt(v.Largura))
        return false;
    auto gravaValor = [&](int i) {
        const size_t k = size_t(i);
        if (k < v.ValoresEmBranco.size() && v.ValoresEmBranco[k]) return GravaBytes(Real48EmBranco, 6);
        return GravaReal48(k < v.Valores.size() ? v.Valores[k] : 0.0L);
    };
    switch (v.Tipo) {
    case 0:
        if (!GravaByte(v.CasasDecimais) || !GravaByte(v.PontosDeMilhar)) return false;
        for (int i = 0; i < linhas; ++i)
            if (!gravaValor(i)) return false;
        return true;
    case 1: {
        const int n = std::min<int>(int(v.Opcoes.size()), 255);
        if (!GravaString(v.NomeDaTabela) || !GravaByte(uint8_t(n))) return false;
        for (int i = 0; i < n; ++i)
            if (!GravaString(v.Opcoes[i].texto) || !GravaReal48(v.Opcoes[i].valor)) return false;
        for (int i = 0; i < linhas; ++i)
            if (!gravaValor(i)) return false;
        return true;
    }
    case 2:
        if (!GravaString(v.NomeDaTabela) || !GravaString(v.TextoDicotomico) || !GravaString(v.Item1) ||
            !GravaString(v.Item2))
            return false;
        for (int i = 0; i < linhas; ++i)
            if (!GravaByte(size_t(i) < v.Marcas.size() ? v.Marcas[size_t(i)] : 0)) return false;
        return true;
    case 3:
        return GravaByte(v.CasasDecimais) && GravaByte(v.PontosDeMilhar) && GravaString(v.Equacao) &&
               GravaString(v.EquacaoAuxiliar);
    case 4:
        if (!GravaByte(v.FormatoDaData) || !GravaData(v.DataDeReferencia)) return false;
        for (int i = 0; i < linhas; ++i)
            if (!GravaData(size_t(i) < v.Datas.size() ? v.Datas[size_t(i)] : 0.0)) return false;
        return true;
    default:
        for (int i = 0; i < linhas; ++i)
            if (!GravaString(i < v.Textos.size() ? v.Textos[i] : QString())) return false;
        return true;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Reading the records

bool TArquivoOrvan::LePlanilha(const QString& nomeDoArquivo, TPlanilhaDoArquivo& p,
                               const std::function<bool(const QString&)>& confereSenha) {
    p = TPlanilhaDoArquivo();
    FSenhaRecusada = false;
    FIncompleto = false;
    FProtegidoSemSenhas = false;
    FProtegidoRecusado = false;
    FListaDoAvaliandoComoGravada.clear();
    FNomeDoArquivo = nomeDoArquivo;
    p.formato = IdentificaFormatoDoArquivo(nomeDoArquivo);
    if (!AbreParaLeitura(nomeDoArquivo)) return false;
    // However the reading ends, the file and the progress window close with it.
    struct TEncerraLeitura {
        TArquivoOrvan& arquivo;
        ~TEncerraLeitura() { arquivo.EncerraLeitura(); }
    } encerra{*this};

    if (!LeAbertura(p) || !LeSenhas(p) || !ConfereSenhaDeLeitura(p, confereSenha)) {
        if (FProtegidoSemSenhas) p = TPlanilhaDoArquivo();
        return false;
    }
    FLendoPlanilhaInteira = p.formatoAtual;
    const bool planilhaLida = LeAmostragens(p) && LeVariaveis(p) && LeAvaliando(p) && LeResumoCurtoEModo(p);
    const bool inteira = std::exchange(FLendoPlanilhaInteira, false);
    if (!planilhaLida) {
        // What a protected sheet without its passwords let through before the damage is not given out either, nor
        // what a whole file's damaged records were read as.
        if (FProtegidoSemSenhas || inteira) {
            const int formato = p.formato;
            p = TPlanilhaDoArquivo();
            if (inteira) p.formato = formato;
        }
        return false;
    }
    // Older forms end here: they have no trailer, no reports and no search results.
    if (!p.formatoAtual) {
        ConfereFimDaFormaAnterior(p);
        if (FProtegidoSemSenhas && p.incompleto) return RecusaProtegidoSemSenhas(p);
        return true;
    }
    TPosicoesDosBlocos pos;
    if (!LePosicoes(p, pos)) return false;
    if (!BlocosEncadeados(pos)) {
        PerdeBlocosDoLaudo(p);
        return true;
    }
    return LeBlocosDoLaudo(p, pos) && LeLaudos(p, pos) && LePesquisa(p, pos);
}

bool TArquivoOrvan::AbreParaLeitura(const QString& nomeDoArquivo) {
    TServicos& s = Servicos();
    // The format is judged first: a file that is missing is not one of ours either.
    if (!ArquivoValido(nomeDoArquivo)) {
        FNomeDoArquivo = nomeDoArquivo;
        ReportaErro(erroFormatoArquivo, 1);
        if (!FSilencioso)
            s.MostraInformacao(QStringLiteral("O arquivo ") + nomeDoArquivo + QStringLiteral(" não está no formato") +
                               QStringLiteral("\r\n") + QStringLiteral(" dos arquivos lidos pelo ORVAN."));
        return false;
    }
    FNomeDoArquivo = nomeDoArquivo;
    const bool silencioso = FSilencioso;
    FSilencioso = true;
    const bool aberto = AbreArquivo(nomeDoArquivo, 0);
    FSilencioso = silencioso;
    if (!aberto) {
        if (!FSilencioso)
            s.MostraInformacao(QStringLiteral("Não foi possível abrir o arquivo ") + nomeDoArquivo +
                               QStringLiteral("."));
        return false;
    }
    if (!FSilencioso) {
        const QString msg = semPasta(nomeDoArquivo) == QLatin1String("~~ORVAN~.~~~")
                                ? QStringLiteral("Carregando dados enviados pelo K.R.Q. ...")
                                : QStringLiteral("Lendo ") + semPasta(nomeDoArquivo) + QStringLiteral(" ...");
        s.IniciaProgresso(msg, TamanhoDoArquivo());
        FProgressoAberto = true;
    }
    return true;
}

void TArquivoOrvan::EncerraLeitura() {
    FechaArquivo();
    TServicos& s = Servicos();
    if (FProgressoAberto) s.FinalizaProgresso();
    FProgressoAberto = false;
}

bool TArquivoOrvan::LeAbertura(TPlanilhaDoArquivo& p) {
    Passo(QStringLiteral("Obtendo informações do arquivo de dados ..."));
    QByteArray cabecalho;
    if (!LeCabecalho(cabecalho) || !LeString(p.notas)) return false;
    FCabecalhoSemSenhas = cabecalho == CabecalhoNativo();
    FDepoisDasNotas = Posicao();
    return true;
}

// Current form: the key marker 15 bytes before the end, the password block where the trailer says.
bool TArquivoOrvan::LeSenhas(TPlanilhaDoArquivo& p) {
    QByteArray marca(6, '\0');
    if (!Posiciona(TamanhoDoArquivo() - 15) || !LeBytes(marca.data(), 6)) return false;
    if (std::memcmp(marca.constData(), ChaveDoArquivo().data(), 6) == 0) {
        int32_t posSenhas = 0;
        QByteArray leitura, alteracao;
        if (!LeInteiro(posSenhas)) return false;
        // The password block lies after the sheet's first records and before the trailer.
        if (posSenhas < FDepoisDasNotas || posSenhas > TamanhoDoArquivo() - 15) {
            // The search block carries the key too: a file cut right after it ends with the key and no trailer.
            // A sheet without passwords is then read as the cut file it is; one with them cannot be checked.
            if (FCabecalhoSemSenhas) return Posiciona(FDepoisDasNotas);
            return RecusaProtegidoSemSenhas(p);
        }
        // The block ends where the trailer begins. One that does not was read from shifted bytes (a byte lost or
        // added before the trailer), and what it holds are no passwords: the file is read as one without its end.
        uint8_t n1 = 0, n2 = 0;
        const qint64 fecho = TamanhoDoArquivo() - 15;
        if (!Posiciona(posSenhas) || !LeByte(n1) || posSenhas + 1 + n1 >= fecho || !Posiciona(posSenhas + 1 + n1) ||
            !LeByte(n2) || posSenhas + 1 + n1 + 1 + n2 + 1 != fecho) {
            if (FCabecalhoSemSenhas) return Posiciona(FDepoisDasNotas);
            return RecusaProtegidoSemSenhas(p);
        }
        if (!Posiciona(posSenhas) || !LeStringBytes(leitura) || !LeStringBytes(alteracao) || !LeByte(p.editavel))
            return false;
        MascaraTexto(leitura);
        MascaraTexto(alteracao);
        p.senhaDeLeitura = TextoDoArquivo(leitura);
        p.senhaDeAlteracao = TextoDoArquivo(alteracao);
        p.formatoAtual = true;
    } else if (!FCabecalhoSemSenhas) {
        // The header is masked only for a sheet with a password, and the passwords are held by the trailer alone:
        // a masked header without a trailer is a protected sheet that lost them, unless what follows turns out to be
        // exactly an older form, which had no trailer (LePlanilha decides once the sheet is read).
        FProtegidoSemSenhas = true;
    }
    return Posiciona(FDepoisDasNotas);
}

// A protected sheet whose passwords cannot be read is not opened as if it had none: nothing of it is given out and
// the file stays as it is.
bool TArquivoOrvan::RecusaProtegidoSemSenhas(TPlanilhaDoArquivo& p) {
    const int formato = p.formato;
    p = TPlanilhaDoArquivo();
    p.formato = formato;
    FProtegidoRecusado = true;
    FErroES = erroEstrutura;
    TServicos& s = Servicos();
    if (FProgressoAberto) s.FinalizaProgresso();
    FProgressoAberto = false;
    if (!FSilencioso)
        s.MostraErro(QStringLiteral("O arquivo ") + FNomeDoArquivo +
                     QStringLiteral(" está incompleto e é protegido por senha.\r\n\r\n"
                                    "As senhas que o protegem ficam no fim do arquivo, que se perdeu; por isso ele "
                                    "não foi aberto. O arquivo não foi alterado."));
    return false;
}

bool TArquivoOrvan::ConfereSenhaDeLeitura(const TPlanilhaDoArquivo& p,
                                          const std::function<bool(const QString&)>& confereSenha) {
    if (p.senhaDeLeitura.isEmpty()) return true;
    TServicos& s = Servicos();
    if (FProgressoAberto) s.MostraProgresso(false);
    if (!(confereSenha && confereSenha(p.senhaDeLeitura))) {
        FSenhaRecusada = true;
        return false;
    }
    if (FProgressoAberto) s.MostraProgresso(true);
    return true;
}

bool TArquivoOrvan::LeAmostragens(TPlanilhaDoArquivo& p) {
    Passo(QStringLiteral("Obtendo dados da planilha de amostragens ..."));
    int16_t c16 = 0, r16 = 0;
    if (!LeSmallInt(c16) || !LeSmallInt(r16) || !LeSmallInt(p.alturaDaLinha)) return false;
    const int colunas = uint8_t(c16);
    const int linhas = r16;
    if (linhas < 0 || qint64(linhas) * 3 > Restante()) {
        ReportaErro(erroEstrutura, 1);
        return false;
    }
    p.linhasDeclaradas = linhas;
    p.colunasDeclaradas = colunas;
    p.linhas.resize(size_t(linhas));
    for (int i = 0; i < linhas; ++i) {
        if (!LeSmallInt(p.linhas[size_t(i)].numero) || !LeByte(p.linhas[size_t(i)].naoUsada)) {
            p.linhas.resize(size_t(i));
            return false;
        }
    }
    return true;
}

bool TArquivoOrvan::LeVariaveis(TPlanilhaDoArquivo& p) {
    const int colunas = p.colunasDeclaradas;
    const int linhas = p.linhasDeclaradas;
    TServicos& s = Servicos();
    p.variaveis.reserve(size_t(colunas));
    for (int c = 0; c < colunas; ++c) {
        // The column begins with its name: a file that ends inside the name ends inside the column.
        p.paradaNaColuna = true;
        TVariavelDoArquivo v;
        if (!LeString(v.Nome)) return false;
        Passo(QStringLiteral("Obtendo dados da variável [") + v.Nome + QStringLiteral("] ..."));
        if (!LeVariavel(v, linhas)) return false;
        p.paradaNaColuna = false;
        p.variaveis.push_back(std::move(v));
        p.colunasCompletas = c + 1;
        s.ProcessaMensagens();
    }
    return true;
}

bool TArquivoOrvan::LeAvaliando(TPlanilhaDoArquivo& p) {
    Passo(QStringLiteral("Obtendo dados do bem avaliando ..."));
    int16_t n = 0;
    if (!LeSmallInt(n)) return false;
    for (int i = 0; i < n; ++i) {
        if (Restante() <= 0) break; // an empty string at the end of the file; the rest would be empty too
        QByteArray b;
        if (!LeStringBytes(b)) return false;
        FListaDoAvaliandoComoGravada.append(TextoDoArquivo(b));
        if (p.formato >= fmtOrvan32) {
            qsizetype k = b.lastIndexOf('=');
            if (k >= 0) b[k] = char(0xA8);
        }
        p.listaDoAvaliando.append(TextoDoArquivo(b));
    }
    auto& d = p.descritor;
    if (!LeString(d.NomeDoObjeto) || !LeString(d.UnidadeDaDependente) || !LeSmallInt(d.GeneroDoObjeto) ||
        !LeSmallInt(d.PosicaoDaUnidadeDependente) || !LeString(d.NomeDoMultiplicador) ||
        !LeString(d.UnidadeDoMultiplicador) || !LeSmallInt(d.GeneroDoMultiplicador) ||
        !LeSmallInt(d.PosicaoDaUnidadeMultiplicador) || !LeString(d.NomeDoValorFinal) ||
        !LeString(d.UnidadeDoValorFinal) || !LeSmallInt(d.GeneroDoValorFinal) ||
        !LeSmallInt(d.PosicaoDaUnidadeValorFinal) || !LeReal48(d.ValorDoMultiplicador))
        return false;
    p.avaliandoLido = true;
    return true;
}

bool TArquivoOrvan::LeResumoCurtoEModo(TPlanilhaDoArquivo& p) {
    const qint64 inicio = Posicao();
    if (!LeString(p.resumoCurto)) return false;
    p.resumoCurtoLido = true;
    p.modo = 0;
    // The earliest form ends with the excerpt: no mode byte.
    if (Restante() > 0) {
        if (!LeByte(p.modo)) return false;
        p.modoLido = true;
    }
    // A current file goes on with the excerpt's own offset, then its blocks.
    FFimDoRegistro10 = Posicao() + 4;
    return ConfereInicioDoResumoCurto(p, inicio);
}

// The excerpt is followed by its own offset. Where the reading met it follows from every count before it (columns,
// rows, the property list): a count that does not fit what follows reads other records' bytes as the sheet, and
// ends somewhere else. Such a file is damaged, and nothing of what was read from it is given out.
bool TArquivoOrvan::ConfereInicioDoResumoCurto(TPlanilhaDoArquivo& p, qint64 inicio) {
    if (!p.modoLido || Restante() < 4) return true;
    const qint64 depoisDoModo = Posicao();
    int32_t gravado = 0;
    if (!LeInteiro(gravado) || !Posiciona(depoisDoModo)) return false;
    if (gravado == inicio) return true;
    const int formato = p.formato;
    p = TPlanilhaDoArquivo();
    p.formato = formato;
    ReportaErro(erroEstrutura, 1);
    return false;
}

// An older form ends with record 10: right after the excerpt (the earliest form), after the mode byte, or after the
// mode byte and the excerpt's offset. Anything more is a current file that lost its end (its trailer, and with it
// the way to its blocks): the sheet read is whole, but the blocks it went on with are lost, and the file is not one
// of an older form, whose property list keeps its "=".
void TArquivoOrvan::ConfereFimDaFormaAnterior(TPlanilhaDoArquivo& p) {
    const qint64 resto = Restante();
    p.incompleto = (p.modoLido && resto != 0 && resto != 4) || temMarcasDaFormaAtual(p, FListaDoAvaliandoComoGravada);
    FIncompleto = p.incompleto;
    if (p.incompleto) p.listaDoAvaliando = FListaDoAvaliandoComoGravada;
}

// Record 16 sits right before the password block.
bool TArquivoOrvan::LePosicoes(TPlanilhaDoArquivo& p, TPosicoesDosBlocos& pos) {
    int32_t posSenhas = 0;
    if (!Posiciona(TamanhoDoArquivo() - 9) || !LeInteiro(posSenhas)) return false;
    int16_t ativo = 0;
    if (posSenhas - 24 >= FDepoisDasNotas) {
        if (!Posiciona(posSenhas - 24) || !LeInteiro(pos.pesquisa) || !LeInteiro(pos.resumo) ||
            !LeInteiro(pos.cabecalho) || !LeInteiro(pos.rodape) || !LeInteiro(pos.laudos) ||
            !LeSmallInt(pos.quantosLaudos) || !LeSmallInt(ativo))
            return false;
    }
    pos.fimDosBlocos = posSenhas - 24;
    // A file written without a search points at record 16 itself, or at nothing.
    if (pos.pesquisa == pos.fimDosBlocos) pos.pesquisa = -1;
    p.laudoAtivo = ativo;
    return true;
}

// The blocks follow record 10 back to back, in the order they are written, up to record 16: each position the
// trailer gives must be where the block before it ends. A position outside that run, or blocks that do not meet,
// mean that the trailer was read from shifted bytes (a byte lost or added after the sheet) and points at other
// records' bytes: nothing can be found by it. Only lengths are read here, each checked against the run first.
bool TArquivoOrvan::BlocosEncadeados(const TPosicoesDosBlocos& pos) {
    qint64 cursor = FFimDoRegistro10;
    const auto int32Em = [&](qint64 onde, int32_t& v) {
        return onde + 4 <= pos.fimDosBlocos && Posiciona(onde) && LeInteiro(v);
    };
    const auto blocoRico = [&] {
        int32_t l = 0;
        if (!int32Em(cursor, l) || l < 0) return false;
        cursor += 4 + TamanhoDoBlocoDePagina + qint64(l);
        return cursor <= pos.fimDosBlocos;
    };
    for (const int32_t posicao : {pos.resumo, pos.rodape, pos.cabecalho})
        if (posicao > 0 && (posicao != cursor || !blocoRico())) return false;
    if (pos.quantosLaudos < 0 || (pos.quantosLaudos > 0 && pos.laudos <= 0)) return false;
    if (pos.laudos > 0) {
        if (pos.laudos != cursor) return false;
        for (int i = 0; i < pos.quantosLaudos; ++i) {
            uint8_t n = 0;
            if (cursor + 1 > pos.fimDosBlocos || !Posiciona(cursor) || !LeByte(n)) return false;
            cursor += 1 + n;
            if (!blocoRico()) return false;
        }
    }
    // The search record runs up to record 16; its own length only says how much of it is the block.
    if (pos.pesquisa > 0) return pos.pesquisa == cursor && cursor + 4 <= pos.fimDosBlocos;
    return cursor == pos.fimDosBlocos;
}

// The sheet was read whole; what followed it is lost, as in a file cut right after the sheet.
void TArquivoOrvan::PerdeBlocosDoLaudo(TPlanilhaDoArquivo& p) {
    p.laudoAtivo = 0;
    p.incompleto = true;
    FIncompleto = true;
}

bool TArquivoOrvan::LeBlocosDoLaudo(TPlanilhaDoArquivo& p, const TPosicoesDosBlocos& pos) {
    if (pos.resumo > 0) {
        if (!Posiciona(pos.resumo) || !LeBlocoRico(p.resumo)) return false;
        p.temResumo = true;
    }
    if (pos.rodape > 0) {
        Passo(QStringLiteral("Obtendo dados do rodapé do laudo..."));
        if (!Posiciona(pos.rodape) || !LeBlocoRico(p.rodape)) return false;
        p.temRodape = true;
    }
    if (pos.cabecalho > 0) {
        Passo(QStringLiteral("Obtendo dados do cabeçalho do laudo ..."));
        if (!Posiciona(pos.cabecalho) || !LeBlocoRico(p.cabecalho)) return false;
        p.temCabecalho = true;
    }
    return true;
}

bool TArquivoOrvan::LeLaudos(TPlanilhaDoArquivo& p, const TPosicoesDosBlocos& pos) {
    if (pos.laudos <= 0 || pos.quantosLaudos <= 0) return true;
    if (!Posiciona(pos.laudos)) return false;
    // A report takes at least its name's length byte, L and the page block.
    if (qint64(pos.quantosLaudos) * (1 + 4 + TamanhoDoBlocoDePagina) > Restante()) {
        ReportaErro(erroEstrutura, 1);
        return false;
    }
    for (int i = 1; i <= pos.quantosLaudos; ++i) {
        Passo(QStringLiteral("Lendo e descompactando ") + QString::number(i) +
              QStringLiteral("° laudo gravado no arquivo ..."));
        TLaudoNoArquivo l;
        if (!LeString(l.nome) || !LeBlocoRico(l.bloco)) return false;
        p.laudos.push_back(std::move(l));
    }
    return true;
}

// The search block is read at its place, up to its size (a shorter record leaves the rest zero), and taken only
// when it carries our marker. A sheet of the factor mode has no search to resume.
bool TArquivoOrvan::LePesquisa(TPlanilhaDoArquivo& p, const TPosicoesDosBlocos& pos) {
    if (pos.pesquisa <= 0 || p.modo != ModoInferencialNoArquivo) return true;
    Passo(QStringLiteral("Obtendo dados da última pesquisa de modelos ..."));
    int32_t comprimento = 0;
    if (!Posiciona(pos.pesquisa) || !LeInteiro(comprimento)) return false;
    // The record runs up to the positions record, and its block carries the key as every writer of this form puts
    // it there: a length that says otherwise, or a block without the key, was damaged.
    p.pesquisaDanificada = comprimento != pos.fimDosBlocos - Posicao();
    const int32_t lidos = std::min(comprimento, int32_t(TamanhoDoBlocoDaPesquisa));
    if (lidos <= 0 || Posicao() + lidos > pos.fimDosBlocos) return true;
    QByteArray bloco(TamanhoDoBlocoDaPesquisa, '\0');
    if (!LeBytes(bloco.data(), lidos)) return false;
    if (std::memcmp(bloco.constData() + PosicaoDaMarcaDoBloco, ChaveDoArquivo().data(), 6) == 0) {
        p.pesquisa = bloco;
        p.temPesquisa = true;
    } else {
        p.pesquisaDanificada = true;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Writing the records

bool TArquivoOrvan::GravaPlanilha(const QString& nomeDoArquivo, const TPlanilhaDoArquivo& p) {
    FNomeDoArquivo = nomeDoArquivo;
    FArquivoCriado = false;
    TServicos& s = Servicos();
    const bool quieto = EstadoOuInicial(FJanela).GravandoCopiaDeRecuperacao != 0;
    // The recovery copy is written from the error handler, whose dialog comes back when the copy fails: the
    // writer's own error messages would only stand in its way. The file is in place only once it is complete, so
    // any write error is a copy that could not be created.
    struct tSilencio {
        bool& silencioso;
        bool antes;
        ~tSilencio() { silencioso = antes; }
    } silencio{FSilencioso, FSilencioso};
    if (quieto) FSilencioso = true;
    const int colunas = int(p.variaveis.size());
    const int linhas = int(p.linhas.size());
    const QString limite = LimiteExcedido(colunas, linhas);
    if (!limite.isEmpty()) {
        s.MostraErro(limite);
        return false;
    }
    const int64_t base = 16 * int64_t(colunas + 1) * (linhas + 1);
    int64_t posicaoDoProgresso = 0;
    int64_t maximo = base * int64_t(p.laudos.size() + 2);
    if (!quieto && !FSilencioso) {
        maximo = base * int64_t(p.laudos.size() + 2);
        if (p.modo == ModoInferencialNoArquivo) maximo += base;
        s.IniciaProgresso(p.tituloDoProgresso.isEmpty()
                              ? QStringLiteral("Gravando ") + semPasta(nomeDoArquivo) + QStringLiteral(" . . .")
                              : p.tituloDoProgresso,
                          maximo);
        FProgressoAberto = true;
    }
    auto passo = [&](const QString& texto, int64_t avanco) {
        if (!FProgressoAberto || quieto) return;
        s.InformaProgresso(nomeDoArquivo + QStringLiteral("\r\n• ") + texto);
        posicaoDoProgresso += avanco;
        s.AtualizaProgresso(posicaoDoProgresso);
    };
    auto termina = [&](bool resultado) {
        if (FechaArquivo()) {
            if (FErroES == 0) ReportaErro(erroGravacao, 2);
            resultado = false;
        }
        // Leaves the finished bar in sight for a moment.
        if (FProgressoAberto && !quieto) s.Pausa(500);
        if (FProgressoAberto) s.FinalizaProgresso();
        FProgressoAberto = false;
        return resultado;
    };

    if (!CriaArquivo(nomeDoArquivo)) {
        if (!quieto)
            s.MostraInformacao(QStringLiteral("Não foi possível criar o arquivo ") + nomeDoArquivo +
                               QStringLiteral("."));
        if (FProgressoAberto) s.FinalizaProgresso();
        FProgressoAberto = false;
        return false;
    }
    FArquivoCriado = true;

    passo(QStringLiteral("Gravando informações da planilha ..."), 0);
    const bool mascarado = !p.senhaDeLeitura.isEmpty() || !p.senhaDeAlteracao.isEmpty();
    if (!GravaCabecalho(mascarado) || !GravaString(p.notas) || !GravaSmallInt(int16_t(colunas)) ||
        !GravaSmallInt(int16_t(linhas)) || !GravaSmallInt(p.alturaDaLinha))
        return termina(false);
    for (const auto& l : p.linhas)
        if (!GravaSmallInt(l.numero) || !GravaByte(l.naoUsada)) return termina(false);
    for (const auto& v : p.variaveis) {
        passo(QStringLiteral("Gravando informações da variável [") + v.Nome + QStringLiteral("]..."), 16 * linhas);
        if (!GravaVariavel(v, linhas)) return termina(false);
    }

    passo(QStringLiteral("Gravando informações do bem avaliando ..."), 16);
    if (!GravaAvaliando(p)) return termina(false);

    const int32_t posResumoCurto = int32_t(Posicao());
    if (!GravaString(p.resumoCurto.left(250)) || !GravaByte(p.modo) || !GravaInteiro(posResumoCurto))
        return termina(false);

    int32_t posResumo = -1, posRodape = -1, posCabecalho = -1, posLaudos = -1;
    if (!p.semBlocosDoLaudo) {
        passo(QStringLiteral("Gravando informações do resumo técnico ..."), base);
        posResumo = int32_t(Posicao());
        if (!GravaBlocoRico(p.resumo)) return termina(false);
        TBlocoRico semPagina;
        passo(QStringLiteral("Gravando informações do rodapé ..."), base);
        posRodape = int32_t(Posicao());
        semPagina.documento = p.rodape.documento;
        if (!GravaBlocoRico(semPagina)) return termina(false);
        passo(QStringLiteral("Gravando informações do cabeçalho ..."), base);
        posCabecalho = int32_t(Posicao());
        semPagina.documento = p.cabecalho.documento;
        if (!GravaBlocoRico(semPagina)) return termina(false);
        posLaudos = int32_t(Posicao());
    }

    int laudosGravados = 0;
    const std::vector<TLaudoNoArquivo> nenhum;
    for (const auto& l : p.semBlocosDoLaudo ? nenhum : p.laudos) {
        if (!GravaString(l.nome)) return termina(false);
        passo(QStringLiteral("Compactando e gravando ") +
                  QString::number(l.indiceNaLista >= 0 ? l.indiceNaLista : laudosGravados + 1) +
                  QStringLiteral("° laudo ..."),
              base);
        if (!GravaBlocoRico(l.bloco)) return termina(false);
        ++laudosGravados;
    }

    if (FProgressoAberto && !quieto) {
        posicaoDoProgresso = maximo;
        s.AtualizaProgresso(maximo);
        s.InformaProgresso(QStringLiteral("Concluindo a gravação dos dados ..."));
    }
    int32_t posPesquisa = -1;
    if (p.temPesquisa) {
        passo(QStringLiteral("Gravando dados da última pesquisa ..."), TamanhoDoBlocoDaPesquisa);
        posPesquisa = int32_t(Posicao());
        if (!GravaPesquisa(p)) return termina(false);
    }

    const int16_t ativo = p.laudoAtivo <= laudosGravados ? p.laudoAtivo : int16_t(0);
    if (!GravaInteiro(posPesquisa) || !GravaInteiro(posResumo) || !GravaInteiro(posCabecalho) ||
        !GravaInteiro(posRodape) || !GravaInteiro(posLaudos) || !GravaSmallInt(int16_t(laudosGravados)) ||
        !GravaSmallInt(ativo))
        return termina(false);

    if (!GravaSenhasEFecho(p, posResumoCurto)) return termina(false);
    if (FProgressoAberto) s.AtualizaProgresso(maximo);
    return termina(true);
}

bool TArquivoOrvan::GravaAvaliando(const TPlanilhaDoArquivo& p) {
    const int n = std::min<int>(int(p.listaDoAvaliando.size()), MaximoDeLinhasNoArquivo);
    if (!GravaSmallInt(int16_t(n))) return false;
    for (int i = 0; i < n; ++i)
        if (!GravaString(p.listaDoAvaliando[i])) return false;
    const auto& d = p.descritor;
    if (!GravaString(d.NomeDoObjeto) || !GravaString(d.UnidadeDaDependente) || !GravaSmallInt(d.GeneroDoObjeto) ||
        !GravaSmallInt(d.PosicaoDaUnidadeDependente) || !GravaString(d.NomeDoMultiplicador) ||
        !GravaString(d.UnidadeDoMultiplicador) || !GravaSmallInt(d.GeneroDoMultiplicador) ||
        !GravaSmallInt(d.PosicaoDaUnidadeMultiplicador) || !GravaString(d.NomeDoValorFinal) ||
        !GravaString(d.UnidadeDoValorFinal) || !GravaSmallInt(d.GeneroDoValorFinal) ||
        !GravaSmallInt(d.PosicaoDaUnidadeValorFinal) || !GravaReal48(d.ValorDoMultiplicador))
        return false;
    return true;
}

// The last search's block, cut or padded to its fixed size and marked with this file's key.
bool TArquivoOrvan::GravaPesquisa(const TPlanilhaDoArquivo& p) {
    QByteArray bloco = p.pesquisa.left(TamanhoDoBlocoDaPesquisa);
    bloco.append(QByteArray(TamanhoDoBlocoDaPesquisa - bloco.size(), '\0'));
    std::memcpy(bloco.data() + PosicaoDaMarcaDoBloco, ChaveDoArquivo().data(), 6);
    const char versao[4] = {2, 0, 0, 0};
    std::memcpy(bloco.data() + PosicaoDaVersaoDoBloco, versao, 4);
    return GravaInteiro(TamanhoDoBlocoDaPesquisa) && GravaBytes(bloco.constData(), bloco.size());
}

// The masked passwords, then the closing record that points back at them and at the short summary.
bool TArquivoOrvan::GravaSenhasEFecho(const TPlanilhaDoArquivo& p, int32_t posResumoCurto) {
    const int32_t posSenhas = int32_t(Posicao());
    QByteArray leitura = TextoParaArquivo(p.senhaDeLeitura).left(255);
    QByteArray alteracao = TextoParaArquivo(p.senhaDeAlteracao).left(255);
    MascaraTexto(leitura);
    MascaraTexto(alteracao);
    if (!GravaStringBytes(leitura) || !GravaStringBytes(alteracao) || !GravaByte(p.editavel)) return false;
    if (!GravaBytes(ChaveDoArquivo().data(), 6) || !GravaInteiro(posSenhas) || !GravaByte(p.modo) ||
        !GravaInteiro(posResumoCurto))
        return false;
    // Offsets are 32-bit: a file that outgrew them could not be read back.
    if (Posicao() > qint64(INT32_MAX)) {
        ReportaErro(erroGravacao, 2);
        return false;
    }
    return true;
}

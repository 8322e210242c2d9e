#include "spreadsheet/core/ImportacaoTexto.h"

#include "platform/texto/Windows1252.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QFileInfo>
#include <algorithm>
#include <vector>

const QString TextoLeituraInterrompida =
    QStringLiteral("<----------- leitura interrompida (o arquivo contém mais linhas) ----------->");

namespace {

// The file is read in blocks of this size; a line longer than one block is joined from several.
constexpr qsizetype kBloco = 64 * 1024;
// The first bytes decide the encoding and whether the file is text at all.
constexpr qsizetype kAmostra = 64 * 1024;
const QChar kNbsp(0x00A0);
// The masks and states of a sheet hold this many data columns; fields beyond them are not imported.
constexpr int kMaximoDeColunas = 200;

bool ehBranco(const QString& t) {
    for (QChar c : t)
        if (c != QLatin1Char(' ')) return false;
    return true;
}

bool soAscii(const QByteArray& bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// A byte that no text file holds: the file is taken for binary.
bool pareceBinario(const QByteArray& amostra) { return amostra.contains('\0'); }

} // namespace

QString MensagemColunasDeixadas(int Deixadas) {
    const QString quantas = Deixadas == 1 ? QStringLiteral("1 coluna do arquivo além delas não foi importada.")
                                          : QString::number(Deixadas) +
                                                QStringLiteral(" colunas do arquivo além delas não foram importadas.");
    return QStringLiteral("\r\n       Importação incompleta: a planilha comporta no máximo ") +
           QString::number(kMaximoDeColunas) + QStringLiteral(" colunas.            \r\n\r\n       ") + quantas +
           QStringLiteral("            ");
}

QString MensagemArquivoNaoAbriu(const QString& Arquivo) {
    return QStringLiteral("\r\n   Não foi possível abrir o arquivo [") + Arquivo + QStringLiteral("]  \r\n");
}
QString MensagemArquivoVazio(const QString& Arquivo) {
    return QStringLiteral("\r\n   O arquivo [") + Arquivo +
           QStringLiteral("] está vazio. Não há nada para importar.    \r\n");
}
QString MensagemArquivoNaoTexto(const QString& Arquivo) {
    return QStringLiteral("\r\n   O arquivo [") + Arquivo +
           QStringLiteral("] não é um arquivo texto. Não há nada para importar.    \r\n");
}

tCodificacaoTexto DetectaCodificacao(const QByteArray& Amostra) {
    if (Amostra.startsWith("\xEF\xBB\xBF")) return tCodificacaoTexto::Utf8ComBOM;
    bool alemDoAscii = false;
    const auto* p = reinterpret_cast<const unsigned char*>(Amostra.constData());
    const qsizetype n = Amostra.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int seguintes;
        if (c >= 0xC2 && c <= 0xDF)
            seguintes = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            seguintes = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            seguintes = 3;
        else
            return tCodificacaoTexto::Windows1252;
        for (int k = 1; k <= seguintes; ++k) {
            if (i + k >= n) return alemDoAscii || i > 0 ? tCodificacaoTexto::Utf8 : tCodificacaoTexto::Windows1252;
            if ((p[i + k] & 0xC0) != 0x80) return tCodificacaoTexto::Windows1252;
        }
        alemDoAscii = true;
        i += seguintes + 1;
    }
    return alemDoAscii ? tCodificacaoTexto::Utf8 : tCodificacaoTexto::Windows1252;
}

// ---------------------------------------------------------------------------------------------------------------
TLeitorDeTexto::tAbertura TLeitorDeTexto::Abre(const QString& Arquivo) {
    FArquivo.close();
    FArquivo.setFileName(Arquivo);
    FBuffer.clear();
    FPosicao = 0;
    FFim = FErro = false;
    FBytesLidos = 0;
    if (QFileInfo(Arquivo).isDir() || !FArquivo.open(QIODevice::ReadOnly)) return tAbertura::NaoAbriu;
    FTamanho = FArquivo.size();
    const QByteArray amostra = FArquivo.peek(kAmostra);
    if (amostra.isEmpty()) return tAbertura::Vazio;
    if (pareceBinario(amostra)) return tAbertura::Binario;
    FCodificacao = DetectaCodificacao(amostra);
    // A sample of plain ASCII reads the same in either encoding and says nothing of the bytes after it: the
    // encoding is decided at the first line that holds a byte beyond ASCII.
    FCodificacaoDecidida = FCodificacao != tCodificacaoTexto::Windows1252 || !soAscii(amostra);
    if (FCodificacao == tCodificacaoTexto::Utf8ComBOM) FArquivo.skip(3);
    return tAbertura::Aberto;
}

bool TLeitorDeTexto::enche() {
    if (FFim) return false;
    const QByteArray mais = FArquivo.read(kBloco);
    if (mais.isEmpty()) {
        if (FArquivo.error() != QFileDevice::NoError) FErro = true;
        FFim = true;
        return false;
    }
    FBuffer.remove(0, FPosicao);
    FPosicao = 0;
    FBuffer.append(mais);
    return true;
}

bool TLeitorDeTexto::LeLinha(QString& Linha) {
    if (FErro) return false;
    qsizetype busca = FPosicao;
    for (;;) {
        qsizetype fim = -1;
        for (qsizetype i = busca; i < FBuffer.size(); ++i)
            if (FBuffer[i] == '\n' || FBuffer[i] == '\r') {
                fim = i;
                break;
            }
        if (fim >= 0 && FBuffer[fim] == '\r' && fim + 1 >= FBuffer.size() && !FFim) {
            // A CR at the end of the block may be the first half of a CR LF.
            const qsizetype antes = FPosicao;
            if (enche()) {
                busca = fim - antes;
                continue;
            }
        }
        if (fim < 0) {
            // After a refill the line starts at 0; what was searched already needs no second look.
            const qsizetype procurados = FBuffer.size() - FPosicao;
            if (enche()) {
                busca = procurados;
                continue;
            }
            if (FErro || FPosicao >= FBuffer.size()) return false;
            // The last line, without a line break.
            fim = FBuffer.size();
        }
        const QByteArray bytes = FBuffer.mid(FPosicao, fim - FPosicao);
        qsizetype proximo = fim;
        if (proximo < FBuffer.size()) {
            if (FBuffer[proximo] == '\r' && proximo + 1 < FBuffer.size() && FBuffer[proximo + 1] == '\n')
                proximo += 2;
            else
                ++proximo;
        }
        if (!FCodificacaoDecidida && !soAscii(bytes)) {
            // The line and what follows it in the buffer, as the sample at the start would have been.
            FCodificacao = DetectaCodificacao(FBuffer.mid(FPosicao, std::max(fim - FPosicao, kAmostra)));
            FCodificacaoDecidida = true;
        }
        FPosicao = proximo;
        FBytesLidos += bytes.size() + 2;
        Linha = FCodificacao == tCodificacaoTexto::Windows1252 ? DeWindows1252(bytes) : QString::fromUtf8(bytes);
        return true;
    }
}

// ---------------------------------------------------------------------------------------------------------------
namespace {

// Each field of a line cut at the separator, as Campo(first character, one past the last), counted from 0.
template <class F> void cortaNoSeparador(const QString& Linha, QChar Separador, bool SequenciaDeEspacos, F&& Campo) {
    const bool sequencia = SequenciaDeEspacos && Separador == QLatin1Char(' ');
    const qsizetype n = Linha.size();
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (Linha[i] != Separador) continue;
        Campo(inicio, i);
        if (sequencia)
            while (i + 1 < n && Linha[i + 1] == Separador) ++i;
        inicio = i + 1;
    }
    Campo(inicio, n);
}

} // namespace

tLayoutImportacao LayoutDelimitado(const QString& Linha, QChar Separador, bool SequenciaDeEspacos, qsizetype Maximo,
                                   qsizetype* Alem) {
    tLayoutImportacao r;
    qsizetype alem = 0;
    cortaNoSeparador(Linha, Separador, SequenciaDeEspacos, [&](qsizetype inicio, qsizetype fim) {
        if (r.size() < Maximo)
            r.append({int(inicio) + 1, int(fim - inicio), 0});
        else
            ++alem;
    });
    if (Alem) *Alem = alem;
    return r;
}

tLayoutImportacao LayoutFixo(const QList<int>& Inicios) {
    QList<int> s = Inicios;
    s.append(1);
    s.removeIf([](int v) { return v < 1; });
    std::sort(s.begin(), s.end());
    s.erase(std::unique(s.begin(), s.end()), s.end());
    tLayoutImportacao r;
    for (qsizetype i = 0; i < s.size(); ++i) r.append({s[i], i + 1 < s.size() ? s[i + 1] - s[i] : -1, 0});
    return r;
}

QList<int> IniciosDasMarcas(const QList<long double>& Posicoes, long double LarguraDoCaractere) {
    QList<int> r;
    if (!(LarguraDoCaractere > 0)) return r;
    for (long double p : Posicoes) r.append(int(std::nearbyintl(p / LarguraDoCaractere)) + 1);
    return r;
}

QStringList CamposDaLinha(const QString& Linha, const tOpcoesImportacao& Opcoes, const tLayoutImportacao& Layout,
                          qsizetype Maximo, std::vector<bool>* Alem) {
    QStringList r;
    qsizetype indice = 0;
    // One field, from its first character to the one after its last (from 0, within the line).
    const auto campo = [&](qsizetype inicio, qsizetype fim) {
        inicio = std::clamp<qsizetype>(inicio, 0, Linha.size());
        fim = std::clamp<qsizetype>(fim, inicio, Linha.size());
        if (indice < Maximo) {
            r.append(Linha.mid(inicio, fim - inicio));
        } else if (Alem) {
            // Only looked at: a line of millions of fields would cost gigabytes as texts.
            const auto* p = Linha.constData();
            if (std::any_of(p + inicio, p + fim, [](QChar c) { return c != QLatin1Char(' '); })) {
                const size_t k = size_t(indice - Maximo);
                if (Alem->size() <= k) Alem->resize(k + 1, false);
                (*Alem)[k] = true;
            }
        }
        ++indice;
    };
    if (Opcoes.Delimitada) {
        cortaNoSeparador(Linha, Opcoes.Separador, Opcoes.SequenciaDeEspacos, campo);
        return r;
    }
    for (const tColunaImportacao& c : Layout)
        campo(c.Inicio - 1, c.Largura < 0 ? Linha.size() : qsizetype(c.Inicio) - 1 + c.Largura);
    return r;
}

QString AparaCampo(const QString& Campo, const tOpcoesImportacao& Opcoes) {
    if (ehBranco(Campo)) return QString();
    QString t = Campo;
    if (Opcoes.EliminarEspacosDir) {
        qsizetype fim = t.size();
        while (fim > 0 && t[fim - 1] == QLatin1Char(' ')) --fim;
        t.truncate(fim);
    }
    if (Opcoes.EliminarEspacosEsq) {
        qsizetype ini = 0;
        while (ini < t.size() && t[ini] == QLatin1Char(' ')) ++ini;
        t.remove(0, ini);
    }
    return t;
}

tLayoutImportacao AlargaLayout(const tLayoutImportacao& Atual, const tLayoutImportacao& Linha) {
    tLayoutImportacao r = Linha.size() > Atual.size() ? Linha : Atual;
    const qsizetype comuns = std::min(Atual.size(), Linha.size());
    for (qsizetype i = 0; i < comuns; ++i) r[i].Largura = std::max(Atual[i].Largura, Linha[i].Largura);
    return r;
}

namespace {

std::optional<tFalhaImportacao> abre(TLeitorDeTexto& leitor, const QString& arquivo) {
    switch (leitor.Abre(arquivo)) {
    case TLeitorDeTexto::tAbertura::NaoAbriu: return tFalhaImportacao{MensagemArquivoNaoAbriu(arquivo)};
    case TLeitorDeTexto::tAbertura::Vazio: return tFalhaImportacao{MensagemArquivoVazio(arquivo)};
    case TLeitorDeTexto::tAbertura::Binario: return tFalhaImportacao{MensagemArquivoNaoTexto(arquivo)};
    default: return std::nullopt;
    }
}

int linhasAIgnorar(const tOpcoesImportacao& o) { return o.IgnorarPrimeiras ? std::max(o.LinhasAIgnorar, 0) : 0; }

// A line as the preview keeps it: delimited, up to the end of the last field the sheet can hold (Alem, when given,
// gets how many fields follow); in any layout, no further than the ruler reaches.
QString linhaDaPrevia(const QString& Linha, const tOpcoesImportacao& Opcoes, qsizetype* Alem = nullptr) {
    qsizetype fim = Linha.size();
    if (Opcoes.Delimitada) {
        const tLayoutImportacao campos =
            LayoutDelimitado(Linha, Opcoes.Separador, Opcoes.SequenciaDeEspacos, kMaximoDeColunas, Alem);
        if (!campos.isEmpty()) fim = campos.last().Inicio - 1 + campos.last().Largura;
    }
    return Linha.left(std::min<qsizetype>(fim, CaracteresDaPrevia));
}

} // namespace

std::optional<tFalhaImportacao> LePrevia(const QString& Arquivo, const tOpcoesImportacao& Opcoes, tPrevia& Previa) {
    Previa = {};
    TLeitorDeTexto leitor;
    if (auto falha = abre(leitor, Arquivo)) return falha;
    QString linha;
    if (!Opcoes.Delimitada) {
        while (leitor.LeLinha(linha)) {
            if (Previa.Linhas.size() == LinhasDaPrevia) {
                Previa.Linhas.append(TextoLeituraInterrompida);
                Previa.Interrompida = true;
                break;
            }
            Previa.Linhas.append(linhaDaPrevia(linha, Opcoes));
        }
        Previa.LinhasIgnoradas = std::min<int>(linhasAIgnorar(Opcoes), int(Previa.Linhas.size()));
        Previa.TemCabecalho = Opcoes.Cabecalho;
        return std::nullopt;
    }
    for (int i = 0; i < linhasAIgnorar(Opcoes) && leitor.LeLinha(linha); ++i) {
        Previa.Linhas.append(linhaDaPrevia(linha, Opcoes));
        ++Previa.LinhasIgnoradas;
    }
    // A header or data line: kept as far as it is shown, its layout taken from what is kept.
    const auto lida = [&](const QString& l) {
        qsizetype alem = 0;
        Previa.Linhas.append(linhaDaPrevia(l, Opcoes, &alem));
        Previa.ColunasAlem = std::max(Previa.ColunasAlem, alem);
        return LayoutDelimitado(Previa.Linhas.last(), Opcoes.Separador, Opcoes.SequenciaDeEspacos);
    };
    if (Opcoes.Cabecalho && leitor.LeLinha(linha)) {
        Previa.Layout = lida(linha);
        Previa.TemCabecalho = true;
    }
    int dados = 0;
    while (leitor.LeLinha(linha)) {
        if (dados == LinhasDaPrevia) {
            Previa.Linhas.append(TextoLeituraInterrompida);
            Previa.Interrompida = true;
            break;
        }
        if (linha.isEmpty() && !Opcoes.ImportarLinhasEmBranco) continue;
        ++dados;
        Previa.Layout = AlargaLayout(Previa.Layout, lida(linha));
    }
    return std::nullopt;
}

QString LinhaAlinhada(const QString& Linha, const tOpcoesImportacao& Opcoes, const tLayoutImportacao& Layout) {
    if (Linha == TextoLeituraInterrompida) return Linha;
    const tLayoutImportacao campos =
        LayoutDelimitado(Linha, Opcoes.Separador, Opcoes.SequenciaDeEspacos, kMaximoDeColunas);
    QString r;
    // A wide column pads every other line as far: the padding stops where the preview stops showing a line.
    for (qsizetype i = 0; i < campos.size() && r.size() < CaracteresDaPrevia; ++i) {
        r += Linha.mid(campos[i].Inicio - 1, campos[i].Largura);
        if (i + 1 < campos.size()) {
            const int largura = i < Layout.size() ? Layout[i].Largura : campos[i].Largura;
            r += QString(std::min<qsizetype>(1 + std::max(largura - campos[i].Largura, 0),
                                             std::max<qsizetype>(CaracteresDaPrevia - r.size(), 0)),
                         kNbsp);
        }
    }
    return r.left(CaracteresDaPrevia);
}

// ---------------------------------------------------------------------------------------------------------------
namespace {

struct tImportador {
    TGridOrvanDados& grade;
    int colunas = 0;
    QList<int> usadas; // per column: a row put a value into it
    // Per column beyond the limit (from the first one past it): a name or a value was met there.
    std::vector<bool> deixadas;

    // The fields of a line up to the limit; those beyond it only counted.
    QStringList campos(const QString& linha, const tOpcoesImportacao& opcoes, const tLayoutImportacao& fixo) {
        return CamposDaLinha(linha, opcoes, fixo, kMaximoDeColunas, &deixadas);
    }
    int quantasDeixadas() const { return int(std::count(deixadas.begin(), deixadas.end(), true)); }

    void criaColuna(int c, const QString& nome) {
        if (grade.ColCount() < c + 2) grade.DefineColCount(c + 2);
        auto v = std::make_unique<TVariavel>();
        v->Nome = nome;
        v->Tipo = tvTexto;
        v->CasasDecimais = 2;
        v->PontosDeMilhar = 1;
        grade.DefineCelula(c, 0, nome);
        grade.AtribuiObjetoColuna(c, std::move(v));
        grade.CriaVariavelTexto(c);
        // The sheet's extent is what every reader of it walks (the file writer, the model, the printer): a
        // column left outside it would be imported and then never seen.
        if (grade.UltimaColunaUsada() < c) grade.DefineUltimaColunaUsada(c);
        usadas.append(0);
    }
    void garanteColunas(int n, const QStringList& nomes = {}) {
        while (colunas < n && colunas < kMaximoDeColunas) {
            ++colunas;
            const QString nome =
                colunas - 1 < nomes.size() ? LimpaNomeParaGravacao(nomes[colunas - 1]).trimmed() : QString();
            criaColuna(colunas, nome.isEmpty() ? QStringLiteral("Variavel ") + QString::number(colunas) : nome);
        }
    }
};

} // namespace

tRelatorioImportacao ImportaTexto(const QString& Arquivo, const tOpcoesImportacao& Opcoes, TGridOrvanDados& Grade,
                                  const tProgressoImportacao& Progresso) {
    tRelatorioImportacao rel;
    TLeitorDeTexto leitor;
    if (auto falha = abre(leitor, Arquivo)) {
        rel.Mensagem = falha->Mensagem;
        return rel;
    }
    Grade.SuspendePintura(true);
    QString linha;
    for (int i = 0; i < linhasAIgnorar(Opcoes) && leitor.LeLinha(linha); ++i) {
    }

    const tLayoutImportacao fixo = LayoutFixo(Opcoes.InicioDasColunas);
    tImportador imp{Grade, 0, {}, {}};
    Grade.DefineColCount(2);
    if (Opcoes.Cabecalho && leitor.LeLinha(linha)) {
        const QStringList nomes = imp.campos(linha, Opcoes, fixo);
        imp.garanteColunas(Opcoes.Delimitada ? int(nomes.size()) : int(fixo.size()), nomes);
    } else if (!Opcoes.Delimitada)
        imp.garanteColunas(int(fixo.size()));

    bool interrompida = false;
    int registros = 0;
    while (leitor.LeLinha(linha)) {
        if (linha.trimmed().isEmpty() && !Opcoes.ImportarLinhasEmBranco) continue;
        const QStringList campos = imp.campos(linha, Opcoes, fixo);
        // A line with more fields than the columns so far widens the layout, so that no field is lost.
        if (Opcoes.Delimitada) imp.garanteColunas(int(campos.size()));
        ++registros;
        if (Grade.RowCount() - registros < 2) Grade.DefineRowCount(Grade.RowCount() + 5);
        Grade.DefineCelula(0, registros, QString::number(registros));
        const int n = std::min<int>(int(campos.size()), imp.colunas);
        for (int c = 0; c < n; ++c) {
            const QString valor = AparaCampo(campos[c], Opcoes);
            if (valor.isEmpty()) continue;
            Grade.DefineCelula(c + 1, registros, valor);
            imp.usadas[c] = 1;
        }
        Grade.DefineUltimaLinhaUsada(registros);
        if (Progresso && !Progresso(leitor.BytesLidos(), leitor.Tamanho(), registros)) {
            interrompida = true;
            break;
        }
    }
    if (!Opcoes.Delimitada && imp.colunas > 1 && !imp.usadas[imp.colunas - 1]) {
        Grade.ExcluiVariavel(imp.colunas);
        --imp.colunas;
    }
    for (int c = 1; c <= imp.colunas; ++c) {
        const QFont titulo = Grade.FonteTitulo(c).ParaQFont();
        const QFont dados = Grade.FonteDados(c).ParaQFont();
        int largura = Grade.LarguraTexto(titulo, Grade.Celula(c, 0) + QStringLiteral("___"));
        for (int r = 1; r <= registros; ++r) largura = std::max(largura, Grade.LarguraTexto(dados, Grade.Celula(c, r)));
        Grade.DefineLarguraColuna(c, largura + 20);
    }
    for (int r = registros + 1; r < Grade.RowCount(); ++r) Grade.DefineCelula(0, r, QString::number(r));
    Grade.SuspendePintura(false);
    Grade.LimpaDesfazerRefazer();
    rel.Registros = registros;
    rel.Colunas = imp.colunas;
    rel.ColunasDeixadas = imp.quantasDeixadas();
    rel.Interrompida = interrompida;
    // Columns left out are data not imported, as rows left by an interruption are: never a success.
    rel.Resultado = interrompida || rel.ColunasDeixadas > 0 ? riInterrompida : riConcluida;
    if (rel.ColunasDeixadas > 0) rel.Mensagem = MensagemColunasDeixadas(rel.ColunasDeixadas);
    if (leitor.Erro()) rel.Resultado = riFalhou;
    return rel;
}

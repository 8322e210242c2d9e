#include "database_processor/core/ArquivoOrvanBD.h"

#include "base/core/ArquivoDeTroca.h"
#include "base/core/Conversoes.h"
#include "database_processor/core/ExportacoesTexto.h"
#include "database_processor/core/VisaoDosRegistros.h"
#include "database_model/core/RotinasDosBancos.h"
#include "platform/processos/Janelas.h"
#include "platform/processos/Processos.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTime>

namespace {

// Kinds of variable of the native format.
enum : uint8_t {
    VarNumerica = 0,
    VarQualitativa = 1,
    VarDicotomica = 2,
    VarEquacao = 3,
    VarData = 4,
    VarTexto = 5,
};

double DataHoraDoValor(const QVariant& v) {
    if (!v.isValid()) return 0.0;
    switch (v.typeId()) {
    case QMetaType::QDate: return QDateParaData(v.toDate());
    case QMetaType::QTime: return v.toTime().msecsSinceStartOfDay() / 86400000.0;
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        return QDateParaData(d.date()) + d.time().msecsSinceStartOfDay() / 86400000.0;
    }
    default: return v.toDouble();
    }
}

bool EhQualitativa(const TColunaDaVisao& c) { return c.TipoTabela.startsWith(QChar('Q'), Qt::CaseInsensitive); }

// The yes-no text and the two texts of a dichotomic option table.
void TextosDicotomicos(const TColunaDaVisao& c, TVariavelDoArquivo& v) {
    const size_t n = c.Opcoes.size();
    v.Item1 = n >= 1 ? c.Opcoes[0].Texto : QStringLiteral("Sim");
    v.Item2 = n >= 2 ? c.Opcoes[1].Texto : QStringLiteral("Não");
    v.TextoDicotomico = n == 0   ? QStringLiteral("Sim|Não")
                        : n == 1 ? c.Opcoes[0].Texto + QStringLiteral("|Não")
                                 : c.Opcoes[0].Texto + QChar('|') + c.Opcoes[1].Texto;
}

// An option-table cell as the record holds it: an empty text is no choice; a text that is none of the options is
// kept apart, as the grid and the record sheet show it as it is stored, not as any option.
enum class TCelulaDeOpcao {
    Vazia,
    Opcao,
    SemOpcao,
};

// Counts, per option-table column, the records whose text is none of its options, and which texts they hold.
struct TTextosSemOpcao {
    QString Titulo;
    int Registros = 0;
    QStringList Textos;
    void Conta(const QString& texto) {
        ++Registros;
        if (!Textos.contains(texto)) Textos << texto;
    }
};

// The variable of visible column c with its cells; false for a column the format has no kind for (pictures and
// binary data), which is left out of the file. An empty number or option-table cell is written blank, as the
// grid shows it: the statistics program would take a 0 or a "no" for data.
bool VariavelDaColuna(const TVisaoDosRegistros& visao, int c, TVariavelDoArquivo& v, TTextosSemOpcao& semOpcao) {
    const TColunaDaVisao& col = visao.Colunas[size_t(c)];
    const QString prefixo = PrefixoDaColuna(col.Nome);
    if (prefixo == QLatin1String("GRAF") || prefixo == QLatin1String("BLOB")) return false;
    const int r = visao.NumeroDeRegistros();

    v.Nome = TituloEmUmaLinha(col.Titulo).left(100);
    v.Descricao = col.Comentario;
    // The flags byte is built from these: a column is neither dependent nor a homogenisation factor.
    v.Dependente = 0;
    v.FatorDeHomogeneizacao = 1;
    v.Comportamento = 0;
    v.Alinhamento = col.Alinhamento;
    v.Largura = int16_t(std::clamp(col.Largura, 0, 32767));
    v.Usada = 1;
    semOpcao.Titulo = TituloEmUmaLinha(col.Titulo);

    auto numeros = [&] {
        v.Tipo = VarNumerica;
        v.Valores.reserve(size_t(r));
        v.ValoresEmBranco.reserve(size_t(r));
        for (int i = 0; i < r; ++i) {
            const QVariant valor = visao.Valor(c, i);
            const bool vazio = !valor.isValid() || valor.isNull();
            v.Valores.push_back(vazio ? 0.0L : static_cast<long double>(valor.toDouble()));
            v.ValoresEmBranco.push_back(vazio ? 1 : 0);
        }
    };
    // The option whose text the record holds (-1 for none), and what kind of cell that makes.
    auto opcaoDoRegistro = [&](int i, const QStringList& textos, int& k) {
        const QString texto = visao.Valor(c, i).toString();
        k = int(textos.indexOf(texto));
        if (texto.isEmpty()) return TCelulaDeOpcao::Vazia;
        if (k >= 0) return TCelulaDeOpcao::Opcao;
        semOpcao.Conta(texto);
        return TCelulaDeOpcao::SemOpcao;
    };
    if (prefixo == QLatin1String("REG_")) {
        numeros();
        v.Usada = 0;
    } else if (prefixo == QLatin1String("INTG")) {
        numeros();
        v.PontosDeMilhar = col.PontosMilhar ? 1 : 0;
    } else if (prefixo == QLatin1String("REAL")) {
        numeros();
        v.CasasDecimais = uint8_t(std::clamp(col.CasasDecimais, 0, 255));
        v.PontosDeMilhar = col.PontosMilhar ? 1 : 0;
    } else if (prefixo == QLatin1String("CALC")) {
        v.Tipo = VarEquacao;
        v.CasasDecimais = 3;
        v.PontosDeMilhar = 1;
        v.Equacao = col.Equacao;
    } else if (prefixo == QLatin1String("TAB_") && EhQualitativa(col)) {
        v.Tipo = VarQualitativa;
        v.NomeDaTabela = col.NomeTabela;
        QStringList textos;
        for (const TOpcaoDaColuna& o : col.Opcoes) {
            v.Opcoes.append({o.Texto, o.Valor});
            textos << o.Texto;
        }
        for (int i = 0; i < r; ++i) {
            int k = -1;
            const bool opcao = opcaoDoRegistro(i, textos, k) == TCelulaDeOpcao::Opcao;
            v.Valores.push_back(opcao ? col.Opcoes[size_t(k)].Valor : 0.0L);
            v.ValoresEmBranco.push_back(opcao ? 0 : 1);
        }
    } else if (prefixo == QLatin1String("TAB_")) {
        v.Tipo = VarDicotomica;
        v.NomeDaTabela = col.NomeTabela;
        TextosDicotomicos(col, v);
        for (int i = 0; i < r; ++i) {
            int k = -1;
            const bool opcao = opcaoDoRegistro(i, {v.Item1, v.Item2}, k) == TCelulaDeOpcao::Opcao;
            v.Marcas.push_back(!opcao ? MarcaDicotomicaEmBranco : k == 0 ? 1 : 0);
        }
    } else if (prefixo == QLatin1String("BOOL")) {
        v.Tipo = VarDicotomica;
        v.NomeDaTabela = QStringLiteral("Sim ou Não");
        v.TextoDicotomico = QStringLiteral("Sim|Não");
        v.Item1 = QStringLiteral("Sim");
        v.Item2 = QStringLiteral("Não");
        for (int i = 0; i < r; ++i) v.Marcas.push_back(visao.Valor(c, i).toBool() ? 1 : 0);
    } else if (prefixo == QLatin1String("DATA") || prefixo == QLatin1String("HORA")) {
        v.Tipo = VarData;
        v.FormatoDaData = 0;
        v.DataDeReferencia = QDateParaData(DataDeHoje());
        for (int i = 0; i < r; ++i) v.Datas.push_back(DataHoraDoValor(visao.Valor(c, i)));
    } else {
        v.Tipo = VarTexto;
        v.Usada = 0;
        for (int i = 0; i < r; ++i) v.Textos.append(ValorComoTexto(visao.Valor(c, i)).left(255));
    }
    return true;
}

} // namespace

TPlanilhaDoArquivo TArquivoOrvanBD::PlanilhaDaVisao(const TVisaoDosRegistros& Visao, const QString& Notas,
                                                    QString& Recusa, QString* SemOpcao) {
    TPlanilhaDoArquivo p;
    Recusa.clear();
    const int r = Visao.NumeroDeRegistros();
    // The counts are 16-bit in the file: a view beyond them is refused, never written with counts that wrapped.
    if (r > MaximoDeLinhasNoArquivo) {
        Recusa = QStringLiteral("A seleção tem %1 registros; o arquivo do Orvan Vivo guarda no máximo %2.\r\n"
                                "Filtre os dados para reduzir a seleção. O arquivo não foi gravado.")
                     .arg(r)
                     .arg(MaximoDeLinhasNoArquivo);
        return p;
    }
    p.notas = Notas.left(255);
    p.alturaDaLinha = int16_t(std::clamp(Visao.AlturaDaLinha, 0, 32767));
    p.linhas.reserve(size_t(r));
    for (int i = 1; i <= r; ++i) p.linhas.push_back({int16_t(i), 0});
    for (int c = 0; c < Visao.CamposVisiveis(); ++c) {
        const TColunaDaVisao& col = Visao.Colunas[size_t(c)];
        if (PrefixoDaColuna(col.Nome) == QLatin1String("TAB_") && EhQualitativa(col) && col.Opcoes.size() > 255) {
            Recusa = QStringLiteral("A tabela de opções [%1] do campo [%2] tem %3 opções; o arquivo do Orvan Vivo "
                                    "guarda no máximo 255.\r\nOculte esse campo para enviar os dados. O arquivo não "
                                    "foi gravado.")
                         .arg(col.NomeTabela, TituloEmUmaLinha(col.Titulo))
                         .arg(col.Opcoes.size());
            return p;
        }
        TVariavelDoArquivo v;
        TTextosSemOpcao semOpcao;
        if (VariavelDaColuna(Visao, c, v, semOpcao)) p.variaveis.push_back(std::move(v));
        if (SemOpcao && semOpcao.Registros > 0) {
            QStringList citados;
            for (const QString& t : semOpcao.Textos) citados << QStringLiteral("\"") + t + QStringLiteral("\"");
            *SemOpcao += QStringLiteral("     ") + semOpcao.Titulo + QStringLiteral(": ") +
                         citados.join(QStringLiteral(", ")) + QStringLiteral(" (") +
                         (semOpcao.Registros == 1 ? QStringLiteral("1 registro")
                                                  : QStringLiteral("%1 registros").arg(semOpcao.Registros)) +
                         QStringLiteral(")\r\n");
        }
    }
    if (int(p.variaveis.size()) > MaximoDeColunasNoArquivo) {
        Recusa = QStringLiteral("A seleção tem %1 colunas visíveis; o arquivo do Orvan Vivo guarda no máximo %2.\r\n"
                                "Oculte colunas para reduzir a seleção. O arquivo não foi gravado.")
                     .arg(p.variaveis.size())
                     .arg(MaximoDeColunasNoArquivo);
        return p;
    }
    // The property block stays empty, with one empty characteristic per variable.
    for (size_t i = 0; i < p.variaveis.size(); ++i) p.listaDoAvaliando.append(QString());
    p.descritor = tDescricaoDoAvaliando();
    p.resumoCurto = QStringLiteral("Dados do Banco de dados [") + Visao.NomeDoBanco + QChar(']');
    p.modo = ModoInferencialNoArquivo;
    p.semBlocosDoLaudo = true;
    p.editavel = 1;
    return p;
}

int TArquivoOrvanBD::GravaDadosDaPlanilha(const QString& NomeDoArquivo, const TVisaoDosRegistros& Visao,
                                          const QString& Notas) {
    QString recusa, semOpcao;
    TPlanilhaDoArquivo p = PlanilhaDaVisao(Visao, Notas, recusa, &semOpcao);
    if (!recusa.isEmpty()) {
        Servicos().MensagemDlg(recusa, mtError, mbOK);
        return ResultadoNaoCriado;
    }
    const QString nome = QFileInfo(NomeDoArquivo).fileName();
    p.tituloDoProgresso = nome == NomeDoArquivoDeTroca ? QStringLiteral("Enviando dados para o Orvan Vivo ...")
                                                       : QStringLiteral("Gravando ") + nome + QStringLiteral(" ...");
    if (!GravaPlanilha(NomeDoArquivo, p)) return ArquivoFoiCriado() ? ResultadoFalhaDeGravacao : ResultadoNaoCriado;
    // A stored text that is no option has no value to give the statistics: its cell goes blank, and the user learns
    // which fields and texts those are, to correct the records or the tables.
    if (!semOpcao.isEmpty())
        Servicos().MensagemDlg(QStringLiteral("Alguns registros guardam, nos campos abaixo, um texto que não é opção "
                                              "da tabela do campo. Esses valores foram gravados em branco no arquivo "
                                              "do Orvan Vivo:\r\n\r\n") +
                                   semOpcao +
                                   QStringLiteral("\r\nPara enviá-los, escolha nesses registros uma das opções da "
                                                  "tabela."),
                               mtWarning, mbOK);
    return ResultadoGravado;
}

QString NotasDoEnvio(const QString& NomeDoBanco, const QString& RotuloDaData, int Hora, int Minuto) {
    return (QStringLiteral("Dados de ") + NomeDoBanco + QStringLiteral("  ") + RotuloDaData + QStringLiteral("  ") +
            QString::number(Hora) + QChar(':') + QString::number(Minuto))
        .left(255);
}

bool GravaArquivoDeTroca(const TVisaoDosRegistros& Visao, const QString& Notas) {
    if (!Visao.Tabela || Visao.NumeroDeRegistros() == 0) return false;
    TServicos& s = Servicos();
    const QString arquivo = ArquivoDeTroca();
    // A file without variables would load as an empty sheet in the statistics program.
    if (Visao.CamposVisiveis() == 0) {
        s.MensagemDlg(MensagemSemColunasVisiveis(), mtError, mbOK);
        return false;
    }
    int resultado = ResultadoNaoCriado;
    if (!arquivo.isEmpty()) {
        TArquivoOrvanBD gravador;
        resultado = gravador.GravaDadosDaPlanilha(arquivo, Visao, Notas);
    }
    if (resultado == ResultadoGravado) return true;
    // An earlier hand-over left where this one failed would be loaded in its place.
    if (!arquivo.isEmpty()) QFile::remove(arquivo);
    s.MensagemDlg(QStringLiteral("     Não foi possível enviar os dados para o Orvan Vivo. \r\n     Verifique se o "
                                 "Orvan Vivo está ativo. Se estiver, feche o programa e tente enviar os dados "
                                 "novamente"),
                  mtError, mbOK);
    return false;
}

int PerguntaAtivacaoDoOrvan() {
    const QString texto = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}{\\f1\\fnil\\fcharset0 Arial;}}"
        "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green112\\blue192;}\\viewkind4\\uc1\\pard"
        "\\cf1\\lang1046\\f0\\fs24 \\par Os dados selecionados (linhas e colunas vis\\'edveis na tabela de dados) "
        "foram enviados para o \\cf2\\b\\f1 Orvan\\fs22  \\cf3\\i Vivo\\cf1\\b0\\i0\\f0\\fs24 . \\par \\pard\\sb57 Na "
        "pr\\'f3xima vez que o \\cf2\\b\\f1 Orvan\\fs22  \\cf3\\i Vivo \\cf1\\b0\\i0\\f0\\fs24 for ativado, os dados "
        "transferidos ser\\'e3o carregados automaticamente. \\par \\pard\\sb228 Deseja ativar o \\cf2\\b\\f1 "
        "Orvan\\fs22  \\cf3\\i Vivo \\cf1\\b0\\i0\\f0\\fs24 agora? }");
    tPedidoMensagem pedido = PedidoMensagemFormatada(
        QStringLiteral(" K.R.Q. Vivo - Processador de bancos de dados "), texto, 700, 3,
        {QStringLiteral("  Sim, ativar Orvan Vivo agora  "), QStringLiteral("Não. Vou ativar o Orvan Vivo depois"),
         QStringLiteral("Cancelar envio dos dados")},
        0, {EnvioAtivarAgora, EnvioAtivarDepois, EnvioCancelado}, true);
    // The pictures are glyphs of the shared list: the button list holds only 32.
    pedido.GlifosDoPrograma = gpGlifos;
    pedido.Imagens = {528, 503, 195};
    return Servicos().Mensagem(pedido);
}

void ConcluiEnvio(int Resposta, const QString& PastaDoOrvan) {
    ConcluiEnvio(Resposta, PastaDoOrvan,
                 Resposta == EnvioAtivarAgora ? ProcessosEmExecucao() : QList<tProcessoEmExecucao>(),
                 UsuarioDoPrograma());
}

void ConcluiEnvio(int Resposta, const QString& PastaDoOrvan, const QList<tProcessoEmExecucao>& Processos, int64_t Dono,
                  uint32_t (*JanelaDe)(int64_t Pid)) {
    if (Resposta == EnvioCancelado) {
        const QString arquivo = ArquivoDeTroca();
        if (!arquivo.isEmpty()) QFile::remove(arquivo);
    } else if (Resposta == EnvioAtivarAgora) {
        const QString programa = QStringLiteral("Orvan Vivo");
        // The user's running copy takes the file when its window is activated, so it is brought forward. Only the
        // user's own copy: another user's reads another exchange folder and its window is not this user's. When its
        // window cannot be reached (no window manager to ask) the program is started, so the user sees the data now.
        if (const qint64 pid = ProcessoDoPrograma(programa, Processos, Dono)) {
            if (const uint32_t janela = JanelaDe(pid)) {
                TrazJanelaParaFrente(janela);
                return;
            }
        }
        tInformacaoProcesso info;
        if (!ExecutaProcessoDesacoplado(programa, PastaDoOrvan, {}, info))
            Servicos().MensagemDlg(QStringLiteral("Não foi possível iniciar o Orvan Vivo."), mtError, mbOK);
    }
}

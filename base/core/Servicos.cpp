#include "base/core/Servicos.h"

#include "base/core/Ligacoes.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/Rtf.h"
#include "platform/texto/Regional.h"
#include "platform/texto/Windows1252.h"

#include <QCoreApplication>
#include <QTextDocument>

namespace {
TServicos* instalados = nullptr;
} // namespace

TServicos& Servicos() {
    static TServicos silencioso;
    if (!instalados) LigacaoAusente("servicos");
    return instalados ? *instalados : silencioso;
}

bool ServicosInstalados() { return instalados != nullptr; }

TTroca<TServicos*> InstalaServicos(TServicos* Novo) { return Troca(instalados, Novo); }

tPedidoMensagem PedidoMensagemDlg(const QString& Texto, TMsgDlgType Tipo, int Botoes) {
    const tTextosPlataforma& t = TextosPlataforma();
    struct B {
        int bit;
        const QString& legenda;
        int resultado;
    };
    const B todos[] = {{mbYes, t.BotaoSim, mrYes},
                       {mbNo, t.BotaoNao, mrNo},
                       {mbOK, t.BotaoOK, mrOk},
                       {mbCancel, t.BotaoCancelar, mrCancel},
                       {mbAbort, t.BotaoAbortar, mrAbort},
                       {mbRetry, t.BotaoRepetir, mrRetry},
                       {mbIgnore, t.BotaoIgnorar, mrIgnore},
                       {mbAll, t.BotaoTodos, mrAll},
                       {mbNoToAll, t.BotaoNaoParaTodos, mrNoToAll},
                       {mbYesToAll, t.BotaoSimParaTodos, mrYesToAll},
                       {mbHelp, t.BotaoAjuda, mrNone}};
    tPedidoMensagem p;
    p.Rotina = QStringLiteral("MensagemDlg");
    p.Simples = true;
    switch (Tipo) {
    case mtWarning: p.Titulo = t.TituloAviso; break;
    case mtError: p.Titulo = t.TituloErro; break;
    case mtInformation: p.Titulo = t.TituloInformacao; break;
    case mtConfirmation: p.Titulo = t.TituloConfirmacao; break;
    default: p.Titulo = QCoreApplication::applicationName(); break;
    }
    p.Texto = p.TextoSimples = Texto;
    p.TipoIcone = Tipo;
    for (const B& b : todos)
        if (Botoes & b.bit) {
            p.Legendas << b.legenda;
            p.Resultados << b.resultado;
        }
    return p;
}

void SubstituiCampos(const QString& Texto, const QStringList& Campos, QString& Resultado) {
    static const QString marca = QStringLiteral("[xx_CAMPO_xx]");
    Resultado = Texto;
    qsizetype de = 0;
    for (const QString& valor : Campos) {
        const qsizetype p = Resultado.indexOf(marca, de, Qt::CaseInsensitive);
        if (p < 0) break;
        const QString literal = QString::fromLatin1(EscapaTextoRtf(valor));
        Resultado.replace(p, marca.size(), literal);
        de = p + literal.size();
    }
}

QString TextoSimplesDe(const QString& Texto) {
    if (!Texto.trimmed().startsWith(QStringLiteral("{\\rtf"))) return Texto;
    DocumentoRico d;
    d.defineRtf(ParaWindows1252(Texto));
    return d.corpo()->toPlainText();
}

tPedidoMensagem PedidoMensagemFormatada(const QString& Titulo, const QString& Texto, int Largura, int TipoIcone,
                                        const QStringList& Legendas, int BotaoPadrao, const QList<int>& Resultados,
                                        bool BotoesPlanos, const QStringList& Campos) {
    tPedidoMensagem p;
    p.Rotina = QStringLiteral("MensagemFormatadaComCampos");
    p.Titulo = Titulo;
    SubstituiCampos(Texto, Campos, p.Texto);
    p.TextoSimples = TextoSimplesDe(p.Texto);
    p.Largura = Largura;
    p.TipoIcone = TipoIcone;
    p.TemFigura = TipoIcone >= 0;
    p.Legendas = Legendas;
    p.BotaoPadrao = BotaoPadrao;
    p.Resultados = Resultados;
    p.BotoesPlanos = BotoesPlanos;
    return p;
}

int TServicos::Mensagem(const tPedidoMensagem&) { return mrCancel; }

int TServicos::MensagemDlg(const QString& Texto, TMsgDlgType Tipo, int Botoes) {
    return Mensagem(PedidoMensagemDlg(Texto, Tipo, Botoes));
}

void TServicos::MostraErro(const QString& Texto) { MensagemDlg(Texto, mtError, mbOK); }
void TServicos::MostraInformacao(const QString& Texto) { MensagemDlg(Texto, mtInformation, mbOK); }
int TServicos::PerguntaSimNaoCancela(const QString& Texto) {
    return MensagemDlg(Texto, mtWarning, mbYes | mbNo | mbCancel);
}

void TServicos::IniciaProgresso(const QString&, qint64, bool) { interrompido_ = false; }
void TServicos::AtualizaProgresso(qint64) {}
void TServicos::InformaProgresso(const QString&) {}
void TServicos::MostraProgresso(bool) {}
void TServicos::FinalizaProgresso() {}
bool TServicos::ProgressoInterrompido() { return interrompido_; }
void TServicos::DefineProgressoInterrompido(bool Sim) { interrompido_ = Sim; }
void TServicos::CursorOcupado(bool) {}
void TServicos::ProcessaMensagens() {}
void TServicos::Pausa(int) {}

int TServicos::PedeSenha(const QString&, const QString&, QString&, bool) { return mrCancel; }
int TServicos::PedeValorReal(const QString&, const QString&, int, int, long double&, int) { return mrCancel; }
int TServicos::PedeValorInteiro(const QString&, const QString&, int, int, int&) { return mrCancel; }

void TServicos::AbreEndereco(const QUrl&) {}
void TServicos::Bipe() {}
int TServicos::LarguraDaTela() { return 1920; }

TLaudoDoArquivo* TServicos::CriaLaudo(const QString&) { return nullptr; }
void TServicos::GravaTabelaComNomeUnico(QString&, const QList<TOpcaoDoArquivo>&, int) {}

int TServicos::ExecutaModal(QDialog&) { return mrCancel; }

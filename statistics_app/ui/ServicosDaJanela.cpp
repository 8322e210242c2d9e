#include "statistics_app/ui/ServicosDaJanela.h"

#include "base/core/QvBase.h"
#include "base/core/ServicosOrvan.h"
#include "base/ui/QV_Progressao.h"
#include "base/ui/QvImagens.h"
#include "base/ui/RTFDialogs.h"
#include "platform/richtext/Rtf.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/ui/Qv_ProgressaoPesquisa.h"
#include "spreadsheet/core/TCalcEquacao.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "spreadsheet/core/TLeituraGravacaoDados.h"
#include "spreadsheet/ui/QvGrid.h"
#include "spreadsheet/ui/Qv_PedeSenha.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

TGradeSistemaDaJanela::TGradeSistemaDaJanela(TGridOrvan& Grade)
    : TGradeSistemaDaPlanilha(Grade.Dados()), janela_(Grade) {}

void TGradeSistemaDaJanela::DestacaCelula(int coluna, int linha) {
    // The cell the question is about is selected in red, so the user sees it behind the message.
    if (!destacada_) corAnterior_ = janela_.CorSelecao();
    destacada_ = true;
    janela_.SetCorSelecao(QColor(Qt::red));
    janela_.MoveCelula(coluna, linha);
    janela_.viewport()->update();
}

void TGradeSistemaDaJanela::RestauraDestaque() {
    if (!destacada_) return;
    destacada_ = false;
    janela_.SetCorSelecao(corAnterior_);
    janela_.viewport()->update();
}

void TGradeSistemaDaJanela::RedesenhaColuna(int coluna) { janela_.RedesenhaColuna(coluna); }

QString TextoDaPergunta(const tPerguntaSistema& Pergunta) {
    QByteArray rtf = "{\\rtf1\\ansi ";
    for (qsizetype i = 0; i < Pergunta.Paragrafos.size(); ++i) {
        if (i > 0) rtf += "\\par\\par ";
        rtf += EscapaTextoRtf(Pergunta.Paragrafos[i]);
    }
    rtf += "\\par}";
    return QString::fromLatin1(rtf);
}

int TInteracaoSistemaDaJanela::Pergunta(const tPerguntaSistema& pergunta, const QStringList& campos) {
    QStringList legendas;
    QList<int> resultados, glifos;
    for (const tBotaoPergunta& b : pergunta.Botoes) {
        legendas << b.Legenda;
        resultados << b.Resultado;
        glifos << b.Glifo;
    }
    QString texto;
    SubstituiCampos(TextoDaPergunta(pergunta), campos, texto);
    return MensagemFormatadaComCamposEImagem(pergunta.Titulo, texto, pergunta.Largura,
                                             FImagens()->Imagem(pergunta.Imagem), legendas, 0, resultados,
                                             &FImagens()->ImageButtons, glifos, true, {});
}

void TInteracaoSistemaDaJanela::IniciaProgresso(const QString& texto, int maximo, bool comInterrupcao) {
    ::IniciaProgresso(texto, 0, maximo, comInterrupcao);
}

void TInteracaoSistemaDaJanela::InformaProgresso(const QString& texto) { ::InformaProgresso(texto); }
void TInteracaoSistemaDaJanela::DefineProgresso(int posicao) { ::AtualizaProgresso(posicao); }
void TInteracaoSistemaDaJanela::FechaProgresso() { ::FinalizaProgresso(); }

namespace {

TInteracaoSistemaDaJanela& interacao() {
    static TInteracaoSistemaDaJanela i;
    return i;
}

int mensagemDaPesquisa(const MensagemDaPesquisa& m) {
    if (m.Tipo == 2) {
        QStringList legendas;
        QList<int> resultados;
        for (const auto& [legenda, resultado] : m.Botoes) {
            legendas << legenda;
            resultados << resultado;
        }
        if (legendas.isEmpty()) {
            legendas << QStringLiteral("OK");
            resultados << 1;
        }
        return MensagemFormatadaComCampos(m.Titulo, m.Texto, 650, tiAlerta, legendas, 0, resultados, nullptr, {}, false,
                                          m.Campos);
    }
    MensagemDlg(m.Texto, m.Tipo == 1 ? mtWarning : mtInformation, mbOK, 0);
    return m.Botoes.isEmpty() ? 1 : m.Botoes.first().second;
}

void instalaServicosDeArquivo(TFOrvan& Janela) {
    TServicosDeArquivo& s = ServicosDeArquivo();
    s.mostraErro = [](const QString& t) { MensagemDlg(t, mtError, mbOK, 0); };
    s.mostraInformacao = [](const QString& t) { MensagemDlg(t, mtInformation, mbOK, 0); };
    s.perguntaSimNaoCancela = [](const QString& t) { return MensagemDlg(t, mtWarning, mbYes | mbNo | mbCancel, 0); };
    s.pedeSenha = [](const QString& proposito, const QString& rotulo, QString& senha) {
        return PedeSenha(QIcon(FImagens()->IconeSenhaArquivos), proposito, rotulo, senha, false);
    };
    s.iniciaProgresso = [](const QString& mensagem, qint64 maximo) {
        ::IniciaProgresso(mensagem, 0, int(std::min<qint64>(maximo, INT_MAX)), false);
    };
    s.atualizaProgresso = [](qint64 posicao) { ::AtualizaProgresso(int(std::min<qint64>(posicao, INT_MAX))); };
    s.informaProgresso = [](const QString& t) { ::InformaProgresso(t); };
    s.mostraProgresso = [](bool visivel) {
        if (TFProgressao* p = FProgressao()) p->setVisible(visivel);
    };
    s.finalizaProgresso = [] { ::FinalizaProgresso(); };
    s.cursorOcupado = [](bool ocupado) {
        if (ocupado)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    s.processaMensagens = [] { QApplication::processEvents(); };
    s.gravacaoSilenciosa = [] { return GravandoCopiaDeRecuperacao != 0; };
    s.larguraDaTela = [] {
        const QScreen* tela = QGuiApplication::primaryScreen();
        return tela ? tela->geometry().width() : 1920;
    };
    TControleTabelas* tabelas = Janela.ControleTabelas.get();
    s.gravaTabelaComNomeUnico = [tabelas](QString& nome, const QList<TOpcaoDoArquivo>& opcoes, int tipo) {
        if (!tabelas) return;
        tTabelaDeOpcoes tabela;
        for (const TOpcaoDoArquivo& o : opcoes) tabela.push_back({o.texto, o.valor});
        tabelas->GravaTabelaComNomeUnico(nome, tabela, tipo);
    };
    // The report windows come with the report page; until then the reports of a file are not taken in.
}

} // namespace

void RecriaSistemaEPesquisa(TFOrvan& Janela) {
    CriaSistemaEPesquisa(Janela.GridAmostra->Dados(), std::make_unique<TGradeSistemaDaJanela>(*Janela.GridAmostra),
                         &interacao());
    Pesquisa->Mensagem = mensagemDaPesquisa;
    Pesquisa->CriaJanelaDeProgresso = FabricaDaJanelaDeProgresso(&Janela);
    Pesquisa->Modalidade = [] { return ModalidadeEstatistica ? int(ModalidadeEstatistica->Modalidade) : 2; };
    Pesquisa->DefineModalidade = [](int m) {
        if (ModalidadeEstatistica) ModalidadeEstatistica->DefineModalidade(uint8_t(m));
    };
    Pesquisa->NumeroDeModelos = 0;
}

void InstalaServicosDaJanela(TFOrvan& Janela) {
    instalaServicosDeArquivo(Janela);
    TCalcEquacao::MostraMensagem = [](const QString& texto, const QString& titulo, int estilo) {
        // The platform's message-box styles: 16 error, 32 question, 48 warning, 64 information.
        const int icone = estilo & 0xF0;
        const int tipo = icone == 16 ? tiErro : icone == 32 ? tiPergunta : icone == 48 ? tiAlerta : tiInfo;
        MensagemFormatada(titulo, texto, 0, tipo, {QStringLiteral("OK")}, 0, {mrOk}, nullptr, {}, false);
    };
    criterios::DefineAvisoDeErro([](const QString& t) { MensagemDlg(t, mtError, mbOK, 0); });
    RecriaSistemaEPesquisa(Janela);
}

void RemoveServicosDaJanela() {
    LiberaSistemaEPesquisa();
    ServicosDeArquivo() = TServicosDeArquivo{};
    TCalcEquacao::MostraMensagem = nullptr;
    criterios::DefineAvisoDeErro(nullptr);
}

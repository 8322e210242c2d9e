#include "report/ui/AjusteDaPagina.h"

#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/core/FormConfiguraRelatorioDados.h"
#include "report/ui/ImpressoraRelatorio.h"
#include "report/ui/QVConfiguraRelatorioPagina.h"
#include "report_items/core/ConfiguracaoRelatorio.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>
#include <QTextDocument>

TAjusteDaPagina::TAjusteDaPagina(IFormDoAjusteDaPagina& Form, tPaginaPapel& Pagina, TConfiguracaoRelatorio& Cfg,
                                 DocumentoRico& Previa, uint8_t& Alteracoes)
    : form_(Form), pagina_(Pagina), cfg_(Cfg), previa_(Previa), alteracoes_(Alteracoes) {}

void TAjusteDaPagina::EscolhePapel(int Indice) {
    if (Indice >= 0) {
        papeis_.selecionada = Indice;
        AplicaPapelAoExemplo();
        alteracoes_ |= AlteracaoConfiguracao;
    }
    AtualizaPagina();
}

void TAjusteDaPagina::DefineOrientacao(bool Paisagem) {
    if (cfg_.Pagina.paisagem == Paisagem) {
        // Already so: the buttons only show it again.
        pagina_.MostraOrientacao(Paisagem);
        return;
    }
    if (QPrinter* p = form_.ImpressoraDaJanela())
        p->setPageOrientation(Paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
    cfg_.Pagina.paisagem = Paisagem;
    pagina_.MostraOrientacao(Paisagem);
    AplicaPapelAoExemplo();
    AtualizaPagina();
    alteracoes_ |= AlteracaoConfiguracao;
}

void TAjusteDaPagina::MargemMudou(TEditMargem* Edit) {
    if (!form_.AceitaMargensDigitadas() || sincronizandoMargens_) return;
    sincronizandoMargens_ = true;
    LeMargens();
    const ConfiguracaoPagina& p = cfg_.Pagina;
    const bool lateral = pagina_.EhMargemLateral(Edit);
    for (DocumentoRico* d : {&previa_, &cfg_.ResumoTecnico}) {
        d->pagina.margemSuperior = p.margemSuperior;
        d->pagina.margemInferior = p.margemInferior;
        d->pagina.margemEsquerda = p.margemEsquerda;
        d->pagina.margemDireita = p.margemDireita;
    }
    if (lateral) {
        cfg_.CabecalhoERodape.pagina.margemEsquerda = p.margemEsquerda;
        cfg_.CabecalhoERodape.pagina.margemDireita = p.margemDireita;
    }
    previa_.pagina.distanciaCabecalho = p.distanciaCabecalho;
    previa_.pagina.distanciaRodape = p.distanciaRodape;
    form_.AjustaZoomDosEditores();
    sincronizandoMargens_ = false;
    alteracoes_ |= AlteracaoConfiguracao;
}

void TAjusteDaPagina::MargensDoEditorMudaram(EditorRico* Editor, int Esquerda, int Direita) {
    if (sincronizandoMargens_) return;
    sincronizandoMargens_ = true;
    pagina_.MostraMargensLaterais(Esquerda, Direita);
    cfg_.Pagina.margemEsquerda = Esquerda;
    cfg_.Pagina.margemDireita = Direita;
    // Header and footer share one page; the summary follows them, and they follow the summary.
    for (DocumentoRico* d : {&cfg_.CabecalhoERodape, &cfg_.ResumoTecnico, &previa_}) {
        if (Editor && d == Editor->documento() && d != &previa_) continue;
        d->pagina.margemEsquerda = Esquerda;
        d->pagina.margemDireita = Direita;
    }
    if (Editor) {
        Editor->documento()->pagina.margemEsquerda = Esquerda;
        Editor->documento()->pagina.margemDireita = Direita;
    }
    form_.AjustaZoomDosEditores();
    sincronizandoMargens_ = false;
}

void TAjusteDaPagina::LeImpressora() {
    papeis_ = MontaListaDePapeis(DefinicoesDePapel(), 0, 0);
    QPrinter* p = form_.ImpressoraDaJanela();
    if (p) {
        LeMargens();
        LeConfiguracaoDaImpressora(cfg_.Pagina, papeis_, LeDadosDaImpressora(p));
        MostraMargens();
    }
    larguraPagina_ = cfg_.Pagina.larguraPapel;
    alturaPagina_ = cfg_.Pagina.alturaPapel;
    papeis_.selecionaPorTamanho(larguraPagina_, alturaPagina_);
    QStringList nomes;
    for (const ListaDePapeis::Entrada& e : papeis_.entradas) nomes << e.texto;
    pagina_.MostraPapeis(nomes, papeis_.selecionada);
}

void TAjusteDaPagina::LeImpressoraAoMostrar() {
    sincronizandoMargens_ = true;
    LeImpressora();
    sincronizandoMargens_ = false;
}

void TAjusteDaPagina::AplicaPapelAoExemplo() {
    const int i = pagina_.PapelSelecionado();
    if (i < 0 || i >= papeis_.entradas.size() || sincronizandoMargens_) return;
    sincronizandoMargens_ = true;
    const DefinicaoPapel& d = papeis_.entradas[i].definicao;
    if (d.largura > 0 && d.altura > 0) {
        larguraPagina_ = d.largura;
        alturaPagina_ = d.altura;
        cfg_.Pagina.larguraPapel = d.largura;
        cfg_.Pagina.alturaPapel = d.altura;
        previa_.pagina.larguraPapel = d.largura;
        previa_.pagina.alturaPapel = d.altura;
        if (QPrinter* p = form_.ImpressoraDaJanela(); p && d.codigo > 0)
            p->setPageSize(QPageSize(QPageSize::id(d.codigo)));
    }
    sincronizandoMargens_ = false;
    form_.AjustaZoomDosEditores();
}

void TAjusteDaPagina::AtualizaPagina() {
    pagina_.MostraOrientacao(cfg_.Pagina.paisagem);
    QPrinter* p = form_.ImpressoraDaJanela();
    if (p) {
        const DadosImpressora d = LeDadosDaImpressora(p);
        pagina_.MostraImpressora(d.nome.isEmpty() ? QStringLiteral("Impressora PDF") : d.nome,
                                 TextoDimensoesPapel(papeis_.textoSelecionado(), d));
    } else {
        pagina_.MostraImpressora({}, papeis_.textoSelecionado());
    }
    atualizandoPagina_ = true;
    LeMargens();
    cfg_.Pagina.larguraPapel = larguraPagina_;
    cfg_.Pagina.alturaPapel = alturaPagina_;
    for (DocumentoRico* d : {&previa_, &cfg_.CabecalhoERodape, &cfg_.ResumoTecnico}) {
        d->pagina.larguraPapel = larguraPagina_;
        d->pagina.alturaPapel = alturaPagina_;
        d->pagina.paisagem = cfg_.Pagina.paisagem;
        d->pagina.margemSuperior = cfg_.Pagina.margemSuperior;
        d->pagina.margemInferior = cfg_.Pagina.margemInferior;
        d->pagina.margemEsquerda = cfg_.Pagina.margemEsquerda;
        d->pagina.margemDireita = cfg_.Pagina.margemDireita;
    }
    previa_.pagina.distanciaCabecalho = cfg_.Pagina.distanciaCabecalho;
    previa_.pagina.distanciaRodape = cfg_.Pagina.distanciaRodape;
    atualizandoPagina_ = false;
    previa_.corpo()->clear();
    MontaExemploDoRelatorio(previa_);
    CopiaCabecalhoParaPrevia();
    CopiaRodapeParaPrevia();
    form_.AjustaZoomDosEditores();
}

void TAjusteDaPagina::MostraMargens() { pagina_.MostraMargens(cfg_.Pagina); }

void TAjusteDaPagina::LeMargens() { pagina_.LeMargens(cfg_.Pagina); }

void TAjusteDaPagina::LeMargensDoDocumento(const DocumentoRico& Documento) {
    LeMargens();
    ::LeMargensDoDocumento(cfg_.Pagina, papeis_, &Documento);
    pagina_.SelecionaPapel(papeis_.selecionada);
    MostraMargens();
}

void TAjusteDaPagina::AplicaMargensAoDocumento(DocumentoRico* Documento) {
    LeMargens();
    ::AplicaMargensAoDocumento(cfg_.Pagina, Documento);
}

void TAjusteDaPagina::CopiaCabecalhoParaPrevia() {
    CopiaCamada(cfg_.CabecalhoERodape.cabecalho(), previa_.cabecalho());
}

void TAjusteDaPagina::CopiaRodapeParaPrevia() { CopiaCamada(cfg_.CabecalhoERodape.rodape(), previa_.rodape()); }

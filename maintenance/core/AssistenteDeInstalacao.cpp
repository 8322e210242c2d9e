#include "maintenance/core/AssistenteDeInstalacao.h"

#include <algorithm>
#include <cmath>

void TRegistroDeOcorrencias::Limpa() {
    linhas_.clear();
    erros_ = 0;
}

void TRegistroDeOcorrencias::AdicionaLinha(const QString& Texto) { linhas_.append({Texto, {}, false, {}}); }

void TRegistroDeOcorrencias::AdicionaLinhaComDestaque(const QString& Texto, const QString& Destaque) {
    linhas_.append({Texto, Destaque, false, {}});
}

void TRegistroDeOcorrencias::TrocaUltimaLinha(const QString& Texto, const QString& Destaque) {
    if (linhas_.isEmpty()) {
        AdicionaLinhaComDestaque(Texto, Destaque);
        return;
    }
    tLinhaDoRegistro& l = linhas_.last();
    l.Texto = Texto;
    l.Destaque = Destaque;
    l.Marca = MarcaNoRegistro::Nenhuma;
}

void TRegistroDeOcorrencias::AdicionaLinhaRecuada(const QString& Texto, const QString& Destaque) {
    linhas_.append({Texto, Destaque, true, {}});
}

void TRegistroDeOcorrencias::AdicionaAviso(const QString& Texto) {
    linhas_.append({Texto, {}, false, MarcaNoRegistro::Aviso});
}

void TRegistroDeOcorrencias::DefineLinha(int n, const tLinhaDoRegistro& Linha) {
    if (n < 0) return;
    while (linhas_.size() <= n) linhas_.append(tLinhaDoRegistro{});
    linhas_[n] = Linha;
}

void TRegistroDeOcorrencias::MarcaLinhaConcluida() {
    if (!linhas_.isEmpty()) linhas_.last().Marca = MarcaNoRegistro::Concluida;
}

void TRegistroDeOcorrencias::MarcaLinhaComErro() {
    if (!linhas_.isEmpty()) linhas_.last().Marca = MarcaNoRegistro::Erro;
    ++erros_;
}

QString TRegistroDeOcorrencias::TextoDaLinha(const tLinhaDoRegistro& l) {
    QString marca;
    switch (l.Marca) {
    case MarcaNoRegistro::Nenhuma: marca = QStringLiteral("\u2022 "); break;
    case MarcaNoRegistro::Concluida: marca = QStringLiteral("[ok] "); break;
    case MarcaNoRegistro::Erro: marca = QStringLiteral("** ERRO ** "); break;
    case MarcaNoRegistro::Aviso: marca = QStringLiteral("(!) "); break;
    }
    return (l.Recuada ? QStringLiteral("    ") : QString()) + marca + l.Texto + l.Destaque;
}

QString TRegistroDeOcorrencias::TextoSimples() const {
    QStringList r;
    for (const tLinhaDoRegistro& l : linhas_) r << TextoDaLinha(l);
    return r.join(u'\n');
}

void TProgressoDaInstalacao::Inicia(double TotalDeUnidades) {
    total_ = TotalDeUnidades > 0 ? TotalDeUnidades : 1;
    fracao_ = 0;
}

bool TProgressoDaInstalacao::Avanca(double Unidades, int Largura) {
    const long antes = std::lround(fracao_ * Largura);
    fracao_ = std::min(1.0, fracao_ + Unidades / total_);
    return std::lround(fracao_ * Largura) != antes;
}

bool TProgressoDaInstalacao::DefineFracao(double Fracao, int Largura) {
    const long antes = std::lround(fracao_ * Largura);
    fracao_ = std::clamp(Fracao, 0.0, 1.0);
    return std::lround(fracao_ * Largura) != antes;
}

QString TProgressoDaInstalacao::Rotulo() const {
    return QString::number(fracao_ * 100, 'f', 1).replace(u'.', u',') + u'%';
}

tEstadoDoPrograma EstadoDoPrograma(const tEscolhaDoPrograma& e) {
    return {e.Instalar, e.Instalar, e.Instalar && e.Atalho};
}

QString TextoSeraNaoSera(bool Marcado, bool Plural) {
    const QString verbo = Plural ? QStringLiteral("serão ") : QStringLiteral("será ");
    return Marcado ? verbo : QStringLiteral("não ") + verbo;
}

static QString ocorrencia(int Erros) {
    return QStringLiteral("Ocorre") +
           (Erros == 1 ? QStringLiteral("u um erro")
                       : QStringLiteral("ram ") + QString::number(Erros) + QStringLiteral(" erros"));
}

QString MensagemDeConclusao(int Erros, const QString& Agradecimento) {
    if (Erros <= 0) return QStringLiteral("\r\n\r\n") + Agradecimento;
    return ocorrencia(Erros) +
           QStringLiteral(" durante o processo de instalação.\r\n\r\nPor causa destes erros, pode ser que nem todos os "
                          "programas do Orvan Vivo funcionem corretamente.\r\n\r\n") +
           QStringLiteral("É recomendável que seja feita uma nova instalação.");
}

QString TextoDeErrosDaInstalacao(int Erros) { return ocorrencia(Erros) + QStringLiteral(" durante instalação"); }

QString NomeDoRelatorioExportado(const QDateTime& m) {
    const QDate d = m.date();
    const QTime t = m.time();
    return QStringLiteral("Relatório instalação Orvan Vivo %1-%2-%3 (%4\u00b7%5\u00b7%6).txt")
        .arg(d.day())
        .arg(d.month())
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(t.hour())
        .arg(t.minute())
        .arg(t.second());
}

int ProximoDestaque(int Atual, bool Direita, const bool Visiveis[3]) {
    const int alvo = Direita ? Atual + 1 : Atual - 1;
    if (alvo < 1 || alvo > 3 || !Visiveis[alvo - 1]) return Atual;
    return alvo;
}

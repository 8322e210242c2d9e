/*
 * Runs an HTTP download in a nested event loop and streams its body into a QIODevice. Baixa gives
 * executa a QSaveFile and BaixaParaMemoria a buffer; both keep the result only when executa
 * answers true. Network signals are passed to Progresso, which calls the owner's handler and
 * answers whether to stop, so a stop request or a passed time limit cuts the reply off there. The
 * tObjetoInterface lives on executa's stack, and atual_ points to it only while the download runs.
 */
#include "updates/core/ObjDownload.h"

#include <QBuffer>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

tObjetoInterface::tObjetoInterface(TObjDownload* Dono, int64_t LimiteMs)
    : dono_(Dono), inicio_(QDateTime::currentMSecsSinceEpoch()), limite_(LimiteMs) {}

bool tObjetoInterface::Progresso(int Status, int64_t Recebido, int64_t Total, const QString& Texto) {
    // Total and Recebido change only when a size is known; a total of 0, or Qt's -1 for an unknown
    // length, leaves the last values, and those are what the data handlers receive.
    if (Total > 0) {
        dono_->Total = uint32_t(Total);
        dono_->Recebido = uint32_t(Recebido);
    }
    switch (Status) {
    case sdProcurandoRecurso:
        if (dono_->OnProcurandoRecurso) dono_->OnProcurandoRecurso(this, Texto);
        break;
    case sdConectando:
        if (dono_->OnConectando) dono_->OnConectando(this, Texto);
        break;
    case sdRedirecionando:
        if (dono_->OnRedirecionando) dono_->OnRedirecionando(this, Texto);
        break;
    case sdInicioDosDados:
        if (dono_->OnInicioDosDados) dono_->OnInicioDosDados(this, dono_->Total, dono_->Recebido, Texto);
        break;
    case sdRecebendoDados:
        if (dono_->OnRecebendoDados) dono_->OnRecebendoDados(this, dono_->Total, dono_->Recebido, Texto);
        break;
    case sdFimDosDados:
        if (dono_->OnFimDosDados) dono_->OnFimDosDados(this, dono_->Total, dono_->Recebido, Texto);
        break;
    default: break;
    }
    // Strictly greater: with a limit of 120000 ms, a report at exactly 120000 goes on and one at
    // 120001 stops. It is evaluated after the handler, so an abort made inside the handler counts
    // at once.
    return abortar_ || QDateTime::currentMSecsSinceEpoch() - inicio_ > limite_;
}

TObjDownload::TObjDownload() : rede_(new QNetworkAccessManager) {}

TObjDownload::~TObjDownload() { delete rede_; }

void TObjDownload::Parar() {
    // Only raises a flag; the reply is aborted at the next status report that reads it.
    if (atual_) atual_->Aborta();
}

bool TObjDownload::executa(const QString& Url, QIODevice& Saida, int64_t Limite) {
    statusHttp_ = 0;
    completo_ = false;
    const QUrl url(Url);
    tObjetoInterface objeto(this, LimiteMs);
    atual_ = &objeto;

    // A cached connection keeps the certificate authorities it was opened with: each download starts anew so
    // that only the ones configured now are trusted.
    rede_->clearConnectionCache();
    QNetworkRequest pedido(url);
    // Never from https to http: a redirect may not take the download off the checked connection.
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    pedido.setMaximumRedirectsAllowed(10);
    if (!CertificadosCA.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(CertificadosCA);
        pedido.setSslConfiguration(ssl);
    }

    bool parar = objeto.Progresso(sdProcurandoRecurso, 0, 0, url.host());
    if (parar || !url.isValid()) {
        atual_ = nullptr;
        return false;
    }

    QNetworkReply* resposta = rede_->get(pedido);
    QEventLoop laco;
    bool falhou = false;
    bool comecou = false;
    int64_t recebidos = 0;
    // abort makes the reply emit finished, which ends the loop; falhou makes the result a failure
    // even when the reply had already finished.
    const auto interrompe = [&] {
        if (resposta->isRunning()) resposta->abort();
        falhou = true;
    };
    QTimer limite;
    limite.setSingleShot(true);
    // The limit also holds when the server sends nothing at all and no status report comes.
    QObject::connect(&limite, &QTimer::timeout, &laco, interrompe);
    limite.start(int(std::min<int64_t>(LimiteMs, INT32_MAX)));

    // A host with several addresses (localhost: ::1 and 127.0.0.1) may be tried socket after socket; the user
    // is told of the connection once per server, again only after a redirect.
    bool conectando = false;
    // laco is the context object: the lambdas hold references to locals, and the connections end
    // with it, before the deferred deletion of the reply.
    QObject::connect(resposta, &QNetworkReply::socketStartedConnecting, &laco, [&] {
        if (conectando) return;
        conectando = true;
        if (objeto.Progresso(sdConectando, 0, 0, url.host())) interrompe();
    });
    QObject::connect(resposta, &QNetworkReply::redirected, &laco, [&](const QUrl& para) {
        conectando = false;
        if (objeto.Progresso(sdRedirecionando, 0, 0, para.toString())) interrompe();
    });
    QObject::connect(resposta, &QNetworkReply::readyRead, &laco, [&] {
        if (falhou) return;
        const int status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A redirect's or an error page's body is not the file.
        if (status < 200 || status > 299) return;
        // The announced size is refused before a byte is written.
        if (!comecou && Limite >= 0 && resposta->header(QNetworkRequest::ContentLengthHeader).toLongLong() > Limite) {
            interrompe();
            return;
        }
        const QByteArray bloco = resposta->readAll();
        recebidos += bloco.size();
        // Counted before the write, so the block that crosses the limit never reaches Saida.
        if (Limite >= 0 && recebidos > Limite) {
            interrompe();
            return;
        }
        if (Saida.write(bloco) != bloco.size()) {
            interrompe();
            return;
        }
        if (!comecou) {
            comecou = true;
            if (objeto.Progresso(sdInicioDosDados, recebidos,
                                 resposta->header(QNetworkRequest::ContentLengthHeader).toLongLong(), url.toString()))
                interrompe();
        }
    });
    QObject::connect(resposta, &QNetworkReply::downloadProgress, &laco, [&](qint64 recebido, qint64 total) {
        // comecou stays false for redirect and error bodies, so their progress is not reported as
        // the file's.
        if (falhou || !comecou) return;
        if (objeto.Progresso(sdRecebendoDados, recebido, total, url.toString())) interrompe();
    });
    QObject::connect(resposta, &QNetworkReply::finished, &laco, &QEventLoop::quit);
    // quit has no effect before exec, so a reply already finished must not enter the loop.
    if (!resposta->isFinished()) laco.exec();
    limite.stop();

    statusHttp_ = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!falhou && resposta->error() == QNetworkReply::NoError && statusHttp_ >= 200 && statusHttp_ <= 299) {
        // Takes the bytes that no readyRead handler consumed; they count against the same limit.
        const QByteArray resto = resposta->readAll();
        recebidos += resto.size();
        if ((Limite >= 0 && recebidos > Limite) || Saida.write(resto) != resto.size()) falhou = true;
    } else {
        falhou = true;
    }
    // A stop asked for in this last report still fails the download, though the whole body has
    // arrived.
    if (!falhou && objeto.Progresso(sdFimDosDados, recebidos, recebidos, url.toString())) falhou = true;
    resposta->deleteLater();
    atual_ = nullptr;
    completo_ = !falhou;
    return completo_;
}

bool TObjDownload::Baixa(const QString& Url, const QString& Arquivo) {
    if (QFileInfo::exists(Arquivo) && ConfirmaSubstituicao && !ConfirmaSubstituicao(Arquivo)) return false;
    QSaveFile saida(Arquivo);
    if (!saida.open(QIODevice::WriteOnly)) return true;
    // QSaveFile writes to a temporary file and only commit puts it under the final name, so a
    // failed run leaves a previous file as it was.
    if (executa(Url, saida, TamanhoMaximo) && saida.flush())
        saida.commit();
    else
        saida.cancelWriting();
    return true;
}

bool TObjDownload::BaixaParaMemoria(const QString& Url, QByteArray& Dados, int64_t Limite) {
    Dados.clear();
    QBuffer buffer(&Dados);
    buffer.open(QIODevice::WriteOnly);
    const bool ok = executa(Url, buffer, Limite);
    // Clears what a cut-off download had already written, so callers never see a partial body.
    if (!ok) Dados.clear();
    return ok;
}

#pragma once
// A small HTTP(S) server on 127.0.0.1 inside the test process: each path answers with a fixed status and body,
// a redirect, a body cut short, or nothing at all. The tests never reach the network.
#include <QFile>
#include <QHash>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

namespace servidor_teste {

struct Resposta {
    Resposta(int s = 200, QByteArray c = {}, QByteArray l = {}, qint64 a = -1, bool m = false)
        : status(s), corpo(std::move(c)), local(std::move(l)), anunciado(a), mudo(m) {}
    int status;
    QByteArray corpo;
    QByteArray local; // Location of a redirect
    qint64 anunciado; // Content-Length announced, when not the body's size (a body cut short)
    bool mudo;        // never answers
};

// The server's certificate and key lie beside the update tests; the tests of a program that runs the updater
// name that folder in ORVAN_DADOS_DE_ATUALIZACAO.
#ifdef ORVAN_DADOS_DE_ATUALIZACAO
inline QString dados(const char* nome) {
    return QStringLiteral(ORVAN_DADOS_DE_ATUALIZACAO "/") + QString::fromUtf8(nome);
}
#else
inline QString dados(const char* nome) { return QStringLiteral(ORVAN_DADOS_TESTE "/") + QString::fromUtf8(nome); }
#endif

inline QSslCertificate certificado() { return QSslCertificate::fromPath(dados("servidor-teste.pem")).value(0); }

class Servidor {
public:
    explicit Servidor(bool seguro) {
        if (seguro) {
            auto* s = new QSslServer;
            QSslConfiguration c = QSslConfiguration::defaultConfiguration();
            c.setLocalCertificate(certificado());
            QFile k(dados("servidor-teste.key"));
            k.open(QIODevice::ReadOnly);
            c.setPrivateKey(QSslKey(k.readAll(), QSsl::Ec));
            c.setPeerVerifyMode(QSslSocket::VerifyNone);
            s->setSslConfiguration(c);
            servidor_.reset(s);
        } else {
            servidor_ = std::make_unique<QTcpServer>();
        }
        servidor_->listen(QHostAddress::LocalHost, 0);
        QObject::connect(servidor_.get(), &QTcpServer::pendingConnectionAvailable, servidor_.get(), [this] {
            while (QTcpSocket* s = servidor_->nextPendingConnection()) atende(s);
        });
        seguro_ = seguro;
    }

    QString base() const {
        return QStringLiteral("%1://127.0.0.1:%2/")
            .arg(seguro_ ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(servidor_->serverPort());
    }

    QHash<QString, Resposta> rotas;
    QHash<QString, int> pedidos;

private:
    void atende(QTcpSocket* s) {
        auto pedido = std::make_shared<QByteArray>();
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, pedido] {
            pedido->append(s->readAll());
            if (!pedido->contains("\r\n\r\n")) return;
            const QList<QByteArray> linha = pedido->left(pedido->indexOf("\r\n")).split(' ');
            const QString caminho = QString::fromUtf8(linha.value(1)).mid(1);
            pedido->clear();
            pedidos[caminho] += 1;
            const Resposta r = rotas.value(caminho, Resposta{404, "nada aqui"});
            if (r.mudo) return;
            QByteArray saida = "HTTP/1.1 " + QByteArray::number(r.status) + " X\r\n";
            saida += "Content-Length: " + QByteArray::number(r.anunciado >= 0 ? r.anunciado : r.corpo.size()) + "\r\n";
            if (!r.local.isEmpty()) saida += "Location: " + r.local + "\r\n";
            saida += "Connection: close\r\n\r\n" + r.corpo;
            s->write(saida);
            s->disconnectFromHost();
        });
    }

    std::unique_ptr<QTcpServer> servidor_;
    bool seguro_ = false;
};

} // namespace servidor_teste

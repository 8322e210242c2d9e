#pragma once
// Download of one address into a file, on the main thread: the download runs in a nested event loop, so the
// windows stay responsive and their stop buttons act, and reports its progress through six status events.
// The file appears only when the whole body arrived with a success status; a failed, stopped or timed-out
// download leaves no file behind, and an existing file is replaced only by a complete one.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <cstdint>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

class TObjDownload;

// The status reports of one download.
enum : int {
    sdProcurandoRecurso = 1,
    sdConectando = 2,
    sdRedirecionando = 3,
    sdInicioDosDados = 4,
    sdRecebendoDados = 5,
    sdFimDosDados = 6,
};

// Follows one running download; its owner's handlers are called from here. Gone when the download ends.
class tObjetoInterface : public QObject {
    Q_OBJECT
public:
    tObjetoInterface(TObjDownload* Dono, int64_t LimiteMs);
    void Aborta() { abortar_ = true; }
    bool Abortado() const { return abortar_; }
    // Reports a status; answers whether the download must stop (time limit passed or abort asked).
    bool Progresso(int Status, int64_t Recebido, int64_t Total, const QString& Texto);

private:
    TObjDownload* dono_;
    int64_t inicio_;
    int64_t limite_;
    bool abortar_ = false;
};

// No update package of the suite comes near this size.
constexpr int64_t TamanhoMaximoDoDownload = int64_t(256) << 20;

class TObjDownload {
public:
    TObjDownload();
    ~TObjDownload();
    TObjDownload(const TObjDownload&) = delete;
    TObjDownload& operator=(const TObjDownload&) = delete;

    uint32_t Total = 0;
    uint32_t Recebido = 0;

    using EventoStatus = std::function<void(tObjetoInterface* Sender, const QString& Texto)>;
    using EventoDados =
        std::function<void(tObjetoInterface* Sender, uint32_t Total, uint32_t Recebido, const QString& Texto)>;
    EventoStatus OnProcurandoRecurso;
    EventoStatus OnConectando;
    EventoStatus OnRedirecionando;
    EventoDados OnInicioDosDados;
    EventoDados OnRecebendoDados;
    EventoDados OnFimDosDados;

    // Asked before a download replaces an existing file; empty means yes.
    std::function<bool(const QString& Arquivo)> ConfirmaSubstituicao;

    // Time limit of one download, from its start.
    int64_t LimiteMs = 2 * 60 * 1000;
    // Largest file Baixa writes: a server that announces or sends more is cut off before the excess reaches
    // the disk, so that a wrong or hostile address cannot fill it within the time limit.
    int64_t TamanhoMaximo = TamanhoMaximoDoDownload;
    // Certificate authorities trusted beside the system's (a private update server's own authority).
    QList<QSslCertificate> CertificadosCA;

    // Downloads Url into Arquivo; answers whether the download was attempted, not whether it succeeded:
    // callers look for the file afterwards.
    bool Baixa(const QString& Url, const QString& Arquivo);
    // Downloads Url into memory, at most Limite bytes; false on any failure.
    bool BaixaParaMemoria(const QString& Url, QByteArray& Dados, int64_t Limite);
    // Stops the running download; nothing when none runs.
    void Parar();
    // HTTP status of the last download (0 when none was received), and whether it completed.
    int StatusHttp() const { return statusHttp_; }
    bool Completo() const { return completo_; }

private:
    friend class tObjetoInterface;
    bool executa(const QString& Url, class QIODevice& Saida, int64_t Limite);
    QNetworkAccessManager* rede_ = nullptr;
    QPointer<tObjetoInterface> atual_;
    int statusHttp_ = 0;
    bool completo_ = false;
};

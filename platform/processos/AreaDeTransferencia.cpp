#include "platform/processos/AreaDeTransferencia.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {
QClipboard* areaDeTransferencia() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
    return QGuiApplication::clipboard();
}
} // namespace

void ColocaNaAreaDeTransferencia(const QList<tFormatoEDados>& Pares) {
    QClipboard* area = areaDeTransferencia();
    if (!area) return;
    auto* dados = new QMimeData;
    for (const auto& [formato, bloco] : Pares) {
        if (bloco.isEmpty()) break;
        dados->setData(formato, bloco);
    }
    area->setMimeData(dados); // the clipboard takes ownership
}

void LeDaAreaDeTransferencia(const QString& Formato, QByteArray& Fluxo) {
    QClipboard* area = areaDeTransferencia();
    if (!area) return;
    const QMimeData* dados = area->mimeData();
    if (!dados || !dados->hasFormat(Formato)) return;
    Fluxo.append(dados->data(Formato));
}

void ListaFormatosAreaDeTransferencia(QStringList& Lista) {
    Lista.clear();
    QClipboard* area = areaDeTransferencia();
    if (!area) return;
    if (const QMimeData* dados = area->mimeData()) Lista = dados->formats();
}

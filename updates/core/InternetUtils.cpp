#include "updates/core/InternetUtils.h"

#include <QNetworkInformation>

std::function<bool()> ConsultaInternet;

bool InternetDisponivel() {
    if (ConsultaInternet) return ConsultaInternet();
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true;
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (!info) return true;
    const auto r = info->reachability();
    return r == QNetworkInformation::Reachability::Unknown || r == QNetworkInformation::Reachability::Online;
}

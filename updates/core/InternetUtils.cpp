/*
 * Loads Qt's reachability backend on first need and answers false only for a definite state short
 * of Online, such as Disconnected or Local.
 */
#include "updates/core/InternetUtils.h"

#include <QNetworkInformation>

bool InternetDisponivel() {
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true;
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (!info) return true;
    const auto r = info->reachability();
    return r == QNetworkInformation::Reachability::Unknown || r == QNetworkInformation::Reachability::Online;
}

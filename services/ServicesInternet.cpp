// Internet helpers: the connection state and opening a file with the desktop's handler.
#include "services/MakerSettings.h"
#include "services/Services.h"

#include <QDesktopServices>
#include <QNetworkInformation>
#include <QNetworkProxyFactory>
#include <QUrl>

bool InternetConnectionState(QString& kind)
{
    // The system's network-state service is asked once; most desktops have one, servers and
    // containers have none.
    static const bool serviceLoaded = QNetworkInformation::loadDefaultBackend();
    const QNetworkInformation* information =
        serviceLoaded ? QNetworkInformation::instance() : nullptr;
    if (information != nullptr &&
        information->reachability() == QNetworkInformation::Reachability::Disconnected)
    {
        kind.clear();
        return false;
    }
    kind = information != nullptr &&
                   information->transportMedium() == QNetworkInformation::TransportMedium::Cellular
               ? QStringLiteral("Modem")
               : QStringLiteral("LAN");
    const QList<QNetworkProxy> proxies =
        QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(QUrl(MakerSite())));
    if (!proxies.isEmpty() && proxies.first().type() != QNetworkProxy::NoProxy)
        kind = QStringLiteral("Proxy");
    return true;
}

bool IsInternetConnected()
{
    QString kind;
    return InternetConnectionState(kind);
}

bool RunFile(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

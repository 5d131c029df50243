#pragma once
// One port shared by listeners on several loopback hosts. A port free on one
// 127.0.0.<host> can be taken on another (the tests running beside this one
// connect from 127.0.0.1), so a taken port is given up for a new one.
#include <QHostAddress>
#include <QTcpServer>

#include <vector>

inline QHostAddress loopbackHost(int host) { return QHostAddress(QStringLiteral("127.0.0.%1").arg(host)); }

// servers[i] listens on 127.0.0.<hosts[i]>, all on the port returned; 0 when
// none was found.
inline quint16 listenOnOnePort(const std::vector<QTcpServer *> &servers, const std::vector<int> &hosts)
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (!servers[0]->listen(loopbackHost(hosts[0]), 0)) return 0;
        const quint16 port = servers[0]->serverPort();
        bool all = true;
        for (size_t i = 1; i < servers.size() && all; ++i) all = servers[i]->listen(loopbackHost(hosts[i]), port);
        if (all) return port;
        for (QTcpServer *server : servers) server->close();
    }
    return 0;
}

#pragma once
// The window's pages for logic (RootNavigation) over a test window's navigator.
#include "platform/ui/Navigator.h"
#include "state/KovraController.h"

struct WindowNavigation : RootNavigation {
    Navigator *nav = nullptr;
    QCoro::Task<std::optional<QVariant>> push(QString name, QJsonObject arguments, bool) override
    {
        if (!nav->hasRoute(name)) co_return std::nullopt;
        co_return co_await nav->pushNamed(name, arguments);
    }
    void replace(QString, QJsonObject) override {}
    bool isOpen(const QString &name) const override { return nav->routeNames().contains(name); }
    QString currentRouteName() const override { return nav->currentRouteName(); }
};

#pragma once
// The till and the payment screen as logic opens them: recorded, not shown.
#include "state/KovraController.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>

struct RecordingNavigation : RootNavigation {
    QStringList pushed;
    QList<QJsonObject> arguments;
    QCoro::Task<std::optional<QVariant>> push(QString name, QJsonObject a, bool) override
    {
        pushed << name;
        arguments << a;
        co_return std::nullopt;
    }
    void replace(QString, QJsonObject) override {}
    bool isOpen(const QString &) const override { return false; }
    QString currentRouteName() const override { return {}; }
};

#include "shell/ScreenController.h"

#include <QMetaObject>

ScreenController::ScreenController(QObject *parent) : QObject(parent) {}

QString ScreenController::place(const QString &what) const
{
    return QString::fromLatin1(metaObject()->className()) + QLatin1Char('.') + what;
}

void ScreenController::notifyChanged()
{
    if (m_changePending) return;
    m_changePending = true;
    // Queued on this object: a controller destroyed first drops it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_changePending = false;
            Q_EMIT changed();
        },
        Qt::QueuedConnection);
}

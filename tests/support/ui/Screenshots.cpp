#include "support/ui/Screenshots.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QWidget>

void shoot(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("KOVRA_SCREENSHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    // Nested layouts settle over several rounds of layout requests.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    widget->grab().save(QDir(dir).filePath(name + ".png"));
}

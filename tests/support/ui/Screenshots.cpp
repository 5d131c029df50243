#include "support/ui/Screenshots.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

void shoot(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("KOVRA_SCREENSHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    QCoreApplication::processEvents();
    widget->grab().save(QDir(dir).filePath(name + ".png"));
}

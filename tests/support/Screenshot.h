#pragma once
// Pictures of screens for people to look at: saved as <name>.png in the
// folder KOVRA_SCREENSHOTS names, and not at all when it names none.
#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QWidget>

inline void saveScreenshot(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("KOVRA_SCREENSHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    QCoreApplication::processEvents();  // laid out and painted as a cashier would see it
    widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

#include "support/SettleEvents.h"

#include <QCoreApplication>
#include <QTest>

void settleEvents(int ms)
{
    QTest::qWait(ms);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

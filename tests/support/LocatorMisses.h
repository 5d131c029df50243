#pragma once
// Every type the locator is asked for and does not have while this lives:
// a seam that a piece looks up and nothing registered. A road test holds one
// over what it drives and expects none.
//
//     LocatorMisses misses;
//     ... drive the terminal ...
//     QVERIFY2(misses.names().isEmpty(), qPrintable(misses.text()));
#include "platform/Get.h"

#include <QSet>
#include <QStringList>

class LocatorMisses : public Get::Watch {
public:
    LocatorMisses() { Get::addWatch(this); }
    ~LocatorMisses() override { stop(); }
    LocatorMisses(const LocatorMisses &) = delete;
    LocatorMisses &operator=(const LocatorMisses &) = delete;

    // Stops watching (the teardown of a terminal asks its emptying locator too).
    void stop() { Get::removeWatch(this); }
    void resume()
    {
        stop();
        Get::addWatch(this);
    }

    void asked(std::type_index type, bool there) override
    {
        if (!there) m_names.insert(Get::typeName(type));
    }
    const QSet<QString> &names() const { return m_names; }
    // The names, sorted, for a failure's message.
    QString text() const
    {
        QStringList list(m_names.begin(), m_names.end());
        list.sort();
        return QStringLiteral("looked up, not registered: ") + list.join(QStringLiteral(", "));
    }

private:
    QSet<QString> m_names;
};

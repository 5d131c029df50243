#pragma once
// Keeps every log line written while it lives, for tests that check what a
// path logs and, above all, what it must never log (secrets, card data).
//
//     LogCapture log;
//     ... run the payment ...
//     QVERIFY(log.contains("NO_RESPONSE"));
//     QVERIFY(!log.contains(secret));
//
// Lines still reach the handler that was installed before, so a failing test
// shows them. One capture at a time; lines from any thread are kept.
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class LogCapture {
public:
    struct Line {
        QtMsgType type;
        QString category;
        QString text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QList<Line> lines() const;
    // The lines' texts; with a category, only that category's lines.
    QStringList texts(const QString &category = {}) const;
    // True when any line (or its category) holds `needle`.
    bool contains(const QString &needle) const;
    qsizetype count(const QString &needle) const;
    // Every line, one per row, for a failure message.
    QString dump() const;
    void clear();
};

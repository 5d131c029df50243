#pragma once
// The scale channel of the terminal's native runner: one channel, calls by
// name. Each feature adds its call names here.
#include <QCoro/QCoroTask>
#include <QString>
#include <QVariant>

class ScaleBridge {
public:
    static inline const QString resetScale = QStringLiteral("RESET_SCALE");  // serial scale: zero it
    static inline const QString startA0Scale = QStringLiteral("startA0Scale");
    static inline const QString print = QStringLiteral("PRINT");           // "SUSMI_PRINTER": the ticket bytes
    static inline const QString getWeight = QStringLiteral("GET_WEIGHT");  // answers the weight on the scale
    static inline const QString tare = QStringLiteral("TARE");
    static inline const QString restartScale = QStringLiteral("RESTART_SCALE");

    struct Reply {
        bool ok = false;
        QVariant value;
        QString error;  // when not ok
    };

    virtual ~ScaleBridge() = default;
    virtual QCoro::Task<Reply> invoke(QString method, QVariant argument = {}) = 0;

    // The registered bridge, else this machine's.
    static ScaleBridge &current();
};

// Linux has no scale channel: every call answers an error; the first one logs.
class NoScaleChannel final : public ScaleBridge {
public:
    QCoro::Task<Reply> invoke(QString method, QVariant argument = {}) override;

private:
    bool m_logged = false;
};

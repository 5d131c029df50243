#pragma once
// The serial scale driver: one reading is one port opened and set for the
// model, the model's request, the reply read as the settings "cas_Scale" or
// "a1SerialScale" say, and the port closed again. It is the terminal's one
// owner of the scale's port: a reading asked while another runs waits for it,
// so no port or reader is ever replaced under a live reading.
#include "platform/AsyncLock.h"
#include "settings/SerialScale.h"

#include <QByteArray>
#include <QObject>
#include <optional>

class SerialPort;

class DigitalScale : public QObject, public SerialScale {
    Q_OBJECT
public:
    struct Model {
        QByteArray request;
        int dataBits = 8;
        int stopBits = 1;
    };
    inline static const QString casScale = QStringLiteral("cas_Scale");
    inline static const QString a1SerialScale = QStringLiteral("a1SerialScale");

    explicit DigitalScale(QObject *parent = nullptr);
    ~DigitalScale() override;

    // The request and line for a model, compared in lower case.
    static Model modelFor(const QString &model);

    // The whole number the scale sent; 0.0 for no weight (also at the
    // time-out); failedReading when the port cannot be opened or set.
    QCoro::Task<double> getWeight(Settings settings) override;

    // The reply of one reading as its chunks come: a weight once it is complete.
    class Reply {
    public:
        // `cas` and `a1`: the settings as they stand at this chunk.
        std::optional<double> take(const QByteArray &chunk, bool cas, bool a1);
        // The 7 characters of a CAS reply: a weight, or 0.0 for an unstable or negative one.
        static double casWeight(const QByteArray &text);
        // The last 19 bytes of an A1 frame: a weight when they hold one.
        static std::optional<double> a1Weight(const QByteArray &received);

    private:
        QByteArray m_received;
    };

private:
    AsyncLock m_lock;
};

#pragma once
// The serial scale driver (DigitalScale of the device tools) as the weight
// dialog reads it: one reading per call, on a port opened and configured for
// the model. The driver registers itself in the locator; while none is
// registered a reading says so once in the log and gives nothing.
#include <QCoro/QCoroTask>
#include <QByteArray>
#include <QString>
#include <optional>

class SerialScale {
public:
    struct Settings {
        QString model;
        QString port;
        qint64 rate = 0;
        qint64 timeoutMs = 0;
        // Sent after the model's request (the scale panel's "Get weight Custom"); bytes only.
        QByteArray typed;
    };
    // What a failed reading gives.
    static constexpr double failedReading = -99.99;

    virtual ~SerialScale() = default;
    // The whole number the scale sends (grams); 0.0 for no weight.
    virtual QCoro::Task<double> getWeight(Settings settings) = 0;

    // One reading on the registered driver; none without one.
    static QCoro::Task<std::optional<double>> read(Settings settings);
};

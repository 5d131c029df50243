#pragma once
// The weight dialog's state: the weight the till's EventController keeps
// (which outlives the dialog), the price for it at the product's unit price,
// the serial reading and the scale bridge's "TARE" and "RESET_SCALE".
#include "settings/SerialScale.h"
#include "shell/ScreenController.h"

class WeightDialogState : public ScreenController {
    Q_OBJECT
public:
    inline static const QString serialPortAvailable = QStringLiteral("SerialPortAvailable");

    explicit WeightDialogState(double unitPrice, QObject *parent = nullptr);

    double unitPrice() const { return m_unitPrice; }
    double weight() const;
    // 3 decimals.
    QString weightText() const;
    // "$" and weight x unit price with 3 decimals.
    QString priceText() const;

    // Runs the serial reading when "SerialPortAvailable" is on (the opening and "Recheck").
    void start();
    // One serial reading into the weight (a reading / 1000); nothing with
    // "SerialPortAvailable" off or without a driver.
    QCoro::Task<void> getSerialWeight();
    // The scale settings with this dialog's defaults: port and model "com1",
    // rate and time-out 0 (also for texts that are not whole numbers).
    static SerialScale::Settings dialogSettings();

    // "OK": the weight shown (WeightAsk::noWeight for a failed reading),
    // which then goes back to 0.0.
    double ok();
    void tare();        // "TARE" on the scale bridge
    void resetScale();  // "RESET_SCALE", a long press of "Tare"

private:
    double m_unitPrice = 0.0;
};

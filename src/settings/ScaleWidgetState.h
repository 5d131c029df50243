#pragma once
// The scale test panel's state: the four scale settings with the panel's own
// defaults, written at each accepted change, the typed request, and the test
// readings. The rate and the time-out take digits only and the port a
// non-empty name; anything else shows its hint under the field and stores
// nothing.
#include "shell/ScreenController.h"

#include <QString>
#include <array>


class ScaleWidgetState : public ScreenController {
    Q_OBJECT
public:
    enum Field { Port, Model, Rate, Timeout, FieldCount };
    static const QString &settingKey(Field field);
    static const QString &panelDefault(Field field);

    explicit ScaleWidgetState(QObject *parent = nullptr);

    QString text(Field field) const { return m_texts[field]; }
    // The hint under the field, empty when its text is accepted.
    QString error(Field field) const { return m_errors[field]; }
    // The typed request ("Charachter"); never stored.
    QString typed() const { return m_typed; }

    // A change of a field: stored at once when accepted.
    void setText(Field field, const QString &text);
    void setTyped(const QString &text);

    // "Get weight": one reading, shown as the driver's number with 2 decimals.
    QCoro::Task<void> readWeight();
    // "Get weight Custom": the model's request, then the typed text, in one
    // reading; nothing while the rate or the time-out is not a whole number.
    QCoro::Task<void> readCustomWeights();
    // "A1 scale test": "startA0Scale" on the scale bridge.
    void a1ScaleTest();

    bool reading() const { return m_reading; }

private:
    QCoro::Task<void> readAndShow(bool custom);

    std::array<QString, FieldCount> m_texts;
    std::array<QString, FieldCount> m_errors;
    QString m_typed;
    bool m_reading = false;
};

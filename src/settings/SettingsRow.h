#pragma once
// The rows of a table-driven settings page and the controller that reads and
// writes them. Every row reads its setting at each redraw and writes a change
// at once: a switch only after staff confirm it, a text field on every edit,
// a stepper and a list without a question. A text field may refuse a value:
// its message shows under it and nothing is stored.
#include "state/SettingsPageController.h"

#include <QList>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct SettingsRow {
    enum class Kind {
        Switch,
        Text,
        Stepper,  // a whole number between `min` and `max`, -1 and +1
        List      // one of `choices`
    };
    int number = 0;
    QString label;  // also the row's search title
    Kind kind = Kind::Switch;
    QString key;
    bool defaultOn = false;  // a switch's value while the key is absent
    QString defaultText;     // a text's, stepper's or list's value while the key is absent
    bool inverted = false;   // the switch shows the opposite of what is stored
    int min = 0;
    int max = 0;
    QString confirmation;  // the name the switch's question uses; the label when empty
    int width = 0;         // a text field's width; 0 takes the room left
    bool outline = false;  // a text field drawn with an outline border
    bool lowerCase = false;  // a text stored lower-cased, shown as typed
    // A text's check: the message for a refused value, empty for a good one.
    std::function<QString(const QString &)> check;
    // A switch that may only turn on while this other switch is on.
    QString needs;
    QString needsMessage;
    QStringList choices;

    // A switch under `key`, showing `on` while the key is absent.
    static SettingsRow switchRow(int number, const char *label, const char *key, bool on = false);
};

class SettingsRowsController : public SettingsPageController {
    Q_OBJECT
public:
    explicit SettingsRowsController(QList<SettingsRow> rows, QObject *parent = nullptr);

    const QList<SettingsRow> &rows() const { return m_rows; }
    const SettingsRow *row(int number) const;

    // What the row shows now, from the settings store.
    virtual bool isOn(const SettingsRow &row) const;
    QString text(const SettingsRow &row) const;
    int stepValue(const SettingsRow &row) const;
    // A stored choice outside the list shows the default (else the first choice).
    QString choice(const SettingsRow &row) const;
    // A text row's message for the value last typed; empty when it was taken.
    QString message(int number) const { return m_messages.value(number); }

    // Asks "Are you sure to change <name> ?" first; true when the position was stored.
    virtual QCoro::Task<bool> toggle(int number, bool position);
    // True when the text was stored; a refused one leaves the setting as it was.
    QCoro::Task<bool> setText(int number, QString text);
    QCoro::Task<void> step(int number, int delta);
    QCoro::Task<void> choose(int number, QString choice);

    // "Automatic discount": a decimal percent from 0 to 100 with ".", or nothing.
    static QString percentCheck(const QString &text);

private:
    QList<SettingsRow> m_rows;
    QHash<int, QString> m_messages;
};

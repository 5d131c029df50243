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
#include <limits>
#include <optional>

struct SettingsRow {
    enum class Kind {
        Switch,
        Text,
        Stepper,  // a whole number, stepped by `step` and kept between `min` and `max`
        List,     // one of `choices`
        Block,    // a framed group of the switches whose `block` is this row's number
        Action,   // a button: opens `route`, or the controller's act()
        Custom    // a control the page is handed for this row
    };
    int number = 0;
    QString label;
    QString searchTitle;  // the label when empty
    Kind kind = Kind::Switch;
    QString key;
    bool defaultOn = false;  // a switch's value while the key is absent
    QString defaultText;     // a text's, stepper's or list's value while the key is absent
    bool inverted = false;   // the switch shows the opposite of what is stored
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
    int step = 1;
    bool showStored = false;  // a stepper shows the stored text, not the number read from it
    bool removeWhenEmpty = false;  // an emptied text removes the key
    QString shownWhen;  // the row shows only while this switch is on
    int block = 0;      // a switch drawn inside that Block row, not as a row of its own
    QString route;      // what an Action row opens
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
    // The whole number stored; none for a text that is not one (pushed from
    // elsewhere), which the stepper shows as stored and cannot step.
    std::optional<int> stepValue(const SettingsRow &row) const;
    QString stepText(const SettingsRow &row) const;
    // Whether the minus (delta < 0) or plus control is shown.
    bool canStep(const SettingsRow &row, int delta) const;
    bool shown(const SettingsRow &row) const;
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
    // An Action row without a route.
    virtual QCoro::Task<void> act(int number);

    // "Automatic discount": a decimal percent from 0 to 100 with ".", or nothing.
    static QString percentCheck(const QString &text);
    // A whole number from 0, or nothing.
    static QString wholeCheck(const QString &text);

private:
    QList<SettingsRow> m_rows;
    QHash<int, QString> m_messages;
};

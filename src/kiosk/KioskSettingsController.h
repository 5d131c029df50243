#pragma once
// The two kiosk settings pages without their widgets: each page's one table
// of rows, which the page draws and the tests read, and what each row does.
// Every value lives in the settings store and is read at each redraw with
// the default the page shows; the kiosk screens that read the same keys keep
// their own defaults.
#include "state/SettingsPageController.h"

#include <QList>
#include <QString>
#include <limits>

struct KioskSettingRow {
    enum class Control {
        Switch,     // stores at once
        Asking,     // stores only once staff confirm the change
        Text,       // stores the whole text at every edit
        Stepper,    // minus, the stored text, plus
        SelfKiosk,  // a switch that stores at once, "Self Kiok" and "Settings"
        Link,       // a button that opens `route`
        Suggested,  // the suggested products: a plus and their grid
        Duration,   // a switch, and under it the idle time in whole seconds
    };
    int number = 0;
    QString title;  // exact: also what the search and the info icon read
    Control control = Control::Switch;
    QString key;
    QString defaultShown;  // a text's or a stepper's value while the key is absent
    bool defaultOn = false;
    QString confirmation;  // the name the question uses ("Are you sure to change <name> ?")
    // A stepper's plus adds only while the value is below `max`, its minus
    // takes off only while it is above `min`.
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
    QString route;
    QString secondKey;  // the Duration row's field
    QString secondDefault;
    QString shownWhile;  // the row exists only while this switch is on
    bool rebuildsOnText = false;
    // How a text row's field is drawn.
    int fieldWidth = 0;  // 0: the room left
    bool fieldBelow = false;  // under the title, not beside it
    bool multiLine = false;   // two to four lines
    QString hint;

    static KioskSettingRow make(int number, const char *title, Control control, const char *key = "", const char *shown = "", bool on = false);
};

class KioskRowsController : public SettingsPageController {
    Q_OBJECT
public:
    KioskRowsController(const QList<KioskSettingRow> &rows, QObject *parent = nullptr);

    const QList<KioskSettingRow> &rows() const { return m_rows; }
    const KioskSettingRow *row(int number) const;

    // What a row shows now, from the settings store.
    bool exists(int number) const;
    bool isOn(int number) const;
    QString text(int number) const;
    QString secondText(int number) const;

    // A switch row: true when the new position was stored.
    virtual QCoro::Task<bool> toggle(int number, bool position);
    QCoro::Task<void> setText(int number, QString text);
    QCoro::Task<void> step(int number, int delta);
    // The Duration row's field: a whole number is stored as typed and the
    // page redraws; any other text (none included) stores nothing.
    QCoro::Task<bool> setDuration(int number, QString text);

    // What the steppers read: the stored text as a whole number, 0 when it is not one.
    static int wholeNumber(const QString &text);

protected:
    // The page redraws after a stored change.
    virtual void rebuilt() { notifyChanged(); }

private:
    QList<KioskSettingRow> m_rows;
};

// "Kiosk Settings": the kiosk switch and the settings the kiosk screens,
// the checkout and the slips read.
class KioskSettingsController : public KioskRowsController {
    Q_OBJECT
public:
    static const QList<KioskSettingRow> &kioskRows();
    explicit KioskSettingsController(QObject *parent = nullptr);
};

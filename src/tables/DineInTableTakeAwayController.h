#pragma once
// The table-plan settings page without its widgets: the eleven rows, each
// read from its setting at every build and written at once on a change (a
// switch after staff confirm it), and the page's search text.
#include "state/SettingsPageController.h"

#include <QList>
#include <QString>

class DineInTableTakeAwayController : public SettingsPageController {
    Q_OBJECT
public:
    enum class Control {
        Columns,   // the drop-down
        Inverted,  // a "Disable ..." switch over an "ENABLE_..." setting
        Plain
    };
    struct Row {
        int number = 0;
        QString title;
        QString key;
        Control control = Control::Plain;
        bool unset = false;  // the stored value while the key is absent
    };
    static const QList<Row> &rows();
    // The drop-down's choices: "auto", "1" .. "10".
    static QStringList columnChoices();

    using SettingsPageController::SettingsPageController;

    QString columns() const;
    // The switch's position: the stored value, negated for an inverted row.
    bool isOn(const Row &row) const;

    // Written at once, without a question.
    QCoro::Task<void> setColumns(QString choice);
    // Asks "Are you sure to change <title> ?"; only when confirmed is the new
    // position stored. True when it was.
    QCoro::Task<bool> toggle(int rowNumber, bool position);
};

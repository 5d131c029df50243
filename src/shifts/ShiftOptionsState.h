#pragma once
// The shift options page without its widgets: its six rows, each read from
// its setting at every build and written only after staff confirm the change
// (the terminal picker writes without a question), the page's search text and
// the account's terminals for the picker.
#include "settings/MultiSelectPrompt.h"
#include "shell/ScreenController.h"
#include "store/TerminalObject.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

class ShiftOptionsState : public ScreenController {
    Q_OBJECT
public:
    enum class Control {
        Switch,
        CheckBox,
        Picker
    };
    struct Row {
        int number = 0;
        QString title;
        QString key;
        Control control = Control::Switch;
    };
    static const QList<Row> &rows();

    using ScreenController::ScreenController;

    bool isOn(const Row &row) const;
    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool visible(const Row &row) const;
    const std::vector<TerminalObject> &terminals() const { return m_terminals; }

    // After the first frame: the settings search's pending text, then the terminals.
    QCoro::Task<void> opened();
    // "getallterminal"; empty on any failure.
    QCoro::Task<void> loadTerminals();
    // Asks "Are you sure to change <title> ?"; true when the new position was stored.
    QCoro::Task<bool> toggle(int rowNumber, bool position);
    // The picker over the terminals; its answer joined with "," is stored.
    // No answer leaves the setting as it was.
    QCoro::Task<void> chooseSkipTerminals();

    static inline const QString pickerTitle = QStringLiteral("Select Categories");

private:
    QString m_searchText;
    std::vector<TerminalObject> m_terminals;
};

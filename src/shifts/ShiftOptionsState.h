#pragma once
// The shift options page without its widgets: its six rows, each read from
// its setting at every build and written only after staff confirm the change
// (the terminal picker writes without a question), the page's search text and
// the account's terminals for the picker.
#include "shell/ScreenController.h"
#include "store/TerminalObject.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

// A list of id and name rows with a switch each (the terminal and category
// pickers). The widget side registers it; without one nothing is chosen.
class MultiSelectPrompt {
public:
    virtual ~MultiSelectPrompt() = default;
    struct Choice {
        qint64 id = 0;
        QString name;
    };
    // The selection on "OK", in the order it was made; none on "CANCEL" or a tap beside it.
    virtual QCoro::Task<std::optional<QList<qint64>>> select(QString title, QList<Choice> rows, QList<qint64> selected) = 0;
};

// The picker's selection: switching on appends, switching off removes the first occurrence.
class MultiSelectState : public ScreenController {
    Q_OBJECT
public:
    MultiSelectState(QList<MultiSelectPrompt::Choice> rows, QList<qint64> selected, QObject *parent = nullptr);
    const QList<MultiSelectPrompt::Choice> &rows() const { return m_rows; }
    const QList<qint64> &selection() const { return m_selection; }
    bool isOn(qint64 id) const { return m_selection.contains(id); }
    void setOn(qint64 id, bool on);

private:
    QList<MultiSelectPrompt::Choice> m_rows;
    QList<qint64> m_selection;
};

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

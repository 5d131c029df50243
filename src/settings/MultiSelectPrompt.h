#pragma once
// The multi-select picker as logic sees it: a list of id and name rows, each
// with a switch. The category grouping, the printers' categories and the
// shift options' terminals all choose through it.
#include "shell/ScreenController.h"

#include <QList>
#include <QString>
#include <optional>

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

#pragma once
// The terminal pager of a shift's start or end (screen TerminalCashUp): one
// count page per terminal of the account, in the back-end's order, moving on
// each time a page is finished and closing after the last. GUI free.
#include "shell/ScreenController.h"
#include "shifts/CashCountPage.h"
#include "shifts/ShiftController.h"
#include "store/TerminalObject.h"

#include <vector>

class TerminalCashUpState : public ScreenController {
    Q_OBJECT
public:
    TerminalCashUpState(ShiftType type, qint64 shiftStartUs, qint64 shiftEndUs, QObject *parent = nullptr);

    ShiftType type() const { return m_type; }
    const std::vector<TerminalObject> &terminals() const { return m_terminals; }
    int pageIndex() const { return m_index; }
    bool loading() const { return m_loading; }
    // The list came back empty or failed: the screen offers "Retry" and "Close".
    bool listMissing() const { return m_asked && !m_loading && m_terminals.empty(); }
    // The float count's shift start text: the local time the pager was built.
    QString shiftStartText() const { return m_startText; }

    // Fetches the account's terminals ("getallterminal"); "Retry" asks again.
    QCoro::Task<void> loadData();
    // What the page of terminal `index` is given.
    CashCountParams pageParams(int index);
    // The on-done action of every page.
    void onDone();
    // "Close" on the empty list: the pager ends unfinished.
    void close();

    // "Now Enter the cash denominations for " + name.
    static QString nextTerminalMessage(const QString &name);

Q_SIGNALS:
    // The pager closes: true when its last terminal finished.
    void finished(bool lastTerminalDone);

private:
    ShiftType m_type;
    qint64 m_startUs;
    qint64 m_endUs;
    QString m_startText;
    std::vector<TerminalObject> m_terminals;
    int m_index = 0;
    bool m_loading = false;
    bool m_asked = false;
    bool m_closed = false;
};

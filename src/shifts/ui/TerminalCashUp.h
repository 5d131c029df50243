#pragma once
// The terminal pager of a shift's start or end: one count screen per terminal,
// moved through by the program only; closes with whether its last terminal
// finished. An empty or failed terminal list offers "Retry" and "Close".
#include "shell/ui/Page.h"
#include "shifts/CashUpSeams.h"
#include "shifts/ShiftController.h"

#include <QJsonObject>

class QStackedWidget;
class QWidget;
class TerminalCashUpState;

class TerminalCashUp : public Page {
    Q_OBJECT
public:
    TerminalCashUp(ShiftType type, qint64 shiftStartUs, qint64 shiftEndUs, QWidget *parent = nullptr);
    // "/TerminalCashUp": {"type": "START" | "END", "shiftStart", "shiftEnd"} (microseconds).
    static TerminalCashUp *fromArguments(const QJsonObject &arguments);
    TerminalCashUpState *state() const { return m_state; }
    QStackedWidget *pages() const { return m_pages; }

private:
    void refresh();

    TerminalCashUpState *m_state;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_missing = nullptr;
    bool m_built = false;
};

// The screens another terminal's request opens here: pushed on the top-level
// navigator, closed when they finish.
class CashCountPages : public CashCountScreens {
public:
    void openRemoteCount(CashCountParams params) override;
    // "/CashUp" and "/CashUpStart": {"terminalId", "terminalName", "cashUpType",
    // "shiftStart", "shiftEnd", "shiftStartText"}; finishing closes the screen.
    static QWidget *fromArguments(const QJsonObject &arguments, bool start);
};

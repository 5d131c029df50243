#pragma once
// The receipt choice after a payment, without widgets: what the dialog shows
// (title, optional cash-out line, the caller's content, which buttons) and
// what each button does. Its dialog (a PrintAlertAsk) closes with the answer
// `finished` gives.
#include "platform/DisplayText.h"
#include "sales/TicketsObject.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <functional>
#include <optional>

class PrintAlertController : public QObject {
    Q_OBJECT
public:
    PrintAlertController(DisplayText content, std::optional<double> cashOut, std::optional<TicketsObject> ticket,
        DisplayText title, std::function<void()> click, QObject *parent = nullptr);

    const DisplayText &content() const { return m_content; }
    const DisplayText &title() const { return m_title; }
    // "Cash Out $" and the amount with 2 decimals; none without a cash out.
    std::optional<QString> cashOutText() const;
    bool showsPrint() const { return bool(m_click); }
    // Also needs the terminal's mail sender: until one is registered the choice is not offered.
    bool showsEmail() const;
    // The background follows the central state's dark flag.
    bool isDark() const;

    // "Print Receipt": the caller's action; it decides whether the dialog closes.
    void printReceipt();
    // "Email Receipt": the ticket's receipt by e-mail; the dialog stays open.
    QCoro::Task<void> emailReceipt();
    // "Close": blanks the customer display and ends the dialog with false.
    void close();

signals:
    void finished(bool result);

private:
    DisplayText m_content;
    std::optional<double> m_cashOut;
    std::optional<TicketsObject> m_ticket;
    DisplayText m_title;
    std::function<void()> m_click;
};

#pragma once
// The kitchen display board without widgets: its tabs (fixed when it opens),
// the one selection for all tabs, the keyboard's moves, bumps and tab switch,
// the card actions, "Clear All", and the reloads it asks for when it opens.
#include "kds/KdsController.h"
#include "shell/ScreenController.h"

#include <QStringList>
#include <QTimer>

class KdsBoardState : public ScreenController {
    Q_OBJECT
public:
    explicit KdsBoardState(QObject *parent = nullptr);

    // The status words of the tabs, in their order: PENDING, (PREPARED,) COMPLETED.
    const QStringList &tabs() const { return m_tabs; }
    int currentTab() const { return m_tab; }
    void setCurrentTab(int index);
    // "Running ( 3 )" and so on.
    QString tabLabel(int index) const;
    const KdsTickets &ticketsOf(int index) const;
    bool orderStatusControl() const { return m_control; }
    qint64 alertMinutes() const { return m_alertMinutes; }

    // Compared by ticketId, so a reload (new ticket objects) keeps the place.
    bool isSelected(const TicketsObject &ticket) const;
    KdsTicket selected() const;
    void selectNext();
    void selectPrevious();
    // Backspace and the keypad's decimal point: the first tab to the second,
    // any other to the first.
    void switchTabs();
    // Enter: the selected ticket to Completed, or back to Running.
    QCoro::Task<void> bump();
    // The card's button.
    QCoro::Task<void> action(KdsTicket ticket);
    // Asks, then completes the Ready tickets (without waiting).
    QCoro::Task<void> clearAll();

    // The first reload and the opening query's reloads 1 s after each line.
    void open();
    // A tick each second while the board is shown: texts, colours, counts.
    QTimer &tick() { return m_tick; }

    static constexpr std::chrono::milliseconds kTick{1000};
    static constexpr std::chrono::milliseconds kLineReload{1000};

Q_SIGNALS:
    // The lists or the current tab changed: the cards are laid out again.
    void listsChanged();

private:
    QCoro::Task<void> watchOpeningLines();
    KdsTicket inCurrent(const QString &ticketId) const;

    KdsController *m_kds = nullptr;
    QStringList m_tabs;
    int m_tab = 0;
    bool m_control = false;
    qint64 m_alertMinutes = 10;
    KdsTicket m_selected;
    QTimer m_tick;
    QTimer m_lineReload;
};

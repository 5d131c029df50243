#pragma once
// The vouchers page's state, without widgets: the page's own customer, the
// customer selected on it, and its cards drawn from the process-wide
// VoucherController's list (rebuilt whenever that list is replaced). In
// pick mode a tapped card gives its code to the page's opener.
#include "sales/CustomerObject.h"
#include "sales/Voucher.h"
#include "shell/ScreenController.h"

#include <optional>
#include <vector>

class VoucherController;

class VoucherListController : public ScreenController {
    Q_OBJECT
public:
    struct Card {
        QString code;
        QString value;    // 2 decimals
        QString status;   // "Used" or "unused"
        QString created;  // long US-English date and time, local
        QString customer; // the owner's name, "" when not stored here
        Voucher voucher;
    };

    VoucherListController(std::optional<QString> customerId, bool pick, QObject *parent = nullptr);

    // Right after the first frame: the list of the page's customer, who is
    // also the one selected.
    QCoro::Task<void> load();
    // "Select Customer": the picker's answer (none too) becomes the selected
    // customer and the list is theirs.
    QCoro::Task<void> selectCustomer();
    // "Add": a sale for the selected customer, then the page's own list again.
    QCoro::Task<void> add();
    // The copy and print buttons of a card.
    QString copyCode(int index) const;
    void print(int index) const;
    // A tap on a card: its code in pick mode, else none.
    std::optional<QString> tap(int index) const;

    const std::vector<Card> &cards() const { return m_cards; }
    const std::optional<CustomerObject> &selected() const { return m_selected; }
    bool pick() const { return m_pick; }

    // Columns of a grid `width` wide: one per 550, at least one.
    static int columns(int width);
    static constexpr int kColumnWidth = 550;
    static constexpr double kCardRatio = 3.5;
    static QString createdText(const QString &iso);

private:
    void rebuild();
    QString ownId() const { return m_customerId.value_or(QString()); }

    std::optional<QString> m_customerId;
    bool m_pick = false;
    std::optional<CustomerObject> m_selected;
    std::vector<Card> m_cards;
};

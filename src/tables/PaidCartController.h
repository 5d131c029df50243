#pragma once
// The detail pane of a closed ticket: its lines, the units chosen for a
// refund and what they come to, and the refund and undo-void flows. The
// amounts follow the pane's own formulas in doubles; every decision on money
// is taken in cents.
#include "sales/OrderModel.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "shell/ScreenController.h"
#include "terminals/TicketRefund.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <map>
#include <vector>

class PaidCartController : public ScreenController {
    Q_OBJECT
public:
    using RefundAction = std::function<QCoro::Task<void>(TicketsObject ticket, TicketRefund::Counts selection,
        std::vector<OrderModel> lines, double amount)>;

    explicit PaidCartController(QObject *parent = nullptr);

    // A new ticket or a redraw of the list: the selection is cleared and the
    // refund amount is the whole refundable amount again.
    void show(TicketsObject ticket, std::vector<OrderModel> lines);
    // The owner's refund; none hides the refund button.
    void setRefundAction(RefundAction action) { m_refundAction = std::move(action); }
    bool canRefund() const { return static_cast<bool>(m_refundAction); }

    const TicketsObject &ticket() const { return m_ticket; }
    const std::vector<OrderModel> &lines() const { return m_lines; }
    double refundAmount() const { return m_refundAmount; }
    double walletAmount() const { return m_walletAmount; }
    const std::vector<PaymentRecordObject> &paymentRecords() const { return m_records; }

    // The pane's formulas, over the lines shown.
    double getTotal() const;
    double getVoidTotal() const;
    double getRefund() const;
    double getTotalAmountSplittable() const;
    // The ticket's percentages as one factor.
    double percentFactor() const;

    // A line can be tapped while it is not voided and has units not refunded.
    bool isTappable(int line) const;
    bool isSelected(int line) const { return m_selection.count(line) > 0; }
    qint64 getCount(int line) const;
    void selectOrder(int line);

    // What the refund button offers and passes on: the refund amount, never
    // above what the ticket still holds, less its wallet part.
    double refundOffered() const;
    QString refundLabel() const;
    bool showsRefund() const;
    bool showsReprintKitchen() const;
    bool showsUndoVoid() const;

    // Reads the payment records and the wallet part.
    QCoro::Task<void> getPaymentRecords();
    // The refund button.
    QCoro::Task<void> refund();
    // The undo-void button: true when the ticket is open again and the
    // screen should go back.
    QCoro::Task<bool> undoVoid();

private:
    // A line's refundable units.
    static double unitsLeft(const OrderModel &line);
    static double modifierSum(const OrderModel &line);
    bool combosComplete() const;
    TicketRefund::Counts counts() const;

    TicketsObject m_ticket;
    std::vector<OrderModel> m_lines;
    std::map<int, qint64> m_selection;
    double m_refundAmount = 0;
    double m_walletAmount = 0;
    std::vector<PaymentRecordObject> m_records;
    RefundAction m_refundAction;
};

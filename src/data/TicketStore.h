#pragma once
// Tickets with their lines, modifiers and payments: creation, updates, voids,
// merges, refunds, splits, settlement, kitchen marks, relays to the other
// terminals, the ticket lists and the audit log.
// Defined in data/TicketStore_*.cpp.
#include "data/StoreKind.h"

class TicketStore : public StoreKind {
public:
    using StoreKind::StoreKind;

    // Starts the table plan's reload without waiting; the plan is found in the
    // locator each time, so one registered (or replaced) after the store opened
    // is still reached.
    void reloadTablePlan();
    // The same, awaited: the relay appliers finish a batch only once the plan shows it.
    QCoro::Task<void> reloadTablePlanAwaited();
    // The total of the ticket created last, -1 when none. Double submissions are
    // guarded by submission keys, not by this total.
    double lastCreatedTicketTotal = -1;

    // --- audit log ------------------------------------------------------------
    // Builds the row now and stores it without waiting; never fails its caller.
    void insertLog(loggerAction action, loggerArea area, const Json &description, const Json &rawData);

    // The records the cloud has not taken yet (isSync 0), per kind the batched
    // up-sync sends; training-mode sales are not counted: they never go up.
    struct UnsentCounts {
        qint64 tickets = 0;
        qint64 orders = 0;
        qint64 orderModifiers = 0;
        qint64 paymentRecords = 0;
        qint64 customers = 0;
        qint64 attendance = 0;
        qint64 drawers = 0;
        qint64 printers = 0;
        qint64 tableBookings = 0;
        qint64 total() const
        {
            return tickets + orders + orderModifiers + paymentRecords + customers + attendance + drawers + printers + tableBookings;
        }
    };
    UnsentCounts countUnsent() const;

    // --- relays to the other terminals ------------------------------------------
    QCoro::Task<void> relayTicketToOtherPos(QString ticketId);
    QCoro::Task<void> relayOrderToOtherPos(QString orderId);
    QCoro::Task<void> relayOrderModifiersToOtherPos(QString ordermodifierId);
    QCoro::Task<void> relayPaymentRecordToOtherPos(QString recordId);
    QCoro::Task<void> relayCustomerToOtherPos(QString customerId);

    // --- tickets and cart lines ------------------------------------------------
    // The ticket's lines as cart lines: combo lines first by combo batch, then
    // the rest in store order. Read in a few batched queries, never per line.
    // A line whose product is not stored stays on the ticket, priced from its
    // own values, with a stand-in product ("Item" + id, never stored); the
    // product is downloaded once for the next read.
    std::vector<OrderModel> getTickets(const QString &ticketId);
    QCoro::Task<std::optional<ProductObject>> getUnloadedOrder(qint64 productId);
    std::vector<OrderObject> getOrdersByTicketIdsync(const QString &ticketId);
    std::vector<OrderObject> getOrdersByTicketId(const QString &ticketId);
    std::vector<OrderModifierObject> getOrderModifiersByOrderId(const QString &orderId);
    QCoro::Task<std::optional<TicketsObject>> getTicketById(QString ticketId);
    QCoro::Task<std::optional<TicketsObject>> getTicketByIdAsync(QString ticketId);
    std::optional<PriceTagObject> priceTag(qint64 id);

    // --- payments and settlement ------------------------------------------------
    // Stores this tender's payment records and the ticket in one transaction,
    // `paid` the larger (in cents) of the ticket's records' sum and its stored
    // `paid` plus this tender, so a relayed figure is never lowered. Gives 1, or
    // 0 when the ticket is gone or its write refused: the payment records are
    // then stored alone (the money was taken).
    // The ticket takes the status and figures; `paid` is worked out as above,
    // never taken from the caller.
    struct TicketPayment {
        std::optional<double> cashOut = std::nullopt;  // handed out with a card tender
        QString tenderName = {};
        QString ticketId = {};
        QString status = {};
        double discount = 0;   // percent of the subtotal
        double gratuity = 0;   // percent
        double amount = 0;     // this tender's money; none is recorded at 0
        double subtotal = 0;
        double surcharge = 0;  // percent
        qint64 credit = 1;
        std::optional<QString> customerId = std::nullopt;
    };
    QCoro::Task<int> updateTicketPayment(TicketPayment payment);

    // A customer-account settlement: one payment spread over the customer's
    // tickets, the rest moved to or from the customer's credit.
    struct SettlementStep {
        QString ticketId;
        QString status;           // "PAID" or "LATER"
        qint64 paymentCents = 0;  // this ticket's share; none is recorded at 0
    };
    struct SettlementPlan {
        std::vector<SettlementStep> steps;
        qint64 creditCents = 0;  // added to the stored credit; negative lowers it
    };
    // Worked out inside the write from the tickets as stored (the listed ones
    // this store has, in the listed order) and the stored credit (none without
    // the customer), so a change made meanwhile is not overwritten.
    using SettlementPlanner = std::function<SettlementPlan(const std::vector<TicketsObject> &, std::optional<double>)>;
    struct SettlementResult {
        bool stored = false;         // the tickets and the credit were written
        qint64 accountRecordId = 0;  // the account record's object id; 0 without one
        SettlementPlan plan;         // what was written (empty when not stored)
        std::optional<double> credit;  // the stored credit afterwards
    };
    // One transaction: the account record (when given), each planned ticket's
    // status and `paid` (the rule of updateTicketPayment) with its two
    // "Customer" records, and the credit. Audit rows, relays and the table
    // plan reload follow the commit. A refused write stores the account
    // record alone (the money was taken) and changes no ticket and no credit.
    QCoro::Task<SettlementResult> storeSettlement(std::optional<PaymentRecordObject> accountRecord, QStringList ticketIds,
        std::optional<QString> customerId, SettlementPlanner planner);
    QCoro::Task<qint64> insertPaymentRecord(PaymentRecordObject record);
    QCoro::Task<std::vector<PaymentRecordObject>> getPaymentRecordByTicket(QString ticketId);
    std::vector<PaymentRecordObject> getPaymentRecordsByTicketSync(const QString &ticketId);
    QCoro::Task<int> updateTicketParams(std::optional<QString> discountReason, QString ticketId, double discount,
        double gratuity, double surcharge, std::optional<double> paid = std::nullopt,
        std::optional<double> subtotal = std::nullopt);
    QCoro::Task<void> updateTicketPrice(QString ticketId, double subtotal);
    // Closes the open tickets whose payment records cover what is due.
    QCoro::Task<void> settleTickets();
    // Start-up: raises `paid` of each open ticket to its records' sum where a
    // crash left it lower (never lowers it), then settles.
    QCoro::Task<void> repairTicketPayments();
    // Runs right after a tender's payment records commit; a crash test
    // registers one, the terminal none.
    static void setAfterTenderCommit(std::function<void()> hook);
    static double getTotal(const std::vector<OrderModel> &lines);
    static double getVoidTotal(const std::vector<OrderModel> &lines);
    std::vector<PaymentRecordObject> withdrawCashRecord(const QDateTime &start, const QDateTime &end);
    QCoro::Task<void> openDrawer();
    std::vector<PaymentSplitModel> getSplitPaymentRecords(const QString &ticketId);

    // --- order-line writes, kitchen marks, short order numbers -------------------
    // A division of a line (split bill, partial void) leaves the ticket's total
    // as it was: the units that stay keep their share of each modifier
    // (createNewOrderUpdate), the units divided off take the rest and the
    // line's note price (createNewOrder). A share is the modifier's quantity in
    // proportion when it divides so (one per unit), else the whole quantity at
    // the proportional part of the price.
    // The part divided off, keyed by this terminal; none when the cart line has no stored line.
    QCoro::Task<std::optional<OrderModel>> createNewOrder(OrderModel line, double count);
    // The part of a line that stays: its new count and its share of each modifier.
    QCoro::Task<void> createNewOrderUpdate(OrderModel line, double count);
    QCoro::Task<void> insertData(OrderModifierObject modifier);
    QCoro::Task<void> changeOrder(QString orderId, QString ticketId);
    QCoro::Task<void> addTicket(TicketsObject ticket);
    // The cluster head's number when on a LAN with the link up, waited for at
    // most kShortIdWaitMs; else (and on time-out) "#" + terminal_short_code +
    // this terminal's count of the day. With waitForDisk false the day's count
    // is written behind: the stored ticket carrying the number keeps it, since
    // opening the store raises the count to today's highest (recoverDayCount).
    QCoro::Task<QString> getShortId(bool waitForDisk = true);
    // The day's count at least the highest number this terminal gave today's
    // tickets: a count written behind may not have reached the disk before a crash.
    QCoro::Task<void> recoverDayCount();
    static constexpr qint64 kShortIdWaitMs = 3000;
    // Kitchen-printed marks, all lines in one transaction; lines not stored are skipped.
    QCoro::Task<void> setOrderPrinted(std::vector<OrderModel> lines);
    QCoro::Task<void> updateOrder(OrderObject line);
    QCoro::Task<void> updateticketSingle(TicketsObject ticket);

    // Tickets, lines and payments for the ticket lists. Open is "UNPAID" or
    // "HOLD"; windows are epoch ms with both ends included.
    QCoro::Task<std::vector<TicketsObject>> getUnpaidTicketsbyTable(qint64 tableId);
    QCoro::Task<std::optional<TicketsObject>> getTicketByIdSync(QString ticketId);
    std::optional<TicketsObject> getlastTicket();
    // Ordered by payAt; a ticket without one sorts as the oldest.
    QCoro::Task<std::vector<TicketsObject>> getPayLaterTickets();
    std::vector<OrderObject> getOrdersByTicketIdSync(const QString &ticketId);
    QCoro::Task<qint64> getfreeOrdersCount(QString customerId);
    QCoro::Task<std::vector<PaymentRecordObject>> getPaymentRecords(QDateTime end, QDateTime start);
    std::vector<PaymentRecordObject> getPaymentRecordsByCustomer(const QString &customerId);
    std::optional<PaymentRecordObject> getPaymentRecordByLastId(qint64 id);
    std::vector<windcaveDataStore> getWindcaveRecords();
    qint64 getAllTicketCount();
    qint64 getAllOrdersCount();
    qint64 getallpaymentRecordsCount();
    // The newest 100 open tickets, newest first.
    std::vector<TicketsObject> getAllUnpaidTickets();
    // Every open ticket, on any terminal.
    qint64 countOpenTickets();
    // The 100 open tickets of the type paid (or parked) last, oldest first.
    std::vector<TicketsObject> getAllUnpaidTicketsType(const QString &ticketType);
    QCoro::Task<std::vector<TicketsObject>> getAllUnpaidOnlineTickets();
    QCoro::Task<std::vector<TicketsObject>> getAcceptedTicketsByStatus(QDateTime end, QDateTime start,
        QString orderState, QStringList orderTypes);
    // Online tickets without a kitchen state; "dining" is dropped from the
    // types (the caller's list is left as it is).
    QCoro::Task<std::vector<TicketsObject>> getAcceptedTicketsByStatusNull(QDateTime end, QDateTime start,
        QStringList orderTypes);
    // Statuses: "VOID" with voided, "REFUND" with refunded, "PAID" and
    // "LATER" with paid; none set gives nothing. Newest payment first.
    QCoro::Task<std::vector<TicketsObject>> getAllPaidTickets(QDateTime start, QDateTime end, QString customerText,
        QString ticketText, bool voided, bool refunded,
        bool paid);
    // Pay-later tickets of the customers matching the text, oldest payment first.
    QCoro::Task<std::vector<TicketsObject>> getLaterTicketsByCustomers(QString customerText);
    // The same within start..end, oldest payment first.
    QCoro::Task<std::vector<TicketsObject>> getLaterTickets(QDateTime start, QDateTime end, QString customerText);
    // This terminal's table-side tickets still to print ("TAB" in the id).
    QCoro::Task<std::vector<TicketsObject>> getTableSideTickets();
    // The re-upload tool's records changed at or after the time (every record
    // without one), soft-deleted and training records included.
    struct AllSalesData {
        // Defined beside the records: here they are incomplete.
        AllSalesData();
        AllSalesData(const AllSalesData &);
        AllSalesData(AllSalesData &&) noexcept;
        AllSalesData &operator=(const AllSalesData &);
        AllSalesData &operator=(AllSalesData &&) noexcept;
        ~AllSalesData();

        std::vector<CustomerObject> allCustomers;
        std::vector<TicketsObject> alltickets;
        std::vector<PaymentRecordObject> allPaymentRecords;
        std::vector<OrderModifierObject> allOrderModifier;
        std::vector<OrderObject> allOrderObects;
    };
    AllSalesData getAllData(std::optional<qint64> sinceMs);

    // --- ticket creation -----------------------------------------------------------------
    // Why createTicket stored nothing, or that it stored the ticket.
    enum class TicketCreation {
        Created,
        // The same cart (token) or online order (ticket id) is being or was sent already.
        DoubleSubmission,
        CustomerMissing,           // "Please select customer to forward"
        CustomerAddressMissing,    // "Please add Customer Address forward"
        CustomerTelephoneMissing,  // "Please add Customer Telephone forward"
        ZeroValueOrder,            // "Sorry we cant process zero value order cart"
        ZeroValueItem,             // "Sorry we cant process orders with zero value item"
        NoTable,                   // "Something went wrong"
    };
    struct CreatedTicket {
        TicketCreation outcome = TicketCreation::Created;
        std::optional<QString> ticketId;  // set when created
        bool created() const { return outcome == TicketCreation::Created; }
        bool doubleSubmission() const { return outcome == TicketCreation::DoubleSubmission; }
    };
    // The cart as a new ticket with its lines and modifiers, written in one
    // transaction; then audit rows, the table plan reload and the relays.
    // Store errors reach the caller (and nothing is stored). NewTicket is in
    // data/NewTicket.h. It asks nobody: a ticket the rules of
    // data/TicketRefusal.h refuse, or a dine-in one without a table that is not
    // an online order's, is refused with its reason; the cashier is asked
    // before it (cart/TicketGate).
    QCoro::Task<CreatedTicket> createTicket(NewTicket ticket);
    // A cart's or an online order's submission, held from before the asks
    // until its ticket is stored or refused: the same cart or online order
    // submitted meanwhile is a double submission. Given back when the last
    // copy goes; spent once it created its ticket.
    struct SubmissionHold {
        QStringList keys;
        std::shared_ptr<void> held;
    };
    // None when the same cart or online order is being or was sent already,
    // or the online order's ticket is stored.
    std::optional<SubmissionHold> takeSubmission(const NewTicket &ticket);
    // createTicket for a submission taken before.
    QCoro::Task<CreatedTicket> createTicket(NewTicket ticket, SubmissionHold submission);
    // The cart lines as order lines of the ticket, one batch for the call, in
    // one transaction.
    QCoro::Task<void> createOrders(qint64 createBy, qint64 kotPrint, std::vector<OrderModel> lines,
        qint64 terminalId, QString ticketId, qint64 userId);
    // Submissions remembered after they created their ticket (double taps
    // arriving late); the oldest is forgotten first.
    static constexpr int kSpentSubmissionsKept = 256;

    // --- ticket updates, status changes, voids, merges, refunds, line edits, splits -----------
    // Ticket writes find the ticket by ticketId and stamp it for up-sync and relay.
    QCoro::Task<void> updateTicket(std::optional<QString> note, qint64 staffId, std::optional<QString> customerId,
        std::optional<qint64> guest, std::vector<OrderModel> addedLines,
        std::optional<qint64> tableId, qint64 terminalId, QString ticketId, double total,
        qint64 accountId);
    // Whether a ticket copy differs from the stored one in what is worth storing
    // (total, customer, note, table; not the guest count).
    static bool _computeChangeToTicket(const TicketsObject &copy, const TicketsObject &stored);
    QCoro::Task<void> updateTicketTicketTypeAndTableIdAndSeatCount(std::optional<qint64> guest,
        std::optional<qint64> tableId, QString ticketId,
        QString ticketType);
    // No customer keeps the stored one.
    QCoro::Task<void> updateTicketStatus(std::optional<QString> customerId, QString status, TicketsObject ticket,
        qint64 paid_from_customer_account = 0);
    // No customer clears it.
    QCoro::Task<int> updateTicketCustomer(std::optional<QString> customerId, QString ticketId);
    // The kitchen state ("ready", "completed"); the ticket status stays. False
    // when the ticket is not stored (nothing changes).
    bool changeTicketStatus(QString ticketId, QString kitchenState);
    QCoro::Task<int> updateFailedTicketPayment(QString ticketId, QString status, double paid, double cardAmount);
    // Only the kitchen-display lists change; reaches the others by relay only.
    QCoro::Task<void> updateTicketNew(TicketsObject ticket);
    // One terminal's kitchen mark on the stored ticket, changed inside the
    // write so that a mark another display relayed meanwhile stays: Complete
    // and Prepare add `terminal` to writeKds or markOrder when it is absent,
    // Pending removes every occurrence from writeKds. Not stamped (the marks
    // travel by relay only). The stored ticket as written; none when no
    // ticket has that id. Joins the caller's transaction when inside one.
    enum class KdsMark { Complete, Prepare, Pending };
    std::optional<TicketsObject> updateKdsMark(const QString &ticketId, KdsMark mark, const QString &terminal);
    // The kitchen display's window: every ticket with from <= updateAt <= to,
    // in store order.
    std::vector<TicketsObject> getKdsWindow(qint64 from, qint64 to);
    // The kitchen display's done flags (<line id>"ORDER_ID") of lines no
    // longer stored; part of the daily housekeeping.
    QCoro::Task<void> dropStaleDoneFlags();
    QCoro::Task<void> witeTicket(TicketsObject ticket);
    // A ticket fetched from the cloud with its lines, in one transaction (the
    // lines by the rule of insertOrUpdateOrders); audited as witeTicket and
    // refreshTicket, then relayed. Store errors reach the caller.
    QCoro::Task<void> witeTicketWithLines(TicketsObject ticket, std::vector<OrderObject> lines);
    // Stores lines from the cloud as the download rule does: a stored line not
    // yet sent is replaced only by a strictly newer one.
    QCoro::Task<void> insertOrUpdateOrders(std::vector<OrderObject> lines);
    // A reloaded ticket's lines (the message's "orders"): stored, then the plan reloads.
    QCoro::Task<void> refreshTicket(std::vector<OrderObject> orders);
    // The table plan's reads for one rebuild of a floor: the tables with an
    // accepted booking on `date` starting within [from, to], and which of the
    // given tickets still have a line not sent to the kitchen.
    QSet<qint64> getBookedTableIds(const QString &date, qint64 from, qint64 to);
    QSet<QString> ticketsWithUnsentLines(const QStringList &ticketIds);
    void markOrderAsCompleted(bool done, QString orderId);
    QCoro::Task<void> UpdateTable(TableModelObject tableRecord);

    QCoro::Task<void> voidTicket(QString ticketId, QString reason);
    QCoro::Task<void> voidOrder(std::optional<QString> orderId, QString reason);
    // Stores `count` units of the line as a new void line; the caller lowers the
    // line's own count first.
    QCoro::Task<std::optional<OrderModel>> createNewVoidOrder(OrderModel line, double count);
    // True once the ticket is stored open again; false when it is not stored
    // or the store refused it.
    QCoro::Task<bool> UnvoidTicket(QString ticketId);
    QCoro::Task<void> UnvoidOrder(std::optional<QString> orderId);
    // Closes a ticket whose lines the caller has moved to another.
    QCoro::Task<void> mergedTicket(QString ticketId);
    // The one merge of open tickets: in one transaction every stored line and
    // payment record of the sources moves to the target, each source other
    // than the target is closed "MERGED", and the target keeps its own
    // percentages and reason and takes the summed subtotal and paid; then the
    // audit rows, the relays and one table reload. Sources that are not open
    // any more are left out. No source but the target changes nothing. False,
    // with nothing changed, when the target is not open or the write failed.
    QCoro::Task<bool> mergeTickets(QString targetTicketId, QStringList sourceTicketIds);
    // The order-move dialog's move: in one transaction the chosen lines still
    // stored on the source go to the target, both tickets are recomputed from
    // their stored lines (voided ones count) and stamped, and a source left
    // without lines is closed "MERGED"; then the audit rows, the relays and a
    // table reload. False, with nothing changed, when the two are one ticket,
    // either ticket is missing, the target is not open or the write failed.
    QCoro::Task<bool> moveLinesToTicket(QStringList orderIds, QString sourceTicketId, QString targetTicketId);
    // A customer account moved into the back-end journal, written once its
    // entry was accepted: in one transaction each given ticket still open
    // ("LATER", "UNPAID", "HOLD"; one this store lacks is written from the
    // given copy) is closed "PAID" from the customer account with its whole
    // total, the marker records are added and, when a customer is given, its
    // credit (the stored copy's, else the given one's) is set to 0. Audit rows
    // and relays follow the commit; a refused write changes nothing
    // (data/JournalMove.h).
    QCoro::Task<JournalMoveResult> storeJournalMove(JournalMove move);
    // Voids every open ticket, however many there are (staff confirm it
    // before: cart/TicketGate).
    QCoro::Task<void> confirmVoid();
    // Refund counts: per cart line, the units refunded now (in the caller's order).
    using RefundCounts = std::vector<std::pair<OrderModel, qint64>>;
    // The refund record and the ticket are stored together; a refused ticket
    // write keeps the record (and gives none, as a ticket not stored does).
    // Callers never pass more than `paid`: an amount above it is still stored
    // as asked (the card may already have paid it out) and logged.
    QCoro::Task<std::optional<int>> refundTickets(TicketsObject ticket, RefundCounts counts,
        std::vector<OrderModel> lines, QString tenderName, double amount);
    QCoro::Task<void> setOrderRefundCount(QString orderId, qint64 count);
    QCoro::Task<void> setOrderRefund(QString orderId, double count);
    QCoro::Task<std::optional<OrderModel>> getOrderById(QString orderId);

    QCoro::Task<void> changePrice(std::optional<QString> orderId, double price);
    QCoro::Task<void> discountOrder(QString orderId, QString reason, double percent);
    QCoro::Task<void> orderUpdateDiscount(OrderModel line);
    // The line's discount percent and wallet fields (points consumed, wallet
    // discount type); every other stored field, void mark and paid count
    // among them, stays.
    QCoro::Task<void> orderUpdateWallet(OrderModel line);
    // Rewrites each stored line from its cart line (refund count, promotions
    // and discount reason are not carried).
    QCoro::Task<void> UpdateOrders(qint64 staffId, qint64 kotPrint, std::vector<OrderModel> lines,
        qint64 terminalId, QString ticketId, qint64 accountId);
    // Per cart line, the units paid now (in the caller's order).
    using PaidCounts = std::vector<std::pair<OrderModel, double>>;
    QCoro::Task<void> updateToSplit(PaidCounts paidNow);
    QCoro::Task<void> updateOrderModifier(QString ordermodifierId, double price);
    QCoro::Task<std::optional<OrderObject>> getOrderByIdOrder(QString orderId);
    // The plan is stored in one write and relayed.
    QCoro::Task<void> updatepaymentSplitIntoDb(std::vector<PaymentSplitModel> parts);
    QCoro::Task<int> deleteAllPaymentSplitFromDB(QString ticketId);
    QCoro::Task<void> relaySplitPaymentToOtherPos(QString ticketId);

private:
    void startProductDownload(qint64 productId);

    // queries
    // The ids of the live customers whose name, e-mail or telephone contains the text.
    QCoro::Task<QStringList> customerIdsMatching(QString text);

    // ticket creation
    struct NewLines {
        std::vector<OrderObject> lines;
        std::vector<OrderModifierObject> modifiers;
    };
    // The order record of a cart line as sent: unsent, unpaid, not voided, not
    // done in the kitchen, a new transaction id. The caller sets orderId and batch.
    static OrderObject sentLine(const OrderModel &line, const QString &ticketId, qint64 accountId,
        qint64 terminalId, qint64 staffId, qint64 kotPrint, bool training);
    NewLines buildOrders(qint64 createBy, qint64 kotPrint, const std::vector<OrderModel> &lines,
        qint64 terminalId, const QString &ticketId, qint64 userId) const;
    void putOrders(const NewLines &rows);
    void announceOrders(const NewLines &rows);
    QCoro::Task<CreatedTicket> createTicketGuarded(NewTicket ticket);
    bool isSubmissionBusy(const QString &key) const;
    void spendSubmission(const QString &key);
    QSet<QString> m_submissionsInFlight;
    QSet<QString> m_spentSubmissions;
    QStringList m_spentOrder;  // oldest first

    // One tender's records and ticket change in one transaction (see
    // updateTicketPayment); the ticket written, none when it was not.
    // Inside a write: the records, then the ticket raised by `tender`; the
    // ticket written, none when it is not stored.
    std::optional<TicketsObject> putTender(std::vector<PaymentRecordObject> &records, const QString &ticketId,
        double tender, const std::function<TicketsObject(const TicketsObject &, double paid)> &change);
    std::optional<TicketsObject> storeTender(std::vector<PaymentRecordObject> records, const QString &ticketId,
        double tender, const std::function<TicketsObject(const TicketsObject &, double paid)> &change,
        const Json &meta);

    // ticket updates
    std::optional<TicketsObject> storedTicket(const QString &ticketId);
    // Inside a write: the lines that are newer than the stored ones, as stored.
    std::vector<OrderObject> putNewerLines(std::vector<OrderObject> lines);
    std::optional<OrderObject> storedLine(const QString &orderId);
    // Puts a changed ticket, audits it under `meta` and relays it.
    void putTicketChange(const TicketsObject &ticket, const Json &meta);
    void putTicketChange(const TicketsObject &ticket, const Json &meta, loggerAction action);
    // Puts a changed line, audits it under `meta` and relays it.
    void putLineChange(const OrderObject &line, const Json &meta, bool withRawData = true);
    QSet<qint64> m_productDownloads;  // one download per missing product at a time
};

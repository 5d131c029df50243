#pragma once
// The one gateway to the terminal's store: every read and write of a stored
// record goes through here. Split by concern:
//   DatabaseController.cpp           opening, boxes, wiping
//   DatabaseController_audit.cpp     audit-log rows
//   DatabaseController_download.cpp  storing downloaded records
//   DatabaseController_sync.cpp      up-sync queries and completions
//   DatabaseController_relay.cpp     relays to the other terminals
//   DatabaseController_payments.cpp  payments and settlement
//   DatabaseController_tickets.cpp   ticket and cart-line reads
//   DatabaseController_lines.cpp     order-line writes, kitchen marks, short order numbers
//   DatabaseController_diagnosis.cpp diagnosis repairs
//   DatabaseController_menu.cpp      menu queries
//   DatabaseController_lookups.cpp   lookups of catalogue, venue and people records
//   DatabaseController_people.cpp    attendance, housekeeping, customers, staff, printers, bookings, tables
//   DatabaseController_downsync.cpp  down-sync stores and catalogue up-sync bookkeeping
//   DatabaseController_queries.cpp   order-entry, combo, promotion, price, ticket, payment and report queries
//   DatabaseController_create.cpp    ticket creation
//   DatabaseController_updates.cpp   ticket updates, status changes, voids, merges, refunds, line edits, splits
//   DatabaseController_applied.cpp   applying records relayed by other terminals
#include "store/PinHasher.h"
#include "store/StoreHolder.h"

#include "catalogue/CategoryAvailability.h"
#include "catalogue/CategoryObject.h"
#include "catalogue/ComboCategoryGroupingObject.h"
#include "catalogue/ComboCategoryObject.h"
#include "catalogue/ComboGroupObject.h"
#include "catalogue/ComboGroupProductObject.h"
#include "catalogue/ComboObject.h"
#include "catalogue/ComboProductMappingObject.h"
#include "catalogue/DataExlusionObject.h"
#include "catalogue/DiscountObject.h"
#include "catalogue/ModifierCategoryObject.h"
#include "catalogue/ModifiersObject.h"
#include "catalogue/PriceTagObject.h"
#include "catalogue/ProModiCatObject.h"
#include "catalogue/ProductModifierDirectMappingObject.h"
#include "catalogue/ProductModifierObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/ProductPriceTagObject.h"
#include "catalogue/ProductTagObject.h"
#include "catalogue/ProductsComboObject.h"
#include "catalogue/PromotionRulesObject.h"
#include "catalogue/PromotionsObject.h"
#include "catalogue/QuickNoteRoot.h"
#include "catalogue/SizeExcludedModifiersObject.h"
#include "catalogue/SizesObject.h"
#include "catalogue/SubCategoryObject.h"
#include "catalogue/SurchargeObject.h"
#include "sales/CustomerObject.h"
#include "sales/CustomerPromotions.h"
#include "sales/DrawerObject.h"
#include "sales/MembershipModel.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/PaymentSplitModel.h"
#include "sales/PaymentTypeObject.h"
#include "sales/TableBookingObject.h"
#include "sales/TicketsObject.h"
#include "sales/VoidReasonObject.h"
#include "sales/WalletPoint.h"
#include "sales/windcaveDataStore.h"
#include "store/AttendanceObject.h"
#include "store/FilesObject.h"
#include "store/LoggerModel.h"
#include "store/PrinterObject.h"
#include "store/RolesObject.h"
#include "store/SelfKioskImage.h"
#include "store/StaffObject.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"
#include "cart/OrderModel.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QDateTime>
#include <QSet>
#include <QTime>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

class TablePlanReload;

// Using a box or the store before initialiseDbs has set it.
class StoreNotInitialised : public std::logic_error {
public:
    explicit StoreNotInitialised(const char *field);
};

// A box field of the gateway: unset until the store is open; any use before
// that fails with StoreNotInitialised instead of opening a second store.
template <class T>
class BoxField {
public:
    using RecordType = T;
    explicit BoxField(const char *name) : m_name(name) {}
    objectstore::Box<T> *operator->() const { return &get(); }
    objectstore::Box<T> &operator*() const { return get(); }
    objectstore::Box<T> &get() const
    {
        if (!m_box) throw StoreNotInitialised(m_name);
        return *m_box;
    }
    bool isSet() const { return m_box != nullptr; }
    void set(objectstore::Box<T> &box) { m_box = &box; }
    void unset() { m_box = nullptr; }
    const char *name() const { return m_name; }

private:
    objectstore::Box<T> *m_box = nullptr;
    const char *m_name;
};

#define KOVRA_BOX(Type, field) BoxField<Type> field{#field}

class DatabaseController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isDbReady READ isDbReady NOTIFY isDbReadyChanged)
public:
    using Json = nlohmann::ordered_json;

    DatabaseController();
    ~DatabaseController() override;

    // The table plan, found in the locator when the store opens.
    TablePlanReload *tableController = nullptr;
    // The total of the ticket created last (double submission guard), -1 when none.
    double lastCreatedTicketTotal = -1;
    bool isDbReady() const { return m_isDbReady; }
    // The open store; unset until initialiseDbs.
    std::unique_ptr<StoreHolder> objectbox;
    // Hashes staff PINs for the staff download and the lock screen; set with the store.
    std::optional<PinHasher> pinHasher;

    KOVRA_BOX(CategoryObject, categoryBox);
    KOVRA_BOX(SurchargeObject, surchargeBox);
    KOVRA_BOX(PrinterObject, printerBox);
    KOVRA_BOX(CustomerPromotions, customerPromotionBox);
    KOVRA_BOX(ProductObject, products);
    KOVRA_BOX(DrawerObject, drawer);
    KOVRA_BOX(StaffObject, staff);
    KOVRA_BOX(RolesObject, role);
    KOVRA_BOX(DiscountObject, discount);
    KOVRA_BOX(FilesObject, files);
    KOVRA_BOX(QuickNoteRoot, quickNote);
    KOVRA_BOX(SelfKioskImage, selfKioskImages);
    KOVRA_BOX(CustomerObject, customer);
    KOVRA_BOX(PaymentTypeObject, paymentTypes);
    KOVRA_BOX(TicketsObject, tickets);
    KOVRA_BOX(SubCategoryObject, subCategory);
    KOVRA_BOX(TableModelObject, table);
    KOVRA_BOX(TableGroupObject, tableGroup);
    KOVRA_BOX(VoidReasonObject, voidReasons);
    KOVRA_BOX(OrderObject, orders);
    KOVRA_BOX(PaymentRecordObject, paymentRecord);
    KOVRA_BOX(DataExlusionObject, dataExlusionObject);
    KOVRA_BOX(AttendanceObject, attendance);
    KOVRA_BOX(OrderModifierObject, orderModifier);
    KOVRA_BOX(MembershipModel, membership);
    KOVRA_BOX(PaymentSplitModel, paymentSplitModels);
    KOVRA_BOX(WalletPoint, walletPoints);
    KOVRA_BOX(TableBookingObject, tableBookingObjects);
    KOVRA_BOX(SizesObject, sizes);
    KOVRA_BOX(PriceTagObject, priceTags);
    KOVRA_BOX(PrinterObject, printerObjects);
    KOVRA_BOX(ProductTagObject, productTagObjects);
    KOVRA_BOX(ModifiersObject, modifiers);
    KOVRA_BOX(CategoryAvailability, categoryAvailabilty);
    KOVRA_BOX(ProductPriceTagObject, productPriceTag);
    KOVRA_BOX(SizeExcludedModifiersObject, sizeExcludedModifiers);
    KOVRA_BOX(ProModiCatObject, productModifierNew);
    KOVRA_BOX(ModifierCategoryObject, modifierCategory);
    KOVRA_BOX(ProductsComboObject, productComboMappingObject);
    KOVRA_BOX(ProductModifierObject, productModifier);
    KOVRA_BOX(ComboObject, comboCore);
    KOVRA_BOX(ProductModifierDirectMappingObject, productModifierDirectMappingObject);
    KOVRA_BOX(PromotionsObject, promotions);
    KOVRA_BOX(ComboGroupProductObject, comboGroupProduct);
    KOVRA_BOX(ComboCategoryObject, comboCategory);
    KOVRA_BOX(PromotionRulesObject, promotionRules);
    KOVRA_BOX(ComboCategoryGroupingObject, comboCategoryGroupingObject);
    KOVRA_BOX(ComboGroupObject, comboGroup);
    KOVRA_BOX(ComboProductMappingObject, comboProduct);
    KOVRA_BOX(windcaveDataStore, _windcaveDataStore);
    KOVRA_BOX(LoggerModel, loggerModel);

    // --- opening and wiping ---------------------------------------------------
    // Opens the store in <app-support>/obj and sets every box. Fails with the
    // store's error; the boxes then stay unset.
    QCoro::Task<void> initialiseDbs();
    // Tests and tools: the same, in another folder.
    QCoro::Task<void> initialiseDbsIn(QString directory);
    QCoro::Task<void> initObjectBox();
    // Empties every box in one transaction: all of it or, on an error, none.
    QCoro::Task<void> deleteDb();
    // A time of day in hours: 13:45 gives 13.75.
    static double toDouble(QTime timeOfDay);

    // The open store; throws StoreNotInitialised before initialiseDbs.
    objectstore::Store &store() const;

    // --- audit log ------------------------------------------------------------
    // Builds the row now and stores it without waiting; never fails its caller.
    void insertLog(loggerAction action, loggerArea area, const Json &description, const Json &rawData);

    // --- downloaded records ---------------------------------------------------
    // Each list is stored in one transaction: a store error stores none of it
    // and reaches the caller, which then keeps its last-sync time.
    QCoro::Task<void> insetAllTickets(std::vector<TicketsObject> tickets);
    QCoro::Task<void> insetAllOrders(std::vector<OrderObject> orders);
    QCoro::Task<void> insetAllOrderModifiers(std::vector<OrderModifierObject> modifiers);
    QCoro::Task<void> insertOrUpdatePaymentRecord(std::vector<PaymentRecordObject> records);
    QCoro::Task<void> insetAllCustomers(std::vector<CustomerObject> customers);
    QCoro::Task<void> insertTableBookings(std::vector<TableBookingObject> bookings);
    QCoro::Task<void> insetAllPrinter(std::vector<PrinterObject> printers);
    QCoro::Task<void> insertOrUpdateAttendance(std::vector<AttendanceObject> rows);
    QCoro::Task<void> updateAttendance(AttendanceObject row);

    // --- up-sync bookkeeping --------------------------------------------------
    QCoro::Task<std::vector<TicketsObject>> getUnSyncTickets();
    QCoro::Task<std::vector<OrderObject>> getUnSyncOrders();
    QCoro::Task<std::vector<OrderModifierObject>> getUnSyncOrderModifiers();
    QCoro::Task<std::vector<PaymentRecordObject>> getUnSyncPaymentRecords();
    QCoro::Task<std::vector<CustomerObject>> getUnSyncCustomers();
    QCoro::Task<std::vector<TableBookingObject>> getUnSyncTableBookings();
    QCoro::Task<std::vector<PrinterObject>> getUnSyncPrinters();
    QCoro::Task<std::vector<DrawerObject>> getUnSyncDrawers();
    QCoro::Task<std::vector<AttendanceObject>> getUnSyncAttendance();

    // Completions mark only what was sent: a row changed after it was read for
    // the upload stays unsent and goes up with the next one.
    QCoro::Task<void> completeTicketSync(Json transIds);
    QCoro::Task<void> completeOrderSync(Json transIds);
    QCoro::Task<void> completeOrderModifierSync(std::vector<OrderModifierObject> sent);
    QCoro::Task<void> completePaymentRecordSync(std::vector<PaymentRecordObject> sent);
    QCoro::Task<void> completeCustomerSync(std::vector<CustomerObject> sent);
    QCoro::Task<void> completePrinterSync(std::vector<PrinterObject> sent);
    QCoro::Task<void> completeDrawerSync(std::vector<DrawerObject> sent);
    QCoro::Task<void> completeTableBookingSync(std::vector<TableBookingObject> sent);
    // Attendance has no completion of its own: an accepted upload marks the rows.
    QCoro::Task<void> completeAttendanceSync(std::vector<AttendanceObject> sent);

    void updatePrinter(PrinterObject printer);
    QCoro::Task<void> updateOrderModifierS(OrderModifierObject modifier);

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
    std::vector<OrderObject> getOrdersByTicketId(const QString &ticketId) { return getOrdersByTicketIdsync(ticketId); }
    QCoro::Task<std::optional<TicketsObject>> getTicketById(QString ticketId);
    QCoro::Task<std::optional<TicketsObject>> getTicketByIdAsync(QString ticketId);
    std::optional<PriceTagObject> priceTag(qint64 id);

    // --- payments and settlement ------------------------------------------------
    // Stores this tender's payment records, then the ticket with `paid` the sum
    // of its stored payment records. Gives 1, or 0 when the ticket is not stored
    // (the payment records are stored all the same: the money was taken).
    QCoro::Task<int> updateTicketPayment(std::optional<double> cashOut, QString tenderName, QString ticketId,
                                         QString status, double discount, double gratuity, double paid,
                                         double amount, double subtotal, double surcharge, qint64 credit = 1,
                                         std::optional<QString> customerId = std::nullopt);
    QCoro::Task<qint64> insertPaymentRecord(PaymentRecordObject record);
    QCoro::Task<std::vector<PaymentRecordObject>> getPaymentRecordByTicket(QString ticketId);
    QCoro::Task<int> updateTicketParams(std::optional<QString> discountReason, QString ticketId, double discount,
                                        double gratuity, double surcharge, std::optional<double> paid = std::nullopt,
                                        std::optional<double> subtotal = std::nullopt);
    QCoro::Task<void> updateTicketPrice(QString ticketId, double subtotal);
    // Closes the open tickets whose payment records cover what is due.
    QCoro::Task<void> settleTickets();
    static double getTotal(const std::vector<OrderModel> &lines);
    static double getVoidTotal(const std::vector<OrderModel> &lines);
    std::vector<PaymentRecordObject> withdrawCashRecord(const QDateTime &start, const QDateTime &end);
    QCoro::Task<void> openDrawer();
    std::vector<PaymentSplitModel> getSplitPaymentRecords(const QString &ticketId);

    // --- order-line writes, kitchen marks, short order numbers -------------------


    // --- diagnosis repairs -------------------------------------------------------


    // --- menu queries --------------------------------------------------------------


    // --- lookups -------------------------------------------------------------------


    // --- attendance, housekeeping, people, printers, bookings, tables ---------------


    // --- down-sync stores and catalogue up-sync bookkeeping --------------------------


    // --- order-entry, combo, promotion, price, ticket, payment and report queries -----


    // --- ticket creation -----------------------------------------------------------------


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
    // The kitchen state ("ready", "completed"); the ticket status stays.
    void changeTicketStatus(QString ticketId, QString kitchenState);
    QCoro::Task<int> updateFailedTicketPayment(QString ticketId, QString status, double paid, double cardAmount);
    // Only the kitchen-display lists change; reaches the others by relay only.
    QCoro::Task<void> updateTicketNew(TicketsObject ticket);
    QCoro::Task<void> witeTicket(TicketsObject ticket);
    QCoro::Task<void> insertOrUpdateOrders(std::vector<OrderObject> lines);
    void markOrderAsCompleted(bool done, QString orderId);
    QCoro::Task<void> UpdateTable(TableModelObject tableRecord);

    QCoro::Task<void> voidTicket(QString ticketId, QString reason);
    QCoro::Task<void> voidOrder(std::optional<QString> orderId, QString reason);
    // Stores `count` units of the line as a new void line; the caller lowers the
    // line's own count first.
    QCoro::Task<std::optional<OrderModel>> createNewVoidOrder(OrderModel line, double count);
    QCoro::Task<void> UnvoidTicket(QString ticketId);
    QCoro::Task<void> UnvoidOrder(std::optional<QString> orderId);
    // Closes a ticket whose lines the caller has moved to another.
    QCoro::Task<void> mergedTicket(QString ticketId);
    // Asks first; gives true however the dialog was closed.
    QCoro::Task<bool> voidAllUnpaidTickets();
    // Voids every open ticket, however many there are.
    QCoro::Task<void> confirmVoid();
    // Refund counts: per cart line, the units refunded now (in the caller's order).
    using RefundCounts = std::vector<std::pair<OrderModel, qint64>>;
    // 1, or none when the ticket is not stored. A refund above `paid` is stored
    // as asked (the card may already have paid it out) and logged: callers
    // refuse it before the money moves.
    QCoro::Task<std::optional<int>> refundTickets(TicketsObject ticket, RefundCounts counts,
                                                  std::vector<OrderModel> lines, QString tenderName, double amount);
    QCoro::Task<void> setOrderRefundCount(QString orderId, qint64 count);
    QCoro::Task<void> setOrderRefund(QString orderId, double count);
    QCoro::Task<std::optional<OrderModel>> getOrderById(QString orderId);

    QCoro::Task<void> changePrice(std::optional<QString> orderId, double price);
    QCoro::Task<void> discountOrder(QString orderId, QString reason, double percent);
    QCoro::Task<void> orderUpdateDiscount(OrderModel line);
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


    // --- applying records relayed by other terminals ------------------------------------------


signals:
    void isDbReadyChanged(bool ready);

private:
    void setBoxes();
    template <class F>
    void forEachBox(F &&f);

    void startProductDownload(qint64 productId);
    QCoro::Task<void> closeTicket(TicketsObject ticket, TicketsObject::Changes changes, const char *methodName);

    // order-line writes


    // diagnosis repairs


    // menu queries and lookups


    // people, housekeeping


    // down-sync


    // queries


    // ticket creation


    // ticket updates
    // The change stamp of a ticket or line write.
    TicketsObject stampedTicket(const TicketsObject &stored, TicketsObject::Changes changes) const;
    OrderObject stampedLine(const OrderObject &stored, OrderObject::Changes changes) const;
    std::optional<TicketsObject> storedTicket(const QString &ticketId);
    std::optional<OrderObject> storedLine(const QString &orderId);
    // Puts a changed ticket, audits it under `meta` and relays it.
    void putTicketChange(const TicketsObject &ticket, const Json &meta, loggerAction action = loggerAction::Update);
    // Puts a changed line, audits it under `meta` and relays it.
    void putLineChange(const OrderObject &line, const Json &meta, bool withRawData = true);
    void reloadTablePlan();


    // relayed records


    bool m_isDbReady = false;
    QSet<qint64> m_productDownloads;  // one download per missing product at a time
};

#undef KOVRA_BOX

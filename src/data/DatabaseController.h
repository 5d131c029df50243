#pragma once
// The one gateway to the terminal's store: every read and write of a stored
// record goes through here. Split by concern:
//   DatabaseController.cpp           opening, boxes, wiping
//   DatabaseController_audit.cpp     audit-log rows
//   DatabaseController_download.cpp  storing downloaded records, down-sync stores, catalogue up-sync bookkeeping
//   DatabaseController_sync.cpp      up-sync queries and completions
//   DatabaseController_relay.cpp     relays to the other terminals
//   DatabaseController_payments.cpp  payments and settlement
//   DatabaseController_tickets.cpp   ticket and cart-line reads
//   DatabaseController_lines.cpp     order-line writes, kitchen marks, short order numbers
//   DatabaseController_diagnosis.cpp diagnosis repairs
//   DatabaseController_menu.cpp      menu queries
//   DatabaseController_lookups.cpp   lookups of catalogue, venue and people records
//   DatabaseController_catalogue.cpp catalogue queries for order entry
//   DatabaseController_housekeeping.cpp purges, training data, kitchen retries, cash, watch streams
//   DatabaseController_shopfloor.cpp attendance, customers, staff, printers, bookings, tables, kiosk images
//   DatabaseController_queries.cpp   combo, promotion, price, ticket and payment queries
//   DatabaseController_create.cpp    ticket creation
//   DatabaseController_updates.cpp   ticket updates, status changes, voids, merges, refunds, line edits, splits
//   DatabaseController_applied.cpp   applying records relayed by other terminals
//   DatabaseController_reports.cpp   sales summary, report windows and the store back-up
//   DatabaseController_tableplan.cpp the table plan's floor reads
#include "data/StoreBoxList.h"
#include "data/StoreNotInitialised.h"

#include <QCoro/QCoroAsyncGenerator>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QTime>
#include <QTimeZone>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <vector>

// The records are only named here: a change to one rebuilds the files that
// use it, not every file that reaches the store.
struct AdvancedReportMap;
struct AttendanceObject;
struct CategoryAvailability;
struct CategoryObject;
struct ComboCategoryGroupingObject;
struct ComboCategoryObject;
struct ComboGroupObject;
struct ComboGroupProductObject;
struct ComboObject;
struct ComboProductMappingObject;
struct CustomerObject;
struct CustomerPromotions;
struct DataExlusionObject;
struct DiscountObject;
struct DrawerObject;
struct FilesObject;
struct JournalMove;
struct JournalMoveResult;
struct LoggerModel;
struct MembershipModel;
struct NewTicket;
struct ModifierCategoryObject;
struct ModifierGroup;
struct ModifierModel;
struct ModifiersObject;
struct OrderModel;
struct OrderModifierObject;
struct OrderObject;
struct PaymentRecordObject;
struct PaymentSplitModel;
struct PaymentTypeObject;
struct PriceTagObject;
struct PrinterObject;
struct ProductModifierDirectMappingObject;
struct ProductModifierObject;
struct ProductObject;
struct ProductPriceTagObject;
struct ProductsComboObject;
struct ProductTagObject;
struct ProModiCatObject;
struct PromotionRulesObject;
struct PromotionsObject;
struct QuickNoteRoot;
struct RolesObject;
struct SelfKioskImage;
struct SizeExcludedModifiersObject;
struct SizesObject;
struct StaffObject;
struct SubCategoryObject;
struct SurchargeObject;
struct TableBookingObject;
struct TableDataModel;
struct TableGroupObject;
struct TableModelObject;
struct TicketsObject;
struct VoidReasonObject;
struct WalletPoint;
struct windcaveDataStore;
enum class exclusionKeys;
enum class loggerAction;
enum class loggerArea;

class TablePlanReload;
namespace reportwindow {
struct Window;
}

// The store's boxes, private to the gateway (data/StoreBoxes.h).
template <class T>
class BoxField;
struct StoreBoxes;
class PinHasher;
class StoreHolder;
namespace objectstore {
class Store;
}

class DatabaseController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isDbReady READ isDbReady NOTIFY isDbReadyChanged)
public:
    using Json = nlohmann::ordered_json;

    DatabaseController();
    ~DatabaseController() override;

    // Starts the table plan's reload without waiting; the plan is found in the
    // locator each time, so one registered (or replaced) after the store opened
    // is still reached.
    void reloadTablePlan();
    // The same, awaited: the relay appliers finish a batch only once the plan shows it.
    QCoro::Task<void> reloadTablePlanAwaited();
    // The total of the ticket created last, -1 when none. Double submissions are
    // guarded by submission keys, not by this total.
    double lastCreatedTicketTotal = -1;
    bool isDbReady() const { return m_isDbReady; }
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

    // --- diagnosis repairs -------------------------------------------------------
    // A repair naming a record of another ticket (or line), or holding a value
    // of the wrong type, is refused whole with this error: nothing is written.
    // Accepted repairs are written in one transaction with the change marks
    // set, so that they are uploaded.
    class DiagnosisRefused : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    // A whole "WHOLE_TICKET_PATCH" message: ticket, lines, their modifiers,
    // customer and payment records, checked in full and written together.
    QCoro::Task<void> applyDiagnosisPatch(Json message);
    QCoro::Task<void> updateTicketFromDiagnosis(QString ticketId, TicketsObject ticket);
    QCoro::Task<void> updateOrderObjectsFromDiagnosis(QString ticketId, std::vector<OrderModel> lines);
    // A received modifier is matched by its ordermodifierId when it has one,
    // else by modifierId to the first row of the line not matched yet.
    QCoro::Task<void> updateOrderModifiersFromDiagnosis(QString orderId, QList<ModifierModel> modifiers);
    QCoro::Task<void> updateCustomerFromDiagnosis(QString customerId, CustomerObject customer);
    QCoro::Task<void> updatePaymentRecordsFromDiagnosis(std::vector<PaymentRecordObject> records);

    // --- menu queries --------------------------------------------------------------
    // The till's category bar (live, not excluded, by position with none as
    // 999) or, with selfkiosk, the kiosk's: also shown on the menu and open now.
    // A kiosk window is a UTC time of day turned local with the zone's offset
    // on the current date, may pass midnight, and a row that does not read as
    // "HH:mm:ss" is skipped (and logged) as if absent.
    std::vector<CategoryObject> getAllCategory(bool selfkiosk = false);
    // The catIds the till keeps for an order type; empty means no restriction.
    std::vector<qint64> filteredCategory(const QString &orderType);
    std::vector<SubCategoryObject> getSubCategory(std::optional<qint64> categoryId);
    // Of the sub-category when one is given (its category then not tested), else of the category.
    QCoro::Task<std::vector<ProductObject>> getFoodMenuOfCategoryOrSubcategory(qint64 categoryId,
        std::optional<qint64> subCategoryId);
    // The live exclusions of one kind, read afresh (duplicates kept).
    std::vector<qint64> getExclusions(exclusionKeys kind);
    // Names ending in "UBER" exactly; deleted ones included.
    std::vector<qint64> getUberAndHubsterCategory();
    // Every stored category, by position with none as 0.
    QCoro::Task<std::vector<CategoryObject>> getAllCategoryForPrint();
    std::optional<CategoryObject> getCategoryByCategoryId(qint64 categoryId);
    std::optional<SubCategoryObject> getSubCategoryById(qint64 subCategoryId);
    // The zone of the terminal's local time for menu windows; tests fix it.
    QTimeZone localZone = QTimeZone::systemTimeZone();

    // Order entry: modifier groups, sizes, product search and single records.
    std::optional<ModifierCategoryObject> getModifierCategoriesByCategoryId(qint64 modicatId);
    // By position compared as text ("10" before "9").
    std::vector<ModifiersObject> getModifiersByCategoryId(qint64 modicatId);
    std::vector<ProductModifierObject> getProductModifierMapping(qint64 productId);
    std::vector<SizeExcludedModifiersObject> getAllExcludedSizeObjectsBySizeId(qint64 sizeId);
    // Deleted and excluded ones too.
    std::optional<ModifierCategoryObject> getModifierCategoy(qint64 modicatId);
    std::optional<ModifiersObject> getModifierById(qint64 id);
    std::optional<SizesObject> getSizeBySizeId(qint64 id);
    std::vector<ModifiersObject> loadModifiers();
    QCoro::Task<std::vector<ProductObject>> loadAllProducts();
    // Name, short name or code contains the text, ignoring case, literally.
    QCoro::Task<std::vector<ProductObject>> filterProducts(QString text);
    std::vector<ProductObject> getAllProductsSortedByCategroy();
    // Exact code; deleted, hidden and excluded products too.
    std::optional<ProductObject> findProductByCode(const QString &code);
    // The stored products among the ids, deleted ones too, in store order.
    std::vector<ProductObject> productsByIds(const std::vector<qint64> &ids);
    // Fails when no product has the id.
    QCoro::Task<ProductObject> productById(qint64 id);
    std::vector<ProductTagObject> getTags(qint64 productId);
    QCoro::Task<std::optional<FilesObject>> getFilesObjectById(qint64 id);
    std::vector<ModifierGroup> getModifierGroups(qint64 categoryId, qint64 productId, std::optional<qint64> sizeId,
        bool forKiosk = false);
    // Live sizes, less those named in "SIZES_TO_HIDE".
    QCoro::Task<std::vector<SizesObject>> getSizeByProduct(qint64 productId);
    // The stored product, else the back office's, stored on the way; none when neither has it.
    QCoro::Task<std::optional<ProductObject>> getFoodByIdSync(qint64 productId);
    QCoro::Task<std::optional<ModifiersObject>> getModifierObject(qint64 modifierId);
    // The kiosk's search: only products of the categories the kiosk shows now.
    std::vector<ProductObject> productSearch(const QString &text);
    // Status writes from the product-status screens, marked for upload.
    QCoro::Task<void> setProduct(ProductObject product);
    QCoro::Task<void> setModifiers(ModifiersObject modifier);
    void setCategory(CategoryObject category);

    // --- lookups -------------------------------------------------------------------
    // A null argument (and for combos the text "null") gives none without a read.
    // Not a decimal integer: fails (std::invalid_argument).
    std::optional<ComboObject> comboCoreSingle(const std::optional<QString> &comboId);
    // Deleted ones too.
    std::optional<ProductObject> getFoodById(qint64 productId);
    std::optional<ProductObject> productByIdSync(qint64 productId);
    QCoro::Task<std::optional<StaffObject>> getStaffById(std::optional<qint64> id);
    QCoro::Task<std::optional<TableModelObject>> getTableById(std::optional<qint64> id);
    // Live tables of a floor in the plan's order.
    QCoro::Task<std::vector<TableModelObject>> getAllTablesByGroupId(qint64 groupId);
    // Each table of the floor with its open tickets, read in two queries.
    QCoro::Task<std::vector<TableDataModel>> getTableDataModelByGroup(qint64 groupId);
    // Automatic, live, not excluded.
    std::vector<SurchargeObject> getSurcharges();
    std::vector<PrinterObject> loadAllPrinterSync();
    QCoro::Task<std::vector<PrinterObject>> loadPrinterByType(QString printerType);
    // Live tenders offered on the till, and "CRYPTO" (never stored) with "PIN_ENABLE".
    QCoro::Task<std::vector<PaymentTypeObject>> getAllPaymentType();
    std::optional<WalletPoint> getWalletPoints(const QString &orderType);

    // --- attendance, housekeeping, customers, staff, printers, bookings, tables -------
    // Attendance: one record per staff member and day, "yyyy-MM-dd" of the
    // given local date. Each write is stored through updateAttendance and then
    // relayed without waiting. An id that is not stored changes nothing.
    QCoro::Task<AttendanceObject> checkinStaff(qint64 staffId, QDateTime day);
    // Errors are logged and swallowed (a break must never block the time clock).
    QCoro::Task<void> logBreakIn(QString attendanceId, QString breakType);
    QCoro::Task<void> logBreakOut(QString attendanceId);
    QCoro::Task<void> checkout(QString attendanceId);
    // Errors are logged and swallowed.
    QCoro::Task<void> secondCheckin(QString attendanceId);
    QCoro::Task<void> forceCheckout(QString attendanceId, QDateTime checkOutAt);
    // Also in training mode.
    QCoro::Task<void> relayAttendenceToOtherPos(QString attendanceId);
    QCoro::Task<std::vector<AttendanceObject>> getStaffAttendance(qint64 staffId);
    std::vector<AttendanceObject> getStaffAttendanceSync(qint64 staffId, const QDateTime &day);
    std::vector<AttendanceObject> getAllStaffAttendanceSync(const QDateTime &day);
    QCoro::Task<std::optional<AttendanceObject>> getCurrentDayLastCheck(qint64 staffId, QDateTime day);
    std::optional<AttendanceObject> attendanceController(const QString &attendanceId, const QDateTime &day);

    // Housekeeping. What one sales purge removed.
    struct SalesPurge {
        qint64 tickets = 0;
        qint64 orders = 0;
        qint64 modifiers = 0;
        qint64 payments = 0;
        // Records removed although the cloud never took them (older than the
        // 30 days an uploading terminal keeps them).
        qint64 neverUploaded = 0;
    };
    // Unsent sales are kept this long on a terminal that uploads them.
    static constexpr qint64 kKeepUnsentSalesMs = 30LL * 24 * 60 * 60 * 1000;
    // Starts purgeOldSales without waiting; 0 days (or fewer) keeps everything.
    void deleteOldDataInDb(qint64 days);
    // Removes, in one transaction, the sales older than `days`: a ticket with
    // its lines, modifiers and payments by the ticket's updateAt; records that
    // belong to no stored ticket (or line) by their own time. On a terminal
    // that uploads (cluster head, or no LAN sync), a record not yet taken by
    // the cloud is kept until it is, or for kKeepUnsentSalesMs; training
    // records and a LAN member's records go by time alone.
    QCoro::Task<SalesPurge> purgeOldSales(qint64 days);
    // Starts the audit-log purge without waiting (LoggerModel::purgeOld).
    void deleteOldLogs();
    // The daily purge: "dataKeepDuration" days of sales (default 7; 0 or a
    // text that is not a whole number keeps every sale) and the audit log.
    void deleteOldData();
    // Purges now and then every day at 06:00; a second call does nothing.
    void startHousekeeping();
    QCoro::Task<void> deleteTrainingData();
    // Tickets (none where the ticket is not stored) with lines not kitchen-
    // printed that were changed between 5 h and 120 s ago, each once; retries
    // their kitchen print when "AutoReTryForkitchenPrint" is on.
    QCoro::Task<std::vector<std::optional<TicketsObject>>> getUnPrintedOrders();
    // A drawer cash movement: positive in, negative out.
    QCoro::Task<void> withdrawCash(QString reason, double amount);
    // One-shot streams: each match once, then the stream ends.
    QCoro::AsyncGenerator<OrderObject> watchOrder(qint64 from, qint64 to);
    QCoro::AsyncGenerator<TicketsObject> getunpaidTicketWatchQuery();

    // Customers. Writes relay the customer without waiting; they change
    // isSync only where said.
    QCoro::Task<void> addCustomer(CustomerObject customer);
    QCoro::Task<void> updateCustomer(QString customerId, std::optional<CustomerObject> customer);
    QCoro::Task<void> deleteCustomer(CustomerObject customer);
    // Adds the amount (negative lowers it) and marks the customer unsent.
    QCoro::Task<void> addCreditToCustomer(QString customerId, double amount);
    QCoro::Task<void> updateCustomerCredit(QString customerId, double amount);
    QCoro::Task<void> syncACustomer(std::optional<CustomerObject> customer);
    QCoro::Task<std::optional<CustomerObject>> getCustomerById(std::optional<QString> customerId);
    std::optional<CustomerObject> getCustomerByIdSync(const std::optional<QString> &customerId);
    std::optional<CustomerObject> getCustomerByEmail(const std::optional<QString> &email);
    QCoro::Task<std::optional<CustomerObject>> findCustomerByEmail(QString email);
    std::optional<CustomerObject> isCustomerAvailableInThisPhoneNumber(const QString &tel);
    QCoro::Task<std::optional<CustomerObject>> getCustomerByCustomerCode(QString code);
    QCoro::Task<std::vector<CustomerObject>> getAllCustomer();
    std::vector<CustomerObject> getAllCustomerasync();
    QCoro::Task<std::vector<CustomerObject>> filterCustomer(QString text);
    std::vector<CustomerObject> getCustomersForVoucher(const QString &field);

    // Staff and roles.
    QCoro::Task<std::optional<StaffObject>> getCurrentUser(qint64 pin);
    QCoro::Task<std::optional<RolesObject>> getCurrentUserRole(qint64 roleId);
    QCoro::Task<std::vector<StaffObject>> getAllStaffs();
    QCoro::Task<std::optional<StaffObject>> getStaffByIdAsync(qint64 staffId);
    std::optional<StaffObject> getStaffByIdSync(qint64 staffId);

    // Printers.
    QCoro::Task<std::vector<PrinterObject>> loadAllPrinter();
    QCoro::Task<std::vector<PrinterObject>> getAllPrinter();
    QCoro::Task<std::optional<PrinterObject>> getPrinterByType();
    QCoro::Task<std::optional<PrinterObject>> getPrinterById(std::optional<qint64> printerId);
    QCoro::Task<void> deletePrinter(qint64 printerId);

    // Reservations, tables and floors.
    std::vector<TableModelObject> getAllTablesForBookinh(const TableGroupObject &floor);
    std::vector<TableBookingObject> getallTableBookingsAfterTodays();
    std::vector<TableBookingObject> getTableBookingsByDate(const QString &date);
    std::vector<TableBookingObject> getTableBookingsByDateAndTableId(const QString &date, qint64 tableId,
        qint64 from, qint64 to);
    QCoro::Task<void> updateBookingStatus(QString reservationId, QString status);
    QCoro::Task<void> updateTableBooking(TableBookingObject booking);
    QCoro::Task<std::vector<TableModelObject>> getAllTables();
    std::vector<TableGroupObject> getAllTableGroups();
    std::optional<TableModelObject> getTableByIdSync(std::optional<qint64> tableId);

    // Kiosk images.
    QCoro::Task<std::vector<SelfKioskImage>> getSelfKioskImages();
    // A new record (the store assigns its id), then its audit row: a refused
    // write reaches the caller and leaves no audit row.
    QCoro::Task<void> insertSelfkioskImage(SelfKioskImage image);
    // Update mode: fails when no image has that object id; the audit row is
    // written only once the change is stored.
    qint64 updateSelfKiosk(SelfKioskImage image);
    QCoro::Task<void> deleteSelfKioskImage(qint64 id);

    // --- down-sync stores and catalogue up-sync bookkeeping --------------------------
    // Each list is stored in one transaction with one audit row after it: a
    // store error stores none of it and reaches the caller.
    QCoro::Task<void> insertCategory(std::vector<CategoryObject> rows);
    QCoro::Task<void> insertSubCategory(std::vector<SubCategoryObject> rows);
    QCoro::Task<void> insertProducts(std::vector<ProductObject> rows);
    QCoro::Task<void> insertOrUpdateSize(std::vector<SizesObject> rows);
    QCoro::Task<void> insertOrUpdateModifier(std::vector<ModifiersObject> rows);
    QCoro::Task<void> insertOrUpdateModifierCategory(std::vector<ModifierCategoryObject> rows);
    QCoro::Task<void> insertOrUpdateProductModifier(std::vector<ProductModifierObject> rows);
    QCoro::Task<void> insertOrUpdateModCatNew(std::vector<ProModiCatObject> rows);
    QCoro::Task<void> insertOrUpdateProductModifierDirectMapping(std::vector<ProductModifierDirectMappingObject> rows);
    void insertExcludedModifiers(std::vector<SizeExcludedModifiersObject> rows);
    QCoro::Task<void> insertOrUpdatePriceTag(std::vector<PriceTagObject> rows);
    QCoro::Task<void> insertOrUpdateProductPriceTAg(std::vector<ProductPriceTagObject> rows);
    QCoro::Task<void> productTags(std::vector<ProductTagObject> rows);
    QCoro::Task<void> insertOrUpdateCombo(std::vector<ComboObject> rows);
    QCoro::Task<void> insertOrUpdateComboGroup(std::vector<ComboGroupObject> rows);
    QCoro::Task<void> insertOrUpdateComboGroupProducts(std::vector<ComboGroupProductObject> rows);
    QCoro::Task<void> insertOrUpdateComboProduct(std::vector<ComboProductMappingObject> rows);
    QCoro::Task<void> insertOrUpdateComboProductsMapping(std::vector<ProductsComboObject> rows);
    QCoro::Task<void> insertComboCategoryGrouping(std::vector<ComboCategoryGroupingObject> rows);
    // Replaces every stored rule.
    void insertCategoryAvalability(std::vector<CategoryAvailability> rows);
    QCoro::Task<void> insertPromotions(std::vector<PromotionsObject> rows);
    QCoro::Task<void> insertPromotionRules(std::vector<PromotionRulesObject> rows);
    QCoro::Task<void> insertOrUpdateDiscounts(std::vector<DiscountObject> rows);
    // A missing list counts as empty.
    QCoro::Task<void> insertSurcharge(std::optional<std::vector<SurchargeObject>> rows);
    QCoro::Task<void> insertquickNote(std::vector<QuickNoteRoot> rows);
    QCoro::Task<void> insertDataExclusionObjects(std::vector<DataExlusionObject> rows);
    QCoro::Task<void> insertOrUpdateVoidReason(std::vector<VoidReasonObject> rows);
    QCoro::Task<void> insertOrUpdatePaymentType(std::vector<PaymentTypeObject> rows);
    QCoro::Task<void> insertCustomerPromotions(std::optional<std::vector<CustomerPromotions>> rows);
    QCoro::Task<void> insertAllMembership(std::vector<MembershipModel> rows);
    QCoro::Task<void> insertWalletPoints(std::vector<WalletPoint> rows);
    // The staff list as downloaded (JSON): every PIN is hashed with pinHasher
    // before it is stored, so a PIN never rests in the clear. A row that does
    // not read stores nothing of the list.
    QCoro::Task<void> insertOrUpdateStaff(Json downloaded);
    QCoro::Task<void> insertOrUpdateRole(std::vector<RolesObject> rows);
    QCoro::Task<void> insertOrUpdateTable(std::vector<TableModelObject> rows);
    QCoro::Task<void> insertOrUpdateTableGroup(std::vector<TableGroupObject> rows);
    QCoro::Task<void> insertOrUpdateFiles(std::vector<FilesObject> rows);
    // Printer setup: replaces the stored printer with the same printerId.
    QCoro::Task<void> insertPrinter(PrinterObject printer);

    // Catalogue edits not yet taken by the cloud, deleted ones included.
    QCoro::Task<std::vector<ProductObject>> unSyncProducts();
    QCoro::Task<std::vector<CategoryObject>> unSyncCategory();
    QCoro::Task<std::vector<ModifiersObject>> unSyncModifiers();
    // Marks the rows sent as taken; a row changed since it was read for the
    // upload stays unsent.
    QCoro::Task<void> completeProductUpSync(std::vector<ProductObject> sent);
    QCoro::Task<void> completeCategoryUpSync(std::vector<CategoryObject> sent);
    QCoro::Task<void> completeModifierUpSync(std::vector<ModifiersObject> sent);
    // The next audit-log upload batch (LoggerModel::pendingUpload).
    QCoro::Task<std::vector<LoggerModel>> unsyncLogger();
    // Marks the uploaded audit rows sent, without waiting for the write, only
    // when the back-end took them (LoggerModel::uploadAccepted). Rows purged
    // meanwhile stay gone. True when they are being marked.
    bool markAsSynced(std::vector<LoggerModel> rows, int httpStatus, const QByteArray &body);

    // --- order-entry, combo, promotion, price, ticket, payment and report queries -----
    // Combos, promotions, price tags and the short lists of order entry.
    // "Live" is isDelete 0; exclusions are read afresh on every call.
    QCoro::Task<std::vector<ComboCategoryGroupingObject>> getComboCategoryGrouping();
    QCoro::Task<std::vector<ComboCategoryGroupingObject>> allComboCategoryGroupingAll();
    QCoro::Task<std::optional<ComboGroupObject>> getComboCategorybyCategoryId(qint64 id);
    std::vector<ComboGroupObject> getComboGroupbyComboId(qint64 comboId);
    std::vector<ProductsComboObject> getComboForProduct(qint64 productId);
    // The combo of the first chosen group, deleted or not; an empty list fails.
    std::optional<ComboObject> findFirstComboCore(const std::vector<ComboGroupObject> &chosenGroups);
    std::optional<ComboObject> getcomboById(qint64 comboId);
    // Blank text (white space only) is no text; isHidden keeps only active
    // combos, and only when neither text nor category is given.
    std::vector<ComboObject> getComboCoreFilteredWithCategory(const QString &search, std::optional<qint64> categoryId,
        bool isHidden = false);
    // A group's products, less those whose product is soft-deleted; a product
    // not stored here keeps its row.
    std::vector<ComboGroupProductObject> groupProductCategoryObjects(qint64 groupId);
    // The same without excluded products, and without hidden ones when
    // "use_delete_combo_items" is off.
    std::vector<ComboGroupProductObject> groupProductCategoryObjectsExcludeHidden(qint64 groupId);
    std::vector<PromotionsObject> promoCore(const std::vector<qint64> &promotionIds);
    // None for none; text that is no integer fails (std::invalid_argument).
    std::optional<PromotionsObject> promoCoreSingle(const std::optional<QString> &promotionId);
    std::vector<PromotionRulesObject> getPromoRules(qint64 promotionId);
    std::vector<PromotionRulesObject> getPromoForTheProduct();
    std::vector<CustomerPromotions> getAllLiveCustomerPromotions();
    QCoro::Task<std::vector<PriceTagObject>> getPriceTags();
    std::optional<PriceTagObject> getSinglePriceTag(qint64 id);
    QCoro::Task<std::vector<ProductPriceTagObject>> getProductPriceTagByTagId(qint64 priceTagId);
    std::vector<ProductPriceTagObject> getProductPriceTagByTagIdSync(qint64 priceTagId);
    // The store's ids of the boxes whose changes move a till tile's figures
    // (objectstore::Store::changed names them).
    quint32 productPriceTagEntityId() const;
    quint32 sizesEntityId() const;
    QCoro::Task<std::optional<ProductPriceTagObject>> getProductPriceTagByTagIdAndProductId(qint64 priceTagId,
        qint64 productId);
    std::optional<ProductPriceTagObject> getProductPriceTagByTagIdSingle(qint64 priceTagId, qint64 productId);
    QCoro::Task<std::vector<DiscountObject>> getDiscounts();
    std::vector<SurchargeObject> getSurchargesOther();
    QCoro::Task<std::vector<VoidReasonObject>> getVoidReasons();
    std::vector<QuickNoteRoot> getquickNote();
    std::vector<MembershipModel> getAllMembership();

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

    // The sales summary of start..end from the stored lines: the keys
    // "categoryGrouped", "productGrouped", "hourlyGrouped", "voidsGrouped",
    // "discountsGrouped", each present. Amounts are summed in whole cents.
    QMap<QString, std::vector<AdvancedReportMap>> salesSummary(const QDateTime &start, const QDateTime &end);
    // The report's window queries: end first, both ends included, soft-delete
    // and training marks not looked at; no terminal means every terminal.
    QCoro::Task<std::vector<TicketsObject>> filterTicketsByDate(QDateTime end, QDateTime start, QStringList statuses,
        std::optional<qint64> terminal);
    QCoro::Task<std::vector<TicketsObject>> filterTicketsByDateAllTickets(QDateTime end, QDateTime start,
        QStringList statuses);
    QCoro::Task<std::vector<TicketsObject>> filterTicketsByDateAllTicketsDeffered(QDateTime end, QDateTime start,
        QStringList statuses);
    QCoro::Task<std::vector<DrawerObject>> getDrawerRecord(QDateTime end, QDateTime start);
    QCoro::Task<std::vector<PaymentRecordObject>> filterPaymentsByDate(QDateTime end, QDateTime start);
    // The terminal report's period (data/ReportWindow.h): the tickets paid in
    // it, their void and discounted lines, its drawers and payment records.
    QCoro::Task<reportwindow::Window> reportWindow(QDateTime from, QDateTime to);
    // The back-up to upload: a consistent copy of the open store, written as
    // one SQLite database file at path; fails with the store's error.
    void backupStore(const QString &path);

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
    // data/NewTicket.h.
    QCoro::Task<CreatedTicket> createTicket(NewTicket ticket);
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
    // The kitchen state ("ready", "completed"); the ticket status stays.
    void changeTicketStatus(QString ticketId, QString kitchenState);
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
    // with nothing changed and "Something went wrong please try again" shown,
    // when the target is not open or the write failed.
    QCoro::Task<bool> mergeTickets(QString targetTicketId, QStringList sourceTicketIds);
    // The order-move dialog's move: in one transaction the chosen lines still
    // stored on the source go to the target, both tickets are recomputed from
    // their stored lines (voided ones count) and stamped, and a source left
    // without lines is closed "MERGED"; then the audit rows, the relays and a
    // table reload. False, with nothing changed and "Something went wrong
    // please try again" shown, when either ticket is missing, the target is
    // not open or the write failed.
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
    // Asks first; gives true however the dialog was closed.
    QCoro::Task<bool> voidAllUnpaidTickets();
    // Voids every open ticket, however many there are.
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

    // --- applying records relayed by other terminals ------------------------------------------
    // Each stores one record another terminal relayed, without relaying it
    // again; store errors reach the relay reader.
    // A stored "PAID" ticket is never reopened by an "UNPAID" or "HOLD" copy.
    QCoro::Task<void> updateTicketFromLocalSync(TicketsObject ticket);
    QCoro::Task<void> updateOrderFromLocalSync(OrderObject line);
    QCoro::Task<void> updateOrderModifierFromLocalSync(OrderModifierObject modifier);
    QCoro::Task<void> updateOrderModifierSLocalSync(OrderModifierObject modifier);
    QCoro::Task<void> updatePaymentRecordFromLocalSync(PaymentRecordObject record);
    QCoro::Task<void> updateCustomerFromLocalSync(CustomerObject customer);
    QCoro::Task<void> updateAttendanceFromLocalSync(AttendanceObject row);
    // The sender's whole split plan of one ticket replaces the stored one, all or nothing.
    QCoro::Task<void> updatepaymentSplitIntoDbFromLocalSync(std::vector<PaymentSplitModel> parts);
    // Reads the record of a relayed frame ("TICKET", "ORDER", "ORDER_MODIFIER",
    // "PAYMENT_RECORD", "CUSTOMER", "ATTENDANCE", "PAYMENT_SPLIT") and applies
    // it. False, logged and nothing stored, when the frame's record is rejected.
    QCoro::Task<bool> applyRelayedRecord(QString event, Json data);
    // The wake-up answer: tickets changed since then on this or higher terminals,
    // and the payment records that belong to no ticket.
    QCoro::Task<std::vector<TicketsObject>> getTicketsForHim(qint64 since);
    QCoro::Task<std::vector<PaymentRecordObject>> otherPaymentRecordsawakeAt(qint64 since);
    QCoro::Task<void> relayWakeupDataToSlave(Json data);

signals:
    void isDbReadyChanged(bool ready);

private:
    void setBoxes();

    // The boxes, reached by their own names in the gateway's files; the rest
    // of the terminal has only the operations above.
    friend struct StoreBoxes;
    std::unique_ptr<StoreBoxes> m_boxes;
    std::unique_ptr<StoreHolder> &objectbox;
    std::optional<PinHasher> &pinHasher;
#define KOVRA_BOX_REF(Type, field) BoxField<Type> &field;
    KOVRA_STORE_BOXES(KOVRA_BOX_REF)
#undef KOVRA_BOX_REF

    void startProductDownload(qint64 productId);

    // order-line writes

    // diagnosis repairs

    // menu queries and lookups
    // A mapped modifier category as a group, by position; none when the category is not offered.
    std::optional<ModifierGroup> mappedModifierGroup(qint64 modicatId);
    bool isOpenNow(const std::vector<CategoryAvailability> &rows, int weekday, const QDateTime &now) const;
    // The store's SalesReadModel, registered in the locator while the store is open.
    void registerSalesReads();
    class SalesReadModel *m_salesReads = nullptr;

    // people, housekeeping
    template <class Mutate>
    QCoro::Task<void> changeAttendance(QString attendanceId, Mutate mutate);
    QCoro::Task<void> changeCustomerCredit(QString customerId, double amount, const char *methodName);
    class DailyScheduler *m_purgeSchedule = nullptr;  // owned as a child

    // down-sync
    template <class T>
    void storeDownloaded(BoxField<T> &box, std::vector<T> &rows, loggerArea area, const char *methodName);
    void updatePrinterCategories(const std::vector<CategoryObject> &rows, const QSet<qint64> &known);

    // queries
    // The ids of the live customers whose name, e-mail or telephone contains the text.
    QCoro::Task<QStringList> customerIdsMatching(QString text);
    std::vector<ComboGroupProductObject> liveGroupProducts(qint64 groupId, bool excludeHidden);
    std::vector<TicketsObject> ticketsInPayWindow(const QDateTime &end, const QDateTime &start,
        const QStringList &statuses, std::optional<qint64> terminal);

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

    // relayed records

    bool m_isDbReady = false;
    QSet<qint64> m_productDownloads;  // one download per missing product at a time
};


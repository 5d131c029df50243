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
//   DatabaseController_catalogue.cpp catalogue queries for order entry
//   DatabaseController_people.cpp    attendance, housekeeping, customers, staff, printers, bookings, tables
//   DatabaseController_downsync.cpp  down-sync stores and catalogue up-sync bookkeeping
//   DatabaseController_queries.cpp   combo, promotion, price, ticket and payment queries
//   DatabaseController_create.cpp    ticket creation
//   DatabaseController_updates.cpp   ticket updates, status changes, voids, merges, refunds, line edits, splits
//   DatabaseController_applied.cpp   applying records relayed by other terminals
//   DatabaseController_reports.cpp   sales summary, report windows and the store back-up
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
#include "tables/TableDataModel.h"
#include "reports/AdvancedReportMap.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QTime>
#include <QTimeZone>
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
    // this terminal's count of the day.
    QCoro::Task<QString> getShortId();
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
    QCoro::Task<std::optional<CustomerObject>> getCustomerById(std::optional<QString> customerId);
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

    // --- attendance, housekeeping, people, printers, bookings, tables ---------------


    // --- down-sync stores and catalogue up-sync bookkeeping --------------------------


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
    QCoro::Task<std::optional<TicketsObject>> getTicketByIdSync(QString ticketId) { return getTicketById(ticketId); }
    std::optional<TicketsObject> getlastTicket();
    // Ordered by payAt; a ticket without one sorts as the oldest.
    QCoro::Task<std::vector<TicketsObject>> getPayLaterTickets();
    std::vector<OrderObject> getOrdersByTicketIdSync(const QString &ticketId) { return getOrdersByTicketIdsync(ticketId); }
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
    // This terminal's table-side tickets still to print ("TAB" in the id).
    QCoro::Task<std::vector<TicketsObject>> getTableSideTickets();
    // The re-upload tool's records changed at or after the time (every record
    // without one), soft-deleted and training records included.
    struct AllSalesData {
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
    // The back-up to upload: a consistent copy of the open store, written as
    // one SQLite database file at path; fails with the store's error.
    void backupStore(const QString &path);


    // --- ticket creation -----------------------------------------------------------------


    // --- ticket updates, status changes, voids, merges, refunds, line edits, splits -----------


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
    template <class F>
    void forEachBox(F &&f);

    void startProductDownload(qint64 productId);
    QCoro::Task<void> closeTicket(TicketsObject ticket, TicketsObject::Changes changes, const char *methodName);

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


    // down-sync


    // queries
    std::vector<ComboGroupProductObject> liveGroupProducts(qint64 groupId, bool excludeHidden);
    std::vector<TicketsObject> ticketsInPayWindow(const QDateTime &end, const QDateTime &start,
                                                  const QStringList &statuses, std::optional<qint64> terminal);


    // ticket creation


    // ticket updates


    // relayed records


    bool m_isDbReady = false;
    QSet<qint64> m_productDownloads;  // one download per missing product at a time
};

#undef KOVRA_BOX

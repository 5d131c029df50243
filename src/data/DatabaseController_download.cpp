// Storing records downloaded from the cloud: the sales and people records,
// with the conflict rules that keep a local change the cloud has not seen yet;
// what the per-kind down-syncs bring for the catalogue and the venue; and the
// unsent-state bookkeeping of the catalogue edits and the audit log.
#include "data/DatabaseController.h"
#include "catalogue/CategoryAvailability.h"
#include "catalogue/CategoryObject.h"
#include "catalogue/ComboCategoryGroupingObject.h"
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
#include "sales/MembershipModel.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/PaymentTypeObject.h"
#include "sales/TableBookingObject.h"
#include "sales/TicketsObject.h"
#include "sales/VoidReasonObject.h"
#include "sales/WalletPoint.h"
#include "store/AttendanceObject.h"
#include "store/FilesObject.h"
#include "store/LoggerModel.h"
#include "store/PrinterObject.h"
#include "store/RolesObject.h"
#include "store/StaffObject.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"

#include "data/AuditMeta.h"
#include "data/DataSeams.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/objectstore/Codec.h"

#include <QPointer>
#include <QtDebug>
#include <stdexcept>

namespace {
using Json = nlohmann::ordered_json;
using auditmeta::method;

bool isOpen(const std::optional<QString> &status) { return status == u"UNPAID" || status == u"HOLD"; }

// Whether a downloaded ticket takes the place of the stored one.
bool downloadedTicketWins(const TicketsObject &stored, const TicketsObject &downloaded)
{
    // A paid ticket is never reopened by a download.
    if (isOpen(downloaded.ticketStatus) && stored.ticketStatus == u"PAID") return false;
    const bool newer = stored.updateAt < downloaded.updateAt;
    if (downloaded.ticketStatus != u"PAID") return newer;
    // A download "PAID" wins whatever the times, except over a void or refund
    // made here later and not yet sent: that change would be lost.
    const bool unsent = stored.isSync.value_or(0) == 0;
    const bool closedHere = stored.ticketStatus == u"VOID" || stored.ticketStatus == u"REFUND";
    if (unsent && closedHere && stored.updateAt > downloaded.updateAt) return false;
    return true;
}

// Records from outside carry the sender's object id, which names an unrelated
// row here: take the local id of the row with the same business key, or none.
template <class T>
void resolveLocalIds(objectstore::Box<T> &box, std::vector<T> &records, QString T::*key,
    const objectstore::StringProperty<T> &property)
{
    for (T &record : records) {
        const std::vector<qint64> ids = box.query(property.equals(record.*key)).build().findIds();
        record.id = ids.empty() ? 0 : ids.front();
    }
}

const char *const kDownSync = "Down Sync";
const char *const kCompleteUpSync = "Complete Up Sync";

// A printer's category list: "[3, 5]"; none when the text does not read as
// whole numbers between the brackets.
std::optional<QList<qint64>> readCategoryList(const QString &text)
{
    QString inner = text;
    inner.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    if (inner.trimmed().isEmpty()) return QList<qint64>{};
    QList<qint64> ids;
    for (const QString &piece : inner.split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 id = piece.trimmed().toLongLong(&ok);
        if (!ok) return std::nullopt;
        ids << id;
    }
    return ids;
}

QString writeCategoryList(const QList<qint64> &ids)
{
    QStringList parts;
    for (qint64 id : ids) parts << QString::number(id);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Whether the stored row is still the one that was sent (its sync mark aside).
template <class T, class Mark>
bool unchangedSinceSent(T stored, T sent, Mark mark)
{
    mark(stored);
    mark(sent);
    return objectstore::encodeRecord(stored) == objectstore::encodeRecord(sent);
}
}  // namespace

QCoro::Task<void> DatabaseController::insetAllTickets(std::vector<TicketsObject> downloaded)
{
    insertLog(loggerAction::Insert, loggerArea::Tickets, method("insetTickets"), Json::object());
    store().write([&] {
        for (TicketsObject &ticket : downloaded) {
            const auto stored = tickets->query(TicketsObject_::ticketId.equals(ticket.ticketId)).build().findFirst();
            if (!stored) {
                ticket.id = 0;
                tickets->put(ticket);
                continue;
            }
            if (!downloadedTicketWins(*stored, ticket)) {
                qDebug() << "no result";
                continue;
            }
            ticket.id = 0;
            ticket.isSync = 1;
            // The kitchen displays that completed the ticket are known only here.
            ticket.writeKds = stored->writeKds;
            tickets->put(ticket);  // the unique ticketId replaces the stored row
        }
    });
    reloadTablePlan();
    co_return;
}

QCoro::Task<void> DatabaseController::insetAllOrders(std::vector<OrderObject> downloaded)
{
    std::vector<Json> updated;
    int inserted = 0;
    store().write([&] {
        for (OrderObject &line : downloaded) {
            const auto stored = orders->query(OrderObject_::orderId.equals(line.orderId)).build().findFirst();
            if (!stored) {
                OrderObject copy = line;
                copy.id = 0;
                copy.isSync = 1;
                orders->put(copy, objectstore::PutMode::Insert);
                ++inserted;
            } else if (stored->updateAt < line.updateAt) {
                // Strictly newer only: an unsent local change is as new or newer.
                line.id = stored->id;
                orders->put(line, objectstore::PutMode::Update);
                updated.push_back(line.toJson());
            }
        }
    });
    for (int i = 0; i < inserted; ++i)
        insertLog(loggerAction::Insert, loggerArea::OrderObject, method("insetAllOrders"), Json::object());
    for (const Json &raw : updated)
        insertLog(loggerAction::Update, loggerArea::OrderObject, method("insetAllOrders"), raw);
    if (auto *kds = Get::find<KitchenDisplayReload>()) kds->loadData();
    co_return;
}

QCoro::Task<void> DatabaseController::insertOrUpdatePaymentRecord(std::vector<PaymentRecordObject> records)
{
    store().write([&] {
        resolveLocalIds(*paymentRecord, records, &PaymentRecordObject::recordId,
            PaymentRecordObject_::recordId);
        paymentRecord->putMany(records);
    });
    insertLog(loggerAction::Insert, loggerArea::PaymentRecord, method("insertOrUpdatePaymentRecords"), Json::object());
    co_return;
}

QCoro::Task<void> DatabaseController::insetAllOrderModifiers(std::vector<OrderModifierObject> modifiers)
{
    store().write([&] {
        resolveLocalIds(*orderModifier, modifiers, &OrderModifierObject::ordermodifierId,
            OrderModifierObject_::ordermodifierId);
        orderModifier->putMany(modifiers);
    });
    insertLog(loggerAction::Insert, loggerArea::OrderModifier, method("insertAllOrderModifiers"), Json::object());
    co_return;
}

QCoro::Task<void> DatabaseController::insertTableBookings(std::vector<TableBookingObject> bookings)
{
    tableBookingObjects->putMany(bookings);
    insertLog(loggerAction::Insert, loggerArea::TableBooking, method("insertTableBookings", "Down Sync"),
        Json::object());
    co_return;
}

QCoro::Task<void> DatabaseController::insetAllCustomers(std::vector<CustomerObject> list)
{
    qDebug() << "customers received:" << list.size();
    insertLog(loggerAction::Update, loggerArea::Customer, method("insetAllCustomers"), Json::object());
    // One write for the list; waited for so that a failure reaches the caller.
    store().write([&] {
        resolveLocalIds(*customer, list, &CustomerObject::customerId,
            CustomerObject_::customerId);
        customer->putMany(list);
    });
    co_return;
}

QCoro::Task<void> DatabaseController::insetAllPrinter(std::vector<PrinterObject> printers)
{
    store().write([&] {
        for (PrinterObject &printer : printers) {
            printer.isSync = 1;
            printerObjects->put(printer);
        }
    });
    insertLog(loggerAction::Insert, loggerArea::Printers, method("insertAllPrinters", "Down Sync"), Json::object());
    co_return;
}

QCoro::Task<void> DatabaseController::insertOrUpdateAttendance(std::vector<AttendanceObject> rows)
{
    for (AttendanceObject &row : rows) {
        const auto stored =
            attendance->query(AttendanceObject_::attendanceId.equals(row.attendanceId)).build().findFirst();
        // The cloud's id is not ours: a row we do not have gets a new local id.
        row.id = stored ? stored->id : 0;
        co_await updateAttendance(row);
    }
}

QCoro::Task<void> DatabaseController::updateAttendance(AttendanceObject row)
{
    attendance->put(row);
    insertLog(loggerAction::Update, loggerArea::Attendance, method("updateAttendance"), row.toJson());
    co_return;
}

// --- down-sync stores ----------------------------------------------------------

template <class T>
void DatabaseController::storeDownloaded(BoxField<T> &box, std::vector<T> &rows, loggerArea area,
    const char *methodName)
{
    store().write([&] { box->putMany(rows); });
    insertLog(loggerAction::Insert, area, method(methodName, kDownSync), Json::object());
}

// --- the catalogue ------------------------------------------------------------------

QCoro::Task<void> DatabaseController::insertCategory(std::vector<CategoryObject> rows)
{
    QSet<qint64> known;
    for (const CategoryObject &c : rows)
        if (categoryBox->get(c.catId)) known.insert(c.catId);
    // The categories and the printers' lists that follow them in one transaction.
    store().write([&] {
        categoryBox->putMany(rows);
        updatePrinterCategories(rows, known);
    });
    insertLog(loggerAction::Insert, loggerArea::Category, method("insertCategory", kDownSync), Json::object());
    co_return;
}

void DatabaseController::updatePrinterCategories(const std::vector<CategoryObject> &rows, const QSet<qint64> &known)
{
    struct Entry {
        PrinterObject printer;
        QList<qint64> list;
        bool touched = false;
    };
    std::vector<Entry> entries;
    for (PrinterObject &p : printerObjects->query(PrinterObject_::isDelete.equals(false)).build().find()) {
        if (!p.associatedCategory) continue;
        // An unreadable list counts as no categories and is left as it is.
        auto list = readCategoryList(*p.associatedCategory);
        if (list) entries.push_back({std::move(p), std::move(*list)});
    }
    for (const CategoryObject &c : rows) {
        const bool isNew = !known.contains(c.catId);
        if (!isNew && c.isDelete != 1) continue;
        for (Entry &e : entries) {
            if (isNew && !e.list.isEmpty() && !e.list.contains(c.catId)) {
                e.list << c.catId;
                e.touched = true;
            } else if (!isNew && e.list.removeAll(c.catId) > 0) {
                e.touched = true;
            }
        }
    }
    for (const Entry &e : entries) {
        const QString text = writeCategoryList(e.list);
        if (!e.touched || text == *e.printer.associatedCategory) continue;
        // Unsent, so the printer up-sync sends the new list.
        const PrinterObject changed = e.printer.copyWith({.associatedCategory = text, .isSync = 0});
        try {
            store().write([&] { printerObjects->put(changed); });
            insertLog(loggerAction::Update, loggerArea::Printers, method("insertCategory"), changed.toJson());
        } catch (const std::exception &ex) {
            qWarning().noquote() << "printer" << changed.id << "category list not stored:" << ex.what();
        }
    }
}

QCoro::Task<void> DatabaseController::insertSubCategory(std::vector<SubCategoryObject> rows)
{
    storeDownloaded(subCategory, rows, loggerArea::Subcategory, "insertSubCategory");
    co_return;
}
QCoro::Task<void> DatabaseController::insertProducts(std::vector<ProductObject> rows)
{
    storeDownloaded(products, rows, loggerArea::Product, "insertProducts");
    co_return;
}
QCoro::Task<void> DatabaseController::insertOrUpdateSize(std::vector<SizesObject> rows)
{
    storeDownloaded(sizes, rows, loggerArea::Size, "insertOrUpdateSize");
    co_return;
}
QCoro::Task<void> DatabaseController::insertOrUpdateModifier(std::vector<ModifiersObject> rows)
{
    storeDownloaded(modifiers, rows, loggerArea::Modifiers, "insertOrUpdateModifier");
    co_return;
}

QCoro::Task<void> DatabaseController::insertOrUpdateModifierCategory(std::vector<ModifierCategoryObject> rows)
{
    store().write([&] {
        for (ModifierCategoryObject &row : rows) {
            const auto stored =
                modifierCategory->query(ModifierCategoryObject_::modicatId.equals(row.modicatId)).build().findFirst();
            // The back office's values under the stored row.
            if (stored) row.id = stored->id;
            modifierCategory->put(row);
        }
    });
    insertLog(loggerAction::Insert, loggerArea::ModifierCateGory, method("insertOrUpdateModifierCategory", kDownSync),
        Json::object());
    co_return;
}

QCoro::Task<void> DatabaseController::insertOrUpdateProductModifier(std::vector<ProductModifierObject> rows)
{
    storeDownloaded(productModifier, rows, loggerArea::ProductModifier, "insertOrUpdateProductModifier");
    co_return;
}
QCoro::Task<void> DatabaseController::insertOrUpdateModCatNew(std::vector<ProModiCatObject> rows)
{
    storeDownloaded(productModifierNew, rows, loggerArea::ProModiCat, "insertOrUpdateModCatNew");
    co_return;
}
QCoro::Task<void> DatabaseController::insertOrUpdateProductModifierDirectMapping(
    std::vector<ProductModifierDirectMappingObject> rows)
{
    storeDownloaded(productModifierDirectMappingObject, rows, loggerArea::ProductModifierDirectMapping,
        "insertOrUpdateProductModifierDirectMapping");
    co_return;
}

void DatabaseController::insertExcludedModifiers(std::vector<SizeExcludedModifiersObject> rows)
{
    insertLog(loggerAction::Insert, loggerArea::SizeExcludedModifier, method("insertExl=cludedModifiers", kDownSync),
        Json::object());
    store().write([&] { sizeExcludedModifiers->putMany(rows); });
}

QCoro::Task<void> DatabaseController::insertOrUpdatePriceTag(std::vector<PriceTagObject> rows)
{
    storeDownloaded(priceTags, rows, loggerArea::PriceTag, "insertOrUpdatePriceTag");
    co_return;
}
QCoro::Task<void> DatabaseController::insertOrUpdateProductPriceTAg(std::vector<ProductPriceTagObject> rows)
{
    storeDownloaded(productPriceTag, rows, loggerArea::ProductPriceTag, "insertOrUpdateProductPriceTAg");
    co_return;
}
QCoro::Task<void> DatabaseController::productTags(std::vector<ProductTagObject> rows)
{
    storeDownloaded(productTagObjects, rows, loggerArea::ProductTag, "productTags");
    co_return;
}
QCoro::Task<void> DatabaseController::insertOrUpdateCombo(std::vector<ComboObject> rows)
{
    storeDownloaded(comboCore, rows, loggerArea::Combo, "insertOrUpdateCombo");
    co_return;
}
QCoro::Task<void> DatabaseController::insertOrUpdateComboGroup(std::vector<ComboGroupObject> rows)
{
    storeDownloaded(comboGroup, rows, loggerArea::ComboGroupObject, "insertOrUpdateComboGroup");
    co_return;
}
QCoro::Task<void> DatabaseController::insertOrUpdateComboGroupProducts(std::vector<ComboGroupProductObject> rows)
{
    storeDownloaded(comboGroupProduct, rows, loggerArea::ComboGroupProduct, "insertOrUpdateComboGroupProducts");
    co_return;
}
QCoro::Task<void> DatabaseController::insertOrUpdateComboProduct(std::vector<ComboProductMappingObject> rows)
{
    storeDownloaded(comboProduct, rows, loggerArea::ComboProductGroupingObject, "insertOrUpdateComboProduct");
    co_return;
}
QCoro::Task<void> DatabaseController::insertOrUpdateComboProductsMapping(std::vector<ProductsComboObject> rows)
{
    storeDownloaded(productComboMappingObject, rows, loggerArea::ProductsComboObject,
        "insertOrUpdateComboProductsMapping");
    co_return;
}
QCoro::Task<void> DatabaseController::insertComboCategoryGrouping(std::vector<ComboCategoryGroupingObject> rows)
{
    storeDownloaded(comboCategoryGroupingObject, rows, loggerArea::ComboCategoryGrouping,
        "insertComboCategoryGrouping");
    co_return;
}

void DatabaseController::insertCategoryAvalability(std::vector<CategoryAvailability> rows)
{
    // A full replace: a rule the back office dropped must not linger.
    store().write([&] {
        categoryAvailabilty->removeAll();
        categoryAvailabilty->putMany(rows);
    });
    insertLog(loggerAction::Insert, loggerArea::CategoryAvailability, method("insertCategoryAvailability", kDownSync),
        Json::object());
}

QCoro::Task<void> DatabaseController::insertPromotions(std::vector<PromotionsObject> rows)
{
    storeDownloaded(promotions, rows, loggerArea::Promotions, "insertPromotions");
    co_return;
}
QCoro::Task<void> DatabaseController::insertPromotionRules(std::vector<PromotionRulesObject> rows)
{
    storeDownloaded(promotionRules, rows, loggerArea::PromotionRules, "insertPromotionRules");
    co_return;
}
QCoro::Task<void> DatabaseController::insertOrUpdateDiscounts(std::vector<DiscountObject> rows)
{
    storeDownloaded(discount, rows, loggerArea::Discounts, "insertOrUpdateDiscounts");
    co_return;
}
QCoro::Task<void> DatabaseController::insertSurcharge(std::optional<std::vector<SurchargeObject>> rows)
{
    std::vector<SurchargeObject> list = rows.value_or(std::vector<SurchargeObject>{});
    storeDownloaded(surchargeBox, list, loggerArea::Surcharge, "insertSurcharge");
    co_return;
}
QCoro::Task<void> DatabaseController::insertquickNote(std::vector<QuickNoteRoot> rows)
{
    storeDownloaded(quickNote, rows, loggerArea::QiuckNoteRoot, "insertQuickNote");
    co_return;
}
QCoro::Task<void> DatabaseController::insertDataExclusionObjects(std::vector<DataExlusionObject> rows)
{
    storeDownloaded(dataExlusionObject, rows, loggerArea::DataExclusion, "insertDataExclusionObjects");
    co_return;
}

// --- sales settings, loyalty and the venue ---------------------------------------------

QCoro::Task<void> DatabaseController::insertOrUpdateVoidReason(std::vector<VoidReasonObject> rows)
{
    storeDownloaded(voidReasons, rows, loggerArea::VoidReason, "insertOrUpdateVoidReason");
    co_return;
}
QCoro::Task<void> DatabaseController::insertOrUpdatePaymentType(std::vector<PaymentTypeObject> rows)
{
    storeDownloaded(paymentTypes, rows, loggerArea::PaymentType, "insertOrUpdatePaymentType");
    co_return;
}
QCoro::Task<void> DatabaseController::insertCustomerPromotions(std::optional<std::vector<CustomerPromotions>> rows)
{
    std::vector<CustomerPromotions> list = rows.value_or(std::vector<CustomerPromotions>{});
    storeDownloaded(customerPromotionBox, list, loggerArea::CustomerPromotion, "insertCustomerPromotions");
    co_return;
}
QCoro::Task<void> DatabaseController::insertAllMembership(std::vector<MembershipModel> rows)
{
    storeDownloaded(membership, rows, loggerArea::MemberShip, "insertAllMemberShip");
    co_return;
}
QCoro::Task<void> DatabaseController::insertWalletPoints(std::vector<WalletPoint> rows)
{
    storeDownloaded(walletPoints, rows, loggerArea::WalletPoint, "insertWalletPoint");
    co_return;
}

QCoro::Task<void> DatabaseController::insertOrUpdateStaff(Json downloaded)
{
    if (!pinHasher) throw StoreNotInitialised("pinHasher");
    if (!downloaded.is_array()) throw JsonConversionError("staff", "is not a list");
    // Every row is read (and its PIN hashed) before anything is stored.
    std::vector<StaffObject> rows;
    rows.reserve(downloaded.size());
    for (const Json &row : downloaded) rows.push_back(StaffObject::fromJson(row, *pinHasher));
    storeDownloaded(staff, rows, loggerArea::Staff, "insertOrUpdateStaff");
    co_return;
}

QCoro::Task<void> DatabaseController::insertOrUpdateRole(std::vector<RolesObject> rows)
{
    storeDownloaded(role, rows, loggerArea::Roles, "insertOrUpdateRole");
    co_return;
}
QCoro::Task<void> DatabaseController::insertOrUpdateTable(std::vector<TableModelObject> rows)
{
    storeDownloaded(table, rows, loggerArea::Table, "insertOrUpdateTable");
    co_return;
}
QCoro::Task<void> DatabaseController::insertOrUpdateTableGroup(std::vector<TableGroupObject> rows)
{
    storeDownloaded(tableGroup, rows, loggerArea::TableGroup, "insertOrUpdateTableGroup");
    co_return;
}
QCoro::Task<void> DatabaseController::insertOrUpdateFiles(std::vector<FilesObject> rows)
{
    storeDownloaded(files, rows, loggerArea::Files, "insertOrUpdateFiles");
    co_return;
}

QCoro::Task<void> DatabaseController::insertPrinter(PrinterObject printer)
{
    printer.id = 0;  // the unique printerId replaces the stored printer
    printerObjects->put(printer);
    insertLog(loggerAction::Insert, loggerArea::Printers, method("insertPrinter"), printer.toJson());
    co_return;
}

// --- catalogue up-sync bookkeeping ----------------------------------------------------

QCoro::Task<std::vector<ProductObject>> DatabaseController::unSyncProducts()
{
    co_return products->query(ProductObject_::is_sync.equals(0)).build().find();
}
QCoro::Task<std::vector<CategoryObject>> DatabaseController::unSyncCategory()
{
    co_return categoryBox->query(CategoryObject_::is_sync.equals(0)).build().find();
}
QCoro::Task<std::vector<ModifiersObject>> DatabaseController::unSyncModifiers()
{
    co_return modifiers->query(ModifiersObject_::is_sync.equals(0)).build().find();
}

namespace {
template <class T>
qint64 markSent(objectstore::Store &store, objectstore::Box<T> &box, const std::vector<T> &sent)
{
    qint64 marked = 0;
    const auto idField = T::binding().idField;
    store.write([&] {
        for (const T &s : sent) {
            auto stored = box.get(s.*idField);
            if (!stored || !unchangedSinceSent(*stored, s, [](T &r) { r.is_sync = 1; })) continue;
            stored->is_sync = 1;
            box.put(*stored);
            ++marked;
        }
    });
    return marked;
}
}  // namespace

QCoro::Task<void> DatabaseController::completeProductUpSync(std::vector<ProductObject> sent)
{
    markSent(store(), *products, sent);
    insertLog(loggerAction::Update, loggerArea::Product, method("completeProductSync", kCompleteUpSync), Json::object());
    co_return;
}
QCoro::Task<void> DatabaseController::completeCategoryUpSync(std::vector<CategoryObject> sent)
{
    markSent(store(), *categoryBox, sent);
    insertLog(loggerAction::Update, loggerArea::Category, method("completeCategoryUpSync", kCompleteUpSync),
        Json::object());
    co_return;
}
QCoro::Task<void> DatabaseController::completeModifierUpSync(std::vector<ModifiersObject> sent)
{
    markSent(store(), *modifiers, sent);
    insertLog(loggerAction::Update, loggerArea::Modifiers, method("completeModifierSync", kCompleteUpSync),
        Json::object());
    co_return;
}

// --- audit log ------------------------------------------------------------------------

QCoro::Task<std::vector<LoggerModel>> DatabaseController::unsyncLogger()
{
    co_return LoggerModel::pendingUpload(*loggerModel);
}

bool DatabaseController::markAsSynced(std::vector<LoggerModel> rows, int httpStatus, const QByteArray &body)
{
    if (rows.empty() || !LoggerModel::uploadAccepted(httpStatus, body)) return false;
    QPointer<DatabaseController> self(this);
    spawn([](QPointer<DatabaseController> db, std::vector<LoggerModel> sent) -> QCoro::Task<void> {
        for (LoggerModel &row : sent) {
            if (!db) co_return;
            row.isSync = 1;
            try {
                // Update mode: a row purged meanwhile is not brought back.
                co_await db->loggerModel->putAsync(row, objectstore::PutMode::Update);
            } catch (const std::exception &) {
            }
        }
    }(self, std::move(rows)),
        QStringLiteral("audit log marks"));
    return true;
}

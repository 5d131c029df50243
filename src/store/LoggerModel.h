#pragma once

#include "platform/objectstore/Query.h"
#include "store/RecordJson.h"

#include <optional>
#include <vector>

namespace objectstore {
template <class T> class Box;
}

// What an audit row records; only the bare name is stored and sent.
enum class loggerAction {
    Insert,
    Update,
    Delete
};

// The kind of record an audit row is about; only the bare name is stored and
// sent (its odd spellings included).
enum class loggerArea {
    // clang-format off
    Attendance, Category, CategoryAvailability, Combo, ComboCategoryGrouping, ComboGroupObject,
    ComboGroupProduct, ComboProductGroupingObject, Customer, CustomerPromotion, DataExclusion,
    Discounts, Drawer, Files, MemberShip, ModifierCateGory, Modifiers, OrderModel, OrderModifier,
    OrderObject, PaymentRecord, PaymentSplit, PaymentType, PriceTag, Printers, ProModiCat, Product,
    ProductModifier, ProductModifierDirectMapping, ProductPriceTag, ProductTag, ProductsComboObject,
    PromotionRules, Promotions, QiuckNoteRoot, Roles, SelfKioskImage, Size, SizeExcludedModifier,
    Staff, Subcategory, Surcharge, Table, TableBooking, TableGroup, Tickets, VoidReason, WalletPoint,
    // clang-format on
};

// "Insert", "Staff", ...: the stored and sent form.
QString name(loggerAction action);
QString name(loggerArea area);
// "loggerAction.Insert", "loggerArea.Staff": the enumerations' text form.
QString toString(loggerAction action);
QString toString(loggerArea area);

// Audit-log entry.
struct LoggerModel {
    qint64 id = 0;
    qint64 resId = 0;
    std::optional<qint64> terminalId;
    std::optional<qint64> staffId;
    QString action;
    QString domain;
    QString os;
    QString associatedArea;
    QString rawData;
    std::optional<QString> metaData;
    qint64 time = 0;
    qint64 isSync = 0;

    // Rows sent in one upload request at most.
    static constexpr qint64 kUploadBatch = 500;
    // Uploaded rows are kept this long, unsent ones longer so an outage does
    // not lose them before they could be sent.
    static constexpr qint64 kKeepUploadedMs = 2LL * 24 * 60 * 60 * 1000;
    static constexpr qint64 kKeepUnsentMs = 30LL * 24 * 60 * 60 * 1000;

    // The upload object (no "is_sync"): raw and meta data decoded, a null
    // meta data as {}. The raw data passes the audit redaction once more, so
    // an older row can never send a secret. Throws JsonConversionError when
    // raw or meta data is not JSON text.
    Json toJson() const;

    // The next upload batch: unsent rows, oldest first, at most kUploadBatch.
    static std::vector<LoggerModel> pendingUpload(objectstore::Box<LoggerModel> &box);
    // True when the back-end took the batch: a 2xx answer whose JSON body does
    // not say "status": false. Only then are the rows marked uploaded.
    static bool uploadAccepted(int httpStatus, const QByteArray &body);
    // Rows to purge at nowMs: uploaded ones older than 2 days, unsent ones
    // older than 30 days.
    static objectstore::Condition<LoggerModel> purgeCondition(qint64 nowMs);
    // Removes them and logs how many (never their content); gives the number.
    static qint64 purgeOld(objectstore::Box<LoggerModel> &box, qint64 nowMs);

    bool operator==(const LoggerModel &) const = default;

    static const objectstore::EntityBinding<LoggerModel> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct LoggerModel_ {
    static inline const objectstore::IntegerProperty<LoggerModel> isSync{12};
    static inline const objectstore::IntegerProperty<LoggerModel> time{11};
};

#include "store/LoggerModel.h"

#include "platform/objectstore/Box.h"
#include "store/AuditRedaction.h"
#include "store/RecordFields.h"

#include <QDebug>
#include <array>

using namespace objectstore;
using namespace recordfields;

namespace {
constexpr std::array<const char *, 3> kActions{"Insert", "Update", "Delete"};
constexpr std::array<const char *, 48> kAreas{
    // clang-format off
    "Attendance", "Category", "CategoryAvailability", "Combo", "ComboCategoryGrouping", "ComboGroupObject",
    "ComboGroupProduct", "ComboProductGroupingObject", "Customer", "CustomerPromotion", "DataExclusion",
    "Discounts", "Drawer", "Files", "MemberShip", "ModifierCateGory", "Modifiers", "OrderModel", "OrderModifier",
    "OrderObject", "PaymentRecord", "PaymentSplit", "PaymentType", "PriceTag", "Printers", "ProModiCat", "Product",
    "ProductModifier", "ProductModifierDirectMapping", "ProductPriceTag", "ProductTag", "ProductsComboObject",
    "PromotionRules", "Promotions", "QiuckNoteRoot", "Roles", "SelfKioskImage", "Size", "SizeExcludedModifier",
    "Staff", "Subcategory", "Surcharge", "Table", "TableBooking", "TableGroup", "Tickets", "VoidReason", "WalletPoint",
    // clang-format on
};
static_assert(kAreas.size() == std::size_t(loggerArea::WalletPoint) + 1);
}  // namespace

QString name(loggerAction action) { return QString::fromLatin1(kActions[std::size_t(action)]); }
QString name(loggerArea area) { return QString::fromLatin1(kAreas[std::size_t(area)]); }
QString toString(loggerAction action) { return QStringLiteral("loggerAction.") + name(action); }
QString toString(loggerArea area) { return QStringLiteral("loggerArea.") + name(area); }

namespace {
// Passes the audit redaction once more, so an older row can never send a secret.
std::optional<Json> writeRawData(const LoggerModel &m)
{
    return AuditRedaction::redact(m.associatedArea, jsonDecode(m.rawData, "raw_data_posted"));
}
}  // namespace

// JSON order: toJson writes the rows in this order.
KOVRA_RECORD_TABLE(LoggerModel, IdUid{101, 385571269417365699ULL}, "LoggerModel",
    {
        {.property = 1, .uid = 0x462AD968611EEEF3ULL, .name = "id", .member = &LoggerModel::id, .key = "id", .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x418621E9A5A0E3EFULL, .name = "resId", .member = &LoggerModel::resId, .key = "res_id"},
        {.property = 3, .uid = 0x4A9CAE9EF33BF1DAULL, .name = "terminalId", .member = &LoggerModel::terminalId, .key = "terminal_id"},
        {.property = 4, .uid = 0x41BF51D49B221143ULL, .name = "staffId", .member = &LoggerModel::staffId, .key = "staff_id"},
        {.property = 5, .uid = 0x494579A70AE2302AULL, .name = "action", .member = &LoggerModel::action, .key = "action"},
        {.property = 6, .uid = 0x4A34E58D90B95741ULL, .name = "domain", .member = &LoggerModel::domain, .key = "domain"},
        {.property = 7, .uid = 0x4CC5A51514EE11DCULL, .name = "os", .member = &LoggerModel::os, .key = "os"},
        {.property = 8, .uid = 0x47A62B74F00FE6F6ULL, .name = "associatedArea", .member = &LoggerModel::associatedArea, .key = "associated_area"},
        {.property = 9, .uid = 0x4E0BA23A11EE0C1FULL, .name = "rawData", .member = &LoggerModel::rawData, .key = "raw_data_posted", .write = Write::Hook, .writeWith = &writeRawData},
        {.property = 10, .uid = 0x4E9EE4B45302CDACULL, .name = "metaData", .member = &LoggerModel::metaData, .key = "meta_data", .write = Write::Decoded, .def = {.text = "{}"}},
        {.property = 11, .uid = 0x4856D3E64185EF19ULL, .name = "time", .member = &LoggerModel::time, .key = "time"},
        {.property = 12, .uid = 0x471D53FDD270F68FULL, .name = "isSync", .member = &LoggerModel::isSync, .flags = FlagIndexed, .index = {53, 4781602998638971603ULL}},
    },
    &LoggerModel::id)

Json LoggerModel::toJson() const { return fieldTable().write(this); }

std::vector<LoggerModel> LoggerModel::pendingUpload(Box<LoggerModel> &box)
{
    return box.query(LoggerModel_::isSync.equals(0)).limit(kUploadBatch).build().find();
}

bool LoggerModel::uploadAccepted(int httpStatus, const QByteArray &body)
{
    if (httpStatus < 200 || httpStatus > 299) return false;
    const Json reply = Json::parse(body.toStdString(), nullptr, false);
    if (!reply.is_object()) return true;
    const auto status = reply.find("status");
    return status == reply.end() || !status->is_boolean() || status->get<bool>();
}

Condition<LoggerModel> LoggerModel::purgeCondition(qint64 nowMs)
{
    return (LoggerModel_::isSync.notEquals(0) & LoggerModel_::time.less(nowMs - kKeepUploadedMs))
        | (LoggerModel_::isSync.equals(0) & LoggerModel_::time.less(nowMs - kKeepUnsentMs));
}

qint64 LoggerModel::purgeOld(Box<LoggerModel> &box, qint64 nowMs)
{
    const qint64 unsent =
        box.query(LoggerModel_::isSync.equals(0) & LoggerModel_::time.less(nowMs - kKeepUnsentMs)).build().count();
    const qint64 removed = box.query(purgeCondition(nowMs)).build().remove();
    if (removed > 0)
        qInfo().noquote() << QStringLiteral("audit log: purged %1 old rows, %2 of them never uploaded").arg(removed).arg(unsent);
    return removed;
}

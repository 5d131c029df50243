#include "store/LoggerModel.h"

#include "platform/objectstore/Box.h"
#include "store/AuditRedaction.h"

#include <QDebug>
#include <array>

using namespace objectstore;

namespace {
constexpr std::array<const char *, 3> kActions{"Insert", "Update", "Delete"};
constexpr std::array<const char *, 48> kAreas{
    "Attendance", "Category", "CategoryAvailability", "Combo", "ComboCategoryGrouping", "ComboGroupObject",
    "ComboGroupProduct", "ComboProductGroupingObject", "Customer", "CustomerPromotion", "DataExclusion",
    "Discounts", "Drawer", "Files", "MemberShip", "ModifierCateGory", "Modifiers", "OrderModel", "OrderModifier",
    "OrderObject", "PaymentRecord", "PaymentSplit", "PaymentType", "PriceTag", "Printers", "ProModiCat", "Product",
    "ProductModifier", "ProductModifierDirectMapping", "ProductPriceTag", "ProductTag", "ProductsComboObject",
    "PromotionRules", "Promotions", "QiuckNoteRoot", "Roles", "SelfKioskImage", "Size", "SizeExcludedModifier",
    "Staff", "Subcategory", "Surcharge", "Table", "TableBooking", "TableGroup", "Tickets", "VoidReason", "WalletPoint",
};
static_assert(kAreas.size() == std::size_t(loggerArea::WalletPoint) + 1);
}  // namespace

QString name(loggerAction action) { return QString::fromLatin1(kActions[std::size_t(action)]); }
QString name(loggerArea area) { return QString::fromLatin1(kAreas[std::size_t(area)]); }
QString toString(loggerAction action) { return QStringLiteral("loggerAction.") + name(action); }
QString toString(loggerArea area) { return QStringLiteral("loggerArea.") + name(area); }

Json LoggerModel::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    j["res_id"] = resId;
    j["terminal_id"] = terminalId;
    j["staff_id"] = staffId;
    j["action"] = action;
    j["domain"] = domain;
    j["os"] = os;
    j["associated_area"] = associatedArea;
    j["raw_data_posted"] = AuditRedaction::redact(associatedArea, jsonDecode(rawData, "raw_data_posted"));
    j["meta_data"] = metaData ? jsonDecode(*metaData, "meta_data") : Json::object();
    j["time"] = time;
    return j;
}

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

const EntityBinding<LoggerModel> &LoggerModel::binding()
{
    static const EntityDef entity{
        {101, 385571269417365699ULL},
        "LoggerModel",
        {12, 0x471D53FDD270F68FULL},
        {
            {{1, 0x462AD968611EEEF3ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x418621E9A5A0E3EFULL}, "resId", PropertyType::Long, 0, {}, false},
            {{3, 0x4A9CAE9EF33BF1DAULL}, "terminalId", PropertyType::Long, 0, {}, true},
            {{4, 0x41BF51D49B221143ULL}, "staffId", PropertyType::Long, 0, {}, true},
            {{5, 0x494579A70AE2302AULL}, "action", PropertyType::String, 0, {}, false},
            {{6, 0x4A34E58D90B95741ULL}, "domain", PropertyType::String, 0, {}, false},
            {{7, 0x4CC5A51514EE11DCULL}, "os", PropertyType::String, 0, {}, false},
            {{8, 0x47A62B74F00FE6F6ULL}, "associatedArea", PropertyType::String, 0, {}, false},
            {{9, 0x4E0BA23A11EE0C1FULL}, "rawData", PropertyType::String, 0, {}, false},
            {{10, 0x4E9EE4B45302CDACULL}, "metaData", PropertyType::String, 0, {}, true},
            {{11, 0x4856D3E64185EF19ULL}, "time", PropertyType::Long, 0, {}, false},
            {{12, 0x471D53FDD270F68FULL}, "isSync", PropertyType::Long, FlagIndexed, {53, 4781602998638971603ULL}, false},
        }};
    using T = LoggerModel;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::resId, &T::terminalId, &T::staffId, &T::action, &T::domain, &T::os,
            &T::associatedArea, &T::rawData, &T::metaData, &T::time, &T::isSync,
        },
        &T::id};
    return binding;
}

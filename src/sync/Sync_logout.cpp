// Logout and the reset of the last-sync keys, and the guard both logout and
// a full sync with table drop pass before they wipe anything.
#include "shell/TerminalFlags.h"
#include "sync/Sync.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "platform/Get.h"
#include "shell/AlertBox.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "sync/SyncTexts.h"

#include <QLoggingCategory>
#include <optional>
#include <utility>
#include <vector>

Q_LOGGING_CATEGORY(lcWipe, "kovra.sync.wipe")

namespace {
QString unsentList(const TicketStore::UnsentCounts &c)
{
    const std::pair<qint64, const char *> kinds[] = {
        // clang-format off
        {c.tickets, "ticket"},           {c.orders, "order line"},    {c.orderModifiers, "order modifier"},
        {c.paymentRecords, "payment record"}, {c.customers, "customer"}, {c.attendance, "attendance record"},
        {c.drawers, "drawer opening"},   {c.printers, "printer"},     {c.tableBookings, "table booking"},
        // clang-format on
    };
    QStringList parts;
    for (const auto &[count, name] : kinds)
        if (count > 0) parts << QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(name), count == 1 ? QString() : QStringLiteral("s"));
    return parts.join(QStringLiteral(", ")) + QLatin1Char('.');
}

// Settings that are the machine's, not the account's: kept across a logout.
std::vector<std::pair<QString, nlohmann::ordered_json>> deploymentSettings()
{
    std::vector<std::pair<QString, nlohmann::ordered_json>> kept;
    for (const QString &key : Config::deploymentSettingKeys())
        if (std::optional<nlohmann::ordered_json> value = Pref::getPrefJson(key)) kept.emplace_back(key, std::move(*value));
    return kept;
}
}  // namespace

bool Sync::uploadsItsOwnSales() { return UiUtil::isClusterHead() || !UiUtil::isLocalSyncEnabled(); }

const QStringList &Sync::lastSyncKeys()
{
    static const QStringList keys{
        // clang-format off
        "TICKET_TIME", "ORDER_TIME", "ORDERMODIFIER_TIME", "CUSTOMER_TIME", "PAYMENTRECORD_TIME", "ATTENDACE_TIME",
        "PRINTER_TIME", "TABLE_BOOKING_SYNC_TIME", "CUSTOMER_PROMO_TIME", "CATEGORY_TIME", "SUBCATEGORY_TIME",
        "PRODUCT_TIME", "PRODUCTSIZE_TIME", "PRODUCTPRICETAG_TIME", "PRICETAG_TIME", "MODIFIER_TIME",
        "MODIFIERCATEGORY_TIME", "PRODUCTMODIFIER_TIME", "PRODUC_MODIFIER_DIRECT_MAPPING_TIME", "MODCATNEW_TIME",
        "EXLCUDED_SIZE_TIME", "DISCOUNT_TIME", "SURCHARGE_TIME", "PROMO_TIME", "PROMOS_RULES_TIME", "COMBO_CORE_TIME",
        "COMBO_GROUP_TIME", "COMBO_GROUP_PRODUCTS_TIME", "COMBO_PROD_TIME", "COMBO_CATEGORY_GROUPING_TIME",
        "PRODUCT_COMBO_MAPPING_TIME", "CATEGORY_AVAILABILITY_TIME", "DATA_EXCLUSION_TIME", "FILES_TIME",
        "MEMBERSHIP_SYNC_TIME", "PRODUCT_TAG_TIME", "QUIKNOTE_TIME", "VOIDREASON_TIME", "PAYMENTTYPE_TIME", "ROLE_TIME",
        "STAFF_TIME", "TABLE_TIME", "TABLEGROUP_TIME", "PREF_TIME",
        // clang-format on
    };
    return keys;
}

QCoro::Task<void> Sync::resetTime()
{
    for (const QString &key : lastSyncKeys()) co_await Pref::setPref(key, QStringLiteral("0"));
    co_await Pref::setPrefBool(QStringLiteral("laterSynced"), false);
}

QCoro::Task<bool> Sync::mayDropUnsent(bool mayAsk, QString what, QString consequence)
{
    if (!uploadsItsOwnSales()) co_return true;
    QPointer<Sync> self(this);
    (void)co_await upSync();
    if (!self) co_return false;
    DatabaseController *db = Get::find<DatabaseController>();
    if (!db) co_return true;  // no store: nothing to lose
    TicketStore::UnsentCounts unsent;
    try {
        unsent = db->tickets().countUnsent();
    } catch (const std::exception &e) {
        // A store that cannot be read cannot say what would be lost.
        qCWarning(lcWipe).noquote() << what << "refused: the unsent records could not be counted:" << e.what();
        co_return false;
    }
    if (unsent.total() == 0) co_return true;
    const QString list = unsentList(unsent);
    if (!mayAsk) {
        qCWarning(lcWipe).noquote() << what << "refused without a prompt; not uploaded yet:" << list;
        co_return false;
    }
    const QString question = SyncTexts::unsentPrefix + list + consequence;
    const std::optional<bool> answer = co_await AlertBox::confirmAlert(nullptr, question);
    const bool confirmed = answer.value_or(false);
    qCInfo(lcWipe).noquote() << what << (confirmed ? "confirmed" : "declined") << "with unsent records:" << list;
    co_return confirmed && !self.isNull();
}

QCoro::Task<bool> Sync::logout(bool mayAsk)
{
    QPointer<Sync> self(this);
    const bool mayClear = co_await mayDropUnsent(mayAsk, QStringLiteral("logout"), SyncTexts::unsentLogout);
    if (!mayClear || !self) co_return false;
    // The account's settings go; the machine's own configuration stays, so a
    // logged-out terminal still reaches its back-end.
    const auto kept = deploymentSettings();
    co_await Pref::clearAll();
    for (const auto &setting : kept) co_await Pref::setPrefJson(setting.first, setting.second);
    if (auto *db = Get::find<DatabaseController>()) {
        try {
            co_await db->deleteDb();
        } catch (const std::exception &e) {
            qCCritical(lcWipe).noquote() << "logout: the store could not be emptied:" << e.what();
        }
    }
    if (!self) co_return true;
    co_await resetTime();
    co_return true;
}

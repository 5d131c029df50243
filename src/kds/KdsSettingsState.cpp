#include "kds/KdsSettingsState.h"

#include "kds/KdsTexts.h"
#include "platform/Get.h"
#include "settings/MultiSelectPrompt.h"
#include "shell/Config.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/TerminalFlags.h"
#include "shell/dialogs.h"
#include "shell/PinGate.h"
#include "sync/NetworkUtil.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcKdsSettings, "kovra.kds.settings")

const QList<KdsSettingsState::FontRow> &KdsSettingsState::fontRows()
{
    static const QList<FontRow> rows{{"ticketType", 22.0}, {"customerName", 22.0}, {"shortId", 22.0}, {"tableName", 22.0},
        {"TimeDiff", 10.0}, {"product", 20.0}, {"kitchen_note", 10.0}, {"size", 10.0}, {"item_height", 10.0},
        {"modifier", 10.0}, {"combo", 20.0}, {"TIME_SIZE", 15.0}, {"done_button_height_", 55.0}};
    return rows;
}

const QList<KdsSettingsState::Switch> &KdsSettingsState::switches()
{
    static const QList<Switch> rows{{"Reduced Screen", "Reduced"}, {"Bumb Screen", "MINI_MODE"},
        {"Alternative count", "ALTERNATIVECOUNT"}, {"Hold Visibility", "Hold_Visibility"},
        {"Order Status Control", "ORDER_STATUS_CONTROL"}, {"User Color in Kds Modifier", "userColorInModifier"}};
    return rows;
}

QString KdsSettingsState::decimalText(double value)
{
    // Whole sizes keep one decimal, as the readers' defaults do ("22.0").
    if (value == double(qint64(value))) return QString::number(value, 'f', 1);
    return QString::number(value);
}

QString KdsSettingsState::fontFieldText(const FontRow &row)
{
    return Pref::getPref(row.element + QStringLiteral("size"), decimalText(row.pageDefault));
}

void KdsSettingsState::write(const QString &key, const QString &value) { spawn(Pref::setPref(key, value), key); }

void KdsSettingsState::setFontText(const FontRow &row, const QString &text) { write(row.element + QStringLiteral("size"), text); }

void KdsSettingsState::stepFont(const FontRow &row, int delta)
{
    bool ok = false;
    const double size = Pref::getPref(row.element + QStringLiteral("size"), decimalText(row.pageDefault)).trimmed().toDouble(&ok);
    if (!ok) return;
    write(row.element + QStringLiteral("size"), decimalText(size + delta));
    notifyChanged();
}

QString KdsSettingsState::text(const QString &key, const QString &def) { return Pref::getPref(key, def); }

void KdsSettingsState::setText(const QString &key, const QString &value) { write(key, value); }

bool KdsSettingsState::isOn(const QString &key) { return Pref::getPrefBool(key, false); }

void KdsSettingsState::setOn(const QString &key, bool on)
{
    spawn(Pref::setPrefBool(key, on), key);
    notifyChanged();
}

bool KdsSettingsState::showsRemoveRow() { return !Pref::getPref(QStringLiteral("ORDER_RELAY"), QString()).isEmpty(); }

namespace {
// The reply's categories; none when the reply is not the list the page reads.
std::optional<QList<MultiSelectPrompt::Choice>> categoriesOf(const Json &reply)
{
    if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_array()) return std::nullopt;
    QList<MultiSelectPrompt::Choice> rows;
    for (const Json &item : reply["data"]) {
        if (!item.is_object() || !item.contains("cat_id") || !item["cat_id"].is_number_integer()) return std::nullopt;
        QString name;
        if (item.contains("cat_name") && item["cat_name"].is_string()) name = QString::fromStdString(item["cat_name"].get<std::string>());
        rows << MultiSelectPrompt::Choice{item["cat_id"].get<qint64>(), name};
    }
    return rows;
}
}  // namespace

QCoro::Task<void> KdsSettingsState::selectCategories()
{
    const Alive alive = this->alive();
    const QString code = Pref::getPref(QLatin1String(kVerificationCodeKey), QString()).trimmed();
    if (code.isEmpty()) {
        qCWarning(lcKdsSettings, "setting %s is empty: the categories are not asked for", kVerificationCodeKey);
        co_await utils::alertAlert(KdsTexts::failed);
        co_return;
    }
    const std::shared_ptr<DialogLink> spinner = utils::showLoadingDialog();
    const QString url = NetworkUtil::apiUrl(Config::endPoint() + QStringLiteral("kds/category"),
        {{QStringLiteral("verification_code"), code}, {QStringLiteral("kiosk_owner"), QString::number(UiUtil::getUser())}});
    const ApiResult<Json> reply = co_await NetworkUtil::get(url);
    spinner->close();
    if (!alive) co_return;
    std::optional<QList<MultiSelectPrompt::Choice>> rows;
    if (reply.ok()) rows = categoriesOf(reply.value());
    if (!rows) {
        if (reply.ok()) qCWarning(lcKdsSettings, "kds/category: the reply holds no list of categories with \"cat_id\"");
        else qCWarning(lcKdsSettings).noquote() << "kds/category failed:" << reply.error().message;
        co_await utils::alertAlert(KdsTexts::failed);
        co_return;
    }
    QList<qint64> selected;
    for (const QString &part : Pref::getPref(QStringLiteral("exclusion_categories"), QString()).split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        selected << (ok ? id : 0);
    }
    auto *prompt = Get::find<MultiSelectPrompt>();
    if (!prompt) {
        qCWarning(lcKdsSettings, "the multi-select dialog is not on this terminal");
        co_return;
    }
    const std::optional<QList<qint64>> chosen = co_await prompt->select(KdsTexts::selectCategories, *rows, selected);
    if (!alive || !chosen) co_return;
    QStringList parts;
    for (qint64 id : *chosen) parts << QString::number(id);
    write(QStringLiteral("exclusion_categories"), parts.join(QLatin1Char(',')));
    notifyChanged();
}

QCoro::Task<bool> KdsSettingsState::mayOpenHub()
{
    const std::optional<QString> permission = QStringLiteral("Settings");
    const bool granted = co_await PinGate::validate(permission);
    co_return granted;
}

#include "printer_setup/PrinterListingController.h"

#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "data/MenuStore.h"
#include "platform/Get.h"
#include "printer_setup/PrinterSetupAsks.h"
#include "printer_setup/PrinterSetupTexts.h"
#include "shell/AlertBox.h"
#include "shell/Constants.h"
#include "shell/DialogHost.h"
#include "state/GlobalStateController.h"
#include "sync/NetworkUtil.h"

using json = nlohmann::ordered_json;

const QStringList &PrinterListingController::filters()
{
    static const QStringList all = QStringList{QStringLiteral("ALL")} + PrinterChoices::types;
    return all;
}

PrinterListingController::PrinterListingController(QObject *parent) : ScreenController(parent) {}

QCoro::Task<void> PrinterListingController::open()
{
    spawn(loadTerminals(), QStringLiteral("loadTerminals"));
    co_await load();
}

QCoro::Task<void> PrinterListingController::load()
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    const auto alive = this->alive();
    const QString filter = m_filter;
    std::vector<PrinterObject> found;
    if (filter == QLatin1String("ALL"))
        found = co_await db->people().loadAllPrinter();
    else
        found = co_await db->menu().loadPrinterByType(filter);
    if (!alive || filter != m_filter) co_return;
    m_printers = std::move(found);
    notifyChanged();
}

QCoro::Task<void> PrinterListingController::loadTerminals()
{
    auto *state = Get::find<GlobalStateController>();
    if (!state) co_return;
    const auto alive = this->alive();
    std::vector<TerminalObject> list = co_await state->loadTerminals();
    if (!alive) co_return;
    m_terminals = std::move(list);
    notifyChanged();
}

void PrinterListingController::setFilter(const QString &filter)
{
    if (!filters().contains(filter)) return;
    m_filter = filter;
    notifyChanged();
    spawn(load(), QStringLiteral("load"));
}

std::optional<QString> PrinterListingController::newPrinterType() const
{
    if (m_filter == QLatin1String("ALL")) return std::nullopt;
    return m_filter;
}

QCoro::Task<bool> PrinterListingController::deletePrinter(qint64 printerId)
{
    const auto alive = this->alive();
    const std::optional<bool> confirmed = co_await AlertBox::confirmAlert(this, DisplayText(PrinterSetupTexts::deleteQuestion));
    if (confirmed != true) co_return false;
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return false;
    co_await db->people().deletePrinter(printerId);
    if (alive) co_await load();
    co_return true;
}

json PrinterListingController::copyBody(qint64 printerId, const QList<qint64> &terminals)
{
    json ids = json::array();
    for (qint64 id : terminals) ids.push_back(id);
    json body = json::object();
    body["printer_id"] = printerId;
    body["terminal_id"] = ids;
    return body;
}

QCoro::Task<bool> PrinterListingController::copyPrinter(qint64 printerId)
{
    CopyTerminalsAsk ask;
    ask.terminals = m_terminals;
    const std::optional<QList<qint64>> ticked = co_await DialogHost::current().ask(ask);
    if (!ticked) co_return false;
    const auto alive = this->alive();
    if (alive) notifyChanged();
    const QString url = Constants::PRINTER_COPY();
    const json body = copyBody(printerId, *ticked);
    const ApiResult<json> answer = co_await NetworkUtil::post(url, body);
    if (!alive || !answer.ok()) co_return false;
    const json &value = answer.value();
    const bool copied = value.is_object() && value.contains("status") && value.at("status").is_boolean() && value.at("status").get<bool>();
    if (copied) notifyChanged();
    co_return copied;
}

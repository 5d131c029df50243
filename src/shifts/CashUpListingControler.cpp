#include "shifts/CashUpListingControler.h"

#include "platform/CrashReporter.h"
#include "platform/DateValue.h"
#include "platform/Get.h"
#include "shell/DatePattern.h"
#include "shifts/CashUpSlip.h"
#include "shifts/CashUpTexts.h"
#include "sync/BackOfficeCalls.h"
#include "sync/SyncController.h"

namespace {
const Json *at(const Json &map, const char *key)
{
    if (!map.is_object()) return nullptr;
    const auto found = map.find(key);
    return found == map.end() || found->is_null() ? nullptr : &*found;
}

QString textOf(const Json *value) { return value ? jsonAnyText(*value) : QString(); }

// The save time as the text holds it: a time with a zone keeps that zone's
// clock rather than moving to the terminal's.
QString shownDate(const Json *value)
{
    if (!value || !value->is_string()) return {};
    const std::optional<DateValue> parsed = DateValue::parseIso(QString::fromStdString(value->get<std::string>()));
    if (!parsed) return {};
    QDateTime when = parsed->toQDateTime();
    if (parsed->isUtc()) when = QDateTime(when.date(), when.time(), Qt::LocalTime);
    return DatePattern::format(when, CashUpTexts::historyDatePattern);
}

QString recordType(const Json &entry)
{
    const Json *data = at(entry, "data");
    return data ? textOf(at(*data, "Type")) : QString();
}
}  // namespace

CashUpListingControler::CashUpListingControler(SyncController *sync, QObject *parent)
    : ScreenController(parent), m_sync(sync ? sync : Get::find<SyncController>())
{
}

QCoro::Task<void> CashUpListingControler::onInit()
{
    if (!m_sync) m_sync = Get::find<SyncController>();
    if (!m_sync) co_return;
    const Alive alive = this->alive();
    const ApiResult<Json> answer = co_await m_sync->backOffice().getLastCashups();
    if (!alive) co_return;
    const Json *list = answer.ok() ? at(answer.value(), "data") : nullptr;
    if (!list || !list->is_array()) {
        const QString why = answer.ok() ? QStringLiteral("the answer has no \"data\" list") : answer.error().message;
        CrashReporter::captureMessage(QStringLiteral("cash-up history not read: ") + why, place(QStringLiteral("onInit")));
        co_return;
    }
    m_cashups.assign(list->begin(), list->end());
    notifyChanged();
}

CashUpListingControler::Row CashUpListingControler::rowOf(const Json &entry)
{
    Row row;
    if (const Json *data = at(entry, "data")) {
        const Json *kind = at(*data, "type");
        row.kind = textOf(kind ? kind : at(*data, "Type")).replace(u'_', u' ');
    }
    row.terminalName = textOf(at(entry, "terminal_name"));
    row.staffName = textOf(at(entry, "staff_name"));
    row.date = shownDate(at(entry, "date"));
    row.viewable = at(entry, "data") && at(entry, "data")->is_object() && recordType(entry) != CashUpTexts::startShift;
    return row;
}

std::optional<Json> CashUpListingControler::view(int index) const
{
    if (index < 0 || std::size_t(index) >= m_cashups.size() || !rowOf(m_cashups[std::size_t(index)]).viewable)
        return std::nullopt;
    std::optional<Json> data(std::in_place, m_cashups[std::size_t(index)].at("data"));
    return data;
}

void CashUpListingControler::printCashUp(int index) const
{
    if (index < 0 || std::size_t(index) >= m_cashups.size()) return;
    CashUpSlip::printCashUp(m_cashups[std::size_t(index)], CashUpSlip::Values::TwoDecimals);
}

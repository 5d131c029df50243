#include "shifts/CashUpSlip.h"

#include "platform/CrashReporter.h"
#include "platform/DateValue.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "print/SlipBuilder.h"
#include "sales/Totals.h"
#include "shell/DatePattern.h"
#include "shell/PrintCodePage.h"
#include "shell/PrintService.h"
#include "shifts/CashUpTexts.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcCashUpSlip, "kovra.shifts.cashup")

namespace {

using escpos::Align;
using escpos::TextStyle;

const QString kPlace = QStringLiteral("CashUpSlip");

const Json *at(const Json *map, const char *key)
{
    if (!map || !map->is_object()) return nullptr;
    const auto found = map->find(key);
    return found == map->end() ? nullptr : &*found;
}

class Layout {
public:
    Layout(const Json &printMap, const Json &data, CashUpSlip::Values values)
        : m_map(printMap), m_data(data), m_values(values) {}

    QByteArray floatSlip()
    {
        begin();
        cashBlock();
        labelRow(CashUpTexts::totalFloatCash, figure(at(&m_map, "total_cost")));
        return finish();
    }

    QByteArray cashUpSlip()
    {
        begin();
        timeRow(CashUpTexts::startTime, at(&m_data, "start_time"));
        timeRow(CashUpTexts::endTime, at(&m_data, "end_time"));
        labelRow(CashUpTexts::totalTickets, figure(at(&m_data, "Total Tickets")));
        labelRow(CashUpTexts::netTickets, figure(at(&m_data, "Net Tickets")));
        labelRow(CashUpTexts::totalRefund, CashUpSlip::plainText(at(&m_data, "Total Refund")));
        cashBlock();
        m_slip.commands().emptyLines(1);
        labelRow(CashUpTexts::countedSum, figure(at(&m_data, "TotalCash")));
        labelRow(CashUpTexts::floatLabel, figure(at(&m_data, "FloatMoney")));
        labelRow(CashUpTexts::actualSum, figure(at(&m_data, "ActualCash")));
        labelRow(CashUpTexts::expectedCash, figure(at(&m_data, "ExpctedCash")));
        labelRow(CashUpTexts::cashVariance, figure(at(&m_data, "Variance")));
        labelRow(CashUpTexts::varianceReason, CashUpSlip::plainText(at(&m_data, "variance_reason")));
        heading(CashUpTexts::otherPaymentTypes);
        m_slip.row({{3, CashUpTexts::type, {}}, {3, CashUpTexts::actual, {}}, {3, CashUpTexts::entered, {}},
            {3, CashUpTexts::diffrence, {}}});
        const Json *others = at(&m_data, "OtherPaymentTypes");
        for (const Json &name : *at(&m_data, "paymentTypes")) {
            const Json *type = at(others, name.get_ref<const std::string &>().c_str());
            m_slip.row({{3, CashUpSlip::plainText(&name), {}}, {3, figure(at(type, "actual")), {}},
                {3, figure(at(type, "enterted")), {}}, {3, figure(at(type, "diffrence")), {}}});
        }
        return finish();
    }

private:
    QString figure(const Json *value) const
    {
        return m_values == CashUpSlip::Values::Plain ? CashUpSlip::plainText(value) : CashUpSlip::rountIfDouble(value);
    }

    void begin()
    {
        m_slip.commands().rule(0, u'*', UiUtil::containsChineese());
        labelRow(CashUpTexts::terminalName, CashUpSlip::plainText(at(&m_map, "terminal_name")));
    }

    void heading(const QString &text)
    {
        TextStyle bold;
        bold.bold = true;
        bold.align = Align::Center;
        m_slip.text(text, bold);
    }

    void labelRow(const QString &label, const QString &value) { m_slip.row({{6, label, {}}, {6, value, {}}}); }

    // A time that is not a whole number of microseconds leaves its row out.
    void timeRow(const QString &label, const Json *value)
    {
        if (!value || !value->is_number_integer()) {
            qCInfo(lcCashUpSlip).noquote() << "cash-up slip: no" << label << "row, the record has no time for it";
            return;
        }
        const QDateTime when = DateValue::fromEpochUs(value->get<qint64>()).toQDateTime();
        labelRow(label, DatePattern::format(when, CashUpTexts::timesPattern));
    }

    // One piece: a count that is not a map ends the block where it stands.
    void cashBlock()
    {
        heading(CashUpTexts::cash);
        const Json *cashmap = at(&m_data, "cashmap");
        if (!cashmap || !cashmap->is_object()) return;
        for (auto entry = cashmap->begin(); entry != cashmap->end(); ++entry) {
            if (!entry->is_object()) return;
            m_slip.row({{3, QString::fromStdString(entry.key()), {}},
                {3, QStringLiteral(" x ") + CashUpSlip::plainText(at(&*entry, "value")), {}},
                {6, CashUpSlip::plainText(at(&*entry, "count")), {}}});
        }
    }

    // The slip's own ending; the bills' configurable cut does not apply.
    QByteArray finish()
    {
        m_slip.rule();
        m_slip.commands().feed(2);
        m_slip.commands().cut();
        m_slip.commands().reset();
        m_slip.commands().fontA();
        return m_slip.take();
    }

    const Json &m_map;
    const Json &m_data;
    CashUpSlip::Values m_values;
    SlipBuilder m_slip;
};

// Why a cash-up slip cannot be laid out; empty when it can.
QString paymentTypesProblem(const Json &data)
{
    const Json *names = at(&data, "paymentTypes");
    if (!names || !names->is_array()) return QStringLiteral("\"paymentTypes\" is not a list");
    const Json *others = at(&data, "OtherPaymentTypes");
    for (const Json &name : *names) {
        if (!name.is_string()) return QStringLiteral("a payment type name is not a text");
        const Json *type = at(others, name.get_ref<const std::string &>().c_str());
        if (!type || !type->is_object())
            return QStringLiteral("\"OtherPaymentTypes\" has no map for ") + QString::fromStdString(name.get<std::string>());
    }
    return {};
}

}  // namespace

QString CashUpSlip::plainText(const Json *value) { return value ? jsonAnyText(*value) : QStringLiteral("null"); }

QString CashUpSlip::rountIfDouble(const Json *value)
{
    if (value && value->is_number()) return utils::fixed2(value->get<double>());
    return plainText(value);
}

std::optional<QByteArray> CashUpSlip::build(const Json &printMap, Values values)
{
    const Json *data = at(&printMap, "data");
    if (!data || !data->is_object()) {
        CrashReporter::captureMessage(QStringLiteral("cash-up slip not printed: \"data\" is not a map"), kPlace);
        return std::nullopt;
    }
    const Json *type = at(&printMap, "cash_up_type");
    if (type && type->is_string() && type->get_ref<const std::string &>() == "START_SHIFT")
        return Layout(printMap, *data, values).floatSlip();

    qCDebug(lcCashUpSlip).noquote() << "CashUpPrint" << QString::fromStdString(printMap.dump());
    if (const QString problem = paymentTypesProblem(*data); !problem.isEmpty()) {
        CrashReporter::captureMessage(QStringLiteral("cash-up slip not printed: ") + problem, kPlace);
        return std::nullopt;
    }
    return Layout(printMap, *data, values).cashUpSlip();
}

void CashUpSlip::printCashUp(const Json &printMap, Values values)
{
    std::optional<QByteArray> bytes = build(printMap, values);
    PrintService *print = Get::find<PrintService>();
    if (!bytes || !print) return;
    spawn(print->reportPrint(std::move(*bytes), true), QStringLiteral("CashUpSlip.printCashUp"));
}

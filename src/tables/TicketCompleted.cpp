#include "tables/TicketCompleted.h"

#include "tables/TablePlanTexts.h"

namespace {
QString textOf(const nlohmann::ordered_json &message, const char *key)
{
    if (!message.is_object()) return QString();
    const auto it = message.find(key);
    if (it == message.end()) return QString();
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    if (it->is_number()) return QString::fromStdString(it->dump());
    return QString();
}
}  // namespace

TicketCompleted TicketCompleted::fromMessage(const nlohmann::ordered_json &message)
{
    const QString shortId = textOf(message, "short_id");
    const QString table = textOf(message, "table_name");
    TicketCompleted out;
    out.title = TablePlanTexts::foodPrepared + shortId;
    out.label = table.isEmpty() ? TablePlanTexts::orderIdLabel : TablePlanTexts::tableLabel;
    out.circle = table.isEmpty() ? shortId : table;
    out.type = textOf(message, "type").toUpper();
    return out;
}

#include "sales/ProcessedOrderModel.h"

#include <QHash>
#include <vector>

namespace ProcessedOrderModel {
namespace {
QString comboOf(const OrderModel &line, ComboKey key)
{
    // A NUL cannot stand in either text, so the two parts cannot run together.
    if (key == ComboKey::IdAndBatch) return line.comboId.value_or(QString()) + QChar(0) + *line.comboBatch;
    return *line.comboBatch;
}

double lineValue(const OrderModel &line)
{
    const double amount = line.tempRate * line.count;
    return amount - line.rateOfDiscount.value_or(0) * amount / 100;
}

void setCombined(const std::vector<OrderModel *> &lines, ComboKey key)
{
    QHash<QString, double> sums;
    for (const OrderModel *line : lines)
        if (line->comboBatch) sums[comboOf(*line, key)] += lineValue(*line);
    for (OrderModel *line : lines)
        if (line->comboBatch) line->comboCombinedPrice = sums.value(comboOf(*line, key));
}
}  // namespace

void setComboCombinedPrice(QList<OrderModel> &orders, ComboKey key)
{
    std::vector<OrderModel *> lines;
    lines.reserve(std::size_t(orders.size()));
    for (OrderModel &line : orders) lines.push_back(&line);
    setCombined(lines, key);
}

void setComboCombinedPrice(const QList<std::shared_ptr<OrderModel>> &orders, ComboKey key)
{
    std::vector<OrderModel *> lines;
    lines.reserve(std::size_t(orders.size()));
    for (const auto &line : orders) lines.push_back(line.get());
    setCombined(lines, key);
}
}  // namespace ProcessedOrderModel

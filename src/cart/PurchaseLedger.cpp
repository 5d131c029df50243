#include "cart/PurchaseLedger.h"

#include "sales/OrderModel.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace {
PurchaseLedger::Entries readRecord(const std::optional<QString> &text)
{
    PurchaseLedger::Entries read;
    if (!text) return read;
    Json json;
    try {
        json = Json::parse(text->toStdString());
    } catch (const Json::exception &) {
        return read;
    }
    if (!json.is_object()) return read;
    for (const auto &[key, value] : json.items()) {
        if (!value.is_number()) break;
        const double units = value.get<double>();
        if (!std::isfinite(units) || units < 0) break;
        read.append({QString::fromStdString(key), qint64(std::trunc(units))});
    }
    return read;
}

qint64 find(const PurchaseLedger::Entries &entries, const QString &key, qint64 absent = 0)
{
    for (const auto &[k, v] : entries)
        if (k == key) return v;
    return absent;
}
}  // namespace

void PurchaseLedger::takeIn(const std::optional<QString> &cussstomerMapp)
{
    const Entries stored = readRecord(cussstomerMapp);
    // This screen's changes: what the map holds beyond the stored part.
    QStringList keys;
    QHash<QString, qint64> change;
    for (const auto &[k, v] : m_entries) {
        keys.append(k);
        change[k] += v;
    }
    for (const auto &[k, v] : m_stored) {
        if (!change.contains(k)) keys.append(k);
        change[k] -= v;
    }
    for (const auto &[k, v] : stored)
        if (!change.contains(k)) {
            keys.append(k);
            change[k] = 0;
        }
    QSet<QString> held;
    for (const auto &entry : m_entries) held.insert(entry.first);
    Entries next;
    for (const QString &k : keys) {
        const qint64 storedUnits = find(stored, k, -1);
        const qint64 units = std::max<qint64>(storedUnits, 0) + change.value(k);
        // A key at 0 stays only where the map or the record holds it so.
        if (units > 0 || (units == 0 && (held.contains(k) || (storedUnits == 0 && change.value(k) == 0))))
            next.append({k, units});
    }
    m_entries = std::move(next);
    m_stored = stored;
}

void PurchaseLedger::add(const QString &productId, qint64 n)
{
    for (auto &[k, v] : m_entries)
        if (k == productId) {
            v += n;
            return;
        }
    m_entries.append({productId, n});
}

void PurchaseLedger::count(qint64 productId, const std::shared_ptr<const OrderModel> &line)
{
    add(QString::number(productId), 1);
    if (line) ++m_countedByLine[line];
}

std::optional<QStringList> PurchaseLedger::claim(const CustomerPromoReward &reward)
{
    QStringList used;
    for (const auto &[k, v] : m_entries) {
        if (!reward.eligibleProducts.contains(k)) continue;
        for (qint64 i = 0; i < v && used.size() < reward.eligibleCount; ++i) used.append(k);
    }
    if (used.size() < reward.eligibleCount) return std::nullopt;
    for (const QString &k : used) lower(k, 1);
    return used;
}

bool PurchaseLedger::covers(const CustomerPromoReward &reward) const
{
    qint64 units = 0;
    for (const auto &[k, v] : m_entries)
        if (reward.eligibleProducts.contains(k)) units += v;
    return units >= reward.eligibleCount;
}

qint64 PurchaseLedger::takeBack(const QString &productId, const std::shared_ptr<const OrderModel> &line, qint64 n,
    bool keepAtZero)
{
    const auto it = m_countedByLine.find(line);
    const qint64 taken = it == m_countedByLine.end() ? 0 : std::clamp<qint64>(n, 0, it->second);
    if (taken == 0) return 0;
    it->second -= taken;
    lower(productId, taken, keepAtZero);
    return taken;
}

void PurchaseLedger::giveBack(const QStringList &entries)
{
    for (const QString &k : entries) add(k, 1);
}

void PurchaseLedger::lower(const QString &productId, qint64 n, bool keepAtZero)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].first != productId) continue;
        m_entries[i].second = std::max<qint64>(m_entries[i].second - n, 0);
        if (m_entries[i].second == 0 && !keepAtZero) m_entries.removeAt(i);
        return;
    }
}

qint64 PurchaseLedger::countedBy(const std::shared_ptr<const OrderModel> &line) const
{
    const auto it = m_countedByLine.find(line);
    return it == m_countedByLine.end() ? 0 : it->second;
}

void PurchaseLedger::forgetLine(const std::shared_ptr<const OrderModel> &line)
{
    m_countedByLine.erase(line);
    std::erase_if(m_countedByLine, [](const auto &entry) { return entry.first.expired(); });
}

qint64 PurchaseLedger::value(const QString &productId) const { return find(m_entries, productId); }

bool PurchaseLedger::contains(const QString &productId) const { return find(m_entries, productId, -1) >= 0; }

PurchaseCounts PurchaseLedger::counts() const
{
    PurchaseCounts out;
    out.reserve(m_entries.size());
    for (const auto &[k, v] : m_entries) out.append({k, double(v)});
    return out;
}

Json PurchaseLedger::toJson() const
{
    Json j = Json::object();
    for (const auto &[k, v] : m_entries) j[k.toStdString()] = v;
    return j;
}

QString PurchaseLedger::toText() const { return QString::fromStdString(toJson().dump()); }

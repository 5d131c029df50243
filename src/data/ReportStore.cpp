// The sales summary, the terminal report's window queries and the store
// back-up. Everything is computed on demand; nothing is kept between calls.
#include "catalogue/CategoryObject.h"
#include "catalogue/ProductObject.h"
#include "data/AdvancedReportMap.h"
#include "data/ReportStore.h"
#include "data/DatabaseController.h"
#include "data/StoreBoxes.h"
#include "data/GatewayHelpers.h"
#include "sales/DrawerObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "store/StaffObject.h"

#include "platform/Money.h"
#include "platform/objectstore/FieldSubset.h"
#include "platform/objectstore/RowsFound.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <deque>
#include <limits>
#include <type_traits>

namespace {
using gateway::ms;

// "0:00 AM -1:00 AM" .. "11:00 AM -12:00 PM", "12:00 PM -1:00 PM" ..
// "11:00 PM -12:00 AM": hours 0 to 11 are AM, 12 to 23 PM, and the end of
// the last slot is midnight again.
QString hourLabel(int hour)
{
    const auto part = [](int h) {
        const QString mark = (h < 12 || h == 24) ? QStringLiteral(":00 AM") : QStringLiteral(":00 PM");
        return QString::number(h <= 12 ? h : h - 12) + mark;
    };
    return part(hour) + QStringLiteral(" -") + part(hour + 1);
}

// The local hour of an epoch time. Every zone offset is a multiple of 15
// minutes, so one conversion serves a whole quarter hour of lines.
class LocalHours {
public:
    int hourOf(qint64 epochMs)
    {
        constexpr qint64 quarter = 15 * 60 * 1000;
        const qint64 bucket = epochMs >= 0 ? epochMs / quarter : (epochMs - quarter + 1) / quarter;
        // Lines come in the order they were rung up: most follow one of the same quarter.
        if (bucket == m_lastBucket) return m_lastHour;
        auto it = m_hours.constFind(bucket);
        if (it == m_hours.cend()) it = m_hours.insert(bucket, QDateTime::fromMSecsSinceEpoch(epochMs).time().hour());
        m_lastBucket = bucket;
        m_lastHour = *it;
        return m_lastHour;
    }

private:
    QHash<qint64, int> m_hours;
    qint64 m_lastBucket = std::numeric_limits<qint64>::min();
    int m_lastHour = 0;
};

// A number per key, -1 until one is set. Hours and catalogue ids are small
// numbers: a plain table of them saves a hash look-up on every line, which
// cost more than the sums.
template <class Key>
class Slots {
public:
    qsizetype &operator[](const Key &key)
    {
        if constexpr (std::is_integral_v<Key>) {
            if (key >= 0 && key < kDense) {
                if (m_dense.size() <= std::size_t(key)) m_dense.resize(std::size_t(key) + 1, -1);
                return m_dense[std::size_t(key)];
            }
        }
        auto it = m_index.find(key);
        if (it == m_index.end()) it = m_index.insert(key, -1);
        return *it;
    }

private:
    static constexpr qint64 kDense = 4096;
    QHash<Key, qsizetype> m_index;
    std::vector<qsizetype> m_dense;
};

// What a pass names by id (products, categories, staff), each read the first
// time it is named.
template <class V>
class ReadOnce {
public:
    // The value for id, read by load (a std::optional<V>) the first time; null when there is none.
    template <class Load>
    V *get(qint64 id, Load &&load)
    {
        qsizetype &slot = m_slots[id];
        if (slot == kUnread) {
            std::optional<V> found = load(id);
            // load may fill other tables, never this one: the slot stays put.
            slot = found ? qsizetype(m_values.size()) : kNone;
            if (found) m_values.push_back(std::move(*found));
        }
        return slot >= 0 ? &m_values[std::size_t(slot)] : nullptr;
    }

private:
    static constexpr qsizetype kUnread = -1, kNone = -2;
    Slots<qint64> m_slots;
    std::deque<V> m_values;  // never moves what it handed out
};

// "dd/MM hh:mm AP" as QLocale::c() writes it (12-hour clock, 12 for 0),
// written out: the locale's formatter cost more than the rest of a void.
QString dayAndTime(const QDateTime &at)
{
    if (!at.isValid()) return QLocale::c().toString(at, QStringLiteral("dd/MM hh:mm AP"));
    const QDate d = at.date();
    const QTime t = at.time();
    const int h12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    char text[] = "00/00 00:00 AM";
    const auto two = [&](int pos, int v) {
        text[pos] = char('0' + v / 10);
        text[pos + 1] = char('0' + v % 10);
    };
    two(0, d.day());
    two(3, d.month());
    two(6, h12);
    two(9, t.minute());
    if (t.hour() >= 12) text[12] = 'P';
    return QString::fromLatin1(text, sizeof text - 1);
}

// Rows grouped by a key in order of first appearance, money in whole cents.
template <class Key>
class Groups {
public:
    void add(const Key &key, const QString &name, qint64 cents, double count,
        const std::optional<QString> &note = std::nullopt)
    {
        addAt(indexOf(key, name, note), cents, count);
    }
    // The row of key, made (last, with its name) when it is new.
    std::size_t indexOf(const Key &key, const QString &name, const std::optional<QString> &note = std::nullopt)
    {
        qsizetype &slot = m_index[key];
        if (slot < 0) {
            slot = qsizetype(m_rows.size());
            m_rows.push_back({name, note, 0, 0});
        }
        return std::size_t(slot);
    }
    void addAt(std::size_t row, qint64 cents, double count)
    {
        Row &r = m_rows[row];
        r.cents += cents;
        r.count += count;
    }
    qint64 totalCents() const
    {
        qint64 t = 0;
        for (const Row &r : m_rows) t += r.cents;
        return t;
    }
    std::vector<AdvancedReportMap> rows(qint64 shareOfCents = 0) const
    {
        std::vector<AdvancedReportMap> out;
        out.reserve(m_rows.size());
        for (const Row &r : m_rows) {
            AdvancedReportMap m;
            m.name = r.name;
            m.note = r.note;
            m.amount = Money::fromCents(r.cents);
            m.count = r.count;
            // No sales in any category: a share of nothing is 0, not NaN.
            if (shareOfCents != 0) m.percentage = double(r.cents) / double(shareOfCents) * 100.0;
            out.push_back(std::move(m));
        }
        return out;
    }

private:
    struct Row {
        QString name;
        std::optional<QString> note;
        qint64 cents;
        double count;
    };
    Slots<Key> m_index;
    std::vector<Row> m_rows;
};

template <class Key>
void sortDescending(std::vector<AdvancedReportMap> &rows, Key key)
{
    std::stable_sort(rows.begin(), rows.end(),
        [&](const AdvancedReportMap &a, const AdvancedReportMap &b) { return key(a) > key(b); });
}

// What the summary needs of a line, read from each stored line in turn.
struct SoldLine {
    qint64 productId = 0;
    qint64 voidItem = 0;
    qint64 createBy = 0;
    qint64 updateAt = 0;
    double tempRate = 0;
    double productCount = 0;
    double rateOfDiscount = 0;
    std::optional<QString> voidReason;
    std::optional<QString> discountReason;
};

// The unit price after the line discount, times the quantity (modifiers and
// note price are not part of the summary).
double soldValue(const SoldLine &l)
{
    return (l.tempRate - l.tempRate / 100 * l.rateOfDiscount) * l.productCount;
}
}  // namespace

QMap<QString, std::vector<AdvancedReportMap>> ReportStore::salesSummary(const QDateTime &start,
    const QDateTime &end)
{
    // One pass over the period's lines, summing as it goes; what a line names
    // (its product, the product's category, a void's staff member) is read
    // once, the first time a line names it.
    struct Category {
        qint64 id = 0;
        QString name;
    };
    struct Product {
        qint64 id = 0;
        QString name;
        const Category *category = nullptr;  // a stored category
        // Its rows in the groups, found at its first sold line.
        std::optional<std::size_t> productRow, categoryRow;
    };
    ReadOnce<Product> productById;
    ReadOnce<Category> categoryById;
    ReadOnce<QString> staffName;
    const auto productOf = [&](qint64 id) {
        return productById.get(id, [&](qint64) {
            std::optional<Product> found;
            if (const auto p = products->get(id)) {
                found = Product{p->id, p->name, nullptr, std::nullopt, std::nullopt};
                if (p->categoryId)
                    found->category = categoryById.get(*p->categoryId, [&](qint64 cat) {
                        const auto c = categoryBox->get(cat);
                        return c ? std::optional<Category>(Category{c->catId, c->catName}) : std::nullopt;
                    });
            }
            return found;
        });
    };
    const auto staffOf = [&](qint64 id) {
        const QString *name = staffName.get(id, [&](qint64) {
            const auto s = staff->get(id);
            return std::optional<QString>(s ? s->name : QString());
        });
        return *name;
    };

    // Keyed by number: a text key made for every line cost more than the sums.
    Groups<qint64> categories, productsSold, hours;
    Groups<std::pair<qint64, QString>> discounts;  // product and the whole reason
    QString hourLabels[24];
    std::vector<AdvancedReportMap> voids;
    LocalHours localHours;
    const auto add = [&](const SoldLine &l) {
        Product *product = productOf(l.productId);
        if (l.voidItem == 1) {
            AdvancedReportMap v;
            v.name = product ? product->name : QString();
            v.note = l.voidReason ? *l.voidReason : QStringLiteral("-");
            v.amount = Money::fromCents(Money::toCents(l.tempRate * l.productCount));
            v.count = l.productCount;
            v.detail = staffOf(l.createBy) + QStringLiteral(" - ") + dayAndTime(QDateTime::fromMSecsSinceEpoch(l.updateAt));
            voids.push_back(std::move(v));
            return;
        }
        if (l.voidItem != 0) return;

        const qint64 cents = Money::toCents(soldValue(l));
        if (product) {
            if (product->category) {
                if (!product->categoryRow)
                    product->categoryRow = categories.indexOf(product->category->id, product->category->name);
                categories.addAt(*product->categoryRow, cents, l.productCount);
            }
            if (!product->productRow) product->productRow = productsSold.indexOf(product->id, product->name);
            productsSold.addAt(*product->productRow, cents, l.productCount);
        }
        const int hour = localHours.hourOf(l.updateAt);
        if (hourLabels[hour].isEmpty()) hourLabels[hour] = hourLabel(hour);
        hours.add(hour, hourLabels[hour], cents, l.productCount);

        if (product && l.rateOfDiscount > 0.0) {
            // Grouped by product and the whole reason; the row shows the reason as it is.
            const QString reason = l.discountReason.value_or(QString());
            discounts.add({product->id, reason}, product->name,
                Money::toCents(l.tempRate * l.rateOfDiscount / 100 * l.productCount), l.productCount, reason);
        }
    };

    store().read([&] {
        // Only the fields summed or shown, each read from the stored bytes: a
        // line is some 60 fields, most of them texts, and a reason is read
        // only for the lines that show one.
        using objectstore::Field;
        static const Field productId(&OrderObject::productId);
        static const Field voidItem(&OrderObject::voidItem);
        static const Field createBy(&OrderObject::createBy);
        static const Field updateAt(&OrderObject::updateAt);
        static const Field tempRate(&OrderObject::tempRate);
        static const Field productCount(&OrderObject::productCount);
        static const Field rateOfDiscount(&OrderObject::rateOfDiscount);
        static const Field voidReason(&OrderObject::voidReason);
        static const Field discountReason(&OrderObject::discount_reason);
        const auto query = orders->query(OrderObject_::updateAt.between(ms(start), ms(end))).build();
        objectstore::forEachRow(query, [&](const objectstore::RowView<OrderObject> &o) {
            SoldLine l;
            l.productId = o.get(productId);
            l.voidItem = o.get(voidItem);
            l.createBy = o.get(createBy);
            l.updateAt = o.get(updateAt);
            l.tempRate = o.get(tempRate);
            l.productCount = o.get(productCount);
            l.rateOfDiscount = o.get(rateOfDiscount);
            if (l.voidItem == 1) l.voidReason = o.get(voidReason);
            else if (l.rateOfDiscount > 0.0) l.discountReason = o.get(discountReason);
            add(l);
        });
    });

    const auto byShare = [](const AdvancedReportMap &r) { return r.percentage; };
    const auto byCount = [](const AdvancedReportMap &r) { return r.count; };
    QMap<QString, std::vector<AdvancedReportMap>> out;
    out.insert(QStringLiteral("categoryGrouped"), categories.rows(categories.totalCents()));
    sortDescending(out[QStringLiteral("categoryGrouped")], byShare);
    out.insert(QStringLiteral("productGrouped"), productsSold.rows());
    sortDescending(out[QStringLiteral("productGrouped")], byCount);
    out.insert(QStringLiteral("hourlyGrouped"), hours.rows());
    sortDescending(out[QStringLiteral("hourlyGrouped")], byCount);
    sortDescending(voids, byCount);
    out.insert(QStringLiteral("voidsGrouped"), std::move(voids));
    out.insert(QStringLiteral("discountsGrouped"), discounts.rows());
    return out;
}

std::vector<TicketsObject> ReportStore::ticketsInPayWindow(const QDateTime &end, const QDateTime &start,
    const QStringList &statuses,
    std::optional<qint64> terminal)
{
    using P = TicketsObject_;
    // SQLite tests the filters in the order written: the terminal's number,
    // where asked, rules out most of the window before its texts are compared.
    auto condition = P::payAt.between(ms(start), ms(end)) & P::ticketStatus.oneOf(statuses);
    if (terminal) condition = P::terminalId.equals(*terminal) & condition;
    // The window is what narrows the tickets down; the statuses only filter.
    const auto query = tickets->query(condition).viaIndexOf(P::payAt).build();
    // A ticket is a few kilobytes: growing the list a step at a time moved
    // every ticket read so far into fresh memory. The query reads the window
    // whole to put it in id order, so the list takes its size from there.
    const objectstore::RowsFound matches;
    std::vector<TicketsObject> found;
    // Each read straight into its place in the list, not read and then copied.
    objectstore::forEachRow(query, [&](const objectstore::RowView<TicketsObject> &row) {
        if (found.empty())
            found.reserve(matches.count());
        row.read(found.emplace_back());
    });
    return found;
}

QCoro::Task<std::vector<TicketsObject>> ReportStore::filterTicketsByDate(QDateTime end, QDateTime start,
    QStringList statuses,
    std::optional<qint64> terminal)
{
    co_return ticketsInPayWindow(end, start, statuses, terminal);
}

QCoro::Task<std::vector<TicketsObject>> ReportStore::filterTicketsByDateAllTickets(QDateTime end,
    QDateTime start,
    QStringList statuses)
{
    co_return ticketsInPayWindow(end, start, statuses, std::nullopt);
}

QCoro::Task<std::vector<TicketsObject>>
ReportStore::filterTicketsByDateAllTicketsDeffered(QDateTime end, QDateTime start, QStringList statuses)
{
    co_return ticketsInPayWindow(end, start, statuses, std::nullopt);
}

QCoro::Task<std::vector<DrawerObject>> ReportStore::getDrawerRecord(QDateTime end, QDateTime start)
{
    co_return drawer->query(DrawerObject_::time.between(ms(start), ms(end))).build().find();
}

QCoro::Task<std::vector<PaymentRecordObject>> ReportStore::filterPaymentsByDate(QDateTime end,
    QDateTime start)
{
    co_return paymentRecord->query(PaymentRecordObject_::date.between(ms(start), ms(end))).build().find();
}

void ReportStore::backupStore(const QString &path) { store().backupTo(path); }

#include "app/ControllerTable.h"

#include "app/AppScreens.h"
#include "data/DatabaseController.h"
#include "shell/ui/ScreenRegistry.h"

#include <QDebug>
#include <unordered_map>

namespace {
// Which row gave each registration and what each row asked the locator for
// while it was being built. A lazy controller's own lookups, made when a
// later row first finds it, count as its row's.
class RowWatch : public Get::Watch {
public:
    struct Ask {
        int row;
        std::type_index type;
        bool there;
    };
    int current = -1;
    std::vector<int> building_;
    std::unordered_map<std::type_index, int> givenBy;
    std::vector<Ask> asks;

    int who() const { return building_.empty() ? current : building_.back(); }
    void given(std::type_index type) override
    {
        if (who() >= 0) givenBy.emplace(type, who());
    }
    void asked(std::type_index type, bool there) override
    {
        if (who() >= 0) asks.push_back({who(), type, there});
    }
    void building(std::type_index type, bool starts) override
    {
        if (!starts) {
            if (!building_.empty()) building_.pop_back();
            return;
        }
        const auto it = givenBy.find(type);
        building_.push_back(it == givenBy.end() ? -1 : it->second);
    }
};
}  // namespace

ControllerTable::ControllerTable(std::vector<ControllerRow> rows, std::map<QString, std::function<bool()>> before)
    : m_rows(std::move(rows)), m_before(std::move(before))
{
    order();
}

ControllerTable ControllerTable::standard()
{
    return standard(appScreens());
}

ControllerTable ControllerTable::standard(const ScreenRegistry &screens)
{
    return ControllerTable(screens.controllerRows(),
        {{QStringLiteral("DatabaseController"), [] { return Get::find<DatabaseController>() != nullptr; }}});
}

void ControllerTable::fault(const QString &text)
{
    if (m_faults.contains(text)) return;
    m_faults << text;
    qWarning().noquote() << "Start-up:" << text;
}

// A stable topological order: of the rows whose lookups are all placed, the
// earliest registered goes next.
void ControllerTable::order()
{
    const size_t n = m_rows.size();
    std::vector<std::vector<size_t>> needs(n);
    for (size_t i = 0; i < n; ++i) {
        const ControllerRow &r = m_rows[i];
        if (!r.hasFactory()) fault(QStringLiteral("the controller %1 is registered, but nothing builds it").arg(r.type));
        for (const QString &type : r.looksUp) {
            size_t j = 0;
            while (j < n && m_rows[j].type != type) ++j;
            if (j < n && j != i) {
                needs[i].push_back(j);
            } else if (j == n && !m_before.count(type)) {
                fault(QStringLiteral("row %1 looks up %2, which nothing registers").arg(r.type, type));
            }
        }
    }
    std::vector<bool> placed(n, false);
    std::vector<size_t> sequence;
    sequence.reserve(n);
    while (sequence.size() < n) {
        size_t next = n;
        for (size_t i = 0; i < n && next == n; ++i) {
            if (placed[i]) continue;
            bool ready = true;
            for (size_t j : needs[i]) ready = ready && placed[j];
            if (ready) next = i;
        }
        if (next == n) {
            // What is left looks up itself in a ring: said, and kept in the order of registration.
            QStringList ring;
            for (size_t i = 0; i < n; ++i)
                if (!placed[i]) ring << m_rows[i].type;
            fault(QStringLiteral("the rows %1 look each other up").arg(ring.join(QStringLiteral(", "))));
            for (size_t i = 0; i < n; ++i)
                if (!placed[i]) {
                    placed[i] = true;
                    sequence.push_back(i);
                }
            break;
        }
        placed[next] = true;
        sequence.push_back(next);
    }
    std::vector<ControllerRow> ordered;
    ordered.reserve(n);
    for (size_t i : sequence) ordered.push_back(std::move(m_rows[i]));
    m_rows = std::move(ordered);
}

const ControllerRow *ControllerTable::row(const QString &type) const
{
    for (const ControllerRow &r : m_rows)
        if (r.type == type) return &r;
    return nullptr;
}

void ControllerTable::replaceRow(ControllerRow row)
{
    for (ControllerRow &r : m_rows) {
        if (r.type == row.type) {
            r = std::move(row);
            return;
        }
    }
    qWarning().noquote() << "Start-up: no row" << row.type << "to replace";
}

void ControllerTable::registerAll()
{
    RowWatch watch;
    Get::addWatch(&watch);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const ControllerRow &r = m_rows[i];
        watch.current = int(i);
        // A lazy row makes its lookups when it is built, not when it is registered.
        for (const QString &type : r.kind == Get::Kind::Lazy ? QStringList() : r.looksUp) {
            size_t j = 0;
            while (j < i && m_rows[j].type != type) ++j;
            if (j < i) {
                // A row nothing builds has nothing to find.
                if (m_rows[j].find) m_rows[j].find();
            } else if (const auto it = m_before.find(type); it != m_before.end()) {
                it->second();
            }
        }
        if (r.add) r.add();
    }
    Get::removeWatch(&watch);
    // What a row asked for that another row gives, and it did not declare:
    // its place in the order holds by chance.
    for (const RowWatch::Ask &ask : watch.asks) {
        const auto giver = watch.givenBy.find(ask.type);
        if (giver == watch.givenBy.end() || giver->second == ask.row) continue;
        const ControllerRow &asker = m_rows[size_t(ask.row)];
        const QString &given = m_rows[size_t(giver->second)].type;
        if (!ask.there) {
            fault(QStringLiteral("row %1 looks up %2 (%3) before it is registered").arg(asker.type, given, Get::typeName(ask.type)));
        } else if (!asker.looksUp.contains(given)) {
            fault(QStringLiteral("row %1 looks up %2 (%3) without declaring it").arg(asker.type, given, Get::typeName(ask.type)));
        }
    }
}

// Turns condition trees into SQL over the entity's columns. Every value is a
// bound parameter; text matching uses substr/instr, so no pattern language
// (LIKE's % and _, GLOB's * ?) ever sees the caller's text.
#include "platform/objectstore/RowsFound.h"
#include "platform/objectstore/StoreCore.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace objectstore {

namespace {
thread_local RowsFound *t_rowsFound = nullptr;
}

RowsFound::RowsFound() : m_outer(t_rowsFound) { t_rowsFound = this; }

RowsFound::~RowsFound() { t_rowsFound = m_outer; }

RowsFoundTeller::RowsFoundTeller() : m_scope(t_rowsFound) { t_rowsFound = nullptr; }

}  // namespace objectstore

namespace objectstore::detail {

ConditionPtr leaf(ValueKind kind, std::uint32_t propertyId, Op op, std::vector<QueryValue> values, Case textCase)
{
    auto n = std::make_shared<ConditionNode>();
    n->op = op;
    n->kind = kind;
    n->propertyId = propertyId;
    n->values = std::move(values);
    n->textCase = textCase;
    return n;
}

ConditionPtr join(Op op, const ConditionPtr &a, const ConditionPtr &b)
{
    auto n = std::make_shared<ConditionNode>();
    n->op = op;
    n->children = {a, b};
    return n;
}

namespace {

[[noreturn]] void badQuery(const EntityInfo &e, const QString &what)
{
    throw StoreError(StoreError::InvalidQuery, QStringLiteral("query on %1: %2").arg(e.name, what));
}

const std::string &columnFor(const EntityInfo &e, std::uint32_t propertyId)
{
    if (propertyId == 0 || propertyId >= e.columnOf.size())
        badQuery(e, QStringLiteral("no property %1").arg(propertyId));
    const std::string &col = e.columnOf[propertyId];
    if (col.empty())
        badQuery(e, QStringLiteral("property %1 cannot be queried").arg(propertyId));
    return col;
}

bool kindFits(ValueKind kind, PropertyType type)
{
    switch (kind) {
    case ValueKind::Integer: return type == PropertyType::Long || type == PropertyType::Date;
    case ValueKind::Double: return type == PropertyType::Double;
    case ValueKind::Bool: return type == PropertyType::Bool;
    case ValueKind::String: return type == PropertyType::String;
    }
    return false;
}

bool isIndexed(const EntityInfo &e, std::uint32_t propertyId)
{
    return propertyId > 0 && propertyId <= e.def->properties.size()
        && (e.def->properties[propertyId - 1].flags & (FlagIndexed | FlagIndexHash | FlagUnique | FlagUniqueOnConflictReplace)) != 0;
}

// True when SQLite may find the matches through an index that does not give
// them in id order: a range or a list of values on an indexed column, or an OR.
// (One value of one index comes in id order already.)
bool mayNeedIdSort(const EntityInfo &e, const ConditionNode &n)
{
    switch (n.op) {
    case Op::And:
        for (const auto &c : n.children)
            if (c && mayNeedIdSort(e, *c))
                return true;
        return false;
    case Op::Or: return true;
    case Op::Less:
    case Op::LessOrEqual:
    case Op::Greater:
    case Op::GreaterOrEqual:
    case Op::Between:
        return isIndexed(e, n.propertyId);
    case Op::OneOf: return n.values.size() > 1 && isIndexed(e, n.propertyId);
    default: return false;
    }
}

class Emitter {
public:
    // viaIndexOf: the one property whose index may serve the query (0: any).
    Emitter(const EntityInfo &e, std::vector<SqlParam> &params, std::uint32_t viaIndexOf = 0)
        : m_e(e), m_params(params), m_viaIndexOf(viaIndexOf)
    {
    }

    std::string sql(const ConditionNode &n)
    {
        if (n.op == Op::And || n.op == Op::Or) {
            if (n.children.size() != 2 || !n.children[0] || !n.children[1])
                badQuery(m_e, QStringLiteral("an empty condition"));
            // Left before right: the parameters are bound in the order they appear.
            const std::string left = sql(*n.children[0]);
            const std::string right = sql(*n.children[1]);
            return "(" + left + (n.op == Op::And ? " AND " : " OR ") + right + ")";
        }
        // A unary plus keeps SQLite from using the column's index; the values
        // compared are of the column's own type, so its affinity is not needed.
        const std::string col = m_viaIndexOf != 0 && n.propertyId != m_viaIndexOf
            ? "+" + columnFor(m_e, n.propertyId)
            : columnFor(m_e, n.propertyId);
        if (n.op == Op::IsNull)
            return col + " IS NULL";
        if (n.op == Op::NotNull)
            return col + " IS NOT NULL";

        const PropertyDef &p = m_e.def->properties[n.propertyId - 1];
        if (!kindFits(n.kind, p.type))
            badQuery(m_e, QStringLiteral("property %1 is not of the handle's type").arg(QString::fromUtf8(p.name)));
        const bool fold = n.kind == ValueKind::String && n.textCase == Case::Insensitive;
        const std::string expr = fold ? "os_fold(" + col + ")" : col;
        auto need = [&](std::size_t count) {
            if (n.values.size() != count)
                badQuery(m_e, QStringLiteral("a condition on %1 has %2 values").arg(QString::fromUtf8(p.name)).arg(n.values.size()));
        };

        switch (n.op) {
        case Op::Equal: need(1); return expr + " = " + value(n, 0, fold);
        case Op::NotEqual: need(1); return expr + " <> " + value(n, 0, fold);
        case Op::Less: need(1); return expr + " < " + value(n, 0, fold);
        case Op::LessOrEqual: need(1); return expr + " <= " + value(n, 0, fold);
        case Op::Greater: need(1); return expr + " > " + value(n, 0, fold);
        case Op::GreaterOrEqual: need(1); return expr + " >= " + value(n, 0, fold);
        case Op::Between: {
            need(2);
            const std::string low = value(n, 0, fold);
            return expr + " BETWEEN " + low + " AND " + value(n, 1, fold);
        }
        case Op::OneOf:
        case Op::NotOneOf: {
            if (n.values.empty())
                return n.op == Op::OneOf ? "0" : "1";  // an empty list matches nothing / excludes nothing
            // A list that only filters what another index found: SQLite would
            // build a table of more than two values for every statement run,
            // and look each row up in it. Compared one by one it costs less; a
            // missing value (NULL) matches none, as with IN.
            if (n.op == Op::OneOf && n.values.size() > 2 && m_viaIndexOf != 0 && n.propertyId != m_viaIndexOf) {
                std::string cases = "CASE " + expr;
                for (std::size_t i = 0; i < n.values.size(); ++i)
                    cases += " WHEN " + value(n, i, fold) + " THEN 1";
                return cases + " ELSE 0 END";
            }
            std::string list;
            for (std::size_t i = 0; i < n.values.size(); ++i)
                list += (i ? ", " : "") + value(n, i, fold);
            return expr + (n.op == Op::OneOf ? " IN (" : " NOT IN (") + list + ")";
        }
        case Op::StartsWith:
        case Op::EndsWith:
        case Op::Contains: {
            need(1);
            QByteArray text = textValue(n, 0, fold);
            if (text.isEmpty())
                return col + " IS NOT NULL";
            const std::int64_t length = utf8Length(text);
            if (n.op == Op::Contains)
                return "instr(" + expr + ", " + param(std::move(text)) + ") > 0";
            const std::string from = param(n.op == Op::StartsWith ? std::int64_t(1) : -length);
            const std::string count = param(length);
            return "substr(" + expr + ", " + from + ", " + count + ") = " + param(std::move(text));
        }
        default:
            badQuery(m_e, QStringLiteral("unknown condition"));
        }
    }

private:
    std::string param(SqlParam v)
    {
        m_params.push_back(std::move(v));
        return "?";
    }

    QByteArray textValue(const ConditionNode &n, std::size_t i, bool fold)
    {
        const QString *s = std::get_if<QString>(&n.values[i]);
        if (!s)
            badQuery(m_e, QStringLiteral("a text condition without a text"));
        return fold ? foldCase(*s).toUtf8() : s->toUtf8();
    }

    std::string value(const ConditionNode &n, std::size_t i, bool fold)
    {
        const QueryValue &v = n.values[i];
        switch (n.kind) {
        case ValueKind::Integer:
        case ValueKind::Bool:
            if (const qint64 *x = std::get_if<qint64>(&v))
                return param(std::int64_t(*x));
            break;
        case ValueKind::Double:
            if (const double *x = std::get_if<double>(&v))
                return param(*x);
            break;
        case ValueKind::String:
            return param(textValue(n, i, fold));
        }
        badQuery(m_e, QStringLiteral("a value of another type"));
    }

    const EntityInfo &m_e;
    std::vector<SqlParam> &m_params;
    std::uint32_t m_viaIndexOf;
};

}  // namespace

std::shared_ptr<const CompiledQuery> compileQuery(const EntityInfo &entity, const QueryShape &shape)
{
    auto q = std::make_shared<CompiledQuery>();
    q->entity = &entity;
    std::string where;
    if (shape.viaIndexOf != 0)
        columnFor(entity, shape.viaIndexOf);
    if (shape.condition)
        where = Emitter(entity, q->params, shape.viaIndexOf).sql(*shape.condition);
    std::string order = " ORDER BY ";
    for (const auto &[propertyId, direction] : shape.orders)
        order += columnFor(entity, propertyId) + (direction == Order::Descending ? " DESC, " : " ASC, ");
    order += "id";
    q->offset = std::max<qint64>(0, shape.offset);
    q->limit = std::max<qint64>(0, shape.limit);
    q->windowed = q->offset > 0 || q->limit > 0;

    const std::string from = " FROM " + entity.table + (where.empty() ? std::string() : " WHERE " + where);
    // LIMIT and OFFSET as literals (our own integers), and only on a windowed
    // query: a bound LIMIT makes SQLite assume few rows are wanted and walk the
    // whole table in id order rather than read the matches through an index.
    const std::string window = q->windowed ? order + " LIMIT " + std::to_string(q->limit > 0 ? q->limit : -1)
            + " OFFSET " + std::to_string(q->offset)
                                           : order;
    // Matches found through an index that gives them out of id order are read
    // in index order and put in id order after: SQLite would sort whole rows
    // with their data, or (sorting the ids first) look each row up twice.
    q->sortsById = !q->windowed && shape.orders.empty() && shape.condition && mayNeedIdSort(entity, *shape.condition);
    q->selectSql = "SELECT id, data" + from + (q->sortsById ? std::string() : window);
    q->idsSql = "SELECT id" + from + window;
    if (q->windowed) {
        q->countSql = "SELECT count(*) FROM (SELECT id" + from + window + ")";
        q->removeSql = "DELETE FROM " + entity.table + " WHERE id IN (SELECT id" + from + window + ")";
    } else {
        q->countSql = "SELECT count(*)" + from;
        q->removeSql = "DELETE" + from;
    }
    return q;
}

int bindQuery(Statement &stmt, const CompiledQuery &query)
{
    int i = 1;
    for (const SqlParam &p : query.params)
        stmt.bind(i++, p);
    return i;
}

void runSelect(Connection &conn, const CompiledQuery &query, bool first,
    FunctionRef<bool(qint64, const std::uint8_t *, std::size_t)> row)
{
    const RowsFoundTeller teller;
    auto s = conn.statement(query.selectSql);
    bindQuery(*s, query);
    if (!query.sortsById) {
        while (s->step()) {
            if (row(s->columnInteger(0), s->columnBlob(1), s->columnBytes(1)) && first)
                break;
        }
        return;
    }
    // Each blob copied once, at an 8-byte boundary so that it is read in
    // place, into blocks that never move: one growing buffer copied every
    // blob read so far again each time it grew.
    constexpr std::size_t kBlockWords = 1 << 15;
    struct Found {
        qint64 id;
        const std::uint64_t *at;
        std::size_t size;
    };
    std::vector<Found> found;
    std::vector<std::unique_ptr<std::uint64_t[]>> blocks;
    std::size_t used = 0, capacity = 0;
    while (s->step()) {
        const std::size_t size = std::size_t(s->columnBytes(1));
        const std::size_t words = (size + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t);
        if (blocks.empty() || capacity - used < words) {
            capacity = std::max(words, kBlockWords);
            blocks.push_back(std::make_unique_for_overwrite<std::uint64_t[]>(capacity));
            used = 0;
        }
        std::uint64_t *at = blocks.back().get() + used;
        used += words;
        if (size)
            std::memcpy(at, s->columnBlob(1), size);
        found.push_back({s->columnInteger(0), at, size});
    }
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) { return a.id < b.id; });
    teller.tell(found.size());
    for (const Found &f : found) {
        if (row(f.id, reinterpret_cast<const std::uint8_t *>(f.at), f.size) && first)
            break;
    }
}

std::vector<qint64> runIds(Connection &conn, const CompiledQuery &query)
{
    auto s = conn.statement(query.idsSql);
    bindQuery(*s, query);
    std::vector<qint64> ids;
    while (s->step())
        ids.push_back(s->columnInteger(0));
    return ids;
}

qint64 runCount(Connection &conn, const CompiledQuery &query)
{
    auto s = conn.statement(query.countSql);
    bindQuery(*s, query);
    return s->step() ? s->columnInteger(0) : 0;
}

qint64 runRemove(Connection &conn, const CompiledQuery &query)
{
    auto s = conn.statement(query.removeSql);
    bindQuery(*s, query);
    while (s->step()) {
    }
    return conn.changes();
}

}  // namespace objectstore::detail

// The model as data: the stored model lives in tables of the database and is
// matched with the program's model by uid when the store opens.
#include "platform/objectstore/StoreCore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace objectstore::detail {

namespace {

// 2: a typed column only for a property some query names (1: for every scalar).
constexpr int kFormatVersion = 2;

QString entityLabel(const EntityDef &e) { return QString::fromUtf8(e.name); }

QString propertyLabel(const EntityDef &e, const PropertyDef &p)
{
    return QStringLiteral("%1.%2").arg(QString::fromUtf8(e.name), QString::fromUtf8(p.name));
}

[[noreturn]] void conflict(const QString &what)
{
    throw StoreError(StoreError::ModelConflict, QStringLiteral("the store's model conflicts with this one: ") + what);
}

[[noreturn]] void invalid(const QString &what)
{
    throw StoreError(StoreError::ModelConflict, QStringLiteral("invalid model: ") + what);
}

std::int64_t asSql(std::uint64_t uid) { return static_cast<std::int64_t>(uid); }
std::uint64_t fromSql(std::int64_t v) { return static_cast<std::uint64_t>(v); }

bool storable(const PropertyDef &p) { return !(p.flags & FlagId) && p.type != PropertyType::StringVector; }

bool wantsIndex(const PropertyDef &p)
{
    return storable(p) && (p.flags & (FlagIndexed | FlagIndexHash | FlagUnique | FlagUniqueOnConflictReplace)) != 0;
}

// Which properties of an entity have a typed column: the indexed ones and
// those some query of the program names.
class ColumnSet {
public:
    ColumnSet(const ModelDef &model, const EntityDef &e) : m_byId(e.properties.size() + 1, false)
    {
        for (const QueriedProperty &q : model.queried)
            if (q.entity && std::strcmp(q.entity, e.name) == 0 && q.propertyId < m_byId.size())
                m_byId[q.propertyId] = true;
    }
    bool has(const PropertyDef &p) const { return storable(p) && (wantsIndex(p) || m_byId[p.id.id]); }

private:
    std::vector<bool> m_byId;
};

// The property as its column would hold it, read from the row's blob.
std::string blobExpression(const PropertyDef &p)
{
    return "os_field(data, " + std::to_string(p.id.id - 1) + ", " + std::to_string(int(p.type)) + ", "
        + (p.nullable ? "1" : "0") + ")";
}

bool isUnique(const PropertyDef &p) { return (p.flags & (FlagUnique | FlagUniqueOnConflictReplace)) != 0; }

std::string columnName(std::uint32_t propertyId) { return "\"p" + std::to_string(propertyId) + "\""; }

QString indexName(const PropertyDef &p)
{
    const std::uint64_t uid = p.index.uid ? p.index.uid : p.id.uid;
    return QStringLiteral("_os_ix_%1%2").arg(uid).arg(isUnique(p) ? QStringLiteral("_u") : QString());
}

const char *sqlType(PropertyType t)
{
    switch (t) {
    case PropertyType::Double: return "REAL";
    case PropertyType::String: return "TEXT";
    default: return "INTEGER";
    }
}

// Non-nullable columns default to what the reader gives for an absent field,
// so rows stored before the column existed (or by an older model) agree
// with their blobs.
std::string columnDefinition(const PropertyDef &p)
{
    std::string def = columnName(p.id.id) + " " + sqlType(p.type);
    if (!p.nullable)
        def += p.type == PropertyType::String ? " DEFAULT ''" : p.type == PropertyType::Double ? " DEFAULT 0.0"
                                                                                               : " DEFAULT 0";
    return def;
}

std::string defaultLiteral(const PropertyDef &p)
{
    return p.type == PropertyType::String ? "''" : p.type == PropertyType::Double ? "0.0"
                                                                                  : "0";
}

struct StoredProperty {
    std::uint64_t uid = 0;
    std::uint32_t id = 0;
    QString name;
    int type = 0;
    std::uint32_t flags = 0;
    bool nullable = false;
    std::uint64_t indexUid = 0;
};

struct StoredEntity {
    std::uint64_t uid = 0;
    std::uint32_t id = 0;
    QString name;
    QHash<std::uint64_t, StoredProperty> properties;
};

struct StoredModel {
    bool hasModelTables = false;
    int formatVersion = 0;
    QHash<std::uint64_t, StoredEntity> entities;
    QHash<QString, QString> tables;         // lower-case name -> name
    QHash<QString, QSet<QString>> columns;  // lower-case table -> column names
    QHash<QString, QSet<QString>> indexes;  // lower-case table -> our index names
};

StoredModel readStoredModel(Connection &conn)
{
    StoredModel m;
    {
        auto s = conn.statement("PRAGMA user_version");
        if (s->step())
            m.formatVersion = int(s->columnInteger(0));
    }
    {
        auto s = conn.statement("SELECT name FROM sqlite_master WHERE type='table'");
        while (s->step()) {
            const QString name = s->columnText(0);
            m.tables.insert(name.toLower(), name);
        }
    }
    m.hasModelTables = m.tables.contains(QStringLiteral("_os_entities"));
    {
        auto s = conn.statement("SELECT name, tbl_name FROM sqlite_master WHERE type='index' "
                                "AND substr(name, 1, 7) = '_os_ix_'");
        while (s->step())
            m.indexes[s->columnText(1).toLower()].insert(s->columnText(0));
    }
    if (!m.hasModelTables)
        return m;
    {
        auto s = conn.statement("SELECT uid, id, name FROM _os_entities");
        while (s->step()) {
            StoredEntity e;
            e.uid = fromSql(s->columnInteger(0));
            e.id = std::uint32_t(s->columnInteger(1));
            e.name = s->columnText(2);
            m.entities.insert(e.uid, e);
        }
    }
    {
        auto s = conn.statement(
            "SELECT entity_uid, uid, id, name, type, flags, nullable, index_uid FROM _os_properties");
        while (s->step()) {
            auto it = m.entities.find(fromSql(s->columnInteger(0)));
            if (it == m.entities.end())
                continue;
            StoredProperty p;
            p.uid = fromSql(s->columnInteger(1));
            p.id = std::uint32_t(s->columnInteger(2));
            p.name = s->columnText(3);
            p.type = int(s->columnInteger(4));
            p.flags = std::uint32_t(s->columnInteger(5));
            p.nullable = s->columnInteger(6) != 0;
            p.indexUid = fromSql(s->columnInteger(7));
            it->properties.insert(p.uid, p);
        }
    }
    for (const StoredEntity &e : std::as_const(m.entities)) {
        auto s = conn.statement("SELECT name FROM pragma_table_info(?)");
        const QByteArray table = e.name.toUtf8();
        s->bindText(1, table.constData(), std::size_t(table.size()));
        QSet<QString> &cols = m.columns[e.name.toLower()];
        while (s->step())
            cols.insert(s->columnText(0));
    }
    return m;
}

struct PlanStep {
    std::string sql;
    std::vector<SqlParam> params;
};

struct Plan {
    std::vector<PlanStep> steps;
    // Tables holding columns no query names, each copied to a table without
    // them in a transaction of its own after the steps.
    std::vector<const EntityDef *> rebuilds;
    bool bumpFormat = false;  // after the rebuilds
    QStringList changes;  // what would change, for messages
    bool empty() const { return steps.empty() && rebuilds.empty() && !bumpFormat; }
    void add(std::string sql, std::vector<SqlParam> params = {}) { steps.push_back({std::move(sql), std::move(params)}); }
};

void addEntityRow(Plan &plan, const EntityDef &e)
{
    plan.add("INSERT OR REPLACE INTO _os_entities(uid, id, name) VALUES(?, ?, ?)",
        {asSql(e.id.uid), std::int64_t(e.id.id), QByteArray(e.name)});
}

void addPropertyRow(Plan &plan, const EntityDef &e, const PropertyDef &p)
{
    plan.add("INSERT OR REPLACE INTO _os_properties(entity_uid, uid, id, name, type, flags, nullable, index_uid) "
             "VALUES(?, ?, ?, ?, ?, ?, ?, ?)",
        {asSql(e.id.uid), asSql(p.id.uid), std::int64_t(p.id.id), QByteArray(p.name), std::int64_t(p.type),
            std::int64_t(p.flags), std::int64_t(p.nullable ? 1 : 0), asSql(p.index.uid)});
}

std::string createIndexSql(const PropertyDef &p, const QString &table)
{
    return QStringLiteral("CREATE %1INDEX %2 ON %3(%4)")
        .arg(isUnique(p) ? QStringLiteral("UNIQUE ") : QString(), quoteIdentifier(indexName(p)),
            quoteIdentifier(table), QString::fromStdString(columnName(p.id.id)))
        .toStdString();
}

void planIndexes(Plan &plan, const EntityDef &e, const QString &table, const QSet<QString> &existing)
{
    QSet<QString> wanted;
    for (const PropertyDef &p : e.properties) {
        if (!wantsIndex(p))
            continue;
        const QString name = indexName(p);
        wanted.insert(name);
        if (existing.contains(name))
            continue;
        plan.add(createIndexSql(p, table));
        plan.changes << QStringLiteral("index on %1").arg(propertyLabel(e, p));
    }
    for (const QString &name : existing) {
        if (wanted.contains(name))
            continue;
        plan.add(QStringLiteral("DROP INDEX %1").arg(quoteIdentifier(name)).toStdString());
        plan.changes << QStringLiteral("drop index %1").arg(name);
    }
}

std::string createTableSql(const EntityDef &e, const ColumnSet &columns, const QString &table)
{
    std::string sql = "CREATE TABLE " + quoteIdentifier(table).toStdString() + "(id INTEGER PRIMARY KEY, data BLOB NOT NULL";
    for (const PropertyDef &p : e.properties)
        if (columns.has(p))
            sql += ", " + columnDefinition(p);
    return sql + ")";
}

void planNewTable(Plan &plan, const EntityDef &e, const ColumnSet &columns)
{
    plan.add(createTableSql(e, columns, entityLabel(e)));
    planIndexes(plan, e, entityLabel(e), {});
    plan.changes << QStringLiteral("new entity %1").arg(entityLabel(e));
}

Plan planMigration(const StoredModel &stored, const ModelDef &model)
{
    if (stored.formatVersion > kFormatVersion)
        throw StoreError(StoreError::ModelConflict,
            QStringLiteral("the store was written by a newer engine (format %1)").arg(stored.formatVersion));
    Plan plan;
    if (!stored.hasModelTables) {
        plan.add("CREATE TABLE IF NOT EXISTS _os_entities(uid INTEGER PRIMARY KEY, id INTEGER NOT NULL, "
                 "name TEXT NOT NULL)");
        plan.add("CREATE TABLE IF NOT EXISTS _os_properties(entity_uid INTEGER NOT NULL, uid INTEGER NOT NULL, "
                 "id INTEGER NOT NULL, name TEXT NOT NULL, type INTEGER NOT NULL, flags INTEGER NOT NULL, "
                 "nullable INTEGER NOT NULL, index_uid INTEGER NOT NULL, PRIMARY KEY(entity_uid, uid))");
        plan.add("CREATE TABLE IF NOT EXISTS _os_sequences(entity_uid INTEGER PRIMARY KEY, seq INTEGER NOT NULL)");
        plan.add("PRAGMA user_version = " + std::to_string(kFormatVersion));
        plan.changes << QStringLiteral("new store");
    } else if (stored.formatVersion < kFormatVersion) {
        plan.bumpFormat = true;
        plan.changes << QStringLiteral("format %1 to %2").arg(stored.formatVersion).arg(kFormatVersion);
    }

    QHash<std::uint32_t, const StoredEntity *> storedById;
    for (const StoredEntity &se : stored.entities)
        storedById.insert(se.id, &se);

    for (const EntityDef *e : model.entities) {
        const QString name = entityLabel(*e);
        const ColumnSet columns(model, *e);
        auto sit = stored.entities.constFind(e->id.uid);
        if (sit == stored.entities.constEnd()) {
            if (const StoredEntity *other = storedById.value(e->id.id))
                conflict(QStringLiteral("entity id %1 of %2 belongs to %3 (another uid) in the store")
                             .arg(e->id.id)
                             .arg(name, other->name));
            if (stored.tables.contains(name.toLower()))
                conflict(QStringLiteral("a table %1 exists that is not this entity's").arg(name));
            planNewTable(plan, *e, columns);
            addEntityRow(plan, *e);
            for (const PropertyDef &p : e->properties)
                addPropertyRow(plan, *e, p);
            continue;
        }
        const StoredEntity &se = *sit;
        if (se.id != e->id.id)
            conflict(QStringLiteral("entity %1 (uid %2) has id %3 in the store, %4 here")
                         .arg(name)
                         .arg(e->id.uid)
                         .arg(se.id)
                         .arg(e->id.id));

        QHash<std::uint32_t, const StoredProperty *> propById;
        for (const StoredProperty &sp : se.properties)
            propById.insert(sp.id, &sp);
        for (const PropertyDef &p : e->properties) {
            auto pit = se.properties.constFind(p.id.uid);
            if (pit == se.properties.constEnd()) {
                if (const StoredProperty *other = propById.value(p.id.id))
                    conflict(QStringLiteral("property id %1 of %2 belongs to %3 (another uid) in the store")
                                 .arg(p.id.id)
                                 .arg(propertyLabel(*e, p), other->name));
                if (p.flags & FlagId)
                    conflict(QStringLiteral("the object id of %1 is not the stored one").arg(name));
                continue;
            }
            const StoredProperty &sp = *pit;
            if (sp.id != p.id.id)
                conflict(QStringLiteral("property %1 (uid %2) has id %3 in the store, %4 here")
                             .arg(propertyLabel(*e, p))
                             .arg(p.id.uid)
                             .arg(sp.id)
                             .arg(p.id.id));
            if (sp.type != int(p.type))
                conflict(QStringLiteral("property %1 was stored with type %2, is type %3 here")
                             .arg(propertyLabel(*e, p))
                             .arg(sp.type)
                             .arg(int(p.type)));
            if ((sp.flags & FlagId) != (p.flags & FlagId))
                conflict(QStringLiteral("property %1 changed whether it is the object id").arg(propertyLabel(*e, p)));
        }

        QString table = se.name;
        const bool tableExists = stored.tables.contains(se.name.toLower());
        if (!tableExists) {
            planNewTable(plan, *e, columns);
            table = name;
        } else if (se.name != name) {
            plan.add(QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                         .arg(quoteIdentifier(se.name), quoteIdentifier(name))
                         .toStdString());
            plan.changes << QStringLiteral("rename %1 to %2").arg(se.name, name);
            table = name;
        }
        if (!tableExists || se.name != name)
            addEntityRow(plan, *e);

        if (tableExists) {
            const QSet<QString> cols = stored.columns.value(se.name.toLower());
            QSet<QString> wantedCols;
            for (const PropertyDef &p : e->properties) {
                if (!columns.has(p))
                    continue;
                const QString col = QStringLiteral("p%1").arg(p.id.id);
                wantedCols.insert(col);
                if (!cols.contains(col)) {
                    plan.add(QStringLiteral("ALTER TABLE %1 ADD COLUMN ").arg(quoteIdentifier(table)).toStdString()
                        + columnDefinition(p));
                    plan.changes << QStringLiteral("new column %1").arg(propertyLabel(*e, p));
                    // A property stored before has its values in the blobs already.
                    if (se.properties.contains(p.id.uid))
                        plan.add("UPDATE " + quoteIdentifier(table).toStdString() + " SET " + columnName(p.id.id)
                            + " = " + blobExpression(p));
                } else if (auto pit = se.properties.constFind(p.id.uid);
                           pit != se.properties.constEnd() && pit->nullable && !p.nullable) {
                    // A field that may no longer be null reads its default; so must its column.
                    plan.add(QStringLiteral("UPDATE %1 SET %2 = ").arg(quoteIdentifier(table), QString::fromStdString(columnName(p.id.id))).toStdString()
                        + defaultLiteral(p) + " WHERE " + columnName(p.id.id) + " IS NULL");
                }
            }
            planIndexes(plan, *e, table, stored.indexes.value(se.name.toLower()));
            for (const QString &col : cols) {
                if (col.size() > 1 && col.startsWith(u'p') && !wantedCols.contains(col)) {
                    plan.rebuilds.push_back(e);
                    plan.changes << QStringLiteral("columns of %1 no query names").arg(name);
                    break;
                }
            }
        }
        for (const PropertyDef &p : e->properties) {
            auto pit = se.properties.constFind(p.id.uid);
            if (pit == se.properties.constEnd() || pit->name != QString::fromUtf8(p.name) || pit->flags != p.flags
                || pit->nullable != p.nullable || pit->indexUid != p.index.uid)
                addPropertyRow(plan, *e, p);
        }
    }
    return plan;
}

void execute(Connection &conn, const Plan &plan)
{
    for (const PlanStep &step : plan.steps) {
        auto s = conn.prepare(step.sql);
        for (std::size_t i = 0; i < step.params.size(); ++i)
            s->bind(int(i + 1), step.params[i]);
        try {
            while (s->step()) {
            }
        } catch (const StoreError &e) {
            throw StoreError(StoreError::ModelConflict,
                QStringLiteral("cannot bring the store to this model: ") + e.message());
        }
    }
}

// The entity's table again with only the columns it needs: rows keep their
// ids, blobs and the values of the columns kept.
void rebuildTable(Connection &conn, const ModelDef &model, const EntityDef &e)
{
    const ColumnSet columns(model, e);
    const QString table = entityLabel(e);
    const QString scratch = QStringLiteral("_os_rebuild");
    std::string names = "id, data";
    for (const PropertyDef &p : e.properties)
        if (columns.has(p))
            names += ", " + columnName(p.id.id);
    Plan plan;
    plan.add("DROP TABLE IF EXISTS " + quoteIdentifier(scratch).toStdString());
    plan.add(createTableSql(e, columns, scratch));
    plan.add("INSERT INTO " + quoteIdentifier(scratch).toStdString() + "(" + names + ") SELECT " + names + " FROM "
        + quoteIdentifier(table).toStdString());
    plan.add("DROP TABLE " + quoteIdentifier(table).toStdString());
    plan.add("ALTER TABLE " + quoteIdentifier(scratch).toStdString() + " RENAME TO " + quoteIdentifier(table).toStdString());
    for (const PropertyDef &p : e.properties)
        if (wantsIndex(p))
            plan.add(createIndexSql(p, table));
    execute(conn, plan);
}

template <class F>
void inTransaction(Connection &conn, F &&work)
{
    conn.exec("BEGIN IMMEDIATE");
    try {
        work();
        conn.exec("COMMIT");
    } catch (...) {
        sqlite3_exec(conn.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

StoredModel readInReadTransaction(Connection &conn)
{
    conn.exec("BEGIN");
    try {
        StoredModel m = readStoredModel(conn);
        conn.exec("COMMIT");
        return m;
    } catch (...) {
        sqlite3_exec(conn.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace

void validateModel(const ModelDef &model)
{
    QSet<std::uint32_t> entityIds;
    QSet<std::uint64_t> uids;
    QSet<QString> names;
    auto uniqueUid = [&](std::uint64_t uid, const QString &what) {
        if (uid == 0)
            invalid(QStringLiteral("%1 has uid 0").arg(what));
        if (uids.contains(uid))
            invalid(QStringLiteral("uid %1 of %2 is used twice").arg(uid).arg(what));
        uids.insert(uid);
    };
    for (const EntityDef *e : model.entities) {
        if (!e || !e->name || !*e->name)
            invalid(QStringLiteral("an entity without a name"));
        const QString name = entityLabel(*e);
        const QString lower = name.toLower();
        if (lower.startsWith(QLatin1String("_os_")) || lower.startsWith(QLatin1String("sqlite_")))
            invalid(QStringLiteral("entity name %1 is reserved").arg(name));
        if (names.contains(lower))
            invalid(QStringLiteral("entity name %1 is used twice").arg(name));
        names.insert(lower);
        if (e->id.id == 0 || entityIds.contains(e->id.id))
            invalid(QStringLiteral("entity %1 has id %2, 0 or used twice").arg(name).arg(e->id.id));
        entityIds.insert(e->id.id);
        uniqueUid(e->id.uid, name);
        int idProperties = 0;
        for (std::size_t i = 0; i < e->properties.size(); ++i) {
            const PropertyDef &p = e->properties[i];
            if (p.id.id != i + 1)
                invalid(QStringLiteral("%1: property ids must run 1..N without gaps").arg(name));
            uniqueUid(p.id.uid, propertyLabel(*e, p));
            if (wantsIndex(p) && p.index.uid)
                uniqueUid(p.index.uid, QStringLiteral("the index of %1").arg(propertyLabel(*e, p)));
            if (p.flags & FlagId) {
                ++idProperties;
                if (p.type != PropertyType::Long || p.nullable)
                    invalid(QStringLiteral("%1: the object id must be a non-null integer").arg(name));
            }
        }
        if (idProperties != 1)
            invalid(QStringLiteral("%1 needs exactly one object id property").arg(name));
    }
    // The queried set is derived from the program's query handles: each must
    // name a property of the model, of the handle's type.
    for (const QueriedProperty &q : model.queried) {
        const auto it = std::find_if(model.entities.begin(), model.entities.end(),
            [&](const EntityDef *e) { return q.entity && std::strcmp(e->name, q.entity) == 0; });
        const QString label = QStringLiteral("%1 property %2").arg(QString::fromUtf8(q.entity ? q.entity : "?")).arg(q.propertyId);
        if (it == model.entities.end())
            invalid(QStringLiteral("a query names %1, of no entity of the model").arg(label));
        if (q.propertyId == 0 || q.propertyId > (*it)->properties.size())
            invalid(QStringLiteral("a query names %1, which does not exist").arg(label));
        const PropertyType t = (*it)->properties[q.propertyId - 1].type;
        const bool fits = q.kind == 'I' ? t == PropertyType::Long || t == PropertyType::Date
            : q.kind == 'D'             ? t == PropertyType::Double
            : q.kind == 'B'             ? t == PropertyType::Bool
            : q.kind == 'S'             ? t == PropertyType::String
                                        : false;
        if (!fits)
            invalid(QStringLiteral("a query names %1 with a handle of another type").arg(label));
    }
}

std::unique_ptr<EntityInfo> makeEntityInfo(const ModelDef &model, const EntityDef &def)
{
    const ColumnSet columns(model, def);
    auto e = std::make_unique<EntityInfo>();
    e->def = &def;
    e->check = RecordCheck(def);
    e->name = entityLabel(def);
    e->table = quoteIdentifier(e->name).toStdString();
    e->columnOf.assign(def.properties.size() + 1, std::string());
    bool plainUnique = false;
    for (const PropertyDef &p : def.properties) {
        if (p.flags & FlagId) {
            e->idPropertyId = p.id.id;
            e->columnOf[p.id.id] = "id";
            continue;
        }
        if (!storable(p))
            continue;
        if (!columns.has(p)) {
            e->columnOf[p.id.id] = blobExpression(p);
            continue;
        }
        if (p.flags & FlagUniqueOnConflictReplace)
            e->replaceColumns.push_back(e->columns.size());
        else if (isUnique(p))
            plainUnique = true;
        e->columns.push_back({p.id.id, p.type, p.nullable, columnName(p.id.id)});
        e->columnOf[p.id.id] = e->columns.back().name;
    }

    std::string names = "id, data";
    std::string values = "?1, ?2";
    std::string sets = "data = ?2";
    std::string upsert = "data = excluded.data";
    for (std::size_t i = 0; i < e->columns.size(); ++i) {
        const std::string &c = e->columns[i].name;
        const std::string param = "?" + std::to_string(i + 3);
        names += ", " + c;
        values += ", " + param;
        sets += ", " + c + " = " + param;
        upsert += ", " + c + " = excluded." + c;
    }
    const std::string &t = e->table;
    e->insertSql = "INSERT INTO " + t + "(" + names + ") VALUES(" + values + ")";
    e->upsertSql = e->insertSql + " ON CONFLICT(id) DO UPDATE SET " + upsert;
    e->updateSql = "UPDATE " + t + " SET " + sets + " WHERE id = ?1";
    e->getSql = "SELECT data FROM " + t + " WHERE id = ?";
    e->removeSql = "DELETE FROM " + t + " WHERE id = ?";
    e->countSql = "SELECT count(*) FROM " + t;
    e->allSql = "SELECT id, data FROM " + t + " ORDER BY id";
    e->removeAllSql = "DELETE FROM " + t;
    for (std::size_t k : e->replaceColumns)
        e->replaceSql.push_back("DELETE FROM " + t + " WHERE " + e->columns[k].name + " = ?1 AND id <> ?2");
    // A key that must fail on conflict would be replaced too: such an entity keeps the delete and the upsert.
    e->replacesInline = !plainUnique;
    e->replaceIntoSql = "INSERT OR REPLACE INTO " + t + "(" + names + ") VALUES";
    e->rowParams = "(?";
    for (std::size_t i = 0; i < e->columns.size() + 1; ++i)
        e->rowParams += ", ?";
    e->rowParams += ")";
    return e;
}

void openSchema(Connection &conn, const ModelDef &model, bool readOnly, PresenceLock *presence)
{
    validateModel(model);
    Plan plan = planMigration(readInReadTransaction(conn), model);
    if (plan.empty())
        return;
    if (readOnly)
        conflict(QStringLiteral("an attached store cannot change the model (%1)").arg(plan.changes.join(", ")));

    if (!presence->tryExclusive()) {
        // Another process has the store open. It may just have brought it to
        // this very model; look once more before giving up.
        presence->holdShared();
        plan = planMigration(readInReadTransaction(conn), model);
        if (plan.empty())
            return;
        throw StoreError(StoreError::StoreInUse,
            QStringLiteral("the store in %1 is open in another process; its model cannot change now (%2)")
                .arg(conn.path(), plan.changes.join(", ")));
    }
    try {
        // The model's own changes first, then one transaction per table that
        // changes format: a crash leaves every table whole in one format or
        // the other, and the next open goes on from there.
        std::vector<const EntityDef *> rebuilds;
        bool bumpFormat = false;
        inTransaction(conn, [&] {
            const Plan now = planMigration(readStoredModel(conn), model);
            execute(conn, now);
            rebuilds = now.rebuilds;
            bumpFormat = now.bumpFormat;
        });
        for (const EntityDef *e : rebuilds)
            inTransaction(conn, [&] { rebuildTable(conn, model, *e); });
        if (bumpFormat)
            inTransaction(conn, [&] { conn.exec(("PRAGMA user_version = " + std::to_string(kFormatVersion)).c_str()); });
    } catch (...) {
        presence->release();
        presence->holdShared();
        throw;
    }
    presence->release();
    presence->holdShared();
}

}  // namespace objectstore::detail

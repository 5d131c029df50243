#include "shell/TerminalHelpers.h"

#include "shell/Pref.h"
#include "shell/TerminalFlags.h"
#include "store/TableModelObject.h"

#include <QDebug>
#include <algorithm>
#include <optional>

namespace {
std::optional<qint64> parseDecimal(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

QStringList parts(const QString &key) { return Pref::getPref(key, QString()).split(QLatin1Char(',')); }
}  // namespace

namespace utils {

qint64 getCurrentTerminal()
{
    // Kept as the terminals have always read it: a damaged id is terminal 1.
    return parseDecimal(Pref::getPref(QStringLiteral("TERMINAL_ID"), QStringLiteral("0"))).value_or(1);
}

qint64 getMainTerminal()
{
    return parseDecimal(Pref::getPref(QStringLiteral("MAIN_TERMINAL"), QStringLiteral("0"))).value_or(0);
}

bool isThisMainTerminal() { return Pref::getPrefBool(QStringLiteral("MARK_AS_MAIN_TERMINAL"), false); }

QList<qint64> getSkippingTerminals()
{
    QList<qint64> out;
    for (const QString &part : parts(QStringLiteral("CASHUP_SKIP_TERMINALS"))) out.append(parseDecimal(part).value_or(0));
    return out;
}

qint64 getCustomerOwnership()
{
    const QString notAChild = QStringLiteral("NOT_A_CHILD");
    if (Pref::getPref(QStringLiteral("MASTER_ID"), notAChild) == notAChild) return UiUtil::getUser();
    return Pref::getPrefInt(QStringLiteral("MASTER_ID"), 0);
}

std::vector<TableModelObject> &sortTable(std::vector<TableModelObject> &tables)
{
    if (Pref::getPrefBool(QStringLiteral("sortTableByPosition"), false)) {
        std::stable_sort(tables.begin(), tables.end(), [](const TableModelObject &a, const TableModelObject &b) {
            return a.position.value_or(0) < b.position.value_or(0);
        });
    } else {
        std::stable_sort(tables.begin(), tables.end(),
            [](const TableModelObject &a, const TableModelObject &b) { return a.id < b.id; });
    }
    return tables;
}

}  // namespace utils

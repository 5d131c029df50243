#include "shell/TerminalFlags.h"

#include "shell/Pref.h"

#include <QDebug>

namespace UiUtil {

qint64 getUser() { return Pref::getPrefInt(QStringLiteral("USER_ID"), 0); }

QString getCurrentTerminalName() { return Pref::getPref(QStringLiteral("termoinal_name"), QString()); }

bool isClusterHead() { return Pref::getPrefBool(QStringLiteral("CLUSTER_HEAD"), false); }

bool isLocalSyncEnabled() { return Pref::getPrefBool(QStringLiteral("LOCAL_SYNC"), false); }

bool trainingMode() { return Pref::getPrefBool(QStringLiteral("TRAINING_MODE"), false); }

QList<qint64> getExcludedTerminals()
{
    const QString key = QStringLiteral("SELECTED_EXCLUSION_TERMINALS");
    if (Pref::getPref(key, QString()).isEmpty()) return {};
    QList<qint64> out;
    for (const QString &part : Pref::getPref(key, QString()).split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok, 10);
        if (!ok) {
            qWarning() << "setting" << key << "holds a part that is not a whole number; no terminal is excluded";
            return {};
        }
        out.append(id);
    }
    return out;
}

bool dynamicTableView() { return Pref::getPrefBool(QStringLiteral("DynamicTableView"), false); }

}  // namespace UiUtil

#include "cart/NoteState.h"

#include "cart/CartDialogTexts.h"
#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "platform/Get.h"
#include "shell/DatePattern.h"
#include "shell/Pref.h"
#include "store/ShortestDecimal.h"

#include <QDebug>

namespace {
const QString showQuickNote = QStringLiteral("ShowQuickNote");
}

namespace NoteState {

QString initialPrice(std::optional<double> price)
{
    if (!price || !(*price > 0)) return QString();
    return utils::shortestDecimal(*price);
}

std::vector<QuickNoteRoot> getQuickNotes(bool lineNote)
{
    if (lineNote && !Pref::getPrefBool(showQuickNote, false)) return {};
    auto *db = Get::find<DatabaseController>();
    if (!db) {
        qWarning("getQuickNotes: no store open; no quick notes offered");
        return {};
    }
    return db->menu().getquickNote();
}

QString withQuickNote(const QString &note, const QString &quickNote) { return note + QStringLiteral(", ") + quickNote; }

QString withPickupMark(const QString &note, const QString &minutes, const QDateTime &now)
{
    QString text = note;
    const qsizetype first = text.indexOf(QLatin1Char('|'));
    if (first >= 0) {
        const qsizetype last = text.lastIndexOf(QLatin1Char('|'));
        text.remove(text.mid(first, last - first + 1));
    }
    bool whole = false;
    const int m = minutes.toInt(&whole);
    const QDateTime pickup = now.addSecs(qint64(whole ? m : 0) * 60);
    return text + CartDialogTexts::pickupPrefix + minutes + CartDialogTexts::pickupMiddle
        + DatePattern::format(pickup, CartDialogTexts::pickupPattern) + CartDialogTexts::pickupEnd;
}

}  // namespace NoteState

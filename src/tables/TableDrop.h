#pragma once
// What the table plan's gestures do to the stored tickets and tables: a table
// dropped on a tile moves its first ticket to a free table or merges its
// tickets into a busy one, and a double tap switches a table between active
// and inactive on the back-end. GUI-free: the tile hands its gestures here and
// the screen follows through the table reload.
#include "data/TableDataModel.h"

#include <QCoro/QCoroTask>
#include <QString>

class QObject;

class TableDrop {
public:
    enum class Outcome {
        Nothing,   // a free table was dropped
        Declined,  // the question was not answered yes
        Merged,
        Moved,
        Failed,
    };

    // `dragged` dropped on the tile of `target` (the same table included).
    // Every drop of a busy table ends with a table reload, whatever the answer.
    static QCoro::Task<Outcome> drop(TableDataModel dragged, TableDataModel target, QObject *context = nullptr);

    // The double tap: asks, then "table_edit_status" under the loading
    // dialog; the table is stored only when the answer's "status" is true.
    // True when it was stored.
    static QCoro::Task<bool> toggleActive(TableDataModel table, QObject *context = nullptr);

    static inline const QString kEditStatusPath = QStringLiteral("table_edit_status");
    static QString mergeQuestion(const QString &from, const QString &into);
    static QString moveQuestion(const QString &from, const QString &into);
    static QString toggleQuestion(const TableModelObject &table);
};

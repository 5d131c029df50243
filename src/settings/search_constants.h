#pragma once
// The settings search's table: one entry per searchable setting, in the order
// the search lists them. The row wrapper takes its tooltips from it.
#include <QList>
#include <QString>

enum class Pages {
    AdminTools,
    Advanced,
    PrintOptions,
    TerminalScreenOptions,
    DineInTableTakeAway,
    OrderOptions,
    OnlineOrderOptions,
    AddOnFeatures,
    KioskSettings,
    EFTPOSPAYMENT,
    ShiftOptions,
    SelfKioskSettings,
};

struct SearchModel {
    QString title;
    QString description;
    Pages page = Pages::AdminTools;
};

// The 189 entries, made on first use and never changed.
const QList<SearchModel> &globalSearchList();
// The description of the first entry whose title equals `title`, case
// ignored; empty when none does.
QString searchDescription(const QString &title);

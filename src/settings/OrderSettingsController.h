#pragma once
// The Order Options page without its widgets: its sixteen rows on the row kit.
#include "settings/SettingsRow.h"

class OrderSettingsController : public SettingsRowsController {
    Q_OBJECT
public:
    explicit OrderSettingsController(QObject *parent = nullptr);
    static const QList<SettingsRow> &orderRows();
};

#pragma once
// The Screen Options page without its widgets: its rows on the row kit, the
// dark theme through the central state, training mode, and the terminals
// left out of the terminal report.
#include "settings/SettingsRow.h"

class TerminalScreenOptionsController : public SettingsRowsController {
    Q_OBJECT
public:
    explicit TerminalScreenOptionsController(QObject *parent = nullptr);
    static const QList<SettingsRow> &screenRows();

    static constexpr int kDarkTheme = 25;
    static constexpr int kTraining = 38;
    static constexpr int kExclusion = 39;
    static constexpr int kMandatoryTiles = 33;

    QCoro::Task<bool> toggle(int number, bool position) override;
    // Row 39: the exclusion dialog over the terminals, sorted by name.
    QCoro::Task<void> act(int number) override;

    // "Auto Logout User Duration": whole seconds above 0, or nothing.
    static QString secondsCheck(const QString &text);
};

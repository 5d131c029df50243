#pragma once
// The settings hub ("/settings"): a tile per settings area whose page is on
// this terminal, the search, and a footer naming the build, the terminal and
// the account. Names: "settings", "settings.search", "settings.tile.<n>",
// "settings.footer".
#include "settings/SettingsHub.h"
#include "shell/ui/Page.h"

#include <QCoro/QCoroTask>
#include <QPointer>

class QLabel;
class Navigator;

class SettingsScreen : public Page {
    Q_OBJECT
public:
    explicit SettingsScreen(QWidget *parent = nullptr);

    // The routes of `nav` (the window's when none), as the tiles ask them.
    static SettingsHub::Registered registeredOn(Navigator *nav);
    // The hub over `context`'s page, once the "Settings" PIN gate has passed:
    // for the entries that are no menu item of their own.
    static QCoro::Task<void> openBehindPin(QPointer<QWidget> context);
    // Opens what a tile names over `context`'s page.
    static void open(QWidget *context, const SettingsTile &tile);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_footer = nullptr;
};

#include "settings/SearchScreenController.h"

#include "platform/Get.h"
#include "state/GlobalStateController.h"

SearchScreenController::SearchScreenController(SettingsHub::Registered registered, QObject *parent)
    : ScreenController(parent), m_registered(std::move(registered))
{
}

void SearchScreenController::searchCondition(const QString &text)
{
    const QString wanted = text.toLower();
    QList<SearchModel> out;
    for (const SearchModel &entry : globalSearchList()) {
        if (!m_registered || !m_registered(routeOf(entry.page))) continue;
        if (entry.title.toLower().contains(wanted) || entry.description.toLower().contains(wanted)) out << entry;
    }
    m_results = std::move(out);
    notifyChanged();
}

QString SearchScreenController::pick(const SearchModel &entry)
{
    if (auto *state = Get::find<GlobalStateController>()) state->setSettingsSearchText(entry.title);
    return routeOf(entry.page);
}

QString SearchScreenController::routeOf(Pages page)
{
    switch (page) {
    case Pages::AdminTools:
    case Pages::Advanced: return QStringLiteral("/AdminTools");
    case Pages::PrintOptions: return QStringLiteral("/PrintOptions");
    case Pages::TerminalScreenOptions: return QStringLiteral("/TerminalScreenOptions");
    case Pages::DineInTableTakeAway: return QStringLiteral("/DineInTableTakeAway");
    case Pages::OrderOptions: return QStringLiteral("/OrderSettings");
    case Pages::OnlineOrderOptions: return QStringLiteral("/OnlineOrderOptions");
    case Pages::AddOnFeatures: return QStringLiteral("/AddOnnFeatures");
    case Pages::KioskSettings: return QStringLiteral("/KioskSettings");
    case Pages::EFTPOSPAYMENT: return QStringLiteral("/EFTPOSPaymentSettings");
    case Pages::ShiftOptions: return QStringLiteral("/ShiftOptions");
    case Pages::SelfKioskSettings: return QStringLiteral("/SelfKoskSettings");
    }
    return QString();
}

bool SearchScreenController::needsAdminCode(Pages page) { return page == Pages::AdminTools || page == Pages::Advanced; }

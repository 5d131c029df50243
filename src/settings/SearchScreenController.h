#pragma once
// The settings search page without its widgets: the entries matching the
// typed text, and the page an entry opens. An entry whose page is not on this
// terminal is not listed.
#include "settings/SettingsHub.h"
#include "settings/search_constants.h"
#include "shell/ScreenController.h"

#include <QList>

class SearchScreenController : public ScreenController {
    Q_OBJECT
public:
    explicit SearchScreenController(SettingsHub::Registered registered, QObject *parent = nullptr);

    // Empty until the first edit; then the entries, in table order.
    const QList<SearchModel> &results() const { return m_results; }
    // Title or description containing `text`, case ignored; all for the empty text.
    void searchCondition(const QString &text);

    // Leaves the entry's title for the page it opens, and names that page.
    QString pick(const SearchModel &entry);

    static QString routeOf(Pages page);
    // The admin pages open behind the admin code.
    static bool needsAdminCode(Pages page);

private:
    SettingsHub::Registered m_registered;
    QList<SearchModel> m_results;
};

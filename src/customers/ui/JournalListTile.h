#pragma once
// One entry of a customer's journal: its UTC date in the full pattern, the
// type, the amount as sent and " #" with the ticket or payment record id;
// the readable text beneath when details are shown. A tap on an entry with
// a ticket opens that ticket's paid view. Names: "<prefix>.<index>[.date|.type|.amount|.ref|.pretty]".
#include "shell/ui/UiUtil.h"

#include <QPushButton>
#include <nlohmann/json.hpp>

class JournalListTile : public QPushButton {
    Q_OBJECT
public:
    JournalListTile(nlohmann::ordered_json entry, bool expanded, const UiUtil::ThemeColors &colors, const QString &name,
        QWidget *parent = nullptr);

    // The entry's date as the tile shows it, still in UTC; "" when unreadable.
    static QString shownDate(const nlohmann::ordered_json &entry);

private:
    void openTicket();

    nlohmann::ordered_json m_entry;
};

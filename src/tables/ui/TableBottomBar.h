#pragma once
// The plan's bottom bar: one equal-width button per entry, 70 high, in a
// rounded card. Names: "table.bottom.<code>".
#include "tables/TableScreenController.h"

#include <QFrame>
#include <functional>

class TableBottomBar : public QFrame {
    Q_OBJECT
public:
    explicit TableBottomBar(QWidget *parent = nullptr);
    // Rebuilds the buttons; a tap hands its code to `onTap`, a long press
    // (where labels show) to `onLongPress`.
    void setEntries(const QList<TableBottomEntry> &entries, std::function<void(int)> onTap,
        std::function<void(int)> onLongPress = {});
    const QList<TableBottomEntry> &entries() const { return m_entries; }

    static constexpr int kHeight = 70;

private:
    QList<TableBottomEntry> m_entries;
    std::function<void(int)> m_onTap;
    std::function<void(int)> m_onLongPress;
};

#pragma once
// A scrolling list of ticket tiles with one marked as selected; a tap on a
// tile hands its ticket to the list's action. Name: "selectorScreen".
#include "sales/TicketsObject.h"

#include <QScrollArea>
#include <functional>
#include <optional>
#include <vector>

class Selector;

class SelectorScreen : public QScrollArea {
    Q_OBJECT
public:
    using TapAction = std::function<void(const TicketsObject &)>;
    SelectorScreen(std::vector<TicketsObject> tickets, std::optional<TicketsObject> selected, TapAction onTap,
        QWidget *parent = nullptr);

    // The weight it takes beside a detail pane.
    static constexpr int kStretch = 60;

    QList<Selector *> tiles() const;
};

#pragma once
// "Would you like to add these suggested items ..?": a grid of the offered
// lines in three columns, each tap ticking a line in or out; "Skip" answers
// an empty list, "Add" (green, only while something is ticked) the ticked
// lines in the order ticked; a tap beside it answers none.
#include "kiosk/KioskAsks.h"
#include "shell/ui/DialogCard.h"

struct RouteOptions;
class KioskSuggestedButton;
class QGridLayout;

class SuggesionDialog : public DialogCard {
    Q_OBJECT
public:
    explicit SuggesionDialog(QList<OrderModel> lines, QWidget *parent = nullptr);
    static CardDialog *build(const SuggestionAsk &ask, RouteOptions *options);

    const QList<int> &chosen() const { return m_chosen; }

private:
    void toggle(int index);
    void render();

    QList<OrderModel> m_lines;
    QList<int> m_chosen;  // indexes into m_lines, in the order ticked
    QGridLayout *m_grid = nullptr;
    QList<KioskSuggestedButton *> m_tiles;  // one a line, made once
    TouchButton *m_add = nullptr;
};

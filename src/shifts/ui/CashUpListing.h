#pragma once
// The cash-up history: one card per cash-up the back-end holds, with its
// kind, terminal, staff member and save time, a print button (the slip again)
// and a view button (the preview of an end-of-shift count). It shows
// CashUpListingControler, which it makes and drops with itself.
#include "shell/ui/Page.h"

#include <QPointer>

class CashUpListingControler;
class QVBoxLayout;

class CashUpListing : public Page {
    Q_OBJECT
public:
    // Shows the given controller (tests), else one of its own that asks the
    // back-end as the page opens.
    explicit CashUpListing(CashUpListingControler *controller = nullptr, QWidget *parent = nullptr);

    CashUpListingControler *controller() const;

private:
    void render();
    void view(int index);

    QPointer<CashUpListingControler> m_controller;
    QWidget *m_cards = nullptr;
    QVBoxLayout *m_cardColumn = nullptr;
};

#pragma once
// "Get Cash": the cash put into and taken out of the drawers between two
// bounds, with the buttons that move the bounds, open the drawer and enter a
// cash in or a cash out. It shows GetCashListingController, which it makes
// and drops with itself.
#include "shell/ui/Page.h"

#include <QPointer>

class GetCashListingController;
class QVBoxLayout;

class GetCashListing : public Page {
    Q_OBJECT
public:
    // Shows the given controller (tests), else one of its own.
    explicit GetCashListing(GetCashListingController *controller = nullptr, QWidget *parent = nullptr);

    GetCashListingController *controller() const;

    static QDate firstSelectableDay() { return QDate(1900, 1, 1); }
    static QDate lastSelectableDay() { return QDate(2100, 12, 31); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    void pickBound(bool lower);
    void enterCash(const QString &type);
    void placeFloatingButtons();

    QPointer<GetCashListingController> m_controller;
    TouchButton *m_lower = nullptr;
    TouchButton *m_upper = nullptr;
    QWidget *m_rows = nullptr;
    QVBoxLayout *m_rowColumn = nullptr;
    QWidget *m_floating = nullptr;
};

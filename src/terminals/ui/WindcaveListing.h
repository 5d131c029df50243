#pragma once
// The card-terminal log list: a header row and one row per stored log record,
// in a scrolling column. It reads the records each time it is shown.
#include "shell/ui/Page.h"

#include <QPointer>

class QGridLayout;
class WindcaveListingController;

class WindcaveListing : public Page {
    Q_OBJECT
public:
    explicit WindcaveListing(QWidget *parent = nullptr);
    WindcaveListingController *controller() const { return m_controller; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void render();

    WindcaveListingController *m_controller = nullptr;
    QWidget *m_table = nullptr;
    QGridLayout *m_grid = nullptr;
};

#pragma once
// "Processing Orders": the online orders whose payment the back-end has not
// confirmed, each with "Forcepush" and "Recheck Payment". Names:
// "processing.row.<n>" with ".customer", ".total", ".gateway", ".forcepush"
// and ".recheck". With no orders only the title shows.
#include "shell/ui/Page.h"

class OnlineOrderProcessingController;
class QVBoxLayout;

class OnlineOrderInProcessingListing : public Page {
    Q_OBJECT
public:
    explicit OnlineOrderInProcessingListing(QWidget *parent = nullptr);
    OnlineOrderProcessingController *controller() const { return m_state; }

private:
    void render();
    OnlineOrderProcessingController *m_state;
    QVBoxLayout *m_list = nullptr;
};

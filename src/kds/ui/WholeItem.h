#pragma once
// One kitchen ticket on its own, half the screen wide with all its lines:
// the cook ticks lines and moves the ticket between Running and Completed.
// "5" (either) puts a new board in its place.
#include "kds/KdsController.h"
#include "shell/ui/Page.h"

class KdsCardView;
class ShortcutLayer;

class WholeItem : public Page {
    Q_OBJECT
public:
    explicit WholeItem(KdsTicket ticket, QWidget *parent = nullptr);

    KdsCardView *card() const { return m_card; }
    ShortcutLayer *shortcuts() const { return m_layer; }
    // The status toggle: Completed, or back to Running.
    QCoro::Task<void> toggle();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void minimise();

    KdsTicket m_ticket;
    KdsCardView *m_card = nullptr;
    ShortcutLayer *m_layer = nullptr;
};

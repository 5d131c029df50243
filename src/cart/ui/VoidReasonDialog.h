#pragma once
// The void reason (VoidReasonAsk): a field to type the reason into,
// the stored reasons to pick from (a pick fills the field, which stays
// editable), "Cancel" and "Confirm". Row i is "dlg.voidReason.reason.<i>".
#include "cart/CartAsks.h"
#include "shell/ui/DialogCard.h"
#include "sales/VoidReasonObject.h"

#include <vector>

class QLineEdit;
class QVBoxLayout;
class QWidget;
struct RouteOptions;

class VoidReasonDialog : public DialogCard {
    Q_OBJECT
public:
    explicit VoidReasonDialog(const QSize &screen);
    // On a screen of `screen`'s size (the navigator it opens on).
    static CardDialog *build(const VoidReasonAsk &ask, const QSize &screen, RouteOptions *options);

    QLineEdit *field() const { return m_field; }

private:
    void showReasons(std::vector<VoidReasonObject> reasons);

    QLineEdit *m_field = nullptr;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_rows = nullptr;
    std::vector<VoidReasonObject> m_reasons;
};

#pragma once
// The refund's tender dialog: the amount, the "Others" drop-down of payment
// types, "EFTPOS" and "Cash". A pick closes it with RefundTender::answer; a
// tap beside it closes it with none. Names: "dlg.refundTender", ".total",
// ".others", ".eftpos", ".cash".
#include "shell/ui/DialogCard.h"
#include "terminals/RefundTender.h"

class RefundTenderDialog : public DialogCard {
    Q_OBJECT
public:
    explicit RefundTenderDialog(const RefundTender &tender, QWidget *parent = nullptr);
};

// Shows it over the window.
class RefundTenderDialogs : public RefundTenderPrompt {
public:
    QCoro::Task<std::optional<RefundTender::Pick>> pick(RefundTender *tender) override;
};

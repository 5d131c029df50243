#pragma once
// Why an online order is rejected (RejectReasonAsk): a preset or the staff's own words.
#include "online/OnlineOrderAsks.h"
#include "online/ui/PresetFieldDialog.h"

struct RouteOptions;

class RejectReasonDialog : public PresetFieldDialog {
    Q_OBJECT
public:
    RejectReasonDialog();
    static CardDialog *build(const RejectReasonAsk &ask, RouteOptions *options);
};

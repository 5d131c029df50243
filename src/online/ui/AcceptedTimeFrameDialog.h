#pragma once
// How soon an ASAP online order will be ready (AcceptTimeAsk): minutes from
// the moment the dialog opened.
#include "online/OnlineOrderAsks.h"
#include "online/ui/PresetFieldDialog.h"

struct RouteOptions;

class AcceptedTimeFrameDialog : public PresetFieldDialog {
    Q_OBJECT
public:
    AcceptedTimeFrameDialog();
    static CardDialog *build(const AcceptTimeAsk &ask, RouteOptions *options);

private:
    qint64 m_openedMs = 0;
};

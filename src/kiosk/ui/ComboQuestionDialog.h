#pragma once
// The combo builder's questions (ComboQuestionAsk): the title, the text,
// "Yes" (true) and "No" (false) on the kiosk's configured panel colour in
// its configured text colour, white and black when none are set; a tap
// beside it does not close it.
#include "kiosk/KioskAsks.h"
#include "shell/ui/DialogCard.h"

struct RouteOptions;

class ComboQuestionDialog : public DialogCard {
    Q_OBJECT
public:
    explicit ComboQuestionDialog(const ComboQuestionAsk &ask, QWidget *parent = nullptr);
    static CardDialog *build(const ComboQuestionAsk &ask, RouteOptions *options);
};

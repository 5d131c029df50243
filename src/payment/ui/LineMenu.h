#pragma once
// A ticket line's menu on the payment screen (DialogKind::LineMenu): three
// text buttons between dividers, answering 1 "Discount", 2 "Void Item" and
// 3 "Change Price". A tap beside it answers nothing.
#include "platform/ui/CardDialog.h"
#include "shell/DialogHost.h"

struct RouteOptions;

class LineMenu : public CardDialog {
    Q_OBJECT
public:
    explicit LineMenu(QWidget *parent = nullptr);
    static CardDialog *build(const DialogRequest &request, RouteOptions *options);
};

#pragma once
// A yes-or-no question to the kiosk customer: its text in runs, some in bold
// (each run plain text, whatever it holds), over "Cancel" and "Proceed"; a
// tap beside it does not close it. The checkout's membership and wallet
// questions (KioskQuestionAsk) and the product page's points offer stand on it.
#include "kiosk/KioskAsks.h"
#include "shell/ui/DialogCard.h"

#include <QVariant>

struct RouteOptions;

class KioskQuestionDialog : public DialogCard {
    Q_OBJECT
public:
    // "<name>.message", "<name>.cancel" (answers `no`), "<name>.proceed" (`yes`).
    KioskQuestionDialog(const QString &name, const QList<KioskTextRun> &runs, const QVariant &no, const QVariant &yes,
        QWidget *parent = nullptr);
    static CardDialog *build(const KioskQuestionAsk &ask, RouteOptions *options);

    // The runs as rich text: each escaped, the bold ones in <b>, line breaks kept.
    static QString richText(const QList<KioskTextRun> &runs);
};

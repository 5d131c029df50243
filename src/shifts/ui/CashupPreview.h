#pragma once
// The read-only preview of one cash-up record: its type and date, the pieces
// counted per denomination, and for an end-of-shift count its totals, the
// cash in and out and the other payment types. Only the back arrow acts.
#include "shell/ui/Page.h"
#include "shifts/CashupPreviewModel.h"

class QGridLayout;

class CashupPreview : public Page {
    Q_OBJECT
public:
    // The record's data map (a history entry's "data").
    explicit CashupPreview(Json data, QWidget *parent = nullptr);

private:
    // A row of cells; the first is the label. Named "<element>.<cell>".
    void addRow(QGridLayout *grid, const QStringList &cells, const QString &element, bool bold = false);

    CashupPreviewModel m_model;
    int m_row = 0;
};

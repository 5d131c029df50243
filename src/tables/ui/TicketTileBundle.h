#pragma once
// One table on the plan or in the picker: its TableButton under the tile's
// gestures. A tap opens the table through the host's handler once no second
// tap followed within the double-tap interval; an inactive table has no tap.
// Name: "tableTile.<table id>".
#include "tables/TableDataModel.h"
#include "tables/TableState.h"

#include <QTimer>
#include <QWidget>
#include <functional>

class TableButton;

class TicketTileBundle : public QWidget {
    Q_OBJECT
public:
    using TapHandler = std::function<void(const TableDataModel &)>;
    TicketTileBundle(TableDataModel table, const TableState &state, bool dark, TapHandler onTap, QWidget *parent = nullptr);

    const TableDataModel &table() const { return m_table; }
    TableButton *face() const { return m_face; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    TableDataModel m_table;
    TapHandler m_onTap;
    TableButton *m_face = nullptr;
    QTimer m_singleTap;
    bool m_secondTap = false;
};

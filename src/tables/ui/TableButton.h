#pragma once
// The face of one table: free or busy, unsent lines, guests, amount, age with
// its overdue chip, who it is served for, and the overlays for a table open on
// another terminal, a booking due and an inactive table. It paints the values
// TableStates::derive gave it and holds none of its own. Names:
// "tableButton.<table id>.<element>".
#include "data/TableDataModel.h"
#include "tables/TableState.h"

#include <QBoxLayout>
#include <QLabel>
#include <QWidget>

class TableButton : public QWidget {
    Q_OBJECT
public:
    TableButton(const TableDataModel &table, const TableState &state, bool dark, QWidget *parent = nullptr);

    const TableState &state() const { return m_state; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *overlay(const QColor &colour, const QString &element);
    void lookUpTerminal(qint64 terminalId);

    TableState m_state;
    TableStates::FaceColours m_colours;
    QList<QLabel *> m_overlays;
    QLabel *m_openedText = nullptr;
    QBoxLayout *m_bottom = nullptr;  // the age chip and the amount
    QWidget *m_chip = nullptr;
    QLabel *m_amount = nullptr;
};

#pragma once
// One row of a report screen: the label at the left edge, the value at the
// right, both 18 semi-bold on one line. The value is named
// "<screen>.row.<label>"; both show as plain text.
#include <QWidget>

class Page;
class QLabel;

class ReportTile : public QWidget {
    Q_OBJECT
public:
    ReportTile(const Page &page, const QString &label, const QString &value, QWidget *parent = nullptr);
    QLabel *value() const { return m_value; }

    // The thin line between two rows, in the theme's divider colour.
    static QWidget *divider(const Page &page, QWidget *parent);

private:
    QLabel *m_value = nullptr;
};

#pragma once
// A kiosk settings page drawn from its controller's table of rows, on the
// settings row kit. Names: "<screen>.search", "<screen>.row.<n>" with
// ".number", ".info" and the control: ".switch", ".field", ".minus",
// ".value", ".plus", ".open" (a link); the pages add their own rows' parts.
#include "shell/ui/Page.h"

#include <QList>

class KioskRowsController;
class QLineEdit;
class SearchWrapper;
struct KioskSettingRow;

class KioskRowsPage : public Page {
    Q_OBJECT
public:
    KioskRowsController *controller() const { return m_controller; }

protected:
    // Takes `controller`; the rows are built by build(), once the derived page exists.
    KioskRowsPage(const QString &screen, const QString &title, KioskRowsController *controller, QWidget *parent = nullptr);
    void build();
    // A row the kit does not draw: its control beside the title, or null.
    virtual QWidget *special(const KioskSettingRow &row, QWidget *line);
    // ... and what it shows under its title, or null.
    virtual QWidget *specialBelow(const KioskSettingRow &row, QWidget *line);
    // What a special row shows now.
    virtual void renderSpecial(const KioskSettingRow &row, SearchWrapper *wrapper);
    virtual void render();
    QString rowName(int number) const;
    void open(const QString &route);

private:
    QWidget *control(const KioskSettingRow &row, QWidget *line);

    KioskRowsController *m_controller;
    QLineEdit *m_search = nullptr;
    QList<SearchWrapper *> m_rows;
};

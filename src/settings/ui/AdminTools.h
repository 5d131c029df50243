#pragma once
// The service engineer's page behind the admin code: the 22 rows of
// AdminToolsController, then "Scale weight" and "Exit App". Names:
// "adminTools.row.<n>" with ".control" (a switch, a tap row, a button, the
// flavour list), ".field", ".message", ".refresh", ".key", ".save",
// ".keyMessage" (row 8), ".minus", ".value", ".plus" (steppers), ".hold" (row
// 6's long press); "adminTools.scaleWeight", "adminTools.exitApp".
#include "shell/ui/Page.h"

#include <QList>

class AdminToolsController;
class LocalSyncKeyModel;
class QLineEdit;
class SearchWrapper;
struct AdminToolsRow;

class AdminTools : public Page {
    Q_OBJECT
public:
    explicit AdminTools(QWidget *parent = nullptr);
    AdminToolsController *controller() const { return m_controller; }

protected:
    // Closes this page and the admin-code dialog beneath it.
    void back() override;

private:
    QWidget *line(const AdminToolsRow &row, QWidget *parent);
    QWidget *control(const AdminToolsRow &row, QWidget *line);
    QWidget *urlRow(QWidget *line);
    void tapped(int number);
    void render();

    AdminToolsController *m_controller = nullptr;
    LocalSyncKeyModel *m_key = nullptr;
    QLineEdit *m_search = nullptr;
    QList<SearchWrapper *> m_rows;
};

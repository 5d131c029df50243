#pragma once
// The settings page "Dine-in / Table / Take Away": what the table plan offers
// on the home screen, read from the settings at every build and written at
// once. It renders DineInTableTakeAwayController. Names: "dineInTable",
// "dineInTable.search", "dineInTable.row.<n>" with ".control", ".number", ".info".
#include "shell/ui/Page.h"

#include <QList>

class DineInTableTakeAwayController;
class QLineEdit;
class SearchWrapper;

class DineInTableTakeAway : public Page {
    Q_OBJECT
public:
    explicit DineInTableTakeAway(QWidget *parent = nullptr);

    DineInTableTakeAwayController *controller() const { return m_controller; }

    static inline const QString title = QStringLiteral("Dine-in / Table / Take Away");

private:
    void render();

    DineInTableTakeAwayController *m_controller;
    QLineEdit *m_search = nullptr;
    QList<SearchWrapper *> m_rows;
};

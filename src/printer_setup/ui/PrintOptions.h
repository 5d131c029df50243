#pragma once
// "Printers & Settings": the print options rows on the settings row kit,
// drawn from PrintOptionsController's table. Names: "printOptions.search",
// "printOptions.row.<n>" (the second of two rows sharing a number is
// "printOptions.row.<n>b"), with ".control", ".field", ".open", ".relayIp",
// ".relayName", ".text" and ".copy" for its parts.
#include "shell/ui/Page.h"

#include <QList>

class PrintOptionsController;
class QLineEdit;
class SearchWrapper;

class PrintOptions : public Page {
    Q_OBJECT
public:
    explicit PrintOptions(QWidget *parent = nullptr);
    PrintOptionsController *controller() const { return m_controller; }
    // The element name of the table's row at `index`.
    static QString rowName(int index);

private:
    QWidget *control(int index, QWidget *line);
    void render();

    PrintOptionsController *m_controller;
    QLineEdit *m_search = nullptr;
    QList<SearchWrapper *> m_rows;
};

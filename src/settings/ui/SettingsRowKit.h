#pragma once
// The parts every table-driven settings page is made of: the search field
// over the rows, a row's label, the page's dark grey, and the whole page
// built from a SettingsRowsController. Names on such a page:
// "<screen>.search", "<screen>.row.<n>" with ".number", ".info" and the
// control: ".control" (a switch, a list), ".field" and ".message" (a text),
// ".minus", ".value", ".plus" (a stepper); the switches of a block row are
// "<screen>.row.<n>.<i>" with ".control", i counting from 1.
#include "shell/ui/Page.h"

#include <QList>
#include <functional>

class QLabel;
class QLineEdit;
class QVBoxLayout;
class SearchWrapper;
class SettingsRowsController;
struct SettingsRow;

namespace SettingsRowKit {
// Hint "Search", tall enough for a finger, named "<screen>.search".
QLineEdit *searchField(const Page &page, QWidget *parent);
QLabel *rowLabel(const Page &page, const QString &text, QWidget *parent);
// A row's stepper: "<row>.minus", "<row>.value", "<row>.plus" under
// `element` (e.g. "row.4"); each button steps by its sign.
QWidget *stepper(const Page &page, const QString &element, QWidget *parent, std::function<void(int)> step);
// In the dark theme the page and its bar are dark grey.
void darkPage(Page &page);

// A settings page's body: the search field over the list the rows go in.
struct RowsBody {
    QWidget *body = nullptr;
    QVBoxLayout *list = nullptr;
    QLineEdit *search = nullptr;
};
// Fills `page`'s content; `searched` gets every change of the search text.
RowsBody rowsBody(Page &page, std::function<void(const QString &)> searched);
// Puts the rows, scrolling between the page's margins, under the bar.
void finishRows(Page &page, const RowsBody &rows);
}  // namespace SettingsRowKit

class SettingsRowsPage : public Page {
    Q_OBJECT
public:
    // The control of a Custom row, made under `parent`.
    using CustomControl = std::function<QWidget *(const SettingsRow &row, QWidget *parent)>;
    // Takes `controller`.
    SettingsRowsPage(const QString &screen, const QString &title, SettingsRowsController *controller, QWidget *parent = nullptr,
        const CustomControl &custom = {});
    SettingsRowsController *controller() const { return m_controller; }

protected:
    // A page whose custom rows call its own members builds them at the end of
    // its constructor, once it is whole.
    struct RowsLater {};
    SettingsRowsPage(const QString &screen, const QString &title, SettingsRowsController *controller, QWidget *parent, RowsLater);
    void buildRows(const CustomControl &custom);

private:
    QWidget *control(const SettingsRow &row, QWidget *line);
    QWidget *switchControl(const SettingsRow &row, const QString &name, QWidget *line);
    QWidget *block(const SettingsRow &row, QWidget *parent);
    void renderSwitch(const SettingsRow &row, const QString &name);
    void render();

    SettingsRowsController *m_controller;
    QLineEdit *m_search = nullptr;
    QList<SearchWrapper *> m_rows;
};

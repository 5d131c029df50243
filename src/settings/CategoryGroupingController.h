#pragma once
// The category grouping page without its widgets: for each order type, the
// categories the till offers, chosen in the multi-select picker and stored as
// a JSON list of category ids ("[]" limits nothing).
#include "catalogue/CategoryObject.h"
#include "shell/ScreenController.h"

#include <QList>
#include <QString>
#include <vector>

class CategoryGroupingController : public ScreenController {
    Q_OBJECT
public:
    struct Group {
        QString tile;
        QString word;  // the order type word
        QString key;
        QString image;
    };
    static const QList<Group> &groups();

    using ScreenController::ScreenController;

    const std::vector<CategoryObject> &categories() const { return m_categories; }
    const QList<qint64> &selection() const { return m_selection; }

    void loadAllCategory();
    // The picker over the categories for one order type; "OK" stores its answer.
    QCoro::Task<void> showMultiSelect(QString word);

    // The stored list; anything but a JSON list of whole numbers reads as empty.
    static QList<qint64> storedSelection(const QString &key);
    static QString encode(const QList<qint64> &ids);

private:
    std::vector<CategoryObject> m_categories;
    QList<qint64> m_selection;
};

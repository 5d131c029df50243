#pragma once
// The group label screen without its widgets: every product, the grid's
// products under the search (name matches first, then category matches),
// the selection in tap order, and the grid's columns by width. With it the
// "Configure Label" settings: the label map the label printers take and
// "Print Shelf", one label at a time on the receipt printer, 1 s apart.
#include "catalogue/ProductObject.h"
#include "shell/ScreenController.h"

#include <QDate>
#include <QList>
#include <QVariantMap>
#include <chrono>
#include <optional>
#include <vector>

class LabelGroupController : public ScreenController {
    Q_OBJECT
public:
    explicit LabelGroupController(QObject *parent = nullptr);

    // More than 1250 logical pixels: 10; 900: 6; 700: 5; 600: 4; else 3.
    static int columnsFor(int width);

    bool loaded() const { return m_all.has_value(); }
    const std::vector<ProductObject> &shown() const { return m_shown; }
    const QList<ProductObject> &selected() const { return m_selected; }
    bool isSelected(qint64 productId) const;

    QCoro::Task<void> load();
    void search(const QString &text);
    // Off when selected, else appended at the end.
    void toggle(qint64 productId);

private:
    std::optional<std::vector<ProductObject>> m_all;
    std::vector<ProductObject> m_shown;
    QList<ProductObject> m_selected;
};

// "Configure Label": what the dialog holds while it is open.
struct LabelSettings {
    struct Unit {
        QString name;
        QString printed;
    };
    static const QList<Unit> &units();  // "Liter" "l" first, "None" "none" last

    bool name = true;
    bool price = true;
    bool barCode = true;
    QString count = QStringLiteral("1");
    QString selectedUnit = QStringLiteral("Kg");
    QString selectedUnitValue = QStringLiteral("kg");
    std::optional<QDate> packed;
    std::optional<QDate> expiry;

    void chooseUnit(const QString &name);
    // The count read as a whole number, 1 when it is not one.
    int copies() const;
    // {"name", "price", "barCode", "unit", "count", "packed", "expiery"}.
    QVariantMap labelMap() const;

    static constexpr std::chrono::milliseconds kShelfGap{1000};
    // Each product in order on the label printers, by the map.
    QCoro::Task<void> print(QList<ProductObject> products) const;
    // Each product count times on the receipt printer, kShelfGap after each label.
    QCoro::Task<void> printShelf(QList<ProductObject> products) const;
};

#pragma once
// The quick-buttons editor without its widgets: the list being edited (read
// once when the page opens, stored only on "Save"), and the add-button
// dialog's state.
#include "settings/DynamicButtons.h"
#include "shell/ScreenController.h"

#include <QString>
#include <optional>

class ScreenConfigureController : public ScreenController {
    Q_OBJECT
public:
    using ScreenController::ScreenController;

    const std::vector<nlohmann::ordered_json> &buttons() const { return m_buttons; }
    // The stored list; a text that is not a list gives an empty one, silently.
    void load();
    void add(nlohmann::ordered_json button);
    void remove(int index);
    // The button dragged from `from` dropped at `to`.
    void move(int from, int to);
    // Stores the list (not waited for) and says "Saved Successfully".
    QCoro::Task<void> save();

private:
    std::vector<nlohmann::ordered_json> m_buttons;
};

// What the add-button dialog holds. The product and the category picked are
// kept apart; the item shown and stored follows the type chosen.
class AddButtonState : public ScreenController {
    Q_OBJECT
public:
    using ScreenController::ScreenController;
    struct Picked {
        qint64 id = 0;
        QString name;
    };

    QString title;
    QString type = QStringLiteral("Category");
    QString width = QStringLiteral("100");
    QString height = QStringLiteral("50");
    QRgb color = 0xFF2196F3;
    std::optional<Picked> product;
    std::optional<Picked> category;

    void setType(const QString &chosen);
    void setSize(const QString &typedWidth, const QString &typedHeight);
    void setColor(QRgb chosen);
    // A pick replaces the title with the item's name.
    void pickProduct(Picked picked);
    void pickCategory(Picked picked);
    // The picked item of the chosen type; "Pick Item" without one.
    QString itemLabel() const;
    std::optional<qint64> itemId() const;
    // The message under the size fields; empty while both are sizes above 0.
    QString sizeMessage() const;
    // The button for "Add"; none while a size is refused.
    std::optional<nlohmann::ordered_json> build() const;
};

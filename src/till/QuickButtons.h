#pragma once
// The quick buttons above the catalogue: the entries of the setting
// "dynamic_buttons" (a JSON list written by the screen settings page) and
// what a tap on one does. A "Category" button chooses its category, a
// "Product" button adds its product to the cart whether it is available now
// or not; any other type, or an id that finds nothing, does nothing.
#include <QCoro/QCoroTask>
#include <QString>
#include <nlohmann/json.hpp>
#include <vector>

class DatabaseController;
class ProductScreenState;

namespace QuickButtons {
// The list as stored; empty for the empty text, for text that is not JSON and
// for a value that is not a list (ignored without a message).
std::vector<nlohmann::ordered_json> readButtons();

// The tap of a button of that type and id.
QCoro::Task<void> quickButtonTapped(DatabaseController &db, ProductScreenState &till, QString type, qint64 id);
}  // namespace QuickButtons

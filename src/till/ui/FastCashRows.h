#pragma once
// The till's payment controls: the two fast-cash rows of the cart panel
// (" $ 5" .. " $ 50" and "Other"; "Fast Cash" and "Fast EFTPOS", which in
// portrait locks itself for 5 s after a tap) and the "Pay : $<due>" button
// of the action row (landscape) or under the grid (portrait).
// Names: "till.fastCash", "till.fastCash.5" / ".10" / ".20" / ".50",
// "till.fastCash.other", "till.fastCash.due", "till.fastEftpos", "till.pay".
#include <QWidget>

class ProductScreenState;
class TouchButton;

namespace FastCashRows {
inline constexpr int kEftposLockSeconds = 5;
QWidget *build(ProductScreenState &till, bool portrait, QWidget *parent = nullptr);
TouchButton *payButton(ProductScreenState &till, QWidget *parent = nullptr);
}  // namespace FastCashRows

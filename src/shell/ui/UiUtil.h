#pragma once
// The theme module: the dark and light colour sets, the shared button style,
// the dark-theme tests and the device-size class. Screens take their colours
// from here only. The dark-theme flag is the central state's `isDark`, read
// each time a colour is asked for. A screen reads it when it is built, and
// again through `onTheme` when the theme switches while it is on show.
#include "shell/AppEnums.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QFont>
#include <QPalette>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>

class QObject;
class TouchButton;
class QWidget;

class QScrollArea;

namespace UiUtil {

// Fixed colours, 0xAARRGGBB.
namespace Colors {
inline constexpr QRgb white = 0xFFFFFFFF;
inline constexpr QRgb black = 0xFF000000;
inline constexpr QRgb grey = 0xFF9E9E9E;
inline constexpr QRgb grey100 = 0xFFF5F5F5;
inline constexpr QRgb grey200 = 0xFFEEEEEE;
inline constexpr QRgb grey700 = 0xFF616161;
inline constexpr QRgb grey800 = 0xFF424242;
inline constexpr QRgb green = 0xFF4CAF50;
inline constexpr QRgb red = 0xFFF44336;
inline constexpr QRgb yellow = 0xFFFFEB3B;
inline constexpr QRgb darkRed = 0xFFB71C1C;
inline constexpr QRgb kioskDarkPanel = 0xFF222222;
inline constexpr QRgb darkSurface = 0xFF212121;  // dark page and dialog background
inline constexpr QRgb choiceDark = 0xFF44464B;   // two- and three-way question dialogs, dark
inline constexpr QRgb choiceLight = 0xFFF5F5F6;  // their flat buttons, light
inline constexpr QRgb lightPage = 0xFFDBD9D9;    // light page background
inline constexpr QRgb lightPrimary = 0xFFE5E5E5;
inline constexpr QRgb bottomBarDark = 0xFF4C4F55;
inline constexpr QRgb keyDark = 0xFF56585B;
inline constexpr QRgb keyClear = 0xFFD93C3C;
inline constexpr QRgb keySave = 0xFF23BB97;
inline constexpr QRgb grey300 = 0xFFE0E0E0;
inline constexpr QRgb orange = 0xFFFF9800;
inline constexpr QRgb orange800 = 0xFFEF6C00;
inline constexpr QRgb amber = 0xFFFFC107;
inline constexpr QRgb yellow800 = 0xFFF9A825;
inline constexpr QRgb blue = 0xFF2196F3;
inline constexpr QRgb brightRed = 0xFFFF0000;
inline constexpr QRgb cssGrey = 0xFF808080;  // "grey" in a stylesheet
inline constexpr QRgb cardDark = 0xFF2C2C2E;
inline constexpr QRgb snackDark = 0xFF323232;
inline constexpr QRgb voidSlate = 0xFF141E28;
inline constexpr QRgb grey50 = 0xFFFAFAFA;
inline constexpr QRgb green800 = 0xFF2E7D32;
inline constexpr QRgb red800 = 0xFFC62828;
inline constexpr QRgb kioskGold = 0xFFF2B126;
inline constexpr QRgb kioskOrange = 0xFFFF4800;
inline constexpr QRgb kioskWine = 0xFF7C001F;
inline constexpr QRgb kioskPaleYellow = 0xFFF3F8A9;
inline constexpr QRgb kioskDarkBar = 0xFF404040;
inline constexpr QRgb kioskTagLight = 0xFFF0F5F5;
inline constexpr QRgb kioskDarkField = 0xFF111111;
inline constexpr QRgb kioskFieldLight = 0xFFBBBBBB;
inline constexpr QRgb kioskFieldDark = 0xFF555555;
inline constexpr QRgb kioskKeyboardLight = 0xFFE6E6E6;
inline constexpr QRgb kioskKeyboardDark = 0xFF1A1A1A;
inline constexpr QRgb kioskCellLight = 0xFFF2F2F2;
inline constexpr QRgb kioskCellEdgeLight = 0xFFDDDDDD;
inline constexpr QRgb grey400 = 0xFFBDBDBD;
inline constexpr QRgb kioskDarkSheet = 0xFF262626;
inline constexpr QRgb kioskDarkOption = 0xFF3A3A3A;
inline constexpr QRgb kioskDeepGold = 0xFFB07D10;
inline constexpr QRgb kioskDarkRed = 0xFF8B0000;
inline constexpr QRgb purple = 0xFF9C27B0;
inline constexpr QRgb purple200 = 0xFFCE93D8;
inline constexpr QRgb grey600 = 0xFF757575;
inline constexpr QRgb blueGrey700 = 0xFF455A64;
inline constexpr QRgb blueGrey800 = 0xFF37474F;
inline constexpr QRgb settingsTileLight = 0xFFE7E2E1;
inline constexpr QRgb settingsTileDark = 0xFF6E6E6E;
inline constexpr QRgb hourDarkEven = 0xFF1A1A1A;
inline constexpr QRgb hourDarkOdd = 0xFF2A2A2A;
inline constexpr QRgb dayDark = 0xFF303030;
inline constexpr QRgb dayDarkOutside = 0xFF121212;
inline constexpr QRgb kdsCategoryEdge = 0xFFD67924;
inline constexpr QRgb kdsFieldEdge = 0xFF666666;
}  // namespace Colors

QColor color(QRgb argb);
// `argb` with its alpha replaced by round(255 x opacity).
QColor withOpacity(QRgb argb, double opacity);
QColor withOpacity(const QColor &colour, double opacity);
// `colour` with its alpha replaced by `alpha` (0..255).
QColor withAlpha(const QColor &colour, int alpha);

struct ThemeColors {
    bool dark = false;
    QColor primary;
    QColor primaryDark;
    QColor primaryLight;
    QColor pageBackground;
    QColor canvas;
    QColor dialogBackground;
    QColor appBar;
    QColor bottomBar;
    QColor text;  // text styles, icons, text buttons, unselected controls, indicator
    QColor outlinedBackground;
    QColor outlinedText;
    // The shared dialogs and controls.
    QColor alertDialogBackground;   // "Close" alert and Confirm/Cancel question
    QColor choiceDialogBackground;  // Save/Print question and break dialogs
    QColor cancelLabel;
    QColor closeIcon;
    QColor keyBackground;
    QColor keyLabel;

    // What a colour says on screen; most are the same in both themes.
    QColor success;        // green: done, paid, online, "Add", a switched-on key
    QColor successStrong;  // deep green: "Start Shift"
    QColor danger;         // red: close, remove, offline, unavailable, struck through
    QColor dangerStrong;   // deep red: "End Shift"
    QColor urgent;         // deep red: the one answer of a message that must be answered, a payment to take
    QColor alert;          // pure red: the customer bar over the till
    QColor voided;         // deep red: the mark on a voided line
    QColor voidedLine;     // dark slate, half see-through: a voided cart line
    QColor warning;        // orange: pay, in progress, the part being paid, a table being moved
    QColor selectedLine;   // deep orange: the cart line picked for editing
    QColor brand;          // the brand's orange: the chosen category and tab, guests, ticket actions
    QColor brandLight;     // the brand's yellow: a chosen ticket, the code's countdown
    QColor accent;         // yellow: the order-type keys' labels, a ready order's call-out, a void's "Confirm"
    QColor sentDivider;    // amber: between the lines sent and the new ones
    QColor note;           // dark yellow: the kitchen-note action
    QColor link;           // blue: links, the slide-to-unlock knob
    QColor overdue;        // deep red: the age of a table that waits too long
    QColor onColour;       // white: text and glyphs on a coloured or dark fill
    QColor onLight;        // black: text on a bright fill (the orange "Pay", a chosen ticket, a light key)
    QColor barIcon;        // grey: the portrait till bar's icons
    QColor secondaryText;  // grey 700 / white 70 %: the bottom bars' labels and icons
    QColor mutedText;      // black 26 % / white 24 %: what a cart line shows faded
    QColor numberBadge;    // grey 700: the row number's circle in a search list
    QColor tableBadge;     // grey 800: the table number's circle on a ready order
    QColor caption;        // grey: a field's caption
    QColor titleCross;     // black / red: the close cross beside a dialog's title
    QColor titleTick;      // black / green: the tick beside it
    QColor barCross;       // grey 800 / red: the close cross on a dialog's top bar
    QColor barTick;        // grey 800 / green: the tick beside it

    // Surfaces.
    QColor surface;           // white / grey 800: the cart panel, tiles, chips and tabs on the page
    QColor card;              // white / near black: a payment card
    QColor toolBar;           // grey 300 / grey 800: the line editor's button bar
    QColor divider;           // grey 300 / grey 700: the bar under the cart's lines
    QColor categoryBar;       // white / black at half: behind the category buttons
    QColor snackBackground;   // a message over the page, inverted against it
    QColor snackText;
    QColor buttonBackground;  // grey 100 / grey 800: the shared grey button
    QColor clearKey;          // the keypad's "Clear": grey 100 / red
    QColor saveKey;           // the keypad's "Save": grey 100 / green
    QColor successKey;        // grey 100 / green at half: a question's going-on answer
    QColor dangerKey;         // grey 100 / red at half: its holding-back answer
    QColor neutralKey;        // grey 700: a plain key among coloured ones ("Back", the digits)
    QColor choiceButton;      // near white / black 26 %: a time-clock question's flat answers
    QColor kioskKey;          // black: the kiosk's "Continue"
    QColor track;             // grey 100: the slide-to-start track
    QColor toggleOff;         // near white: a switch that is off
    QColor kioskPanel;        // white / near black: a kiosk panel with no colour of its own

    // The kiosk's customer-facing colours: its pages lie on a picture in the
    // light theme and on black in the dark one.
    QColor kioskGround;         // white / black: under the page (and under the light picture)
    QColor kioskAccent;         // black / gold: buttons and selected items
    QColor kioskOnAccent;       // white / black: text on them
    QColor kioskBar;            // black / dark grey: section bars, the bottom bar
    QColor kioskOnBar;          // white: text on a bar
    QColor kioskBarAction;      // orange / gold: the bottom bar's leading button
    QColor kioskOnBarAction;    // white / black
    QColor kioskBarPrice;       // white / pale yellow: the total on the bottom bar
    QColor kioskBarBadge;       // white / gold: the cart's count on the bottom bar
    QColor kioskPrice;          // wine / pale yellow: prices, counts and banners
    QColor kioskSelected;       // orange / gold: a selected entry's name
    QColor kioskSelectedEdge;   // black: a selected entry's border
    QColor kioskEntry;          // white / none: a menu entry
    QColor kioskEntrySelected;  // white / dark grey: the selected menu entry
    QColor kioskBanner;         // wine / gold: a product's banner badge
    QColor kioskOnBanner;       // white / black
    QColor kioskTagStrip;       // pale grey / near black: the strip of a product's tags
    QColor kioskTagText;        // black / white
    QColor kioskPlaceholder;    // black 12 % / none: a picture that cannot be shown
    QColor kioskField;          // white / near black: the menu's search field
    QColor kioskFieldEdge;      // light grey / mid grey: its edge
    QColor kioskKeyboard;       // light grey / near black: under the on-screen keyboard
    QColor kioskTile;           // white / dark grey: a cart line's tile
    QColor kioskCount;          // wine at 55 % / pale yellow: the count on a chosen option
    QColor kioskChoice;         // white / gold: a chosen option of a product
    QColor kioskPicked;         // orange / pale yellow: a picked suggestion's name
    QColor kioskEdge;           // black 26 % / white 54 %: a suggestion that is not picked
    QColor kioskOff;            // light grey / dark grey: a key that cannot be used yet
    QColor kioskOnOff;          // grey 700 / grey: its label
    QColor kioskCell;           // near white / near black: a combo question's cell
    QColor kioskCellEdge;       // light grey / near black: its edge
    QColor kioskShadow;         // black 24 % / none: under a menu tile
    QColor kioskSheet;          // white / near black: the payment choice's card
    QColor kioskOption;         // white / dark grey: a payment choice on it
    QColor kioskNote;           // black at half / white: the disclaimer's words
    QColor kioskConfirm;        // black at half / deep gold: the disclaimer's "Confirm", under a white label
    QColor kioskRemove;         // dark red: a combo builder's remove key
    QColor paper;               // white: a card that stays white in either theme

    // Lists, calendars and the kitchen display.
    QColor band;             // black 5 % / white 9 %: a record's card on a customer's lists
    QColor bandStripe;       // black 7 % / white 8 %: every other row of a customer's transactions
    QColor dim;              // black 35 %: a raised card's shadow, a label print's product tile, the payment's actions
    QColor actionEdge;       // white 47 %: the edge of the payment's actions
    QColor notice;           // purple / light purple: a note beside the admin tools
    QColor settingsTile;     // warm grey / mid grey, at 80 %: a settings hub tile
    QColor tileIcon;         // grey 600 / grey 400: its picture
    QColor hourEven;         // white / near black: every other hour of the bookings' timeline
    QColor hourOdd;          // faint grey / dark grey: the hours between
    QColor gridLine;         // black 16 % / white 20 %: the timeline's rules
    QColor rowShade;         // black 5 % / white 5 %: every other row of the timeline
    QColor booking;          // blue grey 800 / blue grey 700: a booking's bar
    QColor bookingEdge;      // none / white 47 %: its edge
    QColor dayCell;          // white / dark grey: a day of the month calendar
    QColor dayOutside;       // grey / near black: a day of the months beside it
    QColor kdsCard;          // white / white 12 %: a kitchen ticket's card
    QColor kdsCardEdge;      // black 24 % / white 53 %: its edge
    QColor kdsMuted;         // black 87 % / white 70 %: a ticket's note
    QColor kdsVoided;        // grey 400: a voided line on a ticket
    QColor kdsExpand;        // white 20 %: the expand key on a ticket
    QColor kdsStampShade;    // black 12 %: behind a ticket's stamp
    QColor kdsGlow;          // pure yellow: the glow of a ticket's stamp
    QColor kdsCategory;      // grey 200: the category key of the kitchen settings
    QColor kdsCategoryEdge;  // deep orange: its edge
    QColor kdsField;         // black: a kitchen settings field, dark in either theme
    QColor kdsFieldEdge;     // dark grey: its edge

    // Edges.
    QColor edge;         // grey: button, key and field outlines, list rules; at low strength a picked row
    QColor cardEdge;     // a darker grey: the payment's selection panel
    QColor tileEdge;     // grey / white at half: a product tile's outline
    QColor keyEdge;      // grey / none: light keys on a light page need an edge
    QColor digitEdge;    // grey / white: the shift keypad's keys
    QColor faintEdge;    // black 16 %: a switch's outline
    QColor tileOutline;  // black 24 % / none: a plain modifier tile's outline
    QColor rule;         // black 26 %: the thin rule across a table button
    QColor rowRule;      // grey 300: between the rows of a list on a card
    QColor softEdge;     // black / white at 16 %: a tile that is not picked
    QColor pickedEdge;   // red: the picked tile
    QColor kioskKeyEdge; // none / grey: the kiosk's key on a dark page

    // Shades laid over things.
    QColor scrim;         // black 54 %: the page beside an open menu; a dimmed layer at its own strength
    QColor cover;         // black 45 %: over what is unavailable, over the idle lock screen
    QColor shade;         // black 20 %: the order-type box
    QColor lockedShade;   // black at half: a table open on another terminal
    QColor bookedShade;   // yellow 30 %: a booked table
    QColor inactiveShade; // orange 30 %: a table out of use
    QColor highlight;     // white at half: the chosen sub-category; white at the screen's own strength
    QColor stripe;        // white 5 %: every other cart line, the shift keypad's keys
};
// A colour by what it says, read from whichever theme is current.
using Role = QColor ThemeColors::*;

ThemeColors lightTheme();
ThemeColors darkTheme();
ThemeColors theme();  // the current one
ThemeColors themeFor(bool dark);
QPalette palette(const ThemeColors &colors);
QFont themeFont();  // "Poppins", legible at arm's length
// The current theme's palette and font for the whole application, so windows
// and dialogs made later start in it too.
void applyToApplication();

// Runs `apply` with the current theme now, and again each time the theme
// switches while `owner` lives: what a screen colours itself goes here, so
// that a switch restyles what is on show.
void onTheme(QObject *owner, std::function<void(const ThemeColors &)> apply);

bool isDarkTheme();  // `isDark` is true
bool isDark();       // the current value of `isDark`

// The standard grey text-button look.
struct ButtonStyle {
    QColor background;
    QColor foreground;
    QColor border;
    qreal borderWidth = 1;
    qreal radius = 5;

    ButtonStyle withBackground(const QColor &c) const;
    void applyTo(TouchButton *button) const;
};
ButtonStyle getButtonStyle();

// A stylesheet for `widget` alone (by its object name, so children keep
// their own look): filled with `fill`, rounded by `radius`, its text in `ink`
// and a 1 px edge in `edge` when they are valid. For boxes whose rounded fill
// a palette cannot give; a badge's text goes here too, where a repolish
// cannot take it away.
void setBoxStyle(QWidget *widget, const QColor &fill, int radius, const QColor &ink = {}, const QColor &edge = {});
// Text of `widget` in `ink`, at `pixelSize` and `weight` when given.
void setInk(QWidget *widget, const QColor &ink, int pixelSize = 0, std::optional<QFont::Weight> weight = std::nullopt);
// The same from roles, kept up with the theme (a null `edge` or `ink`: none).
void setBoxStyle(QWidget *widget, Role fill, int radius, Role ink = nullptr, Role edge = nullptr);
void setInk(QWidget *widget, Role ink, int pixelSize = 0, std::optional<QFont::Weight> weight = std::nullopt);
// A button's fill, label and edge from roles, kept up with the theme.
void paint(TouchButton *button, Role background, Role label, Role edge = nullptr, qreal edgeWidth = 1);
// The shared grey button look (getButtonStyle), kept up with the theme.
void styleButton(TouchButton *button);

// A frameless area named `name` scrolling `body`, both see-through so the
// page's own background shows behind the rows.
QScrollArea *clearScroll(QWidget *body, QWidget *parent, const QString &name);

// The colour in the dark theme, white in the light theme.
QColor getKioskStyle(const QColor &color);

// By the screen's shorter side in logical pixels: above 950 Desktop, above 600 Tablet, else Mobile.
DeviceScreenType getDeviceType(const QSizeF &screenSize);

// With "ALERT_ON_FASTCASH" on, asks the Confirm/Cancel question (text at size 25)
// and gives true only for "Confirm"; with it off, true without asking.
QCoro::Task<bool> confirmationAlertOnFastcash(QString text, QWidget *context);
// With "AlertOnSuccessfullPayments" on, plays the payment-success sound.
QCoro::Task<void> successAlert();
// Shows the operating system's touch keyboard.
void bringWindowsKeyboard();
// A keypad or keyboard of a screen's own marks itself (and the field it
// types into): a tap on a field of that screen does not call the touch
// keyboard up over it.
void markOwnKeys(QWidget *widget);
bool hasOwnKeys(const QWidget *widget);

// The PIN gate every protected action awaits: true when the action may go on
// (shell/PinGate.has the rules). `force` absent means "AUTO_LOGOUT".
QCoro::Task<bool> validateLockScreenPin(std::optional<QString> permission = std::nullopt,
    std::optional<bool> force = std::nullopt, bool signOut = false);

}  // namespace UiUtil

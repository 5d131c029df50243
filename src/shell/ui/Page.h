#pragma once
// The base of every page: a title bar (the way back, the title, trailing
// actions), a content area below it, the theme's colours, and the names
// tests find widgets by: "<screen>.<element>[.<id>]".
//
//     class Tables : public Page {
//         Tables() : Page(QStringLiteral("tables")) {
//             setTitle(TableTexts::title);
//             auto *column = new QVBoxLayout(content());
//             column->addWidget(button(TableTexts::refresh, QStringLiteral("refresh")));  // "tables.refresh"
//
// A page shows its controller's state (a ScreenController beside it) and
// forwards input to it; it holds no business logic.
#include "shell/ui/UiUtil.h"

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QToolButton;
class TouchButton;

class Page : public QWidget {
    Q_OBJECT
public:
    // `screen` is the page's objectName and the first part of every name on it.
    explicit Page(const QString &screen, QWidget *parent = nullptr);

    // "<screen>.<element>"
    QString nameOf(const QString &element) const;
    template <class W>
    W *name(W *widget, const QString &element) const
    {
        widget->setObjectName(nameOf(element));
        return widget;
    }

    // The title bar ("<screen>.title"), its text ("<screen>.title.text") and
    // the way back ("<screen>.back", shown unless hidden).
    QWidget *titleBar() const { return m_bar; }
    void setTitle(const QString &title);
    void setBackVisible(bool visible);
    // Right of the title, in the order added.
    void addTrailing(QWidget *action);
    // The page's and its bar's palettes from the theme on show. Again after a
    // style sheet of the page or its bar changed: a style sheet that goes
    // gives back the palette it found when it came.
    void paintScaffold();

    // The page's own widgets go here, in the room under the title bar.
    QWidget *content() const { return m_content; }
    // The theme on show: the one the page was built in until the theme switches.
    const UiUtil::ThemeColors &colors() const { return m_colors; }

    // Text in the theme's colour; named when an element is given. In the
    // content area unless another parent is given.
    QLabel *label(const QString &text, int pixelSize, const QString &element = {}, QWidget *parent = nullptr) const;
    // The standard grey button, tall enough for a finger.
    TouchButton *button(const QString &text, const QString &element, QWidget *parent = nullptr) const;

    // The window's tool strip floats over the left of every title bar up to
    // `right`: titles of pages built from now on start clear of it (0: no strip).
    static void setToolStripRoom(int right);

    static constexpr int kBarHeight = 56;
    static constexpr int kTitleSize = 22;
    static constexpr int kTouchHeight = 48;

protected:
    // The back action: the page leaves the navigator that holds it. A page
    // that must ask or save first overrides it.
    virtual void back();
    // The theme switched while the page lives: the scaffold, its labels and
    // buttons have taken it; the page recolours what it coloured itself
    // (what `UiUtil::onTheme` does not already keep up).
    virtual void applyTheme(const UiUtil::ThemeColors &) {}

private:
    UiUtil::ThemeColors m_colors;
    QWidget *m_bar = nullptr;
    QHBoxLayout *m_barRow = nullptr;
    QToolButton *m_back = nullptr;
    QWidget *m_stripRoom = nullptr;  // between the way back and the title
    void fitStripRoom();
    QLabel *m_title = nullptr;
    QWidget *m_content = nullptr;
};

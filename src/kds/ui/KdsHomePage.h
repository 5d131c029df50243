#pragma once
// The kitchen display's board: this terminal's Running, (Ready,) Completed
// tickets as cards in tabs, bumped by touch or by keyboard. Route "/KdsHomePage".
#include "kds/KdsBoardState.h"
#include "shell/ui/Page.h"

#include <QList>
#include <QPointer>

class KdsCardView;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class ShortcutLayer;
class TouchButton;

class KdsHomePage : public Page {
    Q_OBJECT
public:
    explicit KdsHomePage(QWidget *parent = nullptr);

    KdsBoardState &state() { return *m_state; }
    ShortcutLayer *shortcuts() const { return m_layer; }
    QList<KdsCardView *> cards() const;

    // The words in the tabs' names: "running", "ready", "completed".
    static QString tabWord(const QString &status);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // The cards and the empty-board text take their colours when laid out.
    void applyTheme(const UiUtil::ThemeColors &colors) override;

private:
    void keepScrolled(QScrollArea *scroll, int scrolled);
    void layOutCards();
    // The tab choices, the settings key and the views, in the theme's colours.
    void styleThemed(const UiUtil::ThemeColors &look);
    void refreshSelection();
    void refreshTick();
    void refreshTabs();
    void expand(const KdsTicket &ticket, bool inPlace);
    void openSettings();

    KdsBoardState *m_state = nullptr;
    ShortcutLayer *m_layer = nullptr;
    QStackedWidget *m_tabs = nullptr;
    QList<QRadioButton *> m_choices;
    TouchButton *m_settings = nullptr;
    QList<QPointer<KdsCardView>> m_cards;
    TouchButton *m_dot = nullptr;
    bool m_opened = false;
};

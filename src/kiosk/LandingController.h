#pragma once
// The kiosk landing's state and actions (the widgets are kiosk/ui/
// LandingScreen): its pictures, asked again at every build and kept on
// screen until the next list arrives; the order-type prompt with its 10 s
// hides; eat-in and take-out, through the pager prompt when it is on, to the
// menu; the hidden full sync.
#include "shell/ScreenController.h"
#include "sync/BackendAnswers.h"

#include <QJsonObject>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class LandingController : public ScreenController {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kPromptShown{10'000};

    explicit LandingController(QObject *parent = nullptr);

    // Whether the menu can be opened on this terminal; without it the
    // landing offers no order.
    std::function<bool()> menuAvailable;
    // Opens the menu with its arguments and completes when it has closed;
    // by default through the window's RootNavigation.
    std::function<QCoro::Task<void>(QJsonObject)> openMenu;

    bool promptShown() const { return m_prompt; }
    // "EAT IN" is offered only with ENABLE_TABLE on (read at each build).
    static bool tableService();
    // The carousel's period as read when the landing was made (below 1: still).
    int rotationSeconds() const { return m_rotation; }
    // The last list received; none until one has arrived (or when every
    // request so far failed).
    const std::optional<std::vector<KioskImage>> &images() const { return m_images; }
    bool isFetching() const { return m_fetching; }

    // A build of the screen: asks for the pictures again unless a request
    // is on its way.
    void refresh();
    // A tap anywhere but on the two cards.
    void tapAnywhere();
    // The "TAKE OUT" card.
    QCoro::Task<void> takeOut();
    // The "EAT IN" card.
    QCoro::Task<void> eatIn();
    // The logo's long press: a full down-sync.
    void longPressLogo();

private:
    QCoro::Task<void> fetch();
    QCoro::Task<void> startTakeOut(bool fromCard);
    QCoro::Task<std::optional<QString>> askPager();
    QCoro::Task<void> open(QString orderType, std::optional<QString> pager, std::optional<qint64> tableId);
    void setPrompt(bool shown);

    bool m_prompt = false;
    int m_rotation = 0;
    bool m_fetching = false;
    std::optional<std::vector<KioskImage>> m_images;
};

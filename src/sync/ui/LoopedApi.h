#pragma once
// The paged history download screen: the stage, the progress of the run and
// of its stage, the time and pages left, a date to download from and
// "Start". It shows LoopedController and forwards the two buttons.
#include "shell/ui/Page.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>
#include <optional>

class LoopedController;
class QProgressBar;

namespace LoopedApiTexts {
inline const QString data = QStringLiteral("Data : ");
inline const QString pickDate = QStringLiteral("Pick a Date");
inline const QString pickedDateFormat = QStringLiteral("dd / MM / yyyy");
inline const QString totalProgress = QStringLiteral("Total Progress");
inline const QString stageProgress = QStringLiteral("Induvidual Progress");
inline const QString remaining = QStringLiteral("Remaining : ");
inline const QString pages = QStringLiteral("Pages : ");
inline const QString start = QStringLiteral("Start");
}  // namespace LoopedApiTexts

class LoopedApi : public Page {
    Q_OBJECT
public:
    // Shows the given controller, else the locator's.
    explicit LoopedApi(LoopedController *controller = nullptr, QWidget *parent = nullptr);

    // The date picker's range, and the day it opens on: today, or the
    // nearest selectable day when today lies outside the range.
    static QDate firstSelectableDay() { return QDate(2000, 1, 1); }
    static QDate lastSelectableDay() { return QDate(2025, 1, 1); }
    static QDate pickerStart(QDate today);
    // How much of the whole run a stage stands for (0 to 1).
    static double totalProgressOf(const QString &stage);

    std::optional<QDate> pickedDate() const { return m_picked; }

    // The remaining time is redrawn this often while it is shown.
    static constexpr std::chrono::milliseconds kRemainingTick{1000};

private:
    void render();
    void startRun();
    void pickDate();

    QPointer<LoopedController> m_controller;
    std::optional<QDate> m_picked;
    QLabel *m_stage = nullptr;
    TouchButton *m_pickDate = nullptr;
    QProgressBar *m_total = nullptr;
    QProgressBar *m_individual = nullptr;
    QLabel *m_remaining = nullptr;
    QLabel *m_pages = nullptr;
    TouchButton *m_start = nullptr;
    QTimer m_tick;
};

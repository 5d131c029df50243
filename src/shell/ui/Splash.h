#pragma once
// The first page: the flavour's logo with its greeting typed out, for 3 s,
// then the home screen in its place (there is no way back).
#include "shell/ui/Page.h"

#include <QTimer>
#include <functional>

class QLabel;
class SplashController;

namespace SplashTexts {
inline const QString route = QStringLiteral("/Splash");
}

class Splash : public Page {
    Q_OBJECT
public:
    static constexpr int kLogoWidth = 250;
    static constexpr int kGap = 30;
    static constexpr int kTextPoint = 30;
    static constexpr std::chrono::milliseconds kTypeStep{110};
    static constexpr std::chrono::milliseconds kTypePause{1'000};
    static constexpr int kTypeRuns = 3;

    using AssetLookup = std::function<QString(const QString &)>;
    explicit Splash(AssetLookup assets = {}, QWidget *parent = nullptr);

    SplashController *controller() const { return m_controller; }

private:
    void typeNext();
    void openHome();

    SplashController *m_controller;
    QLabel *m_logo;
    QLabel *m_text;
    QString m_full;
    QTimer m_typing;
    int m_typed = 0;
    int m_runs = 0;
};

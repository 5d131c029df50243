#pragma once
// A fresh terminal for one test case: its own application-support folder and
// settings file, an empty locator, the system clock and real timings, and the
// build flavour. Construct it in init(), destroy it in cleanup().
#include "shell/Config.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class TestEnv {
public:
    explicit TestEnv(Flavor flavor = Flavor::KOVRA);
    ~TestEnv();
    TestEnv(const TestEnv &) = delete;
    TestEnv &operator=(const TestEnv &) = delete;

    QString dir() const { return m_dir.path(); }
    QString settingsPath() const;

    // Closes the settings store (after its pending writes) and opens it again,
    // as a restart of the terminal would. The locator is emptied on the way.
    void restart();

private:
    void openSettings();
    QTemporaryDir m_dir;
};

// Runs the event loop until the task is done; tests only.
#include <QCoro/QCoroTask>
template <class T>
T runTask(QCoro::Task<T> task) { return QCoro::waitFor(std::move(task)); }

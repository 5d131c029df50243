#pragma once
// A headless terminal (TerminalDriver) in its own process, as a test talks to
// it: each command gets the next JSON line the terminal prints.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>
#include <memory>
#include <nlohmann/json.hpp>

namespace TerminalProcessWait {
inline constexpr int kAnswerWaitMs = 20'000;
inline const char *kScale = "0.1";
}  // namespace TerminalProcessWait

// One terminal process: each command gets the next JSON line it prints.
class TerminalDriverProcess {
    using Json = nlohmann::ordered_json;

public:
    TerminalDriverProcess(QString dir, QStringList args) : m_dir(std::move(dir)), m_args(std::move(args)) {}
    ~TerminalDriverProcess() { kill(); }

    Json start()
    {
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process->start(QCoreApplication::applicationDirPath() + "/helper_terminal_driver", QStringList{"--dir", m_dir, "--scale", TerminalProcessWait::kScale} + m_args);
        if (!m_process->waitForStarted()) return Json();
        return nextLine();
    }
    void post(const QString &command) { m_process->write((command + '\n').toUtf8()); }
    Json nextLine()
    {
        QElapsedTimer waited;
        waited.start();
        while (!m_process->canReadLine() && waited.elapsed() < TerminalProcessWait::kAnswerWaitMs && m_process->state() == QProcess::Running)
            QTest::qWait(5);
        if (!m_process->canReadLine()) return Json();
        return Json::parse(m_process->readLine().toStdString(), nullptr, false);
    }
    Json ask(const QString &command)
    {
        post(command);
        return nextLine();
    }
    // The answer to `command` once `accept` takes it, asked again until then.
    template <class F>
    Json askUntil(const QString &command, F accept)
    {
        QElapsedTimer waited;
        waited.start();
        Json answer;
        while (waited.elapsed() < TerminalProcessWait::kAnswerWaitMs) {
            answer = ask(command);
            if (accept(answer)) return answer;
            QTest::qWait(20);
        }
        return answer;
    }
    // Asks the terminal to stop: true once it has ended by itself, cleanly.
    bool stop() { return ask("stop").value("ok", false) && ended(); }
    // The process ended with exit code 0, waited for up to kAnswerWaitMs. The
    // wait for its last line may already have seen it end: waitForFinished()
    // is false for a process that is no longer running.
    bool ended()
    {
        if (running() && !m_process->waitForFinished(TerminalProcessWait::kAnswerWaitMs)) return false;
        return m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0;
    }
    bool running() const { return m_process && m_process->state() != QProcess::NotRunning; }
    void kill()
    {
        if (running()) {
            m_process->kill();
            m_process->waitForFinished();
        }
    }

private:
    QString m_dir;
    QStringList m_args;
    std::unique_ptr<QProcess> m_process;
};


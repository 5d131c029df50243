#pragma once
// The customer display's own program, started offscreen as its host starts
// it, over a container of `settings` in a data folder of its own; what it
// prints (its log, with the display's categories on) is kept. A test program
// that includes this is built after the display's program.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <memory>
#include <nlohmann/json.hpp>

class DisplayProgram {
public:
    ~DisplayProgram() { stop(); }

    bool start(const nlohmann::ordered_json &settings)
    {
        // Where the program keeps its container: <data home>/Kovra/kovra/cus_dis.json.
        const QString folder = QDir(m_home.path()).filePath(QStringLiteral("Kovra/kovra"));
        QFile container(QDir(folder).filePath(QStringLiteral("cus_dis.json")));
        if (!QDir().mkpath(folder) || !container.open(QIODevice::WriteOnly)) return false;
        container.write(QByteArray::fromStdString(settings.dump()));
        container.close();
        m_process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path());
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("kovra.customerdisplay.*=true"));
        m_process->setProcessEnvironment(environment);
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        QProcess *process = m_process.get();
        QObject::connect(process, &QProcess::readyRead, process, [this, process] { m_log += QString::fromUtf8(process->readAll()); });
        m_process->start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kovra_customer_display")));
        return m_process->waitForStarted(10'000);
    }
    void stop()
    {
        if (!m_process || m_process->state() == QProcess::NotRunning) return;
        m_process->kill();
        m_process->waitForFinished(5000);
    }
    const QString &log() const { return m_log; }

private:
    QTemporaryDir m_home;
    std::unique_ptr<QProcess> m_process;
    QString m_log;
};

#include "platform/SettingsFile.h"

#include "platform/Clock.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <QTimer>
#include <algorithm>

namespace {
constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool writeAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "settings: cannot write" << path << file.errorString();
        return false;
    }
    file.setPermissions(kOwnerOnly);
    file.write(bytes);
    if (!file.commit()) {
        qWarning() << "settings: cannot replace" << path << file.errorString();
        return false;
    }
    QFile::setPermissions(path, kOwnerOnly);
    return true;
}
}  // namespace

SettingsFile::SettingsFile(const QString &path, QObject *parent) : QObject(parent), m_path(path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    load();
    m_thread = new QThread();
    m_thread->setObjectName("settings-writer");
    m_writer = new QObject();
    m_writer->moveToThread(m_thread);
    m_thread->start();
}

SettingsFile::~SettingsFile()
{
    flushNow();
    m_writer->deleteLater();
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

void SettingsFile::load()
{
    QFile file(m_path);
    if (!file.exists()) return;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "settings: cannot read" << m_path << file.errorString();
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    Json parsed = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        m_damagedCopy = m_path + ".damaged-" + QString::number(Clock::nowMs());
        QFile::rename(m_path, m_damagedCopy);
        qWarning() << "settings: the settings file was damaged; starting with defaults, kept as" << m_damagedCopy;
        return;
    }
    QFile::setPermissions(m_path, kOwnerOnly);
    for (auto &[key, value] : parsed.items()) {
        if (!m_values.count(key)) m_order.push_back(key);
        m_values[key] = std::move(value);
    }
}

const SettingsFile::Json *SettingsFile::value(const QString &key) const
{
    // Slips read settings at every row: a short ASCII key (every key there
    // is) is looked up without an allocation.
    char ascii[64];
    const qsizetype n = key.size();
    bool plain = n <= qsizetype(sizeof ascii);
    for (qsizetype i = 0; plain && i < n; ++i) {
        const char16_t c = key[i].unicode();
        plain = c < 0x80;
        ascii[i] = static_cast<char>(c);
    }
    const auto it = plain ? m_values.find(std::string_view(ascii, std::size_t(n))) : m_values.find(key.toStdString());
    return it == m_values.end() ? nullptr : &it->second;
}

QStringList SettingsFile::keys() const
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(m_order.size()));
    for (const auto &k : m_order) out << QString::fromStdString(k);
    return out;
}

void SettingsFile::store(const QString &key, Json value)
{
    const std::string k = key.toStdString();
    auto it = m_values.find(k);
    if (it == m_values.end()) {
        m_order.push_back(k);
        m_values.emplace(k, std::move(value));
    } else {
        it->second = std::move(value);
    }
}

QCoro::Task<void> SettingsFile::set(const QString &key, Json value)
{
    store(key, std::move(value));
    const quint64 gen = ++m_generation;
    scheduleFlush();
    co_await waitFor(gen);
}

void SettingsFile::setBehind(const QString &key, Json value)
{
    store(key, std::move(value));
    ++m_generation;
    if (m_behindPending) return;
    m_behindPending = true;
    QTimer::singleShot(kBehindDelayMs, this, [this] {
        m_behindPending = false;
        scheduleFlush();
    });
}

QCoro::Task<void> SettingsFile::remove(const QString &key)
{
    const std::string k = key.toStdString();
    if (m_values.erase(k)) std::erase(m_order, k);
    const quint64 gen = ++m_generation;
    scheduleFlush();
    co_await waitFor(gen);
}

QCoro::Task<void> SettingsFile::clear()
{
    m_values.clear();
    m_order.clear();
    const quint64 gen = ++m_generation;
    scheduleFlush();
    co_await waitFor(gen);
}

QCoro::Task<void> SettingsFile::flushed()
{
    // A lazy write is not left to its timer by someone waiting for the disk.
    if (m_scheduled < m_generation) scheduleFlush();
    co_await waitFor(m_generation);
}

QByteArray SettingsFile::serialize() const
{
    Json object = Json::object();
    for (const auto &k : m_order) object[k] = m_values.at(k);
    return QByteArray::fromStdString(object.dump());
}

void SettingsFile::scheduleFlush()
{
    if (m_flushPending) return;
    m_flushPending = true;
    // Coalesce a burst of writes into one file replace.
    QTimer::singleShot(0, this, [this] {
        m_flushPending = false;
        if (m_scheduled == m_generation) return;
        const quint64 gen = m_generation;
        m_scheduled = gen;
        QByteArray bytes = serialize();
        QPointer<SettingsFile> self(this);
        // clang-format off
        QMetaObject::invokeMethod(m_writer, [self, path = m_path, bytes = std::move(bytes), gen] {
            writeAtomically(path, bytes);
            if (!self) return;
            QMetaObject::invokeMethod(self.data(), [self, gen] {
                if (self) self->markPersisted(gen);
            }, Qt::QueuedConnection);
        }, Qt::QueuedConnection);
        // clang-format on
    });
}

void SettingsFile::markPersisted(quint64 generation)
{
    m_persistedGen = std::max(m_persistedGen, generation);
    std::vector<std::coroutine_handle<>> ready;
    std::erase_if(m_waiters, [&](const Waiter &w) {
        if (w.generation > m_persistedGen) return false;
        ready.push_back(w.handle);
        return true;
    });
    // Resumed later, so a waiter never runs inside a flush (or this destructor).
    if (!ready.empty())
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [ready] {
                for (std::coroutine_handle<> h : ready) h.resume();
            },
            Qt::QueuedConnection);
    emit persisted(m_persistedGen);
}

QCoro::Task<void> SettingsFile::waitFor(quint64 generation)
{
    if (m_persistedGen >= generation) co_return;
    struct Awaiter {
        SettingsFile *file;
        quint64 generation;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) { file->m_waiters.push_back({generation, handle}); }
        void await_resume() const noexcept {}
    };
    Awaiter waiting{this, generation};
    co_await waiting;  // nothing of this object is touched after the resume
}

void SettingsFile::flushNow()
{
    if (m_persistedGen >= m_generation) return;
    // Finish what the writer has, then write the latest state here.
    QMetaObject::invokeMethod(
        m_writer, [] {}, Qt::BlockingQueuedConnection);
    if (m_persistedGen < m_generation) {
        writeAtomically(m_path, serialize());
        m_scheduled = m_generation;
        markPersisted(m_generation);
    }
}

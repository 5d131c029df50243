#include "platform/SerialPort.h"

#include <QCoro/QCoroThread>
#include <QThread>
#include <QtDebug>
#include <atomic>
#include <libserialport.h>
#include <mutex>

// The port handle is shared with the reader's thread, which may outlive the
// SerialPort that started it by one wait.
struct SerialPort::Handle {
    sp_port *port = nullptr;
    std::atomic<bool> open{false};
    // Who gets the chunks; cleared when that port object goes.
    std::mutex ownerMutex;
    SerialPort *owner = nullptr;
    ~Handle()
    {
        if (!port) return;
        if (open) sp_close(port);
        sp_free_port(port);
    }
};

class SerialPort::Reader final : public QThread {
public:
    explicit Reader(std::shared_ptr<Handle> handle) : m_handle(std::move(handle)) {}
    std::atomic<bool> stop{false};
    std::atomic<bool> closeAfter{false};

protected:
    void run() override
    {
        sp_event_set *events = nullptr;
        if (sp_new_event_set(&events) != SP_OK || sp_add_port_events(events, m_handle->port, SP_EVENT_RX_READY) != SP_OK) {
            qWarning() << "SerialPort: the reader could not wait on" << sp_get_port_name(m_handle->port);
            stop = true;
        }
        QByteArray buffer(4096, Qt::Uninitialized);
        while (!stop) {
            sp_wait(events, kReaderWaitMs);
            if (stop) break;
            const int waiting = sp_input_waiting(m_handle->port);
            if (waiting < 0) {
                // The device went away: nothing more will come.
                qWarning() << "SerialPort: reading" << sp_get_port_name(m_handle->port) << "failed";
                break;
            }
            if (waiting == 0) continue;
            const int got = sp_nonblocking_read(m_handle->port, buffer.data(), qMin<int>(waiting, buffer.size()));
            if (got > 0) {
                QByteArray chunk = buffer.left(got);
                const std::lock_guard lock(m_handle->ownerMutex);
                if (SerialPort *owner = m_handle->owner)
                    QMetaObject::invokeMethod(owner, [owner, chunk] { emit owner->chunkRead(chunk); }, Qt::QueuedConnection);
            }
        }
        // Sleep until told: a reader that ended on an error still closes the port when asked.
        while (!stop) QThread::msleep(kReaderWaitMs);
        if (events) sp_free_event_set(events);
        if (closeAfter && m_handle->open.exchange(false)) sp_close(m_handle->port);
    }

private:
    std::shared_ptr<Handle> m_handle;
};

SerialPort::SerialPort(const QString &name, QObject *parent) : QObject(parent), m_name(name), m_handle(std::make_shared<Handle>())
{
    const QByteArray bytes = name.toLocal8Bit();
    if (sp_get_port_by_name(bytes.constData(), &m_handle->port) != SP_OK) m_handle->port = nullptr;
    m_handle->owner = this;
}

SerialPort::~SerialPort()
{
    {
        const std::lock_guard lock(m_handle->ownerMutex);
        m_handle->owner = nullptr;
    }
    if (m_reader) {
        m_reader->closeAfter = true;
        m_reader->stop = true;
        m_reader->wait();
        delete m_reader;
    }
}

bool SerialPort::isOpen() const { return m_handle->port && m_handle->open; }

bool SerialPort::open()
{
    if (!m_handle->port) return false;
    if (m_handle->open) return true;
    if (sp_open(m_handle->port, SP_MODE_READ_WRITE) != SP_OK) return false;
    m_handle->open = true;
    return true;
}

bool SerialPort::configure(const Line &line)
{
    if (!isOpen()) return false;
    sp_port_config *config = nullptr;
    if (sp_new_config(&config) != SP_OK) return false;
    const bool applied = sp_get_config(m_handle->port, config) == SP_OK && sp_set_config_baudrate(config, line.baudRate) == SP_OK
        && sp_set_config_bits(config, line.dataBits) == SP_OK && sp_set_config_stopbits(config, line.stopBits) == SP_OK
        && sp_set_config_parity(config, SP_PARITY_NONE) == SP_OK
        // No software flow control: a binary frame may hold the XON and XOFF bytes.
        && sp_set_config_xon_xoff(config, SP_XONXOFF_DISABLED) == SP_OK && sp_set_config(m_handle->port, config) == SP_OK;
    sp_free_config(config);
    return applied;
}

bool SerialPort::write(const QByteArray &bytes)
{
    if (!isOpen()) return false;
    if (bytes.isEmpty()) return true;
    constexpr unsigned kWriteBoundMs = 500;
    const int written = sp_blocking_write(m_handle->port, bytes.constData(), size_t(bytes.size()), kWriteBoundMs);
    return written == bytes.size();
}

bool SerialPort::startReader()
{
    if (!isOpen()) return false;
    stopReader(false);
    m_reader = new Reader(m_handle);
    m_reader->start();
    return true;
}

void SerialPort::stopReader(bool closePort)
{
    if (!m_reader) return;
    m_reader->closeAfter = closePort;
    m_reader->stop = true;
    m_reader->wait();
    delete m_reader;
    m_reader = nullptr;
}

QCoro::Task<void> SerialPort::close()
{
    if (!m_reader) {
        if (m_handle->port && m_handle->open.exchange(false)) sp_close(m_handle->port);
        co_return;
    }
    // The reader closes the port after its wait; this thread waits for that
    // without blocking.
    Reader *reader = m_reader;
    m_reader = nullptr;
    reader->closeAfter = true;
    reader->stop = true;
    if (!reader->isFinished()) co_await qCoro(reader).waitForFinished();
    delete reader;
}

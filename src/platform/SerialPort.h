#pragma once
// One serial port by name, over libserialport. It knows nothing of what is on
// the line. The reader waits for input on a thread of its own and hands each
// chunk to the thread that owns the port as chunkRead(); while a reader runs
// the port is closed on the reader's thread, after its last read, so that no
// read ever meets a closed handle.
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <memory>

class SerialPort : public QObject {
    Q_OBJECT
public:
    // Parity is always none, and so is software flow control.
    struct Line {
        int baudRate = 0;
        int dataBits = 8;
        int stopBits = 1;
    };

    explicit SerialPort(const QString &name, QObject *parent = nullptr);
    // Stops the reader (waiting for its last wait to end) and closes the port.
    ~SerialPort() override;

    QString name() const { return m_name; }
    bool isOpen() const;
    // Opens for reading and writing; false when the port does not exist or refuses.
    bool open();
    // Reads the port's configuration, sets the line and applies it; false when refused.
    bool configure(const Line &line);
    // Writes the bytes within a short bound; false on an error or a short write.
    bool write(const QByteArray &bytes);
    // A new reader for the port (the one before stops first); false when the port is not open.
    bool startReader();
    // Stops the reader and closes the port; completes once the port is closed.
    QCoro::Task<void> close();

    // Longest a reader waits before it looks at its stop flag again.
    static constexpr int kReaderWaitMs = 100;

Q_SIGNALS:
    void chunkRead(const QByteArray &bytes);

private:
    class Reader;
    struct Handle;
    void stopReader(bool closePort);

    QString m_name;
    std::shared_ptr<Handle> m_handle;
    Reader *m_reader = nullptr;
};

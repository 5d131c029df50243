#include "print/transports/SysfsUsbPrinters.h"

#include "print/transports/DeviceWrites.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcUsb, "kovra.print.usb")

namespace print {

namespace {

QByteArray readAttribute(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.read(4096).trimmed();
}

// The device node an entry's uevent names ("DEVNAME=usb/lp0"), else
// "usb/<entry>" as usblp names it. Kept inside the device root: a name that
// leads out of it gives nothing.
QString deviceNode(const QString &entryPath, const QString &entry, const QString &deviceRoot)
{
    QString name = QStringLiteral("usb/") + entry;
    const QList<QByteArray> lines = readAttribute(entryPath + QStringLiteral("/uevent")).split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("DEVNAME=")) name = QString::fromUtf8(line.mid(8).trimmed());
    }
    const QString root = QDir(deviceRoot).absolutePath();
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + name);
    if (!path.startsWith(root + QLatin1Char('/'))) return {};
    return path;
}

SendResult writeFailed(const QString &device, const QString &why)
{
    return SendResult::failed(SendFailure::WriteFailed, QStringLiteral("%1: %2").arg(device, why));
}

// Until the notifier fires or `within` passes. Awaited as a timer, not
// through activated(), whose private tag a signal awaiter would bind to nothing.
QCoro::Task<void> notifiedWithin(QSocketNotifier &notifier, std::chrono::milliseconds within)
{
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&notifier, &QSocketNotifier::activated, &wake, [&wake] { wake.start(0); });
    wake.start(within);
    co_await wake;
}

}  // namespace

SysfsUsbPrinters::SysfsUsbPrinters(QString classRoot, QString deviceRoot, std::chrono::milliseconds writeTimeout)
    : m_classRoot(std::move(classRoot)), m_deviceRoot(std::move(deviceRoot)), m_writeTimeout(writeTimeout)
{
}

QString SysfsUsbPrinters::modelOf(const QByteArray &deviceId)
{
    for (const QByteArray &field : deviceId.split(';')) {
        const qsizetype colon = field.indexOf(':');
        if (colon < 0) continue;
        const QByteArray key = field.left(colon).trimmed().toUpper();
        if (key == "MDL" || key == "MODEL") return QString::fromUtf8(field.mid(colon + 1).trimmed());
    }
    return {};
}

QList<UsbPrinter> SysfsUsbPrinters::list()
{
    QList<UsbPrinter> printers;
    const QDir classDir(m_classRoot);
    const QStringList entries = classDir.entryList({QStringLiteral("lp*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        const QString entryPath = classDir.filePath(entry);
        // "device" is the printer's USB interface; the product string is on the USB device above it.
        const QFileInfo interface(entryPath + QStringLiteral("/device"));
        QString name;
        if (interface.exists()) {
            const QDir usbDevice = QFileInfo(interface.canonicalFilePath()).dir();
            name = QString::fromUtf8(readAttribute(usbDevice.filePath(QStringLiteral("product"))));
            if (name.isEmpty()) name = modelOf(readAttribute(interface.filePath() + QStringLiteral("/ieee1284_id")));
        }
        const QString device = deviceNode(entryPath, entry, m_deviceRoot);
        if (name.isEmpty() || device.isEmpty()) {
            qCInfo(lcUsb) << "passed over" << entry << (name.isEmpty() ? "without a name" : "without a device node");
            continue;
        }
        // Discovery names a printer only: its product id stays absent, as the
        // printer form's addresses ("null|<name>|null|null") expect.
        printers.append(UsbPrinter{name, std::nullopt, device});
    }
    return printers;
}

QCoro::Task<SendResult> SysfsUsbPrinters::send(UsbPrinter printer, QByteArray bytes)
{
    const QList<UsbPrinter> attached = list();
    const bool listed = std::any_of(attached.begin(), attached.end(), [&](const UsbPrinter &p) { return p.device == printer.device; });
    if (!listed || printer.device.isEmpty())
        co_return SendResult::failed(SendFailure::NotFound, QStringLiteral("\"%1\" is not attached").arg(printer.name));

    // Non-blocking: a printer out of paper or switched off must not hold the
    // event loop, only this send, and only until the time-out.
    const int fd = ::open(QFile::encodeName(printer.device).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) co_return writeFailed(printer.device, QString::fromLocal8Bit(std::strerror(errno)));

    const QDeadlineTimer deadline(m_writeTimeout);
    QSocketNotifier writable(fd, QSocketNotifier::Write);
    qsizetype done = 0;
    SendResult result = SendResult::sent();
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            result = writeFailed(printer.device, QString::fromLocal8Bit(std::strerror(errno)));
            break;
        }
        if (deadline.hasExpired()) {
            result = writeFailed(printer.device, QStringLiteral("%1 of %2 bytes not taken in time").arg(bytes.size() - done).arg(bytes.size()));
            break;
        }
        writable.setEnabled(true);
        co_await notifiedWithin(writable, remaining(deadline));
        writable.setEnabled(false);
    }
    writable.setEnabled(false);
    ::close(fd);
    co_return result;
}

}  // namespace print

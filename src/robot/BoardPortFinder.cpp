#include "BoardPortFinder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <QStringList>

namespace {

constexpr quint16 tarnelVendorId = 0x0403;
constexpr quint16 tarnelProductId = 0x6015;

bool isTarnel(quint16 vendorId, quint16 productId)
{
    return vendorId == tarnelVendorId && productId == tarnelProductId;
}

QString usbId(quint16 vendorId, quint16 productId)
{
    return QStringLiteral("%1:%2")
        .arg(vendorId, 4, 16, QLatin1Char('0'))
        .arg(productId, 4, 16, QLatin1Char('0'));
}

quint16 readHexFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.read(16).trimmed().toUShort(nullptr, 16);
}

} // namespace

BoardPortFinder::BoardPortFinder(const QStringList &extraBoardPorts, const QString &extraBoardsFile)
    : m_extraBoardPorts(extraBoardPorts)
    , m_extraBoardsFile(extraBoardsFile)
    , m_portSource(&BoardPortFinder::systemPorts)
    , m_sysfsRoot(QStringLiteral("/sys"))
{}

QList<BoardPortFinder::PortInfo> BoardPortFinder::allPorts() const
{
    QList<PortInfo> ports = m_portSource();
    QStringList extra = m_extraBoardPorts;
    // Only a regular file is read, so a pipe in its place cannot block the search.
    if (!m_extraBoardsFile.isEmpty() && QFileInfo(m_extraBoardsFile).isFile()) {
        QFile file(m_extraBoardsFile);
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            const QList<QByteArray> lines = file.readAll().split('\n');
            for (const QByteArray &line : lines) {
                const QString location = QString::fromUtf8(line).trimmed();
                if (!location.isEmpty())
                    extra.append(location);
            }
        }
    }
    // A simulated board has no USB device; its location stands for both.
    for (const QString &location : std::as_const(extra))
        ports.append({tarnelVendorId, tarnelProductId, location, location, location});
    return ports;
}

QList<BoardPortFinder::PortInfo> BoardPortFinder::boards() const
{
    QList<PortInfo> found;
    const QList<PortInfo> ports = allPorts();
    for (const PortInfo &port : ports) {
        if (isTarnel(port.vendorId, port.productId))
            found.append(port);
    }
    return found;
}

QString BoardPortFinder::find()
{
    m_otherUsbPorts = false;
    m_boardWithoutPort = false;
    qInfo("Looking for a connected Tarnel.");
    const QList<PortInfo> ports = allPorts();
    QStringList others;
    for (const PortInfo &port : std::as_const(ports)) {
        if (isTarnel(port.vendorId, port.productId)) {
            qInfo("Found Tarnel port: %s", port.systemLocation.toUtf8().constData());
            return port.systemLocation;
        }
        // A port without identifiers is no USB device (a built-in UART).
        if (port.vendorId != 0 || port.productId != 0)
            others.append(usbId(port.vendorId, port.productId) + QLatin1Char(' ')
                          + port.systemLocation);
    }
    m_otherUsbPorts = !others.isEmpty();
    if (m_otherUsbPorts)
        qInfo("USB serial ports that are not a Tarnel: %s", qPrintable(others.join(", ")));
    m_boardWithoutPort = boardDeviceIsPresent();
    if (m_boardWithoutPort) {
        qWarning("A USB device %s is plugged in but has no serial port.",
                 qPrintable(usbId(tarnelVendorId, tarnelProductId)));
        qInfo("brltty, the braille display service, usually claims the board's USB serial "
              "bridge: remove brltty, then plug the robot in again.");
    }
    return QString();
}

QString BoardPortFinder::notFoundAdvice() const
{
    if (m_boardWithoutPort)
        return QCoreApplication::translate("BoardPortFinder",
                                           "The robot is plugged in, but another program took "
                                           "its connection. Ask the person who looks after the "
                                           "computer for help.");
    if (m_otherUsbPorts)
        return QCoreApplication::translate("BoardPortFinder",
                                           "Another device was found, but not the robot. Plug "
                                           "the robot in with a data cable and switch it on.");
    return QCoreApplication::translate("BoardPortFinder",
                                       "Plug the robot in with a data cable and switch it on.");
}

void BoardPortFinder::setPortSource(PortSource source)
{
    m_portSource = std::move(source);
}

void BoardPortFinder::setSysfsRoot(const QString &root)
{
    m_sysfsRoot = root;
}

QList<BoardPortFinder::PortInfo> BoardPortFinder::systemPorts()
{
    QList<PortInfo> ports;
    const QList<QSerialPortInfo> available = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : available)
        ports.append({info.vendorIdentifier(),
                      info.productIdentifier(),
                      info.systemLocation(),
                      info.serialNumber(),
                      usbPathOf(info.systemLocation())});
    return ports;
}

QString BoardPortFinder::usbPathOf(const QString &systemLocation, const QString &sysfsRoot)
{
#ifdef Q_OS_LINUX
    // /sys/class/tty/ttyUSB0/device leads to the USB interface, named after
    // the device's path with the configuration and interface behind a colon
    // ("1-1.3:1.0"); the serial driver may add a folder below it.
    static const QRegularExpression interfaceName(
        QStringLiteral("^(\\d+-\\d+(?:\\.\\d+)*):\\d+\\.\\d+$"));
    const QString name = QFileInfo(systemLocation).fileName();
    const QString device = QFileInfo(sysfsRoot + QStringLiteral("/class/tty/") + name
                                     + QStringLiteral("/device"))
                               .canonicalFilePath();
    if (device.isEmpty())
        return QString();
    QDir dir(device);
    do {
        const QRegularExpressionMatch match = interfaceName.match(dir.dirName());
        if (match.hasMatch())
            return match.captured(1);
    } while (!dir.isRoot() && dir.cdUp());
#else
    Q_UNUSED(systemLocation);
    Q_UNUSED(sysfsRoot);
#endif
    return QString();
}

bool BoardPortFinder::boardDeviceIsPresent() const
{
#ifdef Q_OS_LINUX
    // brltty claims FTDI bridges as braille displays: the USB device is
    // there, its serial port is not.
    const QDir devices(m_sysfsRoot + QStringLiteral("/bus/usb/devices"));
    const QStringList entries = devices.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        const QString device = devices.filePath(entry);
        if (isTarnel(readHexFile(device + QStringLiteral("/idVendor")),
                     readHexFile(device + QStringLiteral("/idProduct"))))
            return true;
    }
#endif
    return false;
}

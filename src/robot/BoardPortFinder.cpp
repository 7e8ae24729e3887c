#include "BoardPortFinder.h"

#include <QDir>
#include <QFile>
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

BoardPortFinder::BoardPortFinder(const QString &extraBoardPort)
    : m_extraBoardPort(extraBoardPort)
    , m_portSource(&BoardPortFinder::systemPorts)
    , m_sysfsRoot(QStringLiteral("/sys"))
{}

QString BoardPortFinder::find()
{
    m_otherUsbPorts = false;
    m_boardWithoutPort = false;
    qInfo("Looking for a connected Tarnel.");
    QList<PortInfo> ports = m_portSource();
    if (!m_extraBoardPort.isEmpty())
        ports.append({tarnelVendorId, tarnelProductId, m_extraBoardPort});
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
    if (m_boardWithoutPort)
        qWarning("A USB device %s is plugged in but has no serial port.",
                 qPrintable(usbId(tarnelVendorId, tarnelProductId)));
    return QString();
}

QString BoardPortFinder::notFoundAdvice() const
{
    if (m_boardWithoutPort)
        return QStringLiteral("The robot's board is plugged in, but another program (usually "
                              "brltty) took its port: remove brltty, then plug the robot in "
                              "again.");
    if (m_otherUsbPorts)
        return QStringLiteral("A USB serial device was found, but it is not the robot's board: "
                              "plug the robot in with a data cable and switch it on.");
    return QStringLiteral("Plug the robot in with a data cable and switch it on.");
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
        ports.append({info.vendorIdentifier(), info.productIdentifier(), info.systemLocation()});
    return ports;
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

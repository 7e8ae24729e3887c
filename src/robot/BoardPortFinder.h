#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Finds the serial port of the robot's board, the Tarnel, by its USB
// identifiers, and when there is none, works out what the user should do.
class BoardPortFinder
{
public:
    // What the search needs to know of one serial port.
    struct PortInfo
    {
        PortInfo(quint16 vendor = 0,
                 quint16 product = 0,
                 const QString &location = QString(),
                 const QString &serial = QString(),
                 const QString &path = QString())
            : vendorId(vendor)
            , productId(product)
            , systemLocation(location)
            , serialNumber(serial)
            , usbPath(path)
        {}

        quint16 vendorId = 0;
        quint16 productId = 0;
        QString systemLocation;
        // The USB bridge's serial number; empty where it reports none.
        QString serialNumber;
        // Where the board is plugged in: on Linux the USB path of sysfs, such
        // as "1-1.3" (bus 1, port 1, then port 3 of the hub there); empty
        // where it is not known.
        QString usbPath;
    };
    using PortSource = std::function<QList<PortInfo>()>;

    // The extra ports, and those listed one a line in extraBoardsFile (read
    // at every search), count as connected boards after the system's ports.
    explicit BoardPortFinder(const QStringList &extraBoardPorts = {},
                             const QString &extraBoardsFile = QString());

    // The first port with the board's identifiers, or an empty string.
    // Logs what it finds, and when it finds no board, the other USB serial
    // ports there are.
    QString find();
    // Every port with the board's identifiers, the system's first. Quiet, so
    // that it can be asked every second.
    QList<PortInfo> boards() const;
    // When the last find() found nothing: one line telling the user what to do.
    QString notFoundAdvice() const;

    // Where find() takes its ports from; systemPorts() unless replaced.
    void setPortSource(PortSource source);
    // The sysfs root in which USB devices are looked up on Linux; "/sys"
    // unless replaced.
    void setSysfsRoot(const QString &root);

    // The serial ports of the system.
    static QList<PortInfo> systemPorts();
    // The USB path of the device behind a serial port such as /dev/ttyUSB0,
    // from sysfs below sysfsRoot; empty when it is no USB device.
    static QString usbPathOf(const QString &systemLocation,
                             const QString &sysfsRoot = QStringLiteral("/sys"));

private:
    // The system's ports, then the extra ones.
    QList<PortInfo> allPorts() const;

    // Whether a USB device with the board's identifiers is plugged in, with
    // or without a serial port.
    bool boardDeviceIsPresent() const;

    QStringList m_extraBoardPorts;
    QString m_extraBoardsFile;
    PortSource m_portSource;
    QString m_sysfsRoot;
    bool m_otherUsbPorts = false;
    bool m_boardWithoutPort = false;
};

#pragma once

#include <QList>
#include <QString>

#include <functional>

// Finds the serial port of the robot's board, the Tarnel, by its USB
// identifiers, and when there is none, works out what the user should do.
class BoardPortFinder
{
public:
    // What the search needs to know of one serial port.
    struct PortInfo
    {
        quint16 vendorId = 0;
        quint16 productId = 0;
        QString systemLocation;
    };
    using PortSource = std::function<QList<PortInfo>()>;

    // extraBoardPort, when not empty, counts as a connected board after the
    // system's ports.
    explicit BoardPortFinder(const QString &extraBoardPort);

    // The first port with the board's identifiers, or an empty string.
    // Logs what it finds, and when it finds no board, the other USB serial
    // ports there are.
    QString find();
    // When the last find() found nothing: one line telling the user what to do.
    QString notFoundAdvice() const;

    // Where find() takes its ports from; systemPorts() unless replaced.
    void setPortSource(PortSource source);
    // The sysfs root in which USB devices are looked up on Linux; "/sys"
    // unless replaced.
    void setSysfsRoot(const QString &root);

    // The serial ports of the system.
    static QList<PortInfo> systemPorts();

private:
    // Whether a USB device with the board's identifiers is plugged in, with
    // or without a serial port.
    bool boardDeviceIsPresent() const;

    QString m_extraBoardPort;
    PortSource m_portSource;
    QString m_sysfsRoot;
    bool m_otherUsbPorts = false;
    bool m_boardWithoutPort = false;
};

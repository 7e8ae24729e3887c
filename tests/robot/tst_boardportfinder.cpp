#include "BoardPortFinder.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using PortInfo = BoardPortFinder::PortInfo;

namespace {

QStringList locations(const QList<PortInfo> &ports)
{
    QStringList names;
    for (const PortInfo &port : ports)
        names.append(port.systemLocation);
    return names;
}

} // namespace

class TestBoardPortFinder : public QObject
{
    Q_OBJECT

private slots:
    void boardsComeAndGo();
    void usbPath_data();
    void usbPath();
};

// Every board, the system's first; the list file is read at every search,
// so boards listed there appear and vanish while the program runs.
void TestBoardPortFinder::boardsComeAndGo()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString list = dir.filePath("boards");
    BoardPortFinder finder({"socket://127.0.0.1:5555"}, list);
    finder.setPortSource([] {
        return QList<PortInfo>{{0x0403, 0x6001, "/dev/ttyUSB0", "A1", "1-1"},
                               {0x0403, 0x6015, "/dev/ttyUSB1", "DN04ABCD", "1-1.3"}};
    });

    QCOMPARE(locations(finder.boards()), QStringList({"/dev/ttyUSB1", "socket://127.0.0.1:5555"}));
    const PortInfo real = finder.boards().first();
    QCOMPARE(real.serialNumber, QStringLiteral("DN04ABCD"));
    QCOMPARE(real.usbPath, QStringLiteral("1-1.3"));

    QVERIFY(writeFile(list, "socket://127.0.0.1:6001\n\n  socket://127.0.0.1:6002  \n"));
    const QList<PortInfo> boards = finder.boards();
    QCOMPARE(locations(boards),
             QStringList({"/dev/ttyUSB1",
                          "socket://127.0.0.1:5555",
                          "socket://127.0.0.1:6001",
                          "socket://127.0.0.1:6002"}));
    // A simulated board is named by its location wherever a real one has
    // its USB path and serial number.
    QCOMPARE(boards.last().usbPath, QStringLiteral("socket://127.0.0.1:6002"));
    QCOMPARE(boards.last().serialNumber, QStringLiteral("socket://127.0.0.1:6002"));

    QVERIFY(writeFile(list, "socket://127.0.0.1:6002\n"));
    QCOMPARE(locations(finder.boards()),
             QStringList({"/dev/ttyUSB1", "socket://127.0.0.1:5555", "socket://127.0.0.1:6002"}));
    // find() takes the first of them.
    QCOMPARE(finder.find(), QStringLiteral("/dev/ttyUSB1"));
    QVERIFY(QFile::remove(list));
    QCOMPARE(locations(finder.boards()), QStringList({"/dev/ttyUSB1", "socket://127.0.0.1:5555"}));
}

void TestBoardPortFinder::usbPath_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("expected");

    // FTDI's driver puts a folder for the port below the USB interface; the
    // ACM driver's port is the interface itself.
    QTest::newRow("ftdi behind a hub")
        << "devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1.3/1-1.3:1.0/ttyUSB0"
        << "1-1.3";
    QTest::newRow("acm on a root port") << "devices/pci0000:00/0000:00:14.0/usb2/2-4/2-4:1.0"
                                        << "2-4";
    QTest::newRow("built-in UART") << "devices/platform/serial8250/tty/ttyS0" << QString();
}

void TestBoardPortFinder::usbPath()
{
#ifndef Q_OS_LINUX
    QSKIP("sysfs is Linux's");
#endif
    QFETCH(QString, device);
    QFETCH(QString, expected);

    QTemporaryDir sysfs;
    QVERIFY(sysfs.isValid());
    QVERIFY(QDir(sysfs.path()).mkpath(device));
    QVERIFY(QDir(sysfs.path()).mkpath("class/tty/ttyX"));
    QVERIFY(QFile::link(sysfs.filePath(device), sysfs.filePath("class/tty/ttyX/device")));

    QCOMPARE(BoardPortFinder::usbPathOf("/dev/ttyX", sysfs.path()), expected);
    QCOMPARE(BoardPortFinder::usbPathOf("/dev/ttyNone", sysfs.path()), QString());
}

QTEST_GUILESS_MAIN(TestBoardPortFinder)
#include "tst_boardportfinder.moc"

#include "BoardSim.h"
#include "BoardWriter.h"
#include "Common.h"
#include "EsptoolCopy.h"
#include "FailureCause.h"
#include "FlashImageRule.h"
#include "FlashLayout.h"
#include "LogCapture.h"
#include "Robot.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

// Robot::uploadFirmware() running the real esptool against the simulated
// board, which the configuration names as the extra board port, and against
// a pseudo-terminal standing in for a port that cannot be opened.
class TestRobotSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void uploadsFirmware_data();
    void uploadsFirmware();
    void faultsReportFailure_data();
    void faultsReportFailure();
    void portCannotBeOpened_data();
    void portCannotBeOpened();
    void boardsAreWrittenSideBySide();

private:
    // Runs one upload on the board at portUrl with the tool that findFlashTool
    // names (esptool on PATH when empty); returns the reports as "TYPE text".
    QStringList upload(const QString &portUrl, const QString &flashTool = QString());

    QTemporaryDir m_dir;
    QString m_stubEsptool;   // empty: the one on PATH has the stub
    QString m_noStubEsptool; // a package without the stub file
};

namespace {

const QString found = QStringLiteral("INFO Found connected Tarnel.");
const QString uploaded = QStringLiteral("SUCCESS Firmware has been uploaded successfully.");
const QString failed = QStringLiteral("ERROR Firmware upload has failed.");

QString failedBecause(FailureCause::Cause cause)
{
    return failed + QLatin1Char('\n') + FailureCause::nextStep(cause);
}

// esptool's output reaches the log one debug line each; only warnings and
// worse are passed on.
LogCapture &logCapture()
{
    static LogCapture capture(LogCapture::PassOnWarnings);
    return capture;
}

QString reportText(const QList<QVariant> &arguments)
{
    static const char *const names[] = {"SUCCESS", "INFO", "ERROR", "PROGRESS"};
    const auto type = arguments.at(0).value<vtinst::FwUpgradeInfoType>();
    return QStringLiteral("%1 %2").arg(QLatin1String(names[type]), arguments.at(1).toString());
}

} // namespace

void TestRobotSim::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The data directory holds the tool's copies of the images.
    QVERIFY(QDir().mkpath(vtinst::appDataDir().absolutePath()));
    logCapture();
    QVERIFY(m_dir.isValid());
    QVERIFY2(!QStandardPaths::findExecutable("esptool").isEmpty(),
             "no esptool on PATH; run scripts/provision-esptool.sh");

    // The tool runs in the current directory with the images by bare name,
    // as in the installer's data directory.
    const QDir work(m_dir.filePath("data"));
    QVERIFY(work.mkpath("."));
    for (const auto &image : FlashLayout::images())
        QVERIFY(QFile::copy(FlashLayout::firmwareDir() + '/' + image.second,
                            work.filePath(image.second)));
    QVERIFY(QDir::setCurrent(work.path()));
    if (!EsptoolCopy::provisionedHasStub())
        m_stubEsptool = EsptoolCopy::make(m_dir.filePath("esptool-placeholder-stub"),
                                          EsptoolCopy::Stub::Placeholder);
    m_noStubEsptool = EsptoolCopy::make(m_dir.filePath("esptool-without-stub"),
                                        EsptoolCopy::Stub::None);
}

QStringList TestRobotSim::upload(const QString &portUrl, const QString &flashTool)
{
    logCapture().clear();
    vtinst::AppConfig config = vtinst::AppConfig::defaults();
    config.extraBoardPorts = {portUrl};
    if (!flashTool.isEmpty())
        config.findFlashTool = [flashTool] { return flashTool; };
    Robot robot(nullptr, config);
    // Only the board at portUrl: the machine's own serial ports stay untouched.
    robot.setPortSource([] { return QList<Robot::PortInfo>(); });
    robot.findPort();
    QSignalSpy spy(&robot, &Robot::fwUpgradeInfo);
    robot.uploadFirmware();
    const auto finished = [&spy] {
        if (spy.isEmpty())
            return false;
        const auto type = spy.last().at(0).value<vtinst::FwUpgradeInfoType>();
        return type == vtinst::SUCCESS || reportText(spy.last()).startsWith(failed);
    };
    if (!QTest::qWaitFor(finished, 120000))
        std::fprintf(stderr, "no final report within 120 s\n");

    QStringList reports;
    for (const QList<QVariant> &arguments : std::as_const(spy))
        reports.append(reportText(arguments));
    return reports;
}

void TestRobotSim::uploadsFirmware_data()
{
    QTest::addColumn<bool>("stub");
    QTest::newRow("rom loader") << false;
    QTest::newRow("flasher stub") << true;
}

void TestRobotSim::uploadsFirmware()
{
    QFETCH(bool, stub);
    // The installer runs whatever esptool its lookup finds; the launcher of
    // a package without the stub file asks for the ROM loader.
    const QString esptool = stub ? m_stubEsptool : m_noStubEsptool;
    if (esptool.isEmpty() && (!stub || !EsptoolCopy::provisionedHasStub()))
        QSKIP("needs the unpacked esptool package (scripts/provision-esptool.sh --unpack)");
    const QString flashFile = m_dir.filePath(QTest::currentDataTag() + QStringLiteral(".bin"));
    BoardSim sim;
    QVERIFY(sim.start(flashFile));
    const QStringList reports = upload(sim.portUrl(), esptool);
    QVERIFY2(sim.waitForExit(), sim.log().constData());
    QCOMPARE(sim.log().contains("flasher stub started"), stub);

    QVERIFY2(reports.size() > 2, qPrintable(reports.join('\n')));
    QCOMPARE(reports.first(), found);
    // esptool verified all four images.
    QCOMPARE(reports.last(), uploaded + "\nVantorApp.ino.bin was written and verified.");

    // Progress rises within each of the four images and ends each at 100;
    // it falls back only where the next image starts.
    QList<int> progress;
    for (const QString &report : reports.mid(1, reports.size() - 2)) {
        QVERIFY2(report.startsWith("PROGRESS "), qPrintable(report));
        bool ok = false;
        progress.append(report.mid(9).toInt(&ok));
        QVERIFY2(ok && progress.last() >= 0 && progress.last() <= 100, qPrintable(report));
    }
    for (int i = 1; i < progress.size(); ++i) {
        if (progress[i] < progress[i - 1])
            QCOMPARE(progress[i - 1], 100);
    }
    QCOMPARE(progress.count(100), 4);
    QCOMPARE(progress.last(), 100);

    const QByteArray expected = FlashLayout::expectedFlash(FlashImageRule("qio", "80m", "4MB"));
    const QByteArray flash = readFile(flashFile);
    QVERIFY2(flash == expected, qPrintable(FlashLayout::firstDifference(flash, expected)));
}

void TestRobotSim::faultsReportFailure_data()
{
    QTest::addColumn<QStringList>("simArguments");
    QTest::addColumn<QString>("result");
    QTest::newRow("no answer to sync")
        << QStringList{"--fault-no-sync"} << failedBecause(FailureCause::BoardNotAnswering);
    QTest::newRow("link dropped while writing") << QStringList{"--fault-drop-write", "0x10000"}
                                                << failedBecause(FailureCause::ConnectionLost);
    QTest::newRow("wrong md5") << QStringList{"--fault-wrong-md5"}
                               << failedBecause(FailureCause::NotVerified);
}

void TestRobotSim::faultsReportFailure()
{
    QFETCH(QStringList, simArguments);
    QFETCH(QString, result);
    const QString flashFile = m_dir.filePath(QTest::currentDataTag() + QStringLiteral(".bin"));
    BoardSim sim;
    QVERIFY(sim.start(flashFile, simArguments));
    const QStringList reports = upload(sim.portUrl());
    QVERIFY2(sim.waitForExit(), sim.log().constData());

    QVERIFY2(!reports.isEmpty(), "no report");
    QCOMPARE(reports.first(), found);
    QCOMPARE(reports.last(), result);
    for (const QString &report : reports.mid(1, reports.size() - 2))
        QVERIFY2(report.startsWith("PROGRESS "), qPrintable(report));

    const QByteArray app = FlashLayout::readImage("VantorApp.ino.bin");
    QVERIFY(readFile(flashFile).mid(FlashLayout::appOffset, app.size()) != app);
}

void TestRobotSim::portCannotBeOpened_data()
{
    QTest::addColumn<bool>("busy");
    QTest::addColumn<QString>("result");
    QTest::newRow("permission denied")
        << false << failedBecause(FailureCause::PortPermissionDenied);
    QTest::newRow("held by another program") << true << failedBecause(FailureCause::PortBusy);
}

// A pseudo-terminal is a port that esptool opens like a serial port. The
// test user may not open it (mode 0), or the test holds it exclusively
// (TIOCEXCL). Root opens it either way, so as root esptool runs as nobody.
void TestRobotSim::portCannotBeOpened()
{
    QFETCH(bool, busy);
    QFETCH(QString, result);

    const bool root = geteuid() == 0;
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (root && setpriv.isEmpty())
        QSKIP("running as root needs setpriv to run esptool as another user");

    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    const auto closeMaster = qScopeGuard([master] { ::close(master); });
    QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
    const QByteArray port = ptsname(master);
    const int slave = ::open(port.constData(), O_RDWR | O_NOCTTY);
    QVERIFY(slave >= 0);
    const auto closeSlave = qScopeGuard([slave] { ::close(slave); });
    if (busy) {
        QCOMPARE(::chmod(port.constData(), 0666), 0);
        QCOMPARE(::ioctl(slave, TIOCEXCL), 0);
    } else {
        QCOMPARE(::chmod(port.constData(), root ? 0600 : 0), 0);
    }

    // The other user reads the images in the data directory.
    QVERIFY(QFile::setPermissions(m_dir.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                      | QFile::ReadOther | QFile::ExeOther));
    const QString esptool = QStringLiteral(VTINST_ESPTOOL_DIR "/esptool");
    const QString wrapper = m_dir.filePath("esptool-as-user");
    QByteArray script = "#!/bin/sh\nexec ";
    if (root)
        script += QFile::encodeName(setpriv) + " --reuid=65534 --regid=65534 --clear-groups ";
    script += "'" + QFile::encodeName(esptool) + "' \"$@\"\n";
    QVERIFY(writeFile(wrapper, script));
    QVERIFY(QFile::setPermissions(wrapper, QFile::ReadOwner | QFile::ExeOwner));

    const QStringList reports = upload(QString::fromLocal8Bit(port), wrapper);
    QCOMPARE(reports, QStringList({found, result}));
}

// Three simulated boards written at once by three writers, the second one
// dropping its link: each board reaches its own result with its own MAC, and
// the failure stops no other write.
void TestRobotSim::boardsAreWrittenSideBySide()
{
    const QStringList macs = {"02:00:00:00:00:01", "02:00:00:00:00:02", "02:00:00:00:00:03"};
    std::vector<std::unique_ptr<BoardSim>> sims;
    QList<BoardWriter *> writers;
    QMap<int, BoardWriter::Result> results;
    for (int i = 0; i < macs.size(); ++i) {
        QStringList arguments = {"--mac", macs[i]};
        if (i == 1)
            arguments += {"--fault-drop-write", "0x10000"};
        sims.push_back(std::make_unique<BoardSim>());
        QVERIFY(sims.back()->start(m_dir.filePath(QStringLiteral("board%1.bin").arg(i)), arguments));
        auto *writer = new BoardWriter([] { return QStringLiteral("esptool"); }, this);
        connect(writer, &BoardWriter::finished, this, [&results, i](const BoardWriter::Result &r) {
            results.insert(i, r);
        });
        writers.append(writer);
    }
    for (int i = 0; i < macs.size(); ++i)
        writers[i]->start(sims[i]->portUrl(), QStringLiteral("VantorApp.ino.bin"));
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 3, 120000);
    qDeleteAll(writers);

    const QByteArray expected = FlashLayout::expectedFlash(FlashImageRule("qio", "80m", "4MB"));
    for (int i = 0; i < macs.size(); ++i) {
        QVERIFY2(sims[i]->waitForExit(), sims[i]->log().constData());
        QCOMPARE(results.value(i).mac, macs[i]);
        const QByteArray flash = readFile(m_dir.filePath(QStringLiteral("board%1.bin").arg(i)));
        if (i == 1) {
            QCOMPARE(results.value(i).outcome, BoardWriter::Failed);
            QCOMPARE(results.value(i).cause, FailureCause::ConnectionLost);
            QVERIFY(flash != expected);
        } else {
            QCOMPARE(results.value(i).outcome, BoardWriter::Verified);
            QCOMPARE(results.value(i).verifiedImages, BoardWriter::imageCount);
            QVERIFY2(flash == expected, qPrintable(FlashLayout::firstDifference(flash, expected)));
        }
    }
}

QTEST_GUILESS_MAIN(TestRobotSim)
#include "tst_robotsim.moc"

#include "BoardSim.h"
#include "EsptoolCopy.h"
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

// Robot::uploadFirmware() running the real esptool against the simulated
// board, found through VTINST_SIMULATED_BOARD.
class TestRobotSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void uploadsFirmware_data();
    void uploadsFirmware();
    void faultsReportFailure_data();
    void faultsReportFailure();

private:
    QStringList upload(const QString &portUrl);

    QTemporaryDir m_dir;
    QString m_stubEsptool;   // empty: the one on PATH has the stub
    QString m_noStubEsptool; // a package without the stub file
};

namespace {

const QString found = QStringLiteral("INFO Found connected Tarnel.");
const QString uploaded = QStringLiteral("SUCCESS Firmware has been uploaded successfully.");
const QString failed = QStringLiteral("ERROR Firmware upload has failed.");

// esptool's output reaches the log one debug line each; only warnings and
// worse are of interest here.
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

// Runs one upload to the board at portUrl; returns the reports as "TYPE text".
QStringList TestRobotSim::upload(const QString &portUrl)
{
    qputenv("VTINST_SIMULATED_BOARD", portUrl.toUtf8());
    logCapture().clear();
    Robot robot(nullptr);
    // Only the simulated board: the machine's own serial ports stay untouched.
    robot.setPortSource([] { return Robot::withSimulatedBoard({}); });
    robot.findPort();
    QSignalSpy spy(&robot, &Robot::fwUpgradeInfo);
    robot.uploadFirmware();
    const auto finished = [&spy] {
        if (spy.isEmpty())
            return false;
        const auto type = spy.last().at(0).value<vtinst::FwUpgradeInfoType>();
        return type == vtinst::SUCCESS || reportText(spy.last()) == failed;
    };
    if (!QTest::qWaitFor(finished, 120000))
        std::fprintf(stderr, "no final report within 120 s\n");
    qunsetenv("VTINST_SIMULATED_BOARD");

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
    const QByteArray path = qgetenv("PATH");
    // The installer runs whatever esptool is on PATH; the launcher of a
    // package without the stub file asks for the ROM loader.
    const QString esptool = stub ? m_stubEsptool : m_noStubEsptool;
    if (esptool.isEmpty() && (!stub || !EsptoolCopy::provisionedHasStub()))
        QSKIP("needs the unpacked esptool package (scripts/provision-esptool.sh --unpack)");
    if (!esptool.isEmpty())
        qputenv("PATH", QFileInfo(esptool).path().toUtf8() + ':' + path);
    const QString flashFile = m_dir.filePath(QTest::currentDataTag() + QStringLiteral(".bin"));
    BoardSim sim;
    QVERIFY(sim.start(flashFile));
    const QStringList reports = upload(sim.portUrl());
    qputenv("PATH", path);
    QVERIFY2(sim.waitForExit(), sim.log().constData());
    QCOMPARE(sim.log().contains("flasher stub started"), stub);

    QVERIFY(logCapture().warnings().contains(
        QStringLiteral("Using the simulated board at %1 from VTINST_SIMULATED_BOARD.")
            .arg(sim.portUrl())));
    QVERIFY2(reports.size() > 2, qPrintable(reports.join('\n')));
    QCOMPARE(reports.first(), found);
    QCOMPARE(reports.last(), uploaded);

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
    QTest::newRow("no answer to sync") << QStringList{"--fault-no-sync"};
    QTest::newRow("link dropped while writing") << QStringList{"--fault-drop-write", "0x10000"};
    QTest::newRow("wrong md5") << QStringList{"--fault-wrong-md5"};
}

void TestRobotSim::faultsReportFailure()
{
    QFETCH(QStringList, simArguments);
    const QString flashFile = m_dir.filePath(QTest::currentDataTag() + QStringLiteral(".bin"));
    BoardSim sim;
    QVERIFY(sim.start(flashFile, simArguments));
    const QStringList reports = upload(sim.portUrl());
    QVERIFY2(sim.waitForExit(), sim.log().constData());

    QVERIFY2(!reports.isEmpty(), "no report");
    QCOMPARE(reports.first(), found);
    QCOMPARE(reports.last(), failed);
    for (const QString &report : reports)
        QVERIFY2(report == found || report == failed || report.startsWith("PROGRESS "),
                 qPrintable(report));

    const QByteArray app = FlashLayout::readImage("VantorApp.ino.bin");
    QVERIFY(readFile(flashFile).mid(FlashLayout::appOffset, app.size()) != app);
}

QTEST_GUILESS_MAIN(TestRobotSim)
#include "tst_robotsim.moc"

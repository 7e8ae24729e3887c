// The Debian package as a user gets it: CPack packs this build, dpkg-deb
// unpacks the package into a temporary root, and the program runs from there
// offscreen, finds the esptool that the package carries, and flashes the
// simulated board. PackageDriver presses the program's buttons.
#include "BoardSim.h"
#include "FlashImageRule.h"
#include "FlashLayout.h"
#include "TestFiles.h"
#include "Version.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void controlFields();
    void postinstReloadsUdevRules();
    void installedFiles_data();
    void installedFiles();
    void noPythonBytecode();
    void installedProgramFlashesBoard();

private:
    // Runs a program to its end; returns its standard output, or fails.
    static QByteArray run(const QString &program, const QStringList &arguments, int timeout = 60000);
    // The first compiled Python file or folder below root, or nothing.
    static QString bytecodeIn(const QString &root);

    QTemporaryDir m_work;
    QString m_deb;
    QString m_root;
};

QByteArray TestPackage::run(const QString &program, const QStringList &arguments, int timeout)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeout) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning("%s %s failed:\n%s\n%s",
                 qPrintable(program),
                 qPrintable(arguments.join(' ')),
                 process.readAllStandardOutput().constData(),
                 process.readAllStandardError().constData());
        return {};
    }
    return process.readAllStandardOutput();
}

QString TestPackage::bytecodeIn(const QString &root)
{
    QDirIterator it(root,
                    {"__pycache__", "*.pyc"},
                    QDir::AllEntries | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

void TestPackage::initTestCase()
{
    QVERIFY(m_work.isValid());
    const QString out = m_work.filePath("out");
    QVERIFY(!run(VTINST_CPACK, {"-G", "DEB", "--config", VTINST_CPACK_CONFIG, "-B", out}, 120000)
                 .isEmpty());

    const QString arch = QString::fromLatin1(run("dpkg", {"--print-architecture"}).trimmed());
    const QString name = QStringLiteral("vantor-installer_%1_%2.deb").arg(vtinst::version, arch);
    QCOMPARE(QDir(out).entryList({"*.deb"}), QStringList{name});
    m_deb = QDir(out).filePath(name);

    // The program compares its own folder in canonical form.
    QVERIFY(QDir().mkpath(m_work.filePath("root")));
    m_root = QFileInfo(m_work.filePath("root")).canonicalFilePath();
    run("dpkg-deb", {"-x", m_deb, m_root});
    QVERIFY(QFileInfo::exists(m_root + "/usr/bin/vantor-installer"));
}

void TestPackage::controlFields()
{
    const QString control = QString::fromUtf8(run("dpkg-deb", {"-f", m_deb}));
    QMap<QString, QString> fields;
    QString last;
    for (const QString &line : control.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(' ')) {
            fields[last] += '\n' + line;
            continue;
        }
        last = line.section(':', 0, 0);
        fields[last] = line.section(':', 1).trimmed();
    }
    QCOMPARE(fields.value("Package"), QStringLiteral("vantor-installer"));
    QCOMPARE(fields.value("Version"), QString::fromLatin1(vtinst::version));
    QVERIFY(fields.value("Installed-Size").toInt() > 0);
    // Python for the packaged esptool, and the libraries that dpkg-shlibdeps
    // found in the program.
    const QStringList depends = fields.value("Depends").split(", ");
    for (const char *package :
         {"python3", "python3-serial", "python3-intelhex", "qt6-translations-l10n"})
        QVERIFY2(depends.contains(package), qPrintable(fields.value("Depends")));
    for (const char *library : {"libqt6widgets6", "libqt6serialport6", "libqt6network6", "libc6"})
        QVERIFY2(!depends.filter(QRegularExpression(QStringLiteral("^%1\\b").arg(library))).isEmpty(),
                 qPrintable(fields.value("Depends")));
}

void TestPackage::postinstReloadsUdevRules()
{
    const QString control = m_work.filePath("control");
    run("dpkg-deb", {"-e", m_deb, control});
    const QFileInfo postinst(control + "/postinst");
    QVERIFY(postinst.isExecutable());
    QVERIFY(readFile(postinst.filePath()).contains("udevadm control --reload-rules"));
}

void TestPackage::installedFiles_data()
{
    const QString appId = QStringLiteral(VTINST_APP_ID);
    const QString tools = QStringLiteral("usr/" VTINST_TOOLDIR);
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QByteArray>("contains");

    QTest::newRow("program") << "usr/bin/vantor-installer" << true << QByteArray();
    QTest::newRow("menu entry") << "usr/share/applications/" + appId + ".desktop" << false
                                << QByteArray("Name=Vantor Installer\n");
    QTest::newRow("metainfo") << "usr/share/metainfo/" + appId + ".metainfo.xml" << false
                              << "<release version=\"" + QByteArray(vtinst::version) + "\"";
    QTest::newRow("scalable icon")
        << "usr/share/icons/hicolor/scalable/apps/" + appId + ".svg" << false << QByteArray("<svg");
    QTest::newRow("48 px icon") << "usr/share/icons/hicolor/48x48/apps/" + appId + ".png" << false
                                << QByteArray("\x89PNG");
    QTest::newRow("udev rule") << "usr/lib/udev/rules.d/70-vantor-installer.rules" << false
                               << QByteArray(
                                      "ATTRS{idVendor}==\"0403\", ATTRS{idProduct}==\"6015\", "
                                      "TAG+=\"uaccess\"");
    QTest::newRow("esptool launcher") << tools + "/esptool" << true << QByteArray("#!/bin/sh");
    QTest::newRow("esptool module")
        << tools + "/python/esptool/__init__.py" << false << QByteArray("__version__");
    QTest::newRow("copyright") << "usr/share/doc/vantor-installer/copyright" << false
                               << QByteArray("Files: " + tools.toUtf8() + "/python/esptool/*");
    QTest::newRow("esptool copyright") << "usr/share/doc/vantor-installer/esptool/copyright"
                                       << false << QByteArray("Upstream-Name: esptool");
    QTest::newRow("changelog") << "usr/share/doc/vantor-installer/changelog.gz" << false
                               << QByteArray("\x1f\x8b");
    QTest::newRow("manual page") << "usr/share/man/man1/vantor-installer.1.gz" << false
                                 << QByteArray("\x1f\x8b");
    // The bridge answers esptool's short replies at once, not after 16 ms.
    QTest::newRow("bridge latency")
        << "usr/lib/udev/rules.d/70-vantor-installer.rules" << false
        << QByteArray("ATTRS{idVendor}==\"0403\", ATTRS{idProduct}==\"6015\", "
                      "ATTR{latency_timer}=\"1\"");
}

void TestPackage::installedFiles()
{
    QFETCH(QString, path);
    QFETCH(bool, executable);
    QFETCH(QByteArray, contains);

    const QFileInfo file(m_root + '/' + path);
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    QCOMPARE(file.isExecutable(), executable);
    QVERIFY(readFile(file.filePath()).contains(contains));
}

void TestPackage::noPythonBytecode()
{
    QVERIFY2(bytecodeIn(m_root).isEmpty(), qPrintable(bytecodeIn(m_root)));
}

void TestPackage::installedProgramFlashesBoard()
{
    const QString flashFile = m_work.filePath("board.bin");
    BoardSim sim;
    QVERIFY(sim.start(flashFile));

    QVERIFY(QDir().mkpath(m_work.filePath("home/runtime")));
    QFile::setPermissions(m_work.filePath("home/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name :
         {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(name);
    env.insert("HOME", m_work.filePath("home"));
    env.insert("XDG_RUNTIME_DIR", m_work.filePath("home/runtime"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // No esptool on the search path: only the package's own can be found.
    env.insert("PATH", "/usr/bin:/bin");
    env.insert("LD_PRELOAD", VTINST_PACKAGE_DRIVER);
    env.insert("ESPTOOL_CFGFILE", VTINST_ESPTOOL_CFG);
    env.insert("VTINST_SIMULATED_BOARD", sim.portUrl());
    // Nothing listens there: the server check fails at once, on loopback.
    env.insert("VTINST_SERVER_URL", "http://127.0.0.1:1/api/v2/installer");
    QVERIFY2(QStandardPaths::findExecutable("esptool", {"/usr/bin", "/bin"}).isEmpty(),
             "an esptool on /usr/bin would hide which esptool runs");

    QProcess installer;
    installer.setProcessEnvironment(env);
    QSignalSpy finished(&installer, &QProcess::finished);
    installer.start(m_root + "/usr/bin/vantor-installer", QStringList());
    QVERIFY(installer.waitForStarted());
    QVERIFY(finished.wait(180000));
    // The program's log on standard error ends with the driver's verdict.
    const QByteArray output = installer.readAllStandardError();
    const QByteArray verdict = output.mid(qMax(0, int(output.lastIndexOf("package driver:"))));
    QVERIFY2(installer.exitStatus() == QProcess::NormalExit && installer.exitCode() == 0,
             verdict.constData());
    QVERIFY2(sim.waitForExit(), sim.log().constData());

    const QByteArray log = readFile(m_work.filePath("home/.local/share/VovezuvIzodedaro/run.log"));
    const QByteArray tool = QFile::encodeName(m_root + "/usr/" VTINST_TOOLDIR "/esptool");
    QVERIFY2(log.contains("Starting process:  \"" + tool + "\" "), log.constData());
    const QByteArray expected = FlashLayout::expectedFlash(FlashImageRule("qio", "80m", "4MB"));
    const QByteArray flash = readFile(flashFile);
    QVERIFY2(flash == expected, qPrintable(FlashLayout::firstDifference(flash, expected)));

    // The launcher uses the flasher stub exactly when the package has one.
    const QString stubs = m_root + "/usr/" VTINST_TOOLDIR "/python/esptool/targets/stub_flasher";
    QDirIterator laterStubs(stubs, {"esp32.json"}, QDir::Files, QDirIterator::Subdirectories);
    const bool packagedStub = QFileInfo::exists(stubs + "/stub_flasher_32.json")
                              || laterStubs.hasNext();
    QCOMPARE(sim.log().contains("flasher stub started"), packagedStub);

    // Running esptool writes no bytecode into the package's folders, where
    // it would outlive the package's removal.
    QVERIFY2(bytecodeIn(m_root).isEmpty(), qPrintable(bytecodeIn(m_root)));
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"

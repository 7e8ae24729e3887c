#include "App.h"
#include "Common.h"
#include "LogCapture.h"
#include "TestFiles.h"
#include "TestFirmware.h"
#include "Version.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QResource>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What start-up copies into the data directory on this platform.
const QStringList supportFiles = {"boot_app0.bin",
                                  "bootloader_qio_80m.bin",
                                  "VantorApp.ino.partitions.bin"};
const QStringList firmwareFiles = {"VantorApp.ino.bin", "tilsor.bin", "perilo.bin", "morvane.bin"};

// VmRSS of this process, in KiB.
qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// How many of the memory pages that lie wholly inside the data are in
// memory, from the present bit of each page's entry in /proc/self/pagemap.
int residentPages(const uchar *data, qint64 size)
{
    QFile pagemap(QStringLiteral("/proc/self/pagemap"));
    if (!pagemap.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return -1;
    const quintptr page = 4096;
    const quintptr start = (quintptr(data) + page - 1) / page;
    const quintptr end = (quintptr(data) + quintptr(size)) / page;
    int resident = 0;
    for (quintptr index = start; index < end; ++index) {
        quint64 entry = 0;
        if (!pagemap.seek(qint64(index * sizeof entry))
            || pagemap.read(reinterpret_cast<char *>(&entry), sizeof entry) != sizeof entry)
            return -1;
        resident += int(entry >> 63);
    }
    return resident;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void firstStartCopiesEveryFile();
    void firstStartLeavesImagesOutOfMemory();
    void embeddedImagesAreReleased();
    void existingFilesAreKept();
    void deletedFileIsRestored();
    void brokenImageIsReplaced_data();
    void brokenImageIsReplaced();
    void imageDownloadedSinceTheCheckStays();
    void runningProgramReplacesBrokenImage();
    void programStartsAndLogs();
    void languageFollowsTheSystem_data();
    void languageFollowsTheSystem();
    void symlinksAreReplaced();
    void unusableDataDirectoryIsReported_data();
    void unusableDataDirectoryIsReported();

private:
    QTemporaryDir m_home;
    QDir m_dataDir;
};

void TestStartup::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QCoreApplication::setApplicationName(QStringLiteral("VovezuvIzodedaro"));
    m_dataDir = vtinst::appDataDir();
    QCOMPARE(m_dataDir.absolutePath(), m_home.filePath(".local/share/VovezuvIzodedaro"));
}

void TestStartup::init()
{
    QDir::setCurrent(m_home.path());
    QDir(m_dataDir).removeRecursively();
}

void TestStartup::firstStartCopiesEveryFile()
{
    App::setupLocalData();

    QStringList expected = supportFiles + firmwareFiles;
    expected.sort();
    QStringList present = m_dataDir.entryList(QDir::Files);
    present.sort();
    QCOMPARE(present, expected);

    for (const QString &name : supportFiles + firmwareFiles) {
        QCOMPARE(readFile(m_dataDir.filePath(name)),
                 readFile(QStringLiteral(FIRMWARE_DIR "/") + name));
        const QFileInfo info(m_dataDir.filePath(name));
        QVERIFY2(info.permissions() & QFile::ReadOwner, qPrintable(name));
        QCOMPARE(bool(info.permissions() & QFile::WriteOwner), firmwareFiles.contains(name));
    }

    QCOMPARE(QDir::currentPath(), m_dataDir.absolutePath());
    QCOMPARE(QFileInfo(QStringLiteral("tilsor.bin")).absoluteFilePath(),
             m_dataDir.filePath("tilsor.bin"));
}

// The copy reads the 4 MiB of images embedded in the program once; they
// must not stay in memory for the rest of the run.
void TestStartup::firstStartLeavesImagesOutOfMemory()
{
#ifndef Q_OS_LINUX
    QSKIP("reads /proc/self/status");
#endif
    const qint64 before = residentKb();
    QVERIFY(before > 0);
    App::setupLocalData();
    QCOMPARE(m_dataDir.entryList(QDir::Files).size(), supportFiles.size() + firmwareFiles.size());
    const qint64 addedKb = residentKb() - before;
    QVERIFY2(addedKb < 1024, qPrintable(QStringLiteral("%1 KiB more").arg(addedKb)));
}

void TestStartup::embeddedImagesAreReleased()
{
#ifndef Q_OS_LINUX
    QSKIP("reads /proc/self/pagemap");
#endif
    QList<QResource *> images;
    for (const QString &name : supportFiles + firmwareFiles) {
        auto *image = new QResource(QStringLiteral(":/assets/") + name);
        QVERIFY(image->isValid());
        // Read every page, as a copy does.
        volatile uchar sum = 0;
        for (qint64 offset = 0; offset < image->size(); offset += 1024)
            sum += image->data()[offset];
        images.append(image);
    }
    const auto cleanup = qScopeGuard([&images] { qDeleteAll(images); });
    const QResource &largest = *images.last();
    QVERIFY(residentPages(largest.data(), largest.size()) > 200);

    App::releaseEmbeddedImages();

    for (const QResource *image : std::as_const(images))
        QCOMPARE(residentPages(image->data(), image->size()), 0);
}

void TestStartup::existingFilesAreKept()
{
    QVERIFY(m_dataDir.mkpath(QStringLiteral(".")));
    const QByteArray downloaded = esp32Image("downloaded tilsor image");
    QVERIFY(writeFile(m_dataDir.filePath("tilsor.bin"), downloaded));

    App::setupLocalData();
    App::setupLocalData();

    QCOMPARE(readFile(m_dataDir.filePath("tilsor.bin")), downloaded);
    QVERIFY(QFileInfo(m_dataDir.filePath("tilsor.bin")).isWritable());
}

void TestStartup::deletedFileIsRestored()
{
    App::setupLocalData();
    QFile::setPermissions(m_dataDir.filePath("boot_app0.bin"), QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(QFile::remove(m_dataDir.filePath("boot_app0.bin")));

    App::setupLocalData();

    QCOMPARE(readFile(m_dataDir.filePath("boot_app0.bin")), QByteArray(8192, char(0xFF)));
}

void TestStartup::brokenImageIsReplaced_data()
{
    QTest::addColumn<QByteArray>("broken");
    QTest::newRow("one byte (saved by an earlier version)") << QByteArray(1, char(0xE9));
    QTest::newRow("an error page") << QByteArray("<html>Maintenance</html>");
    QTest::newRow("cut short") << esp32Image(QByteArray(4000, 'x')).left(2000);
}

// Without the server every upgrade would write, and refuse, the broken
// image for good.
void TestStartup::brokenImageIsReplaced()
{
    QFETCH(QByteArray, broken);
    QVERIFY(m_dataDir.mkpath(QStringLiteral(".")));
    QVERIFY(writeFile(m_dataDir.filePath("perilo.bin"), broken));
    const QByteArray downloaded = esp32Image("downloaded tilsor image");
    QVERIFY(writeFile(m_dataDir.filePath("tilsor.bin"), downloaded));

    LogCapture log;
    App::setupLocalData();
    const QStringList found = App::brokenImages();
    QCOMPARE(found, QStringList{QStringLiteral("perilo.bin")});
    App::replaceBrokenImages(found);

    QCOMPARE(readFile(m_dataDir.filePath("perilo.bin")),
             readFile(QStringLiteral(FIRMWARE_DIR "/perilo.bin")));
    QVERIFY(QFileInfo(m_dataDir.filePath("perilo.bin")).isWritable());
    QCOMPARE(readFile(m_dataDir.filePath("tilsor.bin")), downloaded);
    const QStringList warnings = log.startingWith(
        QStringLiteral("perilo.bin in the data directory"));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.at(0).contains(QStringLiteral("it is replaced by the installer's own copy")),
             qPrintable(warnings.at(0)));
    QCOMPARE(log.startingWith(QStringLiteral("tilsor.bin")).size(), 0);
}

// The check runs beside the window; a valid image that a download saved in
// the meantime is not replaced by the program's own.
void TestStartup::imageDownloadedSinceTheCheckStays()
{
    QVERIFY(m_dataDir.mkpath(QStringLiteral(".")));
    QVERIFY(writeFile(m_dataDir.filePath("perilo.bin"), QByteArray(1, char(0xE9))));
    App::setupLocalData();
    const QStringList broken = App::brokenImages();
    QCOMPARE(broken, QStringList{QStringLiteral("perilo.bin")});

    const QByteArray downloaded = esp32Image("downloaded perilo image");
    QVERIFY(writeFile(m_dataDir.filePath("perilo.bin"), downloaded));
    App::replaceBrokenImages(broken);
    QCOMPARE(readFile(m_dataDir.filePath("perilo.bin")), downloaded);
}

namespace {

// Starts the program in a new home folder with these variables until its log
// has the line; returns the log.
QByteArray runInstallerUntil(const QTemporaryDir &home,
                             const QMap<QString, QString> &variables,
                             const QByteArray &line)
{
    QDir(home.path()).mkdir("runtime");
    QFile::setPermissions(home.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
    env.remove("XDG_DATA_HOME");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // Nothing listens there: the server check fails at once, on loopback.
    env.insert("VTINST_SERVER_URL", "http://127.0.0.1:1/api/v2/installer");
    for (auto variable = variables.begin(); variable != variables.end(); ++variable)
        env.insert(variable.key(), variable.value());

    QProcess installer;
    installer.setProcessEnvironment(env);
    installer.start(QStringLiteral(INSTALLER_PATH), QStringList());
    if (!installer.waitForStarted())
        return QByteArray();
    const QString logPath = home.filePath(".local/share/VovezuvIzodedaro/run.log");
    QDeadlineTimer deadline(10000);
    while (!readFile(logPath).contains(line) && !deadline.hasExpired())
        QTest::qWait(50);
    installer.kill();
    installer.waitForFinished();
    return readFile(logPath);
}

} // namespace

// The program checks its images once its window is up.
void TestStartup::runningProgramReplacesBrokenImage()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QDir dataDir(home.filePath(".local/share/VovezuvIzodedaro"));
    QVERIFY(dataDir.mkpath(QStringLiteral(".")));
    QVERIFY(writeFile(dataDir.filePath("perilo.bin"), QByteArray(1, char(0xE9))));

    const QByteArray log = runInstallerUntil(home, {}, "it is replaced by the installer's own copy.");
    QVERIFY2(log.contains("perilo.bin in the data directory is not a firmware image"),
             log.constData());
    QCOMPARE(readFile(dataDir.filePath("perilo.bin")),
             readFile(QStringLiteral(FIRMWARE_DIR "/perilo.bin")));
}

void TestStartup::programStartsAndLogs()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray log = runInstallerUntil(home, {}, "Loading stylesheet file.");
    const QDir dataDir(home.filePath(".local/share/VovezuvIzodedaro"));

    // The application object builds robot, installer and window, in this
    // order, before it loads the style sheet.
    QVERIFY(log.startsWith("[ INFO] "));
    const QList<QByteArray> milestones = {
        "src/app/App.cpp:",
        "\tLogging has been set up.\n",
        "\tChanged robot's firmware to: ",
        "\tInstaller status changed to  \"LOADING\"\n",
        "\tInstaller started.\n        Installer version: " + QByteArray(vtinst::version)
            + "\n        Build:             ",
        "\tChecking for updates.\n",
        "\tInstaller status changed to  \"READY\"\n",
        "\tMain window created.\n",
        "[DEBUG] ",
        "\tLoading stylesheet file.\n",
    };
    qsizetype position = 0;
    for (const QByteArray &milestone : milestones) {
        const qsizetype found = log.indexOf(milestone, position);
        QVERIFY2(found >= position, milestone.constData());
        position = found + milestone.size();
    }
    QVERIFY(log.indexOf("\tLogging has been set up.\n") < log.indexOf('\n'));

    QStringList files = dataDir.entryList(QDir::Files);
    files.sort();
    QStringList expected = supportFiles + firmwareFiles + QStringList{"run.log"};
    expected.sort();
    QCOMPARE(files, expected);
}

void TestStartup::languageFollowsTheSystem_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language"); // LANGUAGE, the list that comes first
    QTest::addColumn<QByteArray>("logged");

    QTest::newRow("German") << "de_DE.UTF-8" << QString()
                            << QByteArray("Loaded the translation :/i18n/vantor-installer_de.qm.");
    QTest::newRow("LANGUAGE first")
        << "de_DE.UTF-8"
        << "fr_FR:de" << QByteArray("Loaded the translation :/i18n/vantor-installer_fr.qm.");
    QTest::newRow("Polish") << "pl_PL.UTF-8" << QString()
                            << QByteArray("Loaded the translation :/i18n/vantor-installer_pl.qm.");
    QTest::newRow("English") << "en_GB.UTF-8" << QString()
                             << QByteArray("No translation for these languages");
}

void TestStartup::languageFollowsTheSystem()
{
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QByteArray, logged);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray log = runInstallerUntil(home,
                                             {{"LANG", lang},
                                              {"LC_ALL", ""},
                                              {"LC_MESSAGES", ""},
                                              {"LANGUAGE", language}},
                                             "Main window created.");
    QVERIFY2(log.contains(logged), log.constData());
    // Before any widget is made.
    QVERIFY(log.indexOf(logged) < log.indexOf("Main window created."));
}

void TestStartup::symlinksAreReplaced()
{
    // Links in the data directory to files elsewhere, one of them dangling:
    // start-up neither writes through them nor changes what they point to.
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    QVERIFY(m_dataDir.mkpath(QStringLiteral(".")));
    const QString firmware = outside.filePath("firmware.txt");
    const QString support = outside.filePath("support.txt");
    const QString missing = outside.filePath("missing.txt");
    QVERIFY(writeFile(firmware, "not mine"));
    QVERIFY(writeFile(support, "not mine either"));
    QVERIFY(QFile::setPermissions(firmware, QFile::ReadOwner));
    QVERIFY(QFile::link(firmware, m_dataDir.filePath("tilsor.bin")));
    QVERIFY(QFile::link(support, m_dataDir.filePath("boot_app0.bin")));
    QVERIFY(QFile::link(missing, m_dataDir.filePath("perilo.bin")));

    App::setupLocalData();

    QCOMPARE(readFile(firmware), QByteArray("not mine"));
    QVERIFY(!(QFile::permissions(firmware) & QFile::WriteOwner));
    QCOMPARE(readFile(support), QByteArray("not mine either"));
    QVERIFY(!QFileInfo::exists(missing));
    for (const char *name : {"tilsor.bin", "boot_app0.bin", "perilo.bin"}) {
        const QFileInfo info(m_dataDir.filePath(name));
        QVERIFY2(!info.isSymLink() && info.isFile(), name);
        QCOMPARE(readFile(info.filePath()), readFile(QStringLiteral(FIRMWARE_DIR "/") + name));
    }
    QVERIFY(QFileInfo(m_dataDir.filePath("tilsor.bin")).permissions() & QFile::WriteOwner);
}

void TestStartup::unusableDataDirectoryIsReported_data()
{
    QTest::addColumn<bool>("homeSet");
    QTest::addColumn<QString>("reason");

    // A regular file where the home folder should be: no one can create the
    // data directory beneath it, not even root.
    const QString blocker = m_home.filePath("not-a-directory");
    QTest::newRow("home below a file")
        << true
        << "The installer cannot create its data folder " + blocker
               + "/home/.local/share/VovezuvIzodedaro: Not a directory\n";
    QTest::newRow("HOME unset") << false
                                << "The installer cannot find its data folder: HOME is not set.\n";
}

void TestStartup::unusableDataDirectoryIsReported()
{
    QFETCH(bool, homeSet);
    QFETCH(QString, reason);
    const QString blocker = m_home.filePath("not-a-directory");
    QVERIFY(writeFile(blocker, "x"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (homeSet)
        env.insert("HOME", blocker + "/home");
    else
        env.remove("HOME");
    env.remove("XDG_DATA_HOME");
    env.insert("QT_QPA_PLATFORM", "offscreen");

    QProcess installer;
    installer.setProcessEnvironment(env);
    installer.start(QStringLiteral(INSTALLER_PATH), QStringList());
    QVERIFY(installer.waitForFinished(10000));

    // Ended on purpose, with a message for the user, not by an abort.
    QCOMPARE(installer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(installer.exitCode(), 1);
    const QString err = QString::fromUtf8(installer.readAllStandardError());
    QVERIFY2(err.contains("Couldn't set up local appdata directory."), qPrintable(err));
    QVERIFY2(err.endsWith(reason), qPrintable(err));
    QVERIFY(!err.contains("Logging has been set up."));
    QVERIFY(!QFileInfo::exists(blocker + "/home"));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"

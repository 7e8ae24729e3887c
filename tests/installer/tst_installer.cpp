#include "Common.h"
#include "Installer.h"
#include "LogCapture.h"
#include "Robot.h"
#include "TestFirmware.h"
#include "TestHttpServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

const QString documentPath = QStringLiteral("/api/v2/installer");

// A whole ESP32 application image holding the content.
QByteArray image(const QByteArray &content)
{
    return esp32Image(content);
}

// How the loopback server sends an image.
enum Delivery { WHOLE, CUT_SHORT, WITHOUT_LENGTH, CHUNKED, CHUNKED_CUT_SHORT, ENDLESS };

QByteArray sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), data.size());
}

QJsonObject envElement(const QString &name, const QString &url)
{
    return QJsonObject{{"name", name}, {"url", url}};
}

QByteArray document(const QJsonArray &env)
{
    const QJsonObject installer{{"version", "0.4.2"},
                                {"update_message", "Nothing new."},
                                {"url", QJsonObject{{"windows", "https://example.invalid/w"}}}};
    return QJsonDocument(QJsonObject{{"installer", installer}, {"env", env}}).toJson();
}

} // namespace

class TestInstaller : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void construction();
    void comparesVersions_data();
    void comparesVersions();
    void refusesBadDocuments_data();
    void refusesBadDocuments();
    void downloadsKnownImages();
    void imageListedTwice();
    void savesImages_data();
    void savesImages();
    void keepsImageWhenSaveFails();
    void saveReplacesSymlink();
    void limitsDocument_data();
    void limitsDocument();
    void secondInstallerWritesNothing();
    void staleLockIsTakenOver_data();
    void staleLockIsTakenOver();
    void lockFromAnotherHostIsExplained();
    void upgradeGoesOnWithoutLockFolder();
    void keepsImagesWithoutServer_data();
    void keepsImagesWithoutServer();
    void upgradeStatuses();

private:
    Installer *makeInstaller();
    QString dataFile(const QString &name) const { return vtinst::appDataDir().filePath(name); }

    std::unique_ptr<QObject> owner;
    std::unique_ptr<TestHttpServer> server;
    QTemporaryDir runtimeDir;
    QUrl documentUrl;
    Robot *robot = nullptr;
};

void TestInstaller::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("VovezuvIzodedaro"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.4.2"));
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(runtimeDir.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
}

void TestInstaller::init()
{
    QDir dir = vtinst::appDataDir();
    QVERIFY(dir.removeRecursively());
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    server = std::make_unique<TestHttpServer>();
    QVERIFY(server->listen());
    documentUrl = QUrl(server->url(documentPath));
}

void TestInstaller::cleanup()
{
    owner.reset();
    server.reset();
}

Installer *TestInstaller::makeInstaller()
{
    owner = std::make_unique<QObject>();
    robot = new Robot(owner.get());
    // Serial ports are never enumerated: the robot finds no board.
    robot->setPortSource([] { return QList<Robot::PortInfo>(); });
    vtinst::AppConfig config = vtinst::AppConfig::defaults();
    config.serverDocumentUrl = documentUrl;
    return new Installer(robot, owner.get(), config);
}

void TestInstaller::construction()
{
    server->serve(documentPath, document({}));
    LogCapture log;
    Installer *installer = makeInstaller();
    QSignalSpy statuses(installer, &Installer::statusChanged);

    QStringList own = log.texts();
    own.removeIf([](const QString &text) { return text.startsWith("Changed robot's firmware"); });
    QCOMPARE(own,
             QStringList({
                 QStringLiteral("Installer status changed to  \"LOADING\""),
                 QStringLiteral("Installer started.\n"
                                "        Installer version: 0.4.2\n"
                                "        Build:             ")
                     + vtinst::buildInfo(),
                 QStringLiteral("Checking for updates."),
                 QStringLiteral("Downloading server data"),
                 QStringLiteral("Installer status changed to  \"READY\""),
             }));

    QTRY_VERIFY(log.texts().contains(QStringLiteral("Your version is up to date.")));
    QCOMPARE(statuses.count(), 0);
    QCOMPARE(server->requests().size(), 1);
    QCOMPARE(server->requests().at(0).path, documentPath.toUtf8());
}

void TestInstaller::comparesVersions_data()
{
    QTest::addColumn<QJsonValue>("installer");
    QTest::addColumn<QString>("serverVersion");
    QTest::addColumn<QString>("verdict");

    const QString older = QStringLiteral("Your version is older.");
    const QString same = QStringLiteral("Your version is up to date.");
    const QString newer = QStringLiteral(
        "Your version is newer. This might mean you are developing a newer version right now :)");
    auto release = [](const QString &version) {
        return QJsonValue(
            QJsonObject{{"version", version},
                        {"update_message", "Faster uploads."},
                        {"url", QJsonObject{{"windows", "https://example.invalid/s"}}}});
    };

    QTest::newRow("0.4.3") << release("0.4.3") << "0.4.3" << older;
    QTest::newRow("0.5") << release("0.5") << "0.5" << older;
    QTest::newRow("0.4.2.0") << release("0.4.2.0") << "0.4.2.0" << older;
    QTest::newRow("0.4.2") << release("0.4.2") << "0.4.2" << same;
    QTest::newRow("0.4.1") << release("0.4.1") << "0.4.1" << newer;
    QTest::newRow("0.4") << release("0.4") << "0.4" << newer;
    QTest::newRow("0.4.2-beta") << release("0.4.2-beta") << "0.4.0" << newer;
    QTest::newRow("empty") << release("") << "0" << newer;
    QTest::newRow("no installer") << QJsonValue(QJsonValue::Undefined) << "0" << newer;
}

void TestInstaller::comparesVersions()
{
    QFETCH(QJsonValue, installer);
    QFETCH(QString, serverVersion);
    QFETCH(QString, verdict);

    QJsonObject root{{"env", QJsonArray()}};
    if (!installer.isUndefined())
        root.insert("installer", installer);
    server->serve(documentPath, QJsonDocument(root).toJson());

    LogCapture log;
    Installer *installer_ = makeInstaller();
    QSignalSpy offers(installer_, &Installer::newInstallerAvailable);
    QTRY_VERIFY(log.texts().contains(QStringLiteral("Downloading latest binaries.")));

    const QStringList texts = log.texts();
    const qsizetype start = texts.indexOf(QStringLiteral("Comparing versions"));
    QVERIFY(start > 0);
    QCOMPARE(texts.mid(start, 5),
             QStringList({QStringLiteral("Comparing versions"),
                          QStringLiteral("Server reports installer version:  QVersionNumber(%1)")
                              .arg(serverVersion),
                          QStringLiteral("Your version:  QVersionNumber(0.4.2)"),
                          verdict,
                          QStringLiteral("Downloading latest binaries.")}));
    if (verdict.endsWith(QLatin1String("older."))) {
        QCOMPARE(offers.count(), 1);
        QCOMPARE(offers.at(0).at(0).toJsonObject(), installer.toObject());
    } else {
        QCOMPARE(offers.count(), 0);
    }
}

void TestInstaller::refusesBadDocuments_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("not JSON") << QByteArray("<html>Service unavailable</html>")
                              << QStringList({QStringLiteral("Server file corrupt.")});
    QTest::newRow("not an object")
        << QByteArray("[{\"name\": \"VantorApp_ESP32\", \"url\": \"http://127.0.0.1:1/x\"}]")
        << QStringList({QStringLiteral("QJsonDocument([{\"name\":\"VantorApp_ESP32\","
                                       "\"url\":\"http://127.0.0.1:1/x\"}])"),
                        QStringLiteral("Comparing versions"),
                        QStringLiteral("Downloading latest binaries.")});
}

void TestInstaller::refusesBadDocuments()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, expected);
    server->serve(documentPath, body);

    LogCapture log;
    Installer *installer = makeInstaller();
    QSignalSpy offers(installer, &Installer::newInstallerAvailable);
    QTRY_VERIFY(log.texts().contains(expected.last()));

    // Everything the installer logged after the document arrived.
    QStringList texts = log.texts();
    texts = texts.mid(texts.indexOf(QStringLiteral("Installer status changed to  \"READY\"")) + 1);
    texts.removeIf([](const QString &text) {
        return text.startsWith("request has been sent") || text.endsWith("download has finished");
    });
    QCOMPARE(texts, expected);
    QCOMPARE(offers.count(), 0);
}

void TestInstaller::downloadsKnownImages()
{
    const QStringList keys = {"VantorApp_tilsor",
                              "VantorApp_ESP32",
                              "VantorApp_Perilo",
                              "VantorApp_perilo",
                              "VantorApp_morvane"};
    QJsonArray env;
    for (const QString &key : keys) {
        server->serve("/fw/" + key, image(key.toUtf8()));
        env.append(envElement(key, server->url("/fw/" + key)));
    }
    server->serve(documentPath, document(env));

    LogCapture log;
    makeInstaller();
    QTRY_COMPARE(log.startingWith(QStringLiteral("Saving ")).size(), 4);

    QStringList expected;
    for (const QString &key : keys) {
        if (key != QLatin1String("VantorApp_Perilo"))
            expected.append(QStringLiteral("Downloading  \"%1\"  from  \"%2\"")
                                .arg(key, server->url("/fw/" + key)));
    }
    QCOMPARE(log.startingWith(QStringLiteral("Downloading  ")), expected);

    QCOMPARE(readFile(dataFile("tilsor.bin")), image("VantorApp_tilsor"));
    QCOMPARE(readFile(dataFile("VantorApp.ino.bin")), image("VantorApp_ESP32"));
    QCOMPARE(readFile(dataFile("perilo.bin")), image("VantorApp_perilo"));
    QCOMPARE(readFile(dataFile("morvane.bin")), image("VantorApp_morvane"));
    QCOMPARE(server->requests().size(), 5);
    for (const TestHttpServer::Request &request : server->requests())
        QVERIFY(request.path != "/fw/VantorApp_Perilo");
}

void TestInstaller::imageListedTwice()
{
    const QByteArray first = image(QByteArray(4096, 'a'));
    const QByteArray second = image(QByteArray(100, 'b'));
    server->serve("/fw/a.bin", first);
    server->serve("/fw/b.bin", second);
    server->serve(documentPath,
                  document({envElement("VantorApp_tilsor", server->url("/fw/a.bin")),
                            envElement("VantorApp_tilsor", server->url("/fw/b.bin"))}));

    LogCapture log;
    makeInstaller();
    QTRY_COMPARE(log.startingWith(QStringLiteral("Saving  \"tilsor.bin\"")).size(), 2);
    QCOMPARE(log.startingWith(QStringLiteral("Downloading  ")).size(), 2);
    // Whichever finished last, the file holds one whole copy.
    const QByteArray saved = readFile(dataFile("tilsor.bin"));
    QVERIFY(saved == first || saved == second);
}

void TestInstaller::savesImages_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("delivery");
    QTest::addColumn<QJsonValue>("checksum");
    QTest::addColumn<QString>("outcome");

    const QByteArray shorter = image("new and short");
    const QByteArray longer = image(QByteArray(300 * 1024, 'n'));
    QByteArray noise(1, char(0xE9));
    for (int i = 0; i < 4096; ++i)
        noise.append(char((i * 131 + 17) ^ (i >> 3)));
    const QByteArray tooLarge = image(QByteArray(0x140000, 'L'));
    const QJsonValue none(QJsonValue::Undefined);
    const QString saved = QStringLiteral("Saving  \"morvane.bin\"");
    const QString failed = QStringLiteral("Failed to download  \"VantorApp_morvane\"");
    const QString refused = QStringLiteral("Refusing image \"VantorApp_morvane\": ");

    QTest::newRow("shorter image") << 200 << shorter << int(WHOLE) << none << saved;
    QTest::newRow("longer image") << 200 << longer << int(WHOLE) << none << saved;
    QTest::newRow("image without SHA-256")
        << 200 << esp32Image("no hash", false) << int(WHOLE) << none << saved;
    QTest::newRow("chunked image") << 200 << longer << int(CHUNKED) << none << saved;
    QTest::newRow("matching sha256") << 200 << shorter << int(WHOLE)
                                     << QJsonValue(QString::fromLatin1(sha256(shorter))) << saved;
    QTest::newRow("matching upper-case sha256")
        << 200 << shorter << int(WHOLE)
        << QJsonValue(QString::fromLatin1(sha256(shorter).toUpper())) << saved;
    QTest::newRow("failed download") << 404 << image("error page") << int(WHOLE) << none << failed;
    QTest::newRow("empty body") << 200 << QByteArray() << int(WHOLE) << none
                                << refused + "the file is empty.";
    QTest::newRow("not an image")
        << 200 << QByteArray("<html>Maintenance</html>") << int(WHOLE) << none
        << refused + "it does not start with the ESP32 image magic byte 0xE9.";
    QTest::newRow("single 0xE9") << 200 << QByteArray(1, char(0xE9)) << int(WHOLE) << none
                                 << refused + "the image header is cut short.";
    QTest::newRow("0xE9 and noise") << 200 << noise << int(WHOLE) << none << refused;
    QByteArray otherChip = shorter;
    otherChip[12] = 9; // the ESP32-S3
    QTest::newRow("image for another chip")
        << 200 << otherChip << int(WHOLE) << none
        << refused + "the image is for another chip (id 9), not the ESP32.";
    QTest::newRow("cut short") << 200 << longer << int(CUT_SHORT) << none << failed;
    QTest::newRow("cut short, chunked")
        << 200 << longer << int(CHUNKED_CUT_SHORT) << none << failed;
    // Without a length or chunks nothing tells the network classes the
    // body is cut short: only the image's own structure does.
    QTest::newRow("cut short, no length")
        << 200 << longer.left(longer.size() / 2) << int(WITHOUT_LENGTH) << none
        << refused + "segment 1 is cut short.";
    QTest::newRow("cut short before its SHA-256, no length")
        << 200 << longer.left(longer.size() - 1) << int(WITHOUT_LENGTH) << none
        << refused + "the image is cut short before its SHA-256.";
    QTest::newRow("too large") << 200 << tooLarge << int(WHOLE) << none << failed;
    QTest::newRow("too large, chunked") << 200 << tooLarge << int(CHUNKED) << none << failed;
    QTest::newRow("endless") << 200 << QByteArray() << int(ENDLESS) << none << failed;
    QTest::newRow("wrong sha256") << 200 << shorter << int(WHOLE)
                                  << QJsonValue(QString::fromLatin1(sha256(longer)))
                                  << refused + "the download does not match its sha256.";
    QTest::newRow("sha256 not text") << 200 << shorter << int(WHOLE) << QJsonValue(42)
                                     << refused + "the download does not match its sha256.";
}

void TestInstaller::savesImages()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, delivery);
    QFETCH(QJsonValue, checksum);
    QFETCH(QString, outcome);

    const QByteArray old = image(QByteArray(64 * 1024, 'o'));
    writeFile(dataFile("morvane.bin"), old);
    const QString path = QStringLiteral("/fw/morvane.bin");
    switch (Delivery(delivery)) {
    case WHOLE:
        server->serve(path, body, status);
        break;
    case CUT_SHORT:
        server->serveCutShort(path, body);
        break;
    case WITHOUT_LENGTH:
        server->serveWithoutLength(path, body);
        break;
    case CHUNKED:
    case CHUNKED_CUT_SHORT:
        server->serveChunked(path, body, delivery == CHUNKED_CUT_SHORT);
        break;
    case ENDLESS:
        server->serveEndless(path);
        break;
    }
    QJsonObject element = envElement("VantorApp_morvane", server->url(path));
    if (!checksum.isUndefined())
        element.insert("sha256", checksum);
    server->serve(documentPath, document({element}));

    LogCapture log;
    makeInstaller();
    QTRY_VERIFY(!log.startingWith(outcome).isEmpty());

    const bool replaced = outcome.startsWith(QLatin1String("Saving"));
    QCOMPARE(readFile(dataFile("morvane.bin")), replaced ? body : old);
    QCOMPARE(log.startingWith(QStringLiteral("Saving ")).size(), replaced ? 1 : 0);
    // No temporary file is left behind.
    QCOMPARE(vtinst::appDataDir().entryList(QDir::Files | QDir::Hidden), QStringList("morvane.bin"));
}

void TestInstaller::keepsImageWhenSaveFails()
{
    const QByteArray old = image("old");
    writeFile(dataFile("perilo.bin"), old);
    server->serve("/fw/perilo.bin", image(QByteArray(256 * 1024, 'n')));
    server->serve(documentPath,
                  document({envElement("VantorApp_perilo", server->url("/fw/perilo.bin"))}));

    // A file-size limit makes every write past 64 KiB fail as on a full disk,
    // also for root, who ignores permissions.
    rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    limit.rlim_cur = 64 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);

    LogCapture log;
    makeInstaller();
    const bool failed = QTest::qWaitFor([&] {
        return log.startingWith(QStringLiteral("Couldn't save \"perilo.bin\": ")).size() == 1;
    });
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(failed);
    // The system's own reason, not a generic one.
    QCOMPARE(log.startingWith(QStringLiteral("Couldn't save ")),
             QStringList(QStringLiteral("Couldn't save \"perilo.bin\": ") + qt_error_string(EFBIG)));
    QCOMPARE(log.startingWith(QStringLiteral("Saving  \"perilo.bin\"")).size(), 1);
    QCOMPARE(readFile(dataFile("perilo.bin")), old);
    QCOMPARE(vtinst::appDataDir().entryList(QDir::Files | QDir::Hidden), QStringList("perilo.bin"));
}

void TestInstaller::saveReplacesSymlink()
{
    // A link in the data directory that points elsewhere: the download
    // replaces the link, and the file it points to stays as it was.
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString target = outside.filePath("precious.txt");
    QVERIFY(QFile(target).open(QIODevice::WriteOnly));
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner));
    QVERIFY(QFile::link(target, dataFile("tilsor.bin")));
    const QByteArray fresh = image("fresh Tilsor firmware");
    server->serve("/fw/tilsor.bin", fresh);
    server->serve(documentPath,
                  document({envElement("VantorApp_tilsor", server->url("/fw/tilsor.bin"))}));

    LogCapture log;
    makeInstaller();
    QTRY_VERIFY(log.texts().contains(QStringLiteral("Saving  \"tilsor.bin\"")));

    QVERIFY(!QFileInfo(dataFile("tilsor.bin")).isSymLink());
    QCOMPARE(readFile(dataFile("tilsor.bin")), fresh);
    QCOMPARE(readFile(target), QByteArray());
    QVERIFY(!(QFile::permissions(target) & QFile::WriteOwner));
    QVERIFY(log.texts().contains(
        QStringLiteral("\"tilsor.bin\" is a symbolic link; it is replaced by a regular file.")));
}

void TestInstaller::limitsDocument_data()
{
    QTest::addColumn<bool>("endless");
    QTest::newRow("endless document") << true;
    QTest::newRow("long document") << false;
}

void TestInstaller::limitsDocument()
{
    QFETCH(bool, endless);
    QByteArray body;
    if (endless) {
        server->serveEndless(documentPath);
    } else {
        // Valid, but too long to copy into the log.
        QJsonObject root = QJsonDocument::fromJson(document({})).object();
        root.insert("notes", QString(20 * 1024, QLatin1Char('n')));
        body = QJsonDocument(root).toJson();
        server->serve(documentPath, body);
    }

    LogCapture log;
    makeInstaller();
    const QString outcome = endless ? QStringLiteral(
                                "Server data download failed. Will use local binaries.")
                                    : QStringLiteral("Downloading latest binaries.");
    QTRY_VERIFY(log.texts().contains(outcome));
    QVERIFY(log.startingWith(QStringLiteral("QJsonDocument(")).isEmpty());
    if (!endless) {
        QCOMPARE(log.startingWith(QStringLiteral("Server data: ")),
                 QStringList(
                     QStringLiteral("Server data: %1 bytes, too long to log.").arg(body.size())));
    }
}

void TestInstaller::secondInstallerWritesNothing()
{
    server->serve(documentPath, document({}));
    Installer *first = makeInstaller();
    QStringList searches;
    robot->setPortSource([&] {
        searches.append(QStringLiteral("first"));
        return QList<Robot::PortInfo>();
    });

    // Another installer with the same data directory.
    QObject otherOwner;
    auto *otherRobot = new Robot(&otherOwner);
    otherRobot->setPortSource([&] {
        searches.append(QStringLiteral("second"));
        return QList<Robot::PortInfo>();
    });
    vtinst::AppConfig config = vtinst::AppConfig::defaults();
    config.serverDocumentUrl = documentUrl;
    auto *second = new Installer(otherRobot, &otherOwner, config);
    QSignalSpy refusals(second, &Installer::upgradeRefused);
    QSignalSpy secondStatuses(second, &Installer::statusChanged);

    LogCapture log;
    first->startFirmwareUpgrade();
    second->startFirmwareUpgrade();
    QCOMPARE(searches, QStringList("first"));
    QCOMPARE(refusals.count(), 1);
    QCOMPARE(refusals.at(0).at(0).toString(),
             QStringLiteral("Another installer is running. Close it, then try again."));
    QCOMPARE(log.startingWith(QStringLiteral("Another installer (process ")).size(), 1);
    // The refused upgrade ends as any other: the user acknowledges it.
    QCOMPARE(secondStatuses.count(), 1);
    QVERIFY(second->isUpgrading());
    second->finishFirmwareUpgrade();

    // Once the first has ended, the second may write.
    first->finishFirmwareUpgrade();
    second->startFirmwareUpgrade();
    QCOMPARE(searches, QStringList({"first", "second"}));
    QCOMPARE(refusals.count(), 1);
    // And the first is then refused in turn.
    QSignalSpy firstRefusals(first, &Installer::upgradeRefused);
    first->startFirmwareUpgrade();
    QCOMPARE(firstRefusals.count(), 1);
    QCOMPARE(searches, QStringList({"first", "second"}));
    first->finishFirmwareUpgrade();
    second->finishFirmwareUpgrade();
}

void TestInstaller::staleLockIsTakenOver_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("installer has ended") << "ended";
    QTest::newRow("empty") << "empty";
    QTest::newRow("this very process") << "own";
    QTest::newRow("FIFO") << "fifo";
}

// None of these has a live installer behind it; each used to refuse every
// upgrade for good, the FIFO froze the window.
void TestInstaller::staleLockIsTakenOver()
{
    QFETCH(QString, kind);
    const QString path = dataFile("upgrade.lock");
    // The program's own name, as a lock that this program wrote names it.
    const QByteArray rest = "\n"
                            + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8()
                            + "\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    if (kind == "ended") {
        QProcess ended;
        ended.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
        QVERIFY(ended.waitForFinished());
        const QByteArray pid = ended.readAllStandardOutput().trimmed();
        QVERIFY(!pid.isEmpty());
        writeFile(path, pid + rest);
    } else if (kind == "empty") {
        writeFile(path, QByteArray());
    } else if (kind == "own") {
        writeFile(path, QByteArray::number(QCoreApplication::applicationPid()) + rest);
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    if (kind != "fifo") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                 QFileDevice::FileModificationTime));
    }

    server->serve(documentPath, document({}));
    Installer *installer = makeInstaller();
    QSignalSpy refusals(installer, &Installer::upgradeRefused);
    bool searched = false;
    robot->setPortSource([&] {
        searched = true;
        return QList<Robot::PortInfo>();
    });
    installer->startFirmwareUpgrade();
    QVERIFY(searched);
    QCOMPARE(refusals.count(), 0);
    installer->finishFirmwareUpgrade();
}

void TestInstaller::lockFromAnotherHostIsExplained()
{
    writeFile(dataFile("upgrade.lock"), "4242\nVovezuvIzodedaro\nworkshop-pc-7\n");
    server->serve(documentPath, document({}));
    Installer *installer = makeInstaller();
    QSignalSpy refusals(installer, &Installer::upgradeRefused);
    bool searched = false;
    robot->setPortSource([&] {
        searched = true;
        return QList<Robot::PortInfo>();
    });
    installer->startFirmwareUpgrade();
    QVERIFY(!searched);
    QCOMPARE(refusals.count(), 1);
    const QString message = refusals.at(0).at(0).toString();
    QVERIFY2(message.contains(QStringLiteral("workshop-pc-7"))
                 && message.contains(QDir::toNativeSeparators(dataFile("upgrade.lock"))),
             qPrintable(message));
    installer->finishFirmwareUpgrade();
}

void TestInstaller::upgradeGoesOnWithoutLockFolder()
{
    // The data directory cannot hold the lock, which says nothing about other
    // installers: the lock is held in the user's runtime folder instead.
    server->serve(documentPath, document({}));
    Installer *installer = makeInstaller();
    QVERIFY(vtinst::appDataDir().removeRecursively());
    QSignalSpy refusals(installer, &Installer::upgradeRefused);
    bool searched = false;
    robot->setPortSource([&] {
        searched = true;
        return QList<Robot::PortInfo>();
    });

    LogCapture log;
    installer->startFirmwareUpgrade();
    QVERIFY(searched);
    QCOMPARE(refusals.count(), 0);
    const QString fallback = QDir(runtimeDir.path()).filePath("VovezuvIzodedaro-upgrade.lock");
    QVERIFY(log.texts().contains(
        QStringLiteral("The data directory cannot hold the upgrade lock; it is \"%1\" instead.")
            .arg(fallback)));
    QVERIFY(QFileInfo(fallback).isFile());
    installer->finishFirmwareUpgrade();
    QVERIFY(!QFileInfo::exists(fallback));
}

void TestInstaller::keepsImagesWithoutServer_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::newRow("connection refused") << false;
    QTest::newRow("no document") << true;
}

void TestInstaller::keepsImagesWithoutServer()
{
    QFETCH(bool, reachable);
    if (!reachable) {
        documentUrl = QUrl(QStringLiteral("http://127.0.0.1:%1%2")
                               .arg(TestHttpServer::closedPort())
                               .arg(documentPath));
    }
    const QStringList files = {"VantorApp.ino.bin", "morvane.bin", "tilsor.bin", "perilo.bin"};
    for (const QString &file : files)
        writeFile(dataFile(file), image(file.toUtf8()));

    LogCapture log;
    makeInstaller();
    const QString warning = QStringLiteral("Server data download failed. Will use local binaries.");
    QTRY_VERIFY(log.texts().contains(warning));

    QCOMPARE(log.texts().count(warning), 1);
    QVERIFY(!log.texts().contains(QStringLiteral("Comparing versions")));
    for (const QString &file : files)
        QCOMPARE(readFile(dataFile(file)), image(file.toUtf8()));
    QCOMPARE(vtinst::appDataDir().entryList(QDir::Files | QDir::Hidden).size(), files.size());
}

void TestInstaller::upgradeStatuses()
{
    const QByteArray fresh = image("fresh Tarnel firmware");
    server->serve("/fw/esp32.bin", fresh);
    server->serve(documentPath,
                  document({envElement("VantorApp_ESP32", server->url("/fw/esp32.bin"))}));
    writeFile(dataFile("VantorApp.ino.bin"), image("old"));

    LogCapture log;
    Installer *installer = makeInstaller();
    QStringList events;
    connect(installer, &Installer::statusChanged, this, [&](vtinst::InstallerStatus status) {
        events.append(vtinst::installerStatusName(status));
    });
    connect(robot,
            &Robot::fwUpgradeInfo,
            this,
            [&](vtinst::FwUpgradeInfoType type, const QString &text) {
                events.append(QString::number(type) + ' ' + text);
            });
    // No USB device either, whatever this machine has plugged in.
    robot->setSysfsRoot(QStringLiteral("/nonexistent"));
    robot->setPortSource([&] {
        events.append(QStringLiteral("port search"));
        return QList<Robot::PortInfo>();
    });

    installer->startFirmwareUpgrade();
    const QStringList upgrade = {"UPGRADING_FIRMWARE",
                                 "port search",
                                 "2 Couldn't find any tarnel port.\n"
                                 "Plug the robot in with a data cable and switch it on."};
    QCOMPARE(events, upgrade);
    QVERIFY(log.texts().contains(QStringLiteral("Preparing for firmware upgrade.")));

    // A dropped file during the upgrade must not start a second one.
    installer->startFirmwareUpgrade();
    QCOMPARE(events, upgrade);
    QVERIFY(log.texts().contains(
        QStringLiteral("A firmware upgrade is already running; the new request is ignored.")));

    // Images arriving meanwhile replace the local copy at once.
    QTRY_VERIFY(log.texts().contains(QStringLiteral("Saving  \"VantorApp.ino.bin\"")));
    QCOMPARE(readFile(dataFile("VantorApp.ino.bin")), fresh);
    QCOMPARE(events, upgrade);

    installer->finishFirmwareUpgrade();
    QCOMPARE(events, upgrade + QStringList("READY"));

    installer->startFirmwareUpgrade();
    QCOMPARE(events.mid(upgrade.size() + 1), upgrade);
}

QTEST_GUILESS_MAIN(TestInstaller)
#include "tst_installer.moc"

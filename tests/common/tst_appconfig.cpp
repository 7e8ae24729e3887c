#include "AppConfig.h"
#include "LogCapture.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QTest>

class TestAppConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void fromEnvironment_data();
    void fromEnvironment();
};

void TestAppConfig::cleanup()
{
    qunsetenv("VTINST_SERVER_URL");
    qunsetenv("VTINST_SIMULATED_BOARD");
    qunsetenv("VTINST_SIMULATED_BOARDS_FILE");
}

void TestAppConfig::fromEnvironment_data()
{
    QTest::addColumn<QByteArray>("serverUrl");
    QTest::addColumn<QByteArray>("board");
    QTest::addColumn<QByteArray>("boardsFile");
    QTest::addColumn<QString>("expectedUrl");
    QTest::addColumn<QStringList>("expectedBoards");
    QTest::addColumn<QStringList>("warnings");

    const QString compiledIn = QStringLiteral("https://%1/api/v2/installer")
                                   .arg(QString::fromUtf8(vtinst::settings::serverHost));
    QTest::newRow("compiled in") << QByteArray() << QByteArray() << QByteArray() << compiledIn
                                 << QStringList() << QStringList();
    QTest::newRow("server override")
        << QByteArray("http://127.0.0.1:8080/doc") << QByteArray() << QByteArray()
        << "http://127.0.0.1:8080/doc" << QStringList()
        << QStringList("Using the server data URL from VTINST_SERVER_URL: "
                       "\"http://127.0.0.1:8080/doc\"");
    QTest::newRow("simulated board")
        << QByteArray() << QByteArray("socket://127.0.0.1:5555") << QByteArray() << compiledIn
        << QStringList{"socket://127.0.0.1:5555"}
        << QStringList("Using the simulated board at socket://127.0.0.1:5555 from "
                       "VTINST_SIMULATED_BOARD.");
    QTest::newRow("simulated boards")
        << QByteArray() << QByteArray("socket://127.0.0.1:5555, socket://127.0.0.1:5556,")
        << QByteArray() << compiledIn
        << QStringList{"socket://127.0.0.1:5555", "socket://127.0.0.1:5556"}
        << QStringList{"Using the simulated board at socket://127.0.0.1:5555 from "
                       "VTINST_SIMULATED_BOARD.",
                       "Using the simulated board at socket://127.0.0.1:5556 from "
                       "VTINST_SIMULATED_BOARD."};
    QTest::newRow("simulated boards file")
        << QByteArray() << QByteArray() << QByteArray("/tmp/boards") << compiledIn << QStringList()
        << QStringList("Using the simulated boards listed in /tmp/boards from "
                       "VTINST_SIMULATED_BOARDS_FILE.");
}

void TestAppConfig::fromEnvironment()
{
    QFETCH(QByteArray, serverUrl);
    QFETCH(QByteArray, board);
    QFETCH(QByteArray, boardsFile);
    QFETCH(QString, expectedUrl);
    QFETCH(QStringList, expectedBoards);
    QFETCH(QStringList, warnings);
    if (!serverUrl.isEmpty())
        qputenv("VTINST_SERVER_URL", serverUrl);
    if (!board.isEmpty())
        qputenv("VTINST_SIMULATED_BOARD", board);
    if (!boardsFile.isEmpty())
        qputenv("VTINST_SIMULATED_BOARDS_FILE", boardsFile);

    LogCapture log;
    const vtinst::AppConfig config = vtinst::AppConfig::fromEnvironment();

    QCOMPARE(config.serverDocumentUrl.toString(), expectedUrl);
    QCOMPARE(config.extraBoardPorts, expectedBoards);
    QCOMPARE(config.extraBoardsFile, QString::fromUtf8(boardsFile));
    QVERIFY(config.findFlashTool);
    QCOMPARE(log.texts(), warnings);
    for (const LogCapture::Message &message : log.messages())
        QCOMPARE(message.type, QtWarningMsg);
    // The defaults never look at the environment.
    QVERIFY(vtinst::AppConfig::defaults().extraBoardPorts.isEmpty());
    QVERIFY(vtinst::AppConfig::defaults().extraBoardsFile.isEmpty());
}

QTEST_GUILESS_MAIN(TestAppConfig)
#include "tst_appconfig.moc"

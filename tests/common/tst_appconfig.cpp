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
}

void TestAppConfig::fromEnvironment_data()
{
    QTest::addColumn<QByteArray>("serverUrl");
    QTest::addColumn<QByteArray>("board");
    QTest::addColumn<QString>("expectedUrl");
    QTest::addColumn<QStringList>("warnings");

    const QString compiledIn = QStringLiteral("https://%1/api/v2/installer")
                                   .arg(QString::fromUtf8(vtinst::settings::serverHost));
    QTest::newRow("compiled in") << QByteArray() << QByteArray() << compiledIn << QStringList();
    QTest::newRow("server override")
        << QByteArray("http://127.0.0.1:8080/doc") << QByteArray() << "http://127.0.0.1:8080/doc"
        << QStringList("Using the server data URL from VTINST_SERVER_URL: "
                       "\"http://127.0.0.1:8080/doc\"");
    QTest::newRow("simulated board")
        << QByteArray() << QByteArray("socket://127.0.0.1:5555") << compiledIn
        << QStringList("Using the simulated board at socket://127.0.0.1:5555 from "
                       "VTINST_SIMULATED_BOARD.");
}

void TestAppConfig::fromEnvironment()
{
    QFETCH(QByteArray, serverUrl);
    QFETCH(QByteArray, board);
    QFETCH(QString, expectedUrl);
    QFETCH(QStringList, warnings);
    if (!serverUrl.isEmpty())
        qputenv("VTINST_SERVER_URL", serverUrl);
    if (!board.isEmpty())
        qputenv("VTINST_SIMULATED_BOARD", board);

    LogCapture log;
    const vtinst::AppConfig config = vtinst::AppConfig::fromEnvironment();

    QCOMPARE(config.serverDocumentUrl.toString(), expectedUrl);
    QCOMPARE(config.extraBoardPort, QString::fromUtf8(board));
    QVERIFY(config.findFlashTool);
    QCOMPARE(log.texts(), warnings);
    for (const LogCapture::Message &message : log.messages())
        QCOMPARE(message.type, QtWarningMsg);
    // The defaults never look at the environment.
    QCOMPARE(vtinst::AppConfig::defaults().extraBoardPort, QString());
}

QTEST_GUILESS_MAIN(TestAppConfig)
#include "tst_appconfig.moc"

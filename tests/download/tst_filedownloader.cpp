#include "FileDownloader.h"
#include "LogCapture.h"
#include "TestHttpServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTest>

class TestFileDownloader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sendsOnlyItsUserAgent();
    void deliversLargeBodyInOnePiece();
    void reportsFailures_data();
    void reportsFailures();
    void refusesUntrustedCertificate();
    void runsSideBySide();

private:
    // Starts a downloader and waits until it has reported and released itself;
    // the arguments of its one downloadFinished() go to result.
    void download(const QString &url, QList<QVariant> *result);

    TestHttpServer server;
};

void TestFileDownloader::download(const QString &url, QList<QVariant> *result)
{
    QPointer<FileDownloader> downloader = new FileDownloader(url, nullptr);
    QSignalSpy spy(downloader, &FileDownloader::downloadFinished);
    downloader->start();
    // Once the downloader is gone it cannot report again.
    QTRY_VERIFY_WITH_TIMEOUT(downloader.isNull(), 10000);
    QCOMPARE(spy.count(), 1);
    *result = spy.takeFirst();
}

void TestFileDownloader::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("VovezuvIzodedaro"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.4.2"));
    QVERIFY(server.listen());
}

void TestFileDownloader::sendsOnlyItsUserAgent()
{
    server.serve(QStringLiteral("/doc"), "hello");
    const QString url = server.url(QStringLiteral("/doc"));

    // What the network classes send on their own, for comparison.
    QNetworkAccessManager manager;
    QNetworkReply *plain = manager.get(QNetworkRequest(QUrl(url)));
    QSignalSpy plainDone(plain, &QNetworkReply::finished);
    QVERIFY(plainDone.wait());
    plain->deleteLater();

    LogCapture log;
    QList<QVariant> result;
    download(url, &result);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(result.size(), 2);
    QCOMPARE(result.at(0).toBool(), true);
    QCOMPARE(result.at(1).toByteArray(), QByteArray("hello"));

    const QList<TestHttpServer::Request> requests = server.requests();
    QCOMPARE(requests.size(), 2);
    const TestHttpServer::Request &ours = requests.at(1);
    QCOMPARE(ours.method, QByteArray("GET"));
    QCOMPARE(ours.path, QByteArray("/doc"));
    QCOMPARE(ours.header("User-Agent"), QByteArray("VovezuvIzodedaro/0.4.2"));
    QStringList ourNames;
    for (const auto &header : ours.headers)
        ourNames.append(QString::fromLatin1(header.first).toLower());
    QStringList plainNames;
    for (const auto &header : requests.at(0).headers)
        plainNames.append(QString::fromLatin1(header.first).toLower());
    ourNames.sort();
    plainNames.sort();
    QCOMPARE(ourNames, plainNames);
    QCOMPARE(ourNames.count(QStringLiteral("user-agent")), 1);

    const QString quotedUrl = QStringLiteral("QUrl(\"%1\")").arg(url);
    QCOMPARE(log.texts(),
             QStringList({QStringLiteral("request has been sent to  ") + quotedUrl,
                          quotedUrl + QStringLiteral(" download has finished")}));
    QCOMPARE(log.messages().at(0).type, QtDebugMsg);
    QCOMPARE(log.messages().at(1).type, QtDebugMsg);
}

void TestFileDownloader::deliversLargeBodyInOnePiece()
{
    QByteArray body(1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < body.size(); ++i)
        body[i] = char(i * 7 + i / 251);
    server.serve(QStringLiteral("/big.bin"), body);

    QList<QVariant> result;
    download(server.url(QStringLiteral("/big.bin")), &result);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(result.size(), 2);
    QCOMPARE(result.at(0).toBool(), true);
    QVERIFY(result.at(1).toByteArray() == body);
}

void TestFileDownloader::reportsFailures_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QByteArray>("body");

    server.serve(QStringLiteral("/gone"), "Not here", 404);
    server.serveCutShort(QStringLiteral("/cut.bin"), QByteArray(64 * 1024, 'x'));

    QTest::newRow("404") << server.url(QStringLiteral("/gone"))
                         << "QNetworkReply::ContentNotFoundError" << QByteArray("Not here");
    QTest::newRow("connection refused")
        << QStringLiteral("http://127.0.0.1:%1/doc").arg(TestHttpServer::closedPort())
        << "QNetworkReply::ConnectionRefusedError" << QByteArray();
    QTest::newRow("closed mid-body") << server.url(QStringLiteral("/cut.bin"))
                                     << "QNetworkReply::RemoteHostClosedError" << QByteArray();
    QTest::newRow("empty URL") << QString() << "QNetworkReply::ProtocolUnknownError"
                               << QByteArray();
    QTest::newRow("not a network URL")
        << QStringLiteral("server data") << "QNetworkReply::ProtocolUnknownError" << QByteArray();
}

void TestFileDownloader::reportsFailures()
{
    QFETCH(QString, url);
    QFETCH(QString, error);
    QFETCH(QByteArray, body);

    LogCapture log;
    QList<QVariant> result;
    download(url, &result);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(result.size(), 2);
    QCOMPARE(result.at(0).toBool(), false);
    if (!body.isEmpty())
        QCOMPARE(result.at(1).toByteArray(), body);

    QStringList critical;
    for (const LogCapture::Message &message : log.messages()) {
        if (message.type == QtCriticalMsg)
            critical.append(message.text);
    }
    QCOMPARE(critical, QStringList(QStringLiteral("NetworkError:  ") + error));
}

void TestFileDownloader::refusesUntrustedCertificate()
{
    if (!QSslSocket::supportsSsl())
        QSKIP("No TLS backend");
    QSslCertificate certificate;
    QSslKey key;
    if (!TestHttpServer::makeSelfSignedCertificate(&certificate, &key))
        QSKIP("The openssl command could not make a certificate");
    TestHttpServer tlsServer;
    QVERIFY(tlsServer.listenTls(certificate, key));
    tlsServer.serve(QStringLiteral("/api/v2/installer"), "{}");

    LogCapture log;
    QList<QVariant> result;
    download(tlsServer.url(QStringLiteral("/api/v2/installer")), &result);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(result.size(), 2);
    QCOMPARE(result.at(0).toBool(), false);
    QVERIFY(result.at(1).toByteArray().isEmpty());
    QStringList critical;
    for (const LogCapture::Message &message : log.messages()) {
        if (message.type == QtCriticalMsg)
            critical.append(message.text);
    }
    QCOMPARE(critical,
             QStringList(
                 {QStringLiteral("SSL Error"),
                  QStringLiteral("NetworkError:  QNetworkReply::SslHandshakeFailedError")}));
    QVERIFY(tlsServer.requests().isEmpty());
}

void TestFileDownloader::runsSideBySide()
{
    server.serve(QStringLiteral("/one"), QByteArray(200 * 1024, '1'));
    server.serve(QStringLiteral("/two"), "2");

    QPointer<FileDownloader> first = new FileDownloader(server.url(QStringLiteral("/one")), nullptr);
    QPointer<FileDownloader> second = new FileDownloader(server.url(QStringLiteral("/two")),
                                                         nullptr);
    QSignalSpy firstSpy(first, &FileDownloader::downloadFinished);
    QSignalSpy secondSpy(second, &FileDownloader::downloadFinished);
    first->start();
    second->start();
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull() && second.isNull(), 10000);

    QCOMPARE(firstSpy.count(), 1);
    QCOMPARE(secondSpy.count(), 1);
    QCOMPARE(firstSpy.at(0).at(1).toByteArray(), QByteArray(200 * 1024, '1'));
    QCOMPARE(secondSpy.at(0).at(1).toByteArray(), QByteArray("2"));
}

QTEST_GUILESS_MAIN(TestFileDownloader)
#include "tst_filedownloader.moc"

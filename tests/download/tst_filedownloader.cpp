#include "FileDownloader.h"
#include "LogCapture.h"
#include "TestHttpServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace std::chrono_literals;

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
    void fetchesOnlyNetworkUrls_data();
    void fetchesOnlyNetworkUrls();
    void limitsBodySize_data();
    void limitsBodySize();
    void largeLimitCostsOnlyTheBody_data();
    void largeLimitCostsOnlyTheBody();
    void abortsStalledTransfer();
    void abortsDripFedTransfer();
    void limitsDecompressedBody();

private:
    // Starts a downloader and waits until it has reported and released itself;
    // the arguments of its one downloadFinished() go to result. setup runs
    // before start().
    void download(const QString &url,
                  QList<QVariant> *result,
                  const std::function<void(FileDownloader *)> &setup = {});
    static QStringList critical(const LogCapture &log);

    TestHttpServer server;
};

void TestFileDownloader::download(const QString &url,
                                  QList<QVariant> *result,
                                  const std::function<void(FileDownloader *)> &setup)
{
    QPointer<FileDownloader> downloader = new FileDownloader(url, nullptr);
    QSignalSpy spy(downloader, &FileDownloader::downloadFinished);
    if (setup)
        setup(downloader);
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

    QCOMPARE(critical(log), QStringList(QStringLiteral("NetworkError:  ") + error));
    // A failed reply is not aborted on top of its error, which Qt reports
    // as an internal problem.
    for (const LogCapture::Message &message : log.messages())
        QVERIFY2(!message.text.contains(QLatin1String("Internal problem")),
                 qPrintable(message.text));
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

QStringList TestFileDownloader::critical(const LogCapture &log)
{
    QStringList texts;
    for (const LogCapture::Message &message : log.messages()) {
        if (message.type == QtCriticalMsg)
            texts.append(message.text);
    }
    return texts;
}

void TestFileDownloader::fetchesOnlyNetworkUrls_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("fetched");

    // Local files and resources are read by the network classes too.
    static QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("secret.bin"));
    QFile file(local);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("secret");
    file.close();
    server.serve(QStringLiteral("/doc"), "hello");

    QTest::newRow("file") << QUrl::fromLocalFile(local).toString() << false;
    QTest::newRow("qrc") << QStringLiteral("qrc:/qt-project.org/qmime/freedesktop.org.xml")
                         << false;
    QTest::newRow("resource path")
        << QStringLiteral(":/qt-project.org/qmime/freedesktop.org.xml") << false;
    QTest::newRow("data") << QStringLiteral("data:,secret") << false;
    QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1:%1/doc").arg(server.port()) << false;
    QTest::newRow("socket") << QStringLiteral("socket://127.0.0.1:%1/doc").arg(server.port())
                            << false;
    QTest::newRow("http") << server.url(QStringLiteral("/doc")) << true;
    QTest::newRow("upper-case HTTP")
        << QStringLiteral("HTTP://127.0.0.1:%1/doc").arg(server.port()) << true;
}

void TestFileDownloader::fetchesOnlyNetworkUrls()
{
    QFETCH(QString, url);
    QFETCH(bool, fetched);
    const qsizetype requestsBefore = server.requests().size();

    LogCapture log;
    QList<QVariant> result;
    download(url, &result);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(result.at(0).toBool(), fetched);
    QCOMPARE(result.at(1).toByteArray(), fetched ? QByteArray("hello") : QByteArray());
    QCOMPARE(server.requests().size(), requestsBefore + (fetched ? 1 : 0));
    if (!fetched)
        QCOMPARE(critical(log), QStringList("NetworkError:  QNetworkReply::ProtocolUnknownError"));
}

void TestFileDownloader::largeLimitCostsOnlyTheBody_data()
{
    QTest::addColumn<QString>("path");
    const QByteArray body(300 * 1024, 'b');
    server.serve(QStringLiteral("/announced"), body);
    server.serveChunked(QStringLiteral("/chunked"), body);
    server.serveWithoutLength(QStringLiteral("/unannounced"), body);
    QTest::newRow("length announced") << QStringLiteral("/announced");
    QTest::newRow("chunked") << QStringLiteral("/chunked");
    QTest::newRow("length not announced") << QStringLiteral("/unannounced");
}

// The limit bounds the body, it is not a buffer: a download never asks for
// memory the size of the limit, so a limit no machine could provide still
// lets a small body through.
void TestFileDownloader::largeLimitCostsOnlyTheBody()
{
    QFETCH(QString, path);
    QList<QVariant> result;
    download(server.url(path), &result, [](FileDownloader *downloader) {
        downloader->setMaximumSize(qint64(1) << 46);
    });
    QCOMPARE(result.value(0).toBool(), true);
    QCOMPARE(result.value(1).toByteArray(), QByteArray(300 * 1024, 'b'));
}

void TestFileDownloader::limitsBodySize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("success");

    const qint64 limit = 100 * 1024;
    server.serve(QStringLiteral("/exact"), QByteArray(limit, 'x'));
    server.serve(QStringLiteral("/over"), QByteArray(limit + 1, 'x'));
    server.serveChunked(QStringLiteral("/chunked-exact"), QByteArray(limit, 'x'));
    server.serveChunked(QStringLiteral("/chunked-over"), QByteArray(limit + 1, 'x'));
    server.serveEndless(QStringLiteral("/endless"));

    QTest::newRow("exactly the limit") << QStringLiteral("/exact") << true;
    QTest::newRow("one byte over, announced") << QStringLiteral("/over") << false;
    QTest::newRow("chunked, exactly the limit") << QStringLiteral("/chunked-exact") << true;
    QTest::newRow("chunked, one byte over") << QStringLiteral("/chunked-over") << false;
    QTest::newRow("chunked, endless") << QStringLiteral("/endless") << false;
}

void TestFileDownloader::limitsBodySize()
{
    QFETCH(QString, path);
    QFETCH(bool, success);
    const qint64 limit = 100 * 1024;

    LogCapture log;
    QList<QVariant> result;
    download(server.url(path), &result, [limit](FileDownloader *downloader) {
        downloader->setMaximumSize(limit);
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(result.at(0).toBool(), success);
    QCOMPARE(result.at(1).toByteArray().size(), success ? limit : 0);
    if (!success) {
        const QStringList lines = critical(log);
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.first(),
                 QStringLiteral("QUrl(\"%1\") is larger than %2 bytes; the download is aborted.")
                     .arg(server.url(path))
                     .arg(limit));
    }
}

void TestFileDownloader::abortsStalledTransfer()
{
    server.serveStalling(QStringLiteral("/stall"), QByteArray(1000, 's'));

    LogCapture log;
    QList<QVariant> result;
    download(server.url(QStringLiteral("/stall")), &result, [](FileDownloader *downloader) {
        downloader->setStallTimeout(300ms);
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(result.at(0).toBool(), false);
    QVERIFY(result.at(1).toByteArray().isEmpty());
    QCOMPARE(critical(log),
             QStringList({QStringLiteral("QUrl(\"%1\") has received nothing for 0.3 seconds; the "
                                         "download is aborted.")
                              .arg(server.url(QStringLiteral("/stall"))),
                          QStringLiteral("NetworkError:  QNetworkReply::OperationCanceledError")}));
}

// One byte now and then resets the stall timer forever; only the whole
// deadline ends such a transfer.
void TestFileDownloader::abortsDripFedTransfer()
{
    server.serveDripping(QStringLiteral("/drip"), 100ms);

    LogCapture log;
    QList<QVariant> result;
    download(server.url(QStringLiteral("/drip")), &result, [](FileDownloader *downloader) {
        downloader->setStallTimeout(500ms);
        downloader->setDeadline(1500ms);
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(result.at(0).toBool(), false);
    QVERIFY(result.at(1).toByteArray().isEmpty());
    QCOMPARE(critical(log),
             QStringList({QStringLiteral("QUrl(\"%1\") has not finished within 1.5 seconds; the "
                                         "download is aborted.")
                              .arg(server.url(QStringLiteral("/drip"))),
                          QStringLiteral("NetworkError:  QNetworkReply::OperationCanceledError")}));
}

// 256 MiB of zeros in 256 KiB of gzip: the limit holds for what the body
// decompresses to, at once, not after the stall timer.
void TestFileDownloader::limitsDecompressedBody()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess gzip;
    gzip.setStandardOutputFile(dir.filePath("bomb.gz"));
    gzip.start(QStringLiteral("sh"), {"-c", "head -c 268435456 /dev/zero | gzip -9"});
    QVERIFY(gzip.waitForFinished());
    QFile bomb(dir.filePath("bomb.gz"));
    QVERIFY(bomb.open(QIODevice::ReadOnly));
    const QByteArray compressed = bomb.readAll();
    QVERIFY(compressed.size() < 1024 * 1024);
    server.serveGzipped(QStringLiteral("/bomb"), compressed);

    LogCapture log;
    QList<QVariant> result;
    QElapsedTimer clock;
    clock.start();
    download(server.url(QStringLiteral("/bomb")), &result, [](FileDownloader *downloader) {
        downloader->setMaximumSize(4 * 1024 * 1024);
        downloader->setStallTimeout(5s);
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(result.at(0).toBool(), false);
    QVERIFY(result.at(1).toByteArray().isEmpty());
    QCOMPARE(critical(log).value(0),
             QStringLiteral("QUrl(\"%1\") is larger than 4194304 bytes; the download is aborted.")
                 .arg(server.url(QStringLiteral("/bomb"))));
}

QTEST_GUILESS_MAIN(TestFileDownloader)
#include "tst_filedownloader.moc"

#include "TestHttpServer.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const char *reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

QByteArray TestHttpServer::Request::header(const QByteArray &name) const
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

TestHttpServer::TestHttpServer(QObject *parent)
    : QObject(parent)
{}

bool TestHttpServer::listen()
{
    scheme = QStringLiteral("http");
    return listenOn(new QTcpServer(this));
}

bool TestHttpServer::listen(qintptr listeningSocket)
{
    scheme = QStringLiteral("http");
    server = new QTcpServer(this);
    connect(server, &QTcpServer::newConnection, this, &TestHttpServer::onNewConnection);
    return server->setSocketDescriptor(listeningSocket);
}

bool TestHttpServer::listenTls(const QSslCertificate &certificate, const QSslKey &key)
{
    auto tlsServer = new QSslServer(this);
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(certificate);
    config.setPrivateKey(key);
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    tlsServer->setSslConfiguration(config);
    scheme = QStringLiteral("https");
    return listenOn(tlsServer);
}

bool TestHttpServer::listenOn(QTcpServer *tcpServer)
{
    server = tcpServer;
    connect(server, &QTcpServer::newConnection, this, &TestHttpServer::onNewConnection);
    return server->listen(QHostAddress::LocalHost, 0);
}

quint16 TestHttpServer::port() const
{
    return server ? server->serverPort() : 0;
}

QString TestHttpServer::url(const QString &path) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(port()).arg(path);
}

void TestHttpServer::serve(const QString &path, const QByteArray &body, int status)
{
    responses.insert(path, Response{status, body, Delivery::Whole});
}

void TestHttpServer::serveCutShort(const QString &path, const QByteArray &body)
{
    responses.insert(path, Response{200, body, Delivery::CutShort});
}

void TestHttpServer::serveChunked(const QString &path, const QByteArray &body, bool cutShort)
{
    responses.insert(path,
                     Response{200, body, cutShort ? Delivery::ChunkedCutShort : Delivery::Chunked});
}

void TestHttpServer::serveWithoutLength(const QString &path, const QByteArray &body)
{
    responses.insert(path, Response{200, body, Delivery::WithoutLength});
}

void TestHttpServer::serveEndless(const QString &path)
{
    responses.insert(path, Response{200, QByteArray(), Delivery::Endless});
}

void TestHttpServer::serveStalling(const QString &path, const QByteArray &body)
{
    responses.insert(path, Response{200, body, Delivery::Stalling});
}

void TestHttpServer::serveDripping(const QString &path, std::chrono::milliseconds interval)
{
    responses.insert(path, Response{200, QByteArray(), Delivery::Dripping, interval});
}

void TestHttpServer::serveGzipped(const QString &path, const QByteArray &compressed)
{
    responses.insert(path, Response{200, compressed, Delivery::Gzipped});
}

void TestHttpServer::sendEndlessChunk(QTcpSocket *socket)
{
    static const QByteArray chunk = QByteArray::number(64 * 1024, 16) + "\r\n"
                                    + QByteArray(64 * 1024, 'e') + "\r\n";
    if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < chunk.size())
        socket->write(chunk);
}

void TestHttpServer::onNewConnection()
{
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void TestHttpServer::onReadyRead(QTcpSocket *socket)
{
    // Requests are GETs without a body: wait for the blank line that ends the head.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        socket->setProperty("head", head);
        return;
    }
    head.truncate(end);
    socket->setProperty("head", QVariant());

    const QList<QByteArray> lines = head.split('\n');
    Request request;
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    received.append(request);

    const Response response = responses.value(QString::fromUtf8(request.path),
                                              Response{404,
                                                       QByteArray("Not found"),
                                                       Delivery::Whole});
    QByteArray answer = QByteArray("HTTP/1.1 ") + QByteArray::number(response.status) + ' '
                        + reasonPhrase(response.status) + "\r\n"
                        + "Content-Type: application/octet-stream\r\n";
    switch (response.delivery) {
    case Delivery::Gzipped:
        answer += "Content-Encoding: gzip\r\n";
        Q_FALLTHROUGH();
    case Delivery::Whole:
    case Delivery::CutShort:
    case Delivery::Stalling: {
        const qsizetype announced = response.delivery == Delivery::Stalling
                                        ? 2 * response.body.size()
                                        : response.body.size();
        answer += "Content-Length: " + QByteArray::number(announced) + "\r\n"
                  + "Connection: close\r\n\r\n";
        answer += response.delivery == Delivery::CutShort
                      ? response.body.left(response.body.size() / 2)
                      : response.body;
        break;
    }
    case Delivery::WithoutLength:
        answer += "Connection: close\r\n\r\n" + response.body;
        break;
    case Delivery::Chunked:
    case Delivery::ChunkedCutShort: {
        answer += "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
        const bool cut = response.delivery == Delivery::ChunkedCutShort;
        const QByteArray body = cut ? response.body.left(response.body.size() / 2) : response.body;
        for (qsizetype at = 0; at < body.size(); at += 4096) {
            const QByteArray piece = body.mid(at, 4096);
            answer += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
        }
        if (!cut)
            answer += "0\r\n\r\n";
        break;
    }
    case Delivery::Dripping: {
        answer += "Content-Length: 1000000\r\nConnection: close\r\n\r\n";
        socket->write(answer);
        auto *drip = new QTimer(socket);
        connect(drip, &QTimer::timeout, socket, [socket] {
            if (socket->state() == QAbstractSocket::ConnectedState)
                socket->write("d");
        });
        drip->start(response.interval);
        emit requestReceived();
        return;
    }
    case Delivery::Endless:
        answer += "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
        socket->write(answer);
        connect(socket, &QTcpSocket::bytesWritten, socket, [socket] { sendEndlessChunk(socket); });
        sendEndlessChunk(socket);
        emit requestReceived();
        return;
    }
    socket->write(answer);
    if (response.delivery != Delivery::Stalling)
        socket->disconnectFromHost();
    emit requestReceived();
}

bool TestHttpServer::makeSelfSignedCertificate(QSslCertificate *certificate, QSslKey *key)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    const QString certPath = dir.filePath(QStringLiteral("cert.pem"));
    const QString keyPath = dir.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req",
                   "-x509",
                   "-newkey",
                   "ec",
                   "-pkeyopt",
                   "ec_paramgen_curve:prime256v1",
                   "-nodes",
                   "-days",
                   "1",
                   "-subj",
                   "/CN=127.0.0.1",
                   "-keyout",
                   keyPath,
                   "-out",
                   certPath});
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit
        || openssl.exitCode() != 0)
        return false;

    QFile certFile(certPath);
    QFile keyFile(keyPath);
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return false;
    *certificate = QSslCertificate(certFile.readAll(), QSsl::Pem);
    *key = QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem);
    return !certificate->isNull() && !key->isNull();
}

quint16 TestHttpServer::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

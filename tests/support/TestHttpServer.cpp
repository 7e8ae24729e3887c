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
    responses.insert(path, Response{status, body, false});
}

void TestHttpServer::serveCutShort(const QString &path, const QByteArray &body)
{
    responses.insert(path, Response{200, body, true});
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
                                              Response{404, QByteArray("Not found"), false});
    QByteArray answer = QByteArray("HTTP/1.1 ") + QByteArray::number(response.status) + ' '
                        + reasonPhrase(response.status) + "\r\n"
                        + "Content-Type: application/octet-stream\r\n"
                        + "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n"
                        + "Connection: close\r\n\r\n";
    answer += response.cutShort ? response.body.left(response.body.size() / 2) : response.body;
    socket->write(answer);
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

#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <chrono>

class QSslCertificate;
class QSslKey;
class QTcpServer;
class QTcpSocket;

// A minimal HTTP/1.1 server on 127.0.0.1 and a port chosen by the system. It
// answers GET requests from a table of paths (404 for any other path), closes
// every connection after one answer and records each request it has read.
class TestHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QList<QPair<QByteArray, QByteArray>> headers; // in the order received

        QByteArray header(const QByteArray &name) const;
    };

    explicit TestHttpServer(QObject *parent = nullptr);

    bool listen();
    // Serves plain HTTP on a socket that already listens on 127.0.0.1, such
    // as one made before the application object existed; the connections
    // waiting on it are answered from then on.
    bool listen(qintptr listeningSocket);
    // Serves HTTPS with the given certificate instead of plain HTTP.
    bool listenTls(const QSslCertificate &certificate, const QSslKey &key);
    quint16 port() const;
    QString url(const QString &path) const;

    void serve(const QString &path, const QByteArray &body, int status = 200);
    // Announces the whole body but sends only its first half, then closes.
    void serveCutShort(const QString &path, const QByteArray &body);
    // Sends the body in chunks (Transfer-Encoding: chunked), with no length
    // announced; cut short, only its first half and no final chunk.
    void serveChunked(const QString &path, const QByteArray &body, bool cutShort = false);
    // Sends the body without announcing its length; its end is the end of
    // the connection.
    void serveWithoutLength(const QString &path, const QByteArray &body);
    // A chunked body that never ends: chunks go out as fast as the client
    // takes them, until it closes the connection.
    void serveEndless(const QString &path);
    // Announces twice the body, sends the body, then keeps the connection
    // open without sending anything more.
    void serveStalling(const QString &path, const QByteArray &body);

    // Announces a long body and sends one byte of it every interval, never
    // stalling long enough for a stall timer.
    void serveDripping(const QString &path, std::chrono::milliseconds interval);
    // Sends the bytes as they are, announced as gzip-compressed.
    void serveGzipped(const QString &path, const QByteArray &compressed);

    QList<Request> requests() const { return received; }

    // Writes a fresh self-signed certificate and key for 127.0.0.1 with the
    // openssl command; false when the command is missing or fails.
    static bool makeSelfSignedCertificate(QSslCertificate *certificate, QSslKey *key);

    // A loopback port that nothing listens on.
    static quint16 closedPort();

signals:
    void requestReceived();

private:
    enum class Delivery {
        Whole,
        CutShort,
        WithoutLength,
        Chunked,
        ChunkedCutShort,
        Endless,
        Stalling,
        Dripping,
        Gzipped,
    };
    struct Response
    {
        int status = 200;
        QByteArray body;
        Delivery delivery = Delivery::Whole;
        std::chrono::milliseconds interval{0};
    };

    bool listenOn(QTcpServer *server);
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    static void sendEndlessChunk(QTcpSocket *socket);

    QTcpServer *server = nullptr;
    QString scheme;
    QHash<QString, Response> responses;
    QList<Request> received;
};

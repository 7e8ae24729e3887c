#include "FileDownloader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// What the reply may hold unread: the body moves into the downloader as it
// arrives, so that a limit on the body also limits the memory used.
constexpr qint64 replyBufferSize = 64 * 1024;

} // namespace

FileDownloader::FileDownloader(const QString &url, QObject *parent)
    : QObject(parent)
    , m_url(url, QUrl::TolerantMode)
    , m_manager(new QNetworkAccessManager(this))
    , m_stallTimer(new QTimer(this))
    , m_deadlineTimer(new QTimer(this))
{
    m_stallTimer->setSingleShot(true);
    m_stallTimer->setInterval(std::chrono::seconds(60));
    connect(m_stallTimer, &QTimer::timeout, this, &FileDownloader::onStalled);
    m_deadlineTimer->setSingleShot(true);
    m_deadlineTimer->setInterval(std::chrono::minutes(10));
    connect(m_deadlineTimer, &QTimer::timeout, this, &FileDownloader::onDeadline);
}

void FileDownloader::setMaximumSize(qint64 bytes)
{
    m_maximumSize = bytes;
}

void FileDownloader::setStallTimeout(std::chrono::milliseconds timeout)
{
    m_stallTimer->setInterval(timeout);
}

void FileDownloader::setDeadline(std::chrono::milliseconds deadline)
{
    m_deadlineTimer->setInterval(deadline);
}

void FileDownloader::start()
{
    // The network classes also read local files and resources (file:, qrc:,
    // data:); what the server document names must never reach those.
    const QString scheme = m_url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qWarning() << "Only http and https URLs are downloaded; refusing" << m_url;
        qCritical() << "NetworkError: " << QNetworkReply::ProtocolUnknownError;
        // Reported from the event loop, as every other outcome is, so that
        // the caller's code after start() runs first.
        QMetaObject::invokeMethod(
            this, [this] { report(false); }, Qt::QueuedConnection);
        return;
    }

    QNetworkRequest request(m_url);
    request.setRawHeader(
        "User-Agent",
        QStringLiteral("VovezuvIzodedaro/%1").arg(QCoreApplication::applicationVersion()).toUtf8());
    // The limit counts the body as it reads after decompression, so a small
    // gzip bomb stops there at once. Qt's own ratio check would end such a
    // reply with an error but without finishing it.
    if (m_maximumSize > 0)
        request.setDecompressedSafetyCheckThreshold(-1);
    m_reply = m_manager->get(request);
    m_reply->setReadBufferSize(replyBufferSize);

    connect(m_reply, &QIODevice::readyRead, this, &FileDownloader::onReadyRead);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &FileDownloader::onError);
    connect(m_reply, &QNetworkReply::sslErrors, this, &FileDownloader::onSslError);
    connect(m_reply, &QNetworkReply::finished, this, &FileDownloader::onFinished);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &FileDownloader::onDownloadProgress);
    connect(m_reply, &QNetworkReply::requestSent, this, &FileDownloader::onRequestSent);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &FileDownloader::onMetaDataChanged);
    m_stallTimer->start();
    m_deadlineTimer->start();
}

void FileDownloader::onReadyRead()
{
    m_stallTimer->start();
    if (!takeAvailable())
        abortTooLarge();
}

bool FileDownloader::takeAvailable()
{
    if (m_maximumSize <= 0) {
        m_data += m_reply->readAll();
        return true;
    }
    // Read straight into the body, only what has arrived: read(qint64)
    // would allocate all it may return, up to the limit, for every piece.
    // One byte past the limit is enough to know that the body is too large.
    const qint64 wanted = qMin(m_reply->bytesAvailable(), m_maximumSize + 1 - m_data.size());
    if (wanted > 0) {
        const qsizetype had = m_data.size();
        m_data.resize(had + wanted);
        m_data.resize(had + qMax<qint64>(m_reply->read(m_data.data() + had, wanted), 0));
    }
    return m_data.size() <= m_maximumSize;
}

// A body announced larger than the limit is refused before it arrives; one
// within it gets its whole buffer at once, so that it never grows by copying.
void FileDownloader::onMetaDataChanged()
{
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (m_maximumSize <= 0 || !length.isValid())
        return;
    if (length.toLongLong() > m_maximumSize)
        abortTooLarge();
    else
        m_data.reserve(length.toLongLong());
}

void FileDownloader::abortTooLarge()
{
    if (m_aborted)
        return;
    qCritical() << m_url << "is larger than" << m_maximumSize << "bytes; the download is aborted.";
    m_aborted = true;
    m_data.clear();
    // The last piece may have come with the end of the reply.
    if (!m_reply->isFinished())
        m_reply->abort();
}

void FileDownloader::onStalled()
{
    abortTimedOut("has received nothing for", m_stallTimer);
}

void FileDownloader::onDeadline()
{
    abortTimedOut("has not finished within", m_deadlineTimer);
}

void FileDownloader::abortTimedOut(const char *what, const QTimer *timer)
{
    if (m_aborted)
        return;
    qCritical() << m_url << what << timer->interval() / 1000.0
                << "seconds; the download is aborted.";
    m_aborted = true;
    m_data.clear();
    m_reply->abort();
}

void FileDownloader::onError(QNetworkReply::NetworkError code)
{
    qCritical() << "NetworkError: " << code;
    // A body that fails to decompress can leave the reply open without ever
    // finishing it. Every other error finishes the reply right after this
    // signal, and aborting it before that would report a second error.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_reply->isFinished())
                m_reply->abort();
        },
        Qt::QueuedConnection);
}

// The errors are not ignored: a certificate problem ends the request with a
// network error, which onError() logs and onFinished() reports.
void FileDownloader::onSslError(const QList<QSslError> &errors)
{
    Q_UNUSED(errors);
    qCritical() << "SSL Error";
}

void FileDownloader::onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    Q_UNUSED(bytesReceived);
    Q_UNUSED(bytesTotal);
    m_stallTimer->start();
}

void FileDownloader::onFinished()
{
    m_stallTimer->stop();
    m_deadlineTimer->stop();
    qDebug() << m_url << "download has finished";
    if (!m_aborted && !takeAvailable())
        abortTooLarge();
    report(!m_aborted && m_reply->error() == QNetworkReply::NoError);
}

void FileDownloader::report(bool success)
{
    if (m_reported)
        return;
    m_reported = true;
    emit downloadFinished(success, m_data);
    deleteLater();
}

void FileDownloader::onRequestSent()
{
    qDebug() << "request has been sent to " << m_url;
}

#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QSslError>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QTimer;

// Fetches one URL with a single GET and hands the whole body over in one
// downloadFinished(). A downloader serves one download only and deletes itself
// (deferred) once it has reported, so callers create it on the heap and keep
// no pointer to it.
//
// Only http and https URLs are fetched. A body that grows past the maximum
// size, a transfer that receives nothing for the stall timeout, or one that
// has not finished by its deadline (ten minutes unless set), is aborted
// there and reported as a failure; the body is read as it arrives, so memory
// never grows past the maximum size.
class FileDownloader : public QObject
{
    Q_OBJECT

public:
    FileDownloader(const QString &url, QObject *parent);

    // Both take effect when set before start().
    // The largest body accepted, in bytes; 0 (the default) accepts any size.
    void setMaximumSize(qint64 bytes);
    // How long the transfer may receive nothing before it is aborted.
    void setStallTimeout(std::chrono::milliseconds timeout);
    // How long the whole transfer may take before it is aborted, however
    // steadily bytes arrive.
    void setDeadline(std::chrono::milliseconds deadline);

    void start();

signals:
    void downloadFinished(bool success, QByteArray data);

private slots:
    void onReadyRead();
    void onError(QNetworkReply::NetworkError code);
    void onSslError(const QList<QSslError> &errors);
    void onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void onFinished();
    void onRequestSent();

private:
    void onMetaDataChanged();
    void onStalled();
    void onDeadline();
    void abortTimedOut(const char *what, const QTimer *timer);
    // Moves what the reply holds into m_data; false once the body is too large.
    bool takeAvailable();
    void abortTooLarge();
    void report(bool success);

    QUrl m_url;
    QNetworkAccessManager *m_manager;
    QNetworkReply *m_reply = nullptr;
    QTimer *m_stallTimer;
    QTimer *m_deadlineTimer;
    QByteArray m_data;
    qint64 m_maximumSize = 0;
    bool m_aborted = false;
    bool m_reported = false;
};

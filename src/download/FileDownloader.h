#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QSslError>
#include <QUrl>

class QNetworkAccessManager;

// Fetches one URL with a single GET and hands the whole body over in one
// downloadFinished(). A downloader serves one download only and deletes itself
// (deferred) once it has reported, so callers create it on the heap and keep
// no pointer to it.
class FileDownloader : public QObject
{
    Q_OBJECT

public:
    FileDownloader(const QString &url, QObject *parent);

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
    QUrl url;
    QNetworkAccessManager *manager;
    QNetworkReply *reply = nullptr;
    QByteArray data;
};

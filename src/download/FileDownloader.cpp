#include "FileDownloader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

FileDownloader::FileDownloader(const QString &url, QObject *parent)
    : QObject(parent)
    , url(url, QUrl::TolerantMode)
    , manager(new QNetworkAccessManager(this))
{}

void FileDownloader::start()
{
    QNetworkRequest request(url);
    request.setRawHeader(
        "User-Agent",
        QStringLiteral("VovezuvIzodedaro/%1").arg(QCoreApplication::applicationVersion()).toUtf8());
    reply = manager->get(request);

    connect(reply, &QIODevice::readyRead, this, &FileDownloader::onReadyRead);
    connect(reply, &QNetworkReply::errorOccurred, this, &FileDownloader::onError);
    connect(reply, &QNetworkReply::sslErrors, this, &FileDownloader::onSslError);
    connect(reply, &QNetworkReply::finished, this, &FileDownloader::onFinished);
    connect(reply, &QNetworkReply::downloadProgress, this, &FileDownloader::onDownloadProgress);
    connect(reply, &QNetworkReply::requestSent, this, &FileDownloader::onRequestSent);
}

// The body stays buffered in the reply until the end and is read whole in
// onFinished(), so that users never see a partial image.
void FileDownloader::onReadyRead() {}

void FileDownloader::onError(QNetworkReply::NetworkError code)
{
    qCritical() << "NetworkError: " << code;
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
}

void FileDownloader::onFinished()
{
    qDebug() << url << "download has finished";
    data = reply->readAll();
    const bool success = reply->error() == QNetworkReply::NoError;
    emit downloadFinished(success, data);
    deleteLater();
}

void FileDownloader::onRequestSent()
{
    qDebug() << "request has been sent to " << url;
}

#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVersionNumber>

#include <optional>

// The installer server's document and what the installer decides from it:
// whether a newer installer exists, and which firmware images to fetch.
// Pure, without network or disk, so that it can be exercised on any bytes.
class ServerDocument
{
public:
    // How the running installer compares with the server's newest one.
    enum Verdict { OLDER, UP_TO_DATE, NEWER };

    // A firmware image to fetch and the local file that it replaces.
    struct Image
    {
        QString key;
        QString fileName;
        QString url;
        // Present when the document gives one, as text (any other JSON type
        // reads as an empty text, which no download matches).
        std::optional<QString> sha256;
    };

    ServerDocument() = default;
    // A null document when the bytes are not JSON.
    static ServerDocument fromJson(const QByteArray &data);

    bool isNull() const { return m_document.isNull(); }
    bool isObject() const { return m_document.isObject(); }
    const QJsonDocument &document() const { return m_document; }

    // The "installer" object, empty when missing or of another type.
    QJsonObject installer() const;
    QVersionNumber serverVersion() const;
    static Verdict verdict(const QVersionNumber &localVersion, const QVersionNumber &serverVersion);
    // The "env" elements that name a known image, in document order; of an
    // image listed more than once, only its first element.
    QList<Image> images() const;

private:
    QJsonDocument m_document;
};

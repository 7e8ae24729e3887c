#include "UpdateDialog.h"

#include "Button.h"
#include "Common.h"
#include "OpenUrl.h"
#include "Platform.h"

#include <QApplication>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QUrl>

UpdateDialog::UpdateDialog(QWidget *parent)
    : QDialog(parent)
{
    resize(480, 240);
    setFixedSize(size());
    setSizeGripEnabled(false);
    setObjectName(QStringLiteral("update-dialog"));
    setStyleSheet(qApp->styleSheet());
    setWindowTitle(tr("Update Available"));

    m_layout = new QGridLayout(this);
    setLayout(m_layout);

    // Both rows carry the server's words; markup in them is shown as typed.
    m_titleLabel = new QLabel(tr("New Installer version is available."), this);
    m_titleLabel->setObjectName(QStringLiteral("update-title-label"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_overviewLabel = new QLabel(QString(), this);
    m_overviewLabel->setObjectName(QStringLiteral("update-overview-label"));
    m_overviewLabel->setTextFormat(Qt::PlainText);

    m_yesButton = new Button(tr("Update"), QStringLiteral("yes-button"), this);
    m_noButton = new Button(tr("Maybe Later"), QStringLiteral("no-button"), this);
    m_noButton->setStyleSheet(QStringLiteral("#no-button { color: rgba(8, 170, 223, 0.8); } "));
    // "Update" ends the program. The offer can appear right after the user
    // pressed Return on the main window's OK button, so Return (like Escape)
    // answers "Maybe Later", which can be taken back.
    m_noButton->setDefault(true);
    setTabOrder(m_noButton, m_yesButton);

    m_layout->addWidget(m_titleLabel, 0, 0, 1, 2);
    m_layout->addWidget(m_overviewLabel, 1, 0, 1, 2, Qt::AlignCenter);
    m_layout->addWidget(m_yesButton, 2, 0);
    m_layout->addWidget(m_noButton, 2, 1);

    connect(m_yesButton, &QPushButton::clicked, this, &UpdateDialog::onUpdateClicked);
    connect(m_noButton, &QPushButton::clicked, this, &QWidget::close);
}

void UpdateDialog::setUpdateData(const QJsonObject &installerObj)
{
    const QString message = installerObj.value(QStringLiteral("update_message")).toString();
    const QString version = installerObj.value(QStringLiteral("version")).toString();
    const QJsonObject urls = installerObj.value(QStringLiteral("url")).toObject();

    // A system without a link of its own is sent to the Windows page.
    m_link = urls.value(platform::downloadLinkKey()).toString();
    if (m_link.isEmpty())
        m_link = urls.value(QStringLiteral("windows")).toString();

    qDebug() << installerObj;

    m_titleLabel->setText(tr("New Installer version (%1) is available.").arg(version));
    m_overviewLabel->setText(message);
}

void UpdateDialog::onUpdateClicked()
{
    // The link comes from the network: anything but a web page (a local
    // file, a program's own scheme) is not handed to the system, and the
    // installer stays, since nothing took its place.
    const QUrl url(m_link, QUrl::TolerantMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        qWarning("Not opening the update link '%s': only http and https links are opened.",
                 qUtf8Printable(m_link));
        close();
        return;
    }
    vtinst::openURL(m_link);
    QCoreApplication::exit(0);
}

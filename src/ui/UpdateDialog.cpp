#include "UpdateDialog.h"

#include "Button.h"
#include "Common.h"
#include "OpenUrl.h"
#include "Platform.h"

#include <QApplication>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>

UpdateDialog::UpdateDialog(QWidget *parent)
    : QDialog(parent)
{
    resize(480, 240);
    setFixedSize(size());
    setSizeGripEnabled(false);
    setObjectName(QStringLiteral("update-dialog"));
    setStyleSheet(qApp->styleSheet());
    setWindowTitle(QStringLiteral("Update Available"));

    layout = new QGridLayout(this);
    setLayout(layout);

    titleLabel = new QLabel(QStringLiteral("New Installer version is available."), this);
    titleLabel->setObjectName(QStringLiteral("update-title-label"));
    overviewLabel = new QLabel(QString(), this);
    overviewLabel->setObjectName(QStringLiteral("update-overview-label"));

    yesButton = new Button(QStringLiteral("Update"), QStringLiteral("yes-button"), this);
    noButton = new Button(QStringLiteral("Maybe Later"), QStringLiteral("no-button"), this);
    noButton->setStyleSheet(QStringLiteral("#no-button { color: rgba(8, 170, 223, 0.8); } "));

    layout->addWidget(titleLabel, 0, 0, 1, 2, Qt::AlignCenter);
    layout->addWidget(overviewLabel, 1, 0, 1, 2, Qt::AlignCenter);
    layout->addWidget(yesButton, 2, 0);
    layout->addWidget(noButton, 2, 1);

    connect(noButton, &QPushButton::clicked, this, &QWidget::close);
}

void UpdateDialog::setUpdateData(const QJsonObject &installerObj)
{
    const QString message = installerObj.value(QStringLiteral("update_message")).toString();
    const QString version = installerObj.value(QStringLiteral("version")).toString();
    const QJsonObject urls = installerObj.value(QStringLiteral("url")).toObject();

    // A system without a link of its own is sent to the Windows page.
    QString link = urls.value(platform::downloadLinkKey()).toString();
    if (link.isEmpty())
        link = urls.value(QStringLiteral("windows")).toString();

    connect(
        yesButton,
        &QPushButton::clicked,
        yesButton,
        [link] {
            vtinst::openURL(link);
            QCoreApplication::exit(0);
        },
        Qt::DirectConnection);

    qDebug() << installerObj;

    titleLabel->setText(QStringLiteral("New Installer version (") + version
                        + QStringLiteral(") is available."));
    overviewLabel->setText(message);
}

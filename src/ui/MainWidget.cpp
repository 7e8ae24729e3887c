#include "MainWidget.h"

#include "Footer.h"
#include "Label.h"
#include "PanelContainer.h"
#include "Pictures.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>

MainWidget::MainWidget(QWidget *parent)
    : QWidget(parent)
{
    m_layout = new QGridLayout(this);

    // The style sheet fixes the picture at 400 x 150.
    m_robotImage = new QLabel(QStringLiteral("VANTOR"), this);
    m_robotImage->setObjectName(QStringLiteral("vantor-image"));
    m_robotImage->setPixmap(loadPicture(QStringLiteral(":/assets/vantor.png")));
    m_robotImage->setScaledContents(true);

    m_statusLabel = new Label(QStringLiteral("This Installer version will only work\n"
                                             "with the new application \u2013 Ravelo."),
                              this);
    m_statusLabel->setObjectName(QStringLiteral("status-label"));
    m_statusLabel->setClassName(QStringLiteral("info"));

    m_panelContainer = new PanelContainer(this);
    m_footer = new Footer(this);

    m_layout->addWidget(m_robotImage, 0, 0, Qt::AlignCenter);
    m_layout->addWidget(m_statusLabel, 1, 0, Qt::AlignHCenter | Qt::AlignTop);
    m_layout->addWidget(m_panelContainer, 2, 0, Qt::AlignTop);
    m_layout->addWidget(m_footer, 3, 0, Qt::AlignBottom);

    connect(m_footer, &Footer::altTarnelBtnClicked, this, &MainWidget::onAltTarnelBtnClicked);
    connect(m_panelContainer, &PanelContainer::panelChanged, m_footer, &Footer::onPanelChanged);
    connect(m_panelContainer, &PanelContainer::panelChanged, this, &MainWidget::onPanelChanged);
}

void MainWidget::setStatusText(const QString &text)
{
    // Setting a class re-polishes every widget of the application; progress
    // sets a new text several times a second, so the class is set only when
    // it changes.
    if (m_statusLabel->className() != QLatin1String("info"))
        m_statusLabel->setClassName(QStringLiteral("info"));
    m_statusText = text;
    const QString shown = m_statusNote.isEmpty() ? text : text + QLatin1Char('\n') + m_statusNote;
    m_statusLabel->setText(shown);
    m_statusLabel->setVisible(!shown.isEmpty());
    qDebug("Set status label text to '%s'", qUtf8Printable(shown));
}

void MainWidget::setStatusNote(const QString &note)
{
    if (note == m_statusNote)
        return;
    m_statusNote = note;
    setStatusText(m_statusText);
}

void MainWidget::showUpgradeReport(vtinst::FwUpgradeInfoType type, const QString &text)
{
    switch (type) {
    case vtinst::SUCCESS:
    case vtinst::INFO:
        setStatusText(text);
        break;
    case vtinst::PROGRESS:
        setStatusText(QStringLiteral("Uploading: ") + text + QStringLiteral("%"));
        break;
    case vtinst::ERROR:
        setStatusText(text);
        m_statusLabel->setClassName(QStringLiteral("error"));
        break;
    }
    m_panelContainer->onFwUpgradeInfo(type, text);
}

PanelContainer *MainWidget::panelContainer() const
{
    return m_panelContainer;
}

Footer *MainWidget::footer() const
{
    return m_footer;
}

Label *MainWidget::statusLabel() const
{
    return m_statusLabel;
}

void MainWidget::onPanelChanged(vtinst::Panel panel)
{
    switch (panel) {
    case vtinst::HOME:
        setStatusText(QStringLiteral("Ready"));
        break;
    case vtinst::ALT_TARNEL:
        setStatusText(QString());
        break;
    default:
        break;
    }
}

void MainWidget::onAltTarnelBtnClicked()
{
    if (m_panelContainer->currentIndex() == vtinst::ALT_TARNEL)
        m_panelContainer->setPanel(vtinst::HOME);
    else
        m_panelContainer->setPanel(vtinst::ALT_TARNEL);
}

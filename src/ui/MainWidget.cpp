#include "MainWidget.h"

#include "Footer.h"
#include "Label.h"
#include "PanelContainer.h"
#include "Pictures.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>

MainWidget::MainWidget(QWidget *parent)
    : QWidget(parent)
{
    m_layout = new QGridLayout(this);

    // The style sheet fixes the picture at 400 x 150.
    m_robotImage = new QLabel(QStringLiteral("VANTOR"), this);
    m_robotImage->setObjectName(QStringLiteral("vantor-image"));
    m_robotImage->setPixmap(loadPicture(QStringLiteral(":/assets/vantor.png")));
    m_robotImage->setScaledContents(true);
    m_robotImage->setAccessibleName(tr("Vantor robot"));

    m_statusLabel = new Label(tr("This Installer version will only work\n"
                                 "with the new application \u2013 Ravelo."),
                              this);
    m_statusLabel->setObjectName(QStringLiteral("status-label"));
    m_statusLabel->setClassName(QStringLiteral("info"));
    // Reports carry the tool's and the system's words: shown as typed, and
    // a long cause wraps within the window instead of widening it.
    m_statusLabel->setTextFormat(Qt::PlainText);
    m_statusLabel->setWordWrap(true);
    m_statusLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // A failure is told by a sign as well as by the red text; the sign is
    // placed on the line by hand, before its first line of text.
    m_failureSign = new QLabel(QStringLiteral("\u26a0"), m_statusLabel);
    m_failureSign->setObjectName(QStringLiteral("failure-sign"));
    m_failureSign->setAccessibleName(tr("Failed"));
    m_failureSign->hide();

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
    if (m_statusLabel->className() != QLatin1String("info")) {
        m_statusLabel->setClassName(QStringLiteral("info"));
        showFailureSign(false);
    }
    m_statusText = text;
    showStatusLine();
}

void MainWidget::setStatusNote(const QString &note)
{
    if (note == m_statusNote)
        return;
    m_statusNote = note;
    // The text keeps its style: a red result stays red.
    showStatusLine();
}

void MainWidget::showStatusLine()
{
    const QString shown = m_statusNote.isEmpty() ? m_statusText
                          : m_statusText.isEmpty()
                              ? m_statusNote
                              : m_statusText + QLatin1Char('\n') + m_statusNote;
    m_statusLabel->setText(shown);
    m_statusLabel->setVisible(!shown.isEmpty());
    qDebug("Set status label text to '%s'", qUtf8Printable(shown));
}

void MainWidget::showInstallerStatus(vtinst::InstallerStatus status)
{
    m_installerStatus = status;
    m_statusNote.clear();
    switch (status) {
    case vtinst::READY:
        setStatusText(tr("Ready"));
        break;
    case vtinst::UPGRADING_FIRMWARE:
        setStatusText(tr("Preparing for firmware upgrade..."));
        break;
    default:
        break;
    }
    m_panelContainer->onInstallerStatusChange(status);
}

void MainWidget::showUpgradeReport(vtinst::FwUpgradeInfoType type, const QString &text)
{
    switch (type) {
    case vtinst::SUCCESS:
    case vtinst::INFO:
        setStatusText(text);
        break;
    case vtinst::PROGRESS:
        setStatusText(tr("Uploading: %1%").arg(text));
        break;
    case vtinst::ERROR:
        setStatusText(text);
        m_statusLabel->setClassName(QStringLiteral("error"));
        showFailureSign(true);
        break;
    }
    m_panelContainer->onFwUpgradeInfo(type, text);
}

void MainWidget::showFailureSign(bool shown)
{
    // The line keeps its text centred and leaves the sign's width free on
    // both sides; the sign stands just before the first line.
    const int room = shown ? m_failureSign->sizeHint().width() + 6 : 0;
    m_statusLabel->setContentsMargins(room, 0, room, 0);
    m_failureSign->setVisible(shown);
    if (shown)
        placeFailureSign();
}

void MainWidget::placeFailureSign()
{
    // The style sheet's font, also before the window is first shown.
    m_statusLabel->ensurePolished();
    m_failureSign->ensurePolished();
    const QRect line = m_statusLabel->contentsRect();
    const int firstLine = m_statusLabel->fontMetrics().horizontalAdvance(
        m_statusLabel->text().section(u'\n', 0, 0));
    const int left = line.center().x() - std::min(firstLine, line.width()) / 2;
    const QSize size = m_failureSign->sizeHint();
    m_failureSign->setGeometry(QRect(QPoint(left - size.width() - 6, line.top()), size));
}

PanelContainer *MainWidget::panelContainer() const
{
    return m_panelContainer;
}

Footer *MainWidget::footer() const
{
    return m_footer;
}

void MainWidget::resizeEvent(QResizeEvent *event)
{
    // A label placed centred in its cell gets only its preferred width, and
    // for a word-wrapped label that is a guess, with a height for another
    // width: lines were cut off. The status line takes the row's width, so a
    // long report wraps at the window's edges and gets the height it needs.
    const QMargins margins = m_layout->contentsMargins();
    m_statusLabel->setFixedWidth(event->size().width() - margins.left() - margins.right());
    QWidget::resizeEvent(event);
    if (!m_failureSign->isHidden())
        placeFailureSign();
}

void MainWidget::onPanelChanged(vtinst::Panel panel)
{
    switch (panel) {
    case vtinst::HOME:
        // Mid-upgrade the line keeps the upgrade's own report.
        if (!isUpgrading())
            setStatusText(tr("Ready"));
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
    // The board panel would cover the progress bar, and a choice made there
    // would not be the firmware being written.
    if (isUpgrading()) {
        qWarning("A firmware upgrade is running; the other boards are not shown.");
        return;
    }
    if (m_panelContainer->currentIndex() == vtinst::ALT_TARNEL)
        m_panelContainer->setPanel(vtinst::HOME);
    else
        m_panelContainer->setPanel(vtinst::ALT_TARNEL);
}

#include "AltTarnelPanel.h"

#include "ImageButton.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>

namespace {

QLabel *newCaption(const QString &text, QWidget *parent)
{
    auto label = new QLabel(text, parent);
    label->setProperty("class", QStringLiteral("alt-tarnel-label"));
    return label;
}

ImageButton *newBoardButton(const QString &image,
                            const QString &objectName,
                            const QString &description,
                            QWidget *parent)
{
    // The pictures are larger than the button; the icon scales them down.
    const QSize size(110, 192);
    auto button = new ImageButton(image, objectName, parent, &size);
    button->setFixedSize(size);
    button->setDescription(description);
    return button;
}

} // namespace

AltTarnelPanel::AltTarnelPanel(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QGridLayout(this))
{
    m_layout->setSpacing(10);
}

// Built before it is shown, so that its widgets show with it.
void AltTarnelPanel::setVisible(bool visible)
{
    if (visible && !m_tilsorButton)
        build();
    QWidget::setVisible(visible);
}

void AltTarnelPanel::build()
{
    m_titleLabel = newCaption(tr("Choose your Tarnel version"), this);
    m_tilsorLabel = newCaption(tr("Tilsor"), this);
    m_tilsorButton = newBoardButton(QStringLiteral(":/assets/tilsor.png"),
                                    QStringLiteral("tilsor-btn"),
                                    tr("Tilsor board"),
                                    this);
    m_periloButton = newBoardButton(QStringLiteral(":/assets/perilo.png"),
                                    QStringLiteral("perilo-btn"),
                                    tr("Perilo board"),
                                    this);
    m_periloLabel = newCaption(tr("Perilo"), this);

    m_layout->addWidget(m_titleLabel, 0, 0, 1, 5, Qt::AlignHCenter);
    m_layout->addWidget(m_tilsorLabel, 1, 0, Qt::AlignRight);
    m_layout->addWidget(m_tilsorButton, 1, 1, Qt::AlignRight);
    // Column 2 stays empty so that the boards stand apart.
    m_layout->addWidget(m_periloButton, 1, 3, Qt::AlignLeft);
    m_layout->addWidget(m_periloLabel, 1, 4, Qt::AlignLeft);

    connect(m_tilsorButton, &QPushButton::clicked, this, [this] {
        qDebug("Tilsor button clicked");
        emit boardChosen(vtinst::TILSOR);
    });
    connect(m_periloButton, &QPushButton::clicked, this, [this] {
        qDebug("Perilo button clicked");
        emit boardChosen(vtinst::PERILO);
    });
}

#include "Dialog.h"

#include "Button.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>

Dialog::Dialog(QWidget *parent,
               const QString &title,
               const QString &message,
               const QString &question)
    : QDialog(parent)
{
    resize(480, 240);
    setFixedSize(size());
    setSizeGripEnabled(false);
    setStyleSheet(qApp->styleSheet());
    setWindowTitle(title);
    setClassName(QStringLiteral("dialog"));

    m_layout = new QGridLayout(this);
    setLayout(m_layout);

    m_messageLabel = new QLabel(message, this);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setAlignment(Qt::AlignHCenter);

    m_questionLabel = new QLabel(question, this);
    m_questionLabel->setWordWrap(true);
    m_questionLabel->setAlignment(Qt::AlignHCenter);

    m_yesButton = new Button(tr("Yes"), QStringLiteral("yes-button"), this);
    m_noButton = new Button(tr("No"), QStringLiteral("no-button"), this);
    // "Yes" does something that cannot be undone (writing a file the
    // program does not recognise to the board): Return and Escape answer
    // "No", and "Yes" takes a deliberate Tab or click.
    m_noButton->setDefault(true);
    setTabOrder(m_noButton, m_yesButton);

    connect(m_yesButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_noButton, &QPushButton::clicked, this, &QDialog::reject);

    m_layout->addWidget(m_messageLabel, 0, 0, 1, 2, Qt::AlignCenter);
    m_layout->addWidget(m_questionLabel, 1, 0, 1, 2, Qt::AlignCenter);
    m_layout->addWidget(m_yesButton, 2, 0);
    m_layout->addWidget(m_noButton, 2, 1);
}

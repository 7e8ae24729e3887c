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

    layout = new QGridLayout(this);
    setLayout(layout);

    messageLabel = new QLabel(message, this);
    messageLabel->setWordWrap(true);
    messageLabel->setAlignment(Qt::AlignHCenter);

    questionLabel = new QLabel(question, this);
    questionLabel->setWordWrap(true);
    questionLabel->setAlignment(Qt::AlignHCenter);

    yesButton = new Button(QStringLiteral("Yes"), QStringLiteral("yes-button"), this);
    noButton = new Button(QStringLiteral("No"), QStringLiteral("no-button"), this);

    connect(yesButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(noButton, &QPushButton::clicked, this, &QDialog::reject);

    layout->addWidget(messageLabel, 0, 0, 1, 2, Qt::AlignCenter);
    layout->addWidget(questionLabel, 1, 0, 1, 2, Qt::AlignCenter);
    layout->addWidget(yesButton, 2, 0);
    layout->addWidget(noButton, 2, 1);
}

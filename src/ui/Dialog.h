#pragma once

#include "IClassName.h"

#include <QDialog>

class Button;
class QGridLayout;
class QLabel;

// A yes/no question: message, question and two buttons. Run it with exec();
// the result is Accepted after "Yes", Rejected after "No" or closing.
class Dialog : public QDialog, public IClassName
{
    Q_OBJECT
    Q_PROPERTY(QString class READ className WRITE setClassName)

public:
    explicit Dialog(QWidget *parent = nullptr,
                    const QString &title = QStringLiteral("Zarirar Installer"),
                    const QString &message = QString(),
                    const QString &question = QString());

private:
    QGridLayout *m_layout;
    QLabel *m_messageLabel;
    QLabel *m_questionLabel;
    Button *m_yesButton;
    Button *m_noButton;
};

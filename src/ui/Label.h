#pragma once

#include "IClassName.h"

#include <QLabel>

// A label whose style class can change at run time (the status line).
class Label : public QLabel, public IClassName
{
    Q_OBJECT
    Q_PROPERTY(QString class READ className WRITE setClassName)

public:
    explicit Label(const QString &text, QWidget *parent = nullptr);
};

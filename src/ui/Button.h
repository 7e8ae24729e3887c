#pragma once

#include <QPushButton>

// A push button in the brand style (style class "button").
class Button : public QPushButton
{
    Q_OBJECT

public:
    Button(const QString &text, const QString &objectName, QWidget *parent = nullptr);
};

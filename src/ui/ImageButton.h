#pragma once

#include <QPushButton>

// A borderless button that shows only a picture (style class "ImageButton").
// Without an icon size the picture's own size is used.
class ImageButton : public QPushButton
{
    Q_OBJECT

public:
    ImageButton(const QString &imagePath,
                const QString &objectName,
                QWidget *parent = nullptr,
                const QSize *iconSize = nullptr);
};

#pragma once

#include <QPushButton>

// A borderless button that shows only a picture (style class "ImageButton").
// Without an icon size the picture's own size is used. It is never a
// dialog's default button: Return must not answer with a picture that the
// user has not chosen.
class ImageButton : public QPushButton
{
    Q_OBJECT

public:
    ImageButton(const QString &imagePath,
                const QString &objectName,
                QWidget *parent = nullptr,
                const QSize *iconSize = nullptr);

    // What the picture shows, for screen readers and as its tooltip.
    void setDescription(const QString &text);

protected:
    // Return and Enter press a focused picture, as Space does, while it is
    // shown.
    void keyPressEvent(QKeyEvent *event) override;
};

#pragma once

#include <QWidget>

class Button;
class ImageButton;
class QGridLayout;

// Two board drawings side by side with a caption button under each. The
// owner connects the four buttons; a drawing and its caption give one answer.
class ButtonGroup : public QWidget
{
    Q_OBJECT

public:
    ButtonGroup(const QString &leftImage,
                const QString &rightImage,
                const QString &leftCaption,
                const QString &rightCaption,
                QWidget *parent);

    ImageButton *leftImageButton() const { return leftImage; }
    ImageButton *rightImageButton() const { return rightImage; }
    Button *leftCaptionButton() const { return leftButton; }
    Button *rightCaptionButton() const { return rightButton; }

private:
    QGridLayout *layout;
    ImageButton *leftImage;
    ImageButton *rightImage;
    Button *leftButton;
    Button *rightButton;
};

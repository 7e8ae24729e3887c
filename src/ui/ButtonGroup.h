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
    ButtonGroup(const QString &leftImagePath,
                const QString &rightImagePath,
                const QString &leftCaption,
                const QString &rightCaption,
                QWidget *parent);

    ImageButton *leftImageButton() const { return m_leftImage; }
    ImageButton *rightImageButton() const { return m_rightImage; }
    Button *leftCaptionButton() const { return m_leftButton; }
    Button *rightCaptionButton() const { return m_rightButton; }

private:
    QGridLayout *m_layout;
    ImageButton *m_leftImage;
    ImageButton *m_rightImage;
    Button *m_leftButton;
    Button *m_rightButton;
};

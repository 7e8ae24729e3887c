#include "Label.h"

Label::Label(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{}

#pragma once

#include <QEvent>
#include <QObject>

// Counts the re-polishes that a restyle sends to a widget.
class StyleChangeCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        return false;
    }
};

#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Calls back once a top-level widget is on screen: its window's first expose
// event has been handled (the widget painted and its backing store flushed
// to the display) and control is back in the event loop.
class ShownProbe : public QObject
{
    Q_OBJECT

public:
    // The widget must have been shown, so that its window exists.
    ShownProbe(QWidget *window, std::function<void()> onShown);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_onShown;
    bool m_exposed = false;
};

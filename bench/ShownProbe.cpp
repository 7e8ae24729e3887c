#include "ShownProbe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

ShownProbe::ShownProbe(QWidget *window, std::function<void()> onShown)
    : QObject(window)
    , m_onShown(std::move(onShown))
{
    window->windowHandle()->installEventFilter(this);
}

bool ShownProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_exposed && event->type() == QEvent::Expose
        && static_cast<QWindow *>(watched)->isExposed()) {
        m_exposed = true;
        // The filter sees the event before the widget paints; the zero timer
        // runs once the expose has been handled.
        QTimer::singleShot(0, this, [this] { m_onShown(); });
    }
    return false;
}

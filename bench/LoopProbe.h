#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// Measures how long the event loop goes without turning: a 1 ms timer whose
// longest gap between two timeouts is the longest stall (plus the 1 ms).
class LoopProbe : public QObject
{
    Q_OBJECT

public:
    explicit LoopProbe(QObject *parent);

    void start();
    void stop();
    // The longest gap seen, in microseconds.
    qint64 longestGapUs() const { return m_longestGapUs; }

private:
    void onTick();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastTickUs = 0;
    qint64 m_longestGapUs = 0;
};

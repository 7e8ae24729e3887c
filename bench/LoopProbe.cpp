#include "LoopProbe.h"

#include <algorithm>

LoopProbe::LoopProbe(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(1);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &LoopProbe::onTick);
}

void LoopProbe::start()
{
    m_longestGapUs = 0;
    m_clock.start();
    m_lastTickUs = 0;
    m_timer.start();
}

void LoopProbe::stop()
{
    onTick();
    m_timer.stop();
}

void LoopProbe::onTick()
{
    const qint64 now = m_clock.nsecsElapsed() / 1000;
    m_longestGapUs = std::max(m_longestGapUs, now - m_lastTickUs);
    m_lastTickUs = now;
}

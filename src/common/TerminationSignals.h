#pragma once

#include <QObject>

class QSocketNotifier;

// Brings SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, kill,
// Ctrl+C) into the event loop as received(), so that the program can end the
// way it ends when its window is closed, instead of dying on the spot. The
// handler only writes the signal's number into a pipe that the event loop
// watches. One instance at a time; without one, the signals act as usual.
// Elsewhere than on Unix it catches nothing.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent);
    // Puts the signals' former handlers back.
    ~TerminationSignals() override;

    // "SIGTERM", "SIGHUP", "SIGINT", or the number.
    static QString name(int signalNumber);

signals:
    void received(int signalNumber);

private:
    void readSignals();

    QSocketNotifier *m_notifier = nullptr;
};

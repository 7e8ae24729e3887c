#pragma once

#include "AppConfig.h"

#include <QHash>
#include <QObject>
#include <QStringList>


class QCommandLineParser;
class Station;
class QTimer;

// The program without a window, for scripts on a lab or production bench:
// lists the boards, or writes them all (or the ones named) at once. Needs
// no display; runs on a QCoreApplication.
class CommandLine : public QObject
{
    Q_OBJECT

public:
    enum class Mode { Window, Station, Terminal };
    enum ExitCode { AllVerified = 0, SomeFailed = 1, Refused = 2 };

    // What the arguments ask for, read before any application object exists.
    static Mode modeOf(int argc, char **argv);
    // Runs the terminal mode; returns the program's exit code.
    static int run(int argc, char **argv);

private:
    CommandLine(const vtinst::AppConfig &config, bool terminal);

    static void addOptions(QCommandLineParser &parser);
    int list();
    // Starts the write; returns Refused, after the reason, when nothing is written.
    int startWrite(const QCommandLineParser &parser);
    void onBoardChanged(const QString &location);
    void onBoardFinished(const QString &location);
    void onIdle();
    void redraw();
    QString resultLine(const QString &location) const;
    int refuse(const QString &reason);

    vtinst::AppConfig m_config;
    bool m_terminal;
    Station *m_station = nullptr;
    QStringList m_targets;
    // The last tenth of each board's progress printed, when not on a terminal.
    QHash<QString, int> m_printedTenth;
    QTimer *m_redrawTimer = nullptr;
    bool m_drawn = false;
    bool m_changed = false;
};

#include "CommandLine.h"

#include "App.h"
#include "BoardPortFinder.h"
#include "BoardReport.h"
#include "Common.h"
#include "Installer.h"
#include "MessageHandler.h"
#include "Station.h"
#include "TerminationSignals.h"
#include "Translations.h"
#include "Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QTimer>

#include <cstring>

#include <unistd.h>

namespace {

QCommandLineOption listOption()
{
    return {QStringLiteral("list"),
            QCoreApplication::translate("CommandLine",
                                        "Print one line per board found: location, USB path, "
                                        "bridge serial.")};
}

QCommandLineOption writeOption()
{
    return {QStringLiteral("write"),
            QCoreApplication::translate("CommandLine",
                                        "Write the firmware to every board found, or to the "
                                        "ports named with --port, at the same time.")};
}

QCommandLineOption boardOption()
{
    return {QStringLiteral("board"),
            QCoreApplication::translate("CommandLine",
                                        "The firmware for this board: tarnel (default), morvane, "
                                        "tilsor or perilo."),
            QStringLiteral("variant")};
}

QCommandLineOption fileOption()
{
    return {QStringLiteral("file"),
            QCoreApplication::translate("CommandLine", "Write this firmware file instead."),
            QStringLiteral("path")};
}

QCommandLineOption portOption()
{
    return {QStringLiteral("port"),
            QCoreApplication::translate("CommandLine",
                                        "Write only the board at this location; may be given "
                                        "more than once."),
            QStringLiteral("location")};
}

QCommandLineOption limitOption()
{
    return {QStringLiteral("limit"),
            QCoreApplication::translate("CommandLine", "Boards written at the same time (%1).")
                .arg(Station::defaultLimit),
            QStringLiteral("count")};
}

QCommandLineOption stationOption()
{
    return {QStringLiteral("station"),
            QCoreApplication::translate("CommandLine",
                                        "Open the station window, which writes many robots.")};
}

// Qt's own options, which the window takes (also with two dashes); any
// other option is the command line's, and one it does not know is an error.
const char *const qtOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                 "qwindowgeometry", "qwindowtitle", "qwindowicon", "reverse",
                                 "session", "style", "stylesheet", "widgetcount", "display",
                                 "geometry", "qmljsdebugger", "nograb", "dograb", "sync"};

bool isTerminalOption(const char *argument)
{
    if (argument[0] != '-')
        return false;
    const char *name = argument + (argument[1] == '-' ? 2 : 1);
    const size_t length = std::strcspn(name, "=");
    if (std::strncmp(name, "station", length) == 0 && length == std::strlen("station"))
        return false;
    for (const char *option : qtOptions) {
        if (std::strlen(option) == length && std::strncmp(name, option, length) == 0)
            return false;
    }
    return true;
}

void print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

QString orDash(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

} // namespace

CommandLine::Mode CommandLine::modeOf(int argc, char **argv)
{
    bool station = false;
    for (int i = 1; i < argc; ++i) {
        if (isTerminalOption(argv[i]))
            return Mode::Terminal;
        station = station || std::strcmp(argv[i], "--station") == 0;
    }
    return station ? Mode::Station : Mode::Window;
}

void CommandLine::addOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine",
                                    "Writes the Vantor robot's firmware to its Tarnel board. "
                                    "Without options it opens its window.\nExit codes: 0 every "
                                    "board verified, 1 a board failed, 2 nothing written "
                                    "(usage, no board, another installer writing)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({listOption(),
                       writeOption(),
                       boardOption(),
                       fileOption(),
                       portOption(),
                       limitOption(),
                       stationOption()});
}

int CommandLine::run(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("VovezuvIzodedaro"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(vtinst::version));
    QCoreApplication app(argc, argv);
    // Logged once the log is set up: the terminal is for results only.
    const QStringList translationLines = vtinst::loadTranslations(app);
    QCommandLineParser parser;
    addOptions(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
        print(stderr, parser.errorText() + QLatin1Char('\n'));
        return Refused;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        print(stdout, parser.helpText());
        return AllVerified;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        print(stdout,
              QStringLiteral("%1 %2\n").arg(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName(),
                                            QCoreApplication::applicationVersion()));
        return AllVerified;
    }
    const bool listing = parser.isSet(listOption().names().constFirst());
    const bool writing = parser.isSet(writeOption().names().constFirst());
    QString usage;
    if (listing == writing)
        usage = tr("Give either --list or --write.");
    else if (parser.isSet(stationOption().names().constFirst()))
        usage = tr("--station opens a window; it does not go with --list or --write.");
    else if (listing
             && (parser.isSet(boardOption().names().constFirst())
                 || parser.isSet(fileOption().names().constFirst())
                 || parser.isSet(portOption().names().constFirst())))
        usage = tr("--board, --file and --port go with --write.");
    else if (!parser.positionalArguments().isEmpty())
        usage = tr("Unexpected argument: %1").arg(parser.positionalArguments().constFirst());
    if (!usage.isEmpty()) {
        print(stderr, usage + QLatin1Char('\n'));
        return Refused;
    }

    // The log goes to run.log only: the terminal gets progress and results.
    // What start-up logs before its log handler is installed is dropped.
    setLogToStderr(false);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    if (!App::startUp())
        return Refused;
    for (const QString &line : translationLines)
        qInfo("%s", qUtf8Printable(line));
    CommandLine commandLine(vtinst::AppConfig::fromEnvironment(), isatty(STDOUT_FILENO) != 0);
    if (listing)
        return commandLine.list();
    const int refused = commandLine.startWrite(parser);
    if (refused != AllVerified)
        return refused;
    return QCoreApplication::exec();
}

CommandLine::CommandLine(const vtinst::AppConfig &config, bool terminal)
    : m_config(config)
    , m_terminal(terminal)
{}

int CommandLine::refuse(const QString &reason)
{
    qWarning("Command line: %s", qUtf8Printable(reason));
    print(stderr, reason + QLatin1Char('\n'));
    return Refused;
}

int CommandLine::list()
{
    BoardPortFinder finder(m_config.extraBoardPorts, m_config.extraBoardsFile);
    const QList<BoardPortFinder::PortInfo> boards = finder.boards();
    if (boards.isEmpty()) {
        // The search that explains what to do.
        finder.find();
        return refuse(tr("No robot's board was found. %1").arg(finder.notFoundAdvice()));
    }
    for (const BoardPortFinder::PortInfo &board : boards)
        print(stdout,
              QStringLiteral("%1\t%2\t%3\n")
                  .arg(board.systemLocation, orDash(board.usbPath), orDash(board.serialNumber)));
    return AllVerified;
}

int CommandLine::startWrite(const QCommandLineParser &parser)
{
    const QString board = parser.value(boardOption().names().constFirst());
    const QString file = parser.value(fileOption().names().constFirst());
    if (!board.isEmpty() && !file.isEmpty())
        return refuse(tr("Give either --board or --file, not both."));
    QString firmware = vtinst::binaryFilename(vtinst::TARNEL);
    if (!file.isEmpty()) {
        firmware = vtinst::toAbsolutePath(file);
    } else if (!board.isEmpty()) {
        bool known = false;
        for (const vtinst::BinaryVersion version :
             {vtinst::TARNEL, vtinst::MORVANE, vtinst::TILSOR, vtinst::PERILO}) {
            if (board.compare(vtinst::binaryDisplayName(version), Qt::CaseInsensitive) == 0) {
                firmware = vtinst::binaryFilename(version);
                known = true;
            }
        }
        if (!known)
            return refuse(tr("Unknown board %1: give tarnel, morvane, tilsor or perilo.")
                              .arg(board));
    }

    m_station = new Station(this, m_config, QStringLiteral("command-line"));
    m_station->setFirmware(firmware);
    const QString limit = parser.value(limitOption().names().constFirst());
    if (!limit.isEmpty()) {
        bool ok = false;
        const int value = limit.toInt(&ok);
        if (!ok || value < 1)
            return refuse(tr("--limit takes a number of at least 1, not %1.").arg(limit));
        m_station->setLimit(value);
    }
    const QString problem = m_station->firmwareProblem();
    if (!problem.isEmpty())
        return refuse(tr("The file %1 is not an ESP32 firmware image: %2.")
                          .arg(QFileInfo(firmware).fileName(), problem));

    m_station->poll();
    m_targets = parser.values(portOption().names().constFirst());
    m_targets.removeDuplicates();
    const QStringList found = m_station->locations();
    if (m_targets.isEmpty())
        m_targets = found;
    if (m_targets.isEmpty())
        return refuse(tr("No robot's board was found."));
    for (const QString &target : std::as_const(m_targets)) {
        if (!found.contains(target))
            return refuse(tr("No board at %1; --list shows the boards found.").arg(target));
    }

    connect(m_station, &Station::boardChanged, this, &CommandLine::onBoardChanged);
    connect(m_station, &Station::boardFinished, this, &CommandLine::onBoardFinished);
    connect(m_station, &Station::idle, this, &CommandLine::onIdle);
    // Ctrl+C or a kill stops the writes; each board's result line still follows.
    connect(new TerminationSignals(this), &TerminationSignals::received, this, [this](int number) {
        qWarning("The command line received %s; the writes are stopped.",
                 qUtf8Printable(TerminationSignals::name(number)));
        m_station->stopAll();
    });
    if (m_terminal) {
        m_redrawTimer = new QTimer(this);
        m_redrawTimer->setInterval(100);
        connect(m_redrawTimer, &QTimer::timeout, this, &CommandLine::redraw);
        m_redrawTimer->start();
    }
    switch (m_station->write(m_targets)) {
    case Station::NotRefused:
        break;
    case Station::LockHeld:
        return refuse(Installer::lockRefusal(m_station->lockResult()));
    case Station::NotAnImage:
    case Station::NoBoard:
        return refuse(tr("No robot's board was found."));
    }
    qInfo("Command line: writing %s to %lld boards.",
          qUtf8Printable(firmware),
          qlonglong(m_targets.size()));
    return AllVerified;
}

void CommandLine::onBoardChanged(const QString &location)
{
    if (m_terminal) {
        m_changed = true;
        return;
    }
    const StationBoard board = m_station->board(location);
    if (board.state != StationBoard::Writing)
        return;
    const int tenth = board.overallPercent() / 10;
    if (tenth <= m_printedTenth.value(location, 0))
        return;
    m_printedTenth.insert(location, tenth);
    print(stdout, QStringLiteral("%1: %2%\n").arg(location).arg(tenth * 10));
}

void CommandLine::onBoardFinished(const QString &location)
{
    m_printedTenth.remove(location);
    if (!m_terminal)
        print(stdout, resultLine(location) + QLatin1Char('\n'));
}

QString CommandLine::resultLine(const QString &location) const
{
    const StationBoard board = m_station->board(location);
    switch (board.state) {
    case StationBoard::Verified:
        return QStringLiteral("%1: verified").arg(location);
    case StationBoard::Failed:
        return QStringLiteral("%1: failed: %2; %3")
            .arg(location, BoardReport::firstLine(board), BoardReport::nextStep(board));
    case StationBoard::Writing:
        return QStringLiteral("%1: %2%").arg(location).arg(board.overallPercent());
    default:
        return QStringLiteral("%1: %2").arg(location, BoardReport::stateText(board).toLower());
    }
}

void CommandLine::redraw()
{
    // One line per board, drawn again in place when something changed.
    if (m_drawn && !m_changed)
        return;
    m_changed = false;
    QString text;
    if (m_drawn)
        text += QStringLiteral("\x1b[%1A").arg(m_targets.size());
    for (const QString &location : std::as_const(m_targets))
        text += QStringLiteral("\r\x1b[2K") + resultLine(location) + QLatin1Char('\n');
    m_drawn = true;
    print(stdout, text);
}

void CommandLine::onIdle()
{
    if (m_terminal) {
        m_redrawTimer->stop();
        m_changed = true;
        redraw();
    }
    int failed = 0;
    for (const QString &location : std::as_const(m_targets)) {
        if (m_station->board(location).state != StationBoard::Verified)
            ++failed;
    }
    if (failed > 0)
        print(stderr,
              tr("%1 of %n boards failed; the record is %2", nullptr, int(m_targets.size()))
                      .arg(failed)
                      .arg(m_station->recordFile())
                  + QLatin1Char('\n'));
    // The last board may end before the event loop runs.
    const int code = failed > 0 ? SomeFailed : AllVerified;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [code] { QCoreApplication::exit(code); },
        Qt::QueuedConnection);
}

#pragma once

#include "FailureCause.h"

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QString>

#include <chrono>
#include <functional>

class QTemporaryFile;
class ToolRun;

// Writes the firmware to one board with the flashing tool: the image check,
// the tool's run with its silence limit, progress per image, the board's MAC
// address and the outcome. It reports facts only; the texts for the screen
// are made by whoever shows them. Writers on different ports run side by
// side, each with its own tool.
class BoardWriter : public QObject
{
    Q_OBJECT

public:
    // esptool writes boot_app0, the bootloader, the partition table and the
    // application, in this order, and verifies each.
    static constexpr int imageCount = 4;

    enum Outcome {
        // All four images written and verified by the tool.
        Verified,
        // The tool completed, but did not verify every image.
        WrittenNotVerified,
        // The tool ran and failed, or ended without its completion lines;
        // cause says why, where its output shows it.
        Failed,
        // The firmware file is no ESP32 application image; no tool started.
        ImageRefused,
        // The tool could not be started.
        ToolNotStarted,
        // The tool went silent for longer than the limit and was ended.
        Silenced,
        // cancel() ended the tool.
        Cancelled,
    };
    Q_ENUM(Outcome)

    struct Result
    {
        Outcome outcome = Failed;
        FailureCause::Cause cause = FailureCause::Unknown;
        // Why the image was refused (ImageRefused only).
        QString imageProblem;
        int verifiedImages = 0;
        // As the tool printed it, e.g. "24:0a:c4:5a:71:3e"; empty when it printed none.
        QString mac;
        std::chrono::milliseconds elapsed{0};
    };

    // findFlashTool is asked at every start for the tool to run.
    BoardWriter(std::function<QString()> findFlashTool, QObject *parent);
    // A running tool is ended, and nothing more is reported.
    ~BoardWriter() override;

    // Writes firmwareFile (made absolute by the caller, or a bare name in the
    // current directory) at 0x10000 with the three support images. The tool
    // is given a copy, in the data directory, of exactly the bytes that were
    // checked, so a file changed meanwhile cannot slip past the check. A write
    // that cannot begin (the image is refused) reports finished() before
    // start() returns. Refused while a write runs (returns false).
    bool start(const QString &port, const QString &firmwareFile);
    // Ends a running write; finished() follows with Cancelled.
    void cancel();
    bool isRunning() const;
    QString port() const { return m_port; }
    // How long the tool may go without a line of output before it is ended.
    void setSilenceLimit(std::chrono::milliseconds limit);

signals:
    // The image passed its check and the tool is being started.
    void started();
    // imageIndex 0 to 3 in the tool's order, percent as the tool printed it.
    void progress(int imageIndex, int percent);
    void macRead(const QString &mac);
    // Every complete line of the tool's output, for a record of the write.
    void lineRead(const QByteArray &line);
    void finished(const BoardWriter::Result &result);

private:
    void onLine(const QByteArray &line);
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void finish(Outcome outcome);
    // The copy that the tool is given; empty when it cannot be written.
    QString writeCopy(const QByteArray &image);

    std::function<QString()> m_findFlashTool;
    ToolRun *m_toolRun;
    QTemporaryFile *m_copy = nullptr;
    QString m_port;
    QElapsedTimer m_clock;
    Result m_result;
    int m_imageIndex = 0;
    // The tool printed one of its completion lines; it printed a fatal error.
    bool m_completed = false;
    bool m_fatalError = false;
};

Q_DECLARE_METATYPE(BoardWriter::Result)

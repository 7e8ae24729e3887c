#pragma once

#include <QDateTime>
#include <QString>

struct StationBoard;

// The record of one run that writes boards: a CSV file in the data
// directory, one row per finished write. The file is made at the first row,
// so a run that writes nothing leaves none.
class StationRecord
{
public:
    // kind names the run in the file's name ("station", "command-line").
    explicit StationRecord(const QString &kind);

    // Appends the row of a finished write; logs when the file cannot be written.
    void add(const StationBoard &board,
             const QString &firmwareFile,
             const QByteArray &firmwareSha256,
             double seconds);
    // The file's path; empty until the first row.
    QString filePath() const;

    static QString header();
    static QString csvField(const QString &text);
    // The short English name of a result's cause, for the record and the log.
    static QString causeName(const StationBoard &board);

private:
    bool open();

    QString m_kind;
    QDateTime m_started;
    QString m_filePath;
};

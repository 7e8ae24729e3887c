#pragma once

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class BoardSim;

// Several simulated boards for one test, each with a flash file and a MAC
// of its own: board i has the MAC macOf(i).
class SimBoards
{
public:
    SimBoards();
    ~SimBoards();

    // Starts count boards; faultedIndex (if not -1) gets faultArguments too.
    bool start(int count, int faultedIndex = -1, const QStringList &faultArguments = {});
    // Starts board i again on its port, after its last session has ended.
    bool restart(int i, const QStringList &arguments = {});
    // The port names that esptool opens, in board order.
    QStringList urls() const;
    QString flashFile(int i) const;
    BoardSim &sim(int i) { return *m_sims.at(i); }
    int count() const { return int(m_sims.size()); }

    static QString macOf(int i);

private:
    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<BoardSim>> m_sims;
};

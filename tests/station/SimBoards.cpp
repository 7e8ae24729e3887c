#include "SimBoards.h"

#include "BoardSim.h"

SimBoards::SimBoards() = default;

SimBoards::~SimBoards() = default;

QString SimBoards::macOf(int i)
{
    return QStringLiteral("24:0a:c4:00:00:%1").arg(i + 1, 2, 16, QLatin1Char('0'));
}

bool SimBoards::start(int count, int faultedIndex, const QStringList &faultArguments)
{
    for (int i = 0; i < count; ++i) {
        auto sim = std::make_unique<BoardSim>();
        QStringList arguments{QStringLiteral("--mac"), macOf(i)};
        if (i == faultedIndex)
            arguments += faultArguments;
        if (!sim->start(flashFile(i), arguments))
            return false;
        m_sims.push_back(std::move(sim));
    }
    return true;
}

bool SimBoards::restart(int i, const QStringList &arguments)
{
    const quint16 port = m_sims.at(i)->port();
    // A faulted session may end with an error; only its end matters here.
    m_sims.at(i)->waitForExit();
    auto sim = std::make_unique<BoardSim>();
    // The simulator takes the last --port given.
    if (!sim->start(flashFile(i),
                    QStringList{QStringLiteral("--mac"), macOf(i), QStringLiteral("--port"),
                                QString::number(port)}
                        + arguments))
        return false;
    m_sims[size_t(i)] = std::move(sim);
    return true;
}

QStringList SimBoards::urls() const
{
    QStringList urls;
    for (const auto &sim : m_sims)
        urls.append(sim->portUrl());
    return urls;
}

QString SimBoards::flashFile(int i) const
{
    return m_dir.filePath(QStringLiteral("flash-%1.bin").arg(i));
}

// Every screen in every shipped language, and in a made-up one that marks
// each translated text with brackets and makes it 40 % longer: a text that
// is shown without translation, or that does not fit its widget, fails.
#include "BoardTile.h"
#include "Dialog.h"
#include "FailureCause.h"
#include "MainWidget.h"
#include "MainWindow.h"
#include "PreviewStates.h"
#include "ProgramStyleSheet.h"
#include "Robot.h"
#include "Station.h"
#include "StationWindow.h"
#include "TarnelTest.h"
#include "UpdateDialog.h"

#include <QAbstractButton>
#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

const QString pseudo = QStringLiteral("pseudo");

using Windows = std::vector<std::unique_ptr<QWidget>>;
using Screen = std::function<Windows()>;

Windows mainWindowIn(const std::function<void(MainWindow &)> &state)
{
    Windows windows;
    auto window = std::make_unique<MainWindow>();
    state(*window);
    window->show();
    windows.push_back(std::move(window));
    return windows;
}

QPushButton *shownButton(QWidget &top, const QString &name)
{
    for (auto *button : top.findChildren<QPushButton *>(name)) {
        if (button->isVisible())
            return button;
    }
    return nullptr;
}

// The wizard after the given answers (object names of the buttons clicked).
Screen wizardAfter(const QStringList &clicks)
{
    return [clicks] {
        Windows windows;
        auto wizard = std::make_unique<TarnelTest>();
        wizard->show();
        for (const QString &name : clicks) {
            QPushButton *button = shownButton(*wizard, name);
            if (button)
                button->click();
        }
        windows.push_back(std::move(wizard));
        return windows;
    };
}

// The station window with one board, its tile showing the given state.
Screen stationWith(const StationBoard &shown)
{
    return [shown] {
        Windows windows;
        auto *station = new Station(nullptr, vtinst::AppConfig::defaults(), "station");
        station->setPortSource([] {
            return QList<BoardPortFinder::PortInfo>{
                {0x0403, 0x6015, QStringLiteral("/dev/ttyUSB0"), QStringLiteral("00012345"),
                 QStringLiteral("1-1.3")}};
        });
        station->poll();
        auto window = std::make_unique<StationWindow>(station);
        station->setParent(window.get());
        if (auto *tile = window->findChild<BoardTile *>())
            tile->setBoard(shown);
        window->show();
        windows.push_back(std::move(window));
        return windows;
    };
}

// A tile in every state that shows words of its own.
std::map<QString, StationBoard> stationBoards()
{
    StationBoard board;
    board.location = QStringLiteral("/dev/ttyUSB0");
    board.usbPath = QStringLiteral("1-1.3");
    board.serialNumber = QStringLiteral("00012345");
    std::map<QString, StationBoard> boards;
    boards[QStringLiteral("waiting")] = board;
    board.state = StationBoard::Queued;
    boards[QStringLiteral("queued")] = board;
    board.state = StationBoard::Writing;
    board.mac = QStringLiteral("24:00:14:50:71:30");
    board.imageIndex = 3;
    board.percent = 42;
    boards[QStringLiteral("writing")] = board;
    board.state = StationBoard::Verified;
    boards[QStringLiteral("verified")] = board;
    board.state = StationBoard::Unplugged;
    board.present = false;
    boards[QStringLiteral("unplugged")] = board;
    board.present = true;
    board.state = StationBoard::Failed;
    for (int cause = FailureCause::Unknown; cause <= FailureCause::PortGone; ++cause) {
        board.outcome = BoardWriter::Failed;
        board.cause = FailureCause::Cause(cause);
        boards[QStringLiteral("failed, cause %1").arg(cause)] = board;
    }
    board.cause = FailureCause::Unknown;
    for (const auto outcome : {BoardWriter::WrittenNotVerified,
                               BoardWriter::ImageRefused,
                               BoardWriter::ToolNotStarted,
                               BoardWriter::Silenced,
                               BoardWriter::Cancelled}) {
        board.outcome = outcome;
        boards[QStringLiteral("failed, outcome %1").arg(outcome)] = board;
    }
    return boards;
}

std::map<QString, Screen> screens()
{
    std::map<QString, Screen> all;
    for (const auto &[name, state] : mainWindowStates()) {
        all[QStringLiteral("main window, ") + name] = [state = state] {
            return mainWindowIn(state);
        };
    }
    all[QStringLiteral("update offer")] = [] {
        Windows windows = mainWindowIn([](MainWindow &window) {
            window.onInstallerUpdateAvailable(
                QJsonObject{{QStringLiteral("version"), QStringLiteral("0.5.0")}});
        });
        return windows;
    };
    all[QStringLiteral("question")] = [] {
        Windows windows;
        // The program asks this when an unrecognised file is dropped.
        auto question = std::make_unique<Dialog>(
            nullptr,
            QCoreApplication::translate("MainWindow", "Unknown file format"),
            QCoreApplication::translate("MainWindow",
                                        "The file you have dropped into the window hasn't been "
                                        "recognized as a Vantor Firmware."),
            QCoreApplication::translate("MainWindow",
                                        "Do you still want to upload this file to the robot?"));
        question->show();
        windows.push_back(std::move(question));
        return windows;
    };
    for (const auto &[name, board] : stationBoards())
        all[QStringLiteral("station, ") + name] = stationWith(board);
    all[QStringLiteral("wizard, intro")] = wizardAfter({});
    all[QStringLiteral("wizard, first question")] = wizardAfter(
        {QStringLiteral("tarnel-test__start-button")});
    all[QStringLiteral("wizard, second question")] = wizardAfter(
        {QStringLiteral("tarnel-test__start-button"), QStringLiteral("tarnel-right-btn")});
    all[QStringLiteral("wizard, result")] = wizardAfter(
        {QStringLiteral("tarnel-test__start-button"),
         QStringLiteral("tarnel-right-btn"),
         QStringLiteral("tarnel-right-btn")});
    return all;
}

// What of a pseudo-translated text lies outside its brackets and is not
// data (a number, a percentage, a version, a file name or path).
QStringList untranslatedParts(const QString &text)
{
    static const QRegularExpression data(
        QStringLiteral(R"(^(\d+(\.\d+)*%?|\S*\.bin|/\S*|[^\p{L}]*)$)"));
    QStringList parts(QString{});
    int depth = 0;
    for (const QChar c : text) {
        if (c == u'[') {
            if (depth++ == 0)
                parts.append(QString());
        } else if (c == u']' && depth > 0) {
            --depth;
        } else if (depth == 0) {
            parts.last() += c;
        }
    }
    QStringList untranslated;
    for (const QString &part : parts) {
        for (const QString &word :
             part.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            if (!data.match(word).hasMatch())
                untranslated.append(word);
        }
    }
    return untranslated;
}

QString plain(const QString &text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Why the widget's text does not fit, or an empty text.
QString clipping(QWidget *widget, QWidget *top)
{
    const QRect inTop(widget->mapTo(top, QPoint(0, 0)), widget->size());
    if (!top->rect().contains(inTop))
        return QStringLiteral("lies outside its window");
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        // A label that ignores its width (a path that keeps its end in view)
        // is cut on purpose.
        if (label->text().isEmpty() || !label->pixmap().isNull()
            || label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
            return QString();
        const QRect room = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        // A label with a buddy shows its "&" as an underline, not as a letter.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0)
                          | (label->buddy() ? Qt::TextShowMnemonic : 0);
        const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
        if (needed.width() > room.width())
            return QStringLiteral("needs %1 px wide, has %2").arg(needed.width()).arg(room.width());
        const int height = label->wordWrap() ? label->heightForWidth(label->width())
                                             : needed.height() + label->height() - room.height();
        if (height > label->height())
            return QStringLiteral("needs %1 px high, has %2").arg(height).arg(label->height());
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        if (button->text().isEmpty())
            return QString();
        const QSize needed = button->sizeHint();
        if (needed.width() > button->width() || needed.height() > button->height())
            return QStringLiteral("needs %1 x %2 px, has %3 x %4")
                .arg(needed.width())
                .arg(needed.height())
                .arg(button->width())
                .arg(button->height());
    }
    return QString();
}

double luminance(const QColor &color)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF())
           + 0.0722 * channel(color.blueF());
}

} // namespace

class TestScreenTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void screen_data();
    void screen();
    void ownColoursContrast_data();
    void ownColoursContrast();

private:
    std::unique_ptr<QTranslator> m_translator;
};

void TestScreenTexts::initTestCase()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("0.4.2"));
    QVERIFY(applyProgramStyleSheet());
}

void TestScreenTexts::cleanup()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

void TestScreenTexts::screen_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("screen");
    const QStringList files = QDir(QStringLiteral(":/i18n"))
                                  .entryList({QStringLiteral("vantor-installer_*.qm")});
    QVERIFY(files.contains(QStringLiteral("vantor-installer_de.qm")));
    QVERIFY(files.contains(QStringLiteral("vantor-installer_pseudo.qm")));
    for (const QString &file : files) {
        const QString language = file.section(u'_', 1).section(u'.', 0, 0);
        for (const auto &entry : screens()) {
            QTest::addRow("%s: %s", qPrintable(language), qPrintable(entry.first))
                << language << entry.first;
        }
    }
}

void TestScreenTexts::screen()
{
    QFETCH(QString, language);
    QFETCH(QString, screen);
    m_translator = std::make_unique<QTranslator>();
    QVERIFY(m_translator->load(QStringLiteral(":/i18n/vantor-installer_%1.qm").arg(language)));
    // A language whose translation has no text yet is refused, and shown
    // in English.
    QCoreApplication::installTranslator(m_translator.get());

    const Windows windows = screens().at(screen)();
    QStringList faults;
    for (const auto &owned : windows) {
        QList<QWidget *> tops{owned.get()};
        for (QWidget *child : owned->findChildren<QWidget *>()) {
            if (child->isWindow() && child->isVisible())
                tops.append(child);
        }
        for (QWidget *top : tops) {
            QVERIFY(QTest::qWaitForWindowExposed(top));
            QList<QWidget *> widgets{top};
            widgets += top->findChildren<QWidget *>();
            for (QWidget *widget : widgets) {
                if (!widget->isVisible() || (widget != top && widget->window() != top))
                    continue;
                const QString where = widget->metaObject()->className() + QLatin1Char(' ')
                                      + widget->objectName();
                if (const QString why = clipping(widget, top); !why.isEmpty())
                    faults << where + QStringLiteral(": text does not fit, ") + why;
                if (language != pseudo)
                    continue;
                QStringList texts{widget->toolTip(), widget->accessibleName()};
                if (widget == top)
                    texts << widget->windowTitle();
                if (auto *label = qobject_cast<QLabel *>(widget))
                    texts << label->text();
                if (auto *button = qobject_cast<QAbstractButton *>(widget))
                    texts << button->text();
                for (const QString &text : texts) {
                    const QStringList words = untranslatedParts(plain(text));
                    if (!words.isEmpty())
                        faults << where + QStringLiteral(": not translated: ") + words.join(u' ');
                }
            }
        }
    }
    if (!faults.isEmpty())
        QFAIL(qPrintable(faults.join(QStringLiteral("\n    "))));
}

void TestScreenTexts::ownColoursContrast_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("objectName");
    QTest::newRow("the chosen board") << "home-tilsor"
                                      << "firmware-label";
    QTest::newRow("the failure sign") << "error"
                                      << "failure-sign";
}

// The window is white; text of a colour of our own is readable on it.
void TestScreenTexts::ownColoursContrast()
{
    QFETCH(QString, state);
    QFETCH(QString, objectName);
    const Windows windows = mainWindowIn(mainWindowStates().at(state));
    auto *widget = windows.front()->findChild<QWidget *>(objectName);
    QVERIFY(widget);
    QVERIFY(widget->isVisible());
    const QColor text = widget->palette().color(widget->foregroundRole());
    const double ratio = (luminance(Qt::white) + 0.05) / (luminance(text) + 0.05);
    QVERIFY2(ratio >= 4.5,
             qPrintable(QStringLiteral("%1 on white: %2:1").arg(text.name()).arg(ratio)));
}

QTEST_MAIN(TestScreenTexts)
#include "tst_screentexts.moc"

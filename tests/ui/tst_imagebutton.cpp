#include "ImageButton.h"
#include "ProgramStyleSheet.h"

#include <QApplication>
#include <QtTest>

class TestImageButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction_data();
    void construction();
    void noFrame();

private:
    QTemporaryDir m_dir;
    QString m_widePath;
};

void TestImageButton::initTestCase()
{
    QVERIFY(applyProgramStyleSheet());
    QVERIFY(m_dir.isValid());
    m_widePath = m_dir.filePath(QStringLiteral("wide.png"));
    QImage wide(300, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QVERIFY(wide.save(m_widePath));
}

void TestImageButton::construction_data()
{
    QTest::addColumn<QString>("imagePath");
    QTest::addColumn<QSize>("givenSize"); // invalid: none given
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<QSize>("shownSize"); // what the icon draws inside iconSize

    QTest::newRow("natural size") << ":/assets/logo.png" << QSize() << QSize(153, 38)
                                  << QSize(153, 38);
    QTest::newRow("given size") << ":/assets/tilsor.png" << QSize(110, 192) << QSize(110, 192)
                                << QSize(110, 192);
    QTest::newRow("keeps aspect ratio")
        << "wide" << QSize(110, 192) << QSize(110, 192) << QSize(110, 36);
    QTest::newRow("missing image") << ":/assets/none.png" << QSize() << QSize(0, 0) << QSize();
    QTest::newRow("missing image, given size")
        << ":/assets/none.png" << QSize(110, 192) << QSize(110, 192) << QSize();
}

void TestImageButton::construction()
{
    QFETCH(QString, imagePath);
    QFETCH(QSize, givenSize);
    QFETCH(QSize, iconSize);
    QFETCH(QSize, shownSize);
    if (imagePath == QLatin1String("wide"))
        imagePath = m_widePath;

    QWidget parent;
    auto button = new ImageButton(imagePath,
                                  QStringLiteral("picture"),
                                  &parent,
                                  givenSize.isValid() ? &givenSize : nullptr);
    QCOMPARE(button->parent(), &parent);
    QCOMPARE(button->text(), QString());
    QCOMPARE(button->objectName(), QStringLiteral("picture"));
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(button->property("class").toString(), QStringLiteral("ImageButton"));
    QCOMPARE(button->metaObject()->className(), "ImageButton");
    QCOMPARE(button->iconSize(), iconSize);
    QCOMPARE(button->icon().isNull(), !shownSize.isValid());
    if (shownSize.isValid())
        QCOMPARE(button->icon().actualSize(iconSize), shownSize);
}

void TestImageButton::noFrame()
{
    // "border: none": no frame around the picture, which fills the height.
    QWidget window;
    window.setStyleSheet(QStringLiteral("background: white"));
    auto button = new ImageButton(QStringLiteral(":/assets/ios-appstore.png"),
                                  QStringLiteral("ios-button"),
                                  &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QImage image = window.grab(button->geometry()).toImage();
    QCOMPARE(button->height(), 44);
    QCOMPARE(image.pixelColor(0, image.height() / 2), QColor(Qt::white));
}

QTEST_MAIN(TestImageButton)
#include "tst_imagebutton.moc"

// The 2D page's exports, read back: the plot as drawn with all its curves
// (PNG, SVG, PDF) and the shown curves as CSV; and the readout under the
// pointer.
#include "customplotitem.h"
#include "smalldisk.h"

#include <QQuickWindow>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <qcustomplot.h>

namespace
{

const QSize windowSize(500, 320);

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int countPixels(const QImage &image, const std::function<bool(const QColor &)> &wanted)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += wanted(image.pixelColor(x, y));
    }
    return count;
}

// The item's widget is a hidden top-level one.
QCustomPlot *hostedPlot()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *plot = qobject_cast<QCustomPlot *>(widget))
            return plot;
    }
    return nullptr;
}

} // namespace

class TestPlotExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void plotFileHoldsEveryShownCurve_data();
    void plotFileHoldsEveryShownCurve();
    void curvesCsvHoldsTheShownCurves();
    void failedExportSaysWhyAndLeavesNoFile();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void nothingToExportBeforeACurve();
    void readoutFollowsThePointer();
    void doubleClickAndHomeResetTheView();

private:
    void showTwoCurves();

    QScopedPointer<QQuickWindow> m_window;
    CustomPlotItem *m_item = nullptr;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPlotExport::init()
{
    m_window.reset(new QQuickWindow);
    m_window->resize(windowSize);
    m_item = new CustomPlotItem(m_window->contentItem());
    m_item->setSize(windowSize);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestPlotExport::cleanup()
{
    m_window.reset();
    m_item = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
}

// The live curve red, a snapshot blue, a hidden snapshot green.
void TestPlotExport::showTwoCurves()
{
    m_item->initCustomPlot({1e6, 5e8, 1e9}, {80, 20, 40});
    m_item->setCurve("snapshot1", "Snapshot 1", Qt::blue, {1e6, 1e9}, {10, 70});
    m_item->setCurve("snapshot2", "Snapshot 2", Qt::green, {2e6, 3e6}, {0, 5});
    m_item->setCurveShown("snapshot2", false);
}

void TestPlotExport::plotFileHoldsEveryShownCurve_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG") << "plot.png";
    QTest::newRow("SVG") << "plot.svg";
    QTest::newRow("PDF") << "plot.pdf";
}

void TestPlotExport::plotFileHoldsEveryShownCurve()
{
    QFETCH(QString, name);
    showTwoCurves();
    const QString path = m_dir->filePath(name);
    QCOMPARE(m_item->exportPlot(path), QString());
    const QByteArray contents = readAll(path);

    if (name.endsWith(".png")) {
        const QImage image = QImage::fromData(contents, "PNG");
        QCOMPARE(image.size(), windowSize);
        const auto red = [](const QColor &c) { return c.red() > 200 && c.green() < 80; };
        const auto blue = [](const QColor &c) { return c.blue() > 200 && c.red() < 80; };
        const auto green = [](const QColor &c) {
            return c.green() > 200 && c.red() < 80 && c.blue() < 80;
        };
        QVERIFY(countPixels(image, red) > 100);
        QVERIFY(countPixels(image, blue) > 100);
        QCOMPARE(countPixels(image, green), 0);
    } else if (name.endsWith(".svg")) {
        QXmlStreamReader svg(contents);
        while (!svg.atEnd())
            svg.readNext();
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        QVERIFY(contents.contains("stroke=\"#ff0000\""));
        QVERIFY(contents.contains("stroke=\"#0000ff\""));
        // The legend names both shown curves.
        QVERIFY(contents.contains("Snapshot 1"));
    } else {
        QVERIFY(contents.startsWith("%PDF-"));
        QVERIFY(contents.trimmed().endsWith("%%EOF"));
    }
}

void TestPlotExport::curvesCsvHoldsTheShownCurves()
{
    showTwoCurves();
    const QString path = m_dir->filePath("curves.csv");
    QCOMPARE(m_item->exportCurves(path), QString());
    const QList<QByteArray> lines = readAll(path).split('\n');
    // The columns are named by the curves, not by their legend in the
    // language of the moment.
    QCOMPARE(lines.value(0), QByteArray("frequency_hz,result_se_db,snapshot_1_se_db"));
    QCOMPARE(lines.value(1), QByteArray("1000000,80,10"));
    QCOMPARE(lines.value(2), QByteArray("500000000,20,"));
    QCOMPARE(lines.value(3), QByteArray("1000000000,40,70"));
    QCOMPARE(lines.size(), 5); // and the final line end

    m_item->setCurve("snapshot1", "Снимок 1", Qt::blue, {1e6, 1e9}, {10, 70});
    QCOMPARE(m_item->exportCurves(path), QString());
    QCOMPARE(readAll(path).split('\n').value(0),
             QByteArray("frequency_hz,result_se_db,snapshot_1_se_db"));
}

void TestPlotExport::failedExportSaysWhyAndLeavesNoFile()
{
    showTwoCurves();
    for (const QString name : {"missing/plot.png", "missing/curves.csv"}) {
        const QString path = m_dir->filePath(name);
        const QString error =
            name.endsWith(".csv") ? m_item->exportCurves(path) : m_item->exportPlot(path);
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFileInfo::exists(path));
    }
    QVERIFY(!m_item->exportPlot(m_dir->filePath("plot.bmp")).isEmpty());
}

void TestPlotExport::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG") << "plot.png";
    QTest::newRow("SVG") << "plot.svg";
    QTest::newRow("CSV") << "curves.csv";
}

// An export onto a full disk said nothing and left an empty file in place
// of the old one.
void TestPlotExport::fullDiskKeepsTheOldFile()
{
    QFETCH(QString, name);
    SmallDisk disk(256);
    if (!disk.isMounted())
        QSKIP("mounting a small tmpfs needs root");
    const QString path = disk.filePath(name);
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old\n") == 4);
    old.close();
    QVERIFY(disk.fill());
    showTwoCurves();

    const QString error =
        name.endsWith(".csv") ? m_item->exportCurves(path) : m_item->exportPlot(path);

    QCOMPARE(error, QStringLiteral("No space left on device"));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old\n"));
    QCOMPARE(disk.entries(), QStringList{name});
}

void TestPlotExport::nothingToExportBeforeACurve()
{
    QVERIFY(!m_item->exportPlot(m_dir->filePath("plot.png")).isEmpty());
    QVERIFY(!m_item->exportCurves(m_dir->filePath("curves.csv")).isEmpty());
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void TestPlotExport::readoutFollowsThePointer()
{
    QLocale::setDefault(QLocale::c());
    m_item->initCustomPlot({1e6, 5e8, 1e9}, {80, 20, 40});
    m_item->setCurve("snapshot1", "Snapshot 1", Qt::blue, {1e6, 1e9}, {10, 70});
    QSignalSpy changed(m_item, &CustomPlotItem::readoutChanged);

    QCustomPlot *plot = hostedPlot();
    QVERIFY(plot);
    const QPoint at(int(plot->xAxis->coordToPixel(4.5e8)), int(plot->yAxis->coordToPixel(50)));
    QTest::mouseMove(m_window.data(), at);
    QTRY_VERIFY(!m_item->readout().isEmpty());
    const QStringList lines = m_item->readout().split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[0].contains("МГц") && lines[0].contains("дБ"), qPrintable(lines[0]));
    QCOMPARE(lines[1], QStringLiteral("Расчёт: 20.0 дБ на 500 МГц"));
    QCOMPARE(lines[2], QStringLiteral("Snapshot 1: 10.0 дБ на 1.00 МГц"));

    QTest::mouseMove(m_window.data(), QPoint(2, 2));
    QTRY_VERIFY(m_item->readout().isEmpty());
    QVERIFY(changed.count() >= 2);
}

void TestPlotExport::doubleClickAndHomeResetTheView()
{
    m_item->initCustomPlot({1e6, 5e8, 1e9}, {80, 20, 40});
    QCustomPlot *plot = hostedPlot();
    QVERIFY(plot);
    const QPoint centre(windowSize.width() / 2, windowSize.height() / 2);

    plot->xAxis->setRange(2e8, 3e8);
    QTest::mouseDClick(m_window.data(), Qt::LeftButton, Qt::NoModifier, centre);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(plot->xAxis->range(), QCPRange(1e6, 1e9));

    plot->yAxis->setRange(0, 1);
    QTest::mouseClick(m_window.data(), Qt::LeftButton, Qt::NoModifier, centre);
    QCoreApplication::sendPostedEvents();
    QTest::keyClick(m_window.data(), Qt::Key_Home);
    QCOMPARE(plot->yAxis->range(), QCPRange(20, 80));
}

QTEST_MAIN(TestPlotExport)
#include "tst_plotexport.moc"

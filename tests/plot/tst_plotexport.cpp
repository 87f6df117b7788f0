// The 2D page's exports, read back: the plot as drawn with all its curves
// (PNG, SVG, PDF) and the shown curves as CSV; and the readout under the
// pointer.
#include "customplotitem.h"
#include "plotfile.h"
#include "smalldisk.h"

#include <QQuickWindow>
#include <QRegularExpression>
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
    void exportHasTheChosenSizeWhateverTheWindow();
    void pdfWritesOneFontFamily();
    void curvesCsvHoldsTheShownCurves();
    void failedExportSaysWhyAndLeavesNoFile();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void nothingToExportBeforeACurve();
    void readoutFollowsThePointer();
    void doubleClickAndHomeResetTheView();

    void chartAndPlotFileDrawTheSameRows();

private:
    void showTwoCurves();
    QColor colourOf(const QString &key) const;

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

// The live curve, a snapshot and a hidden snapshot, each in its own colour.
void TestPlotExport::showTwoCurves()
{
    m_item->initCustomPlot({1e6, 5e8, 1e9}, {80, 20, 40});
    CurveListModel &curves = *m_item->model();
    curves.setCurves(PlotCurves::SnapshotCurve,
                     {{"snapshot1", "Snapshot 1", {{1e6, 1e9}, {10, 70}}},
                      {"snapshot2", "Snapshot 2", {{2e6, 3e6}, {0, 5}}}});
    curves.setShown(curves.indexOf("snapshot2"), false);
}

// The colour of that curve of the item's model.
QColor TestPlotExport::colourOf(const QString &key) const
{
    const CurveListModel &curves = *m_item->model();
    return curves.rows().value(curves.indexOf(key)).colour;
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
        // The colour itself or, at a line's antialiased edge, a paler one.
        const auto near = [](const QColor &colour) {
            return [colour](const QColor &c) {
                return std::abs(c.hue() - colour.hue()) < 8 &&
                       c.saturation() > colour.saturation() / 2;
            };
        };
        QVERIFY(countPixels(image, near(colourOf("live"))) > 100);
        QVERIFY(countPixels(image, near(colourOf("snapshot1"))) > 100);
        QCOMPARE(countPixels(image, near(colourOf("snapshot2"))), 0);
    } else if (name.endsWith(".svg")) {
        QXmlStreamReader svg(contents);
        while (!svg.atEnd())
            svg.readNext();
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        QVERIFY(contents.contains("stroke=\"" + colourOf("live").name().toLatin1() + "\""));
        QVERIFY(contents.contains("stroke=\"" + colourOf("snapshot1").name().toLatin1() + "\""));
        // The legend names both shown curves.
        QVERIFY(contents.contains("Snapshot 1"));
    } else {
        QVERIFY(contents.startsWith("%PDF-"));
        QVERIFY(contents.trimmed().endsWith("%%EOF"));
    }
}

// A plot of a chosen size and resolution, not of the window's: the PNG in
// pixels times the scale, with its resolution noted; vector files in
// points.  The window's plot keeps its own size.
void TestPlotExport::exportHasTheChosenSizeWhateverTheWindow()
{
    showTwoCurves();
    const QString png = m_dir->filePath("large.png");
    QCOMPARE(m_item->exportPlot(png, 1000, 640, 2), QString());
    const QImage image = QImage::fromData(readAll(png), "PNG");
    QCOMPARE(image.size(), QSize(2000, 1280));
    QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 192);

    const QString svg = m_dir->filePath("large.svg");
    QCOMPARE(m_item->exportPlot(svg, 1000, 640), QString());
    QVERIFY(readAll(svg).contains("viewBox=\"0 0 1000 640\""));
    const QString pdf = m_dir->filePath("large.pdf");
    QCOMPARE(m_item->exportPlot(pdf, 1000, 640), QString());
    const QByteArray page = readAll(pdf);
    // Every byte, not up to the first zero byte.
    QVERIFY(QRegularExpression("/MediaBox \\[0 0 1000(\\.0+)? 640(\\.0+)?\\]")
                .match(QString::fromLatin1(page.constData(), page.size()))
                .hasMatch());

    const QString shown = m_dir->filePath("shown.png");
    QCOMPARE(m_item->exportPlot(shown), QString());
    QCOMPARE(QImage::fromData(readAll(shown), "PNG").size(), windowSize);
}

// Titles, ticks, legend and caption in one family of type.
void TestPlotExport::pdfWritesOneFontFamily()
{
    showTwoCurves();
    m_item->setCaption("Robinson et al. · a = 300 мм");
    const QString pdf = m_dir->filePath("fonts.pdf");
    QCOMPARE(m_item->exportPlot(pdf), QString());
    QSet<QString> families;
    const QRegularExpression baseFont("/BaseFont\\s*/(?:[A-Z]{6}\\+)?([^-/\\s>]+)");
    const QByteArray contents = readAll(pdf);
    auto match = baseFont.globalMatch(QString::fromLatin1(contents.constData(), contents.size()));
    while (match.hasNext())
        families.insert(match.next().captured(1));
    QCOMPARE(families.size(), 1);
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

    // The legend in another language names the same column.
    m_item->model()->setCurves(PlotCurves::SnapshotCurve,
                               {{"snapshot1", "Snapshot 1", {{1e6, 1e9}, {10, 70}}, 0}});
    QCOMPARE(m_item->exportCurves(path), QString());
    QCOMPARE(readAll(path).split('\n').value(0),
             QByteArray("frequency_hz,result_se_db,snapshot_1_se_db"));
}

// The window's export and the command line's plot file both draw the rows
// of one model: the same strokes, fills and legend.
void TestPlotExport::chartAndPlotFileDrawTheSameRows()
{
    showTwoCurves();
    m_item->model()->setCurve(PlotCurves::FullwaveCurve, "openEMS", {{1e6, 1e9}, {50, 60}});
    m_item->model()->setBand(PlotCurves::ValidBand, {{1e6, 5e8}});
    const QString exported = m_dir->filePath("window.svg");
    QCOMPARE(m_item->exportPlot(exported), QString());
    QString error;
    const std::optional<QByteArray> drawn =
        plotFileContents("file.svg", m_item->model()->curves(), windowSize, &error);
    QVERIFY2(drawn, qPrintable(error));

    const auto looks = [](const QByteArray &svg) {
        QSet<QString> found;
        const QRegularExpression paint(R"re((stroke|fill)="(#[0-9a-f]{6})")re");
        for (auto match = paint.globalMatch(QString::fromUtf8(svg)); match.hasNext();)
            found.insert(match.next().captured(0));
        for (const QString label : {"Расчёт", "Snapshot 1", "Snapshot 2", "openEMS"}) {
            if (svg.contains(label.toUtf8()))
                found.insert(label);
        }
        return found;
    };
    const QSet<QString> window = looks(readAll(exported));
    QCOMPARE(window, looks(*drawn));
    QVERIFY(window.contains("openEMS") && window.contains("Snapshot 1"));
    QVERIFY(window.contains("stroke=\"" + colourOf("fullwave").name() + "\""));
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
    m_item->model()->setCurves(PlotCurves::SnapshotCurve,
                               {{"snapshot1", "Snapshot 1", {{1e6, 1e9}, {10, 70}}}});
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
    // The data's span and a twentieth of it above and below.
    QCOMPARE(plot->yAxis->range(), QCPRange(17, 83));
}

QTEST_MAIN(TestPlotExport)
#include "tst_plotexport.moc"

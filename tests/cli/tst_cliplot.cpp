// calyxon-cli's plots: valid files of the asked size, drawn without a
// display, with the axis titles of the chosen language.
#include "clirunner.h"
#include "resultreading.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

class CliPlotTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void plotFile_data();
    void plotFile();
    void axisTitlesFollowTheLanguage_data();
    void axisTitlesFollowTheLanguage();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void CliPlotTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void CliPlotTest::plotFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("PNG") << "plot.png" << QSize(640, 400);
    QTest::newRow("PDF") << "plot.PDF" << QSize(500, 300);
    QTest::newRow("SVG") << "plot.svg" << QSize(320, 200);
}

void CliPlotTest::plotFile()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QString path = m_dir->filePath(name);
    // No display and no platform chosen: the command must pick one itself.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    const CommandRun run =
        runCommand({"--plot", path, "--at", "0.2", "--plot-size",
                    QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), "--quiet"},
                   environment);
    QVERIFY2(run.exitCode == 0, run.standardError.constData());
    const QByteArray contents = readFile(path);

    if (name.endsWith(".png")) {
        QVERIFY(contents.startsWith("\x89PNG\r\n\x1a\n"));
        const QImage image = QImage::fromData(contents, "PNG");
        QCOMPARE(image.size(), size);
        int red = 0; // the curve, antialiased against the white background
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                red += pixel.red() > pixel.green() + 64 && pixel.red() > pixel.blue() + 64;
            }
        }
        QVERIFY2(red > size.width() / 2, qPrintable(QString::number(red)));
    } else if (name.endsWith(".PDF")) {
        QVERIFY(contents.startsWith("%PDF-"));
        QVERIFY(contents.trimmed().endsWith("%%EOF"));
        const QRegularExpression mediaBox(QStringLiteral("MediaBox \\[0 0 %1(\\.0*)? %2(\\.0*)?\\]")
                                              .arg(size.width())
                                              .arg(size.height()));
        // The whole file: a QByteArray converts only up to its first NUL.
        QVERIFY(
            mediaBox.match(QString::fromLatin1(contents.constData(), contents.size())).hasMatch());
    } else {
        QXmlStreamReader svg(contents);
        QVERIFY(svg.readNextStartElement());
        QCOMPARE(svg.name().toString(), QStringLiteral("svg"));
        QCOMPARE(svg.attributes().value("viewBox").toString(),
                 QStringLiteral("0 0 %1 %2").arg(size.width()).arg(size.height()));
        while (!svg.atEnd())
            svg.readNext();
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        QVERIFY(contents.contains("stroke=\"#ff0000\""));
    }
}

void CliPlotTest::axisTitlesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("Russian") << "ru" << QString();
    QTest::newRow("English") << "en"
                             << "QtLanguage_en";
    QTest::newRow("French") << "fr"
                            << "QtLanguage_fr";
}

void CliPlotTest::axisTitlesFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, catalogue);
    // The default sweep ends below 3 GHz, so its axis reads in megahertz.
    const char *const titles[] = {"Частота, МГц", "ЭЭ, дБ"};
    QTranslator translator;
    QVERIFY(catalogue.isEmpty() || translator.load(catalogue, CATALOGUE_DIR));

    const QString path = m_dir->filePath("titles.svg");
    const CommandRun run = runCommand({"--plot", path, "--language", language, "--quiet"});
    QVERIFY2(run.exitCode == 0, run.standardError.constData());
    QCOMPARE(run.standardError, QByteArray());
    const QString svg = QString::fromUtf8(readFile(path));
    for (const char *title : titles) {
        const QString expected = catalogue.isEmpty()
                                     ? QString::fromUtf8(title)
                                     : translator.translate("CustomPlotItem", title);
        QVERIFY2(!expected.isEmpty() && svg.contains(expected), qPrintable(expected));
        if (!catalogue.isEmpty())
            QVERIFY(!svg.contains(QString::fromUtf8(title)));
    }
}

QTEST_GUILESS_MAIN(CliPlotTest)
#include "tst_cliplot.moc"

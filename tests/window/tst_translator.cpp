#include "qmltranslator.h"

#include <QTemporaryDir>
#include <QtTest>

namespace
{

QString calculateText()
{
    return QCoreApplication::translate("TranslatorTest", "Вычислить");
}

} // namespace

class TranslatorTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void threeStates();
    void missingCatalogueKeepsRussian();
    void catalogueLocations_data();
    void catalogueLocations();
    void localeSelection();
    void qtOwnTextsFollowTheLanguage_data();
    void qtOwnTextsFollowTheLanguage();
    void numbersFollowTheLocale();

private:
    // Puts the test catalogues under the program's catalogue names.
    static bool placeCatalogues(const QString &directory);
    // Where an installed program keeps its catalogues, found from the folder
    // of its executable as the installation lays them out.
    static QString installedCatalogueDir()
    {
        return QDir(QCoreApplication::applicationDirPath())
            .filePath(QStringLiteral(CATALOGUES_FROM_EXECUTABLE));
    }

    QTemporaryDir workingDir;
    QString startDir;
};

bool TranslatorTest::placeCatalogues(const QString &directory)
{
    const QDir source(QStringLiteral(TEST_CATALOGUE_DIR));
    return QFile::copy(source.filePath(QStringLiteral("test_en.qm")),
                       directory + QStringLiteral("/QtLanguage_en.qm")) &&
           QFile::copy(source.filePath(QStringLiteral("test_fr.qm")),
                       directory + QStringLiteral("/QtLanguage_fr.qm"));
}

void TranslatorTest::initTestCase()
{
    startDir = QDir::currentPath();
    QVERIFY(workingDir.isValid());
}

void TranslatorTest::cleanupTestCase()
{
    QDir::setCurrent(startDir);
}

void TranslatorTest::cleanup()
{
    QFile::remove(QCoreApplication::applicationDirPath() + QStringLiteral("/QtLanguage_en.qm"));
    QFile::remove(QCoreApplication::applicationDirPath() + QStringLiteral("/QtLanguage_fr.qm"));
    QFile::remove(workingDir.filePath(QStringLiteral("QtLanguage_en.qm")));
    QFile::remove(workingDir.filePath(QStringLiteral("QtLanguage_fr.qm")));
    QDir(installedCatalogueDir()).removeRecursively();
    QDir::setCurrent(startDir);
}

void TranslatorTest::threeStates()
{
    QTemporaryDir dir;
    QVERIFY(placeCatalogues(dir.path()));
    QVERIFY(QDir::setCurrent(dir.path()));
    QmlTranslator translator;
    QSignalSpy languageChanged(&translator, &QmlTranslator::languageChanged);

    QCOMPARE(calculateText(), QStringLiteral("Вычислить"));
    translator.selectLanguage(QStringLiteral("en_US"));
    QCOMPARE(calculateText(), QStringLiteral("Calculate"));
    translator.selectLanguage(QStringLiteral("ru_RU"));
    QCOMPARE(calculateText(), QStringLiteral("Вычислить"));
    translator.selectLanguage(QStringLiteral("fr_FR"));
    QCOMPARE(calculateText(), QStringLiteral("Calculer"));
    translator.selectLanguage(QStringLiteral("en_US")); // replaces French
    QCOMPARE(calculateText(), QStringLiteral("Calculate"));
    translator.selectLanguage(QStringLiteral("ru_RU"));
    QCOMPARE(calculateText(), QStringLiteral("Вычислить"));
    translator.selectLanguage(QStringLiteral("de_DE")); // unknown: only the signal
    QCOMPARE(calculateText(), QStringLiteral("Вычислить"));

    QCOMPARE(languageChanged.count(), 6);
    QCOMPARE(translator.emptyString(), QString());
    QVERIFY(translator.property("emptyString").toString().isEmpty());
}

void TranslatorTest::missingCatalogueKeepsRussian()
{
    QVERIFY(QDir::setCurrent(workingDir.path()));
    QmlTranslator translator;
    QSignalSpy languageChanged(&translator, &QmlTranslator::languageChanged);
    translator.selectLanguage(QStringLiteral("en_US"));
    QCOMPARE(calculateText(), QStringLiteral("Вычислить"));
    QCOMPARE(languageChanged.count(), 1);
    translator.selectLanguage(QStringLiteral("ru_RU"));
}

// The working directory holds no catalogue in the last two rows: a program
// started from anywhere finds them beside its executable (the build tree) or
// in its installed data folder.
void TranslatorTest::catalogueLocations_data()
{
    QTest::addColumn<QString>("catalogueDir");
    QTest::newRow("working directory") << QString();
    QTest::newRow("beside the executable") << QCoreApplication::applicationDirPath();
    QTest::newRow("installed data folder") << installedCatalogueDir();
}

void TranslatorTest::catalogueLocations()
{
    QFETCH(QString, catalogueDir);
    QVERIFY(QDir::setCurrent(workingDir.path()));
    const QString dir = catalogueDir.isEmpty() ? workingDir.path() : catalogueDir;
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(placeCatalogues(dir));
    QmlTranslator translator;
    translator.selectLanguage(QStringLiteral("fr_FR"));
    QCOMPARE(calculateText(), QStringLiteral("Calculer"));
    translator.selectLanguage(QStringLiteral("en_US"));
    QCOMPARE(calculateText(), QStringLiteral("Calculate"));
    translator.selectLanguage(QStringLiteral("ru_RU"));
}

void TranslatorTest::localeSelection()
{
    QmlTranslator translator;
    QSignalSpy localeChanged(&translator, &QmlTranslator::localeChanged);
    translator.selectLocale(QStringLiteral("fr_FR"));
    translator.selectLocale(QStringLiteral("fr_FR"));
    QCOMPARE(localeChanged.count(), 2);
    QCOMPARE(translator.locale(), QStringLiteral("fr_FR"));
    translator.setProperty("locale", QStringLiteral("en_US")); // stores, emits nothing
    QCOMPARE(localeChanged.count(), 2);
    QCOMPARE(translator.locale(), QStringLiteral("en_US"));
}

// Dialog and message-box buttons come from Qt's own catalogues (Debian's
// qttranslations5-l10n), loaded beside the program's for Russian and
// French; English is Qt's own language.  The program's catalogues are
// absent here: Qt's are found in Qt's folder, wherever the program runs.
void TranslatorTest::qtOwnTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("French") << "fr_FR"
                            << "Annuler";
    QTest::newRow("Russian") << "ru_RU"
                             << "Отмена";
    QTest::newRow("English") << "en_US"
                             << "Cancel";
    QTest::newRow("Russian after French") << "ru_RU"
                                          << "Отмена";
}

void TranslatorTest::qtOwnTextsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QVERIFY(QDir::setCurrent(workingDir.path()));
    QmlTranslator translator;
    translator.selectLanguage(QStringLiteral("fr_FR"));
    translator.selectLanguage(language);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    translator.selectLanguage(QStringLiteral("en_US"));
}

// What formats with the default locale (the 2D readout) follows the chosen
// one, as the labels formatted by the switcher do.
void TranslatorTest::numbersFollowTheLocale()
{
    const QLocale before;
    QmlTranslator translator;
    // The texts holding numbers are evaluated again.
    QSignalSpy textsChanged(&translator, &QmlTranslator::languageChanged);
    for (const auto &[locale, text] :
         {std::pair{"ru_RU", "1,5"}, std::pair{"en_US", "1.5"}, std::pair{"fr_FR", "1,5"}}) {
        translator.selectLocale(QString::fromLatin1(locale));
        QCOMPARE(QLocale().toString(1.5, 'f', 1), QString::fromUtf8(text));
        QCOMPARE(translator.decimal(1.5, 2), QString::fromUtf8(text));
    }
    QCOMPARE(textsChanged.count(), 3);
    QLocale::setDefault(before);
}

QTEST_GUILESS_MAIN(TranslatorTest)
#include "tst_translator.moc"

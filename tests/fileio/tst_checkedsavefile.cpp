#include "checkedsavefile.h"
#include "smalldisk.h"

#include <QtTest>

// A file written whole or not at all, on a small disk filled to the brim:
// Qt 5.15's QSaveFile alone reported success there and left a cut or empty
// file in place of the old one.
class CheckedSaveFileTest : public QObject
{
    Q_OBJECT
private slots:
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void reasonWithoutADisk_data();
    void reasonWithoutADisk();
};

namespace
{

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

void CheckedSaveFileTest::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("bytesLeft");
    QTest::addColumn<bool>("fits");
    // A few bytes stay in the file's buffer until the flush, where the
    // failure was lost.
    QTest::newRow("a few bytes, nothing free") << 9 << 0 << false;
    QTest::newRow("a megabyte, 48 KB free") << (1 << 20) << 48 * 1024 << false;
    QTest::newRow("8 KB, 64 KB free") << 8 * 1024 << 64 * 1024 << true;
}

void CheckedSaveFileTest::fullDiskKeepsTheOldFile()
{
    QFETCH(int, bytes);
    QFETCH(int, bytesLeft);
    QFETCH(bool, fits);
    SmallDisk disk(256);
    if (!disk.isMounted())
        QSKIP("mounting a small tmpfs needs root");
    const QString path = disk.filePath(QStringLiteral("result.txt"));
    const QByteArray old = "old text\n";
    QString error;
    QVERIFY(writeWholeFile(path, old, &error));
    QVERIFY(disk.fill(bytesLeft));

    const QByteArray text(bytes, 'n');
    QCOMPARE(writeWholeFile(path, text, &error), fits);

    QCOMPARE(contentOf(path), fits ? text : old);
    QCOMPARE(error, fits ? QString() : QStringLiteral("No space left on device"));
    QCOMPARE(disk.entries(), QStringList{"result.txt"});
}

void CheckedSaveFileTest::reasonWithoutADisk_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "/nonexistent-folder/r.txt"
                                    << "No such file or directory";
    QTest::newRow("a folder") << "/"
                              << "Filename refers to a directory";
}

void CheckedSaveFileTest::reasonWithoutADisk()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QString error;
    QVERIFY(!writeWholeFile(path, "text", &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
}

QTEST_GUILESS_MAIN(CheckedSaveFileTest)
#include "tst_checkedsavefile.moc"

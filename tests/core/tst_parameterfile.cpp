// The parameter file gives back exactly the parameters it was written from,
// and refuses documents it would misread without changing anything.
#include "parameterfile.h"
#include "parametertable.h"
#include "sweepcontroller.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// A value unlike the default, with digits beyond what a short notation
// keeps, so that any loss of precision shows.
QVariant changedValue(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Double:
        // Multiplying by 4/3 leaves digits a short notation would cut, and adding 0.1 moves even a
        // default of 0.
        return value.toDouble() * (1.0 + 1.0 / 3.0) + 0.1;
    case QMetaType::Int:
        return value.toInt() + 7;
    case QMetaType::Bool:
        return !value.toBool();
    // Any other type, such as a path, gets non-ASCII letters, a slash, a space and a dot, which
    // the file must carry unchanged.
    default:
        return QStringLiteral("Мера/измерение 1.txt");
    }
}

} // namespace

class ParameterFileTest : public QObject
{
    Q_OBJECT
private slots:
    void roundTripKeepsEveryValue();
    void listsEveryParameter();
    void refusesDocuments_data();
    void refusesDocuments();
    void windowOpensWhatItSaved();
    void recentFilesNewestFirst();
};

// Every parameter in the table is changed, written out as file contents and applied to a fresh
// request, so any row the writer or reader skips is caught.
void ParameterFileTest::roundTripKeepsEveryValue()
{
    SweepRequest written;
    for (const ParameterRow &parameter : parameterTable())
        parameter.write(written, changedValue(parameter.read(written)));

    SweepRequest read;
    QString error;
    QVERIFY2(applyParameterFile(read, parameterFileContents(written), &error), qPrintable(error));
    for (const ParameterRow &parameter : parameterTable()) {
        const QVariant expected = parameter.read(written);
        const QVariant actual = parameter.read(read);
        // This guards the test itself: a value equal to its default would come back right even if
        // the file never held it.
        QVERIFY2(expected != parameter.defaultValue(), parameter.name);
        // The type must survive too, so an integer read back as a double fails here.
        QCOMPARE(actual.userType(), expected.userType());
        // Plain == is used rather than QCOMPARE, which lets doubles differ slightly, so a loss of
        // even the last bit fails.
        if (expected.userType() == QMetaType::Double)
            QVERIFY2(actual.toDouble() == expected.toDouble(), parameter.name);
        else
            QCOMPARE(actual, expected);
    }
}

void ParameterFileTest::listsEveryParameter()
{
    // The values sit in a "parameters" object at the top of the document, one key per table row,
    // holding the defaults for a default request.
    const QJsonObject parameters = QJsonDocument::fromJson(parameterFileContents(SweepRequest()))
                                       .object()
                                       .value("parameters")
                                       .toObject();
    QCOMPARE(parameters.size(), parameterTable().size());
    QCOMPARE(parameters.value("nPointsVal").toDouble(), 1000.0);
    QCOMPARE(parameters.value("RungeVal"), QJsonValue(false));
}

void ParameterFileTest::refusesDocuments_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("message");
    // head opens a document with a valid format and version, so each row built on it fails on its
    // parameters alone.
    const QByteArray head = R"({"format": "calyxon-parameters", "version": 1, )";
    // The messages are in the interface's Russian; each row needs only a part of the error text to
    // appear.
    QTest::newRow("not JSON") << QByteArray("aVal = 0.3") << "файл не в формате JSON (позиция ";
    QTest::newRow("another format")
        << QByteArray(R"({"format": "other", "version": 1, "parameters": {}})")
        << "это не файл параметров";
    QTest::newRow("newer version")
        << QByteArray(R"({"format": "calyxon-parameters", "version": 2, "parameters": {}})")
        << "версия формата 2 не поддерживается";
    QTest::newRow("version as a string")
        << QByteArray(R"({"format": "calyxon-parameters", "version": "1", "parameters": {}})")
        << "версия формата \"1\" не число; запишите её как 1, без кавычек";
    QTest::newRow("version as a list")
        << QByteArray(R"({"format": "calyxon-parameters", "version": [1], "parameters": {}})")
        << "версия формата [1] не число";
    QTest::newRow("no version") << QByteArray(R"({"format": "calyxon-parameters"})")
                                << "версия формата (нет) не поддерживается";
    QTest::newRow("no parameters") << head + R"("parameters": [1]})"
                                   << "\"parameters\"";
    // Each parameter row puts a valid aVal of 0.5 before its fault, so a reader that wrote names
    // one at a time before checking them all would leave aVal changed and fail the check against
    // its default below.
    QTest::newRow("unknown name") << head + R"("parameters": {"aVal": 0.5, "zVal": 1}})"
                                  << "неизвестный параметр \"zVal\"";
    // Only names from the table are accepted; "progress" is refused like any other unknown name.
    QTest::newRow("status property") << head + R"("parameters": {"aVal": 0.5, "progress": 1}})"
                                     << "неизвестный параметр";
    QTest::newRow("number as text") << head + R"("parameters": {"aVal": 0.5, "bVal": "0.2"}})"
                                    << "bVal: ожидается число";
    // An index must be a whole number and a flag a JSON boolean: 1.5 and 1 are refused, not
    // rounded or converted.
    QTest::newRow("fractional index") << head + R"("parameters": {"aVal": 0.5, "funcVal": 1.5}})"
                                      << "ожидается целое число";
    QTest::newRow("flag as number") << head + R"("parameters": {"aVal": 0.5, "fileBool": 1}})"
                                    << "ожидается true или false";
    QTest::newRow("path as number") << head + R"("parameters": {"aVal": 0.5, "file": 3}})"
                                    << "ожидается строка";
}

void ParameterFileTest::refusesDocuments()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, message);
    SweepRequest request;
    QString error;
    QVERIFY(!applyParameterFile(request, document, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
    // Checked before anything is written: aVal keeps its default.
    QCOMPARE(request.params.aVal, 0.3);
}

// The window's open and save go through the same file as the command line;
// a file that cannot be used changes nothing and says why.
void ParameterFileTest::windowOpensWhatItSaved()
{
    // Test mode sends whatever the controller keeps under the standard locations, such as its
    // recent files, to Qt's test directories.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("box.json"));
    SweepController saved;
    saved.setProperty("aVal", 0.25);
    saved.setProperty("funcVal", 3);
    // save and open return an empty string on success and a message otherwise.
    QCOMPARE(saved.parameters()->save(path), QString());

    SweepController opened;
    QCOMPARE(opened.parameters()->open(path), QString());
    QCOMPARE(opened.property("aVal").toDouble(), 0.25);
    QCOMPARE(opened.property("funcVal").toInt(), 3);

    QFile broken(dir.filePath(QStringLiteral("broken.json")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // "wide" is no number, so this file is refused whole; the check below shows that neither it
    // nor the missing file moved aVal from 0.25.
    broken.write(
        R"({"format": "calyxon-parameters", "version": 1, "parameters": {"aVal": "wide"}})");
    broken.close();
    QVERIFY(!opened.parameters()->open(broken.fileName()).isEmpty());
    QVERIFY(!opened.parameters()->open(dir.filePath(QStringLiteral("missing.json"))).isEmpty());
    QCOMPARE(opened.property("aVal").toDouble(), 0.25);

    // Saving into a folder that does not exist fails with a message.
    QVERIFY(!saved.parameters()
                 ->save(dir.filePath(QStringLiteral("no/such/folder/box.json")))
                 .isEmpty());
}

void ParameterFileTest::recentFilesNewestFirst()
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    const auto file = [&](int k) { return dir.filePath(QStringLiteral("set%1.json").arg(k)); };
    {
        // This controller is destroyed at the end of the block, before the next one is built, so
        // the list the next one shows must come from what was stored.
        SweepController list;
        for (int k = 0; k < 7; ++k)
            QCOMPARE(list.parameters()->save(file(k)), QString());
        // Seven saves leave the five newest, 6, 5, 4, 3, 2; opening 3 moves it to the front,
        // giving 3, 6, 5, 4, 2.
        QCOMPARE(list.parameters()->open(file(3)), QString());
        QCOMPARE(list.parameters()->recentFiles(),
                 QStringList({file(3), file(6), file(5), file(4), file(2)}));
        QFile::remove(file(6));
        // In the interface's words, not the system's English.
        QCOMPARE(list.parameters()->open(file(6)), QStringLiteral("файла нет"));
        QCOMPARE(list.parameters()->open(dir.path()), QStringLiteral("это папка, а не файл"));
        // Opening the removed file reported it and dropped it from the list, and the folder was
        // refused without being added, leaving 3, 5, 4, 2.
        QCOMPARE(list.parameters()->recentFiles(),
                 QStringList({file(3), file(5), file(4), file(2)}));
    }
    // Kept for the next session.
    SweepController next;
    QCOMPARE(next.parameters()->recentFiles(), QStringList({file(3), file(5), file(4), file(2)}));
}

QTEST_APPLESS_MAIN(ParameterFileTest)
#include "tst_parameterfile.moc"

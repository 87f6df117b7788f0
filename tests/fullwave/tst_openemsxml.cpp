// The solver's input read back with an XML parser: the right elements and
// primitives, and every number as the setup holds it.
#include <enclosuremodel.h>
#include <fdtdsetup.h>
#include <openemsxml.h>

#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <set>

using namespace fullwave;

namespace
{

struct ParsedBox {
    QString property;
    std::array<double, 3> p1;
    std::array<double, 3> p2;
};

struct ParsedFile {
    QXmlStreamAttributes fdtd;
    QXmlStreamAttributes pulse;
    QXmlStreamAttributes boundaries;
    QXmlStreamAttributes planeWave;
    QStringList probeNames;
    std::vector<ParsedBox> boxes;
    std::array<std::vector<double>, 3> lines;
    double deltaUnit = 0.0;
};

std::vector<double> numbers(const QString &text)
{
    std::vector<double> values;
    for (const QString &part : text.split(',')) {
        bool ok = false;
        values.push_back(part.toDouble(&ok));
        if (!ok)
            qFatal("not a number: %s", qPrintable(part));
    }
    return values;
}

std::array<double, 3> point(const QXmlStreamAttributes &a)
{
    return {a.value("X").toDouble(), a.value("Y").toDouble(), a.value("Z").toDouble()};
}

ParsedFile parse(const QByteArray &bytes)
{
    ParsedFile file;
    QXmlStreamReader xml(bytes);
    QString property;
    QStringList path;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement())
            path.removeLast();
        if (!xml.isStartElement())
            continue;
        const QString name = xml.name().toString();
        const QString parent = path.value(path.size() - 1);
        path.append(name);
        if (name == "FDTD")
            file.fdtd = xml.attributes();
        else if (name == "Excitation" && parent == "FDTD")
            file.pulse = xml.attributes();
        else if (name == "BoundaryCond")
            file.boundaries = xml.attributes();
        else if (parent == "Properties") {
            property = name;
            if (name == "Excitation")
                file.planeWave = xml.attributes();
            if (name == "ProbeBox")
                file.probeNames.append(xml.attributes().value("Name").toString());
        } else if (name == "Box")
            file.boxes.push_back({property, {}, {}});
        else if (name == "P1")
            file.boxes.back().p1 = point(xml.attributes());
        else if (name == "P2")
            file.boxes.back().p2 = point(xml.attributes());
        else if (name == "RectilinearGrid")
            file.deltaUnit = xml.attributes().value("DeltaUnit").toDouble();
        else if (name == "XLines" || name == "YLines" || name == "ZLines") {
            const int axis = name.at(0).unicode() - 'X';
            path.removeLast(); // readElementText consumes the end element
            file.lines[axis] = numbers(xml.readElementText());
        }
    }
    if (xml.hasError())
        qFatal("XML error: %s", qPrintable(xml.errorString()));
    return file;
}

EnclosureModel defaultModel(Preset preset, ModelChoice choice = ModelChoice::Whole)
{
    shielding::MethodParameters params;
    const ModelOutcome outcome =
        buildEnclosureModel(params, {0.15, 0.165, 0.18}, {1e8, 5e8, 1e9}, preset, choice);
    return *outcome.model;
}

} // namespace

class OpenEmsXmlTest : public QObject
{
    Q_OBJECT
private slots:
    void readsBackAsTheSetup_data();
    void readsBackAsTheSetup();
    void quarterModelHasItsWalls();
};

void OpenEmsXmlTest::readsBackAsTheSetup_data()
{
    QTest::addColumn<int>("preset");
    QTest::newRow("coarse") << int(Preset::Coarse);
    QTest::newRow("fine") << int(Preset::Fine);
}

void OpenEmsXmlTest::readsBackAsTheSetup()
{
    QFETCH(int, preset);
    const FdtdSetup setup = buildFdtdSetup(defaultModel(Preset(preset)));
    const ParsedFile file = parse(openEmsXml(setup));

    QCOMPARE(file.fdtd.value("NumberOfTimesteps").toLongLong(), setup.timeSteps);
    // Only the step count ends the run: no energy criterion the solver
    // could meet (it checks one at moments of the wall clock), no time cap.
    QVERIFY(file.fdtd.value("endCriteria").toDouble() < 0.0);
    QVERIFY(!file.fdtd.hasAttribute("MaxTime"));
    QCOMPARE(file.pulse.value("Type").toString(), QStringLiteral("0"));
    QCOMPARE(file.pulse.value("f0").toDouble(), setup.pulseCentre);
    for (const char *side : {"xmin", "xmax", "ymin", "ymax", "zmin", "zmax"})
        QCOMPARE(file.boundaries.value(QLatin1String(side)).toString(), QStringLiteral("PML_8"));
    QCOMPARE(file.planeWave.value("Type").toString(), QStringLiteral("10"));
    QCOMPARE(file.planeWave.value("Excite").toString(), QStringLiteral("0,1,0"));
    QCOMPARE(file.planeWave.value("PropDir").toString(), QStringLiteral("0,0,1"));
    // E and H at each observation point.
    QCOMPARE(file.probeNames,
             (QStringList{probeFileName(0), magneticProbeFileName(0), probeFileName(1),
                          magneticProbeFileName(1), probeFileName(2), magneticProbeFileName(2)}));
    QCOMPARE(file.deltaUnit, 0.001);

    // The grid reads back bit for bit, and so does every metal face, each
    // on a line: the solver drops a sheet that is off its line.
    for (int axis = 0; axis < 3; ++axis)
        QVERIFY(file.lines[axis] == setup.lines[axis]);
    std::size_t metal = 0;
    int sheets = 0;
    for (const ParsedBox &box : file.boxes) {
        if (box.property != "Metal")
            continue;
        for (int axis = 0; axis < 3; ++axis) {
            const std::set<double> lines(file.lines[axis].begin(), file.lines[axis].end());
            QVERIFY(lines.count(box.p1[axis]) == 1);
            QVERIFY(lines.count(box.p2[axis]) == 1);
            if (box.p1[axis] == box.p2[axis])
                ++sheets;
        }
        ++metal;
    }
    QCOMPARE(metal, setup.metal.size());
    // Sheets in the coarse preset, boxes of the wall's thickness in the fine.
    QCOMPARE(sheets, Preset(preset) == Preset::Coarse ? int(metal) : 0);
    // Four strips around the one aperture and five closed walls.
    QCOMPARE(metal, std::size_t(9));
}

void OpenEmsXmlTest::quarterModelHasItsWalls()
{
    const FdtdSetup setup = buildFdtdSetup(defaultModel(Preset::Coarse, ModelChoice::Symmetric));
    const ParsedFile file = parse(openEmsXml(setup));
    // A magnetic wall on the low x face, an electric one on the low y face,
    // absorbers elsewhere; each face named once.
    QCOMPARE(file.boundaries.size(), 6);
    QCOMPARE(file.boundaries.value("xmin").toString(), QStringLiteral("PMC"));
    QCOMPARE(file.boundaries.value("ymin").toString(), QStringLiteral("PEC"));
    for (const char *side : {"xmax", "ymax", "zmin", "zmax"})
        QCOMPARE(file.boundaries.value(QLatin1String(side)).toString(), QStringLiteral("PML_8"));
    for (int axis = 0; axis < 3; ++axis)
        QVERIFY(file.lines[axis] == setup.lines[axis]);
    // The wave's box and the metal as the setup holds them: the box from
    // the first x and y lines; two strips, beside and above the quarter
    // aperture, the back, right and top walls (the mirror planes replace
    // the left and bottom ones) and the sheet on the magnetic wall's first
    // line.
    const auto planeWave =
        std::find_if(file.boxes.begin(), file.boxes.end(),
                     [](const ParsedBox &box) { return box.property == "Excitation"; });
    QVERIFY(planeWave != file.boxes.end());
    QCOMPARE(planeWave->p1[0], setup.lines[0].front());
    QCOMPARE(planeWave->p1[1], setup.lines[1].front());
    const auto metal = std::count_if(file.boxes.begin(), file.boxes.end(),
                                     [](const ParsedBox &box) { return box.property == "Metal"; });
    QCOMPARE(std::size_t(metal), setup.metal.size());
    QCOMPARE(setup.metal.size(), std::size_t(6));
}

QTEST_APPLESS_MAIN(OpenEmsXmlTest)
#include "tst_openemsxml.moc"

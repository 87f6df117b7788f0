#include "openemsxml.h"

#include <QXmlStreamWriter>
#include <tuple>

namespace fullwave
{

namespace
{

// The solver compares the field's energy with this fraction of its peak only
// every few seconds of wall-clock time, so a run stopped by it ends at a
// step that depends on the machine's load.  The energy is never negative:
// this criterion is never met, every run goes to the end of its record, and
// the same job gives the same curve wherever it runs.  (0 would mean the
// solver's default, -60 dB.)
const char noEnergyEndCriterion[] = "-1";
const char absorbingBoundary[] = "PML_8";
const int metalPriority = 10;

QString number(double value)
{
    return QString::number(value, 'g', 17);
}

QString joined(const std::vector<double> &values)
{
    QStringList texts;
    for (double value : values)
        texts.append(number(value));
    return texts.join(',');
}

void writePoint(QXmlStreamWriter &xml, const char *name, const std::array<double, 3> &p)
{
    xml.writeStartElement(QLatin1String(name));
    xml.writeAttribute("X", number(p[0]));
    xml.writeAttribute("Y", number(p[1]));
    xml.writeAttribute("Z", number(p[2]));
    xml.writeEndElement();
}

void writeBox(QXmlStreamWriter &xml, const Box3 &box, int priority)
{
    xml.writeStartElement("Box");
    xml.writeAttribute("Priority", QString::number(priority));
    writePoint(xml, "P1", box.lower);
    writePoint(xml, "P2", box.upper);
    xml.writeEndElement();
}

void writeFdtd(QXmlStreamWriter &xml, const FdtdSetup &setup)
{
    xml.writeStartElement("FDTD");
    xml.writeAttribute("NumberOfTimesteps", QString::number(setup.timeSteps));
    xml.writeAttribute("endCriteria", noEnergyEndCriterion);
    xml.writeAttribute("f_max", number(setup.pulseCentre + setup.pulseHalfWidth));
    xml.writeStartElement("Excitation");
    xml.writeAttribute("Type", "0"); // Gaussian pulse
    xml.writeAttribute("f0", number(setup.pulseCentre));
    xml.writeAttribute("fc", number(setup.pulseHalfWidth));
    xml.writeEndElement();
    xml.writeStartElement("BoundaryCond");
    // A cut model's mirror planes are walls; every other face absorbs.
    xml.writeAttribute("xmin", setup.magneticWallAtLowX ? "PMC" : absorbingBoundary);
    xml.writeAttribute("xmax", absorbingBoundary);
    xml.writeAttribute("ymin", setup.electricWallAtLowY ? "PEC" : absorbingBoundary);
    for (const char *side : {"ymax", "zmin", "zmax"})
        xml.writeAttribute(QLatin1String(side), absorbingBoundary);
    xml.writeEndElement();
    xml.writeEndElement();
}

void writeProperties(QXmlStreamWriter &xml, const FdtdSetup &setup)
{
    xml.writeStartElement("Properties");

    xml.writeStartElement("Metal");
    xml.writeAttribute("Name", "enclosure");
    xml.writeStartElement("Primitives");
    for (const Box3 &box : setup.metal)
        writeBox(xml, box, metalPriority);
    xml.writeEndElement();
    xml.writeEndElement();

    // Type 10: a plane wave injected on the faces of its box (total field
    // inside, scattered field outside), 1 V/m along y, travelling along +z.
    xml.writeStartElement("Excitation");
    xml.writeAttribute("Name", "plane_wave");
    xml.writeAttribute("Type", "10");
    xml.writeAttribute("Excite", "0,1,0");
    xml.writeAttribute("PropDir", "0,0,1");
    xml.writeStartElement("Primitives");
    writeBox(xml, setup.planeWaveBox, 0);
    xml.writeEndElement();
    xml.writeEndElement();

    // The electric field at each point, and the magnetic field beside it.
    for (std::size_t i = 0; i < setup.probes.size(); ++i) {
        const ProbePoint &probe = setup.probes[i];
        for (const auto &[name, type, at] :
             {std::tuple{probeFileName(int(i)), "2", probe.at},
              std::tuple{magneticProbeFileName(int(i)), "3", probe.magneticAt}}) {
            xml.writeStartElement("ProbeBox");
            xml.writeAttribute("Name", name);
            xml.writeAttribute("Type", type);
            xml.writeAttribute("Weight", "1");
            xml.writeStartElement("Primitives");
            writeBox(xml, {at, at}, 0);
            xml.writeEndElement();
            xml.writeEndElement();
        }
    }
    xml.writeEndElement();
}

void writeGrid(QXmlStreamWriter &xml, const FdtdSetup &setup)
{
    xml.writeStartElement("RectilinearGrid");
    xml.writeAttribute("DeltaUnit", "0.001");
    xml.writeAttribute("CoordSystem", "0");
    xml.writeTextElement("XLines", joined(setup.lines[0]));
    xml.writeTextElement("YLines", joined(setup.lines[1]));
    xml.writeTextElement("ZLines", joined(setup.lines[2]));
    xml.writeEndElement();
}

} // namespace

QString probeFileName(int index)
{
    return QStringLiteral("probe_%1").arg(index);
}

QString magneticProbeFileName(int index)
{
    return QStringLiteral("hprobe_%1").arg(index);
}

QByteArray openEmsXml(const FdtdSetup &setup)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("openEMS");
    writeFdtd(xml, setup);
    xml.writeStartElement("ContinuousStructure");
    xml.writeAttribute("CoordSystem", "0");
    writeProperties(xml, setup);
    writeGrid(xml, setup);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

} // namespace fullwave

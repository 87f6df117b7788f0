#pragma once

#include "parameterrules.h"
#include "sweeprequest.h"

#include <methodcatalogue.h>

#include <QString>
#include <QVariant>
#include <QVector>
#include <initializer_list>

// Which runs read a parameter.
struct ParameterUsage {
    unsigned kinds = 0;        // bit k: the geometry page of EnclosureKind k shows it
    unsigned methods = 0;      // bit i: the method of MethodIndex i is handed it
    bool fileMode = false;     // the data-file calculation reads it
    bool always = false;       // every run reads it
    bool powerBalance = false; // the power balance reads it
};

constexpr unsigned bitsOf(std::initializer_list<int> numbers)
{
    unsigned bits = 0;
    for (int number : numbers)
        bits |= 1u << number;
    return bits;
}
constexpr unsigned allMethods = (1u << shielding::methodCount) - 1;
constexpr unsigned allBut(std::initializer_list<int> methods)
{
    return allMethods & ~bitsOf(methods);
}

// The geometry pages, by EnclosureKind.
constexpr int singlePage = shielding::SingleAperture;
constexpr int arrayPage = shielding::ApertureArray;
constexpr int cylinderPage = shielding::Cylinder;

constexpr ParameterUsage usedBy(unsigned kinds, unsigned methods, bool fileMode = false)
{
    return {kinds, methods, fileMode, false};
}
constexpr ParameterUsage usedByFileMode()
{
    return {0, 0, true, false};
}
constexpr ParameterUsage usedAlways()
{
    return {0, 0, false, true};
}
constexpr ParameterUsage alsoPowerBalance(ParameterUsage usage)
{
    usage.powerBalance = true;
    return usage;
}
constexpr ParameterUsage usedByPowerBalance()
{
    return alsoPowerBalance(usedBy(0, 0));
}

// clang-format off
// The parameters of a calculation, one row each:
//   X(type, name, field of SweepRequest, unit, meaning, validity rule, usage)
// The name is the controller's property name, which the window, --set and
// the parameter file use; the default is the field's initial value in
// SweepRequest.  Rules are in parameterrules.cpp.
#define CALYXON_PARAMETER_TABLE(X) \
    X(double,  aVal,        params.aVal,        "m",   "enclosure width a", \
      rules::enclosureSize, alsoPowerBalance(usedBy(bitsOf({singlePage, arrayPage}), allBut({shielding::Wamg}), true))) \
    X(double,  bVal,        params.bVal,        "m",   "enclosure height b", \
      rules::enclosureSize, alsoPowerBalance(usedBy(bitsOf({singlePage, arrayPage}), allBut({shielding::Wamg})))) \
    X(double,  dVal,        params.dVal,        "m",   "enclosure depth d; end of the observation range", \
      rules::enclosureSize, alsoPowerBalance(usedBy(bitsOf({singlePage, arrayPage}), allMethods, true))) \
    X(double,  tVal,        params.tVal,        "m",   "wall thickness", \
      rules::wallThickness, usedBy(bitsOf({singlePage, arrayPage, cylinderPage}), \
          allBut({shielding::Dehkhoda}))) \
    X(double,  sigmaVal,    params.sigmaVal,    "S/m", "wall conductivity", \
      rules::conductivity, alsoPowerBalance(usedBy(0, \
          bitsOf({shielding::Shi, shielding::Poad, shielding::Vessik})))) \
    X(double,  wVal,        params.wVal,        "m",   "aperture height (along b)", \
      rules::apertureHeight, alsoPowerBalance(usedBy(bitsOf({singlePage, arrayPage}), allBut({shielding::Wamg})))) \
    X(double,  lVal,        params.lVal,        "m",   "aperture width (along a)", \
      rules::apertureWidth, alsoPowerBalance(usedBy(bitsOf({singlePage, arrayPage}), \
          bitsOf({shielding::Robinson, shielding::Shi, shielding::Poad, shielding::Vessik, shielding::NieWaveguide, shielding::Ren})))) \
    X(double,  xVal,        params.xVal,        "m",   "horizontal position of the aperture centre", \
      rules::apertureCentreX, usedBy(bitsOf({singlePage}), \
          bitsOf({shielding::Shi, shielding::Poad, shielding::Vessik, shielding::NieWaveguide}))) \
    X(double,  yVal,        params.yVal,        "m",   "vertical position of the aperture centre", \
      rules::apertureCentreY, usedBy(bitsOf({singlePage}), \
          bitsOf({shielding::Shi, shielding::Vessik, shielding::NieWaveguide}))) \
    X(double,  mapVal,      params.mapVal,      "",    "number of apertures along a (array)", \
      rules::columnCount, alsoPowerBalance(usedBy(bitsOf({arrayPage}), \
          bitsOf({shielding::Ren, shielding::Dehkhoda, shielding::NieArray})))) \
    X(double,  napVal,      params.napVal,      "",    "number of apertures along b (array)", \
      rules::rowCount, alsoPowerBalance(usedBy(bitsOf({arrayPage}), \
          bitsOf({shielding::Ren, shielding::Dehkhoda, shielding::NieArray})))) \
    X(double,  dhVal,       params.dhVal,       "m",   "horizontal distance between aperture centres (array)", \
      rules::columnSpacing, usedBy(bitsOf({arrayPage}), \
          bitsOf({shielding::Dehkhoda, shielding::NieArray}))) \
    X(double,  dvVal,       params.dvVal,       "m",   "vertical distance between aperture centres (array)", \
      rules::rowSpacing, usedBy(bitsOf({arrayPage}), \
          bitsOf({shielding::Dehkhoda, shielding::NieArray}))) \
    X(double,  rVal,        params.rVal,        "m",   "radius of the cylindrical enclosure", \
      rules::cylinderRadius, usedBy(bitsOf({cylinderPage}), bitsOf({shielding::Wamg}))) \
    X(double,  hVal,        params.hVal,        "m",   "height of the cylindrical enclosure (drawn only)", \
      rules::enclosureSize, usedBy(bitsOf({cylinderPage}), 0)) \
    X(double,  apVal,       params.apVal,       "m",   "radius of the aperture of the cylinder", \
      rules::circularApertureRadius, alsoPowerBalance(usedBy(bitsOf({cylinderPage}), bitsOf({shielding::Wamg})))) \
    X(double,  fMinVal,     params.fMinVal,     "Hz",  "lowest frequency of the sweep", \
      rules::lowestFrequency, alsoPowerBalance(usedBy(0, allMethods))) \
    X(double,  fMaxVal,     params.fMaxVal,     "Hz",  "upper end of the frequency range (not computed itself)", \
      rules::highestFrequency, alsoPowerBalance(usedBy(0, allMethods))) \
    X(double,  nPointsVal,  params.nPointsVal,  "",    "number of frequencies", \
      rules::pointCount, alsoPowerBalance(usedBy(0, allMethods))) \
    X(double,  pVal,        params.pVal,        "m",   "first observation point, from the aperture wall", \
      rules::observationPoint, usedBy(0, allMethods, true)) \
    X(double,  pstepVal,    pstepVal,           "",    "number of observation points from pVal to dVal", \
      rules::pointCount, usedBy(0, allMethods, true)) \
    X(double,  nVal,        params.nVal,        "",    "waveguide mode index n (along b)", \
      rules::modeIndex, usedBy(0, \
          bitsOf({shielding::Shi, shielding::Poad, shielding::Ren, shielding::Dehkhoda, shielding::NieArray}))) \
    X(double,  mVal,        params.mVal,        "",    "waveguide mode index m (along a)", \
      rules::modeIndex, usedBy(0, \
          bitsOf({shielding::Shi, shielding::Poad, shielding::Ren, shielding::Dehkhoda, shielding::NieArray}))) \
    X(double,  integralVal, params.integralVal, "",    "integration subintervals (Shi, Po'ad)", \
      rules::integrationIntervals, usedBy(0, bitsOf({shielding::Shi, shielding::Poad}))) \
    X(bool,    RungeVal,    params.RungeVal,    "",    "refine the integration by the Runge rule (Shi, Po'ad)", \
      rules::none, usedBy(0, bitsOf({shielding::Shi, shielding::Poad}))) \
    X(int,     funcVal,     params.funcVal,     "",    "method index 0-8 (see --method)", \
      rules::methodIndex, usedAlways()) \
    X(int,     funcValS,    funcValS,           "",    "frequency unit of the data file: 0 Hz, 1 MHz, 2 GHz", \
      rules::frequencyUnit, usedAlways()) \
    X(QString, file,        file,               "",    "data file of the file mode", \
      rules::none, usedByFileMode()) \
    X(bool,    fileBool,    fileBool,           "",    "compute from the data file instead of a method", \
      rules::none, usedAlways()) \
    X(int,     selType,     selType,            "",    "enclosure kind: 1 one aperture, 2 array, 3 cylinder", \
      rules::enclosureKind, usedAlways()) \
    X(int,     fieldVal,    fieldVal,           "",    "field of the SE shown and written: 0 electric, 1 magnetic, 2 both", \
      rules::shieldingField, usedAlways()) \
    X(int,     aperturesVal, params.aperturesVal, "",  "power balance apertures: 0 one w x l, 1 one circle apVal, 2 nap x map of w x l, 3 nap x map circles of diameter w", \
      rules::apertureLayout, usedByPowerBalance()) \
    X(double,  muRVal,      params.muRVal,      "",    "relative permeability of the walls (power balance)", \
      rules::permeability, usedByPowerBalance()) \
    X(double,  absorberAreaVal, params.absorberAreaVal, "m^2", "area of the absorber in the box (power balance)", \
      rules::absorberArea, usedByPowerBalance()) \
    X(double,  absorberEffVal, params.absorberEffVal, "", "absorption efficiency of the absorber, 0-1 (power balance)", \
      rules::absorptionEfficiency, usedByPowerBalance()) \
    X(double,  antennaVal,  params.antennaVal,  "",    "matched antennas in the box (power balance)", \
      rules::antennaCount, usedByPowerBalance()) \
    X(int,     illuminationVal, params.illuminationVal, "", "outside field: 0 diffuse, 1 plane wave (power balance)", \
      rules::illumination, usedByPowerBalance())
// clang-format on

struct ParameterRow {
    const char *name;
    int type;            // QMetaType id: double, int, bool or QString
    const char *unit;    // empty for counts, flags, indices and texts
    const char *meaning; // one line for the command line's help
    ParameterRule rule;
    ParameterUsage usage;
    QVariant (*read)(const SweepRequest &request);
    // The value must already have the row's type.
    void (*write)(SweepRequest &request, const QVariant &value);

    QVariant defaultValue() const { return read(SweepRequest()); }
};

// Every parameter, in the order of the table above.
const QVector<ParameterRow> &parameterTable();

// nullptr for a name that is no parameter.
const ParameterRow *findParameter(const QString &name);

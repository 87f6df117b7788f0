#pragma once

#include "sweeprequest.h"

#include <QString>
#include <QVariant>
#include <QVector>

// A value the calculation cannot sensibly use, told in the interface's
// language.
struct ParameterProblem {
    QString parameter; // the parameter's property name
    QString message;
};

// Who asks: the enclosure kind whose geometry is checked and the method
// that will run (-1 in the file mode or for none).
struct RuleContext {
    int kind = 0;
    int method = -1;
    bool fileMode = false;
    // Every field the kind's geometry page shows is checked, not only
    // those the method is handed: the window asks for the page's verdicts
    // before the method is chosen.
    bool wholePage = false;
    bool powerBalance = false;
};

// A rule looks at the value of one parameter within the whole request (the
// enclosure kind and the method decide how apertures must fit) and returns
// the reason it fails, as the untranslated source text, or nullptr when the
// value is fine.
using ParameterRule = const char *(*)(const QVariant &value, const SweepRequest &request,
                                      const RuleContext &context);

// The rules of the parameter table, one per parameter (some shared).
namespace rules
{
const char *none(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *enclosureSize(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *wallThickness(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *conductivity(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *apertureHeight(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *apertureWidth(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *apertureCentreX(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *apertureCentreY(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *columnCount(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *rowCount(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *columnSpacing(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *rowSpacing(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *cylinderRadius(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *circularApertureRadius(const QVariant &value, const SweepRequest &r,
                                   const RuleContext &c);
const char *lowestFrequency(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *highestFrequency(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *pointCount(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *modeIndex(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *observationPoint(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *integrationIntervals(const QVariant &value, const SweepRequest &r,
                                 const RuleContext &c);
const char *methodIndex(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *frequencyUnit(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *enclosureKind(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *shieldingField(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *apertureLayout(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *permeability(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *absorberArea(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *absorptionEfficiency(const QVariant &value, const SweepRequest &r,
                                 const RuleContext &c);
const char *antennaCount(const QVariant &value, const SweepRequest &r, const RuleContext &c);
const char *illumination(const QVariant &value, const SweepRequest &r, const RuleContext &c);
} // namespace rules

// What a run of the request reads: the parameters its method is handed, in
// the geometry of the method's kind, or those of the file mode.
RuleContext runContext(const SweepRequest &request);
// What the window shows: the fields of the kind chosen on the geometry page
// and those of the chosen method.
RuleContext windowContext(const SweepRequest &request);

// Problems of the parameters that the geometry page of `kind` shows.
QVector<ParameterProblem> geometryProblems(const SweepRequest &request, int kind);
// Problems of every parameter the run of the request reads: its geometry
// and the sweep's own (frequencies, counts, observation points).
QVector<ParameterProblem> parameterProblems(const SweepRequest &request);
// Problems of every parameter the power balance reads.
QVector<ParameterProblem> powerBalanceProblems(const SweepRequest &request);
// Problems of the parameters used in the context.
QVector<ParameterProblem> problemsIn(const SweepRequest &request, const RuleContext &context);
// The problem of one parameter in the context; empty when it has none or
// is not used there.
QString problemOf(const QString &name, const SweepRequest &request, const RuleContext &context);

#pragma once

#include "curve.h"
#include "sweeprequest.h"
#include "workhooks.h"

#include <QString>
#include <QVector>
#include <optional>

// "The largest (or smallest) value of a parameter for which the SE at the
// observation point pVal is at least requiredSE at every frequency of the
// band": asked of the request's method, the other parameters as they are.
// Only values where the method's own validity rules hold over the band
// (modelWarnings) count as answers, and the SE is checked between the
// band's grid frequencies too (BandCheck).
struct DesignQuestion {
    QString name;
    bool largest = true;
    double requiredSE = 0.0;         // dB
    double bandLow = 0.0;            // Hz, included
    double bandHigh = 0.0;           // Hz, included
    std::optional<double> rangeLow;  // the values searched; by default the
    std::optional<double> rangeHigh; // range the parameter table's rules accept
    int scanCount = 200;             // values looked at before the bisection
};

struct DesignAnswer {
    enum class Outcome {
        Found,      // value holds the answer
        NoneMeets,  // no value of the range meets the requirement
        BadQuestion // problem says why the question cannot be asked
    };
    Outcome outcome = Outcome::BadQuestion;
    QString problem;
    double value = 0.0;
    // Where the SE is lowest over the band at the answer, and that SE.
    double limitingFrequency = 0.0; // Hz
    double lowestSE = 0.0;          // dB
    // The range's far end itself meets the requirement: the rules, not the
    // SE, limit the answer.
    bool atRangeEnd = false;
    // The separate stretches of values that meet the requirement the scan
    // saw: 1, or 2 for two or more (the SE is not monotone in the parameter
    // over the range; the answer ends the outermost stretch).
    int stretches = 0;
    double rangeLow = 0.0;
    double rangeHigh = 0.0;
    bool wholeNumbers = false; // the rules accept whole values only
    long evaluations = 0;      // of the method, at single frequencies
    // Found: what the method's validity rules say against the value just
    // past the answer, when they rather than the SE end it; empty otherwise.
    QString validityLimit;
    // NoneMeets: the requirement is met at outsideValue, but there the
    // method's validity rules fail for these reasons; empty when no value
    // the scan saw meets it at all.
    QString outsideValidity;
    double outsideValue = 0.0;
};

// The grid a question checks first: both ends of the band and evenly
// spaced ones between, never further apart than the sweep's own step
// (fMaxVal - fMinVal) / nPointsVal nor than a nPointsVal-th of the band;
// BandCheck then looks between them.
QVector<double> bandFrequencies(const SweepRequest &request, double low, double high);

// The values of `name` the rules accept around its present value: an
// interval found by probing the rules; whole numbers only when the rules
// refuse the halves beside a whole present value.  Nothing, with the reason,
// when the present value is refused or the rules set no bound on a side.
struct ValueRange {
    double low = 0.0;
    double high = 0.0;
    bool wholeNumbers = false;
};
std::optional<ValueRange> acceptedRange(const SweepRequest &request, const QString &name,
                                        QString *problem);

// Scans the range (question.scanCount values, or every whole value when
// there are fewer) from the asked end and bisects between the outermost
// value that meets the requirement inside the method's validity and its
// neighbour that does not, to a millionth of the range (or to the whole
// number).  A not-a-number SE fails the requirement.  The hooks are asked
// before each value.
DesignAnswer answerDesignQuestion(const SweepRequest &request, const DesignQuestion &question,
                                  const WorkHooks &hooks = {});

// The answer's value to six significant digits, rounded towards the values
// that meet the requirement, so that the value said meets it too; whole
// numbers as they are.
QString designAnswerText(double value, bool largest, bool wholeNumbers);

// The method's SE at the observation point pVal over the frequencies the
// question checks in the band (bandFrequencies); not-a-number SE as it
// comes.
Curve bandCurve(const SweepRequest &request, double low, double high);

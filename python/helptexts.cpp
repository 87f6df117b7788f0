#include "helptexts.h"

#include "keywordrequest.h"

#include <methodnames.h>
#include <parametertext.h>

namespace
{

std::string parameterSection()
{
    return utf8(QStringLiteral("\nParameters (keywords NAME=VALUE, as calyxon-cli --set "
                               "NAME=VALUE), with their defaults:\n") +
                parameterListText());
}

std::string methodSection()
{
    return utf8(QStringLiteral("\nMethods (method=NAME or INDEX):\n") + methodListText());
}

const char refusals[] =
    "\nRaises calyxon.ParameterError, with calyxon-cli's message naming the parameter, for an\n"
    "unknown name, a value of the wrong type or a value the rules refuse.\n";

} // namespace

std::string moduleHelp()
{
    return "Shielding effectiveness of metal enclosures with apertures: the engine of "
           "calyxon-cli,\n"
           "with numpy arrays in and out.  Parameters are keyword arguments named as in the\n"
           "parameter table (calyxon.defaults()); the numbers are those calyxon-cli writes.\n" +
           methodSection();
}

std::string shieldingHelp()
{
    return "shielding(method, frequency, position=None, field=\"electric\", **params)\n\n"
           "SE in dB of the method at each frequency (Hz) and observation point (m, from the\n"
           "aperture wall), frequency and position broadcast against each other as numpy does:\n"
           "frequency[:, None] and position[None, :] give a frequency x position grid.  Without\n"
           "a position, the first observation point pVal.  field: \"electric\" (calyxon-cli's\n"
           "se_db) or \"magnetic\" (sm_db).  A point where the method gives no number is NaN\n"
           "(calyxon-cli writes 0 there and counts it as undefined).  On calyxon.sweep_grid()'s\n"
           "grid the values are those of calyxon-cli --csv to the last bit.  The model's\n"
           "warnings come as calyxon.ModelWarning.\n" +
           std::string(refusals) + methodSection() + parameterSection();
}

std::string checkHelp()
{
    return "check(method, **params) -> list of str\n\n"
           "Checks the parameters as calyxon-cli does before a run; returns the warnings of the\n"
           "method's model (assumptions the parameters break), empty when there are none.\n" +
           std::string(refusals) + parameterSection();
}

std::string designHelp()
{
    return "design(method, parameter, goal, *, required_se, band, within=None, **params)\n\n"
           "The largest (goal \"max\") or smallest (\"min\") value of `parameter` for which the\n"
           "SE at the observation point pVal is at least required_se (dB) at every frequency of\n"
           "band = (f1, f2) (Hz, both included), the other parameters as given: calyxon-cli\n"
           "--design NAME:max --required-se DB --band F1:F2 [--within LOW:HIGH].  within: the\n"
           "values searched (default: all the parameter's rules accept).\n\n"
           "Returns a namespace: found, value, text (the value as calyxon-cli prints it),\n"
           "limiting_frequency (Hz) and lowest_se (dB) over the band at the answer,\n"
           "at_range_end, stretches, range, whole_numbers, evaluations, notes (calyxon-cli's\n"
           "lines on standard error) and warnings (of the model at the answer).  When no value\n"
           "meets the requirement, found is False and value NaN.\n" +
           std::string(refusals);
}

std::string powerBalanceHelp()
{
    return "power_balance(frequency=None, **params)\n\n"
           "Average SE of the box by power balance (Hill et al.), calyxon-cli --method\n"
           "power-balance, at the frequencies given (Hz; default: the sweep's fMinVal,\n"
           "nPointsVal, fMaxVal).  Returns a namespace: frequency, se (dB), q (quality factor),\n"
           "first_mode, f60 (60th mode by exact count), f60_weyl, schroeder (Hz).\n" +
           std::string(refusals);
}

std::string trustHelp()
{
    return "trust(method, **params)\n\n"
           "How far the method's SE lies from the full-wave SE on the benchmark enclosures, as\n"
           "calyxon-cli --trust, at the mode mVal, nVal for the methods of one mode: below,\n"
           "around and above the first resonance, the lowest and highest per-case mean\n"
           "difference and the mean |difference| weighted by points (dB; NaN where not\n"
           "measured) with the cases; the relative shift of the first resonance, the\n"
           "enclosures and cases measured, trends_only, and the line the window shows beside\n"
           "the method.\n";
}

std::string rulesOfThumbHelp()
{
    return "rules_of_thumb(method, frequency=None, **params) -> dict of arrays\n\n"
           "The handbook rules for the enclosure of the method, as calyxon-cli\n"
           "--rules-of-thumb: Ott's one slot (ott_slot_db) and, for an array, Ott's line of\n"
           "holes (ott_line_db) and White's array (white_array_db), at the frequencies given\n"
           "(Hz; default: the sweep's).\n";
}

std::string sweepGridHelp()
{
    return "sweep_grid(**params) -> (frequencies, positions)\n\n"
           "The frequencies (Hz) and observation points (m) of calyxon-cli's sweep for these\n"
           "parameters: nPointsVal frequencies from fMinVal in steps of (fMaxVal - fMinVal) /\n"
           "nPointsVal, positions from pVal towards dVal in pstepVal steps.\n" +
           std::string(refusals);
}

std::string measuredShieldingHelp()
{
    return "measured_shielding(path, reference=None)\n\n"
           "The measured SE of a two-port Touchstone file (.s2p, version 1.1: the option line\n"
           "# <unit> S <DB|MA|RI> R <n>, comments after !, one line per frequency): with a\n"
           "reference file, 20 log10 |S21 without| - 20 log10 |S21 with| at their common\n"
           "frequencies; without one, the file is taken as normalised to the path without the\n"
           "enclosure, SE = -20 log10 |S21|, as calyxon-cli --data-file FILE.s2p computes it.\n"
           "Returns a namespace: frequency (Hz), se (dB).  Raises calyxon.DataFileError, naming\n"
           "the file and the line, for a file that cannot be read as one.\n";
}

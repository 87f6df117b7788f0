#include "touchstone.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace
{

// What the option line says, with the format's defaults.
struct Options {
    double unit = 1e9;
    QString parameter = QStringLiteral("S");
    QString format = QStringLiteral("MA");
};

// Two-port data: a frequency and four pairs.
constexpr int twoPortNumbers = 9;
// The noise parameters' lines: frequency, minimum noise figure, the
// optimum reflection coefficient's pair and the effective noise resistance.
constexpr int noiseNumbers = 5;

QString lineProblem(int line, const QString &reason)
{
    return QStringLiteral("line %1: %2").arg(line).arg(reason);
}

std::optional<double> frequencyUnit(const QString &word)
{
    static const QStringList units = {QStringLiteral("HZ"), QStringLiteral("KHZ"),
                                      QStringLiteral("MHZ"), QStringLiteral("GHZ")};
    const int index = units.indexOf(word);
    if (index < 0)
        return std::nullopt;
    return std::pow(1e3, index);
}

// The option line's words after "#"; the reason when one is unknown.
QString readOptions(const QStringList &words, Options &options)
{
    for (int i = 0; i < words.size(); ++i) {
        const QString word = words[i].toUpper();
        if (const std::optional<double> unit = frequencyUnit(word)) {
            options.unit = *unit;
        } else if (QStringList{"S", "Y", "Z", "H", "G"}.contains(word)) {
            options.parameter = word;
        } else if (QStringList{"DB", "MA", "RI"}.contains(word)) {
            options.format = word;
        } else if (word == QLatin1String("R")) {
            bool ok = false;
            const double resistance = i + 1 < words.size() ? words[++i].toDouble(&ok) : 0.0;
            if (!ok || !(resistance > 0.0) || !std::isfinite(resistance))
                return QStringLiteral("R must be followed by a positive reference resistance "
                                      "in ohms");
        } else {
            return QStringLiteral("\"%1\" is no word of the option line (# unit parameter "
                                  "format R n)")
                .arg(words[i]);
        }
    }
    if (options.parameter != QLatin1String("S"))
        return QStringLiteral("the file holds %1 parameters; the SE is read from S21")
            .arg(options.parameter);
    return QString();
}

// |S21| in dB from its pair in the file's format.
double s21Db(const Options &options, double first, double second)
{
    if (options.format == QLatin1String("DB"))
        return first;
    if (options.format == QLatin1String("MA"))
        return 20.0 * std::log10(std::abs(first));
    return 20.0 * std::log10(std::hypot(first, second));
}

} // namespace

bool isTouchstonePath(const QString &path)
{
    return path.endsWith(QLatin1String(".s2p"), Qt::CaseInsensitive);
}

std::optional<TouchstoneS21> parseTouchstone(const QByteArray &text, QString *error)
{
    const QLocale c = QLocale::c();
    const QList<QByteArray> lines = text.split('\n');
    Options options;
    bool optionsRead = false;
    TouchstoneS21 data;
    for (int index = 0; index < lines.size(); ++index) {
        const int line = index + 1;
        QString content = QString::fromLatin1(lines[index]);
        const int comment = content.indexOf(QLatin1Char('!'));
        if (comment >= 0)
            content.truncate(comment);
        content = content.trimmed();
        if (content.isEmpty())
            continue;
        if (content.startsWith(QLatin1Char('#'))) {
            if (optionsRead)
                continue; // the format ignores option lines after the first
            const QString problem =
                readOptions(content.mid(1).split(QRegularExpression(QStringLiteral("\\s+")),
                                                 Qt::SkipEmptyParts),
                            options);
            if (!problem.isEmpty()) {
                *error = lineProblem(line, problem);
                return std::nullopt;
            }
            optionsRead = true;
            continue;
        }
        if (content.startsWith(QLatin1Char('['))) {
            *error = lineProblem(line, QStringLiteral("%1: the keywords of Touchstone 2.0 are "
                                                      "not read; write the file as version 1.1")
                                           .arg(content));
            return std::nullopt;
        }
        if (!optionsRead) {
            *error = lineProblem(line, QStringLiteral("data before the option line (# Hz S MA "
                                                      "R 50)"));
            return std::nullopt;
        }
        const QStringList words =
            content.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        QVector<double> numbers;
        for (const QString &word : words) {
            bool ok = false;
            const double number = c.toDouble(word, &ok);
            if (!ok || !std::isfinite(number)) {
                *error = lineProblem(line, QStringLiteral("\"%1\" is not a number").arg(word));
                return std::nullopt;
            }
            numbers.append(number);
        }
        const double frequency = numbers.first() * options.unit;
        if (!data.frequencies.isEmpty() && !(frequency > data.frequencies.last())) {
            if (numbers.size() == noiseNumbers)
                break; // the noise parameters begin: the network data has ended
            *error = lineProblem(
                line,
                QStringLiteral("the frequency %1 Hz does not increase").arg(frequency, 0, 'g', 9));
            return std::nullopt;
        }
        if (numbers.size() != twoPortNumbers) {
            *error = lineProblem(line, QStringLiteral("%1 numbers; a two-port line holds 9: the "
                                                      "frequency and S11, S21, S12, S22 as pairs")
                                           .arg(numbers.size()));
            return std::nullopt;
        }
        if (!(frequency > 0.0)) {
            *error = lineProblem(line, QStringLiteral("the frequency must be positive"));
            return std::nullopt;
        }
        data.frequencies.append(frequency);
        data.s21Db.append(s21Db(options, numbers[3], numbers[4]));
    }
    if (data.frequencies.isEmpty()) {
        *error = optionsRead ? QStringLiteral("no data lines")
                             : QStringLiteral("no option line (# Hz S MA R 50) and no data");
        return std::nullopt;
    }
    return data;
}

std::optional<TouchstoneS21> readTouchstone(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QString problem;
    std::optional<TouchstoneS21> data = parseTouchstone(file.readAll(), &problem);
    if (!data)
        *error = QStringLiteral("%1: %2").arg(path, problem);
    return data;
}

std::optional<QVector<double>> measuredShielding(const TouchstoneS21 &withEnclosure,
                                                 const TouchstoneS21 *withoutEnclosure,
                                                 QString *error)
{
    const int count = withEnclosure.frequencies.size();
    if (withoutEnclosure && withoutEnclosure->frequencies.size() != count) {
        *error = QStringLiteral("the measurements without and with the enclosure hold %1 and "
                                "%2 frequencies")
                     .arg(withoutEnclosure->frequencies.size())
                     .arg(count);
        return std::nullopt;
    }
    QVector<double> se;
    se.reserve(count);
    for (int i = 0; i < count; ++i) {
        double reference = 0.0;
        if (withoutEnclosure) {
            if (withoutEnclosure->frequencies[i] != withEnclosure.frequencies[i]) {
                *error = QStringLiteral("the measurements without and with the enclosure differ "
                                        "at their frequency %1: %2 Hz and %3 Hz")
                             .arg(i + 1)
                             .arg(withoutEnclosure->frequencies[i], 0, 'g', 9)
                             .arg(withEnclosure.frequencies[i], 0, 'g', 9);
                return std::nullopt;
            }
            reference = withoutEnclosure->s21Db[i];
        }
        se.append(reference - withEnclosure.s21Db[i]);
    }
    return se;
}

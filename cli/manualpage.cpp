#include "manualpage.h"

#include "commandline.h"
#include "exitcode.h"
#include "methodnames.h"
#include "parametertable.h"
#include "parametertext.h"

#include <methodcatalogue.h>

namespace
{

// Text as troff prints it: a backslash is the escape character, a hyphen
// becomes a minus sign that can be copied into a shell, and a line that
// starts with a dot or an apostrophe would be read as a request.
QString troffText(const QString &text)
{
    QString escaped = text;
    escaped.replace('\\', QLatin1String("\\e")).replace('-', QLatin1String("\\-"));
    if (escaped.startsWith('.') || escaped.startsWith('\''))
        escaped.prepend(QLatin1String("\\&"));
    return escaped;
}

QString bold(const QString &text)
{
    return QStringLiteral("\\fB%1\\fR").arg(troffText(text));
}

QString italic(const QString &text)
{
    return QStringLiteral("\\fI%1\\fR").arg(troffText(text));
}

// One tagged paragraph: the tag line, then the text.
QString taggedParagraph(const QString &tag, const QString &text)
{
    return QStringLiteral(".TP\n%1\n%2\n").arg(tag, troffText(text));
}

QString optionsSection(const CommandLine &commandLine)
{
    QString section;
    for (const QCommandLineOption &option : commandLine.optionTable()) {
        QStringList names;
        for (const QString &name : option.names())
            names.append(
                bold((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name));
        QString tag = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            tag += ' ' + italic(option.valueName());
        section += taggedParagraph(tag, option.description());
    }
    return section;
}

QString parametersSection()
{
    QString section;
    for (const ParameterRow &parameter : parameterTable()) {
        const QString value = parameterDefaultText(parameter);
        section += taggedParagraph(
            QStringLiteral("%1 (default %2)").arg(bold(parameter.name), troffText(value)),
            QLatin1String(parameter.meaning));
    }
    return section;
}

QString methodsSection()
{
    QString section;
    for (const shielding::MethodInfo &method : shielding::methodCatalogue())
        section += taggedParagraph(
            QStringLiteral("%1 (%2)").arg(bold(method.commandLineName)).arg(method.index),
            QString::fromUtf8(method.displayName));
    section += taggedParagraph(bold(QLatin1String(powerBalanceCommandName)),
                               QLatin1String(powerBalanceDescription));
    return section;
}

QString exitStatusSection()
{
    QString section;
    for (const ExitStatusMeaning &status : exitStatusMeanings())
        section += taggedParagraph(bold(status.statuses), QLatin1String(status.meaning));
    return section;
}

} // namespace

QString manualPage(const QString &pageTemplate, const CommandLine &commandLine)
{
    const QStringList lines = pageTemplate.split('\n');
    QString page;
    for (const QString &line : lines) {
        if (line == QLatin1String("@OPTIONS@"))
            page += optionsSection(commandLine);
        else if (line == QLatin1String("@PARAMETERS@"))
            page += parametersSection();
        else if (line == QLatin1String("@METHODS@"))
            page += methodsSection();
        else if (line == QLatin1String("@EXIT_STATUS@"))
            page += exitStatusSection();
        else
            page += line + '\n';
    }
    page.chop(1); // the split left an empty last line after the final newline
    return page;
}

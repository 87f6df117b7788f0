#pragma once

#include <QString>
#include <optional>

// The texts of the options that vary a parameter or ask a design question.

// NAME=FROM:TO:COUNT of --vary.
struct VaryText {
    QString name;
    double from = 0.0;
    double to = 0.0;
    int count = 0;
};
std::optional<VaryText> varyFromText(const QString &text, QString *error);

// LOW:HIGH of --band and --within: two numbers, the first not above the
// second.
struct RangeText {
    double low = 0.0;
    double high = 0.0;
};
std::optional<RangeText> rangeFromText(const QString &option, const QString &text, QString *error);

// NAME:max or NAME:min of --design.
struct DesignTarget {
    QString name;
    bool largest = true;
};
std::optional<DesignTarget> designTargetFromText(const QString &text, QString *error);

#pragma once

#include <QString>
#include <QVector>
#include <optional>

// Two-port Touchstone files (.s2p, version 1.1): S21 of a measurement with
// the enclosure and of one without it, turned into the measured SE.
//
// The format: lines of text, case-insensitive; "!" starts a comment, also
// after data.  The first line that is no comment is the option line
//   # <frequency unit> <parameter> <format> R <n>
// (Hz, kHz, MHz or GHz, default GHz; S, Y, Z, H or G, default S; DB for
// dB-angle, MA for magnitude-angle, RI for real-imaginary, default MA,
// angles in degrees; R n the reference resistance, default 50 ohm), its
// words in any order, any one left out taking its default; option lines
// after the first are ignored.  Each data line holds a frequency and the
// pairs N11 N21 N12 N22, frequencies increasing.  Noise parameters may
// follow: their first frequency is not above the last of the network
// data, which ends there.

// The S21 of a file, in dB (20 log10 |S21|), at its frequencies in Hz.
struct TouchstoneS21 {
    QVector<double> frequencies;
    QVector<double> s21Db;
};

// A Touchstone file is recognised by its name: .s2p in any letter case.
bool isTouchstonePath(const QString &path);

// Reads the S parameters of `text`; nothing, with the reason naming the
// line ("line 7: ..."), when it is no two-port S-parameter file as above.
std::optional<TouchstoneS21> parseTouchstone(const QByteArray &text, QString *error);

// The same from a file; the reason names the file and the line.
std::optional<TouchstoneS21> readTouchstone(const QString &path, QString *error);

// The measured SE (dB) at the frequencies of `withEnclosure`: the loss the
// enclosure adds to the path, 20 log10 |S21 without| - 20 log10 |S21 with|
// (IEEE Std 299's insertion loss).  Without a reference the file is taken
// as normalised to the path without the enclosure (a through
// calibration), SE = -20 log10 |S21|.  The two files must share their
// frequencies; nothing, with the first that differs, otherwise.
std::optional<QVector<double>> measuredShielding(const TouchstoneS21 &withEnclosure,
                                                 const TouchstoneS21 *withoutEnclosure,
                                                 QString *error);

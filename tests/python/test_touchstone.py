"""Touchstone (.s2p) files: S21 written in each format and unit, read back
by the module and by calyxon-cli --data-file; malformed files refused with
their line."""

import numpy as np
import pytest

import calyxon
from conftest import cli_message, csv_columns

FREQUENCIES_HZ = np.array([1e8, 2.5e8, 4e8, 7.75e8, 1e9])
UNITS = {"Hz": 1.0, "kHz": 1e3, "MHz": 1e6, "GHz": 1e9}


def s2p_text(s21, unit="MHz", form="MA", option=None, tail=""):
    """A two-port file of the format's own layout: the option line, then per
    frequency f S11 S21 S12 S22 as pairs in `form`; S11 = S22 = 0.1."""
    lines = ["! written by the test", option or f"# {unit} S {form} R 50"]
    for f, s in zip(FREQUENCIES_HZ, s21):
        pairs = []
        for value in (0.1 + 0j, s, s, 0.1 + 0j):
            if form == "RI":
                pairs += [value.real, value.imag]
            elif form == "MA":
                pairs += [abs(value), np.degrees(np.angle(value))]
            else:
                pairs += [20 * np.log10(abs(value)), np.degrees(np.angle(value))]
        lines.append(" ".join(repr(float(v)) for v in [f / UNITS[unit], *pairs]) + "  ! point")
    return "\n".join(lines) + "\n" + tail


def random_s21(seed):
    rng = np.random.default_rng(seed)
    return rng.uniform(1e-4, 0.9, FREQUENCIES_HZ.size) * np.exp(
        1j * rng.uniform(-np.pi, np.pi, FREQUENCIES_HZ.size))


@pytest.mark.parametrize("form", ["RI", "MA", "DB"])
@pytest.mark.parametrize("unit", list(UNITS))
def test_round_trip_with_and_without_the_enclosure(tmp_path, form, unit):
    with_enclosure, without = random_s21(1), random_s21(2)
    path_with, path_without = tmp_path / "with.s2p", tmp_path / "without.s2p"
    path_with.write_text(s2p_text(with_enclosure, unit, form))
    path_without.write_text(s2p_text(without, unit, form))
    measured = calyxon.measured_shielding(str(path_with), reference=str(path_without))
    np.testing.assert_allclose(measured.frequency, FREQUENCIES_HZ, rtol=1e-15)
    # The insertion loss recomputed here from the complex values written.
    expected = 20 * np.log10(np.abs(without)) - 20 * np.log10(np.abs(with_enclosure))
    np.testing.assert_allclose(measured.se, expected, rtol=1e-12, atol=1e-12)
    alone = calyxon.measured_shielding(str(path_with))
    np.testing.assert_allclose(alone.se, -20 * np.log10(np.abs(with_enclosure)), rtol=1e-12)


def test_the_command_line_reads_the_same_file(cli, tmp_path):
    path = tmp_path / "box.s2p"
    path.write_text(s2p_text(random_s21(3), "GHz", "RI"))
    status, out, err = cli("--data-file", str(path), "--set", "pVal=0.1", "--csv", "-")
    assert status == 0, err
    columns = csv_columns(out)
    measured = calyxon.measured_shielding(str(path))
    np.testing.assert_array_equal(columns["frequency_hz"], measured.frequency)
    np.testing.assert_array_equal(columns["se_db"], measured.se)
    np.testing.assert_array_equal(columns["position_m"], np.full(FREQUENCIES_HZ.size, 0.1))


def test_what_the_format_allows(tmp_path):
    s21 = random_s21(4)
    expected = -20 * np.log10(np.abs(s21))
    variants = {
        # Words in any order and letter case, a missing one at its default.
        "order": s2p_text(s21, "MHz", "RI", option="# ri r 75 mhz"),
        # No format: MA; a second option line is ignored.
        "defaults": s2p_text(s21, "MHz", "MA", option="# MHz\n# GHz S DB R 50"),
        # Noise parameters after the network data: their frequency falls back.
        "noise": s2p_text(s21, "MHz", "DB", tail="! noise\n100 1.2 0.3 45 0.4\n200 1.3 0.3 50 0.4\n"),
    }
    for name, text in variants.items():
        path = tmp_path / f"{name}.s2p"
        path.write_text(text)
        np.testing.assert_allclose(calyxon.measured_shielding(str(path)).se, expected,
                                   rtol=1e-12, err_msg=name)


GOOD = s2p_text(np.full(5, 0.01 + 0j)).splitlines()
MALFORMED = [
    # (lines of the file, the reason it gives)
    pytest.param(GOOD[:3] + ["400 0.1 0 x 0 0.01 0 0.1 0"] + GOOD[4:],
                 'line 4: "x" is not a number', id="not a number"),
    pytest.param(GOOD[:3] + ["400 0.1 0 0.01 0 0.01 0"] + GOOD[4:],
                 "line 4: 7 numbers; a two-port line holds 9", id="short line"),
    pytest.param(GOOD[:4] + [GOOD[2]] + GOOD[5:],
                 "line 5: the frequency 100000000 Hz does not increase", id="frequency back"),
    pytest.param(GOOD[:1] + ["# MHz Y RI R 50"] + GOOD[2:],
                 "line 2: the file holds Y parameters", id="admittances"),
    pytest.param(GOOD[:1] + ["# MHz S MA R"] + GOOD[2:],
                 "line 2: R must be followed by a positive reference", id="no resistance"),
    pytest.param(GOOD[:1] + ["# MHz S XY R 50"] + GOOD[2:],
                 'line 2: "XY" is no word of the option line', id="unknown word"),
    pytest.param(GOOD[:1] + GOOD[2:3] + GOOD[1:2], "line 2: data before the option line",
                 id="no option line first"),
    pytest.param(["[Version] 2.0"] + GOOD[1:], "line 1: [Version] 2.0: the keywords of "
                 "Touchstone 2.0 are not read", id="version 2"),
    pytest.param(GOOD[:2], "no data lines", id="no data"),
]


@pytest.mark.parametrize("lines, reason", MALFORMED)
def test_malformed_files_are_refused_naming_the_line(cli, tmp_path, lines, reason):
    path = tmp_path / "bad.s2p"
    path.write_text("\n".join(lines) + "\n")
    with pytest.raises(calyxon.DataFileError) as refused:
        calyxon.measured_shielding(str(path))
    assert str(refused.value).startswith(f"{path}: {reason}")
    status, _, err = cli("--data-file", str(path), "--csv", "/dev/null")
    assert status == 2
    assert cli_message(err) == str(refused.value)


def test_different_frequencies_are_refused(tmp_path):
    path_with, path_without = tmp_path / "with.s2p", tmp_path / "without.s2p"
    path_with.write_text(s2p_text(random_s21(5), "MHz"))
    path_without.write_text(s2p_text(random_s21(6), "GHz").replace("\n0.1 ", "\n0.11 "))
    with pytest.raises(calyxon.DataFileError, match="differ at their frequency 1: "
                       "110000000 Hz and 100000000 Hz"):
        calyxon.measured_shielding(str(path_with), reference=str(path_without))
    with pytest.raises(calyxon.DataFileError, match="cannot read"):
        calyxon.measured_shielding(str(tmp_path / "none.s2p"))

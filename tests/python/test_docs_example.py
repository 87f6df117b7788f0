"""docs/python.md run as written: its Python blocks in order, in one
namespace, each printing what the text block after it shows."""

import contextlib
import io
import pathlib
import re

import calyxon

PAGE = pathlib.Path(__file__).resolve().parents[2] / "docs" / "python.md"


def blocks(text):
    """The fenced blocks of the page: (language, code)."""
    return re.findall(r"^```(\w+)\n(.*?)^```$", text, re.S | re.M)


def test_the_python_page_runs_as_written(tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)
    fenced = blocks(PAGE.read_text())
    namespace = {}
    compared = 0
    try:
        for index, (language, code) in enumerate(fenced):
            if language != "python":
                continue
            printed = io.StringIO()
            with contextlib.redirect_stdout(printed):
                exec(compile(code, f"{PAGE.name} block {index}", "exec"), namespace)
            following = fenced[index + 1] if index + 1 < len(fenced) else None
            if following and following[0] == "text":
                assert printed.getvalue() == following[1], f"block {index}"
                compared += 1
    finally:
        calyxon.set_language("ru")
    assert compared >= 4
    # The figure the page shows is the one its example draws.
    figure = tmp_path / "slot-lengths.png"
    assert figure.read_bytes().startswith(b"\x89PNG\r\n\x1a\n")
    assert (PAGE.parent / "images" / "python-slot-lengths.png").exists()

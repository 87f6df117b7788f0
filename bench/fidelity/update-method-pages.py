#!/usr/bin/env python3
"""Puts each method's measured table, as test_methodbias wrote it
(method-bias-NAME.md in its working folder), into the method's page
docs/methods/NAME.md, between the lines

    <!-- measured bias: begin -->
    <!-- measured bias: end -->

    bench/fidelity/update-method-pages.py BUILD_DIR/tests/fullwave
"""
import pathlib
import re
import sys

BEGIN = "<!-- measured bias: begin -->"
END = "<!-- measured bias: end -->"


def main():
    tables = pathlib.Path(sys.argv[1])
    pages = pathlib.Path(__file__).resolve().parent.parent.parent / "docs" / "methods"
    for table in sorted(tables.glob("method-bias-*.md")):
        page = pages / (table.stem[len("method-bias-"):] + ".md")
        text = page.read_text()
        if BEGIN not in text:
            continue
        block = BEGIN + "\n" + table.read_text() + END
        text = re.sub(re.escape(BEGIN) + ".*?" + re.escape(END), lambda _: block, text,
                      flags=re.S)
        page.write_text(text)
        print("updated", page)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the pictures of the window.

The enclosure-kind pictures are generated here in two palettes (the plain
picture marks the chosen kind and is the darker one); the splash and the
licence page are the SVG files beside this script.  Every SVG is rendered
to the PNG the program loads, in the folder above, with rsvg-convert
(Debian package librsvg2-bin).  Run it after changing a drawing and commit
the PNGs.
"""
import pathlib
import subprocess
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
OUT = HERE.parent

# name suffix -> colours: background, frame, body faces (front, top, side),
# outline, aperture
PALETTES = {
    "": dict(bg="#2f3d5c", frame="#1c2538", front="#5a4fb4", top="#7b70d6",
             side="#4438a0", line="#e9ecf5", hole="#0d1222"),
    "_activated": dict(bg="#e4e9f3", frame="#a9b4c9", front="#a79ff0",
                       top="#c6c0f7", side="#8f85e3", line="#3b3f55",
                       hole="#2a2f45"),
}


def box(c, apertures):
    """An enclosure in oblique view with rectangular apertures in front."""
    holes = "".join(
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{c["hole"]}"/>'
        for x, y, w, h in apertures)
    return f'''
  <polygon points="14,18 28,8 66,8 52,18" fill="{c["top"]}" stroke="{c["line"]}" stroke-width="1"/>
  <polygon points="52,18 66,8 66,36 52,46" fill="{c["side"]}" stroke="{c["line"]}" stroke-width="1"/>
  <rect x="14" y="18" width="38" height="28" fill="{c["front"]}" stroke="{c["line"]}" stroke-width="1"/>
  {holes}'''


def single(c):
    return box(c, [(27, 28, 12, 6)])


def array(c):
    return box(c, [(19 + 10 * i, 24 + 9 * j, 6, 4)
                   for i in range(3) for j in range(2)])


def cylinder(c):
    return f'''
  <ellipse cx="58" cy="24" rx="11" ry="16" fill="{c["side"]}" stroke="{c["line"]}" stroke-width="1"/>
  <polygon points="28,15 58,8 58,40 28,47" fill="{c["top"]}"/>
  <line x1="28" y1="15" x2="58" y2="8" stroke="{c["line"]}" stroke-width="1"/>
  <line x1="28" y1="47" x2="58" y2="40" stroke="{c["line"]}" stroke-width="1"/>
  <ellipse cx="28" cy="31" rx="11" ry="16" fill="{c["front"]}" stroke="{c["line"]}" stroke-width="1"/>
  <ellipse cx="28" cy="31" rx="4.5" ry="6.5" fill="{c["hole"]}"/>'''


def kind_svg(body, c):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="79" height="55" viewBox="0 0 79 55">
  <rect x="0.5" y="0.5" width="78" height="54" rx="4" fill="{c["bg"]}" stroke="{c["frame"]}"/>{body(c)}
</svg>
'''


def render(svg_path, png_path):
    subprocess.run(["rsvg-convert", "-o", str(png_path), str(svg_path)],
                   check=True)


def main():
    with tempfile.TemporaryDirectory() as tmp:
        for name, body in (("single", single), ("array", array),
                           ("cylinder", cylinder)):
            for suffix, colours in PALETTES.items():
                svg = pathlib.Path(tmp) / f"{name}{suffix}.svg"
                svg.write_text(kind_svg(body, colours))
                render(svg, OUT / f"{name}{suffix}.png")
    render(HERE / "splash.svg", OUT / "Calyxon_start.png")
    render(HERE / "licence.svg", OUT / "document.PNG")


if __name__ == "__main__":
    main()

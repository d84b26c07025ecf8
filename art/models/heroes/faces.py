"""The heroes' faces, drawn as SVG in millimetres about the centre of the head."""

import io
import subprocess
from dataclasses import dataclass
from functools import lru_cache

from PIL import Image

INK = "#2A1E33"
BLUSH = "#F59A8C"
MOUTH = "#8E2F3C"
TONGUE = "#F2857F"
HALF_WIDTH = 0.3
PIXELS = 512


@dataclass(frozen=True)
class Face:
    skin: str
    iris: str
    iris_dark: str
    brow: str
    mouth: str
    eye_scale: float = 1.08
    eye_height: float = 62
    slant: float = 0
    lashes: bool = False
    brow_width: float = 11
    brow_height: float = -48
    marks: str = ""


def stroke(path, width, colour=INK):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def open_mouth(path, tongue_height):
    return (f'<clipPath id="mouth"><path d="{path}"/></clipPath><path d="{path}" fill="{MOUTH}"/>'
            f'<ellipse cy="{tongue_height}" rx="27" ry="19" fill="{TONGUE}" clip-path="url(#mouth)"/>'
            + stroke(path, 5, "#5A2230"))


MOUTHS = {
    "grin": open_mouth("M-33-8Q0 0 33-8Q26 30 0 30Q-26 30-33-8Z", 30),
    "laugh": open_mouth("M-42-14Q0-6 42-14Q36 44 0 44Q-36 44-42-14Z", 40),
    "shout": open_mouth("M-24-10Q0-18 24-10Q40 34 24 36Q0 32-24 36Q-40 34-24-10Z", 38),
    "smirk": stroke("M-24 4Q4 18 30-5", 7, "#5A2230"),
    "small": stroke("M-26 0Q-13 16 0 2Q13 16 26 0", 6.5, "#5A2230"),
    "wince": open_mouth("M-36 4Q-18-14 0-2Q18-14 36 4Q38 28 18 24Q0 18-18 24Q-38 28-36 4Z", 34),
    "wobble": stroke("M-30 14Q-20-2-10 8Q0 18 10 8Q20-2 30 14", 7, "#5A2230"),
    "gape": open_mouth("M-15 12Q-15-8 0-8Q15-8 15 12Q15 30 0 30Q-15 30-15 12Z", 36),
}

# Shut eyes and brows are drawn for the side at +x, the nose being towards -x.
SHUT_EYES = {
    "closed": stroke("M-52 20Q0 56 58 16", 14),
    "happy": stroke("M-50 26Q2-52 56 26", 16),
    "tight": stroke("M48-36L-42 8L50 42", 16),
    "dizzy": stroke("M2 6a9 9 0 0 1 16 6a20 20 0 0 1-38-6a32 32 0 0 1 62-2a45 45 0 0 1-88 8", 10),
}
BROWS = {"calm": "M-34 2Q4-16 44 4", "raised": "M-34-6Q4-28 44-4", "cross": "M-44 30Q0 12 46-10",
         "worried": "M-40-8Q-2 14 46 18"}

# Eyes (the name of shut ones, or how far the lid is lowered at the nose and at the temple), brows and mouth.
EXPRESSIONS = {
    "Normal": ((0, 0), "calm", None),
    "Half": ((58, 58), "calm", None),
    "Closed": ("closed", "calm", None),
    "Smile": ("happy", "raised", "laugh"),
    "Angry": ((44, 4), "cross", "shout"),
    "Hurt": ("tight", "worried", "wince"),
    "Sad": ((26, 54), "worried", "wobble"),
    "Down": ("dizzy", "worried", "gape"),
}


def open_eye(face, side, inner, outer):
    outer -= face.slant
    lid = f"M-56 {-14 + inner * 0.55}C-46 {-84 + inner * 1.35} 44 {-84 + outer * 1.35} 62 {-14 + outer * 0.55}"
    socket = lid + "C66 40 42 68 2 68C-36 68-58 40-56 0Z"
    lash = stroke(f"M52 {-30 + outer * 0.75}l26-14", 10) if face.lashes else ""
    return f"""
        <clipPath id="eye{side}"><path d="{socket}"/></clipPath>
        <g clip-path="url(#eye{side})">
          <path d="{socket}" fill="#FFFDF8"/>
          <ellipse cx="-3" cy="2" rx="46" ry="64" fill="url(#iris)" stroke="{face.iris_dark}" stroke-width="6"/>
          <ellipse cx="-3" cy="-4" rx="22" ry="32" fill="{INK}"/>
          <ellipse cx="-3" cy="46" rx="25" ry="12" fill="#FFF" opacity=".4"/>
          <circle cx="{-3 - 18 * side}" cy="{-24 + (inner + outer) * 0.3}" r="16" fill="#FFF"/>
          <circle cx="{-3 + 21 * side}" cy="24" r="7" fill="#FFF"/>
        </g>{stroke(lid, 15)}{lash}"""


def svg(face, expression):
    eyes, brows, mouth = EXPRESSIONS[expression]
    halves = "".join(f"""
        <g transform="scale({side} 1)">
          <ellipse cx="182" cy="146" rx="56" ry="34" fill="url(#blush)"/>
          <g transform="translate(122 {face.eye_height}) scale({face.eye_scale})">
            {SHUT_EYES[eyes] if eyes in SHUT_EYES else open_eye(face, side, *eyes)}
          </g>
          <g transform="translate(120 {face.brow_height})">{stroke(BROWS[brows], face.brow_width, face.brow)}</g>
        </g>""" for side in (1, -1))
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="-300 -300 600 600">
        <linearGradient id="iris" x2="0" y2="1">
          <stop offset=".2" stop-color="{face.iris_dark}"/><stop offset=".72" stop-color="{face.iris}"/>
        </linearGradient>
        <radialGradient id="blush">
          <stop offset=".45" stop-color="{BLUSH}" stop-opacity=".75"/>
          <stop offset="1" stop-color="{BLUSH}" stop-opacity="0"/>
        </radialGradient>
        <rect x="-300" y="-300" width="600" height="600" fill="{face.skin}"/>
        {halves}{stroke("M-3 122h6", 7, "#D9947A")}{face.marks}
        <g transform="translate(0 166)">{MOUTHS[mouth or face.mouth]}</g></svg>"""


@lru_cache(maxsize=None)
def png(face, expression):
    drawn = subprocess.run(["rsvg-convert", "-w", str(PIXELS)], input=svg(face, expression).encode(),
                           capture_output=True, check=True)
    file = io.BytesIO()
    Image.open(io.BytesIO(drawn.stdout)).convert("RGB").save(file, "PNG", optimize=True)
    return file.getvalue()

"""Letters as pixels, for the logo, digits and labels. Other pictures carry symbols, not words."""

from PIL import Image, ImageDraw, ImageFont

from tools.content.sources import FONT

from .canvas import Canvas
from .palette import INK, Colour, rgba

TINY_ADVANCE = 4
TINY_HEIGHT = 5

# Five rows of three pixels, each row an octal digit.
_TINY_GLYPHS = {
    "0": "75557", "1": "26227", "2": "71747", "3": "71717", "4": "55711", "5": "74717",
    "6": "74757", "7": "71122", "8": "75757", "9": "75717", "A": "25755", "B": "65656",
    "C": "34443", "D": "65556", "E": "74647", "F": "74644", "G": "34553", "H": "55755",
    "I": "72227", "J": "11152", "K": "55655", "L": "44447", "M": "57755", "N": "65555",
    "O": "25552", "P": "65644", "Q": "25573", "R": "65655", "S": "34216", "T": "72222",
    "U": "55557", "V": "55552", "W": "55775", "X": "55255", "Y": "55222", "Z": "71247",
    "_": "00007", "-": "00700", "+": "02720", "!": "22202", "?": "61202", "%": "51245",
    ".": "00002", ",": "00024", "/": "11244", " ": "00000",
}


def tiny_text(text: str, colour: Colour = INK) -> Canvas:
    """Capitals and digits of 3x5 pixels."""
    canvas = Canvas(max(len(text) * TINY_ADVANCE - 1, 1), TINY_HEIGHT)
    for index, character in enumerate(text.upper()):
        for y, bits in enumerate(_TINY_GLYPHS[character]):
            for x in range(3):
                if int(bits) & (4 >> x):
                    canvas.image.putpixel((index * TINY_ADVANCE + x, y), rgba(colour))
    return canvas


def lettering(text: str, size: int, colour: Colour = INK, weight: int = 0) -> Canvas:
    """Text in the game's font with hard edges, thickened by `weight` pixels and trimmed."""
    font = ImageFont.truetype(str(FONT), size)
    _, _, right, bottom = font.getbbox(text, stroke_width=weight)
    margin = weight + 1
    shape = Image.new("L", (right + 2 * margin, bottom + 2 * margin))
    ImageDraw.Draw(shape).text((margin, margin), text, 255, font, stroke_width=weight)
    canvas = Canvas(*shape.size)
    canvas.image.paste(rgba(colour), mask=shape.point(lambda cover: 255 * (cover >= 128)))
    return canvas.trimmed()

"""The sets of figures. All are light inside a dark outline, so that they read on any ground."""

from tools.artkit import *

FACES = props("com/digits")
ORDER = "0123456789,G%+-x/"

DIGITS = "0123456789"
COUNTER = DIGITS + "/x+-,"
AMOUNT = DIGITS + "Gx+-,"

# The outline, then the lower and the upper half of the figure.
WHITE_INK = "045"
GOLD_INK = "ekl"
RED_INK = "acd"
BLUE_INK = "ux5"


def figure(face: str, character: str, ink: str, scale: int = 1) -> Canvas:
    shape = FACES.frames(face)[ORDER.index(character)].scaled(scale)
    two_tone = Canvas(shape.w, shape.h, ink[1]).rect(0, 0, shape.w, shape.h // 2 + 1, ink[2])
    return two_tone.masked(shape).outlined(ink[0], corners=True)


def figures(face: str, characters: str, ink: str, w: int, h: int, scale: int = 1) -> list[Canvas]:
    return [Canvas(w, h).centre(figure(face, each, ink, scale)) for each in characters]


SETS = {
    "NUM_0": ("large", ORDER, WHITE_INK, 8, 10),
    "NUM_0_RED": ("large", ORDER, RED_INK, 8, 10),
    "NUMBER00": ("large", ORDER, WHITE_INK, 8, 10),
    "NUM11": ("large", ORDER, GOLD_INK, 8, 10),
    "NUM_01": ("large", COUNTER, WHITE_INK, 8, 10),
    "NUM5": ("large", DIGITS + ",GG", WHITE_INK, 8, 10),
    "NUM6": ("small", COUNTER, WHITE_INK, 6, 8),
    "NUM10": ("small", COUNTER, "a55", 6, 9),
    "NUM13": ("small", COUNTER, WHITE_INK, 7, 9),
    "NUM15_RED": ("small", AMOUNT, RED_INK, 6, 8),
    "NUM15_BLUE": ("small", AMOUNT, BLUE_INK, 6, 8),
    "NUM_RANK": ("large", DIGITS[:6], GOLD_INK, 24, 24, 2),
}
for name, arguments in SETS.items():
    animation(name)(lambda arguments=arguments: figures(*arguments))

picture("NUM9")(lambda c: sheet(figures("large", DIGITS + ",", GOLD_INK, 10, 12)))


@animation("NUM5_OPT")
def runs_of_zeros() -> Frames:
    def run(zeros: int) -> Canvas:
        text = f"{10 ** zeros:,}"[1:]
        c = Canvas(8 * zeros + 4 * text.count(","), 10)
        x = 0
        for character in text:
            c.stamp(figure("large", character, WHITE_INK), x, 0)
            x += 4 if character == "," else 8
        return c

    return [run(zeros) for zeros in range(2, 9)]

"""The badges, marks and stage of the friend screen."""

from content.art.shared.badges import burst, symbol
from content.art.shared.chrome import ribbon
from content.art.shared.poses import STAND
from content.art.shared.stage import SPARKLE_FRAMES, heart_prize, sparkle, stage
from content.art.shared.townsfolk import CUSTOMERS
from tools.artkit import *

STUDENT_CELL = (16, 28)
# Frame 2 stands at the card's left and frame 1 at its right, each turned towards the card.
STUDENTS = (("mimi", False), ("pat", False), ("yuki", True))

animation("FOUNDATION")(lambda: [stage()])
animation("EFFECT00")(lambda: [sparkle(step) for step in range(SPARKLE_FRAMES)])
animation("GET")(lambda: [heart_prize()])


@animation("TRIAL")
def invitation_badge() -> Frames:
    """A gold ribbon with two people and a heart between them."""
    band = ribbon(66, 14, GOLD)
    people = symbol("people")
    heart = symbol("heart")
    band.stamp(people, 33 - people.w - 2, 1).stamp(people.mirrored(), 35, 1)
    return [band.centre(heart.cropped(0, 0, heart.w, heart.h), dy=-1)]


@animation("STUDENT")
def students() -> Frames:
    w, h = STUDENT_CELL
    frames = []
    for key, rightwards in STUDENTS:
        figure = CUSTOMERS[key].sprite(STAND)
        figure = figure.mirrored() if rightwards else figure
        frames.append(Canvas(w, h).stand(figure, w // 2, h))
    return frames


@animation("EXCLAMATION_MARK00")
def exclamation() -> Frames:
    """A gold star-burst, lit from the upper left, with a red bar and dot."""
    c = Canvas(20, 22).stamp(burst(20, 20, "I", points=10, depth=0.8), 0, 2)
    c.stamp(burst(20, 20, "i", points=10, depth=0.8), 0, 1)
    c.stamp(burst(18, 18, "k", points=10, depth=0.8), 1, 2)
    c.stamp(burst(10, 10, "l", points=10, depth=0.8), 3, 3)
    mark = Canvas(4, 12).rect(0, 0, 4, 7, WHITE, 1).rect(0, 9, 4, 3, WHITE, 1)
    return [c.stamp(mark.silhouetted("c").outlined("a"), 7, 4)]


@animation("OBJ01")
def name_card() -> Frames:
    """A blank name badge with lines to fill, and a pencil laid across it; it keeps clear of the
    panel's lower edge, two units below it."""
    c = Canvas(56, 16)
    card = Canvas(34, 14).box(0, 0, 34, 14, "qST5", radius=2)
    card.rect(2, 2, 30, 3, "b", radius=1).hline(3, 3, 28, "c")
    card.hline(5, 8, 24, "3").hline(5, 11, 18, "3")
    c.stamp(card, 4, 0)
    pencil = Canvas(22, 5).rect(4, 0, 16, 5, "k").hline(4, 0, 16, "l").hline(4, 4, 16, "i")
    pencil.rect(20, 0, 2, 5, "E").polygon([(0, 2), (4, 0), (4, 4)], "K").dot(0, 2, "0")
    pencil.vline(18, 0, 5, "3")
    return [c.stamp(pencil.outlined("I"), 31, 8)]

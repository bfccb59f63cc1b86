"""Speech balloons of the common set."""

from content.art.shared.badges import icon
from content.art.shared.chrome import *
from tools.artkit import *

THOUGHTS = """
    heart star coin bulb drop sun cloud rain snow crown shop people tick points blossom rival maple
""".split()

animation("BALLOON")(balloon_pieces)


@animation("FUKIDASHI_BASE")
def one_line_balloon() -> Frames:
    whole = balloon(18, 16)
    left, middle, right = (place(whole.cropped(x, 0, 6, 16)) for x in (0, 6, 12))
    return [left.at(-6, -19), right.at(0, -19), middle.at(0, -19),
            place(balloon_tail(8, 4)).at(-4, -4)]


@animation("FUKIDASI")
def picture_balloons() -> Frames:
    for thought in THOUGHTS:
        c = Canvas(16, 16).stamp(balloon(16, 14)).stamp(balloon_tail(6, 3), 5, 13)
        yield c.stamp(icon(thought), 2, 1)

"""The high-score pages' backdrop: a trophy on the winners' podium, under a starry curtain."""

from content.art.shared.badges import *
from content.art.shared.chrome import *
from content.art.shared.poses import CHEER, WAVE
from content.art.shared.staff import CHAIRMAN, GUIDE
from tools.artkit import *

STEP_RAMP = "qrst"
CURTAIN = ["u", mix("u", "A"), "A", mix("A", "u", 0.3)]


def curtain(c: Canvas) -> Canvas:
    c.bands(0, 0, c.w, c.h, CURTAIN, 20)
    for x in range(0, c.w, 14):
        c.vline(x, 0, c.h, mix("u", "A", 0.7)).vline(x + 1, 0, c.h, mix("u", "v", 0.4))
    c.speckle(2, 2, c.w - 4, 40, "5l", 60)
    for x, y in ((16, 8), (160, 12), (40, 30), (140, 34), (90, 4)):
        c.stamp(SYMBOLS.twinkle, x, y)
    return c.tile(0, 0, c.w, 4, pixels("iikk..kk"))


def podium(c: Canvas, x: int, top: int, w: int, mark: str) -> Canvas:
    c.box(x, top, w, c.h - top, STEP_RAMP, 1).hline(x + 1, top + 1, w - 2, "t")
    return c.stand(symbol(mark), x + w // 2, top + 12)


def trophy() -> Canvas:
    cup = Canvas(22, 24)
    cup.ellipse(1, 2, 4, 5, GOLD[1]).ellipse(17, 2, 4, 5, GOLD[1])
    cup.box(4, 0, 14, 12, GOLD, 4).rect(9, 12, 4, 6, GOLD[2]).box(5, 18, 12, 6, "IJKL", 1)
    return cup.centre(symbol("star"), 0, -6).outlined()


@animation("BG")
def winners_podium() -> Frames:
    def scene(beat: int) -> Canvas:
        c = curtain(Canvas(182, 80))
        c.rect(0, 72, c.w, 8, "S").hline(0, 72, c.w, "Q")
        podium(c, 66, 50, 50, "crown")
        podium(c, 28, 60, 38, "coin")
        podium(c, 116, 62, 38, "heart")
        c.stand(trophy(), 91, 50 - beat)
        c.stand(GUIDE.sprite(CHEER if beat else WAVE), 47, 60)
        c.stand(CHAIRMAN.sprite(WAVE if beat else CHEER).mirrored(), 135, 62)
        return c.stamp(SYMBOLS.twinkle, 100 - 8 * beat, 18 + 2 * beat)

    return hold([scene(0), scene(1)], 12)

"""The large pictures of the common set: backdrops, the fever's banner and the credits."""

import math

from content.art.shared.badges import *
from content.art.shared.chrome import *
from content.art.shared.poses import BOW, CHEER, LEAP, STAND, WAVE
from content.art.shared.staff import CHAIRMAN, CLERKS, GUIDE
from content.art.shared.townsfolk import CUSTOMERS
from tools.artkit import *

FITTINGS = props("shared/fittings")
GOODS = props("com/item_icons")


@picture("RANKING_BG")
def starry_cloth(c: Canvas) -> None:
    thread = mix("u", "v", 0.3)
    patch = Canvas(40, 40, "u").line([(0, 20), (20, 0), (40, 20), (20, 40), (0, 20)], thread)
    patch.centre(SYMBOLS.star.silhouetted(mix("u", "v", 0.55)))
    c.tile(0, 0, c.w, c.h, patch)


@picture("ANNUAL_BG")
def night_of_honours(c: Canvas) -> None:
    c.bands(0, 0, c.w, c.h, ["u", mix("u", "A"), "A", mix("A", "E"), "E"], 16)
    c.speckle(1, 1, c.w - 2, c.h * 2 // 3, "5lx", 110)
    for x, y in ((22, 40), (200, 28), (60, 120), (214, 150), (120, 16), (16, 220), (180, 250)):
        c.stamp(SYMBOLS.twinkle, x, y)
    for index, height in enumerate((46, 70, 38, 88, 56, 76, 42, 62)):
        x, top = 30 * index, c.h - height
        c.rect(x, top, 29, height, "A").tile(x + 4, top + 5, 22, height, _lit_windows(index))


def _lit_windows(seed: int) -> Canvas:
    c = Canvas(24, 32)
    for index in range(16):
        c.rect(index % 4 * 6, index // 4 * 8, 3, 4, "k" if (index * 7 + seed) % 5 < 2 else "B")
    return c


@picture("RANKING_SLOT")
def reel(c: Canvas) -> None:
    """Its words are white."""
    c.stamp(gilded(c.w, c.h, DEEP_RED)).bands(3, 3, c.w - 6, c.h - 6, "0uvvvu0", 2)


def arched_window() -> Canvas:
    c = Canvas(26, 36).box(0, 0, 26, 50, GOLD, 12).rect(3, 3, 20, 31, "W", 9)
    c.rect(3, 20, 20, 14, "X").stamp(SYMBOLS.cloud, 5, 9)
    return c.vline(13, 3, 31, "j").hline(3, 19, 20, "j").hline(0, 35, 26, "i")


@picture("RANKING_STAGE")
def guest_lounge(c: Canvas) -> None:
    floor = c.h * 5 // 8
    c.fill("D").tile(0, 0, c.w, floor, pixels("HHHHDDDD"))
    c.box(-2, floor - 14, c.w + 4, 15, "QST5").rect(0, floor, c.w, c.h, "b")
    dotted(c, 0, floor + 5, c.w, c.h, "c").hline(0, floor + 2, c.w, "k")
    for x in (55, 110, 165):
        c.stand(arched_window(), x, floor - 16).stand(FITTINGS.flowers.outlined(), x, floor - 13)
    for x in (82, 138):
        c.stand(FITTINGS.sconce.outlined(), x, 36).stand(FITTINGS.chandelier.outlined(), x, 21)
    for x in (30, c.w - 30):
        c.stand(FITTINGS.palm.outlined(), x, floor + 6)
    for inset, colour in ((0, "j"), (2, "a"), (6, "k"), (7, "a")):
        c.ellipse(30 + 2 * inset, floor + 8 + inset, 160 - 4 * inset, 28 - 2 * inset, colour)
    drape = Canvas(22, floor + 6).tile(0, 0, 22, c.h, pixels("bccdcb"))
    drape.polygon([(22, 0), (18, 24), (9, 42), (12, drape.h), (22, drape.h)], CLEAR)
    drape = drape.rect(0, 41, 10, 3, "k").outlined()
    c.stamp(drape, -1, 0).stamp(drape.mirrored(), c.w - drape.w + 1, 0)
    swag = Canvas(20, 10).ellipse(0, -9, 20, 19, "k").ellipse(0, -11, 20, 19, "b")
    c.tile(0, 0, c.w, 10, swag.ellipse(3, -11, 14, 15, "c")).frame(0, 0, c.w, c.h, "A")


@picture("FEVER_CUTIN")
def fever_banner(c: Canvas) -> None:
    rays(c.fill("g"), c.w // 2, c.h // 2, "k", 18)
    c.centre(burst(76, 60, "l", 14)).centre(symbol("big_star").scaled(2))
    crowd = list(CUSTOMERS.values())
    for index, x in enumerate((12, 32, 52, 72, 168, 188, 208, 228)):
        figure = crowd[index * 2].sprite(LEAP if index % 2 else CHEER)
        c.stand(figure if x < c.w // 2 else figure.mirrored(), x, c.h - 5 - 5 * (index % 2))
        c.stamp(symbol("heart" if index % 2 else "coin"), x - 6, 7 + 6 * (1 - index % 2))
    bulbs = pixels("aaaaaa bb5lbb bblkbb aaaaaa")
    c.tile(0, 0, c.w, 4, bulbs).tile(0, c.h - 4, c.w, 4, bulbs)


def shop_front() -> Canvas:
    c = Canvas(180, 94).bands(0, 0, 180, 80, "VWX")
    c.box(14, 12, 152, 70, "QST5").box(10, 8, 160, 7, DEEP_TEAL)
    for x in range(22, 160, 20):
        c.box(x, 19, 16, 14, "UVWX").hline(x - 1, 33, 18, "R").vline(x + 8, 20, 12, "5")
    for x, shown in ((20, ("dress", "hat", "bag")), (112, ("cake", "toy", "robot"))):
        c.box(x, 48, 48, 28, "ikll").tile(x - 2, 41, 52, 8, pixels("cccc5555"))
        c.row([GOODS[name].outlined() for name in shown], x + 3, 66, 0).hline(x + 1, 66, 46, "K")
        c.tile(x - 2, 49, 52, 2, pixels("bbbb4444 .bb..44."))
    c.box(74, 46, 32, 36, "qVWX").vline(90, 47, 34, "q").stand(icon("big_star", 24), 90, 26)
    c.rect(0, 80, 180, 14, "S").hline(0, 80, 180, "Q")
    return c.polygon([(76, 81), (104, 81), (110, 94), (70, 94)], "c")


@animation("MANUAL_IMAGE")
def staff_photograph() -> Frames:
    staff = [CLERKS[key] for key in ("rivet", "trunk", "chef", "baker", "vera", "scoop")]

    def photograph(beat: int) -> Canvas:
        c = shop_front()
        for index, (clerk, x) in enumerate(zip(staff, (16, 37, 58, 122, 143, 164), strict=True)):
            c.stand(clerk.sprite(WAVE if (index + beat) % 2 else STAND), x, 89)
        c.stand(CHAIRMAN.sprite(CHEER if beat else STAND), 80, 91)
        c.stand(GUIDE.sprite(BOW if beat else WAVE).mirrored(), 100, 91)
        return c.frame(0, 0, c.w, c.h, "q").frame(1, 1, c.w - 2, c.h - 2, "k")

    return hold([photograph(0), photograph(1)], 16)


@animation("CONGRATULATIONS")
def banner_of_stars() -> Frames:
    """The ribbon's stars light one after another from the middle out, then all flash together."""
    offsets = (-60, -42, -24, 24, 42, 60)

    def banner(lit: set[int], flash: bool) -> Canvas:
        c = ribbon(200, 40, DEEP_RED).centre(symbol("big_star"), dy=-3)
        for index, dx in enumerate(offsets):
            star = symbol("star") if index in lit else unlit(symbol("star"))
            c.centre(star, dx, -3)
        if flash:
            for dx, dy in ((-80, -14), (-6, -16), (76, -13), (-90, 10), (86, 11)):
                c.centre(SYMBOLS.twinkle, dx, dy)
        return c

    order = [{2, 3}, {1, 2, 3, 4}, set(range(6))]
    frames = [banner(lit, False) for lit in order] + [banner(set(range(6)), True)] * 2
    return hold(frames + [banner(set(range(6)), False)], 3)


@animation("ORB")
def crystal_ball() -> Frames:
    """A crystal ball on a gold stand; light swirls inside it and sparks circle it."""
    turns = [step * math.tau / 8 for step in range(8)]
    sparks = [(24 + round(20 * math.cos(turn)), 22 + round(18 * math.sin(turn))) for turn in turns]
    for beat in range(8):
        c = Canvas(48, 48)
        glow = translucent("l", 110 + 50 * (beat % 4 == 0))
        c.ellipse(2, 0, 44, 44, glow)
        c.box(12, 38, 24, 9, GOLD, 3).stamp(disc(40, VIOLET), 4, 1)
        c.ellipse(11 + beat % 3, 8, 11, 8, "D").ellipse(13, 9, 5, 4, WHITE)
        c.stamp(SYMBOLS.twinkle, 14 + (beat * 5) % 20, 14 + (beat * 3) % 14)
        for index in (beat, (beat + 4) % 8):
            sx, sy = sparks[index]
            c.centre(SYMBOLS.twinkle, sx - 24, sy - 24)
        yield c

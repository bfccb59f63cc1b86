"""Fireworks, sparkles and showers of confetti."""

import random

from tools.artkit import *

from content.art.effect.film import centred, filmed
from content.art.shared.festive import *

fittings = props("shared/fittings")


def thrown(
    c: Canvas, source: tuple[int, int], share: float, reach: int, spread: float, aim: float = 0
) -> Canvas:
    """Confetti `share` of the way through its flight. `aim` and `spread` are in turns."""
    chance = random.Random(reach)
    for index in range(reach // 2):
        way = aim + chance.uniform(-spread, spread) / 2
        distance = reach * chance.uniform(0.3, 1) * (1 - (1 - share) ** 3)
        lasts = chance.uniform(0.75, 1)
        x, y = around(*source, distance, way)
        if share < lasts:
            piece = fittings.star if index % 9 == 0 else scrap(index, int(share * 10))
            centred(c, piece, (x, y + round(reach * 0.45 * share**2)))
    return c


@filmed("EFF_FIREWORK", 12)
def firework(step: int) -> Canvas:
    c, share = Canvas(57, 57), (step + 1) / 12
    reach, droop = 26 * (1 - (1 - share) ** 2.5), 3 * share**2
    for size, sparks, ramp in ((1, 16, PINK), (0.68, 12, GOLD), (0.36, 8, TEAL)):
        for spark in range(sparks):
            if step > 8 and (spark + step) % (13 - step):
                tip = around(28, 27 + droop, reach * size, spark / sparks)
                c.dot(*tip, ramp[2])
            elif step <= 8:
                tip, tail = (around(28, 27 + droop, reach * size * part, spark / sparks)
                             for part in (1, 0.55 + 0.4 * share))
                centred(c.line([tail, tip], ramp[2]), twinkle(1, ramp[3]), tip)
    return c.centre(twinkle(6 - 2 * step, "l")) if step < 3 else c


def ring_of(spark: Canvas, count: int, reach: float) -> Canvas:
    c = Canvas(32, 32)
    for index in range(count):
        centred(c, spark, around(16, 16, reach, (index + 0.5) / count))
    return c


@animation("EF_FIREWORK")
def sparkle() -> Frames:
    for heart, spark, reach in ((4, 0, 3), (8, 1, 6), (12, 2, 9), (8, 3, 12), (4, 3, 14),
                                (2, 2, 15), (0, 1, 16)):
        yield centred(ring_of(twinkle(spark, "G"), 4, reach), twinkle(heart), (16, 16))


@animation("EF_BOON")
def gift_lands() -> Frames:
    for step in range(13):
        spark = fittings.star.outlined() if step < 8 else twinkle((13 - step) // 2)
        c = ring_of(spark, 6, min(3 + 1.5 * step, 12))
        yield centred(c, twinkle(10 - 2 * step, "l"), (16, 16)) if step < 5 else c


@filmed("EFF_NEWOPEN", 20, ticks=2)
def opening(step: int) -> Canvas:
    c, share = Canvas(60, 64), (step + 1) / 20
    if step == 19:
        return c
    thrown(c, (2, 50), share, 52, aim=0.08, spread=0.14)
    thrown(c, (57, 50), share, 54, aim=-0.08, spread=0.14)
    for x, ramp, speed in ((8, RED, 46), (26, GOLD, 38), (44, BLUE, 50)):
        balloon = toy_balloon(ramp).faded(min(255, 64 * (19 - step)))
        c.stamp(balloon, x + step // 3 % 2, 50 - round(speed * share))
    return c


@filmed("EFF_TOPICBONUS", 8, ticks=4)
def talked_of(step: int) -> Canvas:
    c = Canvas(60, 64)
    for index, (x, y) in enumerate(((9, 20), (30, 12), (50, 24), (18, 42), (41, 38), (53, 50))):
        age = (step + 3 * index) % 8
        reach = (2, 3, 5, 3, 2, 1, 0, 0)[age]
        if reach:
            centred(c, twinkle(reach, "kG"[index % 2]), (x, y - age))
    return c


@filmed("EFF_EVENTBOX", 21)
def parcel_bursts(step: int) -> Canvas:
    c, opens = Canvas(96, 64), 6
    box = Canvas(20, 14).box(0, 0, 20, 14, RED).rect(8, 1, 4, 12, "k")
    lid = Canvas(24, 12).box(0, 6, 24, 6, RED).rect(10, 7, 4, 4, "k")
    lid.stand(pixels("kkk....kkk k.lk..kl.k k..kkkk..k .jjjkkjjj.").outlined(), 12, 7)
    if step < opens:
        shake = (0, -1, 1, -2, 2, 0)[step]
        return c.stand(box, 48 + shake, 50).stand(lid, 48 - shake, 39)
    age = step - opens
    parcel = Canvas(96, 64).stand(box, 48, 50).stand(lid, 48 + age, max(36 - 5 * age, 12))
    c.stamp(parcel.faded(min(255, max(0, 50 * (11 - age)))))
    return thrown(c, (48, 36), (age + 1) / 16, 42, spread=0.5)


@filmed("EFF_CONFETTI", 6)
def shower(step: int) -> Canvas:
    """Twice the size, since the game halves it."""
    return confetti(Canvas(60, 60), 24, 57, fallen=step * 57 // 6).scaled(2)


@animation("EFF_PARTY_POPPER")
def party_popper() -> Frames:
    cone = Canvas(20, 20).polygon([(0, 11), (11, 0), (19, 19)], "k")
    stripes = Canvas(20, 20).line([(2, 17), (17, 2)], "c", 3).line([(8, 21), (21, 8)], "s", 3)
    cone = cone.stamp(stripes.masked(cone)).line([(1, 10), (10, 1)], WHITE, 2).outlined()
    for step in range(36):
        c, age = Canvas(100, 100), step - 12
        if age >= 0:
            thrown(c, (78, 78), (age + 1) / 24, 84, aim=-0.09, spread=0.15)
        if 0 <= age < 3:
            centred(c, twinkle(10 - 3 * age), (76, 76))
        recoil = 2 if 0 <= age < 4 else 0
        yield c.stamp(cone, 74 + recoil, 74 + recoil)

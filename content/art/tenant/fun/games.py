"""Stalls, machines and indoor games."""

from tools.artkit import *

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import Room, room
from content.art.shared.surfaces import *
from content.art.tenant.fixtures import *

things = Things("tenant/fun/games")


@room("capsule_toys")
def capsule_toys(r: Room) -> None:
    r.decorate(wallpaper(GOLD, DOTS), chequers("x", "5"))
    r.valance(fascias.bunting(*BRIGHTS))
    machines = assorted(things.capsule_machine)
    piles = ((9, machines[:3]), (21, machines[3:5]), (39, machines[5:7]), (51, machines[1:4]))
    for x, pile in piles:
        r.put(stacked(*pile), x, 47)
    r.hang(things.giant_capsule, 30, 9)
    r.put_front(heap(ball(6, 6, PINK).rect(1, 1, 4, 2, "X"), 2), 30, 52)


@room("goldfish")
def goldfish(r: Room) -> None:
    r.decorate(wallpaper(RED, "000002222").recoloured([tint(RED)], [WHITE]), flagstones(CREAM))
    r.valance(fascias.awning(BLUE))
    r.sign(things.scoop, RED)
    r.hang(framed(water(28, 16).centre(things.giant_goldfish), WOOD), 78, 9)
    r.hang(rail(22, [things.fish_bag], "J", gap=0), 48, 20)
    r.hang(rail(22, [things.fox_mask], "J"), 106, 20)
    for x in (42, 54, 101, 112):
        r.suspend(fittings.lantern, x, 8)
    tub = basin(76, 19, BLUE)
    fish = assorted(things.bare.goldfish, (RED, ORANGE, IRON))
    shoal = ((12, 7), (21, 11), (30, 6), (38, 10), (47, 6), (55, 11), (64, 7))
    scatter(tub, [*fish, fish[0].mirrored()], *shoal)
    r.put(tub, 77, 51)
    r.till(PINE, RED)


@room("fortune")
def fortune(r: Room) -> None:
    r.decorate(night_sky(60, 44, "AB"), carpet(RED))
    drape = curtain(16, 42, VIOLET, tied=True)
    r.back.stamp(drape, 1, 2).stamp(drape.mirrored(), 41, 2)
    r.valance(fascias.swags(PINK))
    r.hang(things.mystic_eye, 30, 8)
    r.hang(lined_up([things.tarot], 13), 46, 21)
    r.seating(stool(GOLD))
    r.glow(41, 33, 11, "D")
    # The mystic waits in the middle, behind the ball; the sitter faces her from the right.
    r.put_front(table(36, GOLD, pixels("BBBB BkBB BBBB BBBk BBBB kjkj")), 38)
    r.put_front(things.crystal_ball, 41, 42)
    r.put_front(fittings.candle, 8)


def photo_strip(faces: list[Canvas]) -> Canvas:
    """A print of three poses, one above the other, with a white margin at its foot."""
    strip = Canvas(7, 7 * len(faces) - len(faces) + 3, "5")
    for index, face in enumerate(faces):
        strip.stamp(face, 0, index * 6)
    return strip.outlined("2")


def sticker_machine() -> Canvas:
    """The booth: a lit hood with its camera, a curtain drawn back and a stool inside."""
    c = block(36, 42, PINK, 3)
    c.box(2, 0, 32, 9, VIOLET, 2).tile(4, 2, 28, 1, pixels("l5.."))
    c.stamp(things.booth_camera, 14, 1).stamp(things.flash_lamp, 5, 2)
    c.stamp(things.flash_lamp, 25, 2)
    c.box(10, 11, 24, 31, VIOLET).rect(12, 13, 20, 29, "W")  # the backdrop, pale sky
    c.dither(12, 13, 20, 6, "X").stamp(fittings.heart, 20, 15)
    c.stamp(stool(GOLD), 16, 33)
    c.stamp(curtain(11, 31, VIOLET, tied=True).mirrored(), 23, 11)
    c.box(1, 14, 8, 9, IRON).rect(2, 15, 6, 6, "X").dot(3, 16, "5").dot(6, 18, "G")  # the screen
    return c.box(2, 28, 6, 2, IRON).box(1, 34, 8, 7, PINK)


@room("photo_booth")
def photo_booth(r: Room) -> None:
    r.decorate(wallpaper(PINK, DOTS), chequers("H", "5"))
    r.valance(fascias.neon(PINK))
    r.sign(things.booth_camera, VIOLET, x=14)
    faces = [things.snapshot, things.sweetheart_snapshot]
    wall = Canvas(16, 26)
    wall.stamp(photo_strip([faces[0], faces[1], faces[0]]), 0, 0)
    wall.stamp(photo_strip([faces[1], faces[0], faces[1]]), 8, 4)
    r.hang(wall, 11, 17)
    r.put(sticker_machine(), 40, 48)
    twinkle(r.back, (55, 12), (24, 13))


def cabinet(ramp: str, game: Canvas) -> Canvas:
    c = Canvas(18, 33).box(1, 0, 16, 33, ramp).box(0, 0, 18, 7, ramp).rect(2, 2, 14, 3, "l")
    c.tile(3, 3, 12, 1, pixels("cc.w.")).stamp(screen(game), 2, 7).box(0, 20, 18, 4, STEEL)
    c.stamp(pixels("c....... 1..kk.oo"), 4, 19)
    return c.box(6, 26, 6, 5, IRON).dot(8, 28, "g")


def claw_machine() -> Canvas:
    c = block(25, 38, PINK, 2).rect(2, 7, 21, 19, "X").tile(2, 2, 21, 2, pixels("5l. lk."))
    c.stamp(lined_up(assorted(things.plush, (GOLD, BLUE, GREEN)), 21, -1), 2, 19)
    c.stamp(things.plush, 9, 12).stamp(things.bare.claw.shaded(-1), 9, 7)
    return c.box(0, 26, 25, 4, CHINA).box(3, 31, 9, 6, IRON).rect(17, 27, 3, 1, "c")


@room("arcade")
def arcade(r: Room) -> None:
    confetti = Canvas(30, 10, "A").speckle(0, 0, 30, 10, "Gtk", 22)
    r.decorate(wallpaper(BLUE, DIAMONDS, dark=True), confetti)
    r.valance(fascias.neon(TEAL))
    r.sign(things.joystick, PINK)
    games = (things.bare.ship_game, things.bare.maze_game, things.bare.race_game)
    for x, ramp, game in zip((45, 63, 81), (RED, GOLD, TEAL), games):
        r.glow(x, 22, 13, "W")
        r.put(cabinet(ramp, game), x)
    r.put(claw_machine(), 104)
    r.till(VIOLET, GOLD)


@room("hand_game")
def hand_game(r: Room) -> None:
    r.decorate(wallpaper(GREEN, STRIPES), chequers("k", "T"))
    r.valance(fascias.marquee(BLUE))
    r.put(block(50, 39, GOLD, 5).rect(4, 16, 42, 13, "u", 2).box(18, 31, 14, 6, IRON), 30, 47)
    signs = ((things.fist, RED), (things.two_fingers, GREEN), (things.open_hand, BLUE))
    for x, (hand, ramp) in zip((15, 30, 45), signs):
        r.hang(ball(13, 13, ramp).centre(hand), x, 9)
    r.back.stamp(tiny_text("3-2", "k"), 35, 28)
    spring = patterned(6, 6, "444443 .2222.").outlined()
    r.put(stacked(things.glove, spring, block(14, 6, RED)), 17, 51)


@room("karaoke")
def karaoke(r: Room) -> None:
    r.decorate(wallpaper(PINK, STRIPES, dark=True), chequers("A", "B"))
    r.valance(fascias.neon(GOLD))
    r.sign(things.microphone, PINK)
    for x, light in ((40, "t"), (62, "k"), (84, "G")):
        r.back.polygon([(51, 15), (x - 5, 50), (x + 5, 50)], translucent(light, 60))
    r.back.speckle(4, 8, 112, 24, "tkH", 40)
    r.suspend(things.mirror_ball, 51, 8, "3")
    video = Canvas(32, 16).bands(0, 0, 32, 10, "Gh", 2).ellipse(12, 3, 9, 9, "l")
    video.rect(0, 9, 32, 7, "u")
    video.tile(2, 11, 28, 2, pixels("555.55.")).tile(2, 11, 14, 2, pixels("GGG.GG."))
    r.hang(screen(video), 86, 8)
    r.hang(loudspeaker(11, 16), 111, 9)
    r.put(sofa(58, RED), 84, 47)
    r.put(on_pole(things.microphone, 13), 44, 50)
    r.put(things.tambourine, 100, 42)
    r.till(IRON, PINK)


@room("bowling")
def bowling(r: Room) -> None:
    r.decorate(wallpaper(TEAL, DIAMONDS), carpet(RED))
    r.valance(fascias.marquee(RED))
    r.sign(things.bowling_ball, BLUE)
    r.put(block(108, 18, BLUE).tile(2, 2, 104, 3, pixels("ccc... .ccc.. ..ccc.")), 122, 28)
    for x in (88, 122, 156):
        near = 2 * (x - 122) // 17 + x
        r.back.polygon([(x - 16, 28), (x + 16, 28), (near + 19, 53), (near - 19, 53)], "1")
        r.back.polygon([(x - 12, 28), (x + 12, 28), (near + 15, 53), (near - 15, 53)], "h")
        for board in (-8, 0, 8):
            r.back.line([(x + board * 3 // 4, 29), (near + board, 53)], "L")
        r.back.rect(x - 14, 17, 28, 11, INK).stamp(pixels("...c... ..ccc.. c.....c"), near - 3, 43)
        for count, foot in ((4, 28), (3, 30)):
            r.back.stand(lined_up([things.pin], 5 * count + 1, 0), x, foot)
    r.put(things.bowling_ball.recoloured(RED, VIOLET), 124, 41)
    r.put(stacked(things.giant_pin, block(16, 12, RED)), 48, 42)
    balls = lined_up(assorted(things.bowling_ball), 26)
    r.put_front(stacked(balls, block(28, 5, STEEL, 2)), 52, 53)
    r.till(RED, GREY)


def crooked_house() -> Canvas:
    c = Canvas(44, 39).polygon([(5, 38), (8, 15), (35, 12), (39, 38)], "J")
    c.stamp(patterned(44, 39, "J J J I").masked(c))
    c.polygon([(2, 17), (19, 0), (24, 5), (42, 14)], "B")
    c.line([(2, 17), (19, 0)], "C").stamp(oval(6, 6, "I", "k"), 17, 7)
    c.stand(arch(12, 17, INK), 22, 39)
    for x, y in ((9, 20), (29, 18)):
        c.stamp(window(7, 9, IRON, Canvas(3, 5, "k")), x, y)
    return c.stamp(pixels("cc.cc"), 20, 28).outlined(INK)


@room("haunted_house")
def haunted_house(r: Room) -> None:
    r.decorate(night_sky(120, 44, "0Aq"), flagstones(IRON))
    r.valance(pixels("aaaaaaaaa bbbbbbbbb bcbb.bbb. .b....b.. .b......."))
    r.sign(things.pumpkin, VIOLET, ground="A")
    r.back.stamp(ball(17, 17, "jkll"), 71, 6).stamp(things.bare.cobweb.mirrored(), 110, 5)
    r.put(crooked_house(), 95)
    r.put(patterned(36, 14, ".2.. 222. .2.. .2.. 2222 .2.. .2.. .2.. .2.. .2.. .2.. 2222"), 54, 44)
    well = patterned(18, 9, "33332 33332 22222 32333 32333 22222").outlined()
    r.glow(51, 24, 13, "t")
    r.put(stacked(things.ghost, Canvas(1, 5), well), 51, 49)
    scatter(r.back, [things.bat, things.bare.wisp], (68, 13), (39, 15), (108, 18), (67, 28))
    r.put_front(things.grave, 70)
    r.put_front(things.pumpkin, 111, 52)
    r.till(IRON, VIOLET)

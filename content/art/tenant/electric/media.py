"""The shops for sound, pictures, games and computers."""

from tools.artkit import *

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import Room, room
from content.art.shared.surfaces import *
from content.art.tenant.fixtures import *

things = Things("tenant/electric/media")


def sleeves() -> list[Canvas]:
    covers = (fittings.bare.star, fittings.bare.heart, rainbow(9, 5), ball(7, 7, GOLD))
    grounds = (BLUE, GOLD, TEAL, PINK)
    return [block(11, 11, ramp).centre(cover) for ramp, cover in zip(grounds, covers)]


@room("records")
def records(r: Room) -> None:
    r.decorate(wallpaper(RED, BRICKS), chequers("1", "T"))
    r.valance(fascias.neon(PINK))
    r.sign(things.disc, PINK)
    r.hang(wall_shelf(50, sleeves(), IRON, gap=1), 62, 9)
    r.hang(lined_up([things.disc, things.disc.recoloured("01", "kl")], 48, 1), 62, 24)
    r.glow(103, 30, 17, "G")
    r.put(stacked(things.jukebox, block(24, 6, IRON)), 103)
    for x, covers in ((50, sleeves()), (76, sleeves()[::-1])):
        r.put_front(stacked(lined_up(covers, 23, -7), block(25, 8, PINE), overlap=4), x, 52)
    r.till(IRON, PINK)


def newscast(w: int, h: int) -> Canvas:
    c = Canvas(w, h, "W").stamp(ball(8, 8, GREEN), w - 9, 1)
    return screen(c.stand(things.newsreader, w * 2 // 5, max(h, 12)).hline(0, h - 1, w, "k"))


@room("televisions")
def televisions(r: Room) -> None:
    r.decorate(wallpaper(STEEL, PANELS, dark=True), carpet(BLUE))
    r.valance(patterned(56, 5, "".join(colour * 8 for colour in "5kVoGcv")))
    r.sign(things.portable_tv, BLUE)
    for x in (46, 108):
        for y in (9, 24):
            r.hang(newscast(14, 10), x, y)
    main = Canvas(38, 25, "W").stamp(ball(14, 14, BLUE).speckle(3, 3, 8, 8, "o", 40), 23, 2)
    main.stand(things.bare.newsreader.scaled(2), 13, 24).rect(0, 21, 38, 4, "b")
    r.hang(screen(main.tile(2, 22, 34, 2, pixels("555.55.5."))), 77, 9)
    r.put_front(stacked(lined_up(assorted(things.portable_tv), 72, 2), block(76, 5, CHINA)), 77, 53)
    r.till(BLUE, GREY)


def demo_kiosk() -> Canvas:
    level = Canvas(20, 14, "W").stamp(fittings.bare.cloud, 8, 1)
    level.tile(0, 11, 20, 3, pixels("oo KJ JK"))
    level.stamp(things.bare.slime, 2, 4).tile(12, 7, 6, 2, pixels("lk. kj."))
    return stacked(screen(level, RED), block(16, 16, RED).centre(things.small_pad, dy=-3))


@room("video_games")
def video_games(r: Room) -> None:
    r.decorate(wallpaper(VIOLET, "0011 0011 1100 1100"), carpet(TEAL))
    r.valance(fascias.neon(GREEN))
    r.sign(things.small_pad, GREEN)
    r.put(demo_kiosk(), 50)
    r.glow(91, 14, 14, WHITE)
    r.hang(things.gamepad, 91, 8)
    scatter(r.back, assorted(things.slime, (PINK, BLUE), GREEN), (69, 15), (112, 15))
    games = assorted(things.game_box)
    r.put(shelves(50, [games, games[::-1]], IRON), 91)
    r.put_front(crate(20, games[3], GOLD), 70, 53)
    r.till(VIOLET)


def workstation(view: Canvas) -> Canvas:
    return stacked(screen(view, CHINA), block(5, 4, STEEL), things.keyboard)


def glowing_tower() -> Canvas:
    c = block(24, 34, IRON, 1).rect(3, 3, 11, 27, "q")
    c.tile(4, 4, 9, 25, pixels("s.ss. s...k sss.. ....."))
    for y, colour in ((3, "G"), (12, "t"), (21, "k")):
        c.stamp(oval(9, 9, colour, "0", "1", colour), 13, y)
    return c.line([(4, 10), (8, 14), (8, 24)], "G", 2).line([(3, 8), (8, 3)], GLINT, 2)


@room("computers")
def computers(r: Room) -> None:
    circuits = wallpaper(TEAL, "22220000 00020000 00023000 00000000 00000111 00000100")
    r.decorate(circuits, carpet(STEEL))
    r.valance(fascias.neon(BLUE))
    r.sign(things.laptop, BLUE)
    code = patterned(16, 10, "ooo0oo0oooo00000 0 00oo0ooo0kk00000 0").recoloured(".", "0")
    chart = Canvas(16, 10, WHITE).row([Canvas(3, h, c) for h, c in zip((3, 5, 8), "wkc")], 2, 9)
    drawing = Canvas(16, 10, "H").centre(fittings.bare.cat, dy=1)
    for x, views in ((62, (code, sky_view(16, 10))), (151, (chart, drawing))):
        r.put(display_table(48, [workstation(view) for view in views], CHINA, gap=3), x, 48)
        r.hang(wall_shelf(46, [things.laptop], STEEL), x, 8)
    r.glow(106, 26, 20, "G")
    r.put(stacked(glowing_tower(), block(30, 5, BLUE)), 106, 47)
    r.till(STEEL)


def brass_horn(w: int, h: int) -> Canvas:
    """A flared horn, its throat low at the left and its bell open to the upper right."""
    c = Canvas(w, h)
    throat = (2, h - 3)
    bell = (w // 3, 0, w - w // 3, h * 3 // 4)  # x, y, width and height of the mouth
    mouth_left, mouth_top, mouth_w, mouth_h = bell
    rim_top = (mouth_left + 2, mouth_top + mouth_h // 3)
    rim_foot = (mouth_left + mouth_w // 2, mouth_top + mouth_h)
    cone = [throat, rim_top, rim_foot]
    c.polygon(cone, "j").line([throat, cone[1]], "l").line([throat, cone[2]], "i")
    c.ellipse(*bell, "i").ellipse(mouth_left + 1, mouth_top + 1, mouth_w - 2, mouth_h - 2, "k")
    c.ellipse(mouth_left + 3, mouth_top + 3, mouth_w - 6, mouth_h - 6, "1")
    c.ellipse(mouth_left + mouth_w // 2 - 1, mouth_top + mouth_h // 2 - 1, 3, 3, "0")
    c.dot(mouth_left + 2, mouth_top + 3, "l")
    return c.box(0, h - 5, 6, 5, GOLD).outlined("1")


def amplifier() -> Canvas:
    """Two lit meters, a row of glowing valves and a big volume knob."""
    amp = block(30, 10, GREY)
    for x in (3, 11):
        amp.rect(x, 2, 6, 4, "l").line([(x + 1, 5), (x + 4, 3)], "a")
    amp.stamp(oval(5, 5, "1", "3"), 21, 2)
    valves = lined_up([things.valve], 24)
    return stacked(valves, amp)


@room("hifi")
def hifi(r: Room) -> None:
    r.decorate(wallpaper(WOOD, "2220 1110 1110", dark=True), carpet(RED))
    r.valance(fascias.cornice(IRON))
    r.sign(things.headphones, GOLD)
    for x, facing in ((50, False), (104, True)):
        horn = brass_horn(22, 22)
        r.put(stacked(horn.mirrored() if facing else horn, loudspeaker(22, 22, WOOD)), x, 47)
    r.glow(77, 28, 12, "g")
    r.put(display_table(32, [amplifier()]), 77)
    r.hang(rail(28, assorted(things.headphones, (RED, SNOW, BLUE)), "j"), 77, 10)
    r.put_front(things.turntable, 77, 52)
    r.till(WOOD, IRON)
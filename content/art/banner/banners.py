"""The promotion banners: an invitation to a friend, our other games, our site and our news.
Each is a strip of sky in the store's teal frame, with its subject in the middle."""

from content.art.shared.assistants import POPPY
from content.art.shared.badges import symbol
from content.art.shared.chrome import DEEP_TEAL, gilded, relief
from content.art.shared.festive import twinkle
from content.art.shared.poses import WAVE
from content.art.shared.townsfolk import CUSTOMERS
from tools.artkit import *

BANNER = (320, 50)
_SKY = ("U", "V", "W")
_GAMES = ("lineup/GM139", "lineup/GM140", "lineup/GM141")
_GAME_WINDOW = (16, 14, 36, 36)  # the part of each game's picture that the banner shows


def framed_sky(c: Canvas) -> Canvas:
    w, h = BANNER
    c.box(0, 0, w, h, DEEP_TEAL, radius=3).bands(3, 3, w - 6, h - 6, _SKY, seam=3)
    c.hline(3, h - 4, w - 6, "j").hline(3, h - 5, w - 6, "k")
    for x, y in ((18, 10), (64, 34), (250, 8), (300, 30), (150, 6), (196, 38)):
        c.stamp(twinkle(1, "5"), x, y)
    return c


def envelope() -> Canvas:
    c = Canvas(24, 16).rect(0, 0, 24, 16, "5").polygon([(0, 0), (23, 0), (12, 9)], "4")
    c.line([(0, 15), (9, 7)], "3").line([(23, 15), (14, 7)], "3")
    return c.outlined("2").centre(symbol("heart"), dy=1)


def motion_lines(c: Canvas, x: int, y: int, length: int) -> Canvas:
    for row, inset in ((0, 4), (4, 0), (8, 6)):
        c.hline(x + inset, y + row, length - inset, "5")
    return c


@picture("LUME_BANNER_00")
def invitation(c: Canvas) -> Canvas:
    """Poppy waves an envelope across to a friend, who waves back."""
    framed_sky(c)
    friend = CUSTOMERS["hana"].sprite(WAVE)
    c.stand(POPPY.sprite(WAVE).mirrored(), 86, 46).stand(friend, 234, 46)
    motion_lines(c, 118, 18, 26)
    c.centre(envelope(), dx=0, dy=-2)
    c.stamp(symbol("heart"), 196, 8).stamp(symbol("heart"), 118, 32)
    return c


@picture("LUME_BANNER_02")
def other_games(c: Canvas) -> Canvas:
    """Our other games side by side, each a tile of its own picture."""
    framed_sky(c)
    tiles = [drawn(name).cropped(*_GAME_WINDOW) for name in _GAMES]
    x = (BANNER[0] - 3 * 44) // 2
    for tile in tiles:
        c.stamp(gilded(42, 42, radius=4).centre(tile), x, 4)
        x += 44
    c.stamp(symbol("big_star"), x - 4 * 44 - 8, 16).stamp(symbol("big_star"), x + 6, 16)
    return c


@picture("LUME_BANNER_03")
def site(c: Canvas) -> Canvas:
    """A browser window with our store in it, and a hand about to tap it."""
    framed_sky(c)
    window = Canvas(96, 40).box(0, 0, 96, 40, DEEP_TEAL, radius=2).rect(2, 8, 92, 30, "5")
    for x, colour in ((4, "c"), (9, "k"), (14, "o")):
        window.rect(x, 3, 3, 3, colour, 1)
    window.rect(20, 3, 70, 3, "s", 1)
    store = symbol("store")
    window.stand(store, 48, 36).stand(symbol("people"), 22, 36).stand(symbol("people"), 74, 36)
    c.centre(window, dy=-1)
    hand = props("shared/pointing").hand.outlined(INK).turned(90).mirrored()
    c.stamp(hand, 200, 26)
    c.stamp(globe(), 84, 10)
    return c


def globe() -> Canvas:
    g = Canvas(19, 19).ellipse(0, 0, 19, 19, WHITE).ellipse(1, 1, 17, 17, "w")
    g.ellipse(5, 0, 9, 19, WHITE).ellipse(6, 1, 7, 17, "w").vline(9, 0, 19, WHITE)
    g.hline(0, 9, 19, WHITE).hline(2, 4, 15, WHITE).hline(2, 14, 15, WHITE)
    return g.outlined("u")


@picture("LUME_BANNER_04")
def news(c: Canvas) -> Canvas:
    """A folded newspaper with a picture on its front, and a megaphone calling out."""
    framed_sky(c)
    paper = Canvas(60, 38).rect(0, 0, 60, 38, "5").rect(0, 0, 60, 8, "4")
    paper.rect(4, 2, 36, 4, "1").rect(4, 11, 24, 16, "W").stamp(symbol("sun"), 8, 13)
    for y in range(11, 34, 4):
        paper.hline(32, y, 24, "3")
    paper.hline(4, 30, 24, "3").hline(4, 34, 18, "3").vline(59, 0, 38, "3")
    c.centre(paper.outlined("2"), dx=-20, dy=-1)
    horn = Canvas(26, 20).polygon([(0, 7), (16, 0), (16, 19), (0, 12)], "c")
    horn.rect(16, 0, 4, 20, "d", 1).rect(0, 6, 4, 8, "b").rect(4, 12, 3, 8, "1")
    c.stamp(relief(horn.masked(horn), RED), 196, 14)
    for y, length in ((10, 8), (22, 12), (34, 8)):
        c.hline(226, y + (4 if y == 22 else 0), length, "5")
    return c


INVITATION = (
    "ヴェンドリア2で一緒にお店を育てよう！",
    "Come and build a store with me in Vendoria 2!",
)


@data_file("friend_banner.txt")
def invitation_text() -> bytes:
    """In both languages, since the friend may read either; the link follows it."""
    return "\n".join(INVITATION).encode()

"""The default list of our other games, and a picture of each. The list's texts are the games'
own, in Japanese and English; the screen lays them out in white, 160 wide and three lines high."""

from dataclasses import dataclass

from content.art.shared.chrome import DEEP_TEAL
from content.art.shared.festive import twinkle
from tools.artkit import *
from tools.content.huffman import compress

ICON_SIDE = 64
UPDATED = "2026-12-01 00:00:00"
NEW_GAME_PRIORITY = 1  # shown first while it has never been shown
WEIGHT = 100  # the weight table's first row: any game that shows it, this weight


@dataclass(frozen=True)
class Game:
    id: int
    store_id: str  # without "http://", the screen makes the store's link from it
    japanese: str
    english: str
    priority: int = 0


GAMES = (
    Game(139, "jp.vendoria.harbour", "連絡船で島をつなごう!<br>港町づくりゲーム",
         "Ferries for every isle!<br>Build a harbour town", NEW_GAME_PRIORITY),
    Game(140, "jp.vendoria.pocketzoo", "ポケットの中の動物園<br>仲よしの動物をそだてよう",
         "A zoo in your pocket:<br>raise friendly animals"),
    Game(141, "jp.vendoria.skyhotel", "雲の上のホテルへようこそ<br>お客さまを笑顔にしよう",
         "A hotel above the<br>clouds: make guests smile"),
)


def entry(game: Game, text: str) -> str:
    """Banner text, link, image name part, priority and weight table, joined by "@"."""
    return "@".join((text, game.store_id, "", str(game.priority), f"0,{WEIGHT}"))


@data_file("list.bin")
def game_list() -> bytes:
    lines = [f"{g.id}\t{entry(g, g.japanese)}\t{entry(g, g.english)}" for g in GAMES]
    return compress("\n".join(lines).encode())


@data_file("update.txt")
def update_time() -> bytes:
    return UPDATED.encode()


def framed(c: Canvas) -> Canvas:
    """A rounded tile in the store's teal rim, like a key of the game."""
    rim = Canvas(ICON_SIDE, ICON_SIDE).box(0, 0, ICON_SIDE, ICON_SIDE, DEEP_TEAL, radius=8)
    inside = Canvas(ICON_SIDE - 6, ICON_SIDE - 6).rect(0, 0, ICON_SIDE - 6, ICON_SIDE - 6, WHITE, 6)
    return rim.stamp(c.masked(inside), 3, 3)


@picture("GM139")
def harbour(c: Canvas) -> Canvas:
    scene = Canvas(58, 58).bands(0, 0, 58, 40, ("V", "W", "X"))
    scene.ellipse(38, 6, 12, 12, "l").ellipse(40, 8, 8, 8, "5")
    scene.ellipse(2, 26, 24, 18, "n").ellipse(4, 27, 20, 14, "o").rect(10, 20, 2, 8, "J")
    scene.ellipse(6, 14, 10, 8, "n").ellipse(7, 15, 8, 5, "p")
    scene.ellipse(40, 30, 22, 14, "n").ellipse(42, 31, 18, 10, "o")
    scene.bands(0, 36, 58, 22, ("w", "v", "u"), seam=2)
    for y, x in ((40, 4), (46, 30), (52, 10), (44, 46)):
        scene.hline(x, y, 6, "x").hline(x + 2, y - 1, 3, "W")
    hull = Canvas(30, 10).polygon([(0, 0), (29, 0), (25, 9), (4, 9)], "c").hline(0, 0, 30, "d")
    hull.hline(2, 3, 26, WHITE).hline(3, 6, 23, "a")
    cabin = Canvas(16, 8).rect(0, 0, 16, 8, WHITE).hline(0, 0, 16, "4")
    for x in (2, 6, 10):
        cabin.rect(x, 3, 3, 2, "v")
    ferry = Canvas(30, 22).stamp(cabin, 6, 6).rect(17, 0, 4, 7, "c").hline(17, 0, 4, "a")
    ferry.stamp(hull, 0, 13)
    scene.stamp(ferry.outlined("1"), 14, 24).stamp(twinkle(2, "5"), 48, 22)
    return framed(scene)


@picture("GM140")
def pocket_zoo(c: Canvas) -> Canvas:
    scene = Canvas(58, 58).bands(0, 0, 58, 58, ("T", "S", "p"), seam=3)
    scene.rect(0, 42, 58, 16, "o").speckle(0, 42, 58, 16, ("n", "p"), 40, seed=140)
    neck = Canvas(26, 44).rect(14, 6, 6, 26, "k").rect(4, 26, 18, 14, "k")
    neck.ellipse(12, 0, 12, 9, "k").rect(21, 2, 4, 3, "k").dot(15, 3, INK).dot(22, 3, INK)
    for x, y in ((15, 12), (17, 20), (8, 30), (15, 32), (6, 35)):
        neck.rect(x, y, 3, 3, "I")
    neck.vline(13, 0, 3, "I").vline(17, 0, 2, "I")
    neck.rect(5, 40, 3, 4, "j").rect(18, 40, 3, 4, "j")
    scene.stamp(neck.outlined("I"), 20, 8)
    cub = Canvas(14, 12).ellipse(0, 2, 14, 10, "3").ellipse(1, 0, 5, 5, "3").ellipse(8, 0, 5, 5, "3")
    cub.ellipse(3, 4, 8, 7, "5").dot(5, 6, INK).dot(9, 6, INK).dot(7, 8, INK)
    scene.stamp(cub.outlined("1"), 4, 40)
    pocket = Canvas(58, 12).rect(0, 0, 58, 12, "F").hline(0, 0, 58, "G").hline(0, 1, 58, "H")
    for x in range(3, 58, 6):
        pocket.vline(x, 3, 7, "E")
    return framed(scene.stamp(pocket, 0, 48))


@picture("GM141")
def sky_hotel(c: Canvas) -> Canvas:
    scene = Canvas(58, 58).bands(0, 0, 58, 58, ("A", "B", "C", "D", "X"), seam=3)
    for x, y in ((6, 6), (48, 10), (14, 20), (52, 28)):
        scene.stamp(twinkle(1, "5"), x, y)
    tower = Canvas(22, 40).rect(0, 6, 22, 34, "S").rect(2, 0, 18, 8, "c").hline(2, 0, 18, "d")
    tower.rect(9, -2, 4, 4, "k")
    for y in range(10, 36, 6):
        for x in (3, 9, 15):
            tower.rect(x, y, 4, 3, "l" if (x + y) % 4 else "w")
    tower.rect(8, 34, 6, 6, "J")
    scene.stamp(tower.outlined("2"), 18, 6)
    for x, y, w in ((-4, 40, 30), (24, 44, 36), (6, 50, 44)):
        scene.ellipse(x, y, w, 14, "4").ellipse(x + 2, y + 1, w - 4, 10, WHITE)
    return framed(scene)

"""The icons of the menus: each a symbol of 26x26 on a round badge in its menu's colour."""

import math

from tools.artkit import *

symbols = props("game/menu_symbols")
SYSTEM, INFORMATION, ACTION = BLUE, TEAL, ORANGE
SIZE = 26


def icon(name: str, ramp: str):
    def register(draw):
        @picture(name)
        def badge(c: Canvas) -> None:
            c.ellipse(0, 0, 36, 36, ramp[0]).ellipse(1, 1, 34, 34, ramp[1])
            c.ellipse(1, 1, 33, 33, ramp[2]).ellipse(3, 3, 30, 30, "T").ellipse(4, 4, 28, 28, "S")
            symbol = Canvas(SIZE, SIZE)
            draw(symbol)
            c.centre(symbol.outlined())

        return draw

    return register


@icon("MENU_SAVE", SYSTEM)
def ledger(c: Canvas) -> None:
    c.rect(4, 4, 17, 20, "5").hline(5, 22, 16, "3").rect(3, 2, 17, 19, "c").rect(3, 2, 3, 22, "b")
    c.hline(6, 2, 14, "d").rect(8, 6, 9, 5, "l").hline(9, 8, 7, "j").rect(9, 21, 3, 5, "k")
    c.stamp(symbols.quill.outlined(), 13, 7)


@icon("MENU_SETTINGS", SYSTEM)
def cog(c: Canvas) -> None:
    for tooth in range(8):
        x, y = (round(11 + 11 * turn(tooth * math.pi / 4)) for turn in (math.cos, math.sin))
        c.rect(x, y, 4, 4, "3")
    c.ellipse(3, 3, 20, 20, "3").ellipse(4, 4, 17, 17, "4").ellipse(6, 6, 6, 4, "5")
    c.ellipse(8, 8, 10, 10, "2").ellipse(10, 10, 6, 6, "v")


@icon("MENU_MANUAL", SYSTEM)
def open_book(c: Canvas) -> None:
    c.rect(0, 7, 26, 16, "n").rect(1, 4, 12, 17, "5", 1).rect(13, 4, 12, 17, "5", 1)
    c.vline(12, 5, 17, "3").hline(2, 20, 22, "4").stamp(symbols.question, 16, 9)
    for y in range(8, 18, 3):
        c.hline(3, y, 7, "3")


@icon("MENU_HIGH_SCORE", SYSTEM)
def trophy(c: Canvas) -> None:
    c.frame(2, 4, 22, 7, "j").rect(6, 2, 14, 9, "k").ellipse(6, 4, 14, 13, "k")
    c.vline(8, 3, 9, "l").rect(17, 3, 3, 9, "j").hline(5, 2, 16, "l").rect(12, 16, 3, 4, "j")
    c.rect(7, 20, 12, 5, "K").hline(7, 20, 12, "L").rect(10, 22, 6, 2, "k")


@icon("MENU_QUIT", SYSTEM)
def door(c: Canvas) -> None:
    c.rect(3, 2, 16, 22, "J").rect(5, 4, 12, 20, "1")
    c.polygon([(5, 4), (12, 6), (12, 25), (5, 23)], "L").rect(10, 15, 2, 2, "i")
    c.stamp(symbols.up_arrow.turned().outlined(), 14, 8)


@icon("MENU_SCREENSHOT", SYSTEM)
def camera(c: Canvas) -> None:
    c.rect(8, 3, 10, 5, "3", 1).rect(3, 5, 3, 2, "c").rect(1, 7, 24, 15, "3", 2).rect(1, 12, 24, 8, "1")
    c.hline(3, 8, 20, "5").rect(20, 9, 3, 2, "k").ellipse(7, 9, 12, 12, "4").ellipse(9, 11, 8, 8, "v")
    c.rect(11, 13, 2, 2, "5")


@icon("MENU_STORE", INFORMATION)
def store(c: Canvas) -> None:
    c.vline(12, 0, 5, "2").rect(13, 0, 5, 3, "c").rect(3, 5, 20, 19, "5").rect(2, 5, 22, 2, "r")
    c.tile(5, 8, 16, 7, pixels("wxw. www. .... ")).tile(3, 16, 20, 3, pixels("cc55"))
    c.rect(10, 19, 6, 5, "v").vline(13, 19, 5, "x").vline(22, 7, 17, "4")


@icon("MENU_VEHICLES", INFORMATION)
def bus(c: Canvas) -> None:
    c.rect(0, 6, 26, 14, "5", 2).rect(0, 14, 26, 6, "c").hline(0, 14, 26, "k").dot(0, 17, "l")
    c.tile(2, 8, 23, 5, pixels("xxww. xwww. wwww. wwww. vvvv."))
    c.stand(symbols.wheel, 6, 23).stand(symbols.wheel, 20, 23)


def stall(w: int, h: int, stripe: str) -> Canvas:
    c = Canvas(w, h).rect(1, h // 3, w - 2, h, "L").rect(2, h // 3, w - 4, h // 2, "J")
    unit = max(w // 8, 1)
    return c.tile(0, 0, w, h // 3 + 1, pixels(stripe * unit + "5" * unit))


@icon("MENU_SHOPS", INFORMATION)
def awning(c: Canvas) -> None:
    c.stamp(stall(24, 20, "c"), 1, 3).tile(1, 10, 24, 1, pixels("bbb333"))
    for x, colour in ((5, "k"), (11, "o"), (17, "G")):
        c.ellipse(x, 15, 5, 5, colour).dot(x + 1, 16, "5")


@icon("MENU_CUSTOMERS", INFORMATION)
def couple(c: Canvas) -> None:
    c.stamp(symbols.man, 13, 3).stamp(symbols.woman.outlined(), 0, 7)


@icon("MENU_ACCOUNTS", INFORMATION)
def graph(c: Canvas) -> None:
    for x, height, ramp in ((2, 7, BLUE), (10, 11, GREEN), (18, 16, GOLD)):
        c.rect(x, 23 - height, 6, height, ramp[2]).vline(x, 23 - height, height, ramp[3])
    c.line([(2, 11), (8, 6), (11, 8), (17, 2)], "c", 2).polygon([(14, 1), (19, 1), (19, 5)], "c")


@icon("MENU_SPECIAL_FLOORS", INFORMATION)
def linked_shops(c: Canvas) -> None:
    c.row([stall(8, 10, stripe) for stripe in "cwo"], 0, 23).stamp(symbols.star, 7, 1)


@icon("MENU_RANK_UP", ACTION)
def rising_star(c: Canvas) -> None:
    c.stamp(symbols.star.scaled(2), 0, 1).stamp(symbols.up_arrow.outlined(), 14, 14)


@icon("MENU_BROKER", ACTION)
def suitcase(c: Canvas) -> None:
    c.frame(9, 3, 8, 5, "J").rect(1, 7, 24, 16, "K", 2).hline(3, 8, 20, "L").hline(2, 21, 22, "J")
    c.rect(4, 7, 2, 16, "k").rect(20, 7, 2, 16, "k").stamp(symbols.heart.outlined("5"), 7, 10)


@icon("MENU_EXPANSION", ACTION)
def hard_hat(c: Canvas) -> None:
    dome = Canvas(20, 11).ellipse(0, 0, 20, 22, "k").ellipse(3, 2, 5, 5, "l").rect(9, 0, 3, 11, "j")
    c.stamp(dome, 2, 4).rect(0, 15, 24, 3, "j", 1).hline(1, 15, 22, "l")
    c.stamp(symbols.hammer.outlined(), 14, 13)


@icon("MENU_SALES", ACTION)
def ticket(c: Canvas) -> None:
    c.rect(1, 9, 24, 13, "c", 1).frame(3, 11, 14, 9, "l").tile(19, 9, 1, 13, pixels("5 c"))
    c.stamp(tiny_text("%", "5"), 8, 13).rect(21, 14, 2, 3, "l")
    for x, y, colour in ((4, 4, "w"), (10, 1, "k"), (15, 4, "o"), (20, 2, "G")):
        c.rect(x, y, 3, 2, colour)


@icon("MENU_CLERKS", ACTION)
def clerk(c: Canvas) -> None:
    uniform = symbols.man.recoloured("vwx", "rst").rect(2, 0, 8, 2, "r").hline(1, 2, 10, "k")
    c.stamp(uniform.rect(8, 12, 2, 1, "k").scaled(2), 1, -1)


@icon("MENU_ADS", ACTION)
def megaphone(c: Canvas) -> None:
    c.rect(6, 16, 4, 7, "2").polygon([(4, 10), (17, 3), (17, 22), (4, 16)], "c")
    c.line([(5, 10), (16, 4)], "d").rect(1, 10, 4, 7, "4", 1).rect(17, 2, 3, 22, "5", 1)
    c.hline(22, 12, 4, "k").line([(22, 7), (24, 5)], "k").line([(22, 18), (24, 20)], "k")


@icon("MENU_INFO", INFORMATION)
def clipboard(c: Canvas) -> None:
    c.rect(4, 3, 18, 22, "K", 1).rect(6, 6, 14, 17, "5").rect(9, 1, 8, 5, "3", 1)
    for y in (9, 13, 17):
        c.rect(8, y, 2, 2, "o").hline(11, y + 1, 7, "2")


@icon("MENU_REQUESTS", ACTION)
def envelope(c: Canvas) -> None:
    c.rect(1, 5, 24, 17, "5", 1).line([(2, 20), (9, 13)], "4").line([(23, 20), (16, 13)], "4")
    c.line([(2, 6), (12, 15), (13, 15), (23, 6)], "3").stamp(symbols.heart, 8, 11)


@icon("MENU_ACTIONS", ACTION)
def desk_bell(c: Canvas) -> None:
    dome = Canvas(20, 11).ellipse(0, 0, 20, 22, "j").ellipse(0, 0, 18, 22, "k").ellipse(4, 2, 4, 5, "l")
    c.stamp(dome, 3, 8).rect(12, 5, 2, 3, "3").rect(10, 3, 6, 2, "4").rect(1, 19, 24, 3, "1", 1)


icon("MENU_ICON23", INFORMATION)(store)
icon("MENU_ICON16", SYSTEM)(cog)

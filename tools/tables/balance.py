"""Every number that follows from a tier: the place to tune the economy.

Tiers run from 1 to 12, two to a store rank. A curve gives its values at both ends and grows by a
constant factor from tier to tier.
"""

from dataclasses import dataclass

from .source import Row

TOP_TIER = 12
TIERS_PER_RANK = 2


def tier(row: Row) -> int:
    return row["tier"].number(1, TOP_TIER)


def rank_of(row_tier: int) -> int:
    return (row_tier - 1) // TIERS_PER_RANK


def tidy(value: float) -> int:
    """Rounds to two figures, as a price tag would."""
    return round(float(f"{value:.2g}"))


@dataclass(frozen=True)
class Curve:
    first: float
    last: float

    def __call__(self, row_tier: float, factor: float = 1) -> int:
        progress = (row_tier - 1) / (TOP_TIER - 1)
        return max(1, tidy(self.first * (self.last / self.first) ** progress * factor))


@dataclass(frozen=True)
class LevelCurve:
    """A shop's figure at its first level and at its last."""

    new: Curve
    mastered: Curve

    def __call__(self, row_tier: int, factor: float = 1) -> list[int]:
        return [self.new(row_tier, factor), self.mastered(row_tier, factor)]


@dataclass(frozen=True)
class Character:
    """How a kind of shop differs from the average."""

    price: float = 1
    stock: float = 1
    topic: float = 1
    cost: float = 1


# Shops, of two cells and of the average character.
BUILD_COST = Curve(500, 130_000)
UPKEEP = LevelCurve(Curve(16, 1500), Curve(50, 3000))
QUALITY = LevelCurve(Curve(20, 130), Curve(75, 330))
TOPIC = LevelCurve(Curve(22, 120), Curve(90, 380))
PRICE = LevelCurve(Curve(8, 55), Curve(14, 100))
STOCK = LevelCurve(Curve(40, 110), Curve(110, 280))
HEART_GAUGE = LevelCurve(Curve(60, 200), Curve(200, 160))
LEVEL_UP_POINTS = Curve(30, 220)
BROKER_HEARTS = Curve(40, 3600)
LEVEL_UP_BONUS = Curve(3, 8)
BUILD_TICKS = Curve(60, 300)
BONUS_PRIZES = {"hearts": Curve(4, 40), "points": Curve(12, 70), "popularity": Curve(150, 500)}
CHARACTERS = {
    "food": Character(price=0.85, stock=1.3),
    "daily": Character(),
    "electric": Character(price=1.45, stock=0.7, cost=1.2),
    "beauty": Character(price=1.2, stock=0.85, cost=1.1),
    "fun": Character(price=0.8, stock=1.1, topic=1.2),
    # A facility's reputation goes to its whole floor, so a little is worth much.
    "facility": Character(price=0.4, topic=0.35, cost=0.6),
}
SINGLE_SALE_PRICE = 2  # meals, booths and rides sell once a visit, other shops up to four times


def size_factor(cells: int) -> float:
    return (2 + cells) / 4


def service_slots(row_tier: int) -> int:
    return 3 + (row_tier - 1) // 4


# Customers.
SATISFACTION = Curve(24, 120)
SATISFACTION_STEP = Curve(5, 14)
BROWSING_PERCENT = Curve(80, 100)
QUALITY_LEVEL_PRIZES = {"money": Curve(60, 2500), "hearts": Curve(2, 25), "points": Curve(8, 45)}
VIP_GIFT_COSTS = {"money": Curve(250, 90_000), "hearts": Curve(10, 600), "points": Curve(25, 700)}
VISITS_BEFORE_WRITING = 2
QUALITY_LEVEL_BEFORE_SECOND_WISH = 3

# Floor managers.
KINDNESS = Curve(24, 170)
SHARPNESS = Curve(50, 600)
HIRING_FEE = Curve(200, 60_000)
SALARY = Curve(30, 3000)
CLERK_BONUS = Curve(6, 70)
LEANINGS = {"kind": (1.3, 0.75), "even": (1, 1), "sharp": (0.75, 1.3)}  # kindness, sharpness

# Services. One that raises a single figure raises it half as much again.
SERVICE_GAINS = {
    "quality": Curve(7, 45),
    "topic": Curve(7, 45),
    "price": Curve(1, 8),
    "stock": Curve(15, 70),
}
SINGLE_GAIN_FACTOR = 1.5
SERVICE_UPKEEP = Curve(4, 260)
SERVICE_HEARTS = Curve(6, 300)
SERVICE_DIFFICULTY = Curve(25, 190)
SERVICE_PRIZE = Curve(100, 9000)

# Special floors, by the mean tier of their members.
SPECIAL_FLOOR_GAINS = {"quality": Curve(10, 70), "topic": Curve(12, 90), "price": Curve(2, 16)}
SPECIAL_FLOOR_BOOK = Curve(300, 60_000)

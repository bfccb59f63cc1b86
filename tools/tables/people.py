"""Customers, their areas, VIPs and clerks."""

from . import balance, pictures
from .balance import tier
from .book import Book
from .models import find_shop, gives_hearts
from .prizes import Prize, read_prize
from .records import Record
from .source import Row
from .vocabulary import (
    AGES,
    CURRENCIES,
    NONE,
    SEXES,
    SHOP_KINDS,
    TOP_RANK,
    UNUSED,
    UNUSED_TEXT,
    named_amounts,
    numbered,
)

_CUSTOMER_FLAGS = {"start": 1, "staff": 4, "vip": 8}
_GIFTS = numbered("none", "model", "customer", "hearts", "popularity", "clerk", "money", "points")
_QUALITY_LEVEL_CURRENCY = {"child": "hearts", "adult": "points", "senior": "money"}
_SKILL_SLOTS = 3
_VIP_GATES = numbered("rank", "area", "done")
_VIP_TARGETS = numbered("sales", "hearts")


def gift(book: Book, customer: Row) -> Prize:
    return read_prize(book, customer["gift"], _GIFTS) if customer.has("gift") else Prize("none")


def _customer(book: Book, customer: Row) -> Record:
    grade = tier(customer)
    likes = [find_shop(book, key).id for key in customer.get("likes").words()] or [NONE]
    prize = gift(book, customer)
    currency = customer["age"].choice(_QUALITY_LEVEL_CURRENCY)
    return [
        *(customer.id, UNUSED, customer["name"].text(), book.job_id(customer)),
        *(UNUSED_TEXT, book.picture_id(pictures.customer_sheet(customer))),
        *(book["areas"].find(customer["area"]).id, UNUSED, UNUSED),
        [hobby.choice(SHOP_KINDS) for hobby in customer["hobbies"].unpack(3)],
        *(likes, [1] * len(likes)),
        *(_GIFTS[prize.kind], prize.id, prize.amount),
        [balance.SATISFACTION(grade), balance.SATISFACTION_STEP(grade)],
        balance.BROWSING_PERCENT(grade),
        *(customer["sex"].choice(SEXES), customer["age"].choice(AGES)),
        *(CURRENCIES[currency], balance.QUALITY_LEVEL_PRIZES[currency](grade)),
        customer.bits("flags", _CUSTOMER_FLAGS),
    ]


def customers(book: Book) -> list[Record]:
    return [_customer(book, customer) for customer in book["customers"]]


def special_customers(book: Book) -> list[Record]:
    return [
        [
            *(person.id, person["name"].text(), UNUSED_TEXT),
            book.picture_id(pictures.special_customer_sheet(person)),
        ]
        for person in book["special_customers"]
    ]


def areas(book: Book) -> list[Record]:
    return [
        [
            *(area.id, area["name"].text()),
            [ticks.number(1) for ticks in area["interval"].unpack(2)],
            [count.number(1) for count in area["passengers"].unpack(2)],
            *(area["explain"].text(), UNUSED),
        ]
        for area in book["areas"]
    ]


def jobs(book: Book) -> list[Record]:
    return [[number, job] for number, job in enumerate(book.jobs)]


def clerk_skills(book: Book) -> list[Record]:
    return [[skill.id, skill["name"].text()] for skill in book["clerk_skills"]]


def is_manager(clerk: Row) -> bool:
    return clerk.has("tier")


def hiring_rank(clerk: Row) -> int:
    if not clerk.has("rank"):
        return NONE
    return 0 if clerk["rank"].value == "start" else clerk["rank"].number(0, TOP_RANK)


def _abilities(clerk: Row) -> Record:
    """Kindness, sharpness, fee, salary, the kind boosted, the boost and its description."""
    if not is_manager(clerk):
        return [0, 0, 0, 0, NONE, 0, UNUSED_TEXT]
    grade = tier(clerk)
    kindness, sharpness = clerk["leaning"].choice(balance.LEANINGS)
    return [
        *(balance.KINDNESS(grade, kindness), balance.SHARPNESS(grade, sharpness)),
        *(balance.HIRING_FEE(grade), balance.SALARY(grade)),
        *(clerk["boosts"].choice(SHOP_KINDS), balance.CLERK_BONUS(grade)),
        clerk["explain"].text(),
    ]


def _clerk(book: Book, clerk: Row) -> Record:
    skills = book["clerk_skills"].ids(clerk.get("skills"))
    if len(skills) > _SKILL_SLOTS:
        raise clerk["skills"].error(f"a clerk has at most {_SKILL_SLOTS}")
    return [
        *(clerk.id, clerk["name"].text()),
        *(UNUSED_TEXT, book.picture_id(pictures.clerk_sheet(clerk)), book.job_id(clerk)),
        *_abilities(clerk),
        skills + [NONE] * (_SKILL_SLOTS - len(skills)),
        hiring_rank(clerk),
        int(clerk.get("rank").value == "start"),
    ]


def clerks(book: Book) -> list[Record]:
    return [_clerk(book, clerk) for clerk in book["clerks"]]


def vip_gates(vip: Row) -> dict[str, int]:
    return named_amounts(vip["when"], _VIP_GATES)


def vip_shop(book: Book, vip: Row) -> Row:
    return find_shop(book, vip["shop"].unpack(2)[0])


def _vip(book: Book, vip: Row) -> Record:
    customer = book["customers"].find(vip["customer"])
    gates = vip_gates(vip)
    shop = vip_shop(book, vip)
    measure, target = vip["target"].unpack(2)
    if measure.value == "hearts" and not gives_hearts(shop):
        raise measure.error(f"'{shop.key}' earns no hearts")
    gifts: Record = []
    for cost, effect in zip(balance.VIP_GIFT_COSTS.values(), vip["moved_by"].unpack(3)):
        gifts += [cost(tier(customer)), effect.number(-100, 100)]
    any_date_or_purse = [NONE] * 5
    return [
        *(vip.id, UNUSED, customer.id, vip["returns"].number(1)),
        *(gates.get("rank", NONE), gates.get("area", NONE)),
        *any_date_or_purse,
        *(gates.get("done", NONE), NONE, NONE),
        *(shop.id, vip["shop"].unpack(2)[1].number(0, 10)),
        *(vip["gifts"].number(1), *gifts),
        *(measure.choice(_VIP_TARGETS), target.number(1)),
        *(vip["liking"].number(0, 100), vip["hint"].text()),
    ]


def vips(book: Book) -> list[Record]:
    return [_vip(book, vip) for vip in book["vips"]]

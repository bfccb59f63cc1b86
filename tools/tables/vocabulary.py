"""Words that several sources share, and the game's numbers for them."""

from .source import Field, Row


def numbered(*words: str) -> dict[str, int]:
    return {word: number for number, word in enumerate(words)}


NONE = -1
UNUSED = 0  # a number that the game reads and never looks at
UNUSED_TEXT = ""

TOP_RANK = 5
SHOP_KINDS = numbered("food", "daily", "electric", "beauty", "fun", "facility")
KINDS = numbered(*SHOP_KINDS, "other")
SEASONS = numbered("spring", "summer", "autumn", "winter")
SEXES = numbered("m", "f", "x")
AGES = numbered("child", "adult", "senior")
CURRENCIES = numbered("money", "hearts", "points")
MOST_HEARTS_OR_POINTS = 9999


def has_flag(row: Row, flag: str) -> bool:
    return any(word.value == flag for word in row.get("flags").words())


def choice_or_none(field: Field, options: dict[str, int]) -> int:
    return field.choice(options) if field.words() else NONE


def named_amounts(field: Field, names: dict[str, int]) -> dict[str, int]:
    """Reads 'rank 2, done 10'."""
    amounts = {}
    for clause in field.clauses():
        name, amount = clause.unpack(2)
        name.choice(names)
        amounts[name.value] = amount.number(0)
    return amounts

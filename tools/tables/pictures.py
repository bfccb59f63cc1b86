"""The pictures that rows name. The content build adds them to its resource sets."""

from dataclasses import dataclass
from pathlib import Path

from .rooms import BLOCK_WIDTH, FLOOR_HEIGHT, footprint
from .source import Row, Sources

PERSON_SHEET = (520, 80)
THUMBNAIL_SIZE = (120, 64)

# The demolish and move icons hold these ids, so those two models' thumbnails go after the rest.
_DISPLACED_THUMBNAILS = {1: 165, 4: 166}


@dataclass(frozen=True)
class RowPicture:
    set_name: str
    name: str
    row: Row
    size: tuple[int, int]
    id: int | None = None  # None takes the next free one
    size_is_open: bool = False

    @property
    def note(self) -> str:
        return self.row["look"].value


def _name(row: Row, prefix: str) -> str:
    return row["picture"].value if row.has("picture") else f"{prefix}_{row.key.upper()}"


def room(model: Row) -> RowPicture:
    """The back of the room above its front."""
    width, height = footprint(model)
    size = (width * BLOCK_WIDTH, 2 * height * FLOOR_HEIGHT)
    is_animated = model.has("animation")
    return RowPicture("tenant", _name(model, "BUILDING"), model, size, size_is_open=is_animated)


def room_animation(model: Row) -> str:
    width, height = footprint(model)
    return model["animation"].value if model.has("animation") else f"BUILDING_W{width}H{height}"


def thumbnail(model: Row) -> RowPicture:
    number = _DISPLACED_THUMBNAILS.get(model.id, model.id)
    return RowPicture("thumbnail", f"ICON_{model.key.upper()}", model, THUMBNAIL_SIZE, number)


def customer_sheet(customer: Row) -> RowPicture:
    name = _name(customer, "CUSTOMER")
    return RowPicture("chara", name, customer, PERSON_SHEET, customer.id, size_is_open=True)


def special_customer_sheet(person: Row) -> RowPicture:
    return RowPicture("chara", _name(person, "SPECIAL"), person, PERSON_SHEET, size_is_open=True)


def clerk_sheet(clerk: Row) -> RowPicture:
    name = _name(clerk, "CLERK")
    return RowPicture("clerk", name, clerk, PERSON_SHEET, clerk.id, size_is_open=True)


def sale_banner(sale: Row) -> RowPicture:
    return RowPicture("com", _name(sale, "SALE"), sale, (24, 32))


def menu_icon(menu: Row) -> RowPicture:
    return RowPicture("game", _name(menu, "MENU"), menu, (36, 36))


_PICTURES_OF_EACH_ROW = (
    ("models", room),
    ("models", thumbnail),
    ("customers", customer_sheet),
    ("special_customers", special_customer_sheet),
    ("clerks", clerk_sheet),
    ("sales", sale_banner),
    ("menus", menu_icon),
)


def row_pictures(content_dir: Path) -> list[RowPicture]:
    if not (content_dir / "tables").is_dir():
        return []
    sources = Sources(content_dir)
    return [picture(row) for table, picture in _PICTURES_OF_EACH_ROW for row in sources[table]]

"""One sheet for each kind of customer, and for those who appear in their place."""

from content.art.chara.layout import CUSTOMER
from content.art.shared.figure_sheets import COLUMNS, register_sheets
from content.art.shared.figures import CELL
from content.art.shared.staff import CHAIRMAN, GUIDE
from content.art.shared.townsfolk import CUSTOMERS, REQUESTERS
from tools.artkit import *

# Those whom screens ask for by a name of their own.
_PICTURES = {
    "yuki": "M_CHARA04",
    "newbie": "M_CHARA24",
    "unit7": "M_CHARA50",
    "slugger": "M_CHARA62",
    "gloom": "M_CHARA67",
}

register_sheets(
    CUSTOMER,
    {_PICTURES.get(key, f"CUSTOMER_{key.upper()}"): look for key, look in CUSTOMERS.items()}
    | {f"SPECIAL_{key.upper()}": look for key, look in REQUESTERS.items()}
    | {"CL_GUIDE": GUIDE, "CL_KAICHO": CHAIRMAN},
)


@picture("CL_LETTER")
def letter(_: Canvas) -> Canvas:
    """A letter in every cell, since it stands in for a speaker."""
    envelope = Canvas(CELL, CELL).stamp(props("game/emoji").letter.outlined(), 12, 14)
    return sheet([envelope] * len(CUSTOMER.poses), COLUMNS)

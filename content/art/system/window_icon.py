"""The desktop window's icon: the store under its star."""

from content.art.shared.badges import symbol
from content.art.shared.chrome import gilded
from tools.artkit import *


@picture("WINDOW_ICON")
def window_icon(c: Canvas) -> Canvas:
    tile = gilded(32, 32, "qrst", 6).rect(3, 25, 26, 4, "n", 1)
    return tile.stand(symbol("store"), 15, 27).stamp(symbol("star"), 18, 3).scaled(2)

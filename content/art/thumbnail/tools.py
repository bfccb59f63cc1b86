"""The two tools of the build menu."""

from tools.artkit import *

from content.art.shared.furniture import block

icons = props("thumbnail/tools")


@picture("ICON_DESTROY")
def destroy(c: Canvas) -> None:
    """A sledgehammer on a broken wall. Drawn double, as the menu halves it."""
    half = Canvas(c.w // 2, c.h // 2)
    for course, bricks in enumerate((4, 3, 2, 1)):
        for index in range(bricks):
            half.stamp(block(9, 5, ORANGE), 8 + index * 8 + course % 2 * 2, 26 - course * 4)
    half.stamp(icons.burst.outlined("j"), 20, 7).stamp(icons.hammer.outlined(INK), 27, 1)
    half.stamp(block(5, 4, ORANGE), 13, 4).stamp(block(4, 4, ORANGE), 44, 26)
    c.stamp(half.scaled(2))


@picture("ICON_MOVE")
def move(c: Canvas) -> None:
    half = Canvas(c.w // 2, c.h // 2).centre(icons.shop_on_wheels.outlined(INK))
    arrow = icons.arrow.outlined("m")
    half.centre(arrow, dx=20).centre(arrow.mirrored(), dx=-20)
    c.stamp(half.scaled(2))

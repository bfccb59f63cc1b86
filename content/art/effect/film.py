"""Helpers for effects that are drawn step by step."""

from tools.artkit import *


def filmed(name: str, steps: int, ticks: int = 1):
    """Registers draw(step) as the picture of that name, and its cells as the animation."""

    def register(draw):
        picture(name)(lambda c: sheet((draw(step) for step in range(steps)), min(steps, 7)))
        animation(name)(lambda: hold(map(cell, range(steps)), ticks))
        return draw

    return register


def centred(c: Canvas, thing: Canvas, point: tuple[int, int]) -> Canvas:
    return c.stamp(thing, point[0] - thing.w // 2, point[1] - thing.h // 2)

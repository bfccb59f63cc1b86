"""What moves in the title's scene. All of it is set lower than the screen puts it, so that it
passes below the start button."""

from tools.artkit import *

from content.art.shared import poses
from content.art.shared.festive import PARTY, toy_balloon
from content.art.shared.figures import FEET, Figure
from content.art.shared.staff import CLERKS, GUIDE
from content.art.shared.town import glass_doors
from content.art.shared.townsfolk import CUSTOMERS

parts = props("com/vehicle_parts")
PAVEMENT_DROP = 25
WALKERS = "hana walter toby claire boss_cat pat karim okami nova wren tycoon sir_tin luna"


def walk(figure: Figure) -> Frames:
    stride, passing, other = (place(figure.cell(pose)) for pose in poses.WALK)
    steps = (stride, passing, other, passing)
    return hold([step.at(-FEET[0], PAVEMENT_DROP - FEET[1]) for step in steps], 5)


for number, key in enumerate(WALKERS.split()):
    animation(f"OP_CHARA{number:02}")(lambda key=key: walk(CUSTOMERS[key]))

for number, ramp in enumerate(PARTY[:5], 2):
    animation(f"BG_P{number}")(lambda ramp=ramp: [toy_balloon(ramp)])


@animation("BG_ANIME0")
def sliding_doors() -> Frames:
    return [place(glass_doors(gap)).at(-20, 29) for gap in (0, 7, 14)]


@animation("BG_ANIME1")
def doorman() -> Frames:
    stride, passing, other = poses.WALK
    steps = [CLERKS["concierge"].cell(pose).mirrored() for pose in (passing, stride, other)]
    return [place(step).at(-18, 7) for step in (*steps, CLERKS["concierge"].cell(poses.WAVE))]


@animation("BG_ANIME2")
def guide() -> Frames:
    stride, passing, other = poses.WALK
    greeting = (poses.WAVE, poses.STAND, poses.NOD, poses.BOW, poses.NOD, poses.STAND)
    steps = [GUIDE.cell(pose) for pose in (passing, stride, other, passing)]
    steps += [GUIDE.cell(pose).mirrored() for pose in greeting]
    return [place(step).at(-28, 9) for step in steps]


def driving(body: Canvas, wheel: Canvas, axles: tuple[int, int], drop: int) -> Frames:
    for lift in hold((0, 1), 4):
        c = Canvas(body.w, body.h + 1).stamp(body, 0, 1 - lift)
        for x in axles:
            c.stand(wheel, x, c.h)
        yield place(c).at(-c.w // 2, drop - c.h)


@animation("CAR")
def delivery_van() -> Frames:
    c = Canvas(48, 27).box(5, 5, 16, 15, TEAL, 4).box(0, 13, 24, 11, TEAL, 3)
    c.box(17, 0, 31, 24, "QST5", 2).rect(18, 18, 29, 4, "s").hline(1, 18, 46, "k")
    c.rect(7, 7, 9, 7, "W", 1).stamp(parts.rider, 9, 7).rect(0, 15, 2, 3, "l")
    c.stamp(props("com/item_icons").premium.outlined(), 25, 3)
    return driving(c, parts.wheel, (10, 38), drop=35)


animation("SCOOTER")(lambda: driving(parts.scooter, parts.rail_wheel, (4, 19), drop=38))

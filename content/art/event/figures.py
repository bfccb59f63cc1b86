"""Who appears on the event screens. The guide and the first worker face right, the others left."""

from tools.artkit import *

from content.art.shared.figures import *
from content.art.shared.poses import *
from content.art.shared.staff import CLERKS, GUIDE

MASCOT = Figure(
    head("rabbit"), eyes("dots"), face("bunny_muzzle"), top("uniform", TEAL, GOLD),
    trim("bow_tie"), legs("paws", SNOW, SNOW), skin=SNOW, build=CHILD, mouth=False)

# In the order of the pictures: five kinds of shop, visitors, hearts, anything, money, five extras.
RANKING_WORKERS = """
    chef assistant technician stylist barker concierge nurse milo tic daisy watt coco hugo juno"""

JIG = (STAND, CROUCH, CHEER, LEAP)
JIG_STEPS = hold((1, 2, 3, 3, 2, 0), 3)
GUIDE_POSES = (STAND, BLINK, TALK, POINT, NOD, BOW, CROUCH, CHEER, WAVE, STAND)
GUIDE01_MARGIN = 4  # so that the wave is the cell that the prize list cuts at x 260


def framed(figure: Figure, pose: Pose, h: int = 32) -> Canvas:
    """32 wide, with the feet on the last row but one."""
    rise = 3 if pose == LEAP and h > 32 else 0
    return figure.cell(pose).cropped(FEET[0] - 16, FEET[1] + 1 - h + rise, 32, h)


def guide_sheet(margin: int) -> Canvas:
    poses = sheet(framed(GUIDE, pose) for pose in GUIDE_POSES)
    return Canvas(poses.w + margin, poses.h).stamp(poses, margin, 0)


def guide_frames(name: str, margin: int, *timed: tuple[Pose, int]) -> Frames:
    for pose, ticks in timed:
        yield from [cut(margin + 32 * GUIDE_POSES.index(pose), 0, 32, 32, name)] * ticks


picture("GUIDE00")(lambda c: guide_sheet(0))
picture("GUIDE01")(lambda c: guide_sheet(GUIDE01_MARGIN))
animation("GUIDE00_STAND")(lambda: guide_frames("GUIDE00", 0, (STAND, 1)))


@animation("GUIDE00_ACTION")
def announcing() -> Frames:
    """Bad news stops at the bow."""
    steps = (STAND, 3), (TALK, 4), (POINT, 4), (NOD, 2), (BOW, 5), (NOD, 1), (CROUCH, 2), (CHEER, 5)
    return guide_frames("GUIDE00", 0, *steps)


@animation("GUIDE01_ACTION")
def applauding() -> Frames:
    steps = (STAND, 2), (CROUCH, 3), (CHEER, 6), (CROUCH, 3), (CHEER, 6), (WAVE, 10)
    return guide_frames("GUIDE01", GUIDE01_MARGIN, *steps)


def jig(figure: Figure, h: int, leftwards: bool) -> list[Canvas]:
    cells = [framed(figure, pose, h) for pose in JIG]
    return [drawing.mirrored() for drawing in cells] if leftwards else cells


def register_worker(name: str, cells: list[Canvas]) -> None:
    animation(f"{name}_STAND")(lambda: cells[:1])
    animation(f"{name}_ACTION")(lambda: [cells[step] for step in JIG_STEPS])


register_worker("WORKER00", jig(CLERKS["milo"], 32, leftwards=False))
register_worker("WORKER01", jig(CLERKS["daisy"], 32, leftwards=True))


@animation("RABBIT00")
def mascot() -> Frames:
    cells = jig(MASCOT, 40, leftwards=True)
    return [cells[step] for step in [0] * 6 + JIG_STEPS]


for number, key in enumerate(RANKING_WORKERS.split()):
    picture(f"RANKING_{number:02}")(lambda c, key=key: sheet(jig(CLERKS[key], 40, leftwards=True)))

animation("RANKING_STAND")(lambda: [cell(0)])
animation("RANKING_ACTION")(lambda: [cell(step) for step in JIG_STEPS])

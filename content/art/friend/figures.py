"""The assistants of the friend screen."""

from content.art.shared.assistants import *
from tools.artkit import *

# D faces the window it stands beside from the right, R from the left.
for suffix, rightwards in (("D", False), ("R", True)):
    for number, who in (("00", POPPY), ("01", MILO)):
        animation(f"TALK_ASSIST{number}{suffix}")(lambda w=who, r=rightwards: talking(w, r))
        animation(f"CLAP_ASSIST{number}{suffix}")(lambda w=who, r=rightwards: clapping(w, r))
animation("WAVE_ASSIST00D")(lambda: waving(POPPY, False))
animation("WAVE_ASSIST01R")(lambda: waving(MILO, True))
animation("JUMP_ASSIST00")(lambda: jumping(MILO))
animation("JUMP_ASSIST01")(lambda: jumping(POPPY))

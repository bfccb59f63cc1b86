"""The guide, the floor managers, the shops' attendants and the cast, by their keys in the table."""

from content.art.shared.figures import *
from content.art.shared.townsfolk import REQUESTERS

# Managers wear the store's teal, so that they can be picked out of a crowd.
_JACKET = top("uniform", TEAL, GOLD)
_SLACKS = legs("trousers", BLACK, BLACK)
_SKIRT = legs("pencil_skirt", TEAL, BLACK)

GUIDE = Figure(
    hair("bob", RED), hat("pillbox", TEAL), eyes("lashes"), face("blush smile"), _JACKET,
    legs("skirt", TEAL, BLACK), skin=PALE, hands=SNOW)

CHAIRMAN = Figure(
    hair("slick", SNOW), eyes("stern"), face("long_beard", SNOW), top("kimono", BROWN, GOLD),
    legs("robe", STEEL, SNOW), held("cane"), build=PLUMP)

_MANAGERS = {
    "milo": Figure(
        hair("short tuft", KHAKI), face("freckles"), top("waistcoat", SNOW, TEAL), _SLACKS),
    "daisy": Figure(
        hair("fringe plaits", GOLD, TEAL), hat("daisy"), face("blush"), _JACKET, _SKIRT, skin=PALE),
    "remy": Figure(
        hair("swept", VIOLET), eyes("sleepy"), _JACKET, trim("neckerchief", PINK), _SLACKS),
    "watt": Figure(hair("spiky", GOLD), face("grin"), _JACKET, _SLACKS),
    "pip": Figure(
        hair("short", ORANGE), hat("propeller"), eyes("dots"), face("gap_grin"), _JACKET,
        legs("shorts", BLACK, RED), build=CHILD),
    "olive": Figure(
        hair("fringe", BROWN), hat("kerchief", GREEN), eyes("kindly"), face("blush"),
        top("apron", TEAL, SNOW), legs("skirt", TEAL), build=STOUT),
    "hugo": Figure(
        hair("short", BROWN), hat("flat_cap pencil", WOOD), eyes("dots"),
        top("braces", SNOW, TEAL), _SLACKS),
    "coco": Figure(
        hair("afro", BLACK), eyes("lashes"), face("hoops lips"), _JACKET, _SKIRT, skin=DARK),
    "tic": Figure(
        hair("parted", SILVER), eyes("dots"), face("monocle"), top("waistcoat", SNOW, TEAL),
        _SLACKS),
    "juno": Figure(
        hair("beehive", ORANGE), eyes("lashes"), face("lips"), _JACKET, trim("bow_tie", PINK),
        _SKIRT),
    "basil": Figure(
        hair("slick", BLACK), eyes("sleepy"), face("long_nose pencil_moustache"),
        top("suit", TEAL, RED), _SLACKS, skin=PALE),
    "bruno": Figure(eyes("stern"), face("beard", ORANGE), _JACKET, _SLACKS, build=STOUT),
    "iris": Figure(hair("long", BLUE), face("round_glasses", WOOD), _JACKET, _SKIRT, skin=PALE),
    "gadge": Figure(
        hair("messy", WOOD), hat("goggles"), face("soot grin"), top("dungarees", CREAM, TEAL),
        legs("boots", TEAL)),
    "vivian": Figure(
        hair("bob", BLACK), eyes("lashes"), face("lips"), top("suit", TEAL, RED),
        legs("pencil_skirt", BLACK, RED), skin=PALE),
    "ace": Figure(
        hair("parted", WOOD), hat("top_hat dove", BLACK, TEAL), face("grin"), _JACKET,
        back("cape", BLACK, RED), _SLACKS, hands=SNOW),
    "nonna": Figure(
        hair("fringe bun", SNOW), eyes("kindly"), face("blush"), top("frilly_apron", TEAL),
        legs("robe", BLACK), held("spoon"), skin=TAN, build=TINY),
    "alder": Figure(
        hair("slick", SILVER), eyes("sleepy"), face("moustache", SILVER), top("suit", BLACK, TEAL),
        back("tails", BLACK), legs("trousers", STEEL, BLACK), hands=SNOW),
    "kage": Figure(
        hair("hood", NAVY), eyes("stern"), face("mask", NAVY), top("kimono", NAVY, TEAL),
        trim("badge"), legs("boots", NAVY, BLACK)),
    "amira": Figure(
        hair("hood", PINK), hat("coins"), eyes("lashes"), _JACKET, legs("robe", TEAL, GOLD),
        skin=TAN),
    "max": Figure(
        hair("quiff", BROWN), face("handlebar", BROWN), top("buttons", RED, GOLD), back("tails"),
        legs("boots", SNOW, BLACK), hands=SNOW, build=PLUMP),
    "saffron": Figure(
        hair("fringe plait", RED, GOLD), hat("toque"), eyes("lashes"), top("buttons", SNOW, TEAL),
        trim("neckerchief", TEAL), _SLACKS),
    "blip": Figure(
        hat("antenna"), eyes("dots"), face("blush"), _JACKET, legs("robe", TEAL), skin=MINT,
        hands=TEAL, build=TUBBY),
    "servo": Figure(
        head("brass"), eyes("lamps"), face("grille"), top("belly", GOLD, BLONDE),
        trim("bow_tie", TEAL), legs("paws", GOLD, STEEL), skin=STEEL, build=STOUT, mouth=False),
    "faye": Figure(
        hair("waves", PINK), eyes("lashes"), face("blush"), top("gown", TEAL, GOLD),
        back("fairy_wings"), legs("skirt", MINT, PINK), held("wand"), skin=PALE, sleeves=PALE,
        build=CHILD),
    "sterling": Figure(
        hair("quiff", GOLD), face("grin glint"), top("suit", SNOW, TEAL),
        legs("trousers", SNOW, GOLD), skin=TAN),
}

_ATTENDANTS = {
    "assistant": Figure(
        hair("fringe ponytail", BROWN, GREEN), face("blush"), top("apron", SNOW, GREEN)),
    "grocer": Figure(
        hair("crew", BLACK), hat("twisted_band"), face("grin"), top("apron", ORANGE, NAVY),
        skin=TAN, build=PLUMP),
    "baker": Figure(
        hair("bob", WOOD), hat("puffy"), face("blush"), top("buttons", SNOW, PINK),
        trim("neckerchief", PINK), legs("skirt", PINK)),
    "chef": Figure(
        hair("short", BROWN), hat("toque"), face("moustache", BROWN), top("buttons", SNOW, BLACK),
        _SLACKS),
    "waiter": Figure(
        hair("parted", BLACK), top("waistcoat", SNOW, BLACK), trim("bow_tie"), _SLACKS),
    "hostess": Figure(
        hair("fringe bun", BLACK), hat("comb"), eyes("kindly"), face("lips"),
        top("kimono", GREEN, ORANGE), legs("robe", GREEN, SNOW), skin=PALE),
    "technician": Figure(
        hair("short", BLACK), face("glasses", BLUE), top("plain", GOLD), trim("lanyard"),
        sleeves=SNOW),
    "mechanic": Figure(
        hair("short", ORANGE), hat("cap", BLUE), top("dungarees", SNOW, BLUE),
        legs("boots", BLUE), held("spanner")),
    "stylist": Figure(
        hair("bob", GOLD), hat("beret", BLACK), eyes("lashes"), face("lips"),
        top("hoops", SNOW, NAVY), trim("tape"), legs("pencil_skirt", RED, BLACK)),
    "beautician": Figure(
        hair("curls", PINK), eyes("lashes"), face("lips"), top("uniform", SNOW, PINK),
        legs("trousers", SNOW, PINK)),
    "barker": Figure(
        hair("short", BROWN), hat("boater"), face("grin"), top("stripes", RED, SNOW),
        trim("bow_tie", NAVY), legs("trousers", SNOW)),
    "coach": Figure(
        hair("fringe high_tail", BLACK, GOLD), top("tracksuit"), trim("whistle"),
        legs("trousers", RED, SNOW), skin=DARK),
    "concierge": Figure(
        hair("short", GOLD), hat("round_cap", MAROON), top("buttons", MAROON, GOLD),
        legs("trousers", MAROON, BLACK), hands=SNOW),
    "nurse": Figure(
        hair("bob", BROWN), hat("scrub_cap", MINT), face("blush"), top("coat", SNOW, MINT),
        legs("trousers", MINT, SNOW)),
    "scholar": Figure(
        hair("messy", SILVER), eyes("dots"), face("half_moons"), top("cardigan", WOOD, CREAM),
        legs("trousers", STEEL), held("book", FOREST)),
    "mystic": Figure(
        hair("hood", PURPLE), hat("coins"), eyes("lashes"), face("veil", VIOLET),
        top("shawl", PURPLE, VIOLET), legs("robe", PURPLE, GOLD), skin=TAN),
    "android": Figure(
        head("shell"), eyes("visor", BLUE), top("panel", SNOW), legs("boots", STEEL, SNOW),
        skin=SILVER),
    "wizard": Figure(
        hair("long", SNOW), hat("wizard", NAVY), eyes("dots"), face("long_beard", SNOW),
        top("plain", NAVY), legs("robe", NAVY, GOLD)),
}

_CAST = {
    "vera": Figure(
        hair("parted bun", SNOW), eyes("sleepy"), face("half_moons lips"),
        top("shawl", PLUM, GOLD), legs("robe", PLUM), held("cane"), skin=PALE, build=TINY),
    "trunk": Figure(
        hair("short", BLACK), hat("wide", WOOD, RED), eyes("kindly"), face("grin"),
        top("checks", GOLD, ORANGE), legs("trousers", BROWN), held("suitcase"), build=PLUMP),
    "rivet": Figure(
        hair("fringe plait", ORANGE), hat("hard", GOLD), eyes("stern"),
        top("dungarees", SNOW, BLUE), legs("boots", BLUE), held("spanner"), sleeves=SKIN,
        build=STOUT),
    "baron": Figure(
        hair("slick", BLACK), hat("top_hat", PURPLE, GOLD), eyes("sleepy"),
        face("handlebar", BLACK), top("suit", PURPLE, GOLD), back("cape collar", PURPLE, RED),
        legs("boots", SNOW, BLACK), skin=PALE, hands=SNOW),
    "scoop": Figure(
        hair("bob", ORANGE), hat("newsboy", GREEN), face("freckles"), top("plain", KHAKI),
        trim("camera"), legs("shorts", BROWN), held("notebook")),
    "mayor": REQUESTERS["mayor"],
    "professor": REQUESTERS["professor"],
}

CLERKS = _MANAGERS | _ATTENDANTS | _CAST

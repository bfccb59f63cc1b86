"""The customers, VIPs and requesters, by their keys in the tables."""

from content.art.shared.figures import *

_NEIGHBOURS = {
    "staff": Figure(hair("fringe", BROWN), top("uniform", TEAL, GOLD), legs("trousers", BLACK)),
    "hana": Figure(
        hair("fringe ponytail", WOOD, RED), face("blush"), top("apron", RED, GOLD),
        legs("skirt", BLUE), held("leek")),
    "toby": Figure(
        hair("short", BROWN), hat("cap_backwards"), face("grin"), top("hoops", SNOW, BLUE),
        legs("shorts", GREEN, RED), trim("plaster"), build=CHILD),
    "walter": Figure(
        hair("horseshoe", SNOW), eyes("kindly"), face("walrus", SNOW),
        top("cardigan", GREEN, CREAM), legs("trousers", WOOD), held("cane")),
    "yuki": Figure(
        hair("bob", BLACK), face("blush"), top("sailor", NAVY, RED), legs("skirt", NAVY),
        skin=PALE),
    "dan": Figure(
        hair("parted", BROWN), face("glasses", WOOD), top("polo", BLUE), trim("baby"),
        legs("trousers", KHAKI)),
    "mabel": Figure(
        hair("fringe bun", SILVER), hat("needles"), eyes("kindly"), face("blush"),
        top("shawl", PINK, VIOLET), legs("robe", PLUM), build=CHILD),
    "mimi": Figure(
        hair("fringe pigtails", BROWN, RED), hat("school", GOLD), eyes("dots"), face("blush"),
        top("polo", SKY), legs("skirt", SKY, RED), skin=PALE, build=TINY),
    "ned": Figure(
        hair("messy", BLACK), hat("headband", SNOW, RED), eyes("sleepy"), top("padded", ORANGE),
        legs("trousers", STEEL)),
    "pat": Figure(
        hair("bob", ORANGE), hat("peaked", NAVY, RED), top("uniform", RED, NAVY), trim("satchel"),
        legs("shorts", NAVY)),
    "coach_ken": Figure(
        hair("crew", BLACK), eyes("stern"), face("grin"), top("tracksuit", GREEN), trim("whistle"),
        legs("trousers", GREEN, SNOW), skin=TAN, build=PLUMP),
    "nora": Figure(
        hair("fringe chignon", BROWN), hat("nurse_cap", PINK), eyes("lashes"),
        top("cardigan", NAVY, PINK), legs("pencil_skirt", PINK, SNOW), skin=DARK),
}

_OLD_TOWN = {
    "madam_rose": Figure(
        hair("curls", VIOLET), hat("plumed", PLUM, GOLD), eyes("sleepy"), face("lips"),
        top("plain", PINK), trim("pearls"), legs("robe", PINK), held("tiny_dog"), skin=PALE,
        build=PLUMP),
    "gus": Figure(
        hair("crew", STEEL), hat("twisted_band"), eyes("stern"), face("grin"),
        top("apron", SNOW, NAVY), legs("boots", NAVY, SNOW), skin=TAN, build=PLUMP),
    "bree": Figure(
        hair("fringe plaits", ORANGE), hat("puffy"), face("flour"), top("apron", PINK, SNOW),
        legs("skirt", WOOD)),
    "bobby": Figure(
        hair("short", WOOD), hat("bobby", NAVY), face("moustache", BROWN),
        top("buttons", NAVY, GOLD), legs("trousers", NAVY, BLACK), hands=SNOW),
    "tess": Figure(
        hair("waves", GOLD), hat("frill"), eyes("lashes"), face("blush"),
        top("frilly_apron", ORANGE), legs("skates", ORANGE, RED)),
    "spike": Figure(
        hair("mohawk", PINK), eyes("stern"), face("hoops"), top("cardigan", BLACK, SNOW),
        back("guitar"), legs("boots", MAROON, BLACK), skin=PALE),
    "luca": Figure(
        hair("short", BLACK), hat("toque"), eyes("dots"), face("handlebar", BLACK),
        top("buttons", SNOW, STEEL), trim("neckerchief"), legs("trousers", BLACK), build=STOUT),
    "blaze": Figure(
        hair("bob", BROWN), hat("fire"), top("bands", ORANGE, SILVER),
        legs("boots", ORANGE, BLACK), skin=TAN, hands=GOLD),
    "mochi": Figure(
        hair("slick topknot", BLACK, SNOW), eyes("kindly"), face("blush"),
        top("kimono", BLUE, SNOW), legs("robe", BLUE, KHAKI), build=HUGE),
    "okami": Figure(
        hair("slick bun chignon", SILVER), hat("comb"), eyes("sleepy"), face("lips"),
        top("kimono", PLUM, GOLD), legs("robe", PLUM, SNOW), skin=PALE),
    "boss_cat": Figure(
        head("cat"), eyes("sleepy"), face("cat_muzzle"), top("belly", ORANGE, SNOW),
        trim("neckerchief"), back("cat_tail"), legs("paws", SNOW, SNOW), skin=SNOW, build=STOUT,
        mouth=False),
}

_OFFICES = {
    "sato": Figure(
        hair("parted", BLACK), top("suit", STEEL, BLUE), trim("flying_tie", BLUE),
        legs("trousers", STEEL, BLACK)),
    "claire": Figure(
        hair("swept chignon", GOLD), face("glasses lips"), top("cardigan", VIOLET, SNOW),
        legs("pencil_skirt", BLACK, RED), skin=PALE),
    "dot": Figure(
        hair("long", PURPLE), hat("headphones", SNOW, PINK), eyes("sleepy"), top("hoodie", GREEN),
        legs("shorts", BLACK, PINK), skin=PALE),
    "newbie": Figure(
        hair("short cowlick", WOOD), eyes("dots"), face("blush"), top("suit", NAVY, RED),
        legs("trousers", NAVY), held("papers"), build=TUBBY, hands=NAVY),
    "chief": Figure(
        hair("combover", BLACK), eyes("stern"), top("braces", SNOW, RED), legs("trousers", WOOD),
        held("golf_club"), build=STOUT),
    "justine": Figure(
        hair("curls", BLACK), eyes("lashes"), face("lips"), top("suit", BLACK, SNOW),
        legs("trousers", BLACK, RED), held("book", RED), skin=DARK),
    "doc": Figure(
        hair("horseshoe", SILVER), hat("head_mirror"), eyes("dots"), face("beard", SILVER),
        top("coat", SNOW, TEAL), legs("trousers", STEEL)),
    "skye": Figure(
        hair("long", ORANGE), hat("peaked", SNOW, GOLD), eyes("shades"),
        top("buttons", NAVY, GOLD), trim("scarf", SNOW, SNOW), legs("trousers", NAVY, BLACK)),
    "tycoon": Figure(
        hair("short", SNOW), hat("top_hat", BLACK, GOLD), eyes("stern"), face("walrus", SNOW),
        top("pinstripe", BLACK, RED), legs("trousers", BLACK, SNOW), build=STOUT),
}

_PARK = {
    "dash": Figure(
        hair("fringe high_tail", BROWN, PINK), hat("sun_visor", SNOW), top("vest", LIME),
        legs("shorts", LIME, PINK), skin=TAN, sleeves=TAN),
    "umber": Figure(
        hair("fringe", BLACK), hat("beret"), eyes("dots"), face("goatee", BROWN),
        top("spots", CREAM, BLUE), legs("trousers", BROWN), held("palette")),
    "ollie": Figure(
        hair("messy", GOLD), hat("beanie", ORANGE), top("hoodie", VIOLET),
        legs("trousers", STEEL, SNOW), held("skateboard", TEAL, GOLD), build=TUBBY),
    "fern": Figure(
        hair("fringe plait", SILVER, GREEN), hat("wide", BLONDE, RED), eyes("kindly"),
        face("blush"), top("dungarees", SNOW, GREEN), legs("boots", GREEN, ORANGE)),
    "bonbon": Figure(
        hair("rainbow"), eyes("dots"), face("clown_mouth red_nose"), top("spots", GOLD, RED),
        trim("ruff"), legs("boots", BLUE, RED), skin=SNOW, build=PLUMP),
    "wren": Figure(
        hair("fringe", BROWN), hat("campaign", KHAKI), face("freckles"), top("plain", KHAKI),
        trim("neckerchief", GREEN), back("rucksack", GREEN, ORANGE), legs("shorts", FOREST),
        build=CHILD),
    "bruin": Figure(
        head("bear"), eyes("dots"), face("bear_muzzle"), top("belly", WOOD, KHAKI),
        trim("bow_tie"), legs("paws", WOOD), held("honey"), skin=WOOD, build=STOUT, mouth=False),
    "waddles": Figure(
        head("penguin"), eyes("dots"), face("beak"), top("belly", MIDNIGHT, SNOW),
        trim("scarf", RED, GOLD), legs("paws", SNOW, ORANGE), skin=MIDNIGHT, build=TUBBY,
        mouth=False),
}

_DESERT = {
    "karim": Figure(
        hair("short", BLACK), hat("turban"), face("beard", BLACK), top("stripes", TEAL, CREAM),
        legs("robe", TEAL, GOLD), skin=TAN, build=PLUMP),
    "layla": Figure(
        hair("fringe plait", BLACK, GOLD), hat("coins"), eyes("lashes"), face("veil", TEAL),
        top("gown", TEAL, GOLD), legs("boots", TEAL, GOLD), skin=TAN, sleeves=GOLD),
    "digby": Figure(
        hair("short", SNOW), hat("pith"), eyes("dots"), face("whiskers", SNOW),
        top("buttons", KHAKI, BROWN), legs("shorts", KHAKI)),
    "humphrey": Figure(
        head("camel"), hat("fez"), eyes("sleepy"), face("nostril"), top("hoops", RED, TEAL),
        trim("tassels"), back("hump", RED, TEAL), legs("trousers", KHAKI), skin=KHAKI,
        sleeves=KHAKI, mouth=False),
    "wraps": Figure(
        head("mummy"), eyes("one"), top("wrapped", CREAM), legs("trousers", CREAM, CREAM),
        skin=CREAM, mouth=False),
    "genie": Figure(
        hair("topknot", BLACK, GOLD), face("pointed_ears grin goatee", BLACK),
        top("waistcoat", VIOLET, GOLD), legs("wisp", VIOLET), skin=VIOLET, build=PLUMP),
}

_SPACE = {
    "nova": Figure(
        head("helmet"), eyes("gold_visor"), top("panel", SNOW), back("tank"),
        legs("boots", SNOW, ORANGE), hands=ORANGE, build=PLUMP, mouth=False),
    "zib": Figure(
        hat("antennae"), eyes("three"), top("panel", SILVER), legs("shorts", SILVER, VIOLET),
        skin=GREEN, build=TINY),
    "luna": Figure(
        head("rabbit"), hat("crescent"), eyes("dots"), face("bunny_muzzle"),
        top("kimono", PINK, GOLD), legs("paws", SNOW, SNOW), held("mallet"), skin=SNOW,
        build=CHILD, mouth=False),
    "octavio": Figure(
        head("octopus"), hat("bubble"), face("spout"), top("plain"), legs("tentacles", RED),
        skin=RED, build=CHILD, mouth=False),
    "comet": Figure(
        hair("short", BLACK), hat("tricorn", PURPLE), face("eyepatch grin"),
        top("buttons", MAROON, GOLD), back("cape stars", NAVY, MIDNIGHT),
        legs("boots", SNOW, BROWN), held("pointer"), skin=TAN),
}

_FUTURE = {
    "tempo": Figure(
        hair("spiky", SNOW), hat("goggles"), face("grin"), top("coat", ORANGE, BROWN),
        legs("boots", STEEL)),
    "unit7": Figure(
        head("box"), eyes("lamps"), face("grille"), top("frilly_apron", BLUE),
        legs("boots", STEEL, SILVER), skin=SILVER, sleeves=STEEL, build=PLUMP, mouth=False),
    "neon": Figure(
        hair("bob pigtails", PINK), hat("headphones", MINT), eyes("visor", TEAL),
        top("bands", PURPLE, MINT), legs("skirt", PINK, MINT), held("microphone"), skin=PALE,
        build=CHILD),
    "sprocket": Figure(
        head("dog", ORANGE), hat("antenna", RED), eyes("dots"), face("snout"), top("panel", ORANGE),
        trim("neckerchief", BLUE), back("aerial"), legs("paws", SILVER, ORANGE), skin=SILVER,
        build=CHILD, mouth=False),
    "hana_x": Figure(
        hair("fringe ponytail", SILVER, MINT), face("blush"), top("apron", VIOLET, SILVER),
        legs("skirt", PURPLE, MINT), held("laser_leek")),
}

_FAIRYLAND = {
    "sir_tin": Figure(
        head("armour"), hat("plume"), eyes("slit"), top("plate", SILVER),
        legs("boots", STEEL, SILVER), held("shield"), skin=STEEL, mouth=False),
    "hazel": Figure(
        hair("long", SILVER), hat("witch", BLACK, VIOLET), eyes("dots"), face("long_nose"),
        top("shawl", BLACK, GREEN), legs("robe", FOREST, BLACK), held("broom"), skin=PALE),
    "sylvie": Figure(
        hair("long", BLONDE), hat("daisy"), eyes("lashes"), face("pointed_ears"),
        top("gown", GREEN, WOOD), trim("leaves"), legs("skirt", GREEN), skin=PALE, sleeves=PALE),
    "wobble": Figure(
        head("jelly"), eyes("dots"), face("blush"), top("jelly", ORANGE), legs("dish", ORANGE),
        skin=ORANGE, build=TINY),
    "ember": Figure(
        head("dragon"), face("fangs"), top("belly", RED, BLONDE), back("bat_wings dragon_tail"),
        legs("paws", RED, MAROON), skin=RED, build=TUBBY, mouth=False),
}

_VIPS = {
    "gourmand": Figure(
        hair("slick", WOOD), eyes("dots"), face("blush monocle moustache", BROWN),
        top("suit", MAROON), trim("napkin"), legs("trousers", BLACK), held("fork"), build=HUGE),
    "stella": Figure(
        hair("waves", PLATINUM), eyes("lashes"), face("lips"), top("gown", RED, GOLD), trim("boa"),
        legs("robe", RED, GOLD), skin=PALE, hands=SNOW, sleeves=SNOW),
    "slugger": Figure(
        hair("short", BLACK), hat("batting", GOLD), face("grin"), top("stripes", SNOW, BLUE),
        legs("boots", SNOW, NAVY), held("bat"), skin=DARK, build=PLUMP),
    "ada": Figure(
        hair("quiff", BLUE), hat("drone"), eyes("lashes"), top("plain", BLACK),
        trim("neckerchief", BLACK), legs("trousers", BLUE, SNOW)),
    "sultana": Figure(
        hair("long", BLACK), hat("headdress"), eyes("lashes"), face("lips hoops"),
        top("kimono", SNOW, GOLD), back("cape", GOLD, BLONDE), legs("robe", SNOW, GOLD), skin=TAN),
    "zorb": Figure(
        head("brain"), hat("planet"), eyes("stern"), top("buttons", PURPLE, GOLD),
        back("cape collar", GOLD, RED), legs("robe", PURPLE, GOLD), skin=BLUE),
    "omega": Figure(
        head("shell", RED, GOLD), hat("halo"), eyes("screen"), top("bands", SNOW, GOLD),
        legs("robe", SNOW, GOLD), skin=SNOW, mouth=False),
    "gloom": Figure(
        hair("slick", BLACK), hat("horns"), eyes("stern"), face("gap_grin"), top("plate", BLACK),
        back("cape collar", BLACK, MAROON), legs("trousers", BLACK, PINK), skin=VIOLET,
        build=PLUMP),
}

CUSTOMERS = _NEIGHBOURS | _OLD_TOWN | _OFFICES | _PARK | _DESERT | _SPACE | _FUTURE | _FAIRYLAND
CUSTOMERS |= _VIPS

REQUESTERS = {
    "mayor": Figure(
        hair("horseshoe", WOOD), eyes("kindly"), face("blush moustache", WOOD),
        top("suit", NAVY, GOLD), trim("sash"), legs("trousers", STEEL), held("scissors"),
        build=STOUT),
    "professor": Figure(
        hair("wild", SILVER), face("soot round_glasses", TEAL), top("coat", SNOW, VIOLET),
        back("key"), legs("boots", BLACK, RED)),
    "forecaster": Figure(
        hair("hood", GOLD), hat("cloud"), face("blush"), top("coat", GOLD, GOLD),
        legs("boots", NAVY, RED), held("pointer")),
    "banker": Figure(
        hair("short", STEEL), hat("bowler", BLACK, STEEL), eyes("sleepy"),
        face("long_nose"), top("suit", FOREST, GOLD),
        legs("trousers", BLACK, BLACK), held("abacus"), skin=PALE),
}

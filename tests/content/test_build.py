"""The content build, run on small content folders."""

import importlib
import itertools
import struct
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

from tools.artkit import RED, Canvas, pixels
from tools.artkit.palette import rgba
from tools.content import formats, huffman, sound
from tools.content.build import art_folders_used
from tools.content.catalog import read_set
from tools.content.formats import Key
from tools.content.headers import set_header
from tools.content.packing import set_entries
from tools.content.sources import ContentError
from tools.content.studio import Studio
from tools.content.templates import template_entries
from tools.content.texts import game_texts, read_texts, text_entries

KIT = "from tools.artkit import *\n"
_package_numbers = itertools.count()


class ContentTest(unittest.TestCase):
    def folder(self, files: dict[str, str]) -> Path:
        """A content folder whose art modules can be imported, under a name not used before."""
        root = self.enterContext(tempfile.TemporaryDirectory())
        content = Path(root, f"content{next(_package_numbers)}")
        for name, text in files.items():
            (content / name).parent.mkdir(parents=True, exist_ok=True)
            (content / name).write_text(textwrap.dedent(text), encoding="utf-8")
        sys.path.append(root)
        self.addCleanup(sys.path.remove, root)
        importlib.invalidate_caches()
        return content

    def studio(self, declarations: str, art: dict[str, str]) -> Studio:
        files = {f"art/toys/{name}": text for name, text in art.items()}
        content = self.folder({"sets/toys.txt": declarations} | files)
        return Studio(content, {"toys": read_set(content / "sets/toys.txt")})


class Formats(unittest.TestCase):
    def test_archive_layout(self) -> None:
        expected = struct.pack(">iii", 0, 11, 2) + b"\0\0\0\1a\0\0\0\1b"
        expected += struct.pack(">iiii", 0, 6, 2, 1) + b"\0\0" + b"\0\0\0\2xy\0\0\0\1z"
        self.assertEqual(formats.archive({"a": b"xy", "b": b"z"}), expected)

    def test_the_key_repeats_low_byte_first(self) -> None:
        self.assertEqual(formats.scrambled(b"\0\0\0\0\1\1", [0x04030201]), b"\1\2\3\4\0\3")

    def test_a_held_sprite_has_a_key_on_both_sides_of_a_jump(self) -> None:
        here, there = Key(0, x=0), Key(0, x=9)
        self.assertEqual(formats.key_frames([here] * 4 + [there] * 3), [0, 3, 4, 6])

    def test_sprite_file_layout(self) -> None:
        faded = Key(7, -1, 2, (3, 4, 5, 6), mirror=True, blend=formats.BLEND_ALPHA, alpha=0x80)
        expected = "ff 0002 0001"
        expected += "0001 0000 0007 ffff 0002 01 80ffffff 0003 0004 0005 0006 01"
        expected += "0001 0000 ffff 0000 0000 00 0000 0000"
        self.assertEqual(formats.sprite_file([[faded, Key()]]), bytes.fromhex(expected))


class Compressor(unittest.TestCase):
    def test_codes_as_the_game_expands(self) -> None:
        cases = [
            (b"abc", "00000024 1473ccb008"),  # b and c under the left child, a on the right
            (b"a", "00000015 861906"),  # the only leaf twice, then a single 0
            (b"aaaa", "00000018 861906"),
            (b"aab", "00000017 862946"),
            (b"", ""),
        ]
        for data, expected in cases:
            with self.subTest(data):
                self.assertEqual(huffman.compress(data), bytes.fromhex(expected))


class Sets(ContentTest):
    def test_packs_drawings_placeholders_and_language_forms(self) -> None:
        declarations = "[images]\n- KITE 8x8\n4 BALL 2x1\n[animations]\n0 SPIN 2x2 frames=2 at=feet"
        art = {
            "spin.px": "== SPIN\nab cd\nab cd\n== BALL\nab",
            "ball.py": KIT + "picture('BALL', 'ja')(lambda c: c.fill('c'))",
        }
        studio = self.studio(declarations, art)
        entries = set_entries(studio, "toys")

        self.assertEqual(entries["img.inf"], b"4\tball.png\n5\tkite.png\n6\tspin-frames.png")
        self.assertNotEqual(entries["Japanese.lproj/ball.png"], entries["ball.png"])
        self.assertEqual([entry.name for entry in studio.undrawn("toys")], ["KITE"])
        spin = studio.animation("toys", "SPIN")
        [second] = spin.frames[1]
        self.assertEqual((second.image, second.x, second.y), (6, -1, -2))
        self.assertEqual(spin.own_sheet.cropped(*second.rect).at(1, 1), rgba("d"))

    def test_packs_declared_files_under_their_names(self) -> None:
        declarations = "[images]\n- KITE 2x2\n[files]\nlist.bin  # the list\nnotes.txt"
        art = {"list.py": KIT + "data_file('list.bin')(lambda: b'kite')"}
        studio = self.studio(declarations, art)
        entries = set_entries(studio, "toys")

        self.assertEqual(entries["list.bin"], b"kite")
        self.assertEqual(entries["notes.txt"], b"")
        self.assertEqual([entry.name for entry in studio.undrawn("toys")], ["KITE", "notes.txt"])
        cases = [
            ("[files]\nlist", {}, r"toys.txt:2: .*not a file name"),
            ("[files]\na.bin\na.bin", {}, r"toys.txt:3: .*repeats"),
            ("[files]\na.bin", {"a.py": KIT + "data_file('b.bin')(bytes)"}, r"a.py:2: .*no b.bin"),
            ("[files]\na.bin", {"a.py": KIT + "data_file('a.bin')(str)"}, r"a.py:2: .*not bytes"),
        ]
        for declarations, art, message in cases:
            with self.subTest(message), self.assertRaisesRegex(ContentError, message):
                set_entries(self.studio(declarations, art), "toys")

    def test_a_guest_set_packs_into_its_host_under_its_own_lists(self) -> None:
        guest = "@inside toys 2\n[animations]\n0 BALL 2x1"
        content = self.folder(
            {
                "sets/toys.txt": "[animations]\n0 BALL 2x1",
                "sets/prize.txt": guest,
                "art/toys/a.px": "== BALL\nab",
                "art/prize/a.px": "== BALL\ncd",
            }
        )
        sets = {name: read_set(content / f"sets/{name}.txt") for name in ("toys", "prize")}
        entries = set_entries(Studio(content, sets), "toys")

        self.assertEqual(entries["seb.inf"], b"0\tball.seb")
        self.assertEqual(entries["seb2.inf"], b"0\tprize_ball.seb")
        self.assertEqual(entries["img2.inf"], b"0\tprize_ball-frames.png")
        self.assertNotEqual(entries["prize_ball-frames.png"], entries["ball-frames.png"])
        with self.assertRaisesRegex(ContentError, r"prize.txt:1: .*@inside SET NUMBER"):
            (content / "sets/prize.txt").write_text("@inside toys\n")
            read_set(content / "sets/prize.txt")

    def test_each_id_has_its_name_for_the_debug_menu(self) -> None:
        content = self.folder({"sets/toys.txt": "[animations]\n3 SPIN 2x2\n- ROLL 2x2"})
        header = set_header(read_set(content / "sets/toys.txt"))
        self.assertIn('{3, "SPIN"},\n        {4, "ROLL"},', header)
        self.assertIn("static constexpr const char* NameOf(int /*id*/)", header)  # no images

    def test_faults_name_their_line(self) -> None:
        images = "[images]\n0 BALL 4x4\n"
        cut_from_ball = images + "[animations]\n0 ROLL 4x4 from=BALL"
        cases = [
            (images + "0 KITE 4x4", {}, r"toys.txt:3: .*repeats"),
            (images + "1 KITE 4", {}, r"toys.txt:3: .*not a size"),
            (images + "[animations]\n0 ROLL 4x4 frames=2 grid=BALL", {}, r"toys.txt:4: .*outside"),
            (images, {"a.px": "== BALL\nab\na?"}, r"a.px:3: .*not a colour"),
            (images, {"a.px": "== BALL\nab"}, r"a.px:1: .*declared 4x4"),
            (images, {"a.px": "== KITE\nab"}, r"a.px:1: .*declares no KITE"),
            (images, {"a.px": "== BALL\na", "b.px": "== BALL\na"}, r"b.px:1: .*already drawn"),
            (images, {"a.py": KIT + "@picture('BALL')\ndef f(c):\n  c.fill('?')"}, r"a.py:4: "),
            (cut_from_ball, {"a.px": "== ROLL\nab"}, r"a.px:1: .*swaps"),
            (cut_from_ball, {"a.py": KIT + "animation('ROLL')(list)"}, r"a.py:2: .*0 frames"),
            (
                images + "[animations]\n0 SKI 4x4 frames=2 layers=2 filled from=BALL",
                {"a.py": KIT + "animation('SKI')(lambda: [[cell(0), cell(0)], [cell(0)]])"},
                r"a.py:2: .*frame 1 leaves layer 1 empty",
            ),
        ]
        for declarations, art, message in cases:
            with self.subTest(message), self.assertRaisesRegex(ContentError, message):
                set_entries(self.studio(declarations, art), "toys")

    def test_a_set_depends_on_every_folder_that_it_reaches(self) -> None:
        content = self.folder(
            {
                "art/a/x.py": "drawn('b/BALL')",
                "art/b/x.py": "from content.art.c.y import z",
                "art/c/y.py": "from ..d import w",
                "art/d/w.py": "",
                "art/e/x.py": "",
            }
        )
        self.assertEqual(art_folders_used(content / "art", "a", set()), set("abcd"))


class Kit(unittest.TestCase):
    def test_drawings(self) -> None:
        cases = [
            (pixels("cw").outlined(), ".au. acwu .au."),
            (pixels("abc def ghi").nine_sliced(4, 4, 1), "abbc deef deef ghhi"),
            (Canvas(3, 2, "a").stamp(pixels("bb b."), -1, -1).stamp(pixels("cc"), 2, 1), "aaa aac"),
            (Canvas(4, 3).rect(0, 0, 4, 3, "a", radius=1), ".aa. aaaa .aa."),
            (Canvas(4, 4).box(0, 0, 4, 4, RED), "aaaa adba abba aaaa"),
            (pixels("abw").recoloured("ab", "ba").shaded(1), "cbx"),
            (Canvas(2, 2).dither(0, 0, 2, 2, "a"), "a. .a"),
        ]
        for drawn, expected in cases:
            with self.subTest(expected):
                self.assertEqual(drawn.image, pixels(expected).image)


class Texts(ContentTest):
    def test_joins_families_and_reports_conflicts(self) -> None:
        files = {"a.tsv": "# Shops\n店\tShop\n", "b.tsv": "店\tStore", "softkey.tsv": "戻る\tBack"}
        content = self.folder({f"text/{name}": text for name, text in files.items()})
        entries = text_entries(content, {"店": "Stall", "一\n二": "1\n2"})

        self.assertEqual(entries["English.lproj/text.txt"].decode(), "店\tShop\n一\\n二\t1\\n2")
        self.assertEqual(entries["English.lproj/softkey.txt"].decode(), "戻る\tBack")
        [conflict] = read_texts(content)[0].conflicts
        self.assertRegex(conflict, "b.tsv:1: .*a.tsv:2")


class Templates(ContentTest):
    BUILT_IN = textwrap.dedent(
        """\
        constexpr BuiltInRow kTexts[] = {
            {"通信中", "Connecting"},
            {"二行\\nの文", "Two\\nlines"},
            {"長い"
             "文", "A \\"long\\" one"},
        };
        constexpr BuiltInRow kSoftLabels[] = {
            {"戻る", "Back"},     {"はい", "Yes"},
        };
        """
    )

    def test_both_templates_number_the_same_cells(self) -> None:
        files = {"text/a.tsv": "店\tShop, or \"store\"\n", "text/softkey.tsv": "決定\tOK"}
        texts, soft_keys = game_texts(self.folder(files), {"一\n二": "1\n2"})
        entries = template_entries(texts, soft_keys, self.BUILT_IN)

        english = entries["language_pack_template_en.txt"].decode()
        japanese = entries["language_pack_template_ja.txt"].decode()
        # A row that breaks its line is left out: a template text ends at the line's end.
        self.assertEqual(
            english,
            "1,text,0-1,Shop, or \"store\"\n2,text,1-1,1\\n2\n3,softkey,0-1,OK\n"
            "4,lib.language,0-1,Connecting\n5,lib.language,1-1,A \"long\" one\n"
            "6,lib.language,2-1,Back\n7,lib.language,3-1,Yes",
        )
        self.assertEqual(
            japanese,
            "1,text,0-1,店\n2,text,1-1,一\\n二\n3,softkey,0-1,決定\n"
            "4,lib.language,0-1,通信中\n5,lib.language,1-1,長い文\n"
            "6,lib.language,2-1,戻る\n7,lib.language,3-1,はい",
        )


class Sounds(ContentTest):
    def score(self, notes: str) -> Path:
        header = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n"
        return self.folder({"tune.abc": f"{header}{notes}\n"}) / "tune.abc"

    def test_music_lasts_exactly_as_written_and_does_not_clip(self) -> None:
        score = self.score("CEGc|\nQ:1/4=240\nC2z2|")
        for kind in ("loop", "lead-in"):
            samples = sound.render(score, kind)
            self.assertEqual(len(samples), 3 * sound.RATE * sound.CHANNELS)
            self.assertTrue(0.2 < max(map(abs, samples)) < 0.9)

    def test_a_fault_names_its_line(self) -> None:
        with self.assertRaisesRegex(ContentError, "tune.abc:7: "):
            sound.render(self.score("CEGc|\nC#?G|"), "effect")

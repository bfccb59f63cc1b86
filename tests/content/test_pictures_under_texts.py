"""Pictures that a screen lays over or beside a text leave the text's place clear."""

import unittest
from pathlib import Path

from tools.content.catalog import read_sets
from tools.content.studio import Studio

CONTENT = Path(__file__).resolve().parents[2] / "content"


class PicturesUnderTexts(unittest.TestCase):
    def test_the_pencil_leaves_the_end_of_the_store_name_clear(self) -> None:
        # The name screen draws the pencil over the right end of the name field. The name's box
        # reaches 12 units into the pencil's picture, from its 10th row for 12 rows.
        pencil = Studio(CONTENT, read_sets(CONTENT)).picture("com", "PENCIL_ICON").image
        covered = [
            (x, y) for x in range(12) for y in range(10, 22) if pencil.getpixel((x, y))[3] > 0
        ]
        self.assertEqual(covered, [], "pixels of the pencil over the store's name")

    def test_a_notices_sign_leaves_the_end_of_its_caption_clear(self) -> None:
        # A notice draws its sign's 20-unit cell 22 units from the bar's right end, and its
        # right-aligned caption ends 20 units from it: 2 columns of each cell lie under the caption.
        cell, under_caption = 20, 2
        signs = Studio(CONTENT, read_sets(CONTENT)).picture("game", "EMOJI").image
        covered = [
            (x, y)
            for left in range(0, signs.width, cell)
            for x in range(left, left + under_caption)
            for y in range(signs.height)
            if signs.getpixel((x, y))[3] > 0
        ]
        self.assertEqual(covered, [], "pixels of the notices' signs under their captions")


if __name__ == "__main__":
    unittest.main()

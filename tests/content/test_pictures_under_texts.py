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


if __name__ == "__main__":
    unittest.main()

"""Pictures that a screen lays over or beside a text leave the text's place clear."""

import unittest
from pathlib import Path

from tools.content.catalog import read_sets
from tools.content.studio import Studio

CONTENT = Path(__file__).resolve().parents[2] / "content"


class PicturesUnderTexts(unittest.TestCase):
    @classmethod
    def setUpClass(cls) -> None:
        # A set's drawings register once in a process, so the tests share one studio.
        cls.studio = Studio(CONTENT, read_sets(CONTENT))

    def test_the_pencil_leaves_the_end_of_the_store_name_clear(self) -> None:
        # The name screen draws the pencil over the right end of the name field. The name's box
        # reaches 12 units into the pencil's picture, from its 10th row for 12 rows.
        pencil = self.studio.picture("com", "PENCIL_ICON").image
        covered = [
            (x, y) for x in range(12) for y in range(10, 22) if pencil.getpixel((x, y))[3] > 0
        ]
        self.assertEqual(covered, [], "pixels of the pencil over the store's name")

    def test_a_notices_sign_leaves_the_end_of_its_caption_clear(self) -> None:
        # A notice draws its sign's 20-unit cell 22 units from the bar's right end, and its
        # right-aligned caption ends 20 units from it: 2 columns of each cell lie under the caption.
        cell, under_caption = 20, 2
        signs = self.studio.picture("game", "EMOJI").image
        covered = [
            (x, y)
            for left in range(0, signs.width, cell)
            for x in range(left, left + under_caption)
            for y in range(signs.height)
            if signs.getpixel((x, y))[3] > 0
        ]
        self.assertEqual(covered, [], "pixels of the notices' signs under their captions")

    def test_the_row_of_shops_leaves_the_start_of_a_bars_text_clear(self) -> None:
        # The Rank Up window starts its explanation 39 units right of the row's left edge, in the
        # 15 rows that the bars cut from the 4th.
        text_left, top, height = 39, 4, 15
        shops = self.studio.picture("game", "T_ICON_00").image
        covered = [
            (x, y)
            for x in range(text_left, shops.width)
            for y in range(top, top + height)
            if shops.getpixel((x, y))[3] > 0
        ]
        self.assertEqual(covered, [], "pixels of the shops under the explanation")

    def test_the_rank_up_windows_white_hint_line_lies_on_dark_ground(self) -> None:
        # The hint line is white, 192 units from (19, 202), one line of the 12-unit font.
        left, top, width, height = 19, 202, 192, 12
        brightest = 110  # of 255, in the light of the plainest mean of red, green and blue
        window = self.studio.picture("com", "WINDOW_SALERESULT").image
        light = [
            (x, y)
            for x in range(left, left + width)
            for y in range(top, top + height)
            if sum(window.getpixel((x, y))[:3]) / 3 > brightest
        ]
        self.assertEqual(light, [], "light pixels under the white hint line")


if __name__ == "__main__":
    unittest.main()

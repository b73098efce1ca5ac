"""What the build lays out for the system that runs the game."""
import struct
import unittest

from programs import BUILD

LARGE_PAGE = 2 << 20
PT_LOAD, PF_W = 1, 2


def loaded_segments(path):
    """(file offset, address, flags) of each segment that the system maps from a 64-bit ELF file."""
    data = path.read_bytes()
    phoff, = struct.unpack_from("<Q", data, 0x20)
    size, count = struct.unpack_from("<HH", data, 0x36)
    segments = []
    for i in range(count):
        kind, flags, offset, address = struct.unpack_from("<IIQQ", data, phoff + i * size)
        if kind == PT_LOAD:
            segments.append((offset, address, flags))
    return segments


class BuildTest(unittest.TestCase):
    def test_the_games_code_and_tables_begin_where_large_pages_can_hold_them(self):
        read_only = [(offset, address) for offset, address, flags in loaded_segments(BUILD / "orvanthe")
                     if not flags & PF_W]
        self.assertGreaterEqual(len(read_only), 2)
        for offset, address in read_only:
            self.assertEqual((offset % LARGE_PAGE, address % LARGE_PAGE), (0, 0), hex(address))


if __name__ == "__main__":
    unittest.main()

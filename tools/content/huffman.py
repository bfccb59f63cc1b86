"""The game's byte compressor: a Huffman code made for each input, with its tree in front.

The form: the number N of bits that follow, as a big-endian int32, then N bits packed least
significant first. The bits are the tree in pre-order (an inner node is a 0, its left subtree, a 0
and its right subtree; a leaf is a 1 and its byte, low bit first), then the path from the root to
each input byte's leaf (0 left, 1 right).
"""

import struct
from dataclasses import dataclass


@dataclass(eq=False)
class _Node:
    weight: int
    value: int = 0
    left: "_Node | None" = None
    right: "_Node | None" = None
    parent: "_Node | None" = None


class _Bits:
    def __init__(self) -> None:
        self.bits: list[int] = []

    def write(self, bit: int) -> None:
        self.bits.append(bit)

    def write_byte(self, value: int) -> None:
        for shift in range(8):
            self.write(value >> shift & 1)

    def packed(self) -> bytes:
        data = bytearray((len(self.bits) + 7) // 8)
        for index, bit in enumerate(self.bits):
            data[index // 8] |= bit << index % 8
        return bytes(data)


def compress(data: bytes) -> bytes:
    if not data:
        return data
    leaves = _leaves(data)
    root = _tree(list(leaves.values()))
    bits = _Bits()
    _write_tree(bits, root)
    for value in data:
        for bit in _path(leaves[value]):
            bits.write(bit)
    return struct.pack(">i", len(bits.bits)) + bits.packed()


def _leaves(data: bytes) -> dict[int, _Node]:
    """One leaf for each byte value that occurs, in increasing order of the value."""
    counts = [0] * 256
    for value in data:
        counts[value] += 1
    return {value: _Node(count, value) for value, count in enumerate(counts) if count}


def _tree(nodes: list[_Node]) -> _Node:
    if len(nodes) == 1:  # the only leaf is both children, so every byte codes as one 0
        leaf = nodes[0]
        root = _Node(2 * leaf.weight, left=leaf, right=leaf)
        leaf.parent = root
        return root
    while len(nodes) > 1:
        lowest = _lowest(nodes, skip=None)
        second = _lowest(nodes, skip=lowest)
        joined = _Node(nodes[second].weight + nodes[lowest].weight)
        joined.left, joined.right = nodes[second], nodes[lowest]
        joined.left.parent = joined.right.parent = joined
        nodes.append(joined)
        for index in sorted((lowest, second), reverse=True):
            del nodes[index]
    return nodes[0]


def _lowest(nodes: list[_Node], skip: int | None) -> int:
    """The index of the smallest weight; a tie goes to the later index, as the game's does."""
    best = -1
    for index, node in enumerate(nodes):
        if index != skip and (best < 0 or node.weight <= nodes[best].weight):
            best = index
    return best


def _write_tree(bits: _Bits, node: _Node) -> None:
    if node.left is None:
        bits.write(1)
        bits.write_byte(node.value)
        return
    bits.write(0)
    _write_tree(bits, node.left)
    bits.write(0)
    _write_tree(bits, node.right)


def _path(leaf: _Node) -> list[int]:
    steps = []
    node = leaf
    while node.parent:
        steps.append(0 if node.parent.left is node else 1)
        node = node.parent
    return steps[::-1]

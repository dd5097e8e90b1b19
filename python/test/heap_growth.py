"""How much of malloc's heap a loop of calls keeps, for the leak tests: the
C records, their texts and sequences, and Python's larger objects all come
from malloc (Python's small-object arenas do not)."""

import ctypes
import gc


class _MallInfo2(ctypes.Structure):
    _fields_ = [(name, ctypes.c_size_t) for name in (
        'arena', 'ordblks', 'smblks', 'hblks', 'hblkhd', 'usmblks', 'fsmblks',
        'uordblks', 'fordblks', 'keepcost')]


_mallinfo2 = ctypes.CDLL(None).mallinfo2
_mallinfo2.restype = _MallInfo2


def heap_in_use():
    gc.collect()
    return _mallinfo2().uordblks


def growth(step, rounds=3000):
    """Heap growth over `rounds` calls of step, after a warm-up."""
    for _ in range(200):
        step()
    before = heap_in_use()
    for _ in range(rounds):
        step()
    return heap_in_use() - before


# A leak of even one text or float block per call grows the heap by far more.
LIMIT = 64 * 1024

"""One rule per member kind of the type descriptions (see _descriptions).

A rule knows, for one member of one message type, what ROS 2's Python
tools read about it (its type string and its rosidl_parser type object),
its default value, which values it accepts and how it stores them, and how
stored values compare and print. The message classes (_classes) are made
from these rules only; nothing here is specific to one message type.
"""

import array
import copy
import functools
from collections.abc import Set, Sequence
from collections import UserList, UserString
import importlib
import math
import operator

from rosidl_parser import definition

try:
    import numpy
except ImportError:  # numpy is optional: fixed octet arrays are then lists
    numpy = None

FLOAT32_MAX = 3.4028234663852886e+38


class FieldTypeError(AssertionError, TypeError):
    """A value of the wrong type for a field (an AssertionError, as callers
    of ROS 2 message classes catch, and a TypeError)."""


class FieldValueError(AssertionError, ValueError):
    """A value of the right type but out of a field's range."""


def _is_array(value):
    """Whether value is an array object (array.array or numpy.ndarray)."""
    return isinstance(value, array.array) or (numpy is not None and isinstance(value, numpy.ndarray))


def _is_collection(value):
    """Whether value is a sequence or set of items, not a text."""
    return (isinstance(value, (Sequence, Set, UserList))
            and not isinstance(value, (str, UserString)))


class _Rule:
    """The rule of one member; subclasses give the kind-specific parts."""

    def __init__(self, name, arguments):
        self.name = name
        self.arguments = arguments

    def default(self):
        raise NotImplementedError

    def convert(self, value):
        """The value to store for value, or a FieldTypeError/FieldValueError."""
        raise NotImplementedError

    @property
    def construct(self):
        """The function giving the value to store for a keyword of the
        constructor: convert itself, but for the kinds that may store an
        array as given, which copy the caller's own array (as ROS 2 does)."""
        return self.convert

    def _convert_copying_arrays(self, value):
        stored = self.convert(value)
        return copy.copy(stored) if stored is value and _is_array(value) else stored

    def equal(self, lhs, rhs):
        return lhs == rhs

    def text(self, value):
        return repr(value)

    def _wrong_type(self, expected):
        return FieldTypeError("The '%s' field must be %s" % (self.name, expected))

    def _out_of_range(self, expected):
        return FieldValueError("The '%s' field must be %s" % (self.name, expected))


class _Bool(_Rule):
    field_type = 'boolean'

    @property
    def slot_type(self):
        return definition.BasicType('boolean')

    def default(self):
        return False

    def convert(self, value):
        if not isinstance(value, bool):
            raise self._wrong_type("of type 'bool'")
        return value


class _Integer(_Rule):
    """int8, uint8, int32, uint32: any int (bool included, as in ROS 2) in range."""

    def __init__(self, name, arguments, typename, bits, signed):
        super().__init__(name, arguments)
        self.field_type = typename
        self.low = -(1 << (bits - 1)) if signed else 0
        self.high = (1 << (bits - 1)) - 1 if signed else (1 << bits) - 1

    @property
    def slot_type(self):
        return definition.BasicType(self.field_type)

    def default(self):
        return 0

    def convert(self, value):
        if not isinstance(value, int):
            raise self._wrong_type("of type 'int'")
        if not self.low <= value <= self.high:
            raise self._out_of_range('an integer in [%d, %d]' % (self.low, self.high))
        return value


def _integer_kind(typename, bits, signed):
    return lambda name, arguments: _Integer(name, arguments, typename, bits, signed)


class _Float32(_Rule):
    """A float32 as a Python float: finite values up to float32's largest,
    infinities and NaN; float32 rounding happens on the way to C."""

    field_type = 'float'

    @property
    def slot_type(self):
        return definition.BasicType('float')

    def default(self):
        return 0.0

    def convert(self, value):
        if not isinstance(value, float):
            raise self._wrong_type("of type 'float'")
        if abs(value) > FLOAT32_MAX and not math.isinf(value):
            raise self._out_of_range('a float in [%r, %r]' % (-FLOAT32_MAX, FLOAT32_MAX))
        return value


class _String(_Rule):
    """A text. NUL characters are refused: the C record and the wire end a
    text at its first NUL, so the rest would be lost silently."""

    field_type = 'string'

    @property
    def slot_type(self):
        return definition.UnboundedString()

    def default(self):
        return ''

    def convert(self, value):
        if not isinstance(value, str):
            raise self._wrong_type("of type 'str'")
        if '\0' in value:
            raise self._out_of_range('a text without NUL characters')
        return value


class _Float32Sequence(_Rule):
    """float32[] stored as array.array('f').

    An array('f') is stored as given. Other inputs are converted as one
    block where they allow it: buffers of float32 (numpy float32 arrays,
    memoryviews) are copied as bytes; array('d'), other buffers, sequences
    and sets of numbers go through one array('d') and one array('f')
    conversion, after which the range check needs no per-element loop
    unless a converted value lands on float32's largest magnitude."""

    field_type = 'sequence<float>'
    construct = property(operator.attrgetter('_convert_copying_arrays'))

    @property
    def slot_type(self):
        return definition.UnboundedSequence(definition.BasicType('float'))

    def default(self):
        return array.array('f')

    def convert(self, value):
        if isinstance(value, array.array) and value.typecode == 'f':
            return value
        source = self._as_doubles(value)
        if isinstance(source, array.array) and source.typecode == 'f':
            return source
        result = array.array('f', source)
        if self._left_float32_range(source, result):
            raise self._out_of_range(
                'a sequence of floats in [%r, %r], infinities or NaN' % (-FLOAT32_MAX, FLOAT32_MAX))
        return result

    def _as_doubles(self, value):
        """value as array('d'), or as array('f') when it is a float32 buffer."""
        expected = "a set or sequence of floats (or an array.array('f'))"
        if isinstance(value, array.array):
            return value if value.typecode == 'd' else self._from_items(value, expected)
        if isinstance(value, (bytes, bytearray, str, UserString)):
            raise self._wrong_type(expected)
        if numpy is not None and isinstance(value, numpy.ndarray) or isinstance(value, memoryview):
            return self._from_buffer(value, expected)
        if not _is_collection(value):
            raise self._wrong_type(expected)
        return self._from_items(value, expected)

    def _from_buffer(self, value, expected):
        try:
            view = memoryview(value)
        except TypeError:
            raise self._wrong_type(expected) from None
        if view.ndim != 1:
            raise self._wrong_type('a one-dimensional ' + expected)
        if view.format in ('f', '<f', '=f', 'd', '<d', '=d') and view.c_contiguous:
            block = array.array(view.format[-1])
            block.frombytes(view.cast('B'))
            return block
        return self._from_items(view.tolist(), expected)

    def _from_items(self, items, expected):
        try:
            return array.array('d', items)
        except (TypeError, ValueError):
            raise self._wrong_type(expected) from None
        except OverflowError:
            raise self._out_of_range('a sequence of floats in float32 range') from None

    @staticmethod
    def _left_float32_range(source, result):
        """Whether a finite source value became infinite or was beyond the
        largest float32 and rounded down to it."""
        infinities = source.count(math.inf) + source.count(-math.inf)
        if result.count(math.inf) + result.count(-math.inf) != infinities:
            return True
        if FLOAT32_MAX in result or -FLOAT32_MAX in result:
            return any(abs(v) > FLOAT32_MAX and not math.isinf(v) for v in source)
        return False

    def text(self, value):
        # ROS 2 prints number sequences as a list: "[]" or "[1.0, 2.5]".
        return repr(value.tolist())


class _OctetArray(_Rule):
    """uint8[N]: a numpy uint8 array where numpy is present (as ROS 2 gives),
    a list of N ints otherwise. Accepts bytes, bytearray, and sequences or
    sets of N ints in [0, 255]."""

    def __init__(self, name, arguments):
        super().__init__(name, arguments)
        (self.size,) = arguments
        self.field_type = 'uint8[%d]' % self.size

    construct = property(operator.attrgetter('_convert_copying_arrays'))

    @property
    def slot_type(self):
        return definition.Array(definition.BasicType('uint8'), self.size)

    def default(self):
        return self._store(bytes(self.size))

    def _store(self, octets):
        if numpy is not None:
            return numpy.frombuffer(octets, dtype=numpy.uint8).copy()
        return list(octets)

    def convert(self, value):
        if numpy is not None and isinstance(value, numpy.ndarray):
            if value.dtype != numpy.uint8 or value.shape != (self.size,):
                raise self._wrong_type(
                    "a numpy.ndarray of dtype uint8 and shape (%d,)" % self.size)
            return value
        if not (isinstance(value, (bytes, bytearray)) or _is_collection(value)):
            raise self._wrong_type(self._expected())
        try:
            octets = bytes(value)  # checks every item's type and range in C
        except TypeError:
            raise self._wrong_type(self._expected()) from None
        except ValueError:
            raise self._out_of_range(self._expected()) from None
        if len(octets) != self.size:
            raise self._out_of_range(self._expected())
        return self._store(octets)

    def _expected(self):
        return 'a set or sequence of %d ints in [0, 255]' % self.size

    def equal(self, lhs, rhs):
        try:
            return bytes(lhs) == bytes(rhs)
        except (TypeError, ValueError):  # a stored list changed in place
            return list(lhs) == list(rhs)


def _message_class(arguments):
    """The Python class of the message type (package, subfolder, Type), from
    its package's module: the real package's where one is installed."""
    package, subfolder, name = arguments
    return getattr(importlib.import_module('%s.%s' % (package, subfolder)), name)


class _Message(_Rule):
    """A nested message: an instance of its type's class, stored as given."""

    def __init__(self, name, arguments):
        super().__init__(name, arguments)
        self.field_type = '%s/%s' % (arguments[0], arguments[2])

    @functools.cached_property
    def message_class(self):
        """Found on first use: the class may come from another package's
        module, which may import this one."""
        return _message_class(self.arguments)

    @property
    def slot_type(self):
        return definition.NamespacedType(self.arguments[:2], self.arguments[2])

    def default(self):
        return self.message_class()

    def convert(self, value):
        if not isinstance(value, self.message_class):
            raise self._wrong_type('a %s' % self.message_class.__name__)
        return value


class _MessageSequence(_Message):
    """A sequence of nested messages, stored as a list (a list given is
    stored as is, other sequences and sets are copied into one)."""

    def __init__(self, name, arguments):
        super().__init__(name, arguments)
        self.field_type = 'sequence<%s>' % self.field_type

    @property
    def slot_type(self):
        return definition.UnboundedSequence(super().slot_type)

    def default(self):
        return []

    def convert(self, value):
        element = self.message_class
        if not _is_collection(value) or not all(isinstance(v, element) for v in value):
            raise self._wrong_type('a set or sequence of %s' % element.__name__)
        return value if isinstance(value, list) else list(value)


# The rule of each member kind, by the kind's name in the descriptions.
KINDS = {
    'BOOL': _Bool,
    'INT8': _integer_kind('int8', 8, True),
    'UINT8': _integer_kind('uint8', 8, False),
    'INT32': _integer_kind('int32', 32, True),
    'UINT32': _integer_kind('uint32', 32, False),
    'FLOAT32': _Float32,
    'STRING': _String,
    'FLOAT32_SEQUENCE': _Float32Sequence,
    'UINT8_ARRAY': _OctetArray,
    'MESSAGE': _Message,
    'MESSAGE_SEQUENCE': _MessageSequence,
}


def rule(name, kind, arguments):
    """The rule of member name of kind (a key of KINDS) with its arguments."""
    return KINDS[kind](name, arguments)

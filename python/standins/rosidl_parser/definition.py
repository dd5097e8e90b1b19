"""Type objects of message fields, as read by ROS 2's Python tools.

The tools (rosidl_runtime_py's YAML/CSV output, set_message_fields) walk
``zip(msg.__slots__, msg.SLOT_TYPES)`` and test these objects with
isinstance; this module gives the classes and attributes they use.
"""

BOOLEAN_TYPE = 'boolean'
OCTET_TYPE = 'octet'
CHARACTER_TYPES = ('char', 'wchar')
FLOATING_POINT_TYPES = ('float', 'double', 'long double')
INTEGER_TYPES = ('int8', 'uint8', 'int16', 'uint16', 'int32', 'uint32', 'int64', 'uint64')
SIGNED_NONEXPLICIT_INTEGER_TYPES = ('short', 'long', 'long long')
UNSIGNED_NONEXPLICIT_INTEGER_TYPES = ('unsigned short', 'unsigned long', 'unsigned long long')
NONEXPLICIT_INTEGER_TYPES = SIGNED_NONEXPLICIT_INTEGER_TYPES + UNSIGNED_NONEXPLICIT_INTEGER_TYPES
BASIC_TYPES = ((BOOLEAN_TYPE, OCTET_TYPE) + CHARACTER_TYPES + FLOATING_POINT_TYPES
               + INTEGER_TYPES + NONEXPLICIT_INTEGER_TYPES)


class AbstractType:
    """A field type; two are equal when they have the same class and attributes."""

    __slots__ = ()

    def _key(self):
        return tuple(getattr(self, name) for cls in type(self).__mro__
                     for name in getattr(cls, '__slots__', ()))

    def __eq__(self, other):
        return type(self) is type(other) and self._key() == other._key()

    def __hash__(self):
        return hash((type(self).__name__,) + self._key())

    def __repr__(self):
        return '%s(%s)' % (type(self).__name__, ', '.join(repr(v) for v in self._key()))


class AbstractNestableType(AbstractType):
    """A type that may be the element of an array or sequence."""

    __slots__ = ()


class BasicType(AbstractNestableType):
    """A number, flag, octet or character: typename is one of BASIC_TYPES."""

    __slots__ = ('typename',)

    def __init__(self, typename):
        if typename not in BASIC_TYPES:
            raise ValueError('not a basic type: %r' % (typename,))
        self.typename = typename


class NamedType(AbstractNestableType):
    """A type known by its name only."""

    __slots__ = ('name',)

    def __init__(self, name):
        self.name = name


class NamespacedType(AbstractNestableType):
    """A message type: namespaces (['package', 'msg']) and name."""

    __slots__ = ('namespaces', 'name')

    def __init__(self, namespaces, name):
        self.namespaces = list(namespaces)
        self.name = name

    def namespaced_name(self):
        return (*self.namespaces, self.name)

    def _key(self):
        return (tuple(self.namespaces), self.name)


class AbstractGenericString(AbstractNestableType):
    __slots__ = ()

    def has_maximum_size(self):
        return False


class _BoundedText:
    """A text of at most maximum_size characters."""

    __slots__ = ()

    def __init__(self, maximum_size):
        self.maximum_size = maximum_size

    def has_maximum_size(self):
        return True


class AbstractString(AbstractGenericString):
    __slots__ = ()


class UnboundedString(AbstractString):
    __slots__ = ()


class BoundedString(_BoundedText, AbstractString):
    __slots__ = ('maximum_size',)


class AbstractWString(AbstractGenericString):
    __slots__ = ()


class UnboundedWString(AbstractWString):
    __slots__ = ()


class BoundedWString(_BoundedText, AbstractWString):
    __slots__ = ('maximum_size',)


class AbstractNestedType(AbstractType):
    """An array or sequence of value_type."""

    __slots__ = ('value_type',)

    def __init__(self, value_type):
        if not isinstance(value_type, AbstractNestableType):
            raise TypeError('not an element type: %r' % (value_type,))
        self.value_type = value_type

    def has_maximum_size(self):
        return False


class Array(AbstractNestedType):
    """A fixed number (size) of elements."""

    __slots__ = ('size',)

    def __init__(self, value_type, size):
        super().__init__(value_type)
        self.size = size

    def has_maximum_size(self):
        return True


class AbstractSequence(AbstractNestedType):
    __slots__ = ()


class UnboundedSequence(AbstractSequence):
    __slots__ = ()


class BoundedSequence(AbstractSequence):
    __slots__ = ('maximum_size',)

    def __init__(self, value_type, maximum_size):
        super().__init__(value_type)
        self.maximum_size = maximum_size

    def has_maximum_size(self):
        return True

"""The Python classes of the described message types, services and actions.

Every class is made here, on first use, from the type descriptions
(_descriptions, written at build time from the package's C descriptions)
and the member rules (_members): one metaclass per type, as rclpy expects
(it reads the type support capsules from the class's metaclass), and one
shared implementation of construction, field access, comparison and
printing.
"""

import logging
import operator

from . import _descriptions
from . import _members

_MESSAGES = {key: members for key, members in _descriptions.MESSAGES}
_CONSTANTS = {key: constants for key, constants in _descriptions.CONSTANTS}
_SERVICES = frozenset(_descriptions.SERVICES)

# The classes made so far, by (package, subfolder, Type).
_made = {}


def _import_type_support(metaclass):
    """Fills the metaclass's capsules from the package's C extension; leaves
    them None (and says why at debug level) where it cannot be loaded."""
    try:
        from . import _type_support
        _type_support.import_type_support(metaclass)
    except ImportError:
        logging.getLogger('.'.join(metaclass._DESCRIPTION)).debug(
            'Failed to import needed modules for type support', exc_info=True)


class _TypeSupportMetaclass(type):
    """What every metaclass has: the type's description and its C type
    support handle, filled by __import_type_support__ (rclpy calls it)."""

    _DESCRIPTION = None
    _TYPE_SUPPORT = None

    @classmethod
    def __import_type_support__(cls):
        _import_type_support(cls)


class MessageMetaclass(_TypeSupportMetaclass):
    """Base of every message type's own metaclass (Metaclass_<Type>): also
    the four C functions rclpy calls on the type's C record."""

    _CREATE_ROS_MESSAGE = None
    _CONVERT_FROM_PY = None
    _CONVERT_TO_PY = None
    _DESTROY_ROS_MESSAGE = None


class ServiceMetaclass(_TypeSupportMetaclass):
    """Base of every service's own metaclass: a type support, no messages."""


class ActionMetaclass(ServiceMetaclass):
    """Base of every action's own metaclass."""


class _Message:
    """What every message class shares; its rules are in the class's _RULES,
    and what construction needs of them, worked out once, in _FIELD_NAMES
    and _INITIALIZERS."""

    __slots__ = ()
    _RULES = ()
    _FIELD_NAMES = frozenset()
    _INITIALIZERS = ()  # per field: (name, slot, construct, default)

    def __init__(self, **kwargs):
        if not kwargs.keys() <= self._FIELD_NAMES:
            unknown = sorted(set(kwargs) - self._FIELD_NAMES)
            raise _members.FieldTypeError(
                'Invalid arguments passed to constructor: %s' % ', '.join(unknown))
        for name, slot, construct, default in self._INITIALIZERS:
            setattr(self, slot, construct(kwargs[name]) if name in kwargs else default())

    def __eq__(self, other):
        if not isinstance(other, self.__class__):
            return False
        return all(rule.equal(getattr(self, slot), getattr(other, slot))
                   for rule, slot in zip(self._RULES, self.__slots__))

    def __repr__(self):
        fields = ', '.join('%s=%s' % (rule.name, rule.text(getattr(self, slot)))
                           for rule, slot in zip(self._RULES, self.__slots__))
        return '%s(%s)' % ('.'.join(type(self)._DESCRIPTION), fields)

    @classmethod
    def get_fields_and_field_types(cls):
        return dict(cls._fields_and_field_types)


def _field_property(rule, slot):
    store = getattr(slot, '__set__')

    def set_field(self, value):
        store(self, rule.convert(value))

    return property(operator.attrgetter('_' + rule.name), set_field,
                    doc='%s (%s)' % (rule.name, rule.field_type))


def _constant_property(value):
    return property(lambda cls: value)


def _make_message(key):
    package, subfolder, name = key
    rules = tuple(_members.rule(*member) for member in _MESSAGES[key])
    constants = {constant: value for constant, _kind, value in _CONSTANTS.get(key, ())}
    # Constants read from the class and its instances; the metaclass's
    # properties make them read-only on the class.
    metaclass = type('Metaclass_' + name, (MessageMetaclass,), dict(
        {constant: _constant_property(value) for constant, value in constants.items()},
        _DESCRIPTION=key))
    namespace = dict(constants)
    namespace.update(
        __slots__=['_' + rule.name for rule in rules],
        __module__='%s.%s' % (package, subfolder),
        __qualname__=name,
        _RULES=rules,
        _FIELD_NAMES=frozenset(rule.name for rule in rules),
        _INITIALIZERS=tuple((rule.name, '_' + rule.name, rule.construct, rule.default)
                            for rule in rules),
        _DESCRIPTION=key,
        _fields_and_field_types={rule.name: rule.field_type for rule in rules},
        SLOT_TYPES=tuple(rule.slot_type for rule in rules))
    cls = metaclass(name, (_Message,), namespace)
    for rule in rules:
        setattr(cls, rule.name, _field_property(rule, cls.__dict__['_' + rule.name]))
    return cls


def _no_instances(kind):
    def __init__(self):
        raise NotImplementedError('%s classes can not be instantiated' % kind)
    return __init__


def _make_service(key):
    package, subfolder, name = key
    metaclass = type('Metaclass_' + name, (ServiceMetaclass,), {'_DESCRIPTION': key})
    return metaclass(name, (), {
        '__module__': '%s.%s' % (package, subfolder), '__qualname__': name,
        'Request': type_class((package, subfolder, name + '_Request')),
        'Response': type_class((package, subfolder, name + '_Response')),
        '__init__': _no_instances('Service')})


# An action's parts, as the types and services (package, subfolder,
# <Action>_<Part>) of its package, and the action_msgs ones every action uses.
_ACTION_PARTS = ('Goal', 'Result', 'Feedback')
_ACTION_IMPL = (('SendGoalService', 'SendGoal'), ('GetResultService', 'GetResult'),
                ('FeedbackMessage', 'FeedbackMessage'))
_ACTION_MSGS_IMPL = (('CancelGoalService', ('action_msgs', 'srv', 'CancelGoal')),
                     ('GoalStatusMessage', ('action_msgs', 'msg', 'GoalStatusArray')))


def _is_action(key):
    package, subfolder, name = key
    return all((package, subfolder, name + '_' + part) in _MESSAGES for part in _ACTION_PARTS)


def _make_action(key):
    package, subfolder, name = key
    impl = {attribute: type_class((package, subfolder, name + '_' + part))
            for attribute, part in _ACTION_IMPL}
    impl.update((attribute, _members._message_class(other)) for attribute, other in _ACTION_MSGS_IMPL)
    impl['__qualname__'] = name + '.Impl'
    namespace = {part: type_class((package, subfolder, name + '_' + part)) for part in _ACTION_PARTS}
    namespace.update(__module__='%s.%s' % (package, subfolder), __qualname__=name,
                     Impl=type('Impl', (), impl), __init__=_no_instances('Action'))
    metaclass = type('Metaclass_' + name, (ActionMetaclass,), {'_DESCRIPTION': key})
    return metaclass(name, (), namespace)


def type_class(key):
    """The class of the message type, service or action key = (package,
    subfolder, Name), made on first use."""
    cls = _made.get(key)
    if cls is None:
        if key in _MESSAGES:
            cls = _make_message(key)
        elif key in _SERVICES:
            cls = _make_service(key)
        elif _is_action(key):
            cls = _make_action(key)
        else:
            raise LookupError('no described type %s/%s/%s' % key)
        _made[key] = cls
    return cls


def _exported_names(package, subfolder):
    names = [name for p, s, name in list(_MESSAGES) + list(_SERVICES)
             if (p, s) == (package, subfolder)]
    actions = [name[:-len('_Goal')] for name in names if name.endswith('_Goal')]
    return names + [action for action in actions if _is_action((package, subfolder, action))]


def export_package(namespace, package, subfolder):
    """Puts the classes of every type, service and action of package/subfolder
    into a module's namespace, and names them in its __all__."""
    names = _exported_names(package, subfolder)
    for name in names:
        namespace[name] = type_class((package, subfolder, name))
    namespace['__all__'] = names

"""Fills the metaclasses' type support capsules from quorvel's C extension.

A message's metaclass gets the C type support handle and the four functions
rclpy calls (create, convert_from_py, convert_to_py, destroy); a service's
or an action's metaclass gets its type support handle. Importing the type
support of a service, an action or a message with nested messages also
imports that of every class it uses, since rclpy passes those classes to C
without importing their type support itself.
"""

from . import _classes
from . import _members
from . import _quorvel_s

_MESSAGE_CAPSULES = ('_TYPE_SUPPORT', '_CREATE_ROS_MESSAGE', '_CONVERT_FROM_PY',
                     '_CONVERT_TO_PY', '_DESTROY_ROS_MESSAGE')


def _ensure(cls):
    """Imports the type support of another class, unless it has one."""
    metaclass = type(cls)
    if getattr(metaclass, '_TYPE_SUPPORT', None) is None:
        metaclass.__import_type_support__()


def _import_message(metaclass):
    capsules = _quorvel_s.message_capsules(*metaclass._DESCRIPTION)
    for name, capsule in zip(_MESSAGE_CAPSULES, capsules):
        setattr(metaclass, name, capsule)
    for rule in _classes.type_class(metaclass._DESCRIPTION)._RULES:
        if isinstance(rule, _members._Message):
            _ensure(rule.message_class)


def _import_service(metaclass):
    cls = _classes.type_class(metaclass._DESCRIPTION)
    metaclass._TYPE_SUPPORT = _quorvel_s.service_type_support(*metaclass._DESCRIPTION)
    _ensure(cls.Request)
    _ensure(cls.Response)


def _import_action(metaclass):
    cls = _classes.type_class(metaclass._DESCRIPTION)
    metaclass._TYPE_SUPPORT = _quorvel_s.action_type_support(*metaclass._DESCRIPTION)
    for part in (cls.Goal, cls.Result, cls.Feedback, cls.Impl.SendGoalService,
                 cls.Impl.GetResultService, cls.Impl.CancelGoalService,
                 cls.Impl.FeedbackMessage, cls.Impl.GoalStatusMessage):
        _ensure(part)


def import_type_support(metaclass):
    if issubclass(metaclass, _classes.MessageMetaclass):
        _import_message(metaclass)
    elif issubclass(metaclass, _classes.ActionMetaclass):
        _import_action(metaclass)
    else:
        _import_service(metaclass)

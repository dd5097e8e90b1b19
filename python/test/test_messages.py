"""The message classes as ROS 2 Python users and tools use them: defaults,
checked assignments, comparison, printing, copies, and the class shapes
that rclpy and rosidl_runtime_py read."""

import array
import copy
import math
import struct

import pytest

from action_msgs.msg import GoalInfo, GoalStatus, GoalStatusArray
from action_msgs.srv import CancelGoal
from builtin_interfaces.msg import Time
from quorvel import _members
from quorvel.action import DarovTask
from rosidl_parser import definition
from unique_identifier_msgs.msg import UUID

try:
    import numpy
except ImportError:
    numpy = None

Goal, Result, Feedback = DarovTask.Goal, DarovTask.Result, DarovTask.Feedback
SendGoal = DarovTask.Impl.SendGoalService
GetResult = DarovTask.Impl.GetResultService
FeedbackMessage = DarovTask.Impl.FeedbackMessage

FLT_MAX = struct.unpack('<f', b'\xff\xff\x7f\x7f')[0]
FLT_TRUE_MIN = struct.unpack('<f', b'\x01\x00\x00\x00')[0]
NAN = float('nan')
INF = float('inf')
ZEROS16 = [0] * 16


def plain(value):
    """A stored value in a form that compares by content."""
    if isinstance(value, array.array):
        return ('array', value.typecode, value.tobytes())
    if numpy is not None and isinstance(value, numpy.ndarray):
        return list(value.tolist())
    return value


# --- defaults -----------------------------------------------------------

DEFAULTS = [
    # class, field, default value, its type
    (Goal, 'uuid', '', str),
    (Goal, 'arm2world_transform', array.array('f'), array.array),
    (Result, 'status', 0, int),
    (SendGoal.Response, 'accepted', False, bool),
    (GetResult.Response, 'status', 0, int),
    (Time, 'nanosec', 0, int),
    (SendGoal.Request, 'goal_id', UUID(), UUID),
    (SendGoal.Response, 'stamp', Time(), Time),
    (GoalStatusArray, 'status_list', [], list),
    (CancelGoal.Response, 'goals_canceling', [], list),
]


@pytest.mark.parametrize('cls, field, expected, kind', DEFAULTS)
def test_defaults(cls, field, expected, kind):
    value = getattr(cls(), field)
    assert isinstance(value, kind)
    assert plain(value) == plain(expected)


def test_uuid_default_is_sixteen_zero_octets():
    # numpy.uint8 array as ROS 2 gives where numpy is present, a list otherwise.
    value = UUID().uuid
    if numpy is None:
        assert value == ZEROS16
    else:
        assert value.dtype == numpy.uint8 and value.tolist() == ZEROS16


def test_defaults_are_not_shared_between_instances():
    first, second = GoalStatusArray(), GoalStatusArray()
    first.status_list.append(GoalStatus())
    assert second.status_list == []
    one, other = SendGoal.Request(), SendGoal.Request()
    assert one.goal is not other.goal
    one.goal_id.uuid[0] = 7
    assert bytes(other.goal_id.uuid) == bytes(16)


# --- assignments --------------------------------------------------------

REFUSED = object()
SAME = object()  # stored as the value given
ASSIGNMENTS = [
    # class, field, value, stored as (REFUSED: raises, field unchanged)
    (SendGoal.Response, 'accepted', True, SAME),
    (SendGoal.Response, 'accepted', 1, REFUSED),
    (SendGoal.Response, 'accepted', None, REFUSED),
    (GetResult.Response, 'status', -128, SAME),
    (GetResult.Response, 'status', 127, SAME),
    (GetResult.Response, 'status', -129, REFUSED),
    (GetResult.Response, 'status', 128, REFUSED),
    (Result, 'status', -2**31, SAME),
    (Result, 'status', 2**31 - 1, SAME),
    (Result, 'status', -2**31 - 1, REFUSED),
    (Result, 'status', 2**31, REFUSED),
    (Result, 'status', True, SAME),  # bool is an int, as ROS 2 accepts
    (Result, 'status', 1.0, REFUSED),
    (Result, 'status', '1', REFUSED),
    (Time, 'nanosec', 0, SAME),
    (Time, 'nanosec', 2**32 - 1, SAME),
    (Time, 'nanosec', -1, REFUSED),
    (Time, 'nanosec', 2**32, REFUSED),
    (Time, 'sec', -2**31, SAME),
    (Goal, 'uuid', 'ä€😀', SAME),
    (Goal, 'uuid', 'a\0b', REFUSED),  # the C text would end at the NUL
    (Goal, 'uuid', b'abc', REFUSED),
    (Goal, 'uuid', None, REFUSED),
    (UUID, 'uuid', bytes(range(16)), list(range(16))),
    (UUID, 'uuid', bytearray(16), ZEROS16),
    (UUID, 'uuid', tuple(range(240, 256)), list(range(240, 256))),
    (UUID, 'uuid', list(range(15)), REFUSED),
    (UUID, 'uuid', list(range(17)), REFUSED),
    (UUID, 'uuid', bytes(15), REFUSED),
    (UUID, 'uuid', [256] + [0] * 15, REFUSED),
    (UUID, 'uuid', [-1] + [0] * 15, REFUSED),
    (UUID, 'uuid', [1.0] + [0] * 15, REFUSED),
    (UUID, 'uuid', '0123456789abcdef', REFUSED),
    (UUID, 'uuid', 16, REFUSED),
    (Goal, 'arm2world_transform', [1.0, -2.5], array.array('f', [1.0, -2.5])),
    (Goal, 'arm2world_transform', (0.5,), array.array('f', [0.5])),
    (Goal, 'arm2world_transform', [1, 2], array.array('f', [1.0, 2.0])),
    (Goal, 'arm2world_transform', array.array('d', [0.25, 1e-3]), array.array('f', [0.25, 1e-3])),
    (Goal, 'arm2world_transform', array.array('i', [3]), array.array('f', [3.0])),
    (Goal, 'arm2world_transform', memoryview(array.array('f', [1.5, 2.5])), array.array('f', [1.5, 2.5])),
    (Goal, 'arm2world_transform', memoryview(array.array('d', [1.5])), array.array('f', [1.5])),
    (Goal, 'arm2world_transform', [], array.array('f')),
    (Goal, 'arm2world_transform', array.array('f', [1.0, 2.0, 3.0, 4.0]).tobytes(), REFUSED),
    (Goal, 'arm2world_transform', '1.0', REFUSED),
    (Goal, 'arm2world_transform', ['1.0'], REFUSED),
    (Goal, 'arm2world_transform', [None], REFUSED),
    (Goal, 'arm2world_transform', {'a': 1.0}, REFUSED),
    (Goal, 'arm2world_transform', (x for x in [1.0]), REFUSED),
    (Goal, 'arm2world_transform', 1.0, REFUSED),
    (Goal, 'arm2world_transform', [10**400], REFUSED),
    (Goal, 'arm2world_transform', array.array('u', 'ab'), REFUSED),
    (SendGoal.Request, 'goal_id', Time(), REFUSED),
    (SendGoal.Request, 'goal', Result(), REFUSED),
    (SendGoal.Request, 'goal', None, REFUSED),
    (GetResult.Response, 'result', Feedback(), REFUSED),
    (GoalStatusArray, 'status_list', [GoalInfo()], REFUSED),
    (GoalStatusArray, 'status_list', GoalStatus(), REFUSED),
    (GoalStatusArray, 'status_list', (GoalStatus(status=2),), [GoalStatus(status=2)]),
    (CancelGoal.Response, 'goals_canceling', [GoalInfo(), GoalInfo()], SAME),
]


@pytest.mark.parametrize('cls, field, value, stored', ASSIGNMENTS)
def test_assignment(cls, field, value, stored):
    message = cls()
    before = copy.deepcopy(getattr(message, field))
    if stored is REFUSED:
        with pytest.raises(AssertionError) as refusal:
            setattr(message, field, value)
        assert isinstance(refusal.value, (TypeError, ValueError))
        assert field in str(refusal.value)
        assert plain(getattr(message, field)) == plain(before)
    else:
        setattr(message, field, value)
        expected = value if stored is SAME else stored
        assert plain(getattr(message, field)) == plain(expected)


@pytest.mark.parametrize('cls, field, value, stored', ASSIGNMENTS)
def test_keyword_construction_checks_like_assignment(cls, field, value, stored):
    if stored is REFUSED:
        with pytest.raises(AssertionError):
            cls(**{field: value})
    else:
        assert cls(**{field: value}) == cls().__class__(**{field: value})


def test_float32_array_is_kept_as_assigned_and_copied_by_the_constructor():
    values = array.array('f', [1.0])
    goal = Goal()
    goal.arm2world_transform = values
    assert goal.arm2world_transform is values
    goal = Goal(arm2world_transform=values)
    assert goal.arm2world_transform == values and goal.arm2world_transform is not values


def test_nested_message_is_stored_as_given():
    goal = Goal(uuid='x')
    assert SendGoal.Request(goal=goal).goal is goal


# float32 edges through float32[]: value given, stored bits (None: refused).
FLOAT32_EDGES = [
    (0.0, b'\x00\x00\x00\x00'),
    (-0.0, b'\x00\x00\x00\x80'),
    (FLT_TRUE_MIN, b'\x01\x00\x00\x00'),
    (-FLT_TRUE_MIN, b'\x01\x00\x00\x80'),
    (FLT_MAX, b'\xff\xff\x7f\x7f'),
    (-FLT_MAX, b'\xff\xff\x7f\xff'),
    (INF, b'\x00\x00\x80\x7f'),
    (-INF, b'\x00\x00\x80\xff'),
    (1e-300, b'\x00\x00\x00\x00'),  # underflows to zero, as float32 rounding gives
    (3.5e38, None),
    (-3.5e38, None),
    (1e300, None),
    (FLT_MAX * (1 + 2**-40), None),  # would round down to the largest float32
]


@pytest.mark.parametrize('value, bits', FLOAT32_EDGES)
@pytest.mark.parametrize('container', [list, lambda v: array.array('d', v)])
def test_float32_sequence_edges(value, bits, container):
    goal = Goal()
    if bits is None:
        with pytest.raises(ValueError):
            goal.arm2world_transform = container([1.0, value])
        assert len(goal.arm2world_transform) == 0
    else:
        goal.arm2world_transform = container([1.0, value])
        assert goal.arm2world_transform[1:].tobytes() == struct.pack('<f', *struct.unpack('<f', bits))


def test_float32_sequence_keeps_nan():
    goal = Goal(arm2world_transform=[NAN, 1.0])
    assert math.isnan(goal.arm2world_transform[0])


@pytest.mark.parametrize('value, accepted', [
    (0.0, True), (-0.0, True), (FLT_TRUE_MIN, True), (FLT_MAX, True), (-FLT_MAX, True),
    (INF, True), (-INF, True), (NAN, True), (3.5e38, False), (-1e300, False), (1, False),
])
def test_float32_rule(value, accepted):
    # No described type has a float32 member yet; its rule is checked alone.
    rule = _members.rule('value', 'FLOAT32', ())
    assert rule.field_type == 'float' and rule.slot_type == definition.BasicType('float')
    if accepted:
        assert rule.convert(value) is value
    else:
        with pytest.raises(AssertionError):
            rule.convert(value)


@pytest.mark.parametrize('value, accepted', [(0, True), (255, True), (-1, False), (256, False), (1.0, False)])
def test_uint8_rule(value, accepted):
    rule = _members.rule('value', 'UINT8', ())
    assert rule.field_type == 'uint8'
    if accepted:
        assert rule.convert(value) == value
    else:
        with pytest.raises(AssertionError):
            rule.convert(value)


@pytest.mark.skipif(numpy is None, reason='numpy is not installed')
def test_numpy_inputs():
    goal = Goal(arm2world_transform=numpy.array([1.5, 2.5], dtype=numpy.float32))
    assert goal.arm2world_transform == array.array('f', [1.5, 2.5])
    goal.arm2world_transform = numpy.array([0.5], dtype=numpy.float64)
    assert goal.arm2world_transform == array.array('f', [0.5])
    with pytest.raises(ValueError):
        goal.arm2world_transform = numpy.array([1e39])
    with pytest.raises(TypeError):
        goal.arm2world_transform = numpy.zeros((2, 2), dtype=numpy.float32)
    identifier = numpy.arange(16, dtype=numpy.uint8)
    assert UUID(uuid=identifier).uuid is not identifier
    message = UUID()
    message.uuid = identifier
    assert message.uuid is identifier
    with pytest.raises(AssertionError):
        UUID(uuid=numpy.arange(16, dtype=numpy.int32))


def test_unknown_keyword_is_refused_by_name():
    with pytest.raises(AssertionError, match='colour') as refusal:
        Goal(uuid='x', colour='red')
    assert isinstance(refusal.value, TypeError)


def test_fields_cannot_be_added():
    with pytest.raises(AttributeError):
        Goal().colour = 'red'


# --- constants ----------------------------------------------------------

def test_constants_read_from_class_and_instances_and_are_read_only():
    assert [GoalStatus.STATUS_UNKNOWN, GoalStatus.STATUS_ACCEPTED, GoalStatus.STATUS_EXECUTING,
            GoalStatus.STATUS_CANCELING, GoalStatus.STATUS_SUCCEEDED, GoalStatus.STATUS_CANCELED,
            GoalStatus.STATUS_ABORTED] == list(range(7))
    assert GoalStatus().STATUS_SUCCEEDED == 4
    assert [CancelGoal.Response.ERROR_NONE, CancelGoal.Response.ERROR_REJECTED,
            CancelGoal.Response.ERROR_UNKNOWN_GOAL_ID,
            CancelGoal.Response.ERROR_GOAL_TERMINATED] == list(range(4))
    with pytest.raises(AttributeError):
        GoalStatus.STATUS_ABORTED = 0
    with pytest.raises(AttributeError):
        GoalStatus().STATUS_ABORTED = 0
    assert GoalStatus.STATUS_ABORTED == 6


# --- comparison, printing, copies -----------------------------------------

def a_request():
    return SendGoal.Request(goal_id=UUID(uuid=list(range(16))),
                            goal=Goal(uuid='id', toilet_status='ok', arm2world_transform=[1.0, 2.0]))


@pytest.mark.parametrize('change', [
    lambda r: setattr(r.goal, 'uuid', 'other'),
    lambda r: r.goal.arm2world_transform.append(3.0),
    lambda r: setattr(r.goal_id, 'uuid', bytes(16)),
    lambda r: r.goal_id.uuid.__setitem__(15, 0),
])
def test_equality_follows_every_field(change):
    request = a_request()
    assert request == a_request()
    change(request)
    assert request != a_request()


def test_equality_needs_the_same_class():
    assert Feedback(run_stage=1) != FeedbackMessage()
    assert Result() != GetResult.Response()
    assert UUID() != ZEROS16


def test_repr():
    assert repr(Goal()) == "quorvel.action.DarovTask_Goal(uuid='', toilet_status='', arm2world_transform=[])"
    assert repr(Goal(uuid="it's", arm2world_transform=[1.0, 2.5])) == (
        'quorvel.action.DarovTask_Goal(uuid="it\'s", toilet_status=\'\', arm2world_transform=[1.0, 2.5])')
    assert repr(GetResult.Response(status=-1, result=Result(errmsg='e'))) == (
        "quorvel.action.DarovTask_GetResult_Response(status=-1, "
        "result=quorvel.action.DarovTask_Result(status=0, errmsg='e'))")
    assert repr(Time(sec=1, nanosec=2)) == 'builtin_interfaces.msg.Time(sec=1, nanosec=2)'
    assert repr(GoalStatusArray()) == 'action_msgs.msg.GoalStatusArray(status_list=[])'


def test_copies():
    request = a_request()
    shallow, deep = copy.copy(request), copy.deepcopy(request)
    assert shallow == request and deep == request
    assert shallow.goal is request.goal
    assert deep.goal is not request.goal
    deep.goal.arm2world_transform[0] = 9.0
    deep.goal_id.uuid[0] = 9
    assert request == a_request()


# --- what rclpy and the ROS 2 tools read -----------------------------------

FIELD_TYPES = [
    (Goal, {'uuid': 'string', 'toilet_status': 'string', 'arm2world_transform': 'sequence<float>'}),
    (Result, {'status': 'int32', 'errmsg': 'string'}),
    (Feedback, {'run_stage': 'int32'}),
    (SendGoal.Request, {'goal_id': 'unique_identifier_msgs/UUID', 'goal': 'quorvel/DarovTask_Goal'}),
    (SendGoal.Response, {'accepted': 'boolean', 'stamp': 'builtin_interfaces/Time'}),
    (GetResult.Request, {'goal_id': 'unique_identifier_msgs/UUID'}),
    (GetResult.Response, {'status': 'int8', 'result': 'quorvel/DarovTask_Result'}),
    (FeedbackMessage, {'goal_id': 'unique_identifier_msgs/UUID', 'feedback': 'quorvel/DarovTask_Feedback'}),
    (UUID, {'uuid': 'uint8[16]'}),
    (Time, {'sec': 'int32', 'nanosec': 'uint32'}),
    (GoalInfo, {'goal_id': 'unique_identifier_msgs/UUID', 'stamp': 'builtin_interfaces/Time'}),
    (GoalStatus, {'goal_info': 'action_msgs/GoalInfo', 'status': 'int8'}),
    (GoalStatusArray, {'status_list': 'sequence<action_msgs/GoalStatus>'}),
    (CancelGoal.Request, {'goal_info': 'action_msgs/GoalInfo'}),
    (CancelGoal.Response, {'return_code': 'int8', 'goals_canceling': 'sequence<action_msgs/GoalInfo>'}),
]


@pytest.mark.parametrize('cls, fields', FIELD_TYPES)
def test_class_shape(cls, fields):
    assert list(cls.get_fields_and_field_types().items()) == list(fields.items())
    assert list(cls.__slots__) == ['_' + name for name in fields]
    assert len(cls.SLOT_TYPES) == len(fields)
    assert all(isinstance(t, definition.AbstractType) for t in cls.SLOT_TYPES)
    # The copy handed out is the caller's to change.
    cls.get_fields_and_field_types().clear()
    assert cls.get_fields_and_field_types() == fields


def test_slot_types():
    assert SendGoal.Request.SLOT_TYPES == (
        definition.NamespacedType(['unique_identifier_msgs', 'msg'], 'UUID'),
        definition.NamespacedType(['quorvel', 'action'], 'DarovTask_Goal'))
    assert Goal.SLOT_TYPES == (definition.UnboundedString(), definition.UnboundedString(),
                               definition.UnboundedSequence(definition.BasicType('float')))
    assert UUID.SLOT_TYPES == (definition.Array(definition.BasicType('uint8'), 16),)
    assert GoalStatusArray.SLOT_TYPES == (definition.UnboundedSequence(
        definition.NamespacedType(['action_msgs', 'msg'], 'GoalStatus')),)
    assert SendGoal.Response.SLOT_TYPES[0] == definition.BasicType('boolean')


def to_plain(message):
    """What rosidl_runtime_py's message_to_ordereddict does: a walk over
    zip(__slots__, SLOT_TYPES), keys without the leading underscore."""
    result = {}
    for slot, slot_type in zip(message.__slots__, message.SLOT_TYPES):
        value = getattr(message, slot)
        if isinstance(slot_type, definition.NamespacedType):
            value = to_plain(value)
        elif isinstance(slot_type, definition.AbstractNestedType):
            if isinstance(slot_type.value_type, definition.NamespacedType):
                value = [to_plain(v) for v in value]
            else:
                value = list(value)
        result[slot[1:]] = value
    return result


def test_tools_walk():
    status = GoalStatusArray(status_list=[GoalStatus(
        goal_info=GoalInfo(goal_id=UUID(uuid=bytes(range(16))), stamp=Time(sec=5)), status=2)])
    assert to_plain(status) == {'status_list': [{
        'goal_info': {'goal_id': {'uuid': list(range(16))}, 'stamp': {'sec': 5, 'nanosec': 0}},
        'status': 2}]}
    assert to_plain(a_request())['goal'] == {
        'uuid': 'id', 'toilet_status': 'ok', 'arm2world_transform': [1.0, 2.0]}


def test_action_module_and_parts():
    import quorvel.action
    assert quorvel.action.DarovTask is DarovTask
    assert 'DarovTask' in quorvel.action.__all__
    assert DarovTask.Impl.CancelGoalService is CancelGoal
    assert DarovTask.Impl.GoalStatusMessage is GoalStatusArray
    assert SendGoal.Request.__name__ == 'DarovTask_SendGoal_Request'
    assert GetResult.Response.__name__ == 'DarovTask_GetResult_Response'
    assert FeedbackMessage.__name__ == 'DarovTask_FeedbackMessage'
    for cls in (DarovTask, SendGoal, CancelGoal):
        with pytest.raises(NotImplementedError):
            cls()


MESSAGE_CAPSULES = ('_TYPE_SUPPORT', '_CREATE_ROS_MESSAGE', '_CONVERT_FROM_PY',
                    '_CONVERT_TO_PY', '_DESTROY_ROS_MESSAGE')


@pytest.mark.parametrize('cls', [Goal, FeedbackMessage, GoalStatusArray, UUID])
def test_message_metaclass_protocol(cls):
    metaclass = type(cls)
    assert metaclass is not type(Goal) or cls is Goal  # a metaclass per type
    for name in MESSAGE_CAPSULES:
        assert hasattr(metaclass, name)
        assert name not in vars(cls)  # not shadowed on the class
    assert callable(metaclass.__import_type_support__)


@pytest.mark.parametrize('cls', [DarovTask, SendGoal, GetResult, CancelGoal])
def test_service_and_action_metaclasses_are_not_messages(cls):
    metaclass = type(cls)
    assert hasattr(metaclass, '_TYPE_SUPPORT') and callable(metaclass.__import_type_support__)
    # rclpy's message check needs all four functions: they are absent here.
    assert getattr(metaclass, '_CREATE_ROS_MESSAGE', None) is None

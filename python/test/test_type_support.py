"""The type support protocol as rclpy uses it: the metaclasses' capsules,
read with PyCapsule_GetPointer and called through their C signatures on C
records whose layout is written here with ctypes."""

import array
import ctypes
import struct

import pytest

from action_msgs.msg import GoalInfo, GoalStatus, GoalStatusArray
from action_msgs.srv import CancelGoal
from builtin_interfaces.msg import Time
from heap_growth import growth, LIMIT
from quorvel.action import DarovTask
from unique_identifier_msgs.msg import UUID

Goal, Result, Feedback = DarovTask.Goal, DarovTask.Result, DarovTask.Feedback
SendGoal = DarovTask.Impl.SendGoalService
GetResult = DarovTask.Impl.GetResultService
FeedbackMessage = DarovTask.Impl.FeedbackMessage

# One import on the action, as rclpy's action client and server do.
type(DarovTask).__import_type_support__()

MESSAGES = [Goal, Result, Feedback, SendGoal.Request, SendGoal.Response, GetResult.Request,
            GetResult.Response, FeedbackMessage, CancelGoal.Request, CancelGoal.Response,
            GoalStatusArray, GoalStatus, GoalInfo, UUID, Time]
MESSAGE_CAPSULES = ('_TYPE_SUPPORT', '_CREATE_ROS_MESSAGE', '_CONVERT_FROM_PY', '_CONVERT_TO_PY',
                    '_DESTROY_ROS_MESSAGE')


@pytest.mark.parametrize('cls', MESSAGES, ids=lambda cls: cls.__name__)
def test_the_action_import_readies_every_message_class_it_uses(cls):
    for name in MESSAGE_CAPSULES:
        assert type(getattr(type(cls), name)).__name__ == 'PyCapsule', name


@pytest.mark.parametrize('cls', [DarovTask, SendGoal, GetResult, Goal, FeedbackMessage],
                         ids=lambda cls: cls.__name__)
def test_type_support_handles(cls):
    assert type(type(cls)._TYPE_SUPPORT).__name__ == 'PyCapsule'


def test_the_handles_are_the_c_dispatch_ones():
    # rosidl_message_type_support_t starts with its identifier.
    for cls in (Goal, FeedbackMessage, SendGoal.Request):
        handle = capsule_pointer(type(cls)._TYPE_SUPPORT)
        identifier = ctypes.cast(handle, ctypes.POINTER(ctypes.c_char_p))[0]
        assert identifier == b'rosidl_typesupport_c'


# --- the C side, through ctypes ------------------------------------------

_get_pointer = ctypes.pythonapi.PyCapsule_GetPointer
_get_pointer.restype = ctypes.c_void_p
_get_pointer.argtypes = [ctypes.py_object, ctypes.c_char_p]


def capsule_pointer(capsule):
    return _get_pointer(capsule, None)


class String(ctypes.Structure):
    _fields_ = [('data', ctypes.POINTER(ctypes.c_char)), ('size', ctypes.c_size_t),
                ('capacity', ctypes.c_size_t)]

    def octets(self):
        return ctypes.string_at(self.data, self.size)


class FloatSequence(ctypes.Structure):
    _fields_ = [('data', ctypes.POINTER(ctypes.c_float)), ('size', ctypes.c_size_t),
                ('capacity', ctypes.c_size_t)]

    def octets(self):
        return ctypes.string_at(self.data, self.size * 4) if self.size else b''


class CUUID(ctypes.Structure):
    _fields_ = [('uuid', ctypes.c_uint8 * 16)]


class CTime(ctypes.Structure):
    _fields_ = [('sec', ctypes.c_int32), ('nanosec', ctypes.c_uint32)]


class CGoal(ctypes.Structure):
    _fields_ = [('uuid', String), ('toilet_status', String), ('arm2world_transform', FloatSequence)]


class CResult(ctypes.Structure):
    _fields_ = [('status', ctypes.c_int32), ('errmsg', String)]


class CSendGoalRequest(ctypes.Structure):
    _fields_ = [('goal_id', CUUID), ('goal', CGoal)]


class CSendGoalResponse(ctypes.Structure):
    _fields_ = [('accepted', ctypes.c_bool), ('stamp', CTime)]


class CGetResultResponse(ctypes.Structure):
    _fields_ = [('status', ctypes.c_int8), ('result', CResult)]


class CGoalInfo(ctypes.Structure):
    _fields_ = [('goal_id', CUUID), ('stamp', CTime)]


class CGoalStatus(ctypes.Structure):
    _fields_ = [('goal_info', CGoalInfo), ('status', ctypes.c_int8)]


class CGoalStatusArray(ctypes.Structure):
    _fields_ = [('data', ctypes.POINTER(CGoalStatus)), ('size', ctypes.c_size_t),
                ('capacity', ctypes.c_size_t)]


class CCancelGoalResponse(ctypes.Structure):
    _fields_ = [('return_code', ctypes.c_int8), ('data', ctypes.POINTER(CGoalInfo)),
                ('size', ctypes.c_size_t), ('capacity', ctypes.c_size_t)]


class CRecord:
    """A C record of cls, made and freed through its class's capsules, as
    rclpy does (PYFUNCTYPE: the calls hold the GIL and raise a pending error)."""

    def __init__(self, cls, layout):
        metaclass = type(cls)
        self.create = ctypes.CFUNCTYPE(ctypes.c_void_p)(capsule_pointer(metaclass._CREATE_ROS_MESSAGE))
        self.destroy = ctypes.CFUNCTYPE(None, ctypes.c_void_p)(capsule_pointer(metaclass._DESTROY_ROS_MESSAGE))
        self.from_py = ctypes.PYFUNCTYPE(ctypes.c_bool, ctypes.py_object, ctypes.c_void_p)(
            capsule_pointer(metaclass._CONVERT_FROM_PY))
        self.to_py = ctypes.PYFUNCTYPE(ctypes.py_object, ctypes.c_void_p)(
            capsule_pointer(metaclass._CONVERT_TO_PY))
        self.address = self.create()
        assert self.address
        self.record = layout.from_address(self.address)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.destroy(self.address)


def test_from_python_fills_the_c_record():
    request = SendGoal.Request(goal_id=UUID(uuid=range(16)), goal=Goal(
        uuid='é', toilet_status='full', arm2world_transform=[1.0, -2.5]))
    with CRecord(SendGoal.Request, CSendGoalRequest) as c:
        assert c.from_py(request, c.address) is True
        assert bytes(c.record.goal_id.uuid) == bytes(range(16))
        assert c.record.goal.uuid.octets() == 'é'.encode()
        assert c.record.goal.toilet_status.octets() == b'full'
        assert c.record.goal.arm2world_transform.octets() == struct.pack('<2f', 1.0, -2.5)
        assert c.to_py(c.address) == request


def test_to_python_reads_the_c_record():
    with CRecord(GetResult.Response, CGetResultResponse) as c:
        assert c.from_py(GetResult.Response(result=Result(errmsg='abc')), c.address)
        c.record.status = -7
        c.record.result.status = -2**31
        c.record.result.errmsg.data[1] = b'\x80'  # not UTF-8 any more
        message = c.to_py(c.address)
        assert type(message) is GetResult.Response
        assert message == GetResult.Response(status=-7, result=Result(status=-2**31, errmsg='a\udc80c'))
        # and back to the same octets
        assert c.from_py(message, c.address)
        assert c.record.result.errmsg.octets() == b'a\x80c'


def test_numbers_and_flags_at_their_bounds():
    with CRecord(SendGoal.Response, CSendGoalResponse) as c:
        assert c.from_py(SendGoal.Response(accepted=True, stamp=Time(sec=-2**31, nanosec=2**32 - 1)),
                         c.address)
        assert (c.record.accepted, c.record.stamp.sec, c.record.stamp.nanosec) == (True, -2**31, 2**32 - 1)
        assert c.to_py(c.address).stamp == Time(sec=-2**31, nanosec=2**32 - 1)


def test_nan_payloads_are_kept_bit_for_bit():
    payloads = struct.pack('<3I', 0x7fc12345, 0xffbfffff, 0x7f800001)
    goal = Goal(arm2world_transform=array.array('f', payloads))
    with CRecord(Goal, CGoal) as c:
        assert c.from_py(goal, c.address)
        assert c.record.arm2world_transform.octets() == payloads
        assert c.to_py(c.address).arm2world_transform.tobytes() == payloads


def test_message_sequences():
    statuses = GoalStatusArray(status_list=[
        GoalStatus(goal_info=GoalInfo(goal_id=UUID(uuid=[i] * 16), stamp=Time(sec=i)), status=i)
        for i in range(3)])
    with CRecord(GoalStatusArray, CGoalStatusArray) as c:
        assert c.from_py(statuses, c.address)
        assert c.record.size == 3
        assert [(c.record.data[i].status, c.record.data[i].goal_info.stamp.sec,
                 bytes(c.record.data[i].goal_info.goal_id.uuid)) for i in range(3)] == [
            (i, i, bytes([i] * 16)) for i in range(3)]
        assert c.to_py(c.address) == statuses
        # A shorter list replaces the elements.
        assert c.from_py(GoalStatusArray(), c.address)
        assert c.record.size == 0
    response = CancelGoal.Response(return_code=CancelGoal.Response.ERROR_REJECTED,
                                   goals_canceling=[GoalInfo(stamp=Time(nanosec=5))])
    with CRecord(CancelGoal.Response, CCancelGoalResponse) as c:
        assert c.from_py(response, c.address)
        assert (c.record.return_code, c.record.size, c.record.data[0].stamp.nanosec) == (1, 1, 5)
        assert c.to_py(c.address) == response


def octets_grown_in_place():
    request = GetResult.Request()
    if not isinstance(request.goal_id.uuid, list):
        pytest.skip('the octets are a numpy array, which cannot grow')
    request.goal_id.uuid.append(0)
    return request


def sequence_with_a_stranger():
    statuses = GoalStatusArray(status_list=[GoalStatus()])
    statuses.status_list.append(None)  # the stored list is the caller's to change
    return statuses


class NotAGoal:
    uuid = 'a'


@pytest.mark.parametrize('cls, layout, build, error', [
    (Result, CResult, lambda: Result(errmsg='\ud800'), UnicodeEncodeError),
    (GetResult.Request, CUUID, octets_grown_in_place, ValueError),
    (Goal, CGoal, NotAGoal, AttributeError),
    (GoalStatusArray, CGoalStatusArray, sequence_with_a_stranger, AttributeError),
], ids=['surrogate text', 'octet count', 'missing field', 'sequence element'])
def test_refusals_raise_and_leave_the_record_destroyable(cls, layout, build, error):
    with CRecord(cls, layout) as c:
        with pytest.raises(error):
            c.from_py(build(), c.address)
        # still a valid record: it converts back and is destroyed on exit
        assert type(c.to_py(c.address)) is cls


def test_a_c_text_with_a_nul_inside_is_refused_not_cut():
    with CRecord(Result, CResult) as c:
        assert c.from_py(Result(errmsg='abc'), c.address)
        c.record.errmsg.data[1] = b'\x00'
        with pytest.raises(ValueError):
            c.to_py(c.address)


LEAK_MESSAGE = SendGoal.Request(goal=Goal(uuid='x' * 600, toilet_status='y' * 600,
                                          arm2world_transform=[1.0] * 300))
LEAK_STATUSES = GoalStatusArray(status_list=[GoalStatus()] * 40)


def convert_both_ways(cls, message):
    with CRecord(cls, ctypes.c_char) as c:
        assert c.from_py(message, c.address)
        assert c.from_py(message, c.address)  # again, over the filled record
        c.to_py(c.address)


def refuse_half_way():
    statuses = GoalStatusArray(status_list=[GoalStatus()] * 20)
    statuses.status_list.append(None)
    with CRecord(GoalStatusArray, ctypes.c_char) as c:
        with pytest.raises(AttributeError):
            c.from_py(statuses, c.address)


@pytest.mark.parametrize('step', [
    lambda: convert_both_ways(SendGoal.Request, LEAK_MESSAGE),
    lambda: convert_both_ways(GoalStatusArray, LEAK_STATUSES),
    refuse_half_way,
], ids=['texts and floats', 'message sequence', 'refused half way'])
def test_create_convert_destroy_keeps_no_memory(step):
    assert growth(step, rounds=2000) < LIMIT

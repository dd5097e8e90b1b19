"""quorvel.serialization: octets equal to the shared known encodings of the
FastRTPS bindings, both byte orders read, every malformed or truncated input
refused with an exception, and no memory kept by a loop of calls."""

import array
import os
import struct

import pytest

from action_msgs.msg import GoalInfo, GoalStatus
from action_msgs.srv import CancelGoal
from builtin_interfaces.msg import Time
from heap_growth import growth, LIMIT
from quorvel.action import DarovTask
from quorvel.serialization import deserialize_message, serialize_message
from unique_identifier_msgs.msg import UUID

Goal, Result, Feedback = DarovTask.Goal, DarovTask.Result, DarovTask.Feedback
SendGoal = DarovTask.Impl.SendGoalService
GetResult = DarovTask.Impl.GetResultService
FeedbackMessage = DarovTask.Impl.FeedbackMessage

LITTLE_ENDIAN_HEADER = b'\x00\x01\x00\x00'


def uuid_from(first):
    return UUID(uuid=[(first + i) & 0xff for i in range(16)])


def goal_ab():
    return Goal(uuid='ab', toilet_status='', arm2world_transform=[1.0, -2.5])


# The Python messages of the shared known encodings, by (type, case name).
MESSAGES = {
    ('DarovTask_Goal', 'two letters, empty, two elements'): goal_ab(),
    ('DarovTask_Goal', 'all empty'): Goal(),
    ('DarovTask_Goal', 'texts that need no padding after them'):
        Goal(uuid='abc', toilet_status='full', arm2world_transform=[0.5]),
    ('DarovTask_Result', 'three-letter message'): Result(status=-2, errmsg='bad'),
    ('DarovTask_Result', 'empty message'): Result(status=7),
    ('DarovTask_Feedback', 'run stage'): Feedback(run_stage=0x01020304),
    ('DarovTask_SendGoal_Request', 'identifier and goal'):
        SendGoal.Request(goal_id=uuid_from(0x00), goal=goal_ab()),
    ('DarovTask_SendGoal_Request', 'identifier and empty goal'):
        SendGoal.Request(goal_id=uuid_from(0xf0)),
    ('DarovTask_SendGoal_Response', 'accepted'):
        SendGoal.Response(accepted=True, stamp=Time(sec=-1, nanosec=500000000)),
    ('DarovTask_SendGoal_Response', 'refused'):
        SendGoal.Response(accepted=False, stamp=Time(sec=2, nanosec=1)),
    ('DarovTask_GetResult_Request', 'identifier'): GetResult.Request(goal_id=uuid_from(0xa0)),
    ('DarovTask_GetResult_Response', 'succeeded, empty message'):
        GetResult.Response(status=4, result=Result(status=1)),
    ('DarovTask_GetResult_Response', 'aborted, with message'):
        GetResult.Response(status=6, result=Result(status=-2, errmsg='bad')),
    ('DarovTask_GetResult_Response', 'negative status'):
        GetResult.Response(status=-1, result=Result(status=0, errmsg='oops')),
    ('DarovTask_FeedbackMessage', 'identifier and stage'):
        FeedbackMessage(goal_id=uuid_from(0x10), feedback=Feedback(run_stage=3)),
}


def known_encodings():
    """{(type, case name): body octets}, from the C++ tests' shared table
    (written out at build time)."""
    with open(os.environ['QUORVEL_WIRE_VECTORS']) as lines:
        output = lines.read()
    encodings = {}
    for line in output.splitlines():
        type_name, case, octets = line.split('|')
        encodings[(type_name, case)] = bytes.fromhex(octets.replace('|', ' '))
    return encodings


ENCODINGS = known_encodings()
CASES = sorted(ENCODINGS)


def test_every_known_encoding_has_a_python_message():
    assert sorted(MESSAGES) == CASES


@pytest.mark.parametrize('case', CASES, ids=' / '.join)
def test_serialize_gives_the_known_octets(case):
    assert serialize_message(MESSAGES[case]) == LITTLE_ENDIAN_HEADER + ENCODINGS[case]


@pytest.mark.parametrize('case', CASES, ids=' / '.join)
def test_deserialize_reads_the_known_octets(case):
    message = MESSAGES[case]
    decoded = deserialize_message(LITTLE_ENDIAN_HEADER + ENCODINGS[case], type(message))
    assert type(decoded) is type(message)
    assert decoded == message


@pytest.mark.parametrize('case', CASES, ids=' / '.join)
def test_every_truncation_is_refused(case):
    message = MESSAGES[case]
    data = LITTLE_ENDIAN_HEADER + ENCODINGS[case]
    for length in range(len(data)):
        with pytest.raises(ValueError):
            deserialize_message(data[:length], type(message))


@pytest.mark.parametrize('data, message', [
    # Big-endian CDR (00 00): numbers, lengths and counts most significant first.
    (b'\x00\x00\x00\x00' + b'\xff\xff\xff\xfe' + b'\x00\x00\x00\x04bad\x00',
     Result(status=-2, errmsg='bad')),
    (b'\x00\x00\x00\x00' + b'\x00\x00\x00\x03ab\x00\x00' + b'\x00\x00\x00\x01\x00\x00\x00\x00'
     + b'\x00\x00\x00\x02\x3f\x80\x00\x00\xc0\x20\x00\x00', goal_ab()),
    (b'\x00\x00\x00\x00' + b'\x01\x00\x00\x00\xff\xff\xff\xff\x1d\xcd\x65\x00',
     SendGoal.Response(accepted=True, stamp=Time(sec=-1, nanosec=500000000))),
    # The two option octets of the header carry no meaning here.
    (b'\x00\x01\x00\x03' + b'\x07\x00\x00\x00\x01\x00\x00\x00\x00', Result(status=7)),
    (bytearray(b'\x00\x01\x00\x00\x03\x00\x00\x00'), Feedback(run_stage=3)),
    (memoryview(b'\x00\x01\x00\x00\x03\x00\x00\x00'), Feedback(run_stage=3)),
])
def test_deserialize_both_byte_orders_and_byte_like_inputs(data, message):
    assert deserialize_message(data, type(message)) == message


@pytest.mark.parametrize('data', [
    b'',
    b'\x00\x01\x00',
    b'\x01\x00\x00\x00' + b'\x03\x00\x00\x00',  # not a CDR encapsulation
    b'\x00\x02\x00\x00' + b'\x03\x00\x00\x00',  # a parameter list, not plain CDR
    b'\x00\x03\x00\x00' + b'\x03\x00\x00\x00',
])
def test_malformed_headers_are_refused(data):
    with pytest.raises(ValueError):
        deserialize_message(data, Feedback)


@pytest.mark.parametrize('body', [
    b'\xfe\xff\xff\xff' + b'\xff\xff\xff\x7f' + b'x',  # text longer than the data
    b'\xfe\xff\xff\xff' + b'\xff\xff\xff\xff' + b'ab',
    b'\xfe\xff\xff\xff' + b'\x05\x00\x00\x00ab\x00',
])
def test_malformed_bodies_are_refused(body):
    with pytest.raises(ValueError):
        deserialize_message(LITTLE_ENDIAN_HEADER + body, Result)


def test_a_huge_float_count_is_refused_without_allocating_it():
    body = b'\x01\x00\x00\x00\x00\x00\x00\x00' * 2 + b'\xff\xff\xff\x3f'
    with pytest.raises(ValueError):
        deserialize_message(LITTLE_ENDIAN_HEADER + body, Goal)


def test_nan_payloads_cross_bit_for_bit():
    payloads = struct.pack('<3I', 0x7fc12345, 0xffbfffff, 0x7f800001)
    goal = Goal(arm2world_transform=array.array('f', payloads))
    data = serialize_message(goal)
    assert data.endswith(payloads)
    assert deserialize_message(data, Goal).arm2world_transform.tobytes() == payloads


def test_texts_that_are_not_utf8_cross_unchanged():
    # 'ab\x80': a C text that is not UTF-8 reaches Python as a lone surrogate
    # and goes back out as the same octets.
    data = LITTLE_ENDIAN_HEADER + b'\x00\x00\x00\x00' + b'\x04\x00\x00\x00ab\x80\x00'
    result = deserialize_message(data, Result)
    assert result.errmsg == 'ab\udc80'
    assert serialize_message(result) == data


@pytest.mark.parametrize('text', ['\ud800', 'a\udfff'])
def test_texts_that_cannot_be_utf8_are_refused(text):
    with pytest.raises(UnicodeEncodeError):
        serialize_message(Result(errmsg=text))


def test_a_text_the_decoder_cuts_at_a_nul_reaches_python_cut():
    data = LITTLE_ENDIAN_HEADER + b'\x00\x00\x00\x00' + b'\x04\x00\x00\x00a\x00b\x00'
    assert deserialize_message(data, Result).errmsg == 'a'


def test_an_octet_array_changed_in_place_is_refused():
    request = GetResult.Request()
    request.goal_id.uuid.append(0)  # a list (without numpy) can grow
    if len(request.goal_id.uuid) == 16:
        pytest.skip('the octets are a numpy array, which cannot grow')
    with pytest.raises(ValueError):
        serialize_message(request)


@pytest.mark.parametrize('items, error', [
    ([256] + [0] * 15, ValueError),
    ([-1] + [0] * 15, ValueError),
    ([2 ** 70] + [0] * 15, ValueError),
    (['a'] + [0] * 15, TypeError),
    ([1.0] + [0] * 15, TypeError),
    ([0] * 15, ValueError),
])
def test_octets_changed_in_place_to_non_octets_are_refused(items, error):
    request = GetResult.Request()
    if not isinstance(request.goal_id.uuid, list):
        pytest.skip('the octets are a numpy array, which keeps its type')
    request.goal_id.uuid[:] = items
    with pytest.raises(error):
        serialize_message(request)


def test_octets_changed_in_place_to_other_ints_cross_as_octets():
    request = GetResult.Request()
    if not isinstance(request.goal_id.uuid, list):
        pytest.skip('the octets are a numpy array, which keeps its type')
    request.goal_id.uuid[:] = [False, True] + list(range(2, 16))
    assert serialize_message(request) == LITTLE_ENDIAN_HEADER + bytes(range(16))


def test_a_serialized_float_array_is_left_unchanged_and_free():
    floats = array.array('f', [1.0, -2.5])
    goal = Goal()
    goal.arm2world_transform = floats
    assert serialize_message(goal) == serialize_message(Goal(arm2world_transform=[1.0, -2.5]))
    floats.append(4.0)  # BufferError if the serialization still held its buffer
    assert floats == array.array('f', [1.0, -2.5, 4.0])
    assert serialize_message(goal).endswith(b'\x03\x00\x00\x00' + floats.tobytes())


class DoubledStage(Feedback):
    """A subclass whose field reads go through a property of its own."""

    __slots__ = ()

    @property
    def run_stage(self):
        return 2 * self._run_stage


@pytest.mark.parametrize('message, body', [
    (DoubledStage(run_stage=3), b'\x06\x00\x00\x00'),
    (FeedbackMessage(goal_id=uuid_from(0), feedback=DoubledStage(run_stage=3)),
     bytes(range(16)) + b'\x06\x00\x00\x00'),
], ids=['alone', 'nested'])
def test_fields_of_a_subclass_are_read_through_its_properties(message, body):
    assert serialize_message(message) == LITTLE_ENDIAN_HEADER + body


def test_nested_standin_types_serialize_alone():
    assert serialize_message(uuid_from(1)) == LITTLE_ENDIAN_HEADER + bytes(range(1, 17))
    time = Time(sec=1, nanosec=2)
    assert deserialize_message(serialize_message(time), Time) == time


@pytest.mark.parametrize('message', [
    GoalInfo(goal_id=uuid_from(0x30), stamp=Time(sec=3, nanosec=4)),
    GoalStatus(goal_info=GoalInfo(stamp=Time(sec=-1)), status=GoalStatus.STATUS_ABORTED),
    CancelGoal.Request(goal_info=GoalInfo(goal_id=uuid_from(0x40))),
    CancelGoal.Response(return_code=CancelGoal.Response.ERROR_REJECTED, goals_canceling=[
        GoalInfo(goal_id=uuid_from(i), stamp=Time(nanosec=i)) for i in range(3)]),
], ids=lambda message: type(message).__name__)
def test_action_msgs_types_read_back(message):
    data = serialize_message(message)
    assert deserialize_message(data, type(message)) == message
    for length in range(len(data)):
        with pytest.raises(ValueError):
            deserialize_message(data[:length], type(message))


@pytest.mark.parametrize('call', [
    lambda: serialize_message(object()),
    lambda: serialize_message(SendGoal),
    lambda: deserialize_message(b'\x00\x01\x00\x00', SendGoal),
    lambda: deserialize_message(b'\x00\x01\x00\x00', int),
])
def test_non_messages_are_refused(call):
    with pytest.raises(TypeError):
        call()


def test_deserialize_refuses_text_input():
    with pytest.raises(TypeError):
        deserialize_message('\x00\x01\x00\x00', Feedback)


# --- memory ---------------------------------------------------------------

LEAK_MESSAGE = SendGoal.Request(
    goal_id=uuid_from(0), goal=Goal(uuid='x' * 600, toilet_status='y' * 600,
                                    arm2world_transform=[1.0] * 300))
LEAK_DATA = serialize_message(LEAK_MESSAGE)


@pytest.mark.parametrize('step', [
    lambda: serialize_message(LEAK_MESSAGE),
    lambda: deserialize_message(LEAK_DATA, SendGoal.Request),
    lambda: pytest.raises(ValueError, deserialize_message, LEAK_DATA[:-5], SendGoal.Request),
    lambda: pytest.raises(UnicodeEncodeError, serialize_message, Result(errmsg='x' * 600 + '\ud800')),
], ids=['serialize', 'deserialize', 'refused data', 'refused text'])
def test_no_memory_kept(step):
    assert growth(step) < LIMIT

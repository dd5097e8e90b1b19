#!/usr/bin/python3
"""Benchmark of quorvel's serialization from Python, as ratios measured in
one run: each case against a reference doing the least comparable work.

- a goal with 262144 floats, assigned and serialized, against a plain copy
  of the same octets (bytes(array));
- serialize and deserialize of a FeedbackMessage and of a goal with short
  texts, against a hand-written struct encoder and decoder of the same
  octets (checked equal before anything is timed);
- the Python overhead per message: serialize_message against the
  extension's call with the capsules at hand, and against the C serialize
  alone (the C++ benchmarks' figure, when their results are given).

Every case is timed with timeit in rounds: one round times every case once
(at least --min-time seconds each), the table shows the median of the
rounds, so slow phases of a shared machine hit every case alike. Exits
non-zero on an error (an octet mismatch, say), never on a missed target.

Run with the build tree's site/ on PYTHONPATH (scripts/bench does so).
"""

import argparse
import array
import json
import platform
import statistics
import struct
import sys
import timeit

from quorvel import _quorvel_s
from quorvel.action import DarovTask
from quorvel.serialization import deserialize_message, serialize_message
from unique_identifier_msgs.msg import UUID

try:
    import numpy
except ImportError:
    numpy = None

Goal = DarovTask.Goal
Feedback = DarovTask.Feedback
FeedbackMessage = DarovTask.Impl.FeedbackMessage

LARGE_FLOATS = 262144
HEADER = b'\x00\x01\x00\x00'  # little-endian CDR encapsulation


# --- the hand-written struct encoder and decoder --------------------------

_FEEDBACK_MESSAGE = struct.Struct('<4s16si')
_UINT32 = struct.Struct('<I')


def encode_feedback_message(message):
    return _FEEDBACK_MESSAGE.pack(HEADER, bytes(message.goal_id.uuid), message.feedback.run_stage)


def decode_feedback_message(data):
    header, uuid, run_stage = _FEEDBACK_MESSAGE.unpack(data)
    if header[:2] != HEADER[:2]:
        raise ValueError('not little-endian CDR')
    return FeedbackMessage(goal_id=UUID(uuid=uuid), feedback=Feedback(run_stage=run_stage))


def _encode_text(text, parts, position):
    """Appends a CDR string (length with its NUL, octets, NUL) at the body
    offset position, padded to 4 first; returns the new offset."""
    octets = text.encode('utf-8', 'surrogateescape')
    padding = -position & 3
    parts.append(b'\x00' * padding + _UINT32.pack(len(octets) + 1) + octets + b'\x00')
    return position + padding + 4 + len(octets) + 1


def encode_goal(goal):
    parts = [HEADER]
    position = _encode_text(goal.uuid, parts, 0)
    position = _encode_text(goal.toilet_status, parts, position)
    floats = goal.arm2world_transform
    parts.append(b'\x00' * (-position & 3) + _UINT32.pack(len(floats)) + floats.tobytes())
    return b''.join(parts)


def _decode_text(data, position):
    """The text at the body offset position and the offset after it."""
    position += -position & 3
    (length,) = _UINT32.unpack_from(data, 4 + position)
    start = 4 + position + 4
    return data[start:start + length - 1].decode('utf-8', 'surrogateescape'), position + 4 + length


def decode_goal(data):
    if data[:2] != HEADER[:2]:
        raise ValueError('not little-endian CDR')
    uuid, position = _decode_text(data, 0)
    toilet_status, position = _decode_text(data, position)
    position += -position & 3
    (count,) = _UINT32.unpack_from(data, 4 + position)
    start = 4 + position + 4
    goal = Goal(uuid=uuid, toilet_status=toilet_status)
    goal.arm2world_transform = array.array('f', data[start:start + 4 * count])
    return goal


# --- the cases -------------------------------------------------------------

class Case:
    """One timed callable; reference names the case it is held against."""

    def __init__(self, name, octets, function, reference=None, target=None):
        self.name = name
        self.octets = octets
        self.function = function
        self.reference = reference
        self.target = target  # (text, predicate of the ratio)
        self.times = []


def large_goal(floats):
    return Goal(uuid='0' * 32, toilet_status='1' * 32, arm2world_transform=floats)


def small_goal():
    return Goal(uuid='9b2d4a6e-43f1-4c38-9a75-0e5f1c2b7d80', toilet_status='ready',
                arm2world_transform=array.array('f', range(16)))


def feedback_message():
    return FeedbackMessage(goal_id=UUID(uuid=list(range(16))), feedback=Feedback(run_stage=3))


def check_same(what, actual, expected):
    if actual != expected:
        raise RuntimeError('%s: the results differ\n  got      %.200r\n  expected %.200r'
                           % (what, actual, expected))


def large_cases():
    floats = array.array('f', (i * 0.25 for i in range(LARGE_FLOATS)))
    goal = large_goal(floats)
    data = serialize_message(goal)
    check_same('goal octets', data[-4 * LARGE_FLOATS:], floats.tobytes())
    check_same('goal read back', deserialize_message(data, Goal), goal)

    def serialize_array():
        goal.arm2world_transform = floats
        return serialize_message(goal)

    cases = [
        Case('copy/bytes(array)/262144 floats', len(data), lambda: bytes(floats)),
        Case('serialize/Goal/262144 floats as array', len(data), serialize_array,
             'copy/bytes(array)/262144 floats', ('at most 2x', lambda ratio: ratio <= 2.0)),
    ]
    if numpy is not None:
        block = numpy.frombuffer(floats.tobytes(), dtype=numpy.float32)

        def serialize_numpy():
            goal.arm2world_transform = block
            return serialize_message(goal)

        check_same('goal octets from numpy', serialize_numpy(), data)
        cases.append(Case('serialize/Goal/262144 floats as numpy', len(data), serialize_numpy,
                          'copy/bytes(array)/262144 floats',
                          ('at most 2x', lambda ratio: ratio <= 2.0)))
    cases.append(Case('deserialize/Goal/262144 floats', len(data),
                      lambda: deserialize_message(data, Goal),
                      'copy/bytes(array)/262144 floats'))
    return cases


def small_cases(label, message, encode, decode):
    """The struct pair and the serialization pair of one small message."""
    data = serialize_message(message)
    check_same('%s octets of the struct encoder' % label, encode(message), data)
    check_same('%s read by the struct decoder' % label, decode(data), message)
    check_same('%s read back' % label, deserialize_message(data, type(message)), message)
    at_least_as_fast = ('at most 1x', lambda ratio: ratio <= 1.0)
    kind = type(message)
    return [
        Case('struct/encode/' + label, len(data), lambda: encode(message)),
        Case('serialize/' + label, len(data), lambda: serialize_message(message),
             'struct/encode/' + label, at_least_as_fast),
        Case('struct/decode/' + label, len(data), lambda: decode(data)),
        Case('deserialize/' + label, len(data), lambda: deserialize_message(data, kind),
             'struct/decode/' + label, at_least_as_fast),
    ]


def overhead_cases():
    """serialize_message against the extension's codec of the type called
    directly: what the Python wrapper adds per message."""
    message = feedback_message()
    metaclass = type(FeedbackMessage)
    capsules = (metaclass._TYPE_SUPPORT, metaclass._CREATE_ROS_MESSAGE,
                metaclass._DESTROY_ROS_MESSAGE, metaclass._CONVERT_FROM_PY,
                metaclass._CONVERT_TO_PY)
    codec = _quorvel_s.Codec(*capsules)
    check_same('extension octets', codec.serialize(message), serialize_message(message))
    return [
        # What both the struct encoder and the conversion pay: the four
        # field reads through the classes' properties.
        Case('reads/4 fields/FeedbackMessage', 24,
             lambda: (message.goal_id.uuid, message.feedback.run_stage)),
        Case('extension/serialize/FeedbackMessage', 24, lambda: codec.serialize(message)),
        Case('overhead/serialize_message/FeedbackMessage', 24,
             lambda: serialize_message(message), 'extension/serialize/FeedbackMessage'),
    ]


def all_cases():
    return (large_cases()
            + small_cases('FeedbackMessage', feedback_message(),
                          encode_feedback_message, decode_feedback_message)
            + small_cases('Goal', small_goal(), encode_goal, decode_goal)
            + overhead_cases())


# --- timing ------------------------------------------------------------------

def calls_per_round(function, min_time):
    timer = timeit.Timer(function)
    number = 1
    while True:
        if timer.timeit(number) >= min_time:
            return number
        number *= 2


def measure(cases, rounds, min_time):
    numbers = [calls_per_round(case.function, min_time) for case in cases]
    for _ in range(rounds):
        for case, number in zip(cases, numbers):
            case.times.append(timeit.Timer(case.function).timeit(number) / number)


def c_serialize_time(results_path):
    """The median CPU time (s) of C/serialize/FeedbackMessage in the C++
    benchmarks' JSON results (the time their table shows), or None."""
    try:
        with open(results_path) as results:
            benchmarks = json.load(results)['benchmarks']
    except (OSError, ValueError, KeyError):
        return None
    scale = {'ns': 1e-9, 'us': 1e-6, 'ms': 1e-3, 's': 1.0}
    for entry in benchmarks:
        if entry.get('run_name') == 'C/serialize/FeedbackMessage' and \
                entry.get('aggregate_name', 'median') == 'median':
            return entry['cpu_time'] * scale[entry.get('time_unit', 'ns')]
    return None


def format_time(seconds):
    for unit, scale in (('ms', 1e-3), ('us', 1e-6)):
        if seconds >= scale:
            return '%.3g %s' % (seconds / scale, unit)
    return '%.3g ns' % (seconds / 1e-9)


def report(cases, c_serialize):
    medians = {case.name: statistics.median(case.times) for case in cases}
    lines = ['| case | octets | time (median) | MB/s | vs | ratio | target |',
             '|---|---:|---:|---:|---|---:|---|']
    for case in cases:
        time = medians[case.name]
        ratio = target = ''
        if case.reference is not None:
            ratio = '%.2f' % (time / medians[case.reference])
            if case.target is not None:
                text, met = case.target
                target = '%s: %s' % (text, 'met' if met(time / medians[case.reference]) else 'missed')
        lines.append('| %s | %d | %s | %.0f | %s | %s | %s |' % (
            case.name, case.octets, format_time(time), case.octets / time / 1e6,
            case.reference or '', ratio, target))
    overhead = medians['overhead/serialize_message/FeedbackMessage']
    extension = medians['extension/serialize/FeedbackMessage']
    lines.append('')
    lines.append('Python overhead per message (FeedbackMessage): serialize_message %s, of '
                 'which the wrapper in quorvel.serialization %s' % (
                     format_time(overhead), format_time(overhead - extension)))
    if c_serialize is not None:
        lines.append('and the C serialize alone %s (CPU time, C++ benchmarks), so the Python layers '
                     'cost %s per message.' % (format_time(c_serialize),
                                               format_time(overhead - c_serialize)))
    return '\n'.join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--rounds', type=int, default=9, help='timed rounds (default 9)')
    parser.add_argument('--min-time', type=float, default=0.1,
                        help='least seconds per case and round (default 0.1)')
    parser.add_argument('--c-results', help="the C++ benchmarks' JSON results")
    parser.add_argument('--table', help='also write the table to this file')
    arguments = parser.parse_args()

    print('Python %s (%s), numpy: %s' % (
        platform.python_version(), sys.executable,
        numpy.__version__ if numpy is not None else 'absent, its case is skipped'))
    cases = all_cases()
    measure(cases, arguments.rounds, arguments.min_time)
    c_serialize = c_serialize_time(arguments.c_results) if arguments.c_results else None
    table = report(cases, c_serialize)
    print(table)
    if arguments.table:
        with open(arguments.table, 'w') as output:
            output.write(table + '\n')
    return 0


if __name__ == '__main__':
    sys.exit(main())

"""Serialization of messages from Python, as a DDS sample carries them: the
CDR encapsulation header then the body written by the FastRTPS C type
support. Works for any message class with rclpy's type support capsules."""

from . import _quorvel_s

__all__ = ['serialize_message', 'deserialize_message']

# The codec of each message class serialized so far: its capsules resolved
# once, so that a call costs one dictionary look-up before the C code.
_codecs = {}


def _functions(msg_type):
    """The capsules of a message class, imported on first use."""
    metaclass = type(msg_type)
    if getattr(metaclass, '_TYPE_SUPPORT', None) is None:
        importer = getattr(metaclass, '__import_type_support__', None)
        if importer is None:
            raise TypeError('%r is not a message class' % (msg_type,))
        importer()
    capsules = tuple(getattr(metaclass, name, None) for name in (
        '_TYPE_SUPPORT', '_CREATE_ROS_MESSAGE', '_DESTROY_ROS_MESSAGE',
        '_CONVERT_FROM_PY', '_CONVERT_TO_PY'))
    if any(capsule is None for capsule in capsules):
        raise TypeError('no type support for %r (not a message class, or its C '
                        'type support could not be loaded)' % (msg_type,))
    return capsules


def _new_codec(msg_type):
    codec = _codecs[msg_type] = _quorvel_s.Codec(*_functions(msg_type))
    return codec


def serialize_message(message):
    """The octets of message: 00 01 00 00 (little-endian CDR) and the body."""
    try:
        codec = _codecs[type(message)]
    except KeyError:
        codec = _new_codec(type(message))
    return codec.serialize(message)


def deserialize_message(serialized_message, message_type):
    """A new message_type read from serialized_message (bytes-like; either
    CDR byte order). Malformed or truncated data raises ValueError."""
    try:
        codec = _codecs[message_type]
    except KeyError:
        codec = _new_codec(message_type)
    return codec.deserialize(serialized_message)

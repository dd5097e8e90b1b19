"""check_python_import.py <prefix>: run after local_setup.sh; quorvel's Python
modules (and the stand-ins') import from the prefix, make messages, find
their C extension and its libraries, and serialize."""
import os
import sys

prefix = os.path.realpath(sys.argv[1])

from quorvel.action import DarovTask  # noqa: E402
import action_msgs.msg  # noqa: E402
import unique_identifier_msgs.msg  # noqa: E402

failures = []
for module in (sys.modules['quorvel.action'], action_msgs.msg, unique_identifier_msgs.msg):
    if not os.path.realpath(module.__file__).startswith(prefix + os.sep):
        # A real ROS 2 package may serve the stand-ins' names; quorvel's own must be here.
        if module.__name__.startswith('quorvel'):
            failures.append('%s imported from %s, not from %s' % (module.__name__, module.__file__, prefix))
goal = DarovTask.Goal(uuid='u', arm2world_transform=[1.0])
if repr(goal) != "quorvel.action.DarovTask_Goal(uuid='u', toilet_status='', arm2world_transform=[1.0])":
    failures.append('unexpected goal %r' % (goal,))
if DarovTask.Impl.GoalStatusMessage is not action_msgs.msg.GoalStatusArray:
    failures.append('GoalStatusMessage is not action_msgs.msg.GoalStatusArray')
type(DarovTask).__import_type_support__()
if type(DarovTask.Impl.GoalStatusMessage)._CONVERT_TO_PY is None:
    failures.append('the action did not ready the classes it uses')
from quorvel.serialization import deserialize_message, serialize_message  # noqa: E402
data = serialize_message(goal)
if data != b'\x00\x01\x00\x00' + bytes.fromhex('02000000 7500 0000 01000000 00 000000 01000000 0000803f'):
    failures.append('unexpected octets %s' % data.hex(' '))
elif deserialize_message(data, DarovTask.Goal) != goal:
    failures.append('the goal does not read back')
for failure in failures:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)

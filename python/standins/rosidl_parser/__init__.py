# The type descriptions that ROS 2's Python tools read from message classes
# (SLOT_TYPES): only the module `definition`, installed where no
# rosidl_parser is present.

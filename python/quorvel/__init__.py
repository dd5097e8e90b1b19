"""Python side of the ROS 2 interface package quorvel: the message classes
of its action (quorvel.action.DarovTask) and serialization from Python
(quorvel.serialization)."""

// Type ids of introspected fields (quorvel's stand-in, ROS 2 Humble's values).
#ifndef ROSIDL_TYPESUPPORT_INTROSPECTION_CPP__FIELD_TYPES_HPP_
#define ROSIDL_TYPESUPPORT_INTROSPECTION_CPP__FIELD_TYPES_HPP_

#include <cstdint>

namespace rosidl_typesupport_introspection_cpp
{

// Values stored in a member's type_id_; they run from 1 to 18 without gaps, and no kind uses 0.
const uint8_t ROS_TYPE_FLOAT = 1;
const uint8_t ROS_TYPE_DOUBLE = 2;
const uint8_t ROS_TYPE_LONG_DOUBLE = 3;
const uint8_t ROS_TYPE_CHAR = 4;
const uint8_t ROS_TYPE_WCHAR = 5;
const uint8_t ROS_TYPE_BOOLEAN = 6;
const uint8_t ROS_TYPE_OCTET = 7;
const uint8_t ROS_TYPE_UINT8 = 8;
const uint8_t ROS_TYPE_INT8 = 9;
const uint8_t ROS_TYPE_UINT16 = 10;
const uint8_t ROS_TYPE_INT16 = 11;
const uint8_t ROS_TYPE_UINT32 = 12;
const uint8_t ROS_TYPE_INT32 = 13;
const uint8_t ROS_TYPE_UINT64 = 14;
const uint8_t ROS_TYPE_INT64 = 15;
const uint8_t ROS_TYPE_STRING = 16;
const uint8_t ROS_TYPE_WSTRING = 17;
// The only id under which a member's members_ must point at another type's introspection handle.
const uint8_t ROS_TYPE_MESSAGE = 18;

}  // namespace rosidl_typesupport_introspection_cpp

#endif  // ROSIDL_TYPESUPPORT_INTROSPECTION_CPP__FIELD_TYPES_HPP_

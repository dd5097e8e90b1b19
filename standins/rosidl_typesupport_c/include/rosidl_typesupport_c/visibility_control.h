// Export marks of rosidl_typesupport_c (quorvel's stand-in).
#ifndef ROSIDL_TYPESUPPORT_C__VISIBILITY_CONTROL_H_
#define ROSIDL_TYPESUPPORT_C__VISIBILITY_CONTROL_H_

#define ROSIDL_TYPESUPPORT_C_PUBLIC __attribute__((visibility("default")))

#endif  // ROSIDL_TYPESUPPORT_C__VISIBILITY_CONTROL_H_

// Export marks of rosidl_typesupport_cpp (quorvel's stand-in).
#ifndef ROSIDL_TYPESUPPORT_CPP__VISIBILITY_CONTROL_H_
#define ROSIDL_TYPESUPPORT_CPP__VISIBILITY_CONTROL_H_

#define ROSIDL_TYPESUPPORT_CPP_PUBLIC __attribute__((visibility("default")))

#endif  // ROSIDL_TYPESUPPORT_CPP__VISIBILITY_CONTROL_H_

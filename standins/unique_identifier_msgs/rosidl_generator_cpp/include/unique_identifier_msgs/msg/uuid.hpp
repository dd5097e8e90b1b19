// The C++ message unique_identifier_msgs/msg/UUID (quorvel's stand-in).
#ifndef UNIQUE_IDENTIFIER_MSGS__MSG__UUID_HPP_
#define UNIQUE_IDENTIFIER_MSGS__MSG__UUID_HPP_

#include "unique_identifier_msgs/msg/detail/uuid__struct.hpp"

#endif  // UNIQUE_IDENTIFIER_MSGS__MSG__UUID_HPP_

// The builder of builtin_interfaces/msg/Time (quorvel's stand-in):
// builtin_interfaces::build<builtin_interfaces::msg::Time>().sec(s).nanosec(ns)
// gives the record.
#ifndef BUILTIN_INTERFACES__MSG__DETAIL__TIME__BUILDER_HPP_
#define BUILTIN_INTERFACES__MSG__DETAIL__TIME__BUILDER_HPP_

#include "builtin_interfaces/msg/detail/time__struct.hpp"

namespace builtin_interfaces
{
namespace msg
{
namespace builder
{

// The last step: sets nanosec and hands the record out.
class Init_Time_nanosec
{
public:
  explicit Init_Time_nanosec(::builtin_interfaces::msg::Time & msg)
  : msg_(msg)
  {
  }
  ::builtin_interfaces::msg::Time nanosec(::builtin_interfaces::msg::Time::_nanosec_type arg)
  {
    msg_.nanosec = arg;
    return msg_;
  }

private:
  ::builtin_interfaces::msg::Time msg_;
};

// The first step: every member is set by the chain, so the record skips
// its own initialisation.
class Init_Time_sec
{
public:
  Init_Time_sec()
  : msg_(::rosidl_runtime_cpp::MessageInitialization::SKIP)
  {
  }
  Init_Time_nanosec sec(::builtin_interfaces::msg::Time::_sec_type arg)
  {
    msg_.sec = arg;
    return Init_Time_nanosec(msg_);
  }

private:
  ::builtin_interfaces::msg::Time msg_;
};

}  // namespace builder
}  // namespace msg

template<typename MessageType>
auto build();

template<>
inline auto build<::builtin_interfaces::msg::Time>()
{
  return ::builtin_interfaces::msg::builder::Init_Time_sec();
}

}  // namespace builtin_interfaces

#endif  // BUILTIN_INTERFACES__MSG__DETAIL__TIME__BUILDER_HPP_

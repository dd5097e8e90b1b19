// C++ records of the types with texts and a sequence, built from their
// values in one expression, for tables of expected records.
#ifndef QV_TEST__RECORD_BUILDERS_HPP_
#define QV_TEST__RECORD_BUILDERS_HPP_

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "quorvel/action/darov_task.hpp"

namespace qv_test
{

inline quorvel::action::DarovTask_Goal goal(
  std::string uuid, std::string toilet_status, std::vector<float> transform)
{
  quorvel::action::DarovTask_Goal message;
  message.uuid = std::move(uuid);
  message.toilet_status = std::move(toilet_status);
  message.arm2world_transform = std::move(transform);
  return message;
}

inline quorvel::action::DarovTask_Result result(int32_t status, std::string errmsg)
{
  quorvel::action::DarovTask_Result message;
  message.status = status;
  message.errmsg = std::move(errmsg);
  return message;
}

}  // namespace qv_test

#endif  // QV_TEST__RECORD_BUILDERS_HPP_

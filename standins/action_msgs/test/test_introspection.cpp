// The introspection tables of action_msgs in both bindings, as a generic
// tool uses them: names, rows of the sequences of records with their
// element functions, a walk that reads every field, and the service's
// table. The element functions keep what they are asked to keep, copy
// deeply, and lose no block, also when an allocation fails.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "action_msgs/msg/detail/goal_info__rosidl_typesupport_introspection_c.h"
#include "action_msgs/msg/detail/goal_info__rosidl_typesupport_introspection_cpp.hpp"
#include "action_msgs/msg/detail/goal_status__rosidl_typesupport_introspection_c.h"
#include "action_msgs/msg/detail/goal_status__rosidl_typesupport_introspection_cpp.hpp"
#include "action_msgs/msg/detail/goal_status_array__rosidl_typesupport_introspection_c.h"
#include "action_msgs/msg/detail/goal_status_array__rosidl_typesupport_introspection_cpp.hpp"
#include "action_msgs/msg/goal_status_array.h"
#include "action_msgs/msg/goal_status_array.hpp"
#include "action_msgs/srv/cancel_goal.h"
#include "action_msgs/srv/cancel_goal.hpp"
#include "action_msgs/srv/detail/cancel_goal__rosidl_typesupport_introspection_c.h"
#include "action_msgs/srv/detail/cancel_goal__rosidl_typesupport_introspection_cpp.hpp"
#include "qv_test/allocation_hook.hpp"
#include "qv_test/introspection_dump.hpp"
#include "rosidl_typesupport_introspection_c/message_introspection.h"
#include "rosidl_typesupport_introspection_c/service_introspection.h"
#include "rosidl_typesupport_introspection_cpp/message_introspection.hpp"
#include "rosidl_typesupport_introspection_cpp/service_introspection.hpp"

namespace qv_test
{
namespace
{

// What differs between the bindings, for GoalStatusArray and CancelGoal.
struct CBinding
{
  using Members = rosidl_typesupport_introspection_c__MessageMembers;
  using ServiceMembers = rosidl_typesupport_introspection_c__ServiceMembers;
  using Array = action_msgs__msg__GoalStatusArray;
  using Status = action_msgs__msg__GoalStatus;
  // The C binding joins package and subfolder with "__", while the C++ binding uses "::".
  static constexpr const char * kMsgNamespace = "action_msgs__msg";
  static constexpr const char * kSrvNamespace = "action_msgs__srv";
  static constexpr auto kAll = ROSIDL_RUNTIME_C_MSG_INIT_ALL;
  static const rosidl_message_type_support_t * array_handle()
  {
    return rosidl_typesupport_introspection_c__get_message_type_support_handle__action_msgs__msg__GoalStatusArray();
  }
  static const rosidl_message_type_support_t * status_handle()
  {
    return rosidl_typesupport_introspection_c__get_message_type_support_handle__action_msgs__msg__GoalStatus();
  }
  static const rosidl_message_type_support_t * info_handle()
  {
    return rosidl_typesupport_introspection_c__get_message_type_support_handle__action_msgs__msg__GoalInfo();
  }
  static const rosidl_service_type_support_t * cancel_handle()
  {
    return rosidl_typesupport_introspection_c__get_service_type_support_handle__action_msgs__srv__CancelGoal();
  }
  static const rosidl_message_type_support_t * request_handle()
  {
    return rosidl_typesupport_introspection_c__get_message_type_support_handle__action_msgs__srv__CancelGoal_Request();
  }
  static const rosidl_message_type_support_t * response_handle()
  {
    return rosidl_typesupport_introspection_c__get_message_type_support_handle__action_msgs__srv__CancelGoal_Response();
  }
  // The C sequence keeps its length in a size field; the C++ binding uses std::vector::size().
  static size_t count(const Array & array) {return array.status_list.size;}
  static Status & element(Array & array, size_t i) {return array.status_list.data[i];}
  // The C resize_function reports an allocation failure through its bool result, which is passed
  // on unchanged.
  static bool resize(const rosidl_typesupport_introspection_c__MessageMember & row, void * field,
    size_t size)
  {
    return row.resize_function(field, size);
  }
  // Sets the status code and fills every octet of the goal's uuid with `first`, so that
  // first_octet can stand for the whole uuid when reading back.
  static void set_status(Status & status, int8_t code, uint8_t first)
  {
    status.status = code;
    std::memset(status.goal_info.goal_id.uuid, first, sizeof(status.goal_info.goal_id.uuid));
  }
  static uint8_t first_octet(const Status & status) {return status.goal_info.goal_id.uuid[0];}
};

struct CppBinding
{
  using Members = rosidl_typesupport_introspection_cpp::MessageMembers;
  using ServiceMembers = rosidl_typesupport_introspection_cpp::ServiceMembers;
  using Array = action_msgs::msg::GoalStatusArray;
  using Status = action_msgs::msg::GoalStatus;
  static constexpr const char * kMsgNamespace = "action_msgs::msg";
  static constexpr const char * kSrvNamespace = "action_msgs::srv";
  static constexpr auto kAll = rosidl_runtime_cpp::MessageInitialization::ALL;
  static const rosidl_message_type_support_t * array_handle()
  {
    return rosidl_typesupport_introspection_cpp::get_message_type_support_handle<Array>();
  }
  static const rosidl_message_type_support_t * status_handle()
  {
    return rosidl_typesupport_introspection_cpp::get_message_type_support_handle<Status>();
  }
  static const rosidl_message_type_support_t * info_handle()
  {
    return rosidl_typesupport_introspection_cpp::get_message_type_support_handle<
      action_msgs::msg::GoalInfo>();
  }
  static const rosidl_service_type_support_t * cancel_handle()
  {
    return rosidl_typesupport_introspection_cpp::get_service_type_support_handle<
      action_msgs::srv::CancelGoal>();
  }
  static const rosidl_message_type_support_t * request_handle()
  {
    return rosidl_typesupport_introspection_cpp::get_message_type_support_handle<
      action_msgs::srv::CancelGoal::Request>();
  }
  static const rosidl_message_type_support_t * response_handle()
  {
    return rosidl_typesupport_introspection_cpp::get_message_type_support_handle<
      action_msgs::srv::CancelGoal::Response>();
  }
  static size_t count(const Array & array) {return array.status_list.size();}
  static Status & element(Array & array, size_t i) {return array.status_list[i];}
  // The C++ resize_function returns nothing, so this always returns true and no refused resize can
  // be seen here.
  static bool resize(const rosidl_typesupport_introspection_cpp::MessageMember & row, void * field,
    size_t size)
  {
    row.resize_function(field, size);
    return true;
  }
  static void set_status(Status & status, int8_t code, uint8_t first)
  {
    status.status = code;
    status.goal_info.goal_id.uuid.fill(first);
  }
  static uint8_t first_octet(const Status & status) {return status.goal_info.goal_id.uuid[0];}
};

// The introspection table of a handle is what its data points to; the handle must come from this
// binding's introspection getters.
template<class Binding>
const typename Binding::Members & table(const rosidl_message_type_support_t * handle)
{
  return *static_cast<const typename Binding::Members *>(handle->data);
}

// A GoalStatusArray made through its table, finalised through it.
template<class Binding>
class TableRecord
{
public:
  // The storage is filled with 0x5a before init_function runs, so any field that init leaves
  // unwritten shows up as 0x5a in the test checks instead of passing as zero.
  TableRecord()
  : members_(table<Binding>(Binding::array_handle())), storage_(members_.size_of_)
  {
    std::memset(storage_.data(), 0x5a, storage_.size());
    members_.init_function(storage_.data(), Binding::kAll);
  }
  // fini_function hands back the sequence's blocks, so the fixture's leak check at TearDown only
  // passes if the element functions lose none of them.
  ~TableRecord() {members_.fini_function(storage_.data());}
  TableRecord(const TableRecord &) = delete;
  TableRecord & operator=(const TableRecord &) = delete;

  // Valid only because init_function has built the record in this storage.
  typename Binding::Array & record() {return *reinterpret_cast<typename Binding::Array *>(storage_.data());}
  // The address of status_list, found through the offset of the table's only row; the first typed
  // test checks that the table has exactly one member.
  void * field() {return storage_.data() + members_.members_[0].offset_;}
  const auto & row() const {return members_.members_[0];}

private:
  // Must stay declared before storage_, because storage_ is sized from members_.size_of_ in the
  // initialiser list.
  const typename Binding::Members & members_;
  std::vector<unsigned char> storage_;
};

// Takes each side's live-block count at SetUp; TearDown disarms the hook and then requires both
// counts to be back at those values, so a block left allocated by a test fails it.
template<class Binding>
class ActionMsgsIntrospection : public ::testing::Test
{
protected:
  void SetUp() override
  {
    AllocationHook::reset();
    c_live_ = AllocationHook::live(Side::c);
    cpp_live_ = AllocationHook::live(Side::cpp);
  }
  void TearDown() override
  {
    AllocationHook::disarm();
    EXPECT_EQ(AllocationHook::live(Side::c), c_live_) << "C blocks leaked";
    EXPECT_EQ(AllocationHook::live(Side::cpp), cpp_live_) << "C++ blocks leaked";
  }
  long c_live_ = 0;
  long cpp_live_ = 0;
};

using Bindings = ::testing::Types<CBinding, CppBinding>;
// Each typed test below runs twice, once with CBinding and once with CppBinding.
TYPED_TEST_SUITE(ActionMsgsIntrospection, Bindings);

// Names, and the sequence row pointing at its element type's table.
TYPED_TEST(ActionMsgsIntrospection, TablesNameTheTypesAndTheirElements)
{
  const auto & array = table<TypeParam>(TypeParam::array_handle());
  EXPECT_STREQ(array.message_namespace_, TypeParam::kMsgNamespace);
  EXPECT_STREQ(array.message_name_, "GoalStatusArray");
  ASSERT_EQ(array.member_count_, 1u);
  const auto & row = array.members_[0];
  EXPECT_STREQ(row.name_, "status_list");
  // A MESSAGE row with is_array_ set and array_size_ 0 is a sequence of unbounded length rather
  // than a fixed-size array.
  EXPECT_EQ(row.type_id_, MESSAGE);
  EXPECT_TRUE(row.is_array_);
  EXPECT_EQ(row.array_size_, 0u);
  // A message row points at its element type's handle, not at the table behind that handle.
  EXPECT_EQ(row.members_, TypeParam::status_handle());
  const auto & status = table<TypeParam>(TypeParam::status_handle());
  ASSERT_EQ(status.member_count_, 2u);
  EXPECT_EQ(status.members_[0].members_, TypeParam::info_handle());
  EXPECT_EQ(status.members_[1].type_id_, INT8);

  const auto & service =
    *static_cast<const typename TypeParam::ServiceMembers *>(TypeParam::cancel_handle()->data);
  EXPECT_STREQ(service.service_namespace_, TypeParam::kSrvNamespace);
  EXPECT_STREQ(service.service_name_, "CancelGoal");
  // The service members point at the request and response tables, unlike message rows, which point
  // at handles.
  EXPECT_EQ(service.request_members_, &table<TypeParam>(TypeParam::request_handle()));
  EXPECT_EQ(service.response_members_, &table<TypeParam>(TypeParam::response_handle()));
  const auto & response = *service.response_members_;
  ASSERT_EQ(response.member_count_, 2u);
  EXPECT_STREQ(response.members_[1].name_, "goals_canceling");
  EXPECT_TRUE(response.members_[1].is_array_);
  // goals_canceling is a sequence whose row points at the GoalInfo handle.
  EXPECT_EQ(response.members_[1].members_, TypeParam::info_handle());
}

// A generic walk reads every element through the row's functions.
TYPED_TEST(ActionMsgsIntrospection, AGenericWalkReadsEveryElement)
{
  TableRecord<TypeParam> array;
  // Both elements start as fresh records, so element 0's stamp stays {0, 0} in the expected text.
  ASSERT_TRUE(TypeParam::resize(array.row(), array.field(), 2));
  TypeParam::set_status(TypeParam::element(array.record(), 0), 4, 1);
  TypeParam::set_status(TypeParam::element(array.record(), 1), 6, 2);
  // A negative seconds value checks that the signed field prints with its sign.
  TypeParam::element(array.record(), 1).goal_info.stamp.sec = -7;
  // No field of GoalStatusArray is text, so this callback only has to return an empty string.
  const auto no_text = [](const char *) {return std::string();};
  // Each record prints as braces around name=value; pairs, and a sequence prints in brackets with
  // a comma after each element; uuid octets each also get a trailing comma.
  EXPECT_EQ(dump<typename TypeParam::Members>(TypeParam::array_handle(), &array.record(), no_text),
    "{status_list=["
    "{goal_info={goal_id={uuid=1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,;};stamp={sec=0;nanosec=0;};};"
    "status=4;},"
    "{goal_info={goal_id={uuid=2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,;};stamp={sec=-7;nanosec=0;};};"
    "status=6;},"
    "];}");
}

// Resizing keeps the first elements, whichever way it goes; added elements
// are fresh records.
TYPED_TEST(ActionMsgsIntrospection, ResizeKeepsTheFirstElements)
{
  TableRecord<TypeParam> array;
  ASSERT_TRUE(TypeParam::resize(array.row(), array.field(), 3));
  for (uint8_t i = 0; i < 3; ++i) {
    TypeParam::set_status(TypeParam::element(array.record(), i), static_cast<int8_t>(i + 1), i + 1);
  }
  struct Step
  {
    size_t size;
    std::vector<int8_t> statuses;
  };
  // The steps start from three elements with codes 1, 2, 3: shrinking to 2 keeps 1, 2; growing to
  // 4 adds two fresh zeros, and the old third element does not come back; a second resize to 4
  // changes nothing; 0 empties the sequence; 1 then adds one fresh element.
  const Step steps[] = {{2, {1, 2}}, {4, {1, 2, 0, 0}}, {4, {1, 2, 0, 0}}, {0, {}}, {1, {0}}};
  for (const Step & step : steps) {
    ASSERT_TRUE(TypeParam::resize(array.row(), array.field(), step.size)) << step.size;
    // The row's size_function must agree with the sequence's own length.
    ASSERT_EQ(array.row().size_function(array.field()), step.size);
    ASSERT_EQ(TypeParam::count(array.record()), step.size);
    for (size_t i = 0; i < step.size; ++i) {
      // Kept elements hold their code and octets (both i + 1), fresh ones 0.
      EXPECT_EQ(TypeParam::element(array.record(), i).status, step.statuses[i])
        << "size " << step.size << ", element " << i;
      EXPECT_EQ(TypeParam::first_octet(TypeParam::element(array.record(), i)), step.statuses[i])
        << "size " << step.size << ", element " << i;
    }
  }
}

// fetch and assign copy a whole element, out and in.
TYPED_TEST(ActionMsgsIntrospection, FetchAndAssignCopyWholeElements)
{
  TableRecord<TypeParam> array;
  ASSERT_TRUE(TypeParam::resize(array.row(), array.field(), 2));
  TypeParam::set_status(TypeParam::element(array.record(), 1), 3, 9);
  // Value-initialised, so the comparisons read known values even before fetch writes into it.
  typename TypeParam::Status value{};
  // Copies element 1 out, including its uuid; changes made to value afterwards do not reach
  // element 1.
  array.row().fetch_function(array.field(), 1, &value);
  EXPECT_EQ(value.status, 3);
  EXPECT_EQ(TypeParam::first_octet(value), 9);
  TypeParam::set_status(value, 5, 8);
  // Copies value into element 0; the check after it shows that element 1 keeps its own values.
  array.row().assign_function(array.field(), 0, &value);
  EXPECT_EQ(TypeParam::element(array.record(), 0).status, 5);
  EXPECT_EQ(TypeParam::first_octet(TypeParam::element(array.record(), 0)), 8);
  EXPECT_EQ(TypeParam::element(array.record(), 1).status, 3);
  // get_const_function returns the address of the element inside the sequence, not a copy of it.
  const auto * read = static_cast<const typename TypeParam::Status *>(
    array.row().get_const_function(array.field(), 1));
  EXPECT_EQ(read, &TypeParam::element(array.record(), 1));
}

// A C resize whose allocation fails is refused and leaves the sequence as
// it was (the C++ one throws std::bad_alloc from std::vector, as ROS 2's).
TEST(ActionMsgsIntrospectionC, FailedResizeLeavesTheSequence)
{
  // Taken outside the scope, so the record's fini has run before the final comparison.
  const long live = AllocationHook::live(Side::c);
  {
    TableRecord<CBinding> array;
    ASSERT_TRUE(CBinding::resize(array.row(), array.field(), 2));
    CBinding::set_status(CBinding::element(array.record(), 1), 6, 7);
    auto * data_before = array.record().status_list.data;
    // Makes the next C allocation fail, which is the one the resize to 5 needs.
    AllocationHook::fail_nth(Side::c, 1);
    EXPECT_FALSE(CBinding::resize(array.row(), array.field(), 5));
    EXPECT_TRUE(AllocationHook::disarm());
    // After the refused resize, the sequence must keep its old data pointer, its size of 2 and its
    // stored values.
    EXPECT_EQ(array.record().status_list.data, data_before);
    EXPECT_EQ(array.record().status_list.size, 2u);
    EXPECT_EQ(CBinding::element(array.record(), 1).status, 6);
  }
  // Once fini has run, every C block must be back, including any block the failed resize took
  // before the failure.
  EXPECT_EQ(AllocationHook::live(Side::c), live);
}

}  // namespace
}  // namespace qv_test

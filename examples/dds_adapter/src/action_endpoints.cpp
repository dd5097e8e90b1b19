/*
 * Builds the DDS endpoints of one action on both sides: the server's request readers, reply
 * writers, and feedback and status writers, and the client's mirror of them, each on its own topic
 * from action_topics. Requests and replies are paired as rmw_fastrtps pairs them. The client's
 * request names its reply reader in the related sample identity; the server copies that into a
 * ReplyAddress on take and echoes it on the reply; the client keeps only replies naming its own
 * endpoints and reports the request's number through sequence_key. MatchedReaders, the listener on
 * the server's reply and feedback writers, records which readers are matched so that replies wait
 * for their reader.
 */
#include "quorvel_examples/action_endpoints.hpp"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include "fastdds/dds/domain/DomainParticipant.hpp"
#include "fastdds/dds/subscriber/SampleInfo.hpp"
#include "fastdds/rtps/common/WriteParams.h"
#include "rcutils/error_handling.h"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support.h"

namespace quorvel_examples
{

namespace dds = eprosima::fastdds::dds;
using eprosima::fastrtps::rtps::GUID_t;
using eprosima::fastrtps::rtps::SampleIdentity;
using eprosima::fastrtps::rtps::WriteParams;
using ReturnCode_t = eprosima::fastrtps::types::ReturnCode_t;

namespace
{

// rcl_action's defaults: services and feedback keep the last 10 samples,
// the status topic its last one, kept for readers that join later.
constexpr int32_t kServiceDepth = 10;
constexpr int32_t kFeedbackDepth = 10;
constexpr int32_t kStatusDepth = 1;
// How often a wait that has no Fast DDS condition looks again.
constexpr std::chrono::milliseconds kPollPeriod(10);

// Builds the message, e.g. "the action's feedback message has no <identifier> type support", and
// appends any pending rcutils error, then resets it so that a later check does not report it
// again.
std::runtime_error unresolved(const std::string & what, const char * identifier)
{
  std::string message = "the action's " + what + " has no " + identifier + " type support";
  if (rcutils_error_is_set()) {
    message += ": " + std::string(rcutils_get_error_string().str);
    rcutils_reset_error();
  }
  return std::runtime_error(message);
}

// A null dispatch handle counts as unresolved instead of being passed to
// get_message_typesupport_handle.
const rosidl_message_type_support_t * resolve_message(
  const rosidl_message_type_support_t * dispatch, const char * identifier, const std::string & what)
{
  const rosidl_message_type_support_t * handle =
    dispatch == nullptr ? nullptr : get_message_typesupport_handle(dispatch, identifier);
  if (handle == nullptr) {
    throw unresolved(what, identifier);
  }
  return handle;
}

// A handle with null data is refused as well, because that data is read below as the service's
// callbacks record.
const service_type_support_callbacks_t & resolve_service(
  const rosidl_service_type_support_t * dispatch, const char * identifier, const std::string & what)
{
  const rosidl_service_type_support_t * handle =
    dispatch == nullptr ? nullptr : get_service_typesupport_handle(dispatch, identifier);
  if (handle == nullptr || handle->data == nullptr) {
    throw unresolved(what, identifier);
  }
  return *static_cast<const service_type_support_callbacks_t *>(handle->data);
}

// Gives null for a value outside the three services, which resolve_service then reports as
// unresolved.
const rosidl_service_type_support_t * service_member(
  const rosidl_action_type_support_t & action, ActionService service)
{
  switch (service) {
    case ActionService::kSendGoal: return action.goal_service_type_support;
    case ActionService::kCancelGoal: return action.cancel_service_type_support;
    case ActionService::kGetResult: return action.result_service_type_support;
  }
  return nullptr;
}

// The server waits for the feedback's acknowledgment before it sends a
// result (so that a client sees every run stage first), and readers
// acknowledge when the writer asks: a writer that asks soon keeps that
// wait short. It asks only while samples are unacknowledged.
const eprosima::fastrtps::Duration_t kFeedbackHeartbeatPeriod(0, 5 * 1000 * 1000);

// Same as the service writers except a 5 ms heartbeat instead of reliable_writer_qos's 50 ms.
dds::DataWriterQos feedback_writer_qos()
{
  dds::DataWriterQos qos = reliable_writer_qos(kFeedbackDepth);
  qos.reliable_writer_qos().times.heartbeatPeriod = kFeedbackHeartbeatPeriod;
  return qos;
}

// Transient-local with depth 1 on both sides, so a client that matches late still receives the
// last status written.
dds::DataWriterQos status_writer_qos()
{
  dds::DataWriterQos qos = reliable_writer_qos(kStatusDepth);
  qos.durability().kind = dds::TRANSIENT_LOCAL_DURABILITY_QOS;
  return qos;
}

dds::DataReaderQos status_reader_qos()
{
  dds::DataReaderQos qos = reliable_reader_qos(kStatusDepth);
  qos.durability().kind = dds::TRANSIENT_LOCAL_DURABILITY_QOS;
  return qos;
}

// Makes the topic and then the writer, in a publisher of its own; either refusal throws
// std::runtime_error.
dds::DataWriter * make_writer(
  dds::DomainParticipant & participant, const std::string & topic_name, const TypeSpec & type,
  const dds::DataWriterQos & qos, dds::DataWriterListener * listener = nullptr)
{
  return &create_writer(participant,
           create_topic(participant, topic_name, type.handle, type.ops), qos, listener);
}

dds::DataReader * make_reader(
  dds::DomainParticipant & participant, const std::string & topic_name, const TypeSpec & type,
  const dds::DataReaderQos & qos)
{
  return &create_reader(participant,
           create_topic(participant, topic_name, type.handle, type.ops), qos);
}

// Fast DDS fills `params` during the write; send_request reads the assigned sequence number from
// it afterwards.
void write_or_throw(dds::DataWriter & writer, void * sample, WriteParams & params,
  const char * what)
{
  if (!writer.write(sample, params)) {
    throw std::runtime_error(std::string("Fast DDS could not send ") + what);
  }
}

// The remaining time is clamped to 0..3600 s: a past deadline gives one zero-length check, and a
// far one still fits Duration_t. Example: a deadline 2.5 s away waits up to 2.5 s.
bool acknowledged(dds::DataWriter & writer, Clock::time_point deadline)
{
  const double left = std::max(0.0, std::chrono::duration<double>(deadline - Clock::now()).count());
  return writer.wait_for_acknowledgments(eprosima::fastrtps::Duration_t(std::min(left, 3600.0))) ==
         ReturnCode_t::RETCODE_OK;
}

}  // namespace

// Fills requests and replies at the index of each service, with the request and response members
// of its service callbacks. Throws on the first part that does not resolve.
ActionHandles resolve_action_handles(
  const rosidl_action_type_support_t * action, const char * identifier)
{
  if (action == nullptr) {
    throw std::runtime_error("no action type support");
  }
  ActionHandles handles{};
  for (const ActionService service : kActionServices) {
    const service_type_support_callbacks_t & callbacks = resolve_service(
      service_member(*action, service), identifier,
      std::string(service_name(service)) + " service");
    const size_t index = static_cast<size_t>(service);
    handles.requests[index] = callbacks.request_members_;
    handles.replies[index] = callbacks.response_members_;
  }
  handles.feedback = resolve_message(action->feedback_message_type_support, identifier,
      "feedback message");
  handles.status = resolve_message(action->status_message_type_support, identifier,
      "status message");
  return handles;
}

// Joins the two halves into one number: high 0 and low 7 give 7; high 1 and low 0 give 4294967296.
int64_t sequence_key(const eprosima::fastrtps::rtps::SequenceNumber_t & number)
{
  return (static_cast<int64_t>(number.high) << 32) | number.low;
}

// Called from Fast DDS's threads: a positive count change adds the reader, a negative one removes
// it, and zero changes nothing. Waiters are notified after the lock is released.
void MatchedReaders::on_publication_matched(
  dds::DataWriter *, const dds::PublicationMatchedStatus & status)
{
  const GUID_t reader = eprosima::fastrtps::rtps::iHandle2GUID(status.last_subscription_handle);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (status.current_count_change > 0) {
      readers_.insert(reader);
    } else if (status.current_count_change < 0) {
      readers_.erase(reader);
    }
  }
  changed_.notify_all();
}

// The predicate is checked before any wait, so a reader that is already matched returns true at
// once; false only when the deadline passes with the reader still unmatched.
bool MatchedReaders::wait_for(const GUID_t & reader, Clock::time_point deadline)
{
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_until(lock, deadline, [&] {return readers_.count(reader) > 0;});
}

// True when any matched reader shares the given participant's GUID prefix, i.e. lives in that
// participant.
bool MatchedReaders::has_reader_of(const eprosima::fastrtps::rtps::GuidPrefix_t & participant)
{
  std::lock_guard<std::mutex> lock(mutex_);
  return std::any_of(readers_.begin(), readers_.end(),
           [&participant](const GUID_t & reader) {return reader.guidPrefix == participant;});
}

// ---- server ----

ActionServerEndpoints::ActionServerEndpoints(
  ParticipantPtr participant, const std::string & action, const ActionTypes & types)
: participant_(std::move(participant))
{
  // Each service gets a request reader and a reply writer whose listener is the service's own
  // MatchedReaders; the status writer gets no listener.
  const ActionTopics topics = action_topics(action);
  dds::DomainParticipant & p = *participant_;
  for (const ActionService service : kActionServices) {
    const size_t index = static_cast<size_t>(service);
    requests_[index] = make_reader(p, topics.of(service).request, types.of(service).request,
        reliable_reader_qos(kServiceDepth));
    replies_[index] = make_writer(p, topics.of(service).reply, types.of(service).reply,
        reliable_writer_qos(kServiceDepth), &reply_matches_[index]);
  }
  feedback_ = make_writer(p, topics.feedback, types.feedback, feedback_writer_qos(),
      &feedback_matches_);
  status_ = make_writer(p, topics.status, types.status, status_writer_qos());
}

ActionServerEndpoints::~ActionServerEndpoints()
{
  // The listeners must not be called once they are gone: the participant
  // and its writers go first.
  participant_.reset();
}

// The request readers in service order, for wait_for_data.
std::vector<dds::DataReader *> ActionServerEndpoints::request_readers() const
{
  return {requests_.begin(), requests_.end()};
}

bool ActionServerEndpoints::take_request(
  ActionService service, void * sample, ReplyAddress & reply_to)
{
  dds::SampleInfo info;
  if (!take_next_valid(*requests_[static_cast<size_t>(service)], sample, info)) {
    return false;
  }
  // rmw_fastrtps: the reply goes to the reader that the request names,
  // else to the request's writer; it carries the request's number.
  const GUID_t named = info.related_sample_identity.writer_guid();
  // An unknown GUID means the request named no reader, so the request's writer becomes the
  // address.
  reply_to.writer_guid(named != GUID_t::unknown() ? named : info.sample_identity.writer_guid());
  reply_to.sequence_number(info.sample_identity.sequence_number());
  return true;
}

bool ActionServerEndpoints::send_reply(
  ActionService service, void * reply, const ReplyAddress & reply_to, Clock::time_point deadline)
{
  const size_t index = static_cast<size_t>(service);
  // When the address is a reader, a volatile reply written before that reader matches would never
  // reach it, so this waits for the match and returns false, writing nothing, if the deadline
  // comes first. A writer address is sent at once.
  if (reply_to.writer_guid().entityId.is_reader() &&
    !reply_matches_[index].wait_for(reply_to.writer_guid(), deadline))
  {
    return false;
  }
  WriteParams params;
  params.related_sample_identity(reply_to);
  write_or_throw(*replies_[index], reply, params, "a reply");
  return true;
}

bool ActionServerEndpoints::feedback_reaches(const ReplyAddress & client)
{
  return feedback_matches_.has_reader_of(client.writer_guid().guidPrefix);
}

void ActionServerEndpoints::publish_feedback(void * message, Clock::duration ack_bound)
{
  // Once nine writes (the depth less one) have gone out since the last reset, waits up to
  // `ack_bound` for acknowledgment before writing again. The wait's result is ignored and the
  // count restarts either way.
  if (feedback_since_ack_ >= kFeedbackDepth - 1) {
    acknowledged(*feedback_, Clock::now() + ack_bound);
    feedback_since_ack_ = 0;
  }
  WriteParams params;
  write_or_throw(*feedback_, message, params, "feedback");
  ++feedback_since_ack_;
}

void ActionServerEndpoints::publish_status(void * message)
{
  WriteParams params;
  write_or_throw(*status_, message, params, "a status");
}

bool ActionServerEndpoints::wait_for_acknowledgments(Clock::time_point deadline)
{
  // `acknowledged(...) && all` calls every reply writer's wait even after one fails; with the
  // operands swapped, the first failure would skip the rest.
  bool all = feedback_acknowledged(deadline);
  for (dds::DataWriter * writer : replies_) {
    all = acknowledged(*writer, deadline) && all;
  }
  return all;
}

bool ActionServerEndpoints::feedback_acknowledged(Clock::time_point deadline)
{
  // The count restarts only when everything was acknowledged.
  const bool all = acknowledged(*feedback_, deadline);
  if (all) {
    feedback_since_ack_ = 0;
  }
  return all;
}

// ---- client ----

ActionClientEndpoints::ActionClientEndpoints(
  ParticipantPtr participant, const std::string & action, const ActionTypes & types)
: participant_(std::move(participant))
{
  // The client's side is the mirror: request writers, reply readers, a plain reliable feedback
  // reader and a transient-local status reader.
  const ActionTopics topics = action_topics(action);
  dds::DomainParticipant & p = *participant_;
  for (const ActionService service : kActionServices) {
    const size_t index = static_cast<size_t>(service);
    requests_[index] = make_writer(p, topics.of(service).request, types.of(service).request,
        reliable_writer_qos(kServiceDepth));
    replies_[index] = make_reader(p, topics.of(service).reply, types.of(service).reply,
        reliable_reader_qos(kServiceDepth));
  }
  feedback_ = make_reader(p, topics.feedback, types.feedback, reliable_reader_qos(kFeedbackDepth));
  status_ = make_reader(p, topics.status, types.status, status_reader_qos());
}

// Each request writer needs at least one matched reader and as many as its reply reader has
// matched writers; e.g. one request reader but no reply writer gives false. Feedback and status
// must also be matched.
bool ActionClientEndpoints::server_available() const
{
  for (size_t index = 0; index < kActionServiceCount; ++index) {
    const int32_t request_readers = matched_peers(*requests_[index]);
    if (request_readers == 0 || request_readers != matched_peers(*replies_[index])) {
      return false;
    }
  }
  return matched_peers(*feedback_) > 0 && matched_peers(*status_) > 0;
}

// Polls, since no single condition covers all these counts; a past deadline still checks once.
bool ActionClientEndpoints::wait_for_server(Clock::time_point deadline)
{
  while (!server_available()) {
    if (Clock::now() >= deadline) {
      return false;
    }
    std::this_thread::sleep_for(kPollPeriod);
  }
  return true;
}

int64_t ActionClientEndpoints::send_request(ActionService service, void * request)
{
  const size_t index = static_cast<size_t>(service);
  WriteParams params;
  // The server answers to the reader named here (rmw_fastrtps's client).
  params.related_sample_identity().writer_guid(replies_[index]->guid());
  write_or_throw(*requests_[index], request, params, "a request");
  // The write filled in the sample identity; its number is the key that take_reply later reports
  // in `answered`.
  return sequence_key(params.sample_identity().sequence_number());
}

bool ActionClientEndpoints::take_reply(ActionService service, void * sample, int64_t & answered)
{
  const size_t index = static_cast<size_t>(service);
  dds::SampleInfo info;
  // Replies share one topic among clients: those naming another client are taken and dropped. The
  // first naming this client's reply reader or request writer (the server's fallback address) is
  // returned.
  while (take_next_valid(*replies_[index], sample, info)) {
    const GUID_t & to = info.related_sample_identity.writer_guid();
    if (to == replies_[index]->guid() || to == requests_[index]->guid()) {
      answered = sequence_key(info.related_sample_identity.sequence_number());
      return true;
    }
  }
  return false;
}

bool ActionClientEndpoints::take_feedback(void * sample)
{
  dds::SampleInfo info;
  return take_next_valid(*feedback_, sample, info);
}

bool ActionClientEndpoints::take_status(void * sample)
{
  dds::SampleInfo info;
  return take_next_valid(*status_, sample, info);
}

// The reply readers, feedback and status, for wait_for_data; the request writers are not included.
std::vector<dds::DataReader *> ActionClientEndpoints::readers() const
{
  std::vector<dds::DataReader *> all(replies_.begin(), replies_.end());
  all.push_back(feedback_);
  all.push_back(status_);
  return all;
}

}  // namespace quorvel_examples

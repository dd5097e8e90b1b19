// The two ends of a ROS 2 action over Fast DDS, as rcl_action and
// rmw_fastrtps make them, so that either end can talk to a real ROS 2 node:
// - the five entities of each end (three services, the feedback and the
//   status topic) with rcl_action's default QoS;
// - request/reply matching as rmw_fastrtps does it: a request carries the
//   client's reply-reader GUID in its related_sample_identity; the reply
//   carries {that GUID (or the request's writer GUID when the request names
//   none), the request's sequence number}; a client takes only replies
//   addressed to it;
// - server availability as rcl_action judges it.
// The types come from an action type support, resolved member by member.
#ifndef QUORVEL_EXAMPLES__ACTION_ENDPOINTS_HPP_
#define QUORVEL_EXAMPLES__ACTION_ENDPOINTS_HPP_

#include <array>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "fastdds/dds/publisher/DataWriter.hpp"
#include "fastdds/dds/publisher/DataWriterListener.hpp"
#include "fastdds/dds/subscriber/DataReader.hpp"
#include "fastdds/rtps/common/SampleIdentity.h"
#include "quorvel_examples/action_topics.hpp"
#include "quorvel_examples/local_dds.hpp"
#include "quorvel_examples/sample_ops.hpp"
#include "rosidl_runtime_c/action_type_support_struct.h"

namespace quorvel_examples
{

// A message type as one binding sees it: its FastRTPS handle and how the
// binding makes its records.
struct TypeSpec
{
  const rosidl_message_type_support_t * handle;
  SampleOps ops;
};

struct ServiceTypes
{
  TypeSpec request;
  TypeSpec reply;
};

// Every type that an action's entities carry.
struct ActionTypes
{
  std::array<ServiceTypes, kActionServiceCount> services;
  TypeSpec feedback;
  TypeSpec status;

  const ServiceTypes & of(ActionService service) const
  {
    return services[static_cast<size_t>(service)];
  }
};

// The FastRTPS message handles of every entity of `action`, found as a
// middleware finds them: each member of the action type support (dispatch
// handles) asked for `identifier` ("rosidl_typesupport_fastrtps_c" or
// "rosidl_typesupport_fastrtps_cpp"); a service's request and reply are its
// FastRTPS support's request and response members.
struct ActionHandles
{
  std::array<const rosidl_message_type_support_t *, kActionServiceCount> requests;
  std::array<const rosidl_message_type_support_t *, kActionServiceCount> replies;
  const rosidl_message_type_support_t * feedback;
  const rosidl_message_type_support_t * status;
};
// Throws std::runtime_error naming the member that did not resolve, with
// the dispatch's own error text.
ActionHandles resolve_action_handles(
  const rosidl_action_type_support_t * action, const char * identifier);

// The number that a reply carries for its request: the request's writer
// sequence number as one integer (high << 32 | low), as rmw reports it.
int64_t sequence_key(const eprosima::fastrtps::rtps::SequenceNumber_t & number);

// The readers that a writer has matched, by GUID; a server waits on it for
// a client's reply reader before it answers, as rmw_fastrtps's server does.
class MatchedReaders : public eprosima::fastdds::dds::DataWriterListener
{
public:
  void on_publication_matched(
    eprosima::fastdds::dds::DataWriter * writer,
    const eprosima::fastdds::dds::PublicationMatchedStatus & status) override;
  // True once `reader` is matched; false if the deadline passes first.
  bool wait_for(const eprosima::fastrtps::rtps::GUID_t & reader, Clock::time_point deadline);
  // Whether a reader of `participant` is matched.
  bool has_reader_of(const eprosima::fastrtps::rtps::GuidPrefix_t & participant);

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::set<eprosima::fastrtps::rtps::GUID_t> readers_;
};

// Where a reply goes: the identity that it carries as related_sample_identity.
using ReplyAddress = eprosima::fastrtps::rtps::SampleIdentity;

class ActionServerEndpoints
{
public:
  // The server's entities of `action` in a participant of its own.
  ActionServerEndpoints(ParticipantPtr participant, const std::string & action,
    const ActionTypes & types);
  ~ActionServerEndpoints();
  ActionServerEndpoints(const ActionServerEndpoints &) = delete;
  ActionServerEndpoints & operator=(const ActionServerEndpoints &) = delete;

  // The three request readers, to wait on.
  std::vector<eprosima::fastdds::dds::DataReader *> request_readers() const;

  // Takes the next request of `service` into `sample` (a record of its
  // type); `reply_to` gets the address its reply must carry. False when no
  // request is left.
  bool take_request(ActionService service, void * sample, ReplyAddress & reply_to);

  // Answers a request. When the request named a reply reader, first waits
  // (until `deadline`) for that reader to be matched, since a volatile
  // writer never delivers to a reader it had not matched when it wrote.
  // False when the reader does not appear in time (the reply is then not
  // written: nobody could receive it); throws when Fast DDS fails.
  bool send_reply(ActionService service, void * reply, const ReplyAddress & reply_to,
    Clock::time_point deadline);

  // Whether the feedback writer has matched a reader of the participant
  // that sent the request answered at `client`. A volatile writer never
  // delivers to a reader it had not matched when it wrote, and discovery is
  // not symmetric: the client may see this writer before the writer sees
  // the client's reader. A goal's first feedback waits for this.
  bool feedback_reaches(const ReplyAddress & client);

  // Publishes feedback. The writer keeps the last 10 samples (rcl_action's
  // depth) for all goals together: before a sample would push out one that
  // a reader has not acknowledged yet, it waits (at most `ack_bound`) for
  // the readers to catch up, so that many goals at once lose no feedback.
  void publish_feedback(void * message, Clock::duration ack_bound);
  void publish_status(void * message);

  // Waits (until `deadline`) until every reader has acknowledged what the
  // writers of the replies and feedback sent; false if the deadline passes.
  bool wait_for_acknowledgments(Clock::time_point deadline);
  bool feedback_acknowledged(Clock::time_point deadline);

private:
  std::array<MatchedReaders, kActionServiceCount> reply_matches_;
  MatchedReaders feedback_matches_;
  ParticipantPtr participant_;
  std::array<eprosima::fastdds::dds::DataReader *, kActionServiceCount> requests_{};
  std::array<eprosima::fastdds::dds::DataWriter *, kActionServiceCount> replies_{};
  eprosima::fastdds::dds::DataWriter * feedback_ = nullptr;
  eprosima::fastdds::dds::DataWriter * status_ = nullptr;
  int32_t feedback_since_ack_ = 0;
};

class ActionClientEndpoints
{
public:
  ActionClientEndpoints(ParticipantPtr participant, const std::string & action,
    const ActionTypes & types);
  ActionClientEndpoints(const ActionClientEndpoints &) = delete;
  ActionClientEndpoints & operator=(const ActionClientEndpoints &) = delete;

  // As rcl_action_server_is_available: for each service, the request
  // writer and the reply reader matched, by equal numbers of servers, and
  // the feedback and status readers matched.
  bool server_available() const;
  // True once server_available(); false if the deadline passes first.
  bool wait_for_server(Clock::time_point deadline);

  // Writes `request`, naming this client's reply reader; returns the
  // sequence key that the reply will carry.
  int64_t send_request(ActionService service, void * request);

  // Takes the next reply of `service` addressed to this client (replies
  // to other clients share the topic and are dropped); `answered` gets the
  // sequence key of the request it answers. False when none is left.
  bool take_reply(ActionService service, void * sample, int64_t & answered);

  bool take_feedback(void * sample);
  bool take_status(void * sample);

  // The reply, feedback and status readers, to wait on.
  std::vector<eprosima::fastdds::dds::DataReader *> readers() const;

private:
  ParticipantPtr participant_;
  std::array<eprosima::fastdds::dds::DataWriter *, kActionServiceCount> requests_{};
  std::array<eprosima::fastdds::dds::DataReader *, kActionServiceCount> replies_{};
  eprosima::fastdds::dds::DataReader * feedback_ = nullptr;
  eprosima::fastdds::dds::DataReader * status_ = nullptr;
};

}  // namespace quorvel_examples

#endif  // QUORVEL_EXAMPLES__ACTION_ENDPOINTS_HPP_

#!/usr/bin/env bash
# The DarovTask exchange between two hosts, played by two network namespaces
# that this script makes and joins by a veth pair (10.213.0.1/24 and
# 10.213.0.2/24, nothing else in them but their own loopback). The server
# runs in one, the client in the other; nothing is sent on an interface of
# the machine itself. Everything made is removed on exit, also on failure.
# Where tcpdump is installed, a capture on the server's end of the pair
# shows whether the exchange used multicast: never with --network udp,
# always with --network default.
#
# usage: network_namespaces_test.sh <case> <build folder> <domain id>
#   cases:
#     udp_peers_both_ways     each side lists the other as its peer
#     udp_server_waits        only the client lists a peer (the server)
#     default_discovery       Fast DDS's multicast discovery, in the namespaces
#     unknown_interface       the client names an interface the host lacks
#     interface_not_running   the client names one whose link is down
#     loopback_check_sees_a_leak
#                             examples/check-loopback-only, run in one
#                             namespace over an exchange in default mode,
#                             reports the multicast that leaves it
# Exits 77 (skipped) where network namespaces or veth pairs cannot be made
# (they need root or CAP_NET_ADMIN).
set -euo pipefail

case_name=$1
build_dir=$2
domain_id=$3

server_address=10.213.0.1
client_address=10.213.0.2
# Names of this run's own, so that parallel runs do not meet; an interface
# name has at most 15 characters.
server_ns=qv_server_$$
client_ns=qv_client_$$
server_link=qvs$$
client_link=qvc$$
action=network_test_$$
out=$(mktemp -d)
server_pid=''
capture_pid=''

# stop <pid> [signal]: ends a process that this script started.
stop() {
  if [[ -n $1 ]] && kill -0 "$1" 2>/dev/null; then
    kill "-${2:-TERM}" "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
  fi
}

cleanup() {
  stop "$server_pid"
  stop "$capture_pid" INT
  # Removing a namespace removes the veth end in it, and with it the pair.
  ip netns delete "$server_ns" 2>/dev/null || true
  ip netns delete "$client_ns" 2>/dev/null || true
  rm -rf "$out"
}
trap cleanup EXIT
trap "exit 130" INT
trap "exit 143" TERM

skip() {
  echo "SKIPPED ($case_name): $*; this test needs root or CAP_NET_ADMIN to make network" \
    "namespaces and a veth pair"
  exit 77
}

fail() {
  echo "FAIL ($case_name): $*"
  for file in "$out"/*.out "$out"/*.err; do
    [[ -f $file ]] && { echo "--- ${file##*/}"; cat "$file"; }
  done
  exit 1
}

command -v ip >/dev/null || skip "the ip command (iproute2) is missing"
ip netns add "$server_ns" 2>"$out/setup.err" || skip "ip netns add failed: $(cat "$out/setup.err")"
ip netns add "$client_ns" 2>"$out/setup.err" || skip "ip netns add failed: $(cat "$out/setup.err")"
# Both ends are made inside the namespaces: the machine's own namespace
# never holds them.
ip link add "$server_link" netns "$server_ns" type veth \
  peer name "$client_link" netns "$client_ns" 2>"$out/setup.err" ||
  skip "ip link add type veth failed: $(cat "$out/setup.err")"
# join <namespace> <link> <address>: gives the namespace's end its address
# and brings it and the namespace's loopback up.
join() {
  ip -n "$1" address add "$3/24" dev "$2"
  ip -n "$1" link set lo up
  ip -n "$1" link set "$2" up
  # Multicast leaves a namespace only where a route says so: the veth is
  # its only way out, so that a participant that sends multicast can.
  ip -n "$1" route add 224.0.0.0/4 dev "$2"
}
join "$server_ns" "$server_link" "$server_address"
join "$client_ns" "$client_link" "$client_address"

# wait_for_state <namespace> <link> <UP|DOWN>: until the link's
# operational state is that. The kernel takes up to a second to call a
# link that came up running, and Fast DDS leaves one that is not out.
wait_for_state() {
  for _ in $(seq 100); do
    ip -n "$1" -o link show dev "$2" | grep -q " state $3 " && return 0
    sleep 0.1
  done
  fail "$2 in $1 did not reach state $3: $(ip -n "$1" -o link show dev "$2")"
}
wait_for_state "$server_ns" "$server_link" UP
wait_for_state "$client_ns" "$client_link" UP

server='' client='' library_path=''
[[ -f $build_dir/examples/darov_task.env ]] ||
  fail "$build_dir is not a build folder with the examples (no examples/darov_task.env)"
while IFS='=' read -r key value; do
  case "$key" in
    DAROV_TASK_SERVER) server=$value ;;
    DAROV_TASK_CLIENT) client=$value ;;
    DAROV_TASK_LIBRARY_PATH) library_path=$value ;;
  esac
done <"$build_dir/examples/darov_task.env"
[[ -x $server && -x $client ]] || fail "no programs in $build_dir"

# in_namespace <namespace> <program> <arguments>...
in_namespace() {
  local namespace=$1
  shift
  # The C dispatch loads the FastRTPS C type support by file name.
  ip netns exec "$namespace" env LD_LIBRARY_PATH="$library_path" \
    "$@" --domain-id "$domain_id" --action "$action"
}

# Starts tcpdump on the server's end of the pair; false where tcpdump is
# missing.
start_capture() {
  command -v tcpdump >/dev/null || return 1
  ip netns exec "$server_ns" tcpdump -i "$server_link" -n -U --immediate-mode -w "$out/veth.pcap" \
    2>"$out/tcpdump.log" &
  capture_pid=$!
  # tcpdump says when it listens.
  for _ in $(seq 100); do
    grep -q 'listening on' "$out/tcpdump.log" && return 0
    kill -0 "$capture_pid" 2>/dev/null || fail "tcpdump cannot capture in the namespace"
    sleep 0.1
  done
  fail "tcpdump did not start"
}

# Stops the capture and prints the IPv4 multicast packets in it, if any.
multicast_captured() {
  stop "$capture_pid" INT
  capture_pid=''
  tcpdump -r "$out/veth.pcap" -n "ip multicast" 2>/dev/null || true
}

# exchange <multicast: none|some> <server network options> -- <client
# network options>: runs one goal across the pair; the client must get its
# result, the server must finish on its own, and the capture must hold
# multicast packets or none, as said.
exchange() {
  local multicast=$1 server_options=() client_options=() capturing=false
  shift
  while [[ $1 != -- ]]; do server_options+=("$1"); shift; done
  shift
  client_options=("$@")
  if start_capture; then
    capturing=true
  else
    echo "note ($case_name): tcpdump is not installed; multicast not checked"
  fi
  in_namespace "$server_ns" "$server" --goals 1 --feedback-steps 2 --step-ms 0 --timeout 30 \
    "${server_options[@]}" >"$out/server.out" 2>"$out/server.err" &
  server_pid=$!
  local status=0
  in_namespace "$client_ns" "$client" --timeout 20 "${client_options[@]}" \
    >"$out/client.out" 2>"$out/client.err" || status=$?
  [[ $status -eq 0 ]] || fail "the client exited with $status"
  grep -Eq '^client: result of goal .*: goal status SUCCEEDED \(4\)' "$out/client.out" ||
    fail "the client printed no result"
  status=0
  wait "$server_pid" || status=$?
  server_pid=''
  [[ $status -eq 0 ]] || fail "the server exited with $status"
  grep -q '^server: done$' "$out/server.out" || fail "the server did not finish its goal"
  if $capturing; then
    multicast_captured >"$out/multicast.txt"
    case "$multicast" in
      none) [[ ! -s $out/multicast.txt ]] || fail "multicast on the pair: $(cat "$out/multicast.txt")" ;;
      some) [[ -s $out/multicast.txt ]] || fail "no multicast on the pair" ;;
    esac
  fi
}

case "$case_name" in
  udp_peers_both_ways)
    # The server's interface by name, the client's by address.
    exchange none --network udp --interface "$server_link" --peer "$client_address" -- \
      --network udp --interface "$client_address" --peer "$server_address"
    ;;
  udp_server_waits)
    exchange none --network udp --interface "$server_link" -- \
      --network udp --interface "$client_link" --peer "$server_address"
    ;;
  default_discovery)
    exchange some --network default -- --network default
    ;;
  unknown_interface)
    status=0
    in_namespace "$client_ns" "$client" --timeout 5 --network udp --interface eth0 \
      --peer "$server_address" >"$out/client.out" 2>"$out/client.err" || status=$?
    [[ $status -eq 1 ]] || fail "the client exited with $status, expected 1"
    grep -Eq "^client: error: no interface 'eth0' with an IPv4 address on this machine \(there are: lo 127\.0\.0\.1, $client_link $client_address\)$" \
      "$out/client.err" || fail "no refusal naming the interfaces there are"
    # Refused before anything was made: nothing was sent.
    ! grep -q 'sending goal' "$out/client.out" || fail "the client sent its goal"
    ;;
  interface_not_running)
    ip -n "$server_ns" link set "$server_link" down
    wait_for_state "$client_ns" "$client_link" DOWN
    status=0
    in_namespace "$client_ns" "$client" --timeout 5 --network udp --interface "$client_link" \
      --peer "$server_address" >"$out/client.out" 2>"$out/client.err" || status=$?
    [[ $status -eq 1 ]] || fail "the client exited with $status, expected 1"
    grep -Fxq "client: error: interface '$client_link' ($client_address) is not running: it is down or has no link, and Fast DDS uses running interfaces only" \
      "$out/client.err" || fail "no refusal of the interface that is not running"
    ;;
  loopback_check_sees_a_leak)
    command -v tcpdump >/dev/null || skip "tcpdump is not installed"
    status=0
    ip netns exec "$server_ns" env BUILD_DIR="$build_dir" DOMAIN_ID="$domain_id" \
      "$(dirname "${BASH_SOURCE[0]}")/../check-loopback-only" --feedback-steps 2 \
      --server-arg --step-ms=0 --server-arg --network=default --client-arg --network=default \
      >"$out/check.out" 2>"$out/check.err" || status=$?
    [[ $status -eq 1 ]] || fail "the check exited with $status, expected 1"
    grep -qx 'check-loopback-only: the exchange sent packets off loopback' "$out/check.err" ||
      fail "the check did not report the packets that left"
    ;;
  *)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
echo "PASS ($case_name)"

#!/usr/bin/env bash
# The DarovTask exchange under load and faults, on 127.0.0.1 only: each
# case starts the server and its clients through scripts/demo
# (--server-only, --client-only) as separate processes, with bounded
# counts, and checks exit statuses and transcripts. No case measures time:
# the waits below only bound how long a case may hang.
#
# usage: load_test.sh <case> <demo script> <build folder> <domain id>
#   cases: in_a_row_server_first, in_a_row_client_first, eight_clients,
#          client_killed, server_killed, malformed_requests
set -euo pipefail

case_name=$1
demo=$2
build_dir=$3
domain_id=$4
action=load_test_$$
out=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$out"
}
trap cleanup EXIT

fail() {
  echo "FAIL ($case_name): $*"
  for file in "$out"/*.out "$out"/*.err; do
    [[ -s $file ]] || continue
    echo "--- $(basename "$file")"
    tail -n 40 "$file"
  done
  exit 1
}

# start <name> <demo options>...: runs the demo in the background, its
# output in $out/<name>.out|.err; sets started_pid.
start() {
  local name=$1
  shift
  "$demo" --build-dir "$build_dir" --domain-id "$domain_id" --action "$action" "$@" \
    >"$out/$name.out" 2>"$out/$name.err" &
  started_pid=$!
  pids+=("$started_pid")
}

# finish <pid>: waits for it; sets status.
finish() {
  status=0
  wait "$1" || status=$?
}

# await_line <name> <extended regular expression> [seconds]: waits until a
# line of <name>'s output matches, at most the given time (default 30 s).
await_line() {
  local tries=$(( ${3:-30} * 10 ))
  for _ in $(seq "$tries"); do
    grep -Eq -- "$2" "$out/$1.out" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "no line of $1 matched within ${3:-30} s: $2"
}

expect_line() {
  grep -Eq -- "$2" "$out/$1" || fail "no line of $1 matches: $2"
}

lines_matching() {
  grep -Ec -- "$2" "$out/$1" || true
}

goal_id='[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}'
quick_goal=(--feedback-steps 1 --server-arg --step-ms=0)

# 200 goals, one after the other, from one client to one server.
in_a_row() {
  local order=$1 server_pid client_pid
  if [[ $order == server_first ]]; then
    start server --server-only "${quick_goal[@]}" --server-arg --goals=200
    server_pid=$started_pid
    start client --client-only --client-arg --rounds=200
    client_pid=$started_pid
  else
    start client --client-only --client-arg --rounds=200
    client_pid=$started_pid
    await_line client '^client: looking for a DarovTask server'
    start server --server-only "${quick_goal[@]}" --server-arg --goals=200
    server_pid=$started_pid
  fi
  finish "$client_pid"
  [[ $status -eq 0 ]] || fail "client exit status $status"
  finish "$server_pid"
  [[ $status -eq 0 ]] || fail "server exit status $status"
  local results
  results=$(lines_matching client.out "^client: result of goal $goal_id: goal status SUCCEEDED")
  [[ $results -eq 200 ]] || fail "$results results instead of 200"
  expect_line server.out '^server: done$'
}

case "$case_name" in
  in_a_row_server_first) in_a_row server_first ;;
  in_a_row_client_first) in_a_row client_first ;;
  eight_clients)
    # Eight clients, each with two goals at once, against one server: 16
    # goals run side by side; each client sees only its own goals.
    start server --server-only --feedback-steps 3 --server-arg --step-ms=50 --server-arg --goals=16
    server_pid=$started_pid
    clients=()
    for n in $(seq 8); do
      start "client$n" --client-only --client-arg --concurrent=2 --client-arg --timeout=30
      clients+=("$started_pid")
    done
    for n in $(seq 8); do
      finish "${clients[$((n - 1))]}"
      [[ $status -eq 0 ]] || fail "client $n exit status $status"
      mapfile -t sent < <(sed -nE "s/^client: sending goal ($goal_id):.*/\1/p" "$out/client$n.out")
      [[ ${#sent[@]} -eq 2 ]] || fail "client $n sent ${#sent[@]} goals"
      for id in "${sent[@]}"; do
        stages=$(sed -nE "s/^client: feedback of goal $id: run stage (.*)$/\1/p" "$out/client$n.out" | tr '\n' ' ')
        [[ $stages == "1 2 3 " ]] || fail "client $n, goal $id: run stages '$stages'"
        expect_line "client$n.out" "^client: result of goal $id: goal status SUCCEEDED"
      done
      others=$(sed -nE "s/^client: feedback of goal ($goal_id):.*/\1/p" "$out/client$n.out" |
        grep -Fvx -e "${sent[0]}" -e "${sent[1]}" || true)
      [[ -z $others ]] || fail "client $n reported feedback of goals not its own: $others"
    done
    finish "$server_pid"
    [[ $status -eq 0 ]] || fail "server exit status $status"
    ;;
  client_killed)
    # A client dies in the middle of its goal: the server runs the goal to
    # its end and keeps serving the next client.
    start server --server-only --feedback-steps 6 --server-arg --step-ms=150 --server-arg --goals=0
    server_pid=$started_pid
    start doomed --client-only
    doomed_pid=$started_pid
    await_line doomed '^client: feedback: run stage 2$'
    doomed_goal=$(sed -nE "s/^client: sending goal ($goal_id):.*/\1/p" "$out/doomed.out")
    kill -9 "$doomed_pid"
    finish "$doomed_pid"
    await_line server "^server: goal $doomed_goal succeeded$"
    start next --client-only --client-arg --timeout=20
    finish "$started_pid"
    [[ $status -eq 0 ]] || fail "the next client's exit status $status"
    expect_line next.out "^client: result of goal $goal_id: goal status SUCCEEDED"
    kill -0 "$server_pid" 2>/dev/null || fail "the server is gone"
    ;;
  server_killed)
    # The server dies in the middle of a goal: the client says so within
    # its time-out and exits 1; it does not hang.
    start server --server-only --feedback-steps 40 --server-arg --step-ms=150
    server_pid=$started_pid
    start client --client-only --client-arg --timeout=2
    client_pid=$started_pid
    await_line client '^client: feedback: run stage 2$'
    kill -9 "$server_pid"
    finish "$server_pid"
    # Bounded: the client's time-out is 2 s; a hang is cut at 30 s.
    for _ in $(seq 300); do
      kill -0 "$client_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -0 "$client_pid" 2>/dev/null && fail "the client still runs 30 s after the server died"
    finish "$client_pid"
    [[ $status -eq 1 ]] || fail "client exit status $status, expected 1"
    expect_line client.err "^client: error: neither feedback nor the result of goal $goal_id arrived within 2 s$"
    ;;
  malformed_requests)
    # Malformed samples on every request topic are dropped; the server
    # stays up and serves the next client.
    injector=$build_dir/examples/test/inject_malformed
    start server --server-only "${quick_goal[@]}" --server-arg --goals=1
    server_pid=$started_pid
    await_line server '^server: serving'
    library_path=$(sed -n 's/^DAROV_TASK_LIBRARY_PATH=//p' "$build_dir/examples/darov_task.env")
    LD_LIBRARY_PATH=$library_path${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH} \
      "$injector" "$domain_id" "$action" >"$out/injector.out" 2>"$out/injector.err" ||
      fail "the injector failed"
    kill -0 "$server_pid" 2>/dev/null || fail "the server died of malformed samples"
    start client --client-only
    finish "$started_pid"
    [[ $status -eq 0 ]] || fail "client exit status $status"
    finish "$server_pid"
    [[ $status -eq 0 ]] || fail "server exit status $status"
    # Nothing of the malformed samples reached the program as a request.
    goals=$(lines_matching server.out "^server: goal $goal_id: uuid")
    [[ $goals -eq 1 ]] || fail "the server took $goals goals, expected the client's one"
    ;;
  *)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
echo "PASS ($case_name)"

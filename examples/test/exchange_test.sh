#!/usr/bin/env bash
# The DarovTask exchange end to end, run as a user runs it: scripts/demo
# starts the server (C binding) and the client (C++ binding) as two
# processes that talk Fast DDS over 127.0.0.1; the case checks the exit
# status and the transcript.
#
# usage: exchange_test.sh <case> <demo script> <build folder> <domain id>
#   cases: success, refused, no_server, client_gives_up, cancel, abort,
#          concurrent_goals, show_cancel, two_demos_at_once
set -euo pipefail

case_name=$1
demo=$2
build_dir=$3
domain_id=$4
# A name of this run's own keeps it apart from any other run on the machine.
action=exchange_test_$$
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() {
  echo "FAIL ($case_name): $*"
  echo "--- standard output"
  cat "$out/stdout"
  echo "--- standard error"
  cat "$out/stderr"
  exit 1
}

# run_demo <demo options>...: sets status; the output goes to $out.
run_demo() {
  status=0
  "$demo" --build-dir "$build_dir" --domain-id "$domain_id" --action "$action" "$@" \
    >"$out/stdout" 2>"$out/stderr" || status=$?
}

expect_status() {
  [[ $status -eq $1 ]] || fail "exit status $status, expected $1"
}

# expect_line <stdout|stderr> <extended regular expression>
expect_line() {
  grep -Eq -- "$2" "$out/$1" || fail "no line of $1 matches: $2"
}

# The demo stops the server however the client ends.
expect_no_server_left() {
  if pgrep -f "darov_task_server --domain-id $domain_id --action $action " >/dev/null; then
    fail "the server of $action still runs"
  fi
}

goal_id='[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}'

case "$case_name" in
  success)
    run_demo --feedback-steps 3 --server-arg --step-ms=0 \
      --server-arg --result-status=-7 --server-arg $'--result-message=bin\temptied' \
      --client-arg --uuid=task-42 --client-arg "--toilet-status=needs a clean"
    expect_status 0
    # The goal as the C side read it from the C++ side's octets...
    expect_line stdout "^server: goal $goal_id: uuid 'task-42', toilet status 'needs a clean', arm2world_transform \[0, -1, 0, 0.4, 1, 0, 0, -0.25, 0, 0, 1, 0.75, 0, 0, 0, 1\]$"
    sent=$(sed -nE "s/^client: sending goal ($goal_id):.*/\1/p" "$out/stdout")
    received=$(sed -nE "s/^server: goal ($goal_id): uuid.*/\1/p" "$out/stdout")
    [[ -n $sent && $sent == "$received" ]] || fail "goal id sent '$sent', received '$received'"
    # ...and the feedback and result as the C++ side read them from the C side's.
    stages=$(sed -nE 's/^client: feedback: run stage (.*)$/\1/p' "$out/stdout" | tr '\n' ' ')
    [[ $stages == "1 2 3 " ]] || fail "run stages received: '$stages', expected '1 2 3 '"
    # (with the tab shown, not obeyed)
    expect_line stdout "^client: result of goal $sent: goal status SUCCEEDED \(4\), task status -7, error message \"bin\\\\x09emptied\"$"
    expect_line stdout '^server: done$'
    ;;
  refused)
    run_demo --client-arg --transform-length=15
    expect_status 2
    expect_line stdout "^server: refusing goal $goal_id: its arm2world_transform has 15 elements, a 4x4 transform has 16$"
    expect_line stderr "^client: error: the server refused goal $goal_id \(arm2world_transform of 15 elements\)$"
    # A refused goal is an answered one: the server is done with it.
    expect_line stdout '^server: done$'
    expect_no_server_left
    ;;
  no_server)
    run_demo --client-only --client-arg --timeout=1
    expect_status 1
    expect_line stderr "^client: error: no DarovTask server for action '$action' on domain $domain_id within 1 s$"
    ;;
  client_gives_up)
    # The server serves another action than the one the client looks for.
    run_demo --client-arg "--action=${action}_elsewhere" --client-arg --timeout=1
    expect_status 1
    expect_line stderr "^client: error: no DarovTask server for action '${action}_elsewhere'"
    expect_no_server_left
    ;;
  cancel)
    # The client cancels its goal once run stage 2 is reported; the server
    # cancels it before its next stage.
    run_demo --feedback-steps 6 --server-arg --step-ms=300 --client-arg --cancel-after-stage=2
    expect_status 0
    expect_line stdout "^server: cancel request for goal ($goal_id): 1 goal\\(s\\) canceling, return code 0$"
    expect_line stdout "^client: cancel of goal $goal_id: return code 0, 1 goal\\(s\\) canceling$"
    expect_line stdout "^client: result of goal $goal_id: goal status CANCELED \\(5\\), task status 0, error message \"canceled before run stage [34]\"$"
    stages=$(sed -nE 's/^client: feedback: run stage (.*)$/\1/p' "$out/stdout" | tr '\n' ' ')
    [[ $stages == "1 2 " || $stages == "1 2 3 " ]] || fail "run stages received: '$stages'"
    expect_line stdout '^server: done$'
    ;;
  abort)
    run_demo --feedback-steps 4 --server-arg --step-ms=0 --server-arg --abort-at-stage=3
    expect_status 0
    expect_line stdout "^server: goal $goal_id aborted at run stage 3$"
    expect_line stdout "^client: result of goal $goal_id: goal status ABORTED \\(6\\), task status 0, error message \"aborted at run stage 3\"$"
    stages=$(sed -nE 's/^client: feedback: run stage (.*)$/\1/p' "$out/stdout" | tr '\n' ' ')
    [[ $stages == "1 2 " ]] || fail "run stages received: '$stages', expected '1 2 '"
    ;;
  concurrent_goals)
    # Three goals at once, run side by side: each gets its own feedback,
    # every stage once, and its own result.
    run_demo --feedback-steps 3 --server-arg --step-ms=250 --server-arg --goals=3 \
      --client-arg --concurrent=3
    expect_status 0
    mapfile -t sent < <(sed -nE "s/^client: sending goal ($goal_id):.*/\1/p" "$out/stdout")
    [[ ${#sent[@]} -eq 3 ]] || fail "goals sent: ${sent[*]}"
    for id in "${sent[@]}"; do
      stages=$(sed -nE "s/^client: feedback of goal $id: run stage (.*)$/\1/p" "$out/stdout" | tr '\n' ' ')
      [[ $stages == "1 2 3 " ]] || fail "run stages of goal $id: '$stages', expected '1 2 3 '"
      expect_line stdout "^client: result of goal $id: goal status SUCCEEDED \\(4\\)"
    done
    # Side by side: the second goal's first stage comes before the first
    # goal's last.
    first_done=$(grep -n "^server: goal ${sent[0]} succeeded" "$out/stdout" | cut -d: -f1)
    second_started=$(grep -n "^server: goal ${sent[1]}: run stage 1 " "$out/stdout" | cut -d: -f1)
    [[ -n $first_done && -n $second_started && $second_started -lt $first_done ]] ||
      fail "the goals ran one after the other"
    expect_line stdout '^server: done$'
    ;;
  show_cancel)
    # What the README's first command shows: a goal that succeeds, then one
    # that is canceled, against one server.
    run_demo --show-cancel --server-arg --step-ms=250
    expect_status 0
    expect_line stdout "^client: result of goal $goal_id: goal status SUCCEEDED \\(4\\)"
    expect_line stdout "^client: result of goal $goal_id: goal status CANCELED \\(5\\)"
    # Goals that take longer than the client's resend bound are still asked
    # for their result once each.
    answers=$(grep -Ec "^server: result of goal $goal_id:" "$out/stdout" || true)
    [[ $answers -eq 2 ]] || fail "$answers result answers for 2 goals"
    expect_line stdout '^server: done$'
    expect_no_server_left
    ;;
  two_demos_at_once)
    # Two demos started together on one domain, each with its default action
    # name: each client gets its goal run and answered by its own server
    # (with one name for both, a client's goal or result request can be
    # taken by the other run's server).
    for run in 1 2; do
      "$demo" --build-dir "$build_dir" --domain-id "$domain_id" --feedback-steps 3 \
        --server-arg --step-ms=100 >"$out/stdout.$run" 2>"$out/stderr.$run" &
      pids[run]=$!
    done
    for run in 1 2; do
      status=0
      wait "${pids[run]}" || status=$?
      cp "$out/stdout.$run" "$out/stdout"
      cp "$out/stderr.$run" "$out/stderr"
      expect_status 0
      expect_line stdout "^client: result of goal $goal_id: goal status SUCCEEDED \\(4\\)"
      expect_line stdout '^server: done$'
    done
    ;;
  *)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
echo "PASS ($case_name)"

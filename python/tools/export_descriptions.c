// Writes the package's type descriptions (qv/descriptions.h) to the file
// named by its argument as a Python data module, so that the Python classes
// are made from the same single description as every C and C++ table. Run
// at build time.
#include <stdio.h>

#include "qv/descriptions.h"

// One Python tuple per member: (name, KIND, arguments), where the arguments
// of each kind are spelled by the rule of that kind below.
#define QV_PY_ARGUMENTS_BOOL() "()"
#define QV_PY_ARGUMENTS_INT8() "()"
#define QV_PY_ARGUMENTS_UINT8() "()"
#define QV_PY_ARGUMENTS_INT32() "()"
#define QV_PY_ARGUMENTS_UINT32() "()"
#define QV_PY_ARGUMENTS_FLOAT32() "()"
#define QV_PY_ARGUMENTS_STRING() "()"
#define QV_PY_ARGUMENTS_FLOAT32_SEQUENCE() "()"
#define QV_PY_ARGUMENTS_UINT8_ARRAY(N) "(" #N ",)"
#define QV_PY_ARGUMENTS_MESSAGE(P, S, T) "('" #P "', '" #S "', '" #T "')"
#define QV_PY_ARGUMENTS_MESSAGE_SEQUENCE(P, S, T) QV_PY_ARGUMENTS_MESSAGE(P, S, T)

#define QV_PY_MEMBER(NAME, KIND, ARGUMENTS) \
  fputs("        ('" #NAME "', '" #KIND "', " QV_PY_ARGUMENTS_ ## KIND ARGUMENTS "),\n", stdout);

#define QV_PY_MESSAGE(P, S, T) \
  fputs("    (('" #P "', '" #S "', '" #T "'), (\n", stdout); \
  QV_MEMBERS(P, S, T, QV_PY_MEMBER) \
  fputs("    )),\n", stdout);

#define QV_PY_SERVICE(P, S, T) fputs("    ('" #P "', '" #S "', '" #T "'),\n", stdout);

#define QV_PY_CONSTANT(CONTEXT, NAME, KIND, VALUE) \
  printf("        ('" #NAME "', '" #KIND "', %lld),\n", (long long)(VALUE));
#define QV_PY_CONSTANTS(P, S, T) \
  fputs("    (('" #P "', '" #S "', '" #T "'), (\n", stdout); \
  QV_CONSTANTS_WITH(P, S, T, QV_PY_CONSTANT, ~) \
  fputs("    )),\n", stdout);

int main(int argc, char ** argv)
{
  if (argc != 2 || !freopen(argv[1], "w", stdout)) {
    fputs("usage: export_descriptions <output .py file>\n", stderr);
    return 2;
  }
  fputs(
    "# The message types and services of quorvel and of the packages it nests,\n"
    "# written at build time from the package's C type descriptions.\n"
    "#\n"
    "# MESSAGES: ((package, subfolder, Type), ((member, KIND, arguments), ...)), in order.\n"
    "# SERVICES: (package, subfolder, Service); its parts are Service_Request/_Response.\n"
    "# CONSTANTS: ((package, subfolder, Type), ((name, KIND, value), ...)).\n"
    "\n"
    "MESSAGES = (\n", stdout);
  QV_STANDIN_MESSAGES(QV_PY_MESSAGE)
  QV_ACTION_MSGS_MESSAGES(QV_PY_MESSAGE)
  QV_QUORVEL_MESSAGES(QV_PY_MESSAGE)
  fputs(")\n\nSERVICES = (\n", stdout);
  QV_ACTION_MSGS_SERVICES(QV_PY_SERVICE)
  QV_QUORVEL_SERVICES(QV_PY_SERVICE)
  fputs(")\n\nCONSTANTS = (\n", stdout);
  // Only the types that define constants have a constant list.
  QV_PY_CONSTANTS(action_msgs, msg, GoalStatus)
  QV_PY_CONSTANTS(action_msgs, srv, CancelGoal_Response)
  fputs(")\n", stdout);
  return fclose(stdout) == 0 ? 0 : 1;
}

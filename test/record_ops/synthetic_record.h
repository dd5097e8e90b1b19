// A small record type, described by a qv_record_type table as the C message
// library describes its own, for testing the generic record code on its
// own: a "probe" member type whose operations are counted and can be made
// to fail, a text and a number.
#ifndef QV_TEST__SYNTHETIC_RECORD_H_
#define QV_TEST__SYNTHETIC_RECORD_H_

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#include "qv/record_ops.h"
#include "rosidl_runtime_c/string.h"

#ifdef __cplusplus
extern "C" {
#endif

// state: what the probe's operations left in it.
enum { QV_TEST_PROBE_LIVE = 1, QV_TEST_PROBE_FINALISED = 2 };

typedef struct qv_test_probe
{
  int32_t value;
  int32_t state;
} qv_test_probe;

// What the probes' operations did since qv_test_probe_reset(), and which
// call is to fail.
#define QV_TEST_PROBE_JOURNAL_ROOM 64
typedef struct qv_test_probe_journal
{
  size_t inits;
  size_t compares;
  size_t copies;
  // The n-th init (copy) from the reset on returns false (0: none fails).
  size_t failing_init;
  size_t failing_copy;
  // The probes finalised, in order.
  size_t finis;
  const void * finalised[QV_TEST_PROBE_JOURNAL_ROOM];
} qv_test_probe_journal;

extern qv_test_probe_journal qv_test_probes;
void qv_test_probe_reset(void);
extern const qv_value_ops qv_test_probe_ops;

typedef struct qv_test_sample
{
  qv_test_probe first;
  rosidl_runtime_c__String text;
  qv_test_probe second;
  int32_t number;
} qv_test_sample;

extern const qv_record_type qv_test_sample_type;
// The sample's operations as a value (element of a block).
extern const qv_value_ops qv_test_sample_ops;

#ifdef __cplusplus
}
#endif

#endif  // QV_TEST__SYNTHETIC_RECORD_H_

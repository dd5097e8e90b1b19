/*
 * Implements the probe operations and the sample record. Probe init, copy and compare count each
 * call in the shared journal qv_test_probes; init and copy return false on the call whose count
 * equals failing_init or failing_copy. The sample's ops pass its member table to the generic
 * qv_record_* functions, so the journal shows how that code visits each probe. Reset zeroes the
 * failing counts, so set them after the reset.
 */
#include "synthetic_record.h"

#include <string.h>

qv_test_probe_journal qv_test_probes;

void qv_test_probe_reset(void)
{
  memset(&qv_test_probes, 0, sizeof(qv_test_probes));
}

static bool probe_init(void * value)
{
  /* The count rises even on the failing call. With failing_init 0, no call fails, because the
     first call already makes the count 1. */
  if (++qv_test_probes.inits == qv_test_probes.failing_init) {
    return false;
  }
  /* A failed init leaves the probe untouched. */
  qv_test_probe * probe = (qv_test_probe *)value;
  probe->value = 0;
  probe->state = QV_TEST_PROBE_LIVE;
  return true;
}

static void probe_fini(void * value)
{
  ((qv_test_probe *)value)->state = QV_TEST_PROBE_FINALISED;
  /* Only the first 64 addresses are kept, but finis still counts every call. */
  if (qv_test_probes.finis < QV_TEST_PROBE_JOURNAL_ROOM) {
    qv_test_probes.finalised[qv_test_probes.finis] = value;
  }
  ++qv_test_probes.finis;
}

static bool probe_are_equal(const void * lhs, const void * rhs)
{
  ++qv_test_probes.compares;
  /* Only value is compared, so a finalised probe equals a live one holding the same value. */
  return ((const qv_test_probe *)lhs)->value == ((const qv_test_probe *)rhs)->value;
}

static bool probe_copy(const void * source, void * destination)
{
  if (++qv_test_probes.copies == qv_test_probes.failing_copy) {
    return false;
  }
  ((qv_test_probe *)destination)->value = ((const qv_test_probe *)source)->value;
  return true;
}

const qv_value_ops qv_test_probe_ops = {
  sizeof(qv_test_probe), probe_init, probe_fini, probe_are_equal, probe_copy};

static const qv_member sample_members[] = {
  {offsetof(qv_test_sample, first), &qv_test_probe_ops},
  {offsetof(qv_test_sample, text), &rosidl_runtime_c__String__qv_ops},
  {offsetof(qv_test_sample, second), &qv_test_probe_ops},
  {offsetof(qv_test_sample, number), &int32_t__qv_ops},
};

const qv_record_type qv_test_sample_type = {
  sizeof(sample_members) / sizeof(sample_members[0]), sample_members};

static bool sample_init(void * value) {return qv_record_init(&qv_test_sample_type, value);}
static void sample_fini(void * value) {qv_record_fini(&qv_test_sample_type, value);}
static bool sample_are_equal(const void * lhs, const void * rhs)
{
  return qv_record_are_equal(&qv_test_sample_type, lhs, rhs);
}
static bool sample_copy(const void * source, void * destination)
{
  return qv_record_copy(&qv_test_sample_type, source, destination);
}

const qv_value_ops qv_test_sample_ops = {
  sizeof(qv_test_sample), sample_init, sample_fini, sample_are_equal, sample_copy};
